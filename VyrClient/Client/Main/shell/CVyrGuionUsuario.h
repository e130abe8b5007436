// A scripted user for headless runs (launch argument guion=<file>): a plain
// text file of steps that push real input events into SDL's own queue, so the
// screens see the same mouse, key and text events a player makes.
//
//   # a comment
//   esperar <text>            until a log line holds <text> (after the last one waited for)
//   visto <text>              until a "VYR" log line holds <text>, one logged before included,
//                             for what may come before or after the last one waited for
//   cuadros <n>               let n frames pass
//   clic <x> <y>              left click at a window point
//   clic <dialog> <component> left click at the centre of a widget on screen
//   texto <text>              typed text
//   tecla <key>               a key pressed and released (SDL key names: Tab, Return, Escape)
//   pulsar <key>, soltar <key> a key pressed and held, and its release
//   pausa <ms>                let that much time pass
//   captura <file.png>        the next frame as a PNG (a bare name goes to VYR_CAPTURAS)
//   habilidad <n>             the avatar's skill of quick slot n (1 its first skill slot),
//                             used on its target as the slot's key does
//   mover <lugar> <n> <lugar> <n> [cuenta]
//                             an item picked up and put down as a drag does; a place is
//                             equipo, ranura (a bag slot) or bolsa0..bolsa4 (inside that bag)
//   saltar                    the player's request to skip the cinematic that plays
//   esperar_objetos           until no item request awaits the server's reply, so items move again
#pragma once

#include <SDL3/SDL_log.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

class CVyrGuionUsuario
{
public:
    struct SPaso {
        std::string orden;
        std::string resto; // what follows the command word, as written
        int linea = 0;
    };

    CVyrGuionUsuario() = default;
    ~CVyrGuionUsuario();
    CVyrGuionUsuario(const CVyrGuionUsuario&) = delete;
    CVyrGuionUsuario& operator=(const CVyrGuionUsuario&) = delete;

    // Reads the steps; false (and the reason in Error) on a file that cannot be
    // read or a line that is not a step.
    bool Cargar(const std::string& archivo);
    bool CargarTexto(const std::string& texto, const std::string& nombre);
    const std::string& Error() const { return m_strError; }
    const std::vector<SPaso>& Pasos() const { return m_Pasos; }

    // Watches the log lines from now on (chained before SDL's log output).
    void EscucharLog();
    // Runs the steps of one frame, until one has to wait.
    void Avanzar();
    bool Terminado() const { return m_iPaso >= m_Pasos.size(); }
    std::size_t PasoActual() const { return m_iPaso; }
    // The PNG a "captura" step asked for since the last call, or empty.
    std::string TomarCaptura();

private:
    static void SalidaDelLog(void* datos, int categoria, SDL_LogPriority prioridad, const char* mensaje);
    bool LineaVista(const std::string& texto);
    bool LineaVistaAlgunaVez(const std::string& texto);
    // False while the step waits for later frames.
    bool Ejecutar(const SPaso& paso);
    bool Habilidad(const SPaso& paso);
    bool Mover(const SPaso& paso);
    bool Clic(const SPaso& paso);
    bool Arrastrar(const SPaso& paso);
    bool PuntoDeClic(const std::string& resto, float* x, float* y) const;
    void Fallo(const SPaso& paso, const std::string& razon);

    std::vector<SPaso> m_Pasos;
    std::string m_strNombre;
    std::string m_strError;
    std::size_t m_iPaso = 0;
    int m_iCuadrosEsperados = -1;
    std::uint64_t m_uiPausaHasta = 0;
    std::string m_strCaptura;
    bool m_bSoltarPendiente = false;
    float m_fSoltarX = 0, m_fSoltarY = 0;
    int m_iArrastre = 0;
    bool m_bEsperaAnunciada = false;

    bool m_bEscuchando = false;
    SDL_LogOutputFunction m_pfnAnterior = nullptr;
    void* m_pAnteriorDatos = nullptr;
    std::mutex m_Mutex;
    std::deque<std::string> m_Lineas;
    std::deque<std::string> m_Historia; // the "VYR" lines, not used up by waits
};
