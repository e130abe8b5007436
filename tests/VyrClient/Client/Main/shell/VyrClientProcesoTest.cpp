// vyrclient as a user runs it, headless: quitting by signal in every phase,
// runs without input that end by themselves, failures that say what failed
// (a missing game data table among them), start without sound, --help, and
// the demo's scripted user playing through the screens against the demo servers.
#include "VyrClient/Client/Main/dialogs/CVYRUIConfig.h"
#include "tools/download/ConjuntoDatos.h"
#include "tools/download/Proceso.h"
#include "tools/download/ServidorFallos.h"
#include "tools/demo/ArranqueDemo.h"
#include "tools/demo/CieloDemo.h"
#include "tools/demo/ClimaDemo.h"
#include "tools/demo/DireccionDemo.h"
#include "tools/demo/EfectosDemo.h"
#include "tools/demo/MundoDemo.h"
#include "tools/demo/ObjetosDemo.h"
#include "tools/demo/SonidoDemo.h"
#include "tools/demo/PersonajeDemo.h"
#include "tools/demo/PlantasDemo.h"
#include "tools/demo/TablasDemo.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DirectPlayPackets.h"
#include "tools/netpeer/ScriptedPeer.h"
#include "shared/rules/QelCompress.h"
#include "VyrTestPaths.h"
#include "tests/support/MesaDriver.h"
#include "tests/support/SkipUnlessInstalled.h"

#include <gtest/gtest.h>

#include "tools/demo/DisparadoresDemo.h"
#include <stb_image.h>
#include <algorithm>
#include <array>
#include <optional>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <initializer_list>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Falla = vyr_pruebas::ServidorFallos::Falla;

namespace {

std::string Leer(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The demo script's road into the world, without what it then does there.
std::string CaminoDemo()
{
    const std::string demo = Leer(VYR_GUION_DEMO);
    return demo.substr(0, demo.find("# In the world"));
}

// The variables a test sets, as they were before it: put back after it, so
// the headless drivers the program was started with stay for the next test.
class ProcesoEntornoGuardado
{
public:
    explicit ProcesoEntornoGuardado(std::initializer_list<const char*> nombres)
    {
        for (const char* nombre : nombres) {
            const char* valor = std::getenv(nombre);
            m_valores.push_back({nombre, valor != nullptr, valor ? valor : ""});
        }
    }
    ~ProcesoEntornoGuardado()
    {
        for (const auto& v : m_valores) {
            if (v.habia)
                ::setenv(v.nombre, v.valor.c_str(), 1);
            else
                ::unsetenv(v.nombre);
        }
    }

private:
    struct Valor {
        const char* nombre;
        bool habia;
        std::string valor;
    };
    std::vector<Valor> m_valores;
};

class VyrClientProceso : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = vyr_pruebas::CarpetaTemporal("vyr_cliente_");
        fs::create_directories(dir + "/www");
        ::setenv("SDL_VIDEO_DRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIO_DRIVER", "dummy", 1);
        ::setenv("FMODSHIM_OUTPUT", "null", 1);
        ::setenv("VYR_DOCUMENTOS", (dir + "/docs").c_str(), 1);
        ::setenv("VYR_BUNDLE", VYR_BUNDLE_GENERADO, 1);
        ::setenv("VYR_PREF_DIR", (dir + "/prefs").c_str(), 1);
        // Each case its own saved session: one case's login is not the next one's token.
        ::setenv("VYR_SESION_DIR", (dir + "/sesion").c_str(), 1);
        ::unsetenv("VYR_SALIR_TRAS_MS");
        ::unsetenv("VYR_DATOS_URL");
        ::unsetenv("VYR_CAPTURAS");
        // The client process unloads Mesa's driver before a sanitizer build's
        // leak check runs, which would then report the driver's blocks with no
        // library to name: preloaded, the driver stays, and the child's own
        // leaks are reported (preloading puts it before the sanitizer's runtime).
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string asanOptions = asan ? asan : "";
        ::setenv("ASAN_OPTIONS",
                 (asanOptions + (asanOptions.empty() ? "" : ":") + "detect_leaks=1:verify_asan_link_order=0").c_str(),
                 1);
        const std::string driver = MesaSoftwareDriverPath();
        ::setenv("LD_PRELOAD", ("libEGL_mesa.so.0" + (driver.empty() ? "" : " " + driver)).c_str(), 1);
    }
    void TearDown() override
    {
        servidor.Parar();
        // A failed run leaves its screens beside the build, for whoever reads the failure.
        if (HasFailure()) {
            const fs::path kept = fs::path(VYR_BUILD_DIR) / "tests" / "fallos" /
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
            std::error_code error;
            fs::create_directories(kept, error);
            for (const auto& entry : fs::directory_iterator(dir, error))
                if (entry.path().extension() == ".png")
                    fs::copy_file(entry.path(), kept / entry.path().filename(), fs::copy_options::overwrite_existing,
                                  error);
            std::cerr << "screens of the failed run: " << kept << "\n";
        }
        fs::remove_all(dir);
    }

    ProcesoEntornoGuardado entorno{"LD_PRELOAD",     "SDL_VIDEO_DRIVER", "SDL_AUDIO_DRIVER", "FMODSHIM_OUTPUT",
                                   "VYR_DOCUMENTOS", "VYR_BUNDLE",       "VYR_PREF_DIR",     "VYR_SALIR_TRAS_MS",
                                   "VYR_DATOS_URL",  "VYR_CAPTURA",      "VYR_CAPTURAS",     "ASAN_OPTIONS",
                                   "DISPLAY",        "VYR_SESION_DIR",   "VYR_CUADRO_MS"};
    std::string Datos() const { return dir + "/docs/datos"; }
    // The game data tables the start loads, all but `omitida`.
    void EscribirTablas(std::string_view omitida = {})
    {
        ASSERT_TRUE(vyr_demo::EscribirTablasDemo(Datos() + "/data", omitida));
        ASSERT_TRUE(vyr_demo::EscribirArranqueDemo(Datos()));
        // The rain's streaks and the sun's flare would cross every picture these tests read; their own tests
        // bring them back.
        ASSERT_TRUE(vyr_demo::EscribirClimaApagado(Datos()));
        ASSERT_TRUE(vyr_demo::EscribirSolSinDestello(Datos()));
    }
    std::string Salida() const { return Leer(dir + "/salida.txt"); }

    // Started with standard input at its end, as from a service or a script.
    void Iniciar(const std::vector<std::string>& argumentos = {})
    {
        std::vector<std::string> argv{VYR_CLIENTE_EXE};
        argv.insert(argv.end(), argumentos.begin(), argumentos.end());
        fs::remove(dir + "/salida.txt");
        ASSERT_TRUE(cliente.Iniciar(argv, "/dev/null", dir + "/salida.txt"));
    }

    // Waits (a guard against a hang, not a measure) for a text in the output.
    bool EsperarTexto(const std::string& texto, int segundos = 60)
    {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
        while (std::chrono::steady_clock::now() < fin) {
            if (Salida().find(texto) != std::string::npos)
                return true;
            if (!cliente.Vivo())
                return Salida().find(texto) != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The demo's road into the world against the scripted peer, then `cuadros` frames of 16 ms and the picture
    // `png`; false when the picture never came.
    bool CapturarEnElMundo(const std::string& png, int cuadros)
    {
        vyr::netpeer::DemoRoadPeer peer;
        if (!peer.Start())
            return false;
        ::setenv("VYR_CAPTURAS", dir.c_str(), 1);
        ::setenv("VYR_CUADRO_MS", "16", 1);
        std::ofstream(dir + "/camino.txt")
            << CaminoDemo() << "esperar captura_juego.png\ncuadros " << cuadros << "\ncaptura " << png << "\n";
        Iniciar({"sin_descarga=1", "servidor=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
                 "guion=" + dir + "/camino.txt"});
        const bool llego = EsperarTexto("VYR captura " + dir + "/" + png);
        cliente.Senal(SIGTERM);
        Terminar();
        peer.Stop();
        return llego;
    }

    // Exit status (or -signal), and how long the end took.
    int Terminar(double* segundos = nullptr)
    {
        const auto t0 = std::chrono::steady_clock::now();
        const int r = cliente.Esperar();
        if (segundos)
            *segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return r;
    }

    std::string dir;
    vyr_pruebas::Proceso cliente;
    vyr_pruebas::ServidorFallos servidor;
};

} // namespace

TEST_F(VyrClientProceso, HelpListsArgumentsAndVariables)
{
    Iniciar({"--help"});
    EXPECT_EQ(Terminar(), 0);
    const std::string s = Salida();
    for (const char* nombre :
         {"datos=", "sin_descarga=1", "--help", "VYR_DOCUMENTOS", "VYR_BUNDLE", "VYR_PREF_DIR", "VYR_DATOS_URL",
          "VYR_RED_LIMITADA", "VYR_SALIR_TRAS_MS", "VYR_CAPTURA", "VYR_CAPTURAS", "VYR_SESION_DIR", "VYR_GRAFICOS_INI",
          "VYR_UI_ESCALA", "guion=", "SDL_VIDEO_DRIVER", "SDL_AUDIO_DRIVER", "FMODSHIM_OUTPUT", "vyrlog.txt"})
        EXPECT_NE(s.find(nombre), std::string::npos) << nombre;
    EXPECT_FALSE(fs::exists(Datos())) << "--help starts nothing";
}

TEST_F(VyrClientProceso, SignalsEndEveryPhaseCleanly)
{
    // The manifest is sent in part and then nothing: the download phase waits.
    std::ofstream(dir + "/www/manifiesto.json") << std::string(4000, ' ') << "{}";
    ASSERT_TRUE(servidor.Iniciar(dir + "/www"));
    servidor.Agregar(vyr_pruebas::ServidorFallos::Nueva("manifiesto.json", Falla::Detener, -1, 100));
    const struct {
        const char* fase;
        std::vector<std::string> argumentos;
        std::string url;
        const char* listo;
    } fases[] = {
        {"frame loop", {"sin_descarga=1"}, "", "VYR cliente iniciado"},
        {"download", {}, servidor.Url("/"), "Revisando datos del juego"},
        {"wait before a retry", {}, "http://127.0.0.1:1/", "VYR DESCARGA reintento 1 de 7"},
    };
    for (const auto& fase : fases)
        for (int senal : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(std::string(fase.fase) + (senal == SIGINT ? " SIGINT" : " SIGTERM"));
            fs::remove_all(Datos());
            EscribirTablas();
            ::setenv("VYR_DATOS_URL", fase.url.c_str(), 1);
            Iniciar(fase.argumentos);
            ASSERT_TRUE(EsperarTexto(fase.listo)) << Salida();
            cliente.Senal(senal);
            double segundos = 0;
            EXPECT_EQ(Terminar(&segundos), -senal) << Salida();
            EXPECT_LT(segundos, 10.0) << "ended " << segundos << " s after the signal";
            std::printf("%s, signal %d: ended %.3f s after it\n", fase.fase, senal, segundos);
            EXPECT_NE(Salida().find("VYR salida resultado=1"), std::string::npos) << Salida();
            if (std::string(fase.fase) == "frame loop") {
                const std::string log = Leer(Datos() + "/vyrlog.txt");
                EXPECT_NE(log.find("VYR DATOS carpeta=" + Datos()), std::string::npos)
                    << "lines from before the folder too";
                EXPECT_NE(log.find("VYR cliente iniciado"), std::string::npos);
                EXPECT_TRUE(log.ends_with("VYR salida resultado=1\n")) << "the log is whole";
                EXPECT_FALSE(fs::exists(Datos() + "/create_fail.txt"));
            }
        }
}

TEST_F(VyrClientProceso, DeadlineEndsEveryPhase)
{
    std::ofstream(dir + "/www/manifiesto.json") << std::string(4000, ' ') << "{}";
    ASSERT_TRUE(servidor.Iniciar(dir + "/www"));
    servidor.Agregar(vyr_pruebas::ServidorFallos::Nueva("manifiesto.json", Falla::Detener, -1, 100));
    const struct {
        const char* fase;
        std::vector<std::string> argumentos;
        std::string url;
        const char* texto;
    } fases[] = {
        {"frame loop", {"sin_descarga=1"}, "", "VYR cliente iniciado"},
        {"download", {}, servidor.Url("/"), "VYR salida pedida durante la descarga"},
        {"wait before a retry", {}, "http://127.0.0.1:1/", "VYR salida pedida durante la descarga"},
    };
    ::setenv("VYR_SALIR_TRAS_MS", "1500", 1);
    for (const auto& fase : fases) {
        SCOPED_TRACE(fase.fase);
        fs::remove_all(Datos());
        EscribirTablas();
        ::setenv("VYR_DATOS_URL", fase.url.c_str(), 1);
        Iniciar(fase.argumentos);
        EXPECT_EQ(Terminar(), 0) << Salida();
        EXPECT_NE(Salida().find(fase.texto), std::string::npos) << Salida();
    }
}

TEST_F(VyrClientProceso, ServerDownWithoutInputRetriesThenFails)
{
    ::setenv("VYR_DATOS_URL", "http://127.0.0.1:1/", 1);
    Iniciar();
    EXPECT_EQ(Terminar(), 1);
    const std::string s = Salida();
    EXPECT_NE(s.find("VYR DESCARGA reintento 7 de 7"), std::string::npos) << s;
    EXPECT_NE(s.find("VYR DESCARGA sin reintentos tras 8 intentos: No se pudo conectar con el servidor de datos. "
                     "no se pudo conectar con el servidor ("),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("VYR sin datos completos en " + Datos()), std::string::npos) << s;
}

TEST_F(VyrClientProceso, AFullDiskIsSaidOnceAndNotRetried)
{
    vyr_pruebas::EscribirConjunto(dir + "/www", {{"uno.bin", 300000, 1, false}}, "v1");
    ASSERT_TRUE(servidor.Iniciar(dir + "/www"));
    ::setenv("VYR_DATOS_URL", servidor.Url("/").c_str(), 1);
    // Writes to /dev/full fail for lack of space, as on a full disk.
    fs::create_directories(Datos());
    fs::create_symlink("/dev/full", Datos() + "/uno.bin.part");
    Iniciar();
    EXPECT_EQ(Terminar(), 1);
    const std::string s = Salida();
    const std::string causa = "sin espacio en disco al escribir uno.bin";
    EXPECT_NE(
        s.find("VYR DESCARGA sin reintentos tras 1 intentos: No se pudieron guardar los datos del juego. " + causa),
        std::string::npos)
        << s;
    EXPECT_EQ(s.find("VYR DESCARGA reintento "), std::string::npos) << "not retried as a network fault: " << s;
}

TEST_F(VyrClientProceso, MissingShaderPacksStopTheStart)
{
    fs::create_directories(dir + "/vacio");
    ::setenv("VYR_BUNDLE", (dir + "/vacio").c_str(), 1);
    Iniciar({"sin_descarga=1"});
    EXPECT_EQ(Terminar(), 1);
    const std::string linea =
        "shaders no copiados de " + dir + "/vacio: ffp_ps_glsl.pak, ffp_pipe_glsl.pak, rwvs_ffp/lista.txt";
    EXPECT_EQ(Leer(Datos() + "/create_fail.txt"), linea + "\n");
    EXPECT_NE(Salida().find("VYR " + linea), std::string::npos) << Salida();
    EXPECT_EQ(Salida().find("VYR cliente iniciado"), std::string::npos);
}

TEST_F(VyrClientProceso, StartsWithoutSoundAndNamesMissingData)
{
    ::setenv("SDL_AUDIO_DRIVER", "ninguno", 1);
    ::setenv("VYR_SALIR_TRAS_MS", "300", 1);
    EscribirTablas();
    Iniciar({"sin_descarga=1"});
    EXPECT_EQ(Terminar(), 0) << Salida();
    const std::string s = Salida();
    EXPECT_NE(s.find("VYR sin dispositivo de sonido ("), std::string::npos) << s;
    EXPECT_NE(s.find("VYR cliente iniciado"), std::string::npos) << s;
    EXPECT_NE(s.find("VYR sin_descarga=1 pero faltan datos en " + Datos() + ": datos_version.txt"), std::string::npos)
        << s;
}

// Without one of its tables the start stops at the simulation layer: one line
// in the failure file, the table named in the log, no frame loop.
TEST_F(VyrClientProceso, AMissingTableStopsTheStart)
{
    const struct {
        const char* archivo;
        const char* clase;
    } casos[] = {
        {"Table_Item_Data", "CItemTable"},
        {"Table_Text_All_Data", "CTextAllTable"},
        {"table_object_demo", "CObjectTable"}, // named by the demo world's record
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.archivo);
        fs::remove_all(Datos());
        EscribirTablas(caso.archivo);
        Iniciar({"sin_descarga=1"});
        EXPECT_EQ(Terminar(), 1) << Salida();
        EXPECT_EQ(Leer(Datos() + "/create_fail.txt"), "CreateSubSystem failed at VyrApplication:627\n");
        const std::string s = Salida();
        EXPECT_NE(s.find(std::string("VYR TABLA: InitializeTable() failed.(Table : ") + caso.clase + ")"),
                  std::string::npos)
            << s;
        EXPECT_NE(s.find("VYR CVyrApplication::Create fallo: CreateSubSystem failed at VyrApplication:627"),
                  std::string::npos)
            << s;
        EXPECT_EQ(s.find("VYR cliente iniciado"), std::string::npos) << s;
    }
}

