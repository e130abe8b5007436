// The boot and the four SDL callbacks.
#include "VyrClient/Client/Main/shell/VyrBoot.h"
#include "VyrClient/Client/Main/shell/CVyrApplication.h"
#include "VyrClient/Client/Main/shell/VyrCicloVida.h"
#include "port/download/DescargarDatosIos.h"
#include "port/download/RutasIos.h"
#include "port/basics/VyrCarpetas.h"
#include "port/basics/VyrReemplazoArchivo.h"
#if VYR_HAY_DISPOSITIVO
#include "port/device/BgfxDevice.h"
#endif
#if VYR_HAY_TABLAS
#include "shared/tables/Table.h"
#endif
#if VYR_HAY_GPU
#include "port/gpu/rwgpu.h"
#endif

#include <SDL3/SDL.h>
#include <cmath>
#include <cstring>
#include <vector>

namespace vyrboot_detail {

// The value of the first argument that begins with "<clave>="; null when none.
const char* ValorArgumento(int argc, char* argv[], const char* clave)
{
    const size_t n = std::strlen(clave);
    for (int i = 1; i < argc; ++i)
        if (argv[i] && std::strncmp(argv[i], clave, n) == 0 && argv[i][n] == '=')
            return argv[i] + n + 1;
    return nullptr;
}

constexpr size_t kBloque = 65536;

// Byte-by-byte comparison of an open source stream with a file.
bool MismoContenido(SDL_IOStream* origen, const std::string& destino)
{
    SDL_IOStream* d = SDL_IOFromFile(destino.c_str(), "rb");
    if (!d)
        return false;
    std::vector<char> a(kBloque), b(kBloque);
    bool igual = true;
    for (;;) {
        const size_t na = SDL_ReadIO(origen, a.data(), kBloque);
        const size_t nb = SDL_ReadIO(d, b.data(), kBloque);
        if (na != nb || std::memcmp(a.data(), b.data(), na) != 0) {
            igual = false;
            break;
        }
        if (na == 0)
            break;
    }
    SDL_CloseIO(d);
    SDL_SeekIO(origen, 0, SDL_IO_SEEK_SET);
    return igual;
}

void SelectRenderer()
{
#if VYR_HAY_DISPOSITIVO
    // OpenGL here where the device selects Metal (7).
    RwBgfxSetBackend(6);
#endif
    SDL_Log("VYR renderer=opengl");
}

void SetDisplaySize(int w, int h)
{
#if VYR_HAY_DISPOSITIVO
    RwBgfxSetDisplaySize(w, h);
#else
    (void)w;
    (void)h;
#endif
}

} // namespace vyrboot_detail

std::string vyrCarpetaDatos(int argc, char* argv[], const std::string& documentos)
{
    const char* v = vyrboot_detail::ValorArgumento(argc, argv, "datos");
    return (v && *v) ? std::string(v) : documentos + "/datos";
}

bool vyrSinDescarga(int argc, char* argv[])
{
    const char* v = vyrboot_detail::ValorArgumento(argc, argv, "sin_descarga");
    return v && std::strcmp(v, "1") == 0;
}

void vyrTamanoRender(int ancho, int alto, int* w, int* h)
{
    const int largo = ancho > alto ? ancho : alto;
    const int corto = ancho > alto ? alto : ancho;
    if (corto <= 792) {
        *w = largo;
        *h = corto;
        return;
    }
    const float escalado = static_cast<float>(largo) * 720.0f / static_cast<float>(corto);
    *w = static_cast<int>(std::lround(escalado)) & ~1;
    *h = 720;
}

int copiarDelBundle(const std::string& bundle, const std::string& destino, const std::string& nombre)
{
    using namespace vyrboot_detail;
    const std::string origenRuta = bundle + "/" + nombre;
    const std::string destinoRuta = destino + "/" + nombre;
    SDL_IOStream* origen = SDL_IOFromFile(origenRuta.c_str(), "rb");
    if (!origen) {
        SDL_Log("VYR recurso del bundle no encontrado: %s (%s)", origenRuta.c_str(), SDL_GetError());
        return -1;
    }
    // Same size is not enough: a damaged copy of the same size is replaced too.
    const int64_t tamanoDestino = vyr_fs::TamanoArchivo(destinoRuta);
    if (tamanoDestino >= 0 && tamanoDestino == SDL_GetIOSize(origen)
        && MismoContenido(origen, destinoRuta)) {
        SDL_CloseIO(origen);
        return 0;
    }
    // Replaced through a temporary file, so a failed copy never leaves a
    // truncated file under the real name. The bundle still holds the source
    // after a power cut, so the copy needs no sync.
    bool lecturaBien = true;
    const vyr_fs::ResultadoReemplazo r = vyr_fs::ReemplazarArchivo(
        destinoRuta,
        [&](std::FILE* salida) {
            std::vector<char> bloque(kBloque);
            for (;;) {
                const size_t n = SDL_ReadIO(origen, bloque.data(), kBloque);
                if (n == 0) {
                    lecturaBien = SDL_GetIOStatus(origen) == SDL_IO_STATUS_EOF;
                    return lecturaBien;
                }
                if (std::fwrite(bloque.data(), 1, n, salida) != n)
                    return false;
            }
        },
        vyr_fs::Durabilidad::Cache);
    SDL_CloseIO(origen);
    if (!r.Bien()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR no se pudo escribir %s: %s", destinoRuta.c_str(),
                     lecturaBien ? std::strerror(r.error) : SDL_GetError());
        return -1;
    }
    return 1;
}

