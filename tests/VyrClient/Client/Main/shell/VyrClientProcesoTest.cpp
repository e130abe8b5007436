// vyrclient as a user runs it, headless: quitting by signal in every phase,
// runs without input that end by themselves, failures that say what failed
// (a missing game data table among them), start without sound, --help.
#include "tools/download/ConjuntoDatos.h"
#include "tools/download/Proceso.h"
#include "tools/download/ServidorFallos.h"
#include "tools/demo/TablasDemo.h"

#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using Falla = vyr_pruebas::ServidorFallos::Falla;

namespace {

std::string Leer(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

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
        ::unsetenv("VYR_SALIR_TRAS_MS");
        ::unsetenv("VYR_DATOS_URL");
        // The client process unloads Mesa's driver before a sanitizer build's
        // leak check runs, which then reports the driver's own blocks; the
        // in-process tests check our code for leaks.
        if (const char* asan = std::getenv("ASAN_OPTIONS"))
            asanOptions = asan;
        ::setenv("ASAN_OPTIONS", (asanOptions + (asanOptions.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    }
    void TearDown() override
    {
        if (asanOptions.empty())
            ::unsetenv("ASAN_OPTIONS");
        else
            ::setenv("ASAN_OPTIONS", asanOptions.c_str(), 1);
        servidor.Parar();
        for (const char* v : {"SDL_VIDEO_DRIVER", "SDL_AUDIO_DRIVER", "FMODSHIM_OUTPUT", "VYR_DOCUMENTOS", "VYR_BUNDLE",
                              "VYR_PREF_DIR", "VYR_SALIR_TRAS_MS", "VYR_DATOS_URL"})
            ::unsetenv(v);
        fs::remove_all(dir);
    }

    std::string asanOptions;
    std::string Datos() const { return dir + "/docs/datos"; }
    // The game data tables the start loads, all but `omitida`.
    void EscribirTablas(std::string_view omitida = {})
    {
        ASSERT_TRUE(vyr_demo::EscribirTablasDemo(Datos() + "/data", omitida));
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
    bool EsperarTexto(const std::string& texto)
    {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < fin) {
            if (Salida().find(texto) != std::string::npos)
                return true;
            if (!cliente.Vivo())
                return Salida().find(texto) != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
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
    for (const char* nombre : {"datos=", "sin_descarga=1", "--help", "VYR_DOCUMENTOS", "VYR_BUNDLE", "VYR_PREF_DIR",
                               "VYR_DATOS_URL", "VYR_RED_LIMITADA", "VYR_SALIR_TRAS_MS", "VYR_CAPTURA",
                               "SDL_VIDEO_DRIVER", "SDL_AUDIO_DRIVER", "FMODSHIM_OUTPUT", "vyrlog.txt"})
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
        EXPECT_NE(s.find("VYR CVyrApplication::Create fallo"), std::string::npos) << s;
        EXPECT_EQ(s.find("VYR cliente iniciado"), std::string::npos) << s;
    }
}