TEST_F(VyrClientProceso, LogsItsStagesAgainstTheLoginServerItIsNamed)
{
    vyr::netpeer::ScriptedPeer peer;
    ASSERT_TRUE(peer.Ok());
    EscribirTablas();
    ::setenv("VYR_SALIR_TRAS_MS", "2500", 1);
    const std::string png = dir + "/login.png";
    ::setenv("VYR_CAPTURA", png.c_str(), 1);
    Iniciar({"sin_descarga=1", "servidor=127.0.0.1:" + std::to_string(peer.Port())});
    auto conn = peer.Accept(30000);
    ASSERT_TRUE(conn) << Salida();
    ASSERT_TRUE(EsperarTexto("VYR login estado=4")) << Salida();
    EXPECT_EQ(Terminar(), 0) << Salida();
    ::unsetenv("VYR_CAPTURA");
    const std::string s = Salida();
    for (const char* line : {"VYR stage crear LogIn", "VYR stage LogIn creada", "VYR login estado=2",
                             "VYR login: conectando a 127.0.0.1:"})
        EXPECT_NE(s.find(line), std::string::npos) << line << "\n" << s;
#if VYR_HAY_MOTOR
    EXPECT_TRUE(fs::exists(png)) << s;
#endif
}

TEST_F(VyrClientProceso, TheBuiltClientFindsTheBundleBesideIt)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the bundle holds the GPU layer's shaders");
#endif
    EscribirTablas();
    ::unsetenv("VYR_BUNDLE");
    ::setenv("VYR_SALIR_TRAS_MS", "300", 1);
    Iniciar({"sin_descarga=1"});
    EXPECT_EQ(Terminar(), 0) << Salida();
    EXPECT_EQ(Salida().find("sin rutas del sandbox"), std::string::npos) << Salida();
    EXPECT_NE(Salida().find("VYR cliente iniciado"), std::string::npos) << Salida();
}

TEST_F(VyrClientProceso, AMalformedServerArgumentIsSaidAndTheFileKept)
{
    EscribirTablas();
    ::setenv("VYR_SALIR_TRAS_MS", "500", 1);
    Iniciar({"sin_descarga=1", "servidor=nohaypuerto"});
    EXPECT_EQ(Terminar(), 0) << Salida();
    EXPECT_NE(Salida().find("servidor=nohaypuerto no es <host>:<puerto>"), std::string::npos) << Salida();
}

namespace {

// A PNG the client wrote, read back for a few pixel checks.
struct ProcesoPng {
    explicit ProcesoPng(const std::string& archivo)
    {
        int n = 0;
        if (unsigned char* p = stbi_load(archivo.c_str(), &w, &h, &n, 3)) {
            rgb.assign(p, p + static_cast<std::size_t>(w) * h * 3);
            stbi_image_free(p);
        }
    }
    std::array<int, 3> At(int x, int y) const
    {
        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
    // Pixels of a box at or above `minimo` in each channel.
    int Claros(int x0, int y0, int x1, int y1, std::array<int, 3> minimo) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto c = At(x, y);
                n += c[0] >= minimo[0] && c[1] >= minimo[1] && c[2] >= minimo[2];
            }
        return n;
    }
    // Pixels of a box within `tolerancia` of a colour in each channel.
    // Pixels of the colour that start a 2 x 2 square of it: cloth, not the
    // thin strokes of the letters of a balloon over the world.
    int Tela(int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> color, int tolerancia) const
    {
        const auto es = [&](int x, int y) {
            const auto c = At(x, y);
            for (std::size_t i = 0; i < 3; ++i)
                if (std::abs(c[i] - color[i]) > tolerancia)
                    return false;
            return true;
        };
        int n = 0;
        for (int y = y0; y + 1 < y1; ++y)
            for (int x = x0; x + 1 < x1; ++x)
                n += es(x, y) && es(x + 1, y) && es(x, y + 1) && es(x + 1, y + 1) ? 1 : 0;
        return n;
    }
    int Cerca(int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> color, int tolerancia) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto c = At(x, y);
                bool cerca = true;
                for (std::size_t i = 0; i < 3; ++i)
                    cerca = cerca && std::abs(c[i] - color[i]) <= tolerancia;
                n += cerca ? 1 : 0;
            }
        return n;
    }
    // Pixels of a box whose blue stands well above their red and is at most `maximo`.
    int Azules(int x0, int y0, int x1, int y1, int maximo) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto c = At(x, y);
                n += c[2] >= c[0] + 60 && c[2] <= maximo ? 1 : 0;
            }
        return n;
    }
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
};

// Where a scripted picture's log puts a character: "avatar", "jugador 0x51",
// "monstruo 0x61"; none when its line is not among those of that picture.
struct SEnPantalla {
    float x = 0, y = 0, z = 0;
    int sx = -1, sy = -1;
    unsigned animacion = 0;
    int alfa = 255;
};
std::optional<SEnPantalla> EnPantalla(const std::string& salida, const std::string& dir, const std::string& png,
                                      const std::string& quien)
{
    const std::size_t captura = salida.find("VYR captura " + dir + "/" + png);
    if (captura == std::string::npos)
        return std::nullopt;
    const std::size_t previa = captura == 0 ? std::string::npos : salida.rfind("VYR captura ", captura - 1);
    const std::string clave = "VYR juego: " + quien + " en ";
    const std::size_t linea = salida.rfind(clave, captura);
    if (linea == std::string::npos || (previa != std::string::npos && linea < previa))
        return std::nullopt;
    SEnPantalla p;
    const char* resto = salida.c_str() + linea + clave.size();
    const int leidos =
        std::sscanf(resto, "%f %f %f pantalla %d %d animacion %u", &p.x, &p.y, &p.z, &p.sx, &p.sy, &p.animacion);
    if (leidos < 5)
        return std::nullopt;
    const std::string texto = salida.substr(linea, salida.find('\n', linea) - linea);
    if (const std::size_t alfa = texto.find(" alfa "); alfa != std::string::npos)
        p.alfa = std::atoi(texto.c_str() + alfa + 6);
    return p;
}

// A demo figure's shirt and trousers, lit or shaded, in a box over a foot
// point: how many pixels, their mean column and the lowest trouser row.
struct FiguraDibujada {
    int n = 0, pies = -1;
    double x = 0;
};
FiguraDibujada Figura(const ProcesoPng& png, int sx, int sy,
                      const vyr::tools::FigureLook& look = vyr_demo::kAspectoDemo)
{
    const auto sombra = [](std::array<std::uint8_t, 4> c) {
        for (std::size_t i = 0; i < 3; ++i)
            c[i] = static_cast<std::uint8_t>(c[i] * vyr_demo::kSombraDemo / 255);
        return c;
    };
    const std::array<std::uint8_t, 4> camisa[] = {look.top, sombra(look.top)},
                                      piernas[] = {look.legs, sombra(look.legs)};
    FiguraDibujada f;
    for (int y = std::max(0, sy - 250); y < std::min(png.h, sy + 20); ++y)
        for (int x = std::max(0, sx - 70); x < std::min(png.w, sx + 70); ++x) {
            const auto es = [&](int px, int py, const std::array<std::uint8_t, 4>(&colores)[2], int tolerancia) {
                return png.Cerca(px, py, px + 1, py + 1, colores[0], tolerancia) +
                           png.Cerca(px, py, px + 1, py + 1, colores[1], tolerancia) >
                       0;
            };
            // Cloth is solid: a pixel counts when it starts a 2 x 2 square of cloth,
            // which the thin strokes of the letters of a balloon over the world do not make.
            const auto tela = [&](int px, int py) { return es(px, py, piernas, 25) || es(px, py, camisa, 40); };
            const bool pierna = es(x, y, piernas, 25);
            if ((!pierna && !es(x, y, camisa, 40)) || !tela(x + 1, y) || !tela(x, y + 1) || !tela(x + 1, y + 1))
                continue;
            ++f.n;
            f.x += x;
            if (pierna)
                f.pies = std::max(f.pies, y);
        }
    if (f.n > 0)
        f.x /= f.n;
    return f;
}

// A figure drawn at its projected point: centred on its column within 3 px, its feet within 4 rows.
void ExpectFiguraEn(const FiguraDibujada& f, const SEnPantalla& p, const std::string& que)
{
    EXPECT_GT(f.n, 300) << que;
    EXPECT_NEAR(f.x, p.sx, 3.0) << que;
    EXPECT_NEAR(f.pies, p.sy, 4) << que;
}

} // namespace

// A login server that is not there: the screen says so in a box the player
// closes, in the data's own words.
TEST_F(VyrClientProceso, AClosedLoginServerIsShownInAnAlarmBox)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    EscribirTablas();
    ::setenv("VYR_SALIR_TRAS_MS", "5000", 1);
    const std::string png = dir + "/cerrado.png";
    ::setenv("VYR_CAPTURA", png.c_str(), 1);
    Iniciar({"sin_descarga=1", "servidor=127.0.0.1:" + std::to_string(vyr_pruebas::PuertoLibre())});
    EXPECT_EQ(Terminar(), 0) << Salida();
    ::unsetenv("VYR_CAPTURA");
    EXPECT_EQ(Salida().find("Couldnt find text for key"), std::string::npos) << Salida();
    const ProcesoPng shot(png);
    ASSERT_EQ(shot.w, 1024) << Salida();
    EXPECT_GT(shot.Claros(255, 305, 730, 365, {230, 230, 230}), 400) << "the alarm's two lines of text";
    EXPECT_EQ(shot.At(400, 430), (std::array<int, 3>{237, 131, 21})) << "its Aceptar button";
}

// Where a screen size's login layout draws its exit button (two corners and
// its centre, and a point just outside when the test asks), its account box
// and the version.
struct SLoginLayout {
    int ancho, alto;
    std::array<int, 2> esquinaSalida, otraEsquinaSalida, centroSalida;
    std::array<int, 2> fueraSalida; // -1: not checked
    std::array<int, 4> cuenta;      // x0, y0, x1, y1
    int cuentaMinima;
    std::array<int, 4> version;
    int versionMinima;
};