std::pair<int, int> vyrCopiarProgramasVertice(const std::string& bundle, const std::string& carpeta)
{
    size_t tamano = 0;
    void* datos = SDL_LoadFile((bundle + "/rwvs_ffp/lista.txt").c_str(), &tamano);
    if (!datos)
        return {-1, -1};
    const std::string texto(static_cast<const char*>(datos), tamano);
    SDL_free(datos);
    vyr_fs::CrearCarpeta(carpeta + "/rwvs_ffp");
    int copiados = 0, fallos = 0;
    size_t inicio = 0;
    while (inicio <= texto.size()) {
        size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos)
            fin = texto.size();
        std::string linea = texto.substr(inicio, fin - inicio);
        inicio = fin + 1;
        while (!linea.empty() && (linea.back() == '\r' || linea.back() == ' '))
            linea.pop_back();
        if (linea.empty())
            continue;
        const size_t barra = linea.rfind('/');
        if (barra != std::string::npos)
            vyr_fs::CrearCarpeta(carpeta + "/rwvs_ffp/" + linea.substr(0, barra));
        const int r = copiarDelBundle(bundle, carpeta, "rwvs_ffp/" + linea);
        if (r > 0)
            ++copiados;
        else if (r < 0)
            ++fallos;
    }
    SDL_Log("VYR rwvs_ffp: %d copiados, %d fallos", copiados, fallos);
    return {copiados, fallos};
}

void vyrErrorTabla(const char* mensaje, void*)
{
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR TABLA: %s", mensaje ? mensaje : "(null)");
}

extern "C" SDL_AppResult SDL_AppInit(void** appstate, int argc, char* argv[])
{
    using namespace vyrboot_detail;
    auto* estado = new SVyrEstadoApp;
    *appstate = estado;

    vyr::RutasIos rutas;
    if (!vyr::ObtenerRutasIos(&rutas)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR sin rutas del sandbox (Documents/bundle)");
        return SDL_APP_FAILURE;
    }
    const std::string carpeta = vyrCarpetaDatos(argc, argv, rutas.documentos);
    vyr_fs::CrearCarpeta(carpeta);
    bool excluida = false;
    const bool okRespaldo = vyr::ExcluirDeRespaldo(carpeta, &excluida);
    SDL_Log("VYR DATOS carpeta=%s respaldo_excluido=%d ok=%d", carpeta.c_str(), excluida ? 1 : 0, okRespaldo ? 1 : 0);

    if (!vyrSinDescarga(argc, argv) && !vyr::DescargarDatosIos(carpeta)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR sin datos completos en %s y sin red: no se puede jugar",
                     carpeta.c_str());
        return SDL_APP_FAILURE;
    }
    if (!vyr_fs::CambiarCarpetaActual(carpeta))
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR chdir(%s) fallo", carpeta.c_str());

    // The GLSL packs stand here for the Metal ones.
    for (const char* pak : {"ffp_ps_glsl.pak", "ffp_pipe_glsl.pak"})
        if (copiarDelBundle(rutas.bundle, carpeta, pak) == 1)
            SDL_Log("VYR ffp copiado: %s/%s", carpeta.c_str(), pak);
    vyrCopiarProgramasVertice(rutas.bundle, carpeta);

    SelectRenderer();
    if (!SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR SDL_Init: %s", SDL_GetError());
        return SDL_APP_FAILURE;
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (const SDL_DisplayMode* modo = SDL_GetCurrentDisplayMode(SDL_GetPrimaryDisplay())) {
        int w = 0, h = 0;
        vyrTamanoRender(modo->w, modo->h, &w, &h);
        SetDisplaySize(w, h);
        SDL_Log("VYR pantalla %dx%d", w, h);
    }
    // What the lifecycle reaches of the layers that exist so far.
    SVyrCicloVidaServicios servicios;
#if VYR_HAY_GPU
    servicios.gpuSuspender = [] { rwgpuSuspend(); };
    servicios.gpuReanudar = [] { rwgpuResume(nullptr); };
#endif
    VyrCicloVida_SetServicios(servicios);
    VyrCicloVida_Init();
#if VYR_HAY_TABLAS
    CTable::SetErrorCallbackFunction(vyrErrorTabla, nullptr);
#endif
    estado->app = new CVyrApplication;
    estado->app->Init();
    if (!estado->app->Create(nullptr, 0, 0, 1024, 768, false)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR CVyrApplication::Create fallo");
        return SDL_APP_FAILURE;
    }
    SDL_Log("VYR cliente iniciado, cwd=%s", carpeta.c_str());
    return SDL_APP_CONTINUE;
}

extern "C" SDL_AppResult SDL_AppIterate(void* appstate)
{
    auto* estado = static_cast<SVyrEstadoApp*>(appstate);
    if (!estado || !estado->app)
        return SDL_APP_FAILURE;
    const bool sigue = estado->app->Iterate();
    if (VyrCicloVida_Suspendido())
        return SDL_APP_CONTINUE;
    if (++estado->frames % 60 == 0)
        SDL_Log("VYR frames=%llu", static_cast<unsigned long long>(estado->frames));
    return sigue ? SDL_APP_CONTINUE : SDL_APP_SUCCESS;
}

extern "C" SDL_AppResult SDL_AppEvent(void* appstate, SDL_Event* event)
{
    auto* estado = static_cast<SVyrEstadoApp*>(appstate);
    if (estado && estado->app)
        estado->app->HandleSdlEvent(event);
    return SDL_APP_CONTINUE;
}

extern "C" void SDL_AppQuit(void* appstate, SDL_AppResult result)
{
    auto* estado = static_cast<SVyrEstadoApp*>(appstate);
    if (!estado)
        return;
    VyrCicloVida_Shutdown();
    if (estado->app) {
        if (result == SDL_APP_SUCCESS)
            estado->app->Destroy();
        delete estado->app;
    }
    delete estado;
    SDL_Log("VYR salida resultado=%d", static_cast<int>(result));
}