// The client in a real window on an X server (Xvfb at 1280 x 800), driven
// with xdotool and read back with ImageMagick's import.
class VyrClientVentana : public VyrClientProceso
{
protected:
    void SetUp() override
    {
        VyrClientProceso::SetUp();
#if !VYR_HAY_MOTOR
        VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
        const bool haveTools = vyr_pruebas::Ejecutar("command -v Xvfb && command -v xdotool && command -v import") == 0;
        VYR_SKIP_UNLESS_INSTALLED(haveTools, "needs Xvfb, xdotool and ImageMagick's import");
        pantalla = ":" + std::to_string(100 + ::getpid() % 400);
        const std::string tamano = std::to_string(ancho) + "x" + std::to_string(alto) + "x24";
        ASSERT_TRUE(xvfb.Iniciar({"/usr/bin/Xvfb", pantalla, "-screen", "0", tamano, "-nolisten", "tcp"}, "/dev/null",
                                 dir + "/xvfb.txt"));
        bool arriba = false;
        for (int i = 0; i < 200 && !arriba; ++i) {
            arriba = X("xdotool getdisplaygeometry") == 0;
            if (!arriba)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(arriba) << Leer(dir + "/xvfb.txt");
        ::setenv("DISPLAY", pantalla.c_str(), 1);
        ::setenv("SDL_VIDEO_DRIVER", "x11", 1);
    }
    void TearDown() override
    {
        if (xvfb.Pid() > 0) {
            xvfb.Senal(SIGTERM);
            xvfb.Esperar();
        }
        VyrClientProceso::TearDown();
    }
    int X(const std::string& orden)
    {
        return vyr_pruebas::Ejecutar("DISPLAY=" + pantalla + " " + orden);
    }
    // Captures the screen until `listo` holds of it (a guard of 10 s, not a measure); the last capture.
    ProcesoPng EsperarPantalla(const std::function<bool(const ProcesoPng&)>& listo)
    {
        const std::string png = dir + "/pantalla.png";
        for (int i = 0; i < 200; ++i) {
            X("import -window root " + png);
            ProcesoPng shot(png);
            if (shot.w == ancho && listo(shot))
                return shot;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return ProcesoPng(png);
    }

    void LoginLaidOutForItsSize(const SLoginLayout& l);

    // The X server's screen, as large as the largest window a test makes.
    int ancho = 1280, alto = 800;
    std::string pantalla;
    vyr_pruebas::Proceso xvfb;
};

// The same on a 1920 x 1080 screen.
class VyrClientVentanaFullHd : public VyrClientVentana
{
protected:
    VyrClientVentanaFullHd()
    {
        ancho = 1920;
        alto = 1080;
    }
};

// The client made the layout's size on the X server: the login screen laid
// out for it (not stretched), and a click on the exit button where it is now
// drawn ends the client.
void VyrClientVentana::LoginLaidOutForItsSize(const SLoginLayout& l)
{
    ::setenv("VYR_SALIR_TRAS_MS", "120000", 1); // a guard: the click ends the run
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    EscribirTablas();
    Iniciar({"sin_descarga=1", "servidor=127.0.0.1:" + std::to_string(peer.Port(peer.Login))});
    ASSERT_TRUE(EsperarTexto("VYR login estado=4")) << Salida();
    ASSERT_EQ(
        X("xdotool search --sync --name Vyr windowsize %@ " + std::to_string(l.ancho) + " " + std::to_string(l.alto)),
        0);
    // The exit button, drawn in its grey.
    const std::array<int, 3> gris{90, 90, 110};
    const ProcesoPng shot = EsperarPantalla([&](const ProcesoPng& p) {
        return p.At(l.esquinaSalida[0], l.esquinaSalida[1]) == gris &&
               p.At(l.otraEsquinaSalida[0], l.otraEsquinaSalida[1]) == gris;
    });
    ASSERT_EQ(shot.w, l.ancho);
    EXPECT_EQ(shot.At(l.centroSalida[0], l.centroSalida[1]), gris) << "the exit button at its place";
    if (l.fueraSalida[0] >= 0)
        EXPECT_NE(shot.At(l.fueraSalida[0], l.fueraSalida[1]), gris) << "and no wider";
    EXPECT_GT(shot.Claros(l.cuenta[0], l.cuenta[1], l.cuenta[2], l.cuenta[3], {230, 230, 230}), l.cuentaMinima)
        << "the account box, 480 wide";
    EXPECT_GT(shot.Claros(l.version[0], l.version[1], l.version[2], l.version[3], {150, 150, 150}), l.versionMinima)
        << "the version at the bottom right";
    X("xdotool mousemove " + std::to_string(l.centroSalida[0]) + " " + std::to_string(l.centroSalida[1]) + " click 1");
    if (!EsperarTexto("VYR salida resultado"))
        cliente.Senal(SIGKILL);
    EXPECT_EQ(Terminar(), 0) << Salida();
}

// A real window made larger is laid out again at the new size.
TEST_F(VyrClientVentana, AWindowMadeLargerLaysOutAgainAndClicksHitWhatIsDrawn)
{
    LoginLaidOutForItsSize({1280,
                            800,
                            {1164, 699},
                            {1130, 690},
                            {1164, 699},
                            {-1, -1},
                            {680, 291, 1160, 355},
                            20000,
                            {1220, 784, 1278, 798},
                            20});
}

// On a 1920 x 1080 screen the login screen is laid out for the full window.
TEST_F(VyrClientVentanaFullHd, AFullHdWindowIsLaidOutForItsSizeAndClicksHitWhatIsDrawn)
{
    LoginLaidOutForItsSize({1920,
                            1080,
                            {1746, 966},
                            {1861, 991},
                            {1804, 979},
                            {1740, 979},
                            {1280, 430, 1760, 495},
                            28000,
                            {1860, 1064, 1918, 1078},
                            40});
}

// The window as the player left it: made 1200 x 800, the next start opens
// it at that size; switched to full screen with F11, the mode is kept beside
// the windowed size (without a window manager the X server shows no change).
TEST_F(VyrClientVentana, TheNextStartOpensTheWindowAsItWasLeft)
{
    EscribirTablas();
    const auto geometria = [&] {
        X("xdotool search --sync --name Vyr getwindowgeometry > " + dir + "/geometria.txt");
        return Leer(dir + "/geometria.txt");
    };
    Iniciar({"sin_descarga=1"});
    ASSERT_TRUE(EsperarTexto("VYR stage LogIn creada")) << Salida();
    ASSERT_EQ(X("xdotool search --sync --name Vyr windowsize --sync %@ 1200 800"), 0);
    cliente.Senal(SIGTERM);
    EXPECT_EQ(Terminar(), -SIGTERM) << Salida();
    const std::string ini = Leer(dir + "/prefs/vyr.ini");
    EXPECT_NE(ini.find("Ancho=1200"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Alto=800"), std::string::npos) << ini;

    Iniciar({"sin_descarga=1"});
    ASSERT_TRUE(EsperarTexto("VYR stage LogIn creada")) << Salida();
    EXPECT_NE(geometria().find("Geometry: 1200x800"), std::string::npos) << geometria();
    // No window manager: the window is given the keyboard by hand.
    ASSERT_EQ(X("xdotool search --sync --name Vyr windowfocus --sync key F11"), 0);
    ASSERT_TRUE(EsperarTexto("VYR pantalla completa=1")) << Salida();
    cliente.Senal(SIGTERM);
    Terminar();
    const std::string despues = Leer(dir + "/prefs/vyr.ini");
    EXPECT_NE(despues.find("PantallaCompleta=1"), std::string::npos) << despues;
    EXPECT_NE(despues.find("Ancho=1200"), std::string::npos) << "the windowed size stays: " << despues;
}

// A person at the window, with no scripted user: the keys and clicks of a
// real X server (xdotool) take the client from the login into the world.
TEST_F(VyrClientVentana, APlayerAtTheWindowLogsInPicksAServerAndACharacterAndEntersTheWorld)
{
    ::setenv("VYR_SALIR_TRAS_MS", "180000", 1); // a guard
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    EscribirTablas();
    Iniciar({"sin_descarga=1", "servidor=127.0.0.1:" + std::to_string(peer.Port(peer.Login))});
    ASSERT_TRUE(EsperarTexto("VYR login estado=4")) << Salida();
    // No window manager: the window is given the keyboard by hand; it opens at 1024 x 768 in the corner.
    ASSERT_EQ(X("xdotool search --sync --name Vyr windowfocus --sync"), 0);
    X("xdotool mousemove 680 307 click 1 type --delay 30 alice");
    X("xdotool key Tab type --delay 30 pw");
    X("xdotool mousemove 680 507 click 1");
    ASSERT_TRUE(EsperarTexto("VYR personaje estado=4")) << Salida();
    // The server list, once drawn: its first row, then Aceptar.
    EsperarPantalla([](const ProcesoPng& p) { return p.Claros(340, 285, 700, 305, {150, 150, 150}) > 30; });
    X("xdotool mousemove 375 295 click 1");
    X("xdotool mousemove 441 557 click 1");
    ASSERT_TRUE(EsperarTexto("VYR personaje estado=14")) << Salida();
    // The character screen's Play, once drawn; then, once asked, no tutorial (Cancelar).
    const std::array<int, 3> jugar{255, 140, 20};
    EsperarPantalla([&](const ProcesoPng& p) { return p.At(511, 701) == jugar; });
    X("xdotool mousemove 511 701 click 1");
    const ProcesoPng pregunta = EsperarPantalla([](const ProcesoPng& p) {
        return p.Cerca(280, 420, 520, 484, {237, 131, 21, 255}, 16) > 10000;
    });
    EXPECT_GT(pregunta.Cerca(280, 420, 520, 484, {237, 131, 21, 255}, 16), 10000) << "the question's Aceptar";
    X("xdotool mousemove 643 451 click 1");
    ASSERT_TRUE(EsperarTexto("VYR carga: en juego", 120)) << Salida();
    const std::vector<std::string> pedidos = peer.Requests();
    EXPECT_NE(std::find(pedidos.begin(), pedidos.end(), "juego UG_ENTER_WORLD"), pedidos.end());
    cliente.Senal(SIGTERM);
    EXPECT_EQ(Terminar(), -SIGTERM) << Salida();
}

// On a desktop a start that cannot go on says why in a window: the box names
// the missing table and where the whole log is.
TEST_F(VyrClientVentana, AStartThatCannotGoOnShowsWhyInAWindow)
{
    EscribirTablas("Table_Item_Data");
    Iniciar({"sin_descarga=1"});
    ASSERT_TRUE(EsperarTexto("VYR CVyrApplication::Create fallo")) << Salida();
    // SDL's own box, drawn by its X11 driver: its dark grey face and its lighter OK button, placed
    // by the length of its lines in the machine's default font.
    const std::array<int, 3> cara{56, 54, 53};
    const std::array<std::uint8_t, 4> boton{105, 102, 99, 255};
    const auto conBoton = [&](const ProcesoPng& p) { return p.Cerca(0, 0, p.w, p.h, boton, 0) > 1500; };
    const ProcesoPng shot = EsperarPantalla([&](const ProcesoPng& p) { return p.At(640, 200) == cara && conBoton(p); });
    ASSERT_EQ(shot.w, 1280);
    EXPECT_EQ(shot.At(640, 200), cara);
    EXPECT_TRUE(conBoton(shot)) << "the OK button";
    EXPECT_TRUE(cliente.Vivo()) << "the box waits for the player";
    cliente.Senal(SIGKILL);
    Terminar();
    EXPECT_NE(Salida().find("VYR TABLA: InitializeTable() failed.(Table : CItemTable)"), std::string::npos);
}

// The demo's script against the demo servers: real input events through the
// real screens from the login to the game's loading screen and into the demo
// world, each stage change in the log and one PNG per screen (the 1024 x 768
// offscreen window).
TEST_F(VyrClientProceso, TheScriptedUserPlaysFromTheLoginIntoTheWorld)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    EscribirTablas();
    ::setenv("VYR_CAPTURAS", dir.c_str(), 1);
    // Fixed 16 ms frames, as the demo's script counts them: a wall-clock pause would race a loaded machine's
    // frames and catch the effects and fades short of where they should be.
    ::setenv("VYR_CUADRO_MS", "16", 1);
    // The demo's road, then a second picture of the world half a second after the first, and a
    // third once the avatar's spawn is over.
    std::ofstream(dir + "/camino.txt") << CaminoDemo()
                                       << "esperar captura_juego.png\ncuadros 31\ncaptura captura_juego_2.png\n"
                                          "cuadros 156\ncaptura captura_juego_3.png\n";
    Iniciar({"sin_descarga=1", "servidor=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
             "guion=" + dir + "/camino.txt"});
    const bool llego = EsperarTexto("VYR captura " + dir + "/captura_juego_3.png");
    cliente.Senal(SIGTERM);
    Terminar();
    peer.Stop();
    ASSERT_TRUE(llego) << Salida();

    const std::string s = Salida();
    std::size_t at = 0;
    for (const char* linea :
         {"VYR guion ", "VYR stage crear LogIn", "VYR login estado=4", "VYR login estado=6", "VYR login estado=8",
          "VYR stage borrar LogIn", "VYR stage crear Character", "VYR personaje estado=4", "VYR personaje estado=14",
          "VYR personaje estado=20", "VYR personaje estado=21", "VYR stage crear Game", "VYR carga estado=1",
          "VYR carga: en juego"}) {
        at = s.find(linea, at);
        ASSERT_NE(at, std::string::npos) << "in order: " << linea << "\n" << s;
    }
    // The avatar is made hidden while the world loads, appears, then stands.
    at = 0;
    for (const char* linea : {"avatar state State_Create", "avatar state State_Spawn", "avatar state State_Idle"}) {
        at = s.find(linea, at);
        ASSERT_NE(at, std::string::npos) << "in order: " << linea << "\n" << s;
    }
    const std::vector<std::string> pedidos = peer.Requests();
    at = 0;
    for (const char* pedido : {"login UA_LOGIN_REQ", "personajes UC_LOGIN_REQ",
                               "personajes UC_CHARACTER_SERVERLIST_REQ", "personajes UC_CHARACTER_LOAD_REQ",
                               "personajes UC_CONNECT_WAIT_CHECK_REQ", "personajes UC_CHARACTER_SELECT_REQ",
                               "juego UG_GAME_ENTER_REQ", "juego UG_ENTER_WORLD", "juego opcode 4025"}) {
        // A request without a name of its own is logged with its opcode and size.
        const auto it = std::find_if(pedidos.begin() + static_cast<std::ptrdiff_t>(at), pedidos.end(),
                                     [pedido](const std::string& seen) {
                                         return seen == pedido || seen.starts_with(std::string(pedido) + " size ");
                                     });
        ASSERT_NE(it, pedidos.end()) << "in order: " << pedido;
        at = static_cast<std::size_t>(it - pedidos.begin());
    }
    // The simulation's requests are named by their builder, with their bytes, and their sizes agree.
    EXPECT_NE(std::find_if(pedidos.begin(), pedidos.end(),
                           [](const std::string& seen) {
                               return seen.starts_with("juego opcode 4025 size 3 SendCharReady b90f");
                           }),
              pedidos.end());
    for (const std::string& seen : pedidos)
        EXPECT_EQ(seen.find("(expected"), std::string::npos) << seen;

    using Rgb = std::array<int, 3>;
    const ProcesoPng login(dir + "/captura_login.png");
    ASSERT_EQ(login.w, 1024) << "captura_login.png";
    // The 2-D pass blends by vertex alpha: a surface shows its own colour under translucent layers.
    EXPECT_EQ(login.At(680, 307), (Rgb{240, 240, 240})) << "the account box";
    EXPECT_EQ(login.At(680, 507), (Rgb{255, 140, 20})) << "the login button";
    const ProcesoPng servidores(dir + "/captura_servidores.png");
    ASSERT_EQ(servidores.w, 1024) << "captura_servidores.png";
    // The name column's marker, an arrow pointing down in its 10 x 8 box at (474, 253).
    EXPECT_EQ(servidores.At(479, 254), (Rgb{120, 180, 255})) << "a sort marker's wide top";
    const Rgb tip = servidores.At(478, 259);
    EXPECT_TRUE(std::abs(tip[0] - 120) <= 4 && std::abs(tip[1] - 180) <= 4 && std::abs(tip[2] - 255) <= 4)
        << "its tip, filtered at its edge: " << tip[0] << "," << tip[1] << "," << tip[2];
    EXPECT_NE(servidores.At(474, 259), (Rgb{120, 180, 255})) << "clear beside the tip";
    EXPECT_GT(servidores.Claros(340, 285, 700, 355, {150, 150, 150}), 100) << "three farm rows";
    const ProcesoPng personajes(dir + "/captura_personajes.png");
    ASSERT_EQ(personajes.w, 1024) << "captura_personajes.png";
    EXPECT_EQ(personajes.At(600, 220), (Rgb{74, 47, 12})) << "the first card, selected";
    EXPECT_EQ(personajes.At(700, 420), (Rgb{16, 19, 31})) << "the third card";
    EXPECT_EQ(personajes.At(511, 701), (Rgb{255, 140, 20})) << "Play";
    const ProcesoPng carga(dir + "/captura_carga.png");
    ASSERT_EQ(carga.w, 1024) << "captura_carga.png";
    EXPECT_GT(carga.Claros(540, 705, 640, 722, {200, 200, 200}), 30) << "\"Cargando...\"";
    EXPECT_GT(carga.Claros(30, 625, 130, 650, {200, 120, 0}), 30) << "the tip's title";
    EXPECT_EQ(carga.At(300, 300), (Rgb{0, 0, 0}));
    EXPECT_EQ(s.find("invalid world resource version"), std::string::npos) << "the demo world's header is read";
    // The first frame in the world: the flat ground in its base colour below the horizon, the sky's
    // blue above it.
    const ProcesoPng juego(dir + "/captura_juego.png");
    ASSERT_EQ(juego.w, 1024) << "captura_juego.png";
    const Rgb suelo{vyr_demo::kColorTerreno[0], vyr_demo::kColorTerreno[1], vyr_demo::kColorTerreno[2]};
    for (const auto& [x, y] : {std::pair{20, 740}, std::pair{512, 650}, std::pair{1000, 600}})
        EXPECT_EQ(juego.At(x, y), suelo) << "the ground at " << x << ", " << y;
    // The game camera looks down 10 degrees at the avatar: the horizon lies near the top.
    EXPECT_GT(juego.Azules(320, 60, 800, 120, 255), 480 * 60 / 2) << "above the horizon";
    EXPECT_EQ(juego.At(300, 300), suelo) << "below the horizon";
    // White there is no text: the clouds never reach it over the blue.
    EXPECT_EQ(juego.Claros(320, 0, 800, 200, {250, 250, 250}), 0) << "no developer overlay for a player";
    EXPECT_EQ(juego.Claros(642, 15, 674, 47, {200, 160, 30}), 32 * 32) << "the season's icon";
    // The avatar stands in the middle of the view in the demo figure's colours, toon-shaded by the
    // ramp's lit or shaded half: its head above its shirt, its trousers down to the ground, the
    // ground either side of its feet.
    const auto& look = vyr_demo::kAspectoDemo;
    auto tonoEn = [](const ProcesoPng& png, int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> color,
                     int tolerancia) {
        std::array<std::uint8_t, 4> sombra = color;
        for (std::size_t i = 0; i < 3; ++i)
            sombra[i] = static_cast<std::uint8_t>(color[i] * vyr_demo::kSombraDemo / 255);
        return std::max(png.Cerca(x0, y0, x1, y1, color, tolerancia), png.Cerca(x0, y0, x1, y1, sombra, tolerancia));
    };
    auto tono = [&](int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> color, int tolerancia) {
        return tonoEn(juego, x0, y0, x1, y1, color, tolerancia);
    };
    EXPECT_GT(tono(490, 300, 535, 360, look.skin, 40), 200) << "the avatar's head";
    EXPECT_GT(tono(480, 360, 545, 410, look.top, 40), 800) << "its shirt";
    EXPECT_GT(tono(490, 410, 535, 500, look.legs, 30), 800) << "its trousers";
    EXPECT_EQ(tono(0, 300, 440, 768, look.top, 40) + tono(590, 300, 1024, 768, look.top, 40), 0);
    for (const auto& [x, y] : {std::pair{362, 490}, std::pair{662, 490}, std::pair{512, 520}})
        EXPECT_EQ(juego.At(x, y), suelo) << "the ground beside the avatar at " << x << ", " << y;
    EXPECT_EQ(s.find("Find not animation"), std::string::npos) << "the avatar plays its own animations";
    // Ahead on the right the start sector's "demo_fx" lays its cyan circle on the ground from the first frame.
    std::array<std::uint8_t, 4> circulo{};
    for (std::size_t i = 0; i < 3; ++i)
        circulo[i] = static_cast<std::uint8_t>((vyr_demo::kColorCirculoDemoFx[i] * vyr_demo::kColorCirculoDemoFx[3] +
                                                suelo[i] * (255 - vyr_demo::kColorCirculoDemoFx[3]) + 127) /
                                               255);
    EXPECT_GT(juego.Cerca(620, 350, 780, 385, circulo, 12), 1000) << "demo_fx's circle";
    EXPECT_EQ(juego.Cerca(0, 0, 1024, 768, circulo, 12), juego.Cerca(620, 350, 780, 385, circulo, 12))
        << "and nowhere else";
    EXPECT_EQ(s.find("Entity create failed."), std::string::npos);
    // The start sector places the brook's murmur by the pond, and the sound layer plays it.
    char arroyo[160];
    std::snprintf(arroyo, sizeof arroyo, "VYR juego: sonido %s en %.3f %.3f %.3f suena 1", vyr_demo::kSonidoArroyo,
                  vyr_demo::kPosicionArroyo[0], vyr_demo::kPosicionArroyo[1], vyr_demo::kPosicionArroyo[2]);
    EXPECT_LT(s.find(arroyo), s.find("VYR captura " + dir + "/captura_juego.png")) << arroyo;
    // Ahead on the left the ground sinks into a pond: the lake's colour at the water's alpha over the ground.
    std::array<std::uint8_t, 4> agua{};
    const unsigned alfa = vyr_demo::kColorAgua >> 24;
    for (std::size_t i = 0; i < 3; ++i)
        agua[i] = static_cast<std::uint8_t>((vyr_demo::kColorLagoDemo[i] * alfa + suelo[i] * (255 - alfa) + 127) / 255);
    EXPECT_GT(juego.Cerca(0, 320, 400, 400, agua, 6), 8000) << "the pond";
    // Its foam, lighter than the water, where water meets the shore.
    EXPECT_GT(juego.Claros(0, 300, 420, 400, {70, 140, 125}), 300) << "the shore's foam";
    EXPECT_EQ(juego.Cerca(440, 0, 1024, 768, agua, 6), 0) << "and no water to the right";
    // Half a second later the idle has moved the figure within its box, and nothing else.
    const ProcesoPng despues(dir + "/captura_juego_2.png");
    ASSERT_EQ(despues.w, 1024) << "captura_juego_2.png";
    int movidos = 0, fuera = 0;
    for (int y = 250; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            // The territory notice fades in its own box meanwhile.
            if (x >= 212 && x < 812 && y >= 264 && y < 354 && !(x >= 470 && x < 555 && y >= 290))
                continue;
            // So do the placed objects, by distance, once the first distance check has seen them.
            if (y >= 190 && y < 350 && ((x >= 560 && x < 840) || x < 140 || (x >= 280 && x < 400)))
                continue;
            // And the far ground, under the fog that settles to the field's in its first three seconds.
            if (y < 290)
                continue;
            // And "demo_fx"'s sparks and streaks, and the pond's sliding foam.
            if ((x >= 620 && x < 780 && y < 395) || (x < 420 && y < 400))
                continue;
            const bool enCaja = x >= 470 && x < 555 && y >= 290 && y < 510;
            const bool distinto = juego.At(x, y) != despues.At(x, y);
            movidos += enCaja && distinto ? 1 : 0;
            fuera += !enCaja && distinto ? 1 : 0;
        }
    EXPECT_GT(movidos, 10) << "the avatar's idle moves it";
    EXPECT_EQ(fuera, 0) << "the ground stays still";
    // The spawn's fade is still running (a quarter of its two seconds), but a player's figure is drawn by the
    // toon pipes with vertex alpha off: whole, in its own colours, from its first frame on.
    EXPECT_GT(tonoEn(despues, 480, 360, 545, 410, look.top, 40), 800) << "its shirt, not blended into the ground";
    EXPECT_GT(tonoEn(despues, 490, 410, 535, 500, look.legs, 30), 800) << "its trousers";
    // By then the sparks of light rise from the circle in their colour, and only there.
    const std::array<std::uint8_t, 4> luces{vyr_demo::kColorLucesDemoFx[0], vyr_demo::kColorLucesDemoFx[1],
                                            vyr_demo::kColorLucesDemoFx[2], 255};
    EXPECT_GT(despues.Cerca(660, 280, 740, 365, luces, 20), 100) << "demo_fx's sparks";
    EXPECT_EQ(despues.Cerca(0, 0, 1024, 768, luces, 20), despues.Cerca(620, 200, 780, 395, luces, 20));
    // Once faded in, the house near the start stands ahead and to the right, drawn in its walls' colour.
    const ProcesoPng tercera(dir + "/captura_juego_3.png");
    ASSERT_EQ(tercera.w, 1024) << "captura_juego_3.png";
    const std::array<std::uint8_t, 4> casa{vyr_demo::kColorCasa[0], vyr_demo::kColorCasa[1], vyr_demo::kColorCasa[2],
                                           255};
    EXPECT_GT(tercera.Cerca(560, 190, 840, 350, casa, 20), 2000) << "the house's walls";
    EXPECT_EQ(tercera.Cerca(0, 250, 440, 768, casa, 20), 0) << "and nowhere else";
    // Of the two crates ahead on the left, the one wholly behind the occluder quad is not drawn.
    const std::array<std::uint8_t, 4> caja{vyr_demo::kColorCaja[0], vyr_demo::kColorCaja[1], vyr_demo::kColorCaja[2],
                                           255};
    EXPECT_GT(tercera.Cerca(30, 230, 140, 310, caja, 20), 500) << "the crate beside the quad";
    EXPECT_EQ(tercera.Cerca(280, 230, 400, 310, caja, 20), 0) << "the crate behind it";
    // Beyond the house the dojo stands with the model of the level the server gave it (2).
    const std::array<std::uint8_t, 4> dojo{vyr_demo::kColorDojo[0], vyr_demo::kColorDojo[1], vyr_demo::kColorDojo[2],
                                           255};
    EXPECT_GT(tercera.Cerca(760, 220, 910, 300, dojo, 20), 1500) << "the level 2 dojo";
    EXPECT_EQ(tercera.Cerca(760, 220, 910, 300, {90, 90, 90, 255}, 10), 0) << "not the level 1 one";
    // Above the ground the sky's gradient dome: blue above, turning to the fields' fog colour at the
    // horizon, so the far ground meets it; white clouds cross it.
    EXPECT_GT(tercera.Azules(320, 0, 800, 120, 255), 480 * 120 / 2) << "the sky's blue";
    // The field's sun, drawn between the dome and the clouds up there, its solid core in its colour.
    const std::array<std::uint8_t, 4> sol{vyr_demo::kColorSolDemo[0], vyr_demo::kColorSolDemo[1],
                                          vyr_demo::kColorSolDemo[2], 255};
    EXPECT_GT(tercera.Cerca(330, 0, 490, 120, sol, 12), 600) << "the sun";
    const std::array<std::uint8_t, 4> bruma{vyr_demo::kNieblaDemo.red, vyr_demo::kNieblaDemo.green,
                                            vyr_demo::kNieblaDemo.blue, 255};
    EXPECT_GT(tercera.Cerca(320, 205, 560, 230, bruma, 8), 240 * 25 * 8 / 10) << "the horizon in the fog's colour";
    // Clouds only lighten, so the darkest of a row is the dome's own colour there.
    auto rojoMinimo = [&tercera](int y) {
        int menor = 255;
        for (int x = 320; x < 800; ++x)
            menor = std::min(menor, tercera.At(x, y)[0]);
        return menor;
    };
    EXPECT_LT(rojoMinimo(5) + 30, rojoMinimo(200)) << "deeper blue higher up";
    EXPECT_GT(tercera.Claros(320, 0, 800, 120, {190, 205, 235}), 500) << "the clouds";
    // Beyond the crates on the left, the field's patch of grass, its blades and flowers in their colours.
    const std::array<std::uint8_t, 4> hierba{vyr_demo::kColorHierba[0], vyr_demo::kColorHierba[1],
                                             vyr_demo::kColorHierba[2], 255};
    const std::array<std::uint8_t, 4> flor{vyr_demo::kColorFlor[0], vyr_demo::kColorFlor[1], vyr_demo::kColorFlor[2],
                                           255};
    EXPECT_GT(tercera.Cerca(40, 240, 520, 290, hierba, 30), 300) << "the grass";
    EXPECT_GT(tercera.Cerca(40, 240, 520, 290, flor, 40), 30) << "its flowers";
    // The avatar's shadow darkens the ground at its feet to about the grass's green; nowhere else has it.
    const int sombra = tercera.Cerca(440, 460, 590, 515, hierba, 30);
    EXPECT_GT(sombra, 150) << "the avatar's shadow";
    EXPECT_EQ(tercera.Cerca(0, 400, 1024, 768, hierba, 30), sombra) << "only there";
    // The HP panel in the top left corner: the character's name, the full LP and EP gauges the
    // server's count gave, and the live portrait of the avatar: its shirt in the portrait's light.
    EXPECT_GT(tercera.Claros(105, 6, 245, 22, {200, 200, 200}), 20) << "the name";
    EXPECT_GT(tercera.Cerca(106, 27, 280, 39, {220, 50, 40, 255}, 30), 1500) << "the LP gauge";
    EXPECT_GT(tercera.Cerca(106, 45, 280, 53, {60, 120, 230, 255}, 30), 1000) << "the EP gauge";
    EXPECT_GT(tercera.Cerca(15, 10, 96, 88, {40, 60, 140, 255}, 30), 200) << "the portrait";
    EXPECT_EQ(tercera.Cerca(106, 59, 206, 66, {255, 120, 40, 255}, 20), 0) << "no RP gathered yet";
    // The minimap in the top right corner (1024 - 192 - 10): the fields' tiles through the round
    // mask, lighter and darker by field, the avatar's white mark in the middle, the region's name.
    const int mapa = 1024 - 192 - 10;
    const std::array<std::uint8_t, 4> tesela{suelo[0], suelo[1], suelo[2], 255};
    const std::array<std::uint8_t, 4> clara{suelo[0] + 30, suelo[1] + 30, suelo[2] + 30, 255};
    EXPECT_GT(tercera.Cerca(mapa + 20, 35, mapa + 170, 185, tesela, 6), 4000) << "the darker tiles";
    EXPECT_GT(tercera.Cerca(mapa + 20, 35, mapa + 170, 185, clara, 6), 4000) << "the lighter tiles";
    EXPECT_EQ(tercera.Cerca(mapa + 20, 35, mapa + 35, 50, tesela, 20) +
                  tercera.Cerca(mapa + 20, 35, mapa + 35, 50, clara, 20),
              0)
        << "cut round by the mask";
    EXPECT_EQ(tercera.At(mapa + 96, 109), (Rgb{255, 255, 255})) << "the avatar's mark";
    EXPECT_GT(tercera.Claros(mapa + 8, 4, mapa + 128, 22, {200, 200, 200}), 20) << "the region's name";
    // The avatar is in Bea's party, which Bo joins from out of sight, 60 units ahead and 60 to the right: his
    // party mark stands there on the minimap (Bea's, 12 units ahead, lies under the avatar's).
    EXPECT_GT(tercera.Cerca(mapa + 112, 70, mapa + 134, 92, {120, 255, 120, 255}, 20), 60) << "Bo's party mark";
    EXPECT_EQ(tercera.Cerca(mapa + 60, 70, mapa + 82, 92, {120, 255, 120, 255}, 20) +
                  tercera.Cerca(mapa + 112, 126, mapa + 134, 148, {120, 255, 120, 255}, 20),
              0)
        << "not mirrored to the left or behind";
    EXPECT_NE(s.find("VYR aviso DST_PARTY_NEW_MEMBER"), std::string::npos) << "Bo's joining is told";
}

// In the world the scripted user holds W for 60 frames of a fixed 16 ms: the
// server hears the key pressed where the avatar appeared and its release a
// run speed's worth further on, then the jump's take-off and landing;
// meanwhile another player has come into view ahead of the avatar.
// The loading thread builds the world while the main thread draws the
// loading scene and then the world: entered again and again beside the
// other tests, each entry reaches the game and ends cleanly (the 50-run
// version is tools/stress/world_entries).
TEST_F(VyrClientProceso, TheWorldIsEnteredThreeTimesInARowAndEachEndsCleanly)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    EscribirTablas();
    std::ofstream(dir + "/camino.txt") << CaminoDemo() << "esperar VYR carga: en juego\ncuadros 30\n";
    for (int vez = 1; vez <= 3; ++vez) {
        SCOPED_TRACE("entry " + std::to_string(vez));
        vyr::netpeer::DemoRoadPeer peer;
        ASSERT_TRUE(peer.Start());
        Iniciar({"sin_descarga=1", "servidor=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
                 "guion=" + dir + "/camino.txt"});
        const bool llego = EsperarTexto("VYR guion terminado");
        cliente.Senal(SIGTERM);
        EXPECT_EQ(Terminar(), -SIGTERM) << Salida();
        peer.Stop();
        ASSERT_TRUE(llego) << Salida();
        const std::string s = Salida();
        EXPECT_NE(s.find("VYR carga: en juego"), std::string::npos) << s;
        EXPECT_NE(s.find("VYR salida resultado=1"), std::string::npos) << s;
    }
}

// Entered at night, the world's script darkens it to level 100 over two
// seconds: the terrain's first stage takes the level off its white light,
// so the near ground keeps (255 - 100) / 255 of its colour.
TEST_F(VyrClientProceso, AWorldEnteredAtNightDarkensByItsScriptsLevel)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer;
    peer.SetNight(true);
    ASSERT_TRUE(peer.Start());
    EscribirTablas();
    ::setenv("VYR_CAPTURAS", dir.c_str(), 1);
    std::ofstream(dir + "/camino.txt") << CaminoDemo() << "esperar captura_juego.png\npausa 3000\ncaptura noche.png\n";
    Iniciar({"sin_descarga=1", "servidor=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
             "guion=" + dir + "/camino.txt"});
    const bool llego = EsperarTexto("VYR captura " + dir + "/noche.png");
    cliente.Senal(SIGTERM);
    Terminar();
    peer.Stop();
    ASSERT_TRUE(llego) << Salida();
    const ProcesoPng noche(dir + "/noche.png");
    ASSERT_EQ(noche.w, 1024);
    auto noche155 = [](unsigned char c) { return static_cast<std::uint8_t>(c * 155 / 255); };
    const std::array<std::uint8_t, 4> oscuro{noche155(vyr_demo::kColorTerreno[0]), noche155(vyr_demo::kColorTerreno[1]),
                                             noche155(vyr_demo::kColorTerreno[2]), 255};
    EXPECT_GT(noche.Cerca(100, 600, 300, 700, oscuro, 6), 200 * 100 * 9 / 10) << "the near ground at night";
    // The night brings the event sky over the normal one, its dome darkened by the same level.
    const std::array<std::uint8_t, 4> evento{noche155(vyr_demo::kCieloEventoDemo[0]),
                                             noche155(vyr_demo::kCieloEventoDemo[1]),
                                             noche155(vyr_demo::kCieloEventoDemo[2]), 255};
    EXPECT_GT(noche.Cerca(320, 0, 800, 120, evento, 6), 480 * 120 * 3 / 10) << "the event sky";
    EXPECT_EQ(noche.Azules(320, 0, 800, 120, 255), 0) << "which hides the day's";
}

// The start field's first weather id is the rain, and its sun casts a lens flare. At the default weather detail
// the rain's streaks fall over the sky, lighter and greyer than the sky they cross; the flare lays its spots on
// the line from the sun through the middle of the view. The same frame with the weather turned off and the sun
// without its flare shows the bare world each is measured against.
TEST_F(VyrClientProceso, RainAndTheSunsFlareShowOverTheBareWorld)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    EscribirTablas();
    ASSERT_TRUE(CapturarEnElMundo("mundo.png", 60)) << Salida();
    fs::remove(Datos() + "/user/SystemEnv.txt");
    ASSERT_TRUE(CapturarEnElMundo("lluvia.png", 60)) << Salida();
    const std::string registro = Salida();
    ASSERT_TRUE(vyr_demo::EscribirClimaApagado(Datos()));
    ASSERT_TRUE(vyr_demo::EscribirMundoDemo(Datos()));
    ASSERT_TRUE(CapturarEnElMundo("destello.png", 60)) << Salida();
    const ProcesoPng sin(dir + "/mundo.png"), lluvia(dir + "/lluvia.png"), destello(dir + "/destello.png");
    ASSERT_EQ(sin.w, 1024);
    ASSERT_EQ(lluvia.w, 1024);
    ASSERT_EQ(destello.w, 1024);

    EXPECT_EQ(registro.find("Entity create failed."), std::string::npos) << "the rain and its splashes are made";
    const std::size_t clima = registro.rfind("VYR juego: clima rain gotas ");
    ASSERT_NE(clima, std::string::npos) << registro;
    int vivas = 0, dibujadas = 0, choques = 0;
    ASSERT_EQ(std::sscanf(registro.c_str() + clima, "VYR juego: clima rain gotas %d dibujadas %d choques %d", &vivas,
                          &dibujadas, &choques),
              3);
    EXPECT_GT(dibujadas, 100) << "live drops " << vivas;
    EXPECT_GT(choques, 20) << "drops that meet the ground and splash";
    // Over the sky, in the upper half: pixels the rain moved part of the way towards its own colour, along
    // the line from the bare sky's colour (the clouds, which turned on meanwhile, move them elsewhere).
    int gotas = 0;
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 1024; ++x) {
            const auto a = sin.At(x, y), b = lluvia.At(x, y);
            if (a[2] < a[0] + 60)
                continue; // not the sky's blue
            float d[3], m[3], dd = 0, dm = 0;
            for (std::size_t i = 0; i < 3; ++i) {
                d[i] = static_cast<float>(vyr_demo::kColorLluvia[i] - a[i]);
                m[i] = static_cast<float>(b[i] - a[i]);
                dd += d[i] * d[i];
                dm += d[i] * m[i];
            }
            const float t = dm / dd;
            float fuera = 0;
            for (std::size_t i = 0; i < 3; ++i)
                fuera = std::max(fuera, std::fabs(m[i] - t * d[i]));
            gotas += t >= 0.15f && t <= 1.05f && fuera <= 8.0f ? 1 : 0;
        }
    EXPECT_GT(gotas, 1500) << "rain over the sky";

    // The sun stands above the horizon left of the middle: below the horizon, away from the avatar (whose idle
    // moves it between the runs), the flare's spots lighten the ground on the far side of the middle.
    int claros = 0, derecha = 0;
    for (int y = 384; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            if (x >= 440 && x < 590 && y < 560)
                continue;
            const auto a = sin.At(x, y), b = destello.At(x, y);
            if (b[0] + b[1] + b[2] < a[0] + a[1] + a[2] + 12)
                continue;
            ++claros;
            derecha += x >= 480 ? 1 : 0;
        }
    EXPECT_GT(claros, 5000) << "the flare's spots over the ground";
    EXPECT_GT(derecha, claros * 3 / 4) << "along the line from the sun through the middle";
    // And its largest spots between the sun and the middle lighten the view there as a whole.
    long antes = 0, despues = 0;
    for (int y = 150; y < 300; ++y)
        for (int x = 300; x < 440; ++x) {
            const auto a = sin.At(x, y), b = destello.At(x, y);
            antes += a[0] + a[1] + a[2];
            despues += b[0] + b[1] + b[2];
        }
    EXPECT_GT(despues, antes + 140L * 150 * 15) << "the spots between the sun and the middle";
}

// A developer, known by the access code its setting gives and the file in the data folder, sees the
// developer overlay in the world, where a player sees none (the road test); with the same file and no
// setting no one is a developer.
TEST_F(VyrClientProceso, ADeveloperSeesTheOverlayWhereAPlayerSeesNone)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    EscribirTablas();
    std::ofstream(Datos() + "/devmaster.xml")
        << "<master_options><op key=\"Dev_Code_123\"/>"
        << "<cheat cool_time_factor=\"1\" data_file_xml=\"0\" pack_file_use=\"1\"/>"
        << "<camera fov=\"60\" near=\"0.5\" far=\"900\" zoom_min=\"2\" zoom_max=\"30\"/>"
        << "<screen modechange=\"0\"/></master_options>";
    ProcesoEntornoGuardado guardado({"VYR_CODIGO_DESARROLLO"});
    for (const bool developer : {true, false}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        if (developer)
            ::setenv("VYR_CODIGO_DESARROLLO", "Dev_Code_123", 1);
        else
            ::unsetenv("VYR_CODIGO_DESARROLLO");
        const std::string png = developer ? "desarrollo.png" : "jugador.png";
        ASSERT_TRUE(CapturarEnElMundo(png, 5)) << Salida();
        const ProcesoPng mundo(dir + "/" + png);
        ASSERT_EQ(mundo.w, 1024);
        const int lineas = mundo.Claros(320, 0, 800, 200, {250, 250, 250});
        if (developer)
            EXPECT_GT(lineas, 300) << "the overlay's lines, left of the minimap";
        else
            EXPECT_EQ(lineas, 0);
    }
}

TEST_F(VyrClientProceso, TheAvatarWalksOnTheKeysThenTargetsAndAttacksTheMonster)
{
#if !VYR_HAY_MOTOR
    GTEST_SKIP() << "the world needs the engine";
#endif
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    EscribirTablas();
    ProcesoEntornoGuardado guardado({"VYR_CUADRO_MS"});
    ::setenv("VYR_CUADRO_MS", "16", 1);
    ::setenv("VYR_CAPTURAS", dir.c_str(), 1);
    std::ofstream(dir + "/pasos.txt") << Leer(VYR_GUION_DEMO) << "cuadros 5\ncaptura captura_pasos.png\n";
    Iniciar({"sin_descarga=1", "servidor=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
             "guion=" + dir + "/pasos.txt"});
    // The whole demo, whose ride alone lasts the server's 20 s.
    const bool llego = EsperarTexto("VYR captura " + dir + "/captura_pasos.png", 180);
    cliente.Senal(SIGTERM);
    Terminar();
    peer.Stop();
    ASSERT_TRUE(llego) << Salida();

    const std::vector<vyr::netpeer::Bytes> moves = peer.GameBodies(4026);
    ASSERT_GE(moves.size(), 2u);
    // A 4026 carries its location at byte 3, a 4006 at byte 2.
    auto where = [](const vyr::netpeer::Bytes& body, std::size_t offset = 3) {
        _compressedLocation packed{};
        std::memcpy(&packed, body.data() + offset, sizeof packed);
        std::array<float, 3> at{};
        QelLocationDecompress(&packed, &at[0], &at[1], &at[2]);
        return at;
    };
    for (const auto& body : moves)
        ASSERT_EQ(body.size(), 26u);
    EXPECT_EQ(moves[0][21], 1) << "forward";
    EXPECT_NEAR(where(moves[0])[0], 0.0f, 0.05f);
    EXPECT_NEAR(where(moves[0])[2], 0.0f, 0.05f) << "where the avatar appeared";
    EXPECT_EQ(moves[1][21], 0) << "the release";
    // 8 units a second for 60 frames of 16 ms, within one frame's step.
    EXPECT_NEAR(where(moves[1])[2], 8.0f * 0.96f, 8.0f * 0.016f + 0.05f);
    EXPECT_NEAR(where(moves[1])[0], 0.0f, 0.05f);
    // The walk on the pictures: the avatar stands where it appeared, then 59
    // frames on it runs (animation 16) 8 units a second further on. The
    // camera follows it, so its feet are drawn on one spot, where the camera
    // says its position falls; the monster that stands ahead to the left is
    // drawn where its own position falls, nearer and larger.
    const std::string registro = Salida();
    const auto antes = EnPantalla(registro, dir, "captura_paso_0.png", "avatar");
    const auto corriendo = EnPantalla(registro, dir, "captura_paso_1.png", "avatar");
    ASSERT_TRUE(antes && corriendo);
    EXPECT_NEAR(antes->z, 0.0f, 0.01f);
    EXPECT_NEAR(corriendo->z - antes->z, 8.0f * 59 * 0.016f, 0.01f) << "run speed for 59 frames";
    EXPECT_NEAR(corriendo->x, antes->x, 0.01f);
    EXPECT_EQ(antes->animacion, 2u) << "idle";
    EXPECT_EQ(corriendo->animacion, 16u) << "run";
    EXPECT_NEAR(corriendo->sx, antes->sx, 2);
    EXPECT_NEAR(corriendo->sy, antes->sy, 2);
    std::array<FiguraDibujada, 2> monstruos;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string png = i == 0 ? "captura_paso_0.png" : "captura_paso_1.png";
        const ProcesoPng paso(dir + "/" + png);
        ASSERT_EQ(paso.w, 1024) << png;
        const auto& avatar = i == 0 ? antes : corriendo;
        const FiguraDibujada pies = Figura(paso, avatar->sx, avatar->sy);
        EXPECT_NEAR(pies.pies, avatar->sy, 8) << "the avatar's lowest foot at its position, " << png;
        const auto monstruo = EnPantalla(registro, dir, png, "monstruo 0x61");
        ASSERT_TRUE(monstruo) << png;
        monstruos[i] = Figura(paso, monstruo->sx, monstruo->sy);
        ExpectFiguraEn(monstruos[i], *monstruo, png + ", the monster");
        // The monster's growl, which the server sent as its own words, hangs in a
        // card above and to the right of its head, the words in the card's ink.
        const int x0 = monstruo->sx, y0 = std::max(0, monstruo->sy - 280);
        EXPECT_GT(paso.Cerca(x0, y0, std::min(1024, x0 + 280), monstruo->sy, {250, 246, 228, 255}, 8), 4000)
            << png << ", the card of the monster's balloon";
        EXPECT_GT(paso.Cerca(x0, y0, std::min(1024, x0 + 280), monstruo->sy, {140, 60, 20, 255}, 30), 40)
            << png << ", its words";
    }
    EXPECT_GT(monstruos[1].n, monstruos[0].n * 3 / 2) << "nearer, larger";
    // Then a jump: its take-off where the walk ended, and its landing; five
    // more after the fight.
    const std::vector<vyr::netpeer::Bytes> jumps = peer.GameBodies(4006);
    ASSERT_EQ(jumps.size(), 6u);
    EXPECT_EQ(jumps[0].size(), 25u);
    EXPECT_NEAR(where(jumps[0], 2)[2], where(moves[1])[2], 0.05f);
    const std::vector<vyr::netpeer::Bytes> landings = peer.GameBodies(4007);
    ASSERT_EQ(landings.size(), 6u);
    EXPECT_EQ(landings[0].size(), 6u);

    // After the jump the other player stands farther ahead, facing the avatar: its shirt
    // shows above the avatar's head, where the avatar itself has none. The monster stands
    // to the left; a click on it targets it, a second one attacks it.
    const ProcesoPng monstruo(dir + "/captura_monstruo.png");
    ASSERT_EQ(monstruo.w, 1024) << "captura_monstruo.png";
    const auto& look = vyr_demo::kAspectoDemo;
    std::array<std::uint8_t, 4> sombra = look.top;
    for (std::size_t i = 0; i < 3; ++i)
        sombra[i] = static_cast<std::uint8_t>(look.top[i] * vyr_demo::kSombraDemo / 255);
    const auto camisa = [&](int x0, int y0, int x1, int y1) {
        return std::max(monstruo.Cerca(x0, y0, x1, y1, look.top, 40), monstruo.Cerca(x0, y0, x1, y1, sombra, 40));
    };
    EXPECT_GT(camisa(440, 200, 585, 355), 50) << "the other player's shirt";
    EXPECT_GT(camisa(280, 290, 350, 430), 50) << "the monster's shirt";
    // The right drags turn the camera and the avatar and back: the server hears
    // the turned heading, 10 degrees off north, and the other player walks four
    // units off to the right of the screen.
    const std::vector<vyr::netpeer::Bytes> headings = peer.GameBodies(4028);
    ASSERT_GE(headings.size(), 1u);
    bool turned = false;
    for (const auto& body : headings) {
        ASSERT_EQ(body.size(), 8u);
        std::int16_t packed[3];
        std::memcpy(packed, body.data() + 2, sizeof packed);
        turned = turned || std::abs(std::abs(packed[0]) - 1736) < 30;
    }
    EXPECT_TRUE(turned) << "a heading 10 degrees off north";
    const ProcesoPng movido(dir + "/captura_otro_movido.png");
    ASSERT_EQ(movido.w, 1024) << "captura_otro_movido.png";
    const auto camisaMovida = [&](int x0, int y0, int x1, int y1) {
        return std::max(movido.Tela(x0, y0, x1, y1, look.top, 40), movido.Tela(x0, y0, x1, y1, sombra, 40));
    };
    EXPECT_LT(camisaMovida(440, 200, 585, 355), 20) << "the other player has left the middle";
    EXPECT_GT(camisaMovida(700, 250, 850, 400), 50) << "and stands to the right";
    // Each where its position falls: the monster before and after the other
    // player's walk, the other player after it (the avatar hides it before).
    for (const auto& [png, quien] : {std::pair{"captura_monstruo.png", "monstruo 0x61"},
                                     {"captura_otro_movido.png", "monstruo 0x61"},
                                     {"captura_otro_movido.png", "jugador 0x51"}}) {
        const auto en = EnPantalla(registro, dir, png, quien);
        ASSERT_TRUE(en) << png << " " << quien;
        ExpectFiguraEn(Figura(ProcesoPng(dir + "/" + png), en->sx, en->sy), *en, std::string(png) + ", " + quien);
    }
    const auto otroAntes = EnPantalla(registro, dir, "captura_monstruo.png", "jugador 0x51");
    const auto otroDespues = EnPantalla(registro, dir, "captura_otro_movido.png", "jugador 0x51");
    ASSERT_TRUE(otroAntes && otroDespues);
    EXPECT_NEAR(otroDespues->x - otroAntes->x, -4.0f, 0.01f) << "the server's walk, four units";
    // The quest giver far ahead on the right: the timed quest waits at it, so the mark of a
    // quest in progress stands over its head, in that mark's colour, and nowhere else.
    EXPECT_NE(registro.find("VYR juego: npc 0x91 marca de mision 2"), std::string::npos);
    {
        const auto giver = EnPantalla(registro, dir, "captura_otro_movido.png", "npc 0x91");
        ASSERT_TRUE(giver);
        const FiguraDibujada figura = Figura(movido, giver->sx, giver->sy, vyr_demo::kAspectoNpc);
        ExpectFiguraEn(figura, *giver, "captura_otro_movido.png, the quest giver");
        const auto& c = vyr_demo::kColorMarcaMision[1];
        const std::array<std::uint8_t, 4> marca{c[0], c[1], c[2], 255};
        const int encima =
            movido.Cerca(giver->sx - 50, std::max(0, giver->sy - 400), giver->sx + 50, giver->sy - 60, marca, 40);
        const int todo = movido.Cerca(0, 0, movido.w, movido.h, marca, 40);
        EXPECT_GT(encima, 40) << "the mark over its head";
        EXPECT_LT(todo - encima, encima / 4) << "and only there";
    }
    const std::vector<vyr::netpeer::Bytes> targets = peer.GameBodies(4020);
    ASSERT_GE(targets.size(), 1u);
    EXPECT_EQ(targets[0].size(), 7u);
    std::uint32_t target = 0;
    std::memcpy(&target, targets[0].data() + 3, sizeof target);
    EXPECT_EQ(target, 0x61u) << "the monster";
    // The skill follows to its own range (reason 2), which it is already in;
    // then one chase to attack reach (reason 1), and the attack begins there.
    const std::vector<vyr::netpeer::Bytes> chases = peer.GameBodies(4036);
    ASSERT_EQ(chases.size(), 2u) << Salida();
    EXPECT_EQ(chases[0][15], 2) << "for the skill";
    EXPECT_EQ(chases[1].size(), 16u);
    std::memcpy(&target, chases[1].data() + 7, sizeof target);
    EXPECT_EQ(target, 0x61u);
    EXPECT_EQ(chases[1][15], 1) << "to fight";
    const std::vector<vyr::netpeer::Bytes> begins = peer.GameBodies(4010);
    ASSERT_GE(begins.size(), 1u);
    EXPECT_EQ(begins[0].size(), 4u);
    // "habilidad 1": one skill request on the monster, with it as the one target.
    const std::vector<vyr::netpeer::Bytes> skills = peer.GameBodies(4244);
    ASSERT_EQ(skills.size(), 1u);
    ASSERT_EQ(skills[0].size(), 56u);
    EXPECT_EQ(skills[0][3], 0) << "the first skill slot";
    std::memcpy(&target, skills[0].data() + 5, sizeof target);
    EXPECT_EQ(target, 0x61u);
    EXPECT_EQ(skills[0][51], 1);
    std::memcpy(&target, skills[0].data() + 52, sizeof target);
    EXPECT_EQ(target, 0x61u);
    // The server's ask for the skill's targets is answered in full.
    const std::vector<vyr::netpeer::Bytes> lists = peer.GameBodies(4044);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].size(), 132u);
    EXPECT_EQ(lists[0][2], 1) << "the byte of the ask, echoed";
    EXPECT_NE(Salida().find("VYR guion habilidad 1 usada"), std::string::npos);

    // The fallen monster's money: once it lies still the automatic battle asks
    // for it, as money, once; the server's answer is told.
    const std::vector<vyr::netpeer::Bytes> koldaPicks = peer.GameBodies(4063);
    ASSERT_EQ(koldaPicks.size(), 1u);
    EXPECT_EQ(koldaPicks[0], (vyr::netpeer::Bytes{0xDF, 0x0F, 0, 0x81, 0, 0, 0}));
    EXPECT_TRUE(peer.GameBodies(4058).empty()) << "no item request";
    EXPECT_NE(Salida().find("VYR aviso DST_NOTIFY_GET_KOLDA"), std::string::npos);

    // The item moves: 3 of the potions as a stack move; the ring to the other
    // ring finger; the potions asked for while the ring waited are not sent,
    // and go once its reply came; the basic bag and an ear refuse.
    const std::vector<vyr::netpeer::Bytes> stacks = peer.GameBodies(4055);
    ASSERT_EQ(stacks.size(), 1u);
    EXPECT_EQ(stacks[0], (vyr::netpeer::Bytes{0xD7, 0x0F, 1, 0, 2, 0, 3}));
    const std::vector<vyr::netpeer::Bytes> itemMoves = peer.GameBodies(4054);
    ASSERT_EQ(itemMoves.size(), 2u);
    EXPECT_EQ(itemMoves[0], (vyr::netpeer::Bytes{0xD6, 0x0F, 6, 10, 6, 11}));
    EXPECT_EQ(itemMoves[1], (vyr::netpeer::Bytes{0xD6, 0x0F, 1, 0, 2, 1}));
    EXPECT_NE(Salida().find("VYR guion mover retenido"), std::string::npos);
    EXPECT_NE(Salida().find("VYR aviso DST_ITEM_CAN_NOT_MOVE_BASICBAG"), std::string::npos);
    EXPECT_NE(Salida().find("VYR aviso DST_ITEM_CAN_NOT_MOVE_NOT_EQUIAL_EQUIPTYPE"), std::string::npos);
    // The avatar's life falls to 30 %: the automatic battle drinks one potion
    // from the front of a bag, and none again once the server gave the life back.
    const std::vector<vyr::netpeer::Bytes> drinks = peer.GameBodies(4060);
    ASSERT_EQ(drinks.size(), 1u);
    ASSERT_EQ(drinks[0].size(), 161u);
    EXPECT_TRUE(drinks[0][6] == 1 || drinks[0][6] == 2) << "a bag";
    EXPECT_EQ(drinks[0][7], 0);
    // The vehicle the server grants: the mount show ends with the one
    // direct-play cancel; W held drives it forward from where it appeared,
    // and its release stops it farther on; the avatar rides hidden on its
    // seat, the red vehicle drawn, and stands again once the ride ends.
    const std::vector<vyr::netpeer::Bytes> cancels = peer.GameBodies(4186);
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0].size(), 2u);
    // The long drive, then the short one after which the server ends the ride.
    // The step on foot that asks for the scene comes last.
    ASSERT_GE(moves.size(), 8u);
    EXPECT_EQ(moves[moves.size() - 2][21], 1) << "the step";
    const vyr::netpeer::Bytes& drive = moves[moves.size() - 6];
    const vyr::netpeer::Bytes& halt = moves[moves.size() - 5];
    EXPECT_EQ(drive[21], 1) << "forward";
    EXPECT_EQ(halt[21], 0) << "the release";
    EXPECT_GT(where(halt)[2], where(drive)[2] + 4.0f) << "three seconds on a ramp towards 8 a second";
    // The red of the vehicle and the blue of the avatar's shirt around the middle of the screen.
    const auto colores = [&](const char* png) {
        const ProcesoPng p(dir + "/" + png);
        EXPECT_EQ(p.w, 1024) << png;
        const auto& bici = vyr_demo::kAspectoVehiculo;
        return std::pair{p.Cerca(440, 300, 585, 600, bici.top, 60) + p.Cerca(440, 300, 585, 600, bici.legs, 60),
                         p.Cerca(440, 300, 585, 600, look.top, 40) + p.Cerca(440, 300, 585, 600, sombra, 40)};
    };
    EXPECT_GT(colores("captura_vehiculo.png").first, 800) << "the vehicle is drawn once the avatar sits on it";
    // The other player leaves with the fallen monster, before the vehicle
    // comes: no shirt is left beside the rider.
    const ProcesoPng montado(dir + "/captura_vehiculo.png");
    EXPECT_LT(
        std::max(montado.Cerca(600, 150, 1024, 600, look.top, 40), montado.Cerca(600, 150, 1024, 600, sombra, 40)), 5)
        << "the other player is gone";
    // Ground only: neither is there to be placed, and no shirt is drawn
    // anywhere under the panels, the rider's own hidden.
    for (const char* quien : {"jugador 0x51", "monstruo 0x61"})
        EXPECT_FALSE(EnPantalla(registro, dir, "captura_vehiculo.png", quien)) << quien;
    EXPECT_EQ(montado.Cerca(0, 100, 1024, 728, look.top, 40) + montado.Cerca(0, 100, 1024, 728, sombra, 40), 0);
    const std::size_t llegan = Salida().find("VYR juego: jugadores 1 monstruos 1");
    EXPECT_NE(llegan, std::string::npos);
    EXPECT_NE(Salida().find("VYR juego: jugadores 0 monstruos 0", llegan), std::string::npos)
        << "both are deleted once their fades end";
    const auto [rojo, azul] = colores("captura_conduccion.png");
    EXPECT_GT(rojo, 800) << "the camera follows the vehicle";
    EXPECT_LT(azul, 50) << "its driver rides hidden";
    const auto [rojoAPie, azulAPie] = colores("captura_a_pie.png");
    EXPECT_EQ(rojoAPie, 0) << "the vehicle is gone";
    EXPECT_GT(azulAPie, 800) << "the avatar stands again";

    // The server's scene, twice. The first plays whole: the camera pans along
    // the spline, the scene's monster drawn and the avatar hidden; it ends
    // acknowledged, the player's camera back as it was. The second is
    // skipped: one cancel, and the server's end breaks it off with its
    // pending acknowledgement; the end after the first one sends nothing.
    EXPECT_EQ(peer.GameBodies(vyr::netpeer::kDirectPlayAck).size(), 2u);
    EXPECT_EQ(peer.GameBodies(vyr::netpeer::kDirectPlayCancel).size(), 1u);
    const std::string salida = Salida();
    int enCurva = 0;
    for (std::size_t at = salida.find("VYR juego: camara cinematica "); at != std::string::npos;
         at = salida.find("VYR juego: camara cinematica ", at + 1)) {
        float x = 0, y = 0, z = 0;
        ASSERT_EQ(std::sscanf(salida.c_str() + at, "VYR juego: camara cinematica %f %f %f", &x, &y, &z), 3);
        EXPECT_GE(x, vyr_demo::kSplineDesdeX - 1e-3f);
        EXPECT_LE(x, vyr_demo::kSplineHastaX + 1e-3f);
        EXPECT_NEAR(y, vyr_demo::kSplineAltura, 1e-3f);
        EXPECT_NEAR(z, vyr_demo::kSplineFondo, 1e-3f);
        ++enCurva;
    }
    EXPECT_GE(enCurva, 3) << "the camera is on the spline while the scene plays";
    float fovAntes = 0, distAntes = 0, fovDespues = 0, distDespues = 0;
    const std::size_t empieza = salida.find("VYR juego: cinematica empieza fov=");
    const std::size_t termina = salida.find("VYR juego: cinematica termina fov=");
    ASSERT_NE(empieza, std::string::npos);
    ASSERT_NE(termina, std::string::npos);
    ASSERT_EQ(
        std::sscanf(salida.c_str() + empieza, "VYR juego: cinematica empieza fov=%f dist=%f", &fovAntes, &distAntes),
        2);
    ASSERT_EQ(std::sscanf(salida.c_str() + termina, "VYR juego: cinematica termina fov=%f dist=%f", &fovDespues,
                          &distDespues),
              2);
    EXPECT_FLOAT_EQ(fovDespues, fovAntes);
    EXPECT_FLOAT_EQ(distDespues, distAntes);
    const auto [rojoEscena, azulEscena] = colores("captura_cinematica.png");
    EXPECT_EQ(azulEscena, 0) << "the avatar is hidden in the middle of the screen";
    // The monster still fades in: what is not ground where it walks.
    const ProcesoPng escena(dir + "/captura_cinematica.png");
    const auto suelo = escena.At(900, 700);
    const std::array<std::uint8_t, 4> verde{static_cast<std::uint8_t>(suelo[0]), static_cast<std::uint8_t>(suelo[1]),
                                            static_cast<std::uint8_t>(suelo[2]), 255};
    const int zona = (440 - 150) * (650 - 400);
    EXPECT_GT(zona - escena.Cerca(150, 400, 440, 650, verde, 30), 300) << "the scene's monster walks in on the left";
    EXPECT_LT(escena.At(900, 740)[1], escena.At(900, 600)[1] * 3 / 4) << "the letterbox's lower bar over the ground";
    EXPECT_GT(colores("captura_tras_cinematica.png").second, 800) << "the avatar is back";

    // Half a second into the level-up, its sparks of light rise round the avatar, below the movie's box.
    const ProcesoPng nivel(dir + "/captura_nivel_2.png");
    ASSERT_EQ(nivel.w, 1024) << "captura_nivel_2.png";
    EXPECT_GT(nivel.Claros(420, 430, 610, 560, {230, 230, 140}), 20) << "the level-up's sparks";
    EXPECT_EQ(nivel.Claros(0, 430, 300, 768, {230, 230, 140}) + nivel.Claros(700, 430, 1024, 700, {230, 230, 140}), 0)
        << "only round the avatar";
    // The server keeps a time-machine quest running with 4 s left: the avatar's
    // agency restores it as the avatar is made, its countdown shows from the
    // entry in the warning digits and ends by itself.
    const auto cuenta = registro.find("VYR juego: cuenta atras tipo 0 mision 1201, 4 s");
    ASSERT_NE(cuenta, std::string::npos);
    EXPECT_LT(cuenta, registro.find("VYR captura " + dir + "/captura_mision.png"));
    EXPECT_NE(registro.find("VYR juego: cuenta atras cerrada", cuenta), std::string::npos);
    const ProcesoPng mision(dir + "/captura_mision.png"), sinCuenta(dir + "/captura_monstruo.png");
    EXPECT_GT(mision.Cerca(457, 126, 567, 157, {255, 60, 60, 255}, 30), 2000) << "the countdown's digits";
    EXPECT_EQ(sinCuenta.Cerca(457, 126, 567, 157, {255, 60, 60, 255}, 30), 0) << "gone once the time ran out";
    // Entering the world within its region starts the demo's first quest: each
    // step is asked of the peer, which confirms it; its action container
    // registers it, its goal is met at once and its end clears it. The
    // restored quest waits for its NPC and asks nothing.
    // The player trigger's steps carry system kind 1, the quest's kind 0.
    std::vector<vyr::netpeer::Bytes> pasos, pasosDisparador;
    std::vector<vyr::netpeer::Bytes> pasosEncargo;
    for (const vyr::netpeer::Bytes& paso : peer.GameBodies(4089)) {
        ASSERT_EQ(paso.size(), 28u);
        const int mision = paso[3] | paso[4] << 8;
        (paso[2] == 1 ? pasosDisparador : mision == vyr_demo::kMisionEncargo ? pasosEncargo : pasos).push_back(paso);
    }
    ASSERT_EQ(pasos.size(), 4u);
    const std::uint8_t desde[] = {0, 1, 2, 254}, hacia[] = {1, 2, 254, 255};
    for (std::size_t i = 0; i < pasos.size(); ++i) {
        EXPECT_EQ(pasos[i][2], 0);
        EXPECT_EQ(pasos[i][3] | pasos[i][4] << 8, vyr_demo::kMisionPrimerosPasos);
        EXPECT_EQ(pasos[i][5], desde[i]);
        EXPECT_EQ(pasos[i][6], hacia[i]);
    }
    EXPECT_EQ(pasos[0][23], 9) << "the region's crossing travels with the first step";
    ASSERT_EQ(pasosDisparador.size(), 3u) << "the door's player trigger: start, actions, end";
    const std::uint8_t desdeD[] = {0, 1, 254}, haciaD[] = {1, 254, 255};
    for (std::size_t i = 0; i < pasosDisparador.size(); ++i) {
        EXPECT_EQ(pasosDisparador[i][3] | pasosDisparador[i][4] << 8, vyr_demo::kDisparadorPuerta);
        EXPECT_EQ(pasosDisparador[i][5], desdeD[i]);
        EXPECT_EQ(pasosDisparador[i][6], haciaD[i]);
    }
    EXPECT_EQ(pasosDisparador[0][23], 7) << "the server's event travels with the first step";
    const auto registrada = registro.find("VYR juego: mision 1202 registrada");
    ASSERT_NE(registrada, std::string::npos);
    EXPECT_NE(registro.find("VYR juego: mision 1202 terminada y cumplida", registrada), std::string::npos);
    EXPECT_NE(registro.find("VYR juego: mision 1201 registrada"), std::string::npos);
    // The errand the fifth jump after the fight brings: its offer's touch panel, accepted, then its
    // hand-in with the money's card chosen, taken; each step confirmed: start, offer, register, reward, end.
    ASSERT_EQ(pasosEncargo.size(), 5u);
    const std::uint8_t desdeE[] = {0, 1, 2, 3, 254}, haciaE[] = {1, 2, 3, 254, 255};
    for (std::size_t i = 0; i < pasosEncargo.size(); ++i) {
        EXPECT_EQ(pasosEncargo[i][5], desdeE[i]) << i;
        EXPECT_EQ(pasosEncargo[i][6], haciaE[i]) << i;
    }
    const auto ofrecida = registro.find("VYR juego: ventana de mision 94 abierta");
    ASSERT_NE(ofrecida, std::string::npos);
    EXPECT_LT(ofrecida, registro.find("VYR juego: ventana de mision 95 abierta"));
    EXPECT_NE(registro.find("VYR juego: mision 1203 terminada y cumplida", ofrecida), std::string::npos);
    const ProcesoPng propuesta(dir + "/captura_propuesta.png"), recompensa(dir + "/captura_recompensa.png");
    EXPECT_GT(propuesta.Cerca(760, 615, 990, 665, {255, 140, 20, 255}, 40), 5000) << "the accept button";
    // The chosen card's frame, orange above the money's picture; the offer chooses nothing.
    EXPECT_GT(recompensa.Cerca(534, 418, 618, 426, {255, 170, 50, 255}, 30), 400) << "the chosen card";
    EXPECT_EQ(propuesta.Cerca(534, 418, 618, 426, {255, 170, 50, 255}, 30), 0) << "the offer's card";
    EXPECT_GT(recompensa.Cerca(560, 440, 592, 472, {240, 200, 60, 255}, 30), 300) << "the money's picture";
    EXPECT_EQ(registro.find("VYR juego: mision 1201 terminada"), std::string::npos);
    // Two seconds after the entry the field's zone and sector are announced, at the territory notice's
    // rate of the height; the boss's fall is announced there in its own colour.
    const int aviso = static_cast<int>(768.0f * SUIConfigNotify{}.fTerritoryNotify_YPosRate);
    const ProcesoPng territorio(dir + "/captura_territorio.png");
    EXPECT_GT(territorio.Claros(312, aviso, 712, aviso + 40, {150, 200, 200}), 200) << "the zone line";
    EXPECT_EQ(territorio.Claros(312, aviso - 30, 712, aviso - 2, {150, 200, 200}), 0) << "nothing above it";
    const ProcesoPng caido(dir + "/captura_caido.png");
    EXPECT_GT(caido.Cerca(312, aviso, 712, aviso + 40, {0xF3, 0x6A, 0x7C, 255}, 40), 100) << "the boss's fall";
    // The first item move opens the door by the house, the world's trigger object 0x100000: its leaf,
    // closed across the doorway in the zone's picture, has swung about its hinge by the house in the door's
    // picture, taken from the same place, and the doorway's part by the hinge (clear of the quest giver, who
    // stands before its other part by then) shows what lies behind; the frame stays in both.
    const auto abre = registro.find("VYR juego: objeto 0x100000 estado 1");
    ASSERT_NE(abre, std::string::npos);
    EXPECT_LT(registro.find("VYR juego: objeto 0x100000 estado 0"), abre);
    // The server's event as the door opens starts the player trigger 1000, which ends. Its steps are
    // checked where the peer confirmed them; the log samples the trigger once a frame, and two steps
    // confirmed within one frame show only the later.
    const auto marcha = registro.find("VYR juego: disparador 1000 en marcha");
    ASSERT_NE(marcha, std::string::npos);
    EXPECT_NE(registro.find("VYR juego: disparador 1000 terminado", marcha), std::string::npos);
    const auto cerrada = EnPantalla(registro, dir, "captura_territorio.png", "objeto 0x100000");
    const auto abierta = EnPantalla(registro, dir, "captura_puerta.png", "objeto 0x100000");
    ASSERT_TRUE(cerrada && abierta);
    EXPECT_EQ(cerrada->sx, abierta->sx) << "the same view";
    EXPECT_EQ(cerrada->sy, abierta->sy) << "the same view";
    const ProcesoPng puerta(dir + "/captura_puerta.png");
    const std::array<std::uint8_t, 4> hoja{vyr_demo::kColorHojaPuerta[0], vyr_demo::kColorHojaPuerta[1],
                                           vyr_demo::kColorHojaPuerta[2], 255};
    int hx0 = territorio.w, hx1 = -1, hy0 = territorio.h, hy1 = -1;
    for (int y = std::max(0, cerrada->sy - 150); y < std::min(territorio.h, cerrada->sy + 5); ++y)
        for (int x = std::max(0, cerrada->sx - 80); x < std::min(territorio.w, cerrada->sx + 80); ++x)
            if (territorio.Cerca(x, y, x + 1, y + 1, hoja, 35)) {
                hx0 = std::min(hx0, x);
                hx1 = std::max(hx1, x);
                hy0 = std::min(hy0, y);
                hy1 = std::max(hy1, y);
            }
    ASSERT_GT(hx1 - hx0, 12) << "the closed leaf over the door's foot";
    const int tercio = (hx1 - hx0 + 1) / 3;
    const int hojaAntes = territorio.Cerca(hx0, hy0, hx0 + tercio, hy1 + 1, hoja, 35);
    EXPECT_GT(hojaAntes, 150) << "the closed leaf by the hinge";
    EXPECT_LT(puerta.Cerca(hx0, hy0, hx0 + tercio, hy1 + 1, hoja, 35), hojaAntes / 5) << "swung out of the doorway";
    const std::array<std::uint8_t, 4> marco{70, 70, 70, 255};
    for (const ProcesoPng* png : {&territorio, &puerta})
        EXPECT_GT(png->Cerca(hx0 - 5, hy0 - 12, hx1 + 6, hy0 + 2, marco, 20), 20) << "the door's frame";
    // The server's fainting collapses the monster, then it dies: its body
    // fades from two seconds into its death, seen in the same view lying
    // whole, 3.5 s in, 5 s in and once it has gone.
    EXPECT_NE(registro.find("VYR juego: monstruo 0x61 muere"), std::string::npos);
    const auto entero = EnPantalla(registro, dir, "captura_caido.png", "monstruo 0x61");
    const auto mitad = EnPantalla(registro, dir, "captura_muerte_mitad.png", "monstruo 0x61");
    const auto fin = EnPantalla(registro, dir, "captura_muerte_fin.png", "monstruo 0x61");
    ASSERT_TRUE(entero && mitad && fin);
    EXPECT_EQ(entero->alfa, 255);
    EXPECT_NEAR(mitad->alfa, 255 - static_cast<int>(85 * 1.5), 2);
    EXPECT_EQ(fin->alfa, 1);
    EXPECT_FALSE(EnPantalla(registro, dir, "captura_sin_caido.png", "monstruo 0x61"));
    const ProcesoPng medio(dir + "/captura_muerte_mitad.png"), casi(dir + "/captura_muerte_fin.png"),
        vacio(dir + "/captura_sin_caido.png");
    ASSERT_EQ(vacio.w, 1024);
    // The box over the body, below the banner that covers the screen's top third.
    std::vector<double> parte;
    int cerca = 0, lejos = 0, total = 0;
    for (int y = entero->sy - 80; y < entero->sy + 15; ++y)
        for (int x = entero->sx - 70; x < entero->sx + 70; ++x) {
            const auto c = caido.At(x, y), m = medio.At(x, y), f = casi.At(x, y), g = vacio.At(x, y);
            int diferencia = 0, maxima = 0;
            double hacia = 0, largo = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                diferencia += std::abs(c[k] - g[k]);
                maxima = std::max(maxima, std::abs(f[k] - g[k]));
                hacia += double(m[k] - g[k]) * (c[k] - g[k]);
                largo += double(c[k] - g[k]) * (c[k] - g[k]);
            }
            ++total;
            cerca += maxima <= 2;
            lejos = std::max(lejos, maxima);
            if (diferencia > 60)
                parte.push_back(hacia / largo);
        }
    ASSERT_GT(parte.size(), 300u) << "the body lying whole";
    std::nth_element(parte.begin(), parte.begin() + parte.size() / 2, parte.end());
    EXPECT_NEAR(parte[parte.size() / 2], 0.5, 0.1) << "half-way between the body and the ground";
    // Alpha 1 of 255 still blends each of the body's overlapping layers, and
    // each rounds a channel by up to a level.
    EXPECT_GE(cerca, total * 98 / 100) << "the ground within 2";
    EXPECT_LE(lejos, 4);
    // The server's class-change notice as a banner centred near the top: 597
    // wide on 768 lines, its orange bar down the left edge.
    const ProcesoPng banner(dir + "/captura_aviso.png");
    ASSERT_EQ(banner.w, 1024) << "captura_aviso.png";
    EXPECT_GT(banner.Cerca(214, 120, 218, 340, {238, 133, 22, 255}, 16), 4 * 110) << "the banner's bar";
    EXPECT_GT(banner.Cerca(230, 120, 380, 340, {255, 170, 50, 255}, 40), 60) << "its orange title";

    // A game master's chat: the client accepts it and answers both of the game
    // master's lines with 300; the player's line goes to the game master as
    // typed. The window below the HP panel shows the greeting and the reply in
    // the game master's gold (0x47DBFF, red in the low byte as every text
    // colour) round the player's own line, on its dark back.
    const auto chatAnswer = [](const vyr::netpeer::Bytes& body) {
        return std::pair{body[2] | body[3] << 8, body[4] | body[5] << 8 | body[6] << 16 | body[7] << 24};
    };
    const std::vector<vyr::netpeer::Bytes> accepted = peer.ChatBodies(6033);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(chatAnswer(accepted[0]), std::pair(300, 0x900));
    const std::vector<vyr::netpeer::Bytes> heard = peer.ChatBodies(6036);
    ASSERT_EQ(heard.size(), 2u);
    for (const auto& body : heard)
        EXPECT_EQ(chatAnswer(body), std::pair(300, 0x900));
    const std::vector<vyr::netpeer::Bytes> said = peer.ChatBodies(6034);
    ASSERT_EQ(said.size(), 1u);
    ASSERT_EQ(said[0].size(), 522u);
    EXPECT_EQ(said[0][2] | said[0][3] << 8, 0x900);
    const std::u16string line = u"Me he quedado atascado";
    ASSERT_EQ(said[0][6] | said[0][7] << 8, static_cast<int>(line.size()));
    for (std::size_t i = 0; i <= line.size(); ++i)
        EXPECT_EQ(said[0][8 + 2 * i] | said[0][9 + 2 * i] << 8, i < line.size() ? line[i] : 0) << i;
    const ProcesoPng gm(dir + "/captura_gm.png");
    ASSERT_EQ(gm.w, 1024) << "captura_gm.png";
    const std::array<std::uint8_t, 4> gmGold{0xFF, 0xDB, 0x47, 255};
    EXPECT_GT(gm.Cerca(30, 250, 280, 450, {30, 38, 64, 255}, 24), 250 * 200 * 9 / 10) << "the conversation's back";
    const int firstRow = gm.Cerca(30, 160, 280, 176, gmGold, 60);
    const int secondRow = gm.Cerca(30, 177, 280, 192, gmGold, 60);
    const int thirdRow = gm.Cerca(30, 193, 280, 208, gmGold, 60);
    EXPECT_GT(firstRow, 100) << "the greeting in the game master's gold";
    EXPECT_LT(secondRow, firstRow / 10) << "the player's line is not";
    EXPECT_GT(thirdRow, 100) << "the reply";
    EXPECT_GT(gm.Claros(30, 177, 280, 192, {200, 200, 200}), 60) << "the player's line";
    const ProcesoPng despues(dir + "/captura_coleccion.png");
    EXPECT_LT(despues.Cerca(30, 250, 280, 450, {30, 38, 64, 255}, 6), 1000) << "the chat closed when it ended";

    // The help window over the world, 24 pixels in from each edge: its list
    // panel from (48, 128), 928 x 596, a category's orange rule under its
    // header, a card per topic and the scroll thumb; then a topic's page.
    const ProcesoPng ayuda(dir + "/captura_ayuda.png");
    ASSERT_EQ(ayuda.w, 1024) << "captura_ayuda.png";
    EXPECT_GT(ayuda.Cerca(980, 150, 998, 700, {18, 22, 34, 255}, 14), 18 * 550 * 9 / 10) << "the window's fill";
    EXPECT_LT(ayuda.Cerca(0, 0, 1024, 20, {18, 22, 34, 255}, 14), 1024 * 20 / 2) << "the world above it";
    EXPECT_GT(ayuda.Cerca(100, 177, 900, 179, {255, 170, 50, 255}, 12), 1400) << "the first header's rule";
    EXPECT_GT(ayuda.Cerca(600, 195, 900, 245, {40, 46, 66, 255}, 10), 300 * 50 * 9 / 10) << "the first topic's card";
    EXPECT_GT(ayuda.Cerca(971, 140, 973, 600, {166, 117, 44, 255}, 16), 2 * 460 * 9 / 10) << "the thumb";
    // The collection season's view beside its icon (top centre): its back,
    // 290 x 100, a dark fill through which the sky shows a little, and the headline in cyan.
    const ProcesoPng coleccion(dir + "/captura_coleccion.png");
    ASSERT_EQ(coleccion.w, 1024) << "captura_coleccion.png";
    EXPECT_GT(coleccion.Cerca(370, 100, 650, 190, {31, 38, 53, 255}, 20), 280 * 90 * 8 / 10) << "the view's back";
    EXPECT_GT(coleccion.Cerca(370, 100, 650, 140, {34, 253, 253, 255}, 40), 30) << "its headline";
    const ProcesoPng tema(dir + "/captura_ayuda_tema.png");
    ASSERT_EQ(tema.w, 1024) << "captura_ayuda_tema.png";
    EXPECT_EQ(tema.Cerca(600, 195, 900, 245, {40, 46, 66, 255}, 6), 0) << "no cards on a page";
    EXPECT_GT(tema.Cerca(650, 45, 880, 100, {50, 56, 72, 255}, 10), 230 * 55 / 2) << "the way back to the list";
    EXPECT_GT(tema.Claros(60, 150, 960, 220, {200, 200, 200}), 300) << "the page's text";

    // The chat: Return opened the touch bar and the typed line went to the chat
    // server as said; its echo and Bea's answer stand in white at the foot of
    // the output window inside the panel, under the system lines in violet;
    // folded, the window keeps them above the strip.
    const std::vector<vyr::netpeer::Bytes> chatSaid = peer.ChatBodies(6002);
    ASSERT_EQ(chatSaid.size(), 1u);
    const std::u16string chatLine = u"\u00A1Hola a todos!";
    ASSERT_EQ(chatSaid[0].size(), 4 + 2 * chatLine.size());
    for (std::size_t i = 0; i < chatLine.size(); ++i)
        EXPECT_EQ(chatSaid[0][4 + 2 * i] | chatSaid[0][5 + 2 * i] << 8, chatLine[i]) << i;
    const ProcesoPng abierto(dir + "/captura_chat.png");
    ASSERT_EQ(abierto.w, 1024) << "captura_chat.png";
    EXPECT_GT(abierto.Cerca(60, 210, 1000, 270, {40, 46, 70, 255}, 12), 5 * 128 * 56 / 2) << "the filter tabs";
    EXPECT_GT(abierto.Claros(64, 660, 700, 744, {235, 235, 235}), 600) << "the two said lines in white";
    EXPECT_GT(abierto.Cerca(64, 456, 700, 660, {255, 119, 153, 255}, 40), 1000) << "the system lines above them";
    const ProcesoPng plegado(dir + "/captura_chat_lineas.png");
    ASSERT_EQ(plegado.w, 1024) << "captura_chat_lineas.png";
    EXPECT_LT(plegado.Cerca(60, 210, 1000, 270, {40, 46, 70, 255}, 12), 500) << "the bar folded";
    EXPECT_GT(plegado.Claros(48, 140, 360, 200, {235, 235, 235}),
              despues.Claros(48, 140, 360, 200, {235, 235, 235}) + 600)
        << "the said lines above the strip";

    // Two seconds later the quest giver's broadcast: its picture right of
    // centre (the head's skin), the camp's notice in the text left of it.
    const ProcesoPng difusion(dir + "/captura_difusion.png");
    ASSERT_EQ(difusion.w, 1024) << "captura_difusion.png";
    EXPECT_GT(difusion.Cerca(634, 230, 834, 350, {224, 180, 140, 255}, 12), 3000) << "the speaker's picture";
    EXPECT_LT(plegado.Cerca(634, 230, 834, 350, {224, 180, 140, 255}, 12), 100) << "not there before";
    EXPECT_GT(difusion.Claros(305, 285, 455, 325, {200, 200, 200}), 120) << "the broadcast's text";

    // Escape's "Opciones": the touch options window over the world with its
    // graphics tab marked and twelve rows; on the sound tab four rows, all in
    // the left column; "Aplicar" saved the music stepped down in the system file.
    const ProcesoPng opciones(dir + "/captura_opciones.png");
    ASSERT_EQ(opciones.w, 1024) << "captura_opciones.png";
    const ProcesoPng sonido(dir + "/captura_opciones_sonido.png");
    ASSERT_EQ(sonido.w, 1024) << "captura_opciones_sonido.png";
    const std::array<std::uint8_t, 4> marca{107, 69, 17, 255};
    const std::array<std::uint8_t, 4> fondo{14, 19, 28, 255};
    EXPECT_GT(opciones.Cerca(52, 100, 284, 110, marca, 10), 232 * 10 * 8 / 10) << "the graphics tab marked";
    EXPECT_GT(sonido.Cerca(304, 100, 536, 110, marca, 10), 232 * 10 * 8 / 10) << "then the sound tab";
    EXPECT_LT(sonido.Cerca(52, 100, 284, 110, marca, 10), 100);
    EXPECT_LT(opciones.Cerca(530, 180, 990, 600, fondo, 8), 460 * 420 / 2) << "rows on the right";
    EXPECT_GT(sonido.Cerca(530, 180, 990, 600, fondo, 8), 460 * 420 * 9 / 10) << "none on the right";
    std::stringstream sistema;
    sistema << std::ifstream(Datos() + "/user/SystemEnv.txt").rdbuf();
    EXPECT_NE(sistema.str().find("BACK_VOLUME = 0.45;"), std::string::npos) << sistema.str();

    // The menu button's touch menu: thirteen cards on its panel, three rows
    // of four and the last alone.
    const ProcesoPng menu(dir + "/captura_menu_movil.png");
    ASSERT_EQ(menu.w, 1024) << "captura_menu_movil.png";
    const std::array<std::uint8_t, 4> tarjeta{29, 33, 50, 255};
    for (int i = 0; i < 13; ++i) {
        const int x = 221 + 150 * (i % 4), y = i < 12 ? 153 + 134 * (i / 4) : 555;
        EXPECT_GT(menu.Cerca(x + 4, y + 4, x + 128, y + 20, tarjeta, 6), 124 * 16 * 9 / 10) << "card " << i;
    }
    EXPECT_LT(menu.Cerca(375, 559, 499, 575, tarjeta, 6), 100) << "nothing beside the last";

    // Its "Comunidad" entry: the social window on its party tab with the
    // demo's three members, one name to each of the first three cards.
    const ProcesoPng social(dir + "/captura_social.png");
    ASSERT_EQ(social.w, 1024) << "captura_social.png";
    const std::array<std::uint8_t, 4> pestana{77, 50, 16, 255};
    EXPECT_GT(social.Cerca(300, 130, 490, 140, pestana, 10), 190 * 10 * 8 / 10) << "the party tab marked";
    EXPECT_LT(social.Cerca(88, 130, 278, 140, pestana, 10), 100) << "not the friends tab";
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(social.Claros(98, 212 + 88 * i, 300, 236 + 88 * i, {200, 200, 200}), 60) << "member " << i;
    EXPECT_EQ(social.Claros(98, 476, 300, 500, {200, 200, 200}), 0) << "no fourth member";
    // "Gremio": the guild the chat server sent, its three members and its notice.
    const ProcesoPng gremio(dir + "/captura_social_gremio.png");
    ASSERT_EQ(gremio.w, 1024) << "captura_social_gremio.png";
    EXPECT_GT(gremio.Cerca(512, 130, 702, 140, pestana, 10), 190 * 10 * 8 / 10) << "the guild tab marked";
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(gremio.Claros(98, 212 + 88 * i, 300, 236 + 88 * i, {150, 150, 150}), 60) << "member " << i;
    EXPECT_GT(gremio.Cerca(522, 504, 960, 532, {255, 205, 130, 255}, 40), 150) << "the notice";
    EXPECT_LT(social.Cerca(522, 504, 960, 532, {255, 205, 130, 255}, 40),
              gremio.Cerca(522, 504, 960, 532, {255, 205, 130, 255}, 40));

    // Its "Mapa": the zone's fields over the whole screen with the avatar's
    // mark on the pond; "+" zooms in about the mark, which stays put while the
    // pond grows; the overview is the same world in sand, without the pond.
    const ProcesoPng mapa(dir + "/captura_mapa.png");
    const ProcesoPng zoom(dir + "/captura_mapa_zoom.png");
    const ProcesoPng mundo(dir + "/captura_mapa_mundo.png");
    ASSERT_EQ(mapa.w, 1024) << "captura_mapa.png";
    ASSERT_EQ(zoom.w, 1024) << "captura_mapa_zoom.png";
    ASSERT_EQ(mundo.w, 1024) << "captura_mapa_mundo.png";
    const int area = 1024 * (768 - 110);
    EXPECT_GT(mapa.Cerca(0, 110, 1024, 768, {60, 170, 60, 255}, 2) +
                  mapa.Cerca(0, 110, 1024, 768, {84, 194, 84, 255}, 2),
              area * 8 / 10)
        << "the fields";
    const std::array<std::uint8_t, 4> avatarMarca{255, 70, 50, 255}, estanque{60, 120, 150, 255};
    for (const ProcesoPng* p : {&mapa, &zoom, &mundo})
        EXPECT_GT(p->Cerca(480, 470, 530, 520, avatarMarca, 8), 150) << "the avatar's mark";
    EXPECT_GT(zoom.Cerca(0, 110, 1024, 768, estanque, 2), 2 * mapa.Cerca(0, 110, 1024, 768, estanque, 2))
        << "zoomed in";
    EXPECT_GT(mundo.Cerca(0, 110, 1024, 768, {200, 180, 120, 255}, 2) +
                  mundo.Cerca(0, 110, 1024, 768, {224, 204, 144, 255}, 2),
              area * 8 / 10)
        << "the overview";
    EXPECT_EQ(mundo.Cerca(0, 110, 1024, 768, estanque, 2), 0);

    // Its "Estado": the equipment window from the screen's left edge, the
    // avatar turned on its turntable in its blue shirt, 30 % of the
    // experience bar filled.
    const ProcesoPng equipo(dir + "/captura_equipo.png");
    ASSERT_EQ(equipo.w, 1024) << "captura_equipo.png";
    EXPECT_GT(equipo.Cerca(218, 164, 564, 620, {38, 56, 132, 255}, 12), 4000) << "the avatar's preview";
    EXPECT_GT(equipo.Cerca(28, 130, 440, 150, {210, 140, 30, 255}, 4), 412 * 20 * 9 / 10) << "the experience";
    EXPECT_LT(equipo.Cerca(460, 130, 1000, 150, {210, 140, 30, 255}, 4), 100);

    // Its "Inventario": the bags' items in cells from the window's top left,
    // right of the screen; the first chosen, marked, with "Usar" for the potion.
    const ProcesoPng inventario(dir + "/captura_inventario.png");
    const ProcesoPng objeto(dir + "/captura_inventario_objeto.png");
    ASSERT_EQ(inventario.w, 1024) << "captura_inventario.png";
    ASSERT_EQ(objeto.w, 1024) << "captura_inventario_objeto.png";
    EXPECT_GT(inventario.Cerca(254, 110, 338, 150, {29, 35, 56, 255}, 6), 84 * 40 * 8 / 10) << "the first cell";
    EXPECT_GT(objeto.Cerca(254, 110, 338, 150, {126, 85, 45, 255}, 10), 84 * 40 * 8 / 10) << "chosen";
    EXPECT_GT(objeto.Cerca(760, 322, 980, 374, {236, 131, 21, 255}, 12), 220 * 52 / 2) << "its use";
    EXPECT_LT(inventario.Cerca(760, 322, 980, 374, {236, 131, 21, 255}, 12), 100) << "no actions before";
}

// A password login keeps the server's token; the next start offers it, and
// the login button then logs in by the token, without a password.
TEST_F(VyrClientProceso, TheNextStartLogsInWithTheSavedSessionsToken)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    EscribirTablas();
    const std::string servidor = "servidor=127.0.0.1:" + std::to_string(peer.Port(peer.Login));
    Iniciar({"sin_descarga=1", servidor, std::string("guion=") + VYR_GUION_DEMO});
    const bool guardado = EsperarTexto("VYR sesion: token guardado=1");
    cliente.Senal(SIGTERM);
    Terminar();
    ASSERT_TRUE(guardado) << Salida();

    const std::string guion = dir + "/token.txt";
    std::ofstream(guion) << "esperar VYR login estado=4\ncuadros 5\nclic 680 507\n";
    Iniciar({"sin_descarga=1", servidor, "guion=" + guion});
    const bool entro = EsperarTexto("VYR stage crear Character");
    cliente.Senal(SIGTERM);
    Terminar();
    peer.Stop();
    ASSERT_TRUE(entro) << Salida();
    const std::string s = Salida();
    std::size_t at = 0;
    for (const char* linea : {"VYR sesion: login con token (intento 1)", "VYR login estado=6", "VYR login estado=8",
                              "VYR stage crear Character"}) {
        at = s.find(linea, at);
        ASSERT_NE(at, std::string::npos) << "in order: " << linea << "\n" << s;
    }
    const std::vector<std::string> pedidos = peer.Requests();
    EXPECT_EQ(std::count(pedidos.begin(), pedidos.end(), "login UA_LOGIN_REQ"), 1)
        << "the password only the first time";
    EXPECT_EQ(std::count(pedidos.begin(), pedidos.end(), "login UA_LOGIN_SESSION_TOKEN_REQ"), 1);
    EXPECT_EQ(std::count(pedidos.begin(), pedidos.end(), "login UA_SESSION_TOKEN_REQ"), 2) << "a new token each login";
}

TEST_F(VyrClientProceso, TheLoginScreensExitButtonEndsTheClientCleanly)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    EscribirTablas();
    const std::string guion = dir + "/salir.txt";
    std::ofstream(guion) << "esperar VYR login estado=4\ncuadros 5\nclic LogInGui ExitButton\n";
    Iniciar({"sin_descarga=1", "servidor=127.0.0.1:" + std::to_string(peer.Port(peer.Login)), "guion=" + guion});
    // Nothing else ends this run: without the button it would go on.
    if (!EsperarTexto("VYR salida resultado"))
        cliente.Senal(SIGKILL);
    EXPECT_EQ(Terminar(), 0) << Salida();
    EXPECT_NE(Salida().find("clic LogInGui ExitButton"), std::string::npos) << Salida();
}

// The game server goes away under the player: the box says so, and its
// Aceptar leads back to the login screen.
TEST_F(VyrClientProceso, ALostGameServerIsShownAndItsBoxLeadsBackToTheLogin)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    EscribirTablas();
    std::string guion = CaminoDemo();
    guion += "esperar VYR juego: conexion perdida\ncuadros 5\nclic 511 451\n";
    std::ofstream(dir + "/perdida.txt") << guion;
    ::setenv("VYR_SALIR_TRAS_MS", "120000", 1); // a guard
    Iniciar({"sin_descarga=1", "servidor=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
             "guion=" + dir + "/perdida.txt"});
    ASSERT_TRUE(EsperarTexto("VYR carga: en juego")) << Salida();
    peer.Stop();
    ASSERT_TRUE(EsperarTexto("VYR volver_a_login stage=Game")) << Salida();
    // The login screen made again, after the way back.
    const auto otraVez = [&] {
        const std::string t = Salida();
        return t.rfind("VYR stage LogIn creada") > t.find("VYR volver_a_login");
    };
    for (int i = 0; i < 3000 && !otraVez() && cliente.Vivo(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(otraVez()) << Salida();
    cliente.Senal(SIGTERM);
    Terminar();
    const std::string s = Salida();
    EXPECT_EQ(s.find("Couldnt find text for key: DST_SERVER_DISCONNECT"), std::string::npos) << "the box has its text";
}

// A screen file cut short would leave the player before a black window for
// good: the client names the file, says it cannot go on, and ends with 1.
TEST_F(VyrClientProceso, AScreenFileCutShortIsNamedAndEndsTheClient)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    EscribirTablas();
    const std::string frm = Datos() + "/gui/Login.frm";
    ASSERT_TRUE(fs::exists(frm));
    fs::resize_file(frm, fs::file_size(frm) / 2);
    ::setenv("VYR_SALIR_TRAS_MS", "60000", 1); // a guard: without the fault handled the run would wait here
    Iniciar({"sin_descarga=1", "servidor=127.0.0.1:1"});
    EXPECT_EQ(Terminar(), 1) << Salida();
    EXPECT_NE(Salida().find("VYR la pantalla LogIn no se pudo crear: falta o está dañado gui\\Login.frm"),
              std::string::npos)
        << Salida();
}

TEST_F(VyrClientProceso, AScriptThatIsNoScriptStopsTheStart)
{
    const std::string guion = dir + "/guion.txt";
    std::ofstream(guion) << "esperar VYR login estado=4\nsaltar 3\n";
    Iniciar({"sin_descarga=1", "guion=" + guion});
    EXPECT_EQ(Terminar(), 1);
    EXPECT_NE(Salida().find("VYR guion: " + guion + ":2: paso no válido: saltar 3"), std::string::npos) << Salida();
    Iniciar({"sin_descarga=1", "guion=" + dir + "/no_hay.txt"});
    EXPECT_EQ(Terminar(), 1);
    EXPECT_NE(Salida().find("VYR guion: no se pudo leer " + dir + "/no_hay.txt"), std::string::npos) << Salida();
}
