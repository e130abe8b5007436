// The boot and the four SDL callbacks.
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"
#include "VyrClient/Client/Main/shell/VyrBoot.h"
#include "VyrClient/Client/Main/logic/VyrOptionPath.h"
#include "VyrClient/Client/Main/shell/CVyrApplication.h"
#include "VyrClient/Client/Main/shell/CVyrUserScript.h"
#include "VyrClient/Client/Main/shell/VyrCicloVida.h"
#include "VyrClient/Client/Main/shell/VyrFixedFrame.h"
#include "VyrClient/Client/Main/shell/VyrSavedWindow.h"
#include "VyrClient/Client/Main/shell/stage/CStageManager.h"
#include "core/QelLog.h"
#include "presentation/world/QelPLOptionManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "port/basics/QelFile.h"
#include "port/basics/VyrExit.h"
#include "port/download/DownloadSettings.h"
#include "port/download/StateFiles.h"
#include "port/download/DescargarDatosIos.h"
#include "port/download/Manifiesto.h"
#include "port/download/RutasIos.h"
#include "port/download/VyrDescargaVC.h"
#include "port/basics/VyrCapturePath.h"
#include "gui/CTextLayout.h"
#include "gui/core/CFontManager.h"
#include "port/basics/VyrFolders.h"
#include "port/basics/VyrConfig.h"
#include "port/basics/VyrReplaceFile.h"
#include "port/basics/VyrShareThreads.h"
#if VYR_HAVE_DEVICE
#include "port/device/BgfxDevice.h"
#endif
#if VYR_HAVE_TABLES
#include "shared/tables/Table.h"
#endif
#if VYR_HAS_GPU
#include "port/gpu/rwgpu.h"
#endif

#include <SDL3/SDL.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace vyrboot_detail {

// The value of the first argument that begins with "<clave>="; null when none.
const char* ArgumentValue(int argc, char* argv[], const char* clave)
{
    const size_t n = std::strlen(clave);
    for (int i = 1; i < argc; ++i)
        if (argv[i] && std::strncmp(argv[i], clave, n) == 0 && argv[i][n] == '=')
            return argv[i] + n + 1;
    return nullptr;
}

constexpr size_t kBlock = 65536;

// Byte-by-byte comparison of an open source stream with a file.
bool SameContent(SDL_IOStream* origen, const std::string& destino)
{
    SDL_IOStream* d = SDL_IOFromFile(destino.c_str(), "rb");
    if (!d)
        return false;
    // Left uninitialised: every boot compares some five hundred files, and
    // zeroing two blocks for each cost more than reading most of them.
    const std::unique_ptr<char[]> blocks(new char[2 * kBlock]);
    char* a = blocks.get();
    char* b = a + kBlock;
    bool same = true;
    for (;;) {
        const size_t na = SDL_ReadIO(origen, a, kBlock);
        const size_t nb = SDL_ReadIO(d, b, kBlock);
        if (na != nb || std::memcmp(a, b, na) != 0) {
            same = false;
            break;
        }
        if (na == 0)
            break;
    }
    SDL_CloseIO(d);
    SDL_SeekIO(origen, 0, SDL_IO_SEEK_SET);
    return same;
}

// Once the data folder is the working folder, every log line also goes to
// its vyrlog.txt; standard error always gets it.
// Lines from before that wait for it.
bool g_logToFolder = false;
SDL_LogOutputFunction g_defaultLog = nullptr;
std::vector<std::string> g_pendingLog;
constexpr size_t kMaxPendingLog = 1000;

// The last errors, for the box that tells a player why the start failed.
std::vector<std::string> g_lastErrors;
constexpr size_t kErrorsInNotice = 4;

void LogOutput(void* datos, int categoria, SDL_LogPriority priority, const char* messageText)
{
    if (g_defaultLog)
        g_defaultLog(datos, categoria, priority, messageText);
    if (!messageText)
        return;
    if (priority >= SDL_LOG_PRIORITY_ERROR) {
        if (g_lastErrors.size() == kErrorsInNotice)
            g_lastErrors.erase(g_lastErrors.begin());
        g_lastErrors.emplace_back(messageText);
    }
    if (g_logToFolder)
        QelLogFilePrint(messageText);
    else if (g_pendingLog.size() < kMaxPendingLog)
        g_pendingLog.emplace_back(messageText);
}

// Where vyrlog.txt is written; empty while the lines wait for the folder.
std::string g_logFolder;

void LogToFolder(const std::string& carpeta)
{
    g_logToFolder = true;
    g_logFolder = carpeta;
    for (const std::string& linea : g_pendingLog)
        QelLogFilePrint(linea.c_str());
    g_pendingLog.clear();
}

void InstallLog()
{
    if (!g_defaultLog)
        g_defaultLog = SDL_GetDefaultLogOutputFunction();
    g_logToFolder = false;
    g_logFolder.clear();
    g_pendingLog.clear();
    g_lastErrors.clear();
    SDL_SetLogOutputFunction(LogOutput, nullptr);
}

constexpr const char* kFailureTitle = "VYR no puede seguir.";

constexpr const char* kFontTable = ".\\gui\\Font\\GuiFont.def";

// The file of the face a font table names as its default; empty when it names none.
std::string DefaultFontFile(const gui::CFontManager& fonts)
{
    if (fonts.GetDefaultFontName().empty())
        return {};
    for (const auto& [table, info] : fonts.GetFontTable())
        if (info.strFontName == fonts.GetDefaultFontName() && info.strFileName != "system") {
            std::string file = info.strFileName;
            std::replace(file.begin(), file.end(), '\\', '/');
            return "font/" + file;
        }
    return {};
}

// The face the data's font table names as its default: it has the accented letters the failure's
// Spanish needs. Before the interface read its table, the table is read here, from the working folder.
std::string DataFontFile()
{
    if (const gui::CFontManager* fonts = gui::GetGuiFontManager(); fonts && !fonts->GetDefaultFontName().empty())
        return DefaultFontFile(*fonts);
    std::error_code ec;
    if (!std::filesystem::is_regular_file("gui/Font/GuiFont.def", ec))
        return {};
    gui::CFontManager fonts;
    return fonts.Initialize(kFontTable) ? DefaultFontFile(fonts) : std::string();
}

// The failure screen drawn without a display, with its texts and the captions of the buttons it shows
// beside it.
void SaveFailureScreen(vyr::VyrDescargaVC& screen, const std::string& png, int width, int height)
{
    const bool ok = screen.SavePng(png, width, height);
    if (ok) {
        const CRectangle whole(0, 0, width, height);
        std::vector<gui::CTextLayout::SLine> texts = {{"Fallo", 0, "titulo", 0, whole, screen.titulo.texto},
                                                      {"Fallo", 0, "detalle", 0, whole, screen.detalle.texto}};
        for (const vyr::Boton* button : {&screen.reintentar, &screen.quit})
            if (!button->hidden) {
                const SDL_FRect& f = button->frame;
                texts.push_back({"Fallo", 0, "boton", -2,
                                 CRectangle(int(f.x), int(f.y), int(f.x + f.w), int(f.y + f.h)), button->titulo});
            }
        gui::CTextLayout::Write(gui::CTextLayout::PathBeside(png), texts);
    }
    SDL_Log(ok ? "VYR shot %s" : "VYR shot failed %s", png.c_str());
}

// The failure screen of a run that cannot go on, in the data's face, left as a picture where each
// screen leaves one; the scripted user goes on while it waits, its clicks and keys the player's.
vyr::FailureScreen FailureScreenFor(SVyrAppState& estado, const std::string& because)
{
    vyr::FailureScreen screen;
    screen.title = kFailureTitle;
    screen.text = because;
    screen.fontFile = DataFontFile();
    if (SDL_Window* window = estado.app ? estado.app->GetSdlWindow() : nullptr)
        SDL_GetWindowSize(window, &screen.width, &screen.height);
    screen.shown = [width = screen.width, height = screen.height](vyr::VyrDescargaVC& vc) {
        if (const std::string png = VyrCapturePath("failure"); !png.empty())
            SaveFailureScreen(vc, png, width, height);
    };
    screen.step = [&estado] {
        if (!estado.script)
            return false;
        estado.script->Advance();
        return !estado.script->Finished();
    };
    return screen;
}

// The failure as a screen drawn without a display: the title, then why, on the
// download screen's background.
void SaveFailureScreen(const std::string& png, const std::string& because)
{
    constexpr int kWidth = 1024, kHeight = 768;
    vyr::VyrDescargaVC screen;
    screen.viewDidLoad();
    if (const std::string font = DataFontFile(); !font.empty())
        screen.UseFont(font);
    screen.titulo.texto = kFailureTitle;
    screen.detalle.texto = because == kFailureTitle ? std::string() : because;
    screen.barra.track = screen.background;
    SaveFailureScreen(screen, png, kWidth, kHeight);
}

// Departure [startup-failure-box]: a start that cannot go on says why in a window as well as in the log: a
// player started from a desktop sees no terminal. Without a display (the
// offscreen and dummy drivers, tests, services) the log alone says it.
void ReportStartupFailure(const char* titulo)
{
    const char* driver = SDL_GetHint(SDL_HINT_VIDEO_DRIVER);
    const bool headless = (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) ||
                             (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"));
    if (headless) {
        // A run that leaves a picture of each screen leaves one of this too, with its texts beside it.
        if (const std::string png = VyrCapturePath("failure"); !png.empty())
            SaveFailureScreen(png, titulo);
        return;
    }
    std::error_code ec;
    const bool withCreateFail = !g_logFolder.empty() &&
                               std::filesystem::is_regular_file(g_logFolder + "/create_fail.txt", ec);
    // SDL's box is as wide as its longest line and no wider than that; a long folder name
    // made it wider than the screen.
    const std::string texto =
        vyrWrapNotice(vyrNoticeText(titulo, g_lastErrors, g_logFolder, withCreateFail), kNoticeLineChars);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "VYR", texto.c_str(), nullptr);
}

// A start-up step without which nothing can be drawn: said in the log and in
// create_fail.txt (in the data folder).
void StartupFailure(const std::string& texto)
{
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR %s", texto.c_str());
    if (FILE* f = qel_fopen("create_fail.txt", "a")) {
        std::fprintf(f, "%s\n", texto.c_str());
        std::fclose(f);
    }
}

bool Finish()
{
    return VyrExit_Requested() || VyrExit_DeadlinePassed();
}

// The guard ends a run as asked, unless it cut a script short: then the demo
// did not do what it was for, and the run fails naming the step it stopped at.
bool g_scriptUnfinished = false;
// A failure of the start that the player can act on, said as the box's first line.
std::string g_failureCause;
// A failure the player has already been shown on a screen of its own.
bool g_noBox = false;
// The data folder and whether the download is on: what fetching the data again needs.
std::string g_dataFolder;
bool g_withoutDownload = false;
SDL_AppResult EndOnDeadline(const SVyrAppState& estado)
{
    if (!estado.script || estado.script->Complete())
        return SDL_APP_SUCCESS;
    g_scriptUnfinished = true;
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR script unfinished: %s", estado.script->Pending().c_str());
    return SDL_APP_FAILURE;
}

void SelectRenderer()
{
#if VYR_HAVE_DEVICE
    // Departure [opengl-not-metal]: this machine has no Metal (7); the GPU layer draws through OpenGL (6).
    RwBgfxSetBackend(6);
#endif
    SDL_Log("VYR renderer=opengl");
}

// The screens' usable areas (without the desktop's panels).
std::vector<SVyrDisplay> Displays()
{
    std::vector<SVyrDisplay> displays;
    int n = 0;
    if (SDL_DisplayID* ids = SDL_GetDisplays(&n)) {
        for (int i = 0; i < n; ++i) {
            SDL_Rect r{};
            if (SDL_GetDisplayUsableBounds(ids[i], &r) || SDL_GetDisplayBounds(ids[i], &r))
                displays.push_back({r.x, r.y, r.w, r.h});
        }
        SDL_free(ids);
    }
    return displays;
}

// Departure [foreign-data-folder]: a folder of other files is not the data's: nothing may be written
// there, not the configuration, the shaders nor a log. An empty one becomes it.
std::string ForeignFolder(const std::string& carpeta)
{
    if (vyr::HasDownloadState(carpeta))
        return {};
    constexpr int kNamed = 3;
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec)
        return "No se puede leer la carpeta de datos " + carpeta + ".";
    if (names.empty())
        return {};
    std::sort(names.begin(), names.end());
    std::string lista;
    for (std::size_t i = 0; i < names.size() && i < kNamed; ++i)
        lista += (i ? ", " : "") + names[i];
    if (names.size() > kNamed)
        lista += " y " + std::to_string(names.size() - kNamed) + " más";
    return "La carpeta de datos " + carpeta + " no es la de los datos del juego: tiene otros archivos (" + lista +
           ") y ni " + vyr::kManifestFile + " ni el estado de una descarga. Indica con datos= una carpeta " +
           "vacía o la de los datos del juego.";
}

} // namespace vyrboot_detail

namespace vyrboot_detail {

// A folder the client saves files in through "<name>.tmp", how far down they
// lie and which names there are its own.
struct SSavedFiles {
    std::string folder;
    int depth;
    std::function<bool(const std::string& name)> own;
};

bool OptionFile(const std::string& name)
{
    for (int grupo = VYR_OPTION_ACCOUNT; grupo <= VYR_OPTION_CHARACTER; ++grupo)
        if (name == Logic_OptionFileName(grupo))
            return true;
    return name == "KeyBind.txt";
}

bool DataRootFile(const std::string& name)
{
    return vyr::IsReservedName(name) || name == "ffp_ps_glsl.pak" || name == "ffp_pipe_glsl.pak";
}

bool AnyFile(const std::string&)
{
    return true;
}

} // namespace vyrboot_detail

int vyrRemoveOwnTemporaries(const std::string& dataFolder, const std::string& iniPath)
{
    namespace fs = std::filesystem;
    using namespace vyrboot_detail;
    const std::string iniName = iniPath.empty() ? std::string() : fs::path(iniPath).filename().string();
    // Every file the client saves through a temporary, in one list: the
    // preferences, the session, the option files and key bindings (account,
    // server and character folders), the download's own files, the copied
    // shaders and the cipher cache.
    const std::vector<SSavedFiles> saved = {
        {iniPath.empty() ? std::string() : fs::path(iniPath).parent_path().string(), 0,
         [&iniName](const std::string& name) { return name == iniName; }},
        {vyr_fs::SessionFolder(), 0, &VyrSession_IsOwnFile},
        {dataFolder + "/user", 3, &OptionFile},
        {dataFolder, 0, &DataRootFile},
        {dataFolder + "/rwvs_ffp", 0, &AnyFile},
        {dataFolder + "/cache_des", 0, &AnyFile},
    };
    int removed = 0;
    for (const SSavedFiles& place : saved) {
        if (place.folder.empty())
            continue;
        std::error_code error;
        fs::recursive_directory_iterator it(place.folder, error), fin;
        for (; !error && it != fin; it.increment(error)) {
            if (it.depth() >= place.depth)
                it.disable_recursion_pending();
            const fs::path& ruta = it->path();
            std::error_code tipo;
            if (ruta.extension() != ".tmp" || !it->is_regular_file(tipo) || !place.own(ruta.stem().string()))
                continue;
            removed += vyr_fs::RemoveTemporary(fs::path(ruta).replace_extension().string()) ? 1 : 0;
        }
    }
    return removed;
}

std::string vyrMissingData(const std::string& carpeta)
{
    std::string version;
    if (!vyr::LeerLinea(carpeta + "/" + vyr::kVersionFile, version) || version.empty())
        return std::string(vyr::kVersionFile) + " (la carpeta nunca recibió datos)";
    std::string texto;
    vyr::Manifiesto m;
    if (!vyr::LeerTexto(carpeta + "/" + vyr::kManifestFile, texto) || !vyr::LeerManifiesto(texto, m))
        return vyr::kManifestFile;
    std::string faltan;
    int cuenta = 0;
    for (const vyr::ArchivoManifiesto& a : m.archivos) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(carpeta + "/" + a.ruta, ec))
            continue;
        if (++cuenta <= 3)
            faltan += (faltan.empty() ? "" : ", ") + a.ruta;
    }
    if (cuenta > 3)
        faltan += " y " + std::to_string(cuenta - 3) + " más";
    return faltan;
}

std::string vyrUnusableDataFolder(const std::string& carpeta)
{
    std::error_code ec;
    const auto estado = std::filesystem::status(carpeta, ec);
    if (std::filesystem::exists(estado) && !std::filesystem::is_directory(estado))
        return "La carpeta de datos " + carpeta + " no es una carpeta: es un archivo. Indica una carpeta con datos=.";
    if (std::filesystem::is_directory(estado))
        return vyrboot_detail::ForeignFolder(carpeta);
    // One mkdir at mode 0770 makes the folder the group's only; its missing parents come after it.
    ec.clear();
    if (!vyr_fs::CreateFolder(carpeta))
        std::filesystem::create_directories(carpeta, ec);
    if (!ec && std::filesystem::is_directory(carpeta, ec))
        return {};
    std::string cause;
    switch (ec.value()) {
    case ENOTDIR: cause = "una parte de la ruta es un archivo"; break;
    case EACCES:
    case EPERM: cause = "sin permiso de escritura"; break;
    case EROFS: cause = "disco de solo lectura"; break;
    case ENOSPC: cause = "sin espacio en disco"; break;
    default: cause = ec.message(); break;
    }
    return "No se pudo crear la carpeta de datos " + carpeta + ": " + cause + ".";
}

std::string vyrDataFailureText(const std::string& carpeta)
{
    std::string version;
    if (!vyr::LeerLinea(carpeta + "/" + vyr::kVersionFile, version) || version.empty())
        return "No se puede jugar con la carpeta de datos " + carpeta + ": la carpeta nunca recibió datos (falta " +
               vyr::kVersionFile + "). Quita sin_descarga=1 para bajarlos.";
    return "No se puede jugar con la carpeta de datos " + carpeta + ".";
}

std::string vyrDamagedDataText(const std::vector<std::string>& damaged)
{
    constexpr std::size_t kNamed = 3;
    // "a", "a y b", "a, b y c", "a, b, c y 2 más".
    std::vector<std::string> parts(damaged.begin(), damaged.begin() + std::min(damaged.size(), kNamed));
    if (damaged.size() > kNamed)
        parts.push_back(std::to_string(damaged.size() - kNamed) + " más");
    std::string lista;
    for (std::size_t i = 0; i < parts.size(); ++i)
        lista += (i == 0 ? "" : i + 1 == parts.size() ? " y " : ", ") + parts[i];
    return damaged.size() == 1
               ? "El archivo " + lista + " de la carpeta de datos está dañado. Quita sin_descarga=1 para bajarlo de nuevo."
               : "Los archivos " + lista +
                     " de la carpeta de datos están dañados. Quita sin_descarga=1 para bajarlos de nuevo.";
}

std::string vyrNoticeText(const std::string& cause, const std::vector<std::string>& errors,
                             const std::string& logFolder, bool withCreateFail)
{
    std::string texto = cause + "\n";
    for (const std::string& error : errors)
        if (error.find(cause) == std::string::npos)
            texto += "\n" + error;
    if (!logFolder.empty())
        texto += "\n\nEl registro completo está en vyrlog.txt" +
                 std::string(withCreateFail ? " y create_fail.txt" : "") + ", en la carpeta de datos " +
                 logFolder + ".";
    return texto;
}

std::string vyrWrapNotice(const std::string& text, std::size_t width)
{
    // Characters, not bytes: a UTF-8 continuation byte adds no width.
    const auto isStart = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    std::string out;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        std::string line = text.substr(from, end - from);
        for (;;) {
            std::size_t chars = 0, cut = std::string::npos, space = std::string::npos, slash = std::string::npos;
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (!isStart(line[i]))
                    continue;
                // A blank or a folder just past the width still ends the line before it.
                if (line[i] == ' ')
                    space = i;
                else if (line[i] == '/' && i > 0)
                    slash = i;
                if (chars == width) {
                    cut = i;
                    break;
                }
                ++chars;
            }
            if (cut == std::string::npos)
                break;
            // A path without blanks breaks before one of its folders rather than inside a name.
            if (space != std::string::npos && space > 0) {
                out += line.substr(0, space) + "\n";
                line.erase(0, space + 1);
            } else {
                const std::size_t at = slash != std::string::npos ? slash : cut;
                out += line.substr(0, at) + "\n";
                line.erase(0, at);
            }
        }
        out += line;
        if (end == text.size())
            break;
        out += "\n";
        from = end + 1;
    }
    return out;
}

const char* vyrHelpText()
{
    return "Uso: vyrclient [datos=<carpeta>] [sin_descarga=1] [server=<host:puerto>] [script=<archivo>] [--help]\n"
           "\n"
           "  datos=<carpeta>      carpeta de datos (por defecto <Documentos>/datos)\n"
           "  sin_descarga=1       no descarga: juega con lo que ya hay en la carpeta\n"
           "  server=<host:puerto>  servidor de login (en lugar del de ConfigOptions.local.xml)\n"
           "  script=<archivo>      usuario guionado: sus pasos entran como eventos de SDL (pruebas y demo)\n"
           "  --help               esta ayuda\n"
           "\n"
           "Variables de entorno:\n"
           "  VYR_DOCUMENTS       carpeta Documentos (por defecto $XDG_DATA_HOME/vyr o ~/.local/share/vyr)\n"
           "  VYR_BUNDLE           carpeta de recursos con los shaders (por defecto bundle/ junto al programa)\n"
           "  VYR_PREF_DIR         carpeta de preferencias (por defecto $XDG_DATA_HOME/VYR/AURELON)\n"
           "  VYR_SESSION_DIR       carpeta de la sesión guardada (por defecto $XDG_DATA_HOME/vyr/vyr)\n"
           "  VYR_GRAFICOS_INI     archivo de gráficos con la escala de la interfaz (por defecto graficos.ini)\n"
           "  VYR_UI_ESCALA        escala de la interfaz, sobre la del archivo de gráficos\n"
           "  VYR_DATA_URL        dirección del servidor de datos\n"
           "  VYR_SERVER_HOST, VYR_SERVER_PORT  servidor de login de una configuración nueva (127.0.0.1:20200)\n"
           "  VYR_REPORTS_HOST, VYR_REPORTS_PORT  servidor de informes de una configuración nueva "
           "(127.0.0.1:9999)\n"
           "  VYR_LIMITED_NETWORK=1   la red cuenta como de datos móviles (pregunta antes de bajar mucho)\n"
           "  VYR_QUIT_AFTER_MS    termina tras tantos milisegundos, en cualquier fase (con VYR_FRAME_MS, tras\n"
           "                       los cuadros que los hacen); con un guion sin terminar, sale con error\n"
           "  VYR_SHOT          PNG donde se guarda el último cuadro al terminar por VYR_QUIT_AFTER_MS o por el\n"
           "                       paso salir de un guion\n"
           "  VYR_SHOTS         carpeta donde cada pantalla deja shot_<pantalla>.png al entrar en ella\n"
           "  VYR_DEVELOPMENT_CODE  código de acceso de desarrollo (12 letras, cifras o _; con devmaster.xml)\n"
           "  VYR_FRAME_MS        tiempo fijo de cuadro en milisegundos (corridas sin pantalla)\n"
           "  VYR_BACK_TO_BACK=1  con VYR_FRAME_MS, un cuadro tras otro, sin dormir el resto de su tiempo\n"
           "  VYR_SCREEN         <ancho>x<alto>: la pantalla que toma por suya una corrida sin pantalla\n"
           "                       (1920x1080: ventana de 1280x720)\n"
           "  VYR_GAMEPAD_INI      archivo de configuración del mando\n"
           "  SDL_VIDEO_DRIVER     offscreen para correr sin pantalla\n"
           "  SDL_AUDIO_DRIVER     dummy para correr sin sonido\n"
           "  FMODSHIM_OUTPUT      null para la salida de sonido nula\n"
           "  FMODSHIM_FAKE_VERSION  versión hexadecimal que informa la capa de sonido (prueba de versión)\n"
           "  RWGPU_FFP_PS_DIR     carpeta de los shaders de píxel fijos, antes que la de datos\n"
           "  RWGPU_RWVS_DIR       carpeta de los programas de vértice (por defecto rwvs_ffp/ en los datos)\n"
           "  RWGPU_BGFX_TRACE     traza las llamadas de la capa de GPU\n"
           "  RWGPU_READS_ONLY=1  dibuja solo los cuadros que se leen (capturas, pruebas)\n"
           "  VYR_DRAW_EVERY     N: prepara el dibujo de un cuadro de cada N (de 1 a 60; las capturas, siempre)\n"
           "  VYR_FRAME_TIMES  archivo: el tiempo de trabajo de cada cuadro y su etapa, una línea por cuadro\n"
           "                       (etapa, dibujado 0/1, microsegundos, en juego 0/1)\n"
           "  RWGPU_FRAGMENTS     archivo: los fragmentos que escribe cada cuadro dibujado (lento: es una medida)\n"
           "  RWGPU_WAITS        archivo: lo que espera cada cuadro dibujado del rasterizador (el dibujo más largo)\n"
           "  RWD3D9_MUTAR_RUTA_BARRA=1  en el nombre de una textura solo la barra invertida separa carpetas\n"
           "\n"
           "El registro del cliente va a la salida de errores y a vyrlog.txt en la carpeta de datos;\n"
           "las líneas [ASSERT] y [WARNING] del motor van a la salida estándar.\n"
           "F11 o Alt+Intro: pantalla completa o ventana. Cerrar la ventana, Ctrl-C o SIGTERM: salir.\n";
}

bool vyrWantsHelp(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] && (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0))
            return true;
    return false;
}

std::string vyrDataFolder(int argc, char* argv[], const std::string& documentos)
{
    const char* v = vyrboot_detail::ArgumentValue(argc, argv, "datos");
    return (v && *v) ? std::string(v) : documentos + "/datos";
}

bool vyrRequestedServer(int argc, char* argv[], std::string* host, int* port)
{
    const char* v = vyrboot_detail::ArgumentValue(argc, argv, "server");
    if (!v || !*v)
        return false;
    const std::string texto(v);
    const auto colon = texto.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= texto.size())
        return false;
    const std::string numero = texto.substr(colon + 1);
    if (numero.size() > 5 || numero.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int p = std::atoi(numero.c_str());
    if (p < 1 || p > 65535)
        return false;
    *host = texto.substr(0, colon);
    *port = p;
    return true;
}

bool vyrRequestedDisplay(const char* texto, int* ancho, int* alto)
{
    if (!texto)
        return false;
    const std::string t(texto);
    const auto x = t.find('x');
    if (x == std::string::npos || x == 0 || x > 5 || x + 1 >= t.size() || t.size() - x - 1 > 5)
        return false;
    const std::string a = t.substr(0, x), b = t.substr(x + 1);
    if (a.find_first_not_of("0123456789") != std::string::npos ||
        b.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int w = std::atoi(a.c_str()), h = std::atoi(b.c_str());
    if (w < 640 || h < 480 || w > 16384 || h > 16384)
        return false;
    *ancho = w;
    *alto = h;
    return true;
}

bool vyrWithoutDownload(int argc, char* argv[])
{
    const char* v = vyrboot_detail::ArgumentValue(argc, argv, "sin_descarga");
    return v && std::strcmp(v, "1") == 0;
}

void vyrRenderSize(int ancho, int alto, int* w, int* h)
{
    const int length = ancho > alto ? ancho : alto;
    const int shortSide = ancho > alto ? alto : ancho;
    if (shortSide <= 792) {
        *w = length;
        *h = shortSide;
        return;
    }
    const float scaled = static_cast<float>(length) * 720.0f / static_cast<float>(shortSide);
    *w = static_cast<int>(std::lround(scaled)) & ~1;
    *h = 720;
}

int copiarDelBundle(const std::string& bundle, const std::string& destino, const std::string& nombre)
{
    using namespace vyrboot_detail;
    const std::string sourcePath = bundle + "/" + nombre;
    const std::string destinationPath = destino + "/" + nombre;
    SDL_IOStream* origen = SDL_IOFromFile(sourcePath.c_str(), "rb");
    if (!origen) {
        SDL_Log("VYR recurso del bundle no encontrado: %s (%s)", sourcePath.c_str(), SDL_GetError());
        return -1;
    }
    // Departure [bundle-copy-compares-bytes]: same size is not enough: a damaged copy of the same size is
    // replaced too.
    const int64_t destinationSize = vyr_fs::FileSize(destinationPath);
    if (destinationSize >= 0 && destinationSize == SDL_GetIOSize(origen) && SameContent(origen, destinationPath)) {
        SDL_CloseIO(origen);
        return 0;
    }
    // Departure [bundle-copy-replaces-whole]: replaced through a temporary file, so a failed copy never leaves
    // a truncated file under the real name. The bundle still holds the source after a power cut, so the copy
    // needs no sync.
    bool readOk = true;
    const vyr_fs::ReplaceResult r = vyr_fs::ReplaceFile(
        destinationPath,
        [&](std::FILE* output) {
            std::vector<char> bloque(kBlock);
            for (;;) {
                const size_t n = SDL_ReadIO(origen, bloque.data(), kBlock);
                if (n == 0) {
                    readOk = SDL_GetIOStatus(origen) == SDL_IO_STATUS_EOF;
                    return readOk;
                }
                if (std::fwrite(bloque.data(), 1, n, output) != n)
                    return false;
            }
        },
        vyr_fs::Durability::Cache);
    SDL_CloseIO(origen);
    if (!r.Ok()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR no se pudo escribir %s: %s", destinationPath.c_str(),
                     readOk ? std::strerror(r.error) : SDL_GetError());
        return -1;
    }
    return 1;
}

namespace vyrboot_detail {

// True when the destination already holds the source's bytes: what makes
// copiarDelBundle answer 0. Read only, so the files can be looked at at once.
bool AlreadyCopied(const std::string& bundle, const std::string& destino, const std::string& nombre)
{
    SDL_IOStream* origen = SDL_IOFromFile((bundle + "/" + nombre).c_str(), "rb");
    if (!origen)
        return false;
    const std::string destinationPath = destino + "/" + nombre;
    const int64_t destinationSize = vyr_fs::FileSize(destinationPath);
    const bool same =
        destinationSize >= 0 && destinationSize == SDL_GetIOSize(origen) && SameContent(origen, destinationPath);
    SDL_CloseIO(origen);
    return same;
}

// Which of the names are already in place, looked at by a few threads: a boot
// compares every vertex program, and one at a time that is most of the copy's time.
std::vector<char> AlreadyCopiedList(const std::string& bundle, const std::string& destino,
                             const std::vector<std::string>& names)
{
    std::vector<char> equals(names.size(), 0);
    vyr_fs::ShareInThreads(names.size(), 64, 4,
                            [&](size_t i) { equals[i] = AlreadyCopied(bundle, destino, names[i]) ? 1 : 0; });
    return equals;
}

} // namespace vyrboot_detail

std::pair<int, int> vyrCopyVertexPrograms(const std::string& bundle, const std::string& carpeta)
{
    size_t tamano = 0;
    void* datos = SDL_LoadFile((bundle + "/rwvs_ffp/lista.txt").c_str(), &tamano);
    if (!datos)
        return {-1, -1};
    const std::string texto(static_cast<const char*>(datos), tamano);
    SDL_free(datos);
    vyr_fs::CreateFolder(carpeta + "/rwvs_ffp");
    std::vector<std::string> lineas;
    size_t inicio = 0;
    while (inicio <= texto.size()) {
        size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos)
            fin = texto.size();
        std::string linea = texto.substr(inicio, fin - inicio);
        inicio = fin + 1;
        while (!linea.empty() && (linea.back() == '\r' || linea.back() == ' '))
            linea.pop_back();
        if (!linea.empty())
            lineas.push_back("rwvs_ffp/" + linea);
    }
    const std::vector<char> equals = vyrboot_detail::AlreadyCopiedList(bundle, carpeta, lineas);
    int copied = 0, failures = 0;
    for (size_t i = 0; i < lineas.size(); ++i) {
        const std::string& nombre = lineas[i];
        const size_t barra = nombre.rfind('/');
        if (barra != std::string::npos && barra > std::strlen("rwvs_ffp"))
            vyr_fs::CreateFolder(carpeta + "/" + nombre.substr(0, barra));
        if (equals[i])
            continue;
        const int r = copiarDelBundle(bundle, carpeta, nombre);
        if (r > 0)
            ++copied;
        else if (r < 0)
            ++failures;
    }
    SDL_Log("VYR rwvs_ffp: %d copiados, %d fallos", copied, failures);
    return {copied, failures};
}

void vyrErrorTabla(const char* messageText, void*)
{
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR TABLA: %s", messageText ? messageText : "(null)");
}

namespace vyrboot_detail {
SDL_AppResult Launch(void** appstate, int argc, char* argv[]);

// Departure [failure-screen-choices]: a screen that could not be made is said on a screen the player
// acts on: fetch the data again now, the run going on into that screen once the download mended the
// file, or quit; a box that only said so left the player a restart to find.
SDL_AppResult AnswerStageFailure(SVyrAppState& estado)
{
    const std::string because = CStageManager::StageFailureText();
    vyr::FailureScreen screen = FailureScreenFor(estado, because);
    // Fetching again mends only a downloaded file the download no longer vouches for.
    if (!g_withoutDownload && CStageManager::FailedFileForgotten())
        screen.fetchAgain = "Bajar de nuevo";
    SDL_Window* window = estado.app->GetSdlWindow();
    // The failure and the download have windows of their own; the client's stays hidden under them.
    if (window)
        SDL_HideWindow(window);
    const vyr::FailureChoice choice = vyr::ShowFailureScreen(screen);
    if (choice == vyr::FailureChoice::Quit) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR %s", because.c_str());
        return SDL_APP_FAILURE;
    }
    bool closedOnFailure = false;
    // The fetch shows its progress in the same face as the failure did.
    if (!vyr::DescargarDatosIos(g_dataFolder, &closedOnFailure, screen.fontFile)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR the data could not be fetched again in %s",
                     g_dataFolder.c_str());
        return SDL_APP_FAILURE;
    }
    if (window)
        SDL_ShowWindow(window);
    CStageManager::RetryFailedStage();
    return SDL_APP_CONTINUE;
}

} // namespace vyrboot_detail

extern "C" SDL_AppResult SDL_AppInit(void** appstate, int argc, char* argv[])
{
    const SDL_AppResult r = vyrboot_detail::Launch(appstate, argc, argv);
    // A script the guard cut short is said in the log; no box waits for a user there.
    if (r == SDL_APP_FAILURE && !vyrboot_detail::g_scriptUnfinished && !vyrboot_detail::g_noBox)
        vyrboot_detail::ReportStartupFailure(vyrboot_detail::g_failureCause.empty()
                                                  ? "VYR no puede arrancar."
                                                  : vyrboot_detail::g_failureCause.c_str());
    return r;
}

SDL_AppResult vyrboot_detail::Launch(void** appstate, int argc, char* argv[])
{
    using namespace vyrboot_detail;
    g_failureCause.clear();
    auto* estado = new SVyrAppState;
    *appstate = estado;
    g_scriptUnfinished = false;
    g_noBox = false;
    VyrExit_Start();
    InstallLog();
    if (const char* script = ArgumentValue(argc, argv, "script"); script && *script) {
        estado->script = new CVyrUserScript;
        if (!estado->script->Load(script)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR script: %s", estado->script->Error().c_str());
            return SDL_APP_FAILURE;
        }
        estado->script->ListenToLog();
        estado->script->UseFixedFrame(VyrFixedFrame_Read());
        SDL_Log("VYR script %s: %zu steps", script, estado->script->Steps().size());
    }

    vyr::RutasIos rutas;
    if (!vyr::ObtenerRutasIos(&rutas)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR sin rutas del sandbox (Documents/bundle)");
        return SDL_APP_FAILURE;
    }
    const std::string carpeta = vyrDataFolder(argc, argv, rutas.documentos);
    if (const std::string because = vyrUnusableDataFolder(carpeta); !because.empty()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR %s", because.c_str());
        g_failureCause = because;
        return SDL_APP_FAILURE;
    }
    const bool withoutDownload = vyrWithoutDownload(argc, argv);
    // Absolute: the fetch again comes after the start made the data folder the working one.
    std::error_code absoluteError;
    g_dataFolder = std::filesystem::absolute(carpeta, absoluteError).string();
    if (absoluteError)
        g_dataFolder = carpeta;
    g_withoutDownload = withoutDownload;
    // Departure [no-download-needs-data]: without the download a folder it never worked in has nothing to play:
    // said before anything is written there.
    if (withoutDownload && !vyr::HasDownloadState(carpeta)) {
        g_failureCause = vyrDataFailureText(carpeta);
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR %s", g_failureCause.c_str());
        return SDL_APP_FAILURE;
    }
    bool excluded = false;
    const bool okBackup = vyr::ExcluirDeRespaldo(carpeta, &excluded);
    SDL_Log("VYR DATOS carpeta=%s respaldo_excluido=%d ok=%d", carpeta.c_str(), excluded ? 1 : 0, okBackup ? 1 : 0);
    bool closedOnFailure = false;
    if (!withoutDownload && !vyr::DescargarDatosIos(carpeta, &closedOnFailure)) {
        // The player saw why on the download's screen and closed it: the run fails, with no box after.
        if (closedOnFailure) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR sin datos completos en %s: la ventana se cerró",
                         carpeta.c_str());
            g_noBox = true;
            return SDL_APP_FAILURE;
        }
        if (Finish()) {
            SDL_Log("VYR quit asked during the download");
            return VyrExit_Requested() ? SDL_APP_SUCCESS : EndOnDeadline(*estado);
        }
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR sin datos completos en %s y sin red: no se puede jugar",
                     carpeta.c_str());
        g_failureCause =
            "No se pudieron bajar los datos del juego de " + vyr::ServerDataUrl() + " a la carpeta " + carpeta + ".";
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR %s", g_failureCause.c_str());
        return SDL_APP_FAILURE;
    }
    if (Finish())
        return VyrExit_Requested() ? SDL_APP_SUCCESS : EndOnDeadline(*estado);
    if (withoutDownload) {
        // The download writes the default configuration; without it the folder gets it here.
        vyr::AsegurarConfig(carpeta);
        const std::string faltan = vyrMissingData(carpeta);
        if (!faltan.empty())
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "VYR sin_descarga=1 but data is missing in %s: %s", carpeta.c_str(),
                        faltan.c_str());
    }
    // Departure [remove-own-temporaries]: a save cut short left its temporary beside the file it was replacing.
    // Without a preference folder the file's place is the working folder's, not the client's own.
    const std::string ini = vyr_config::CarpetaPrefs().empty() ? std::string() : vyr_config::RutaIni();
    if (const int removed = vyrRemoveOwnTemporaries(carpeta, ini);
        removed > 0)
        SDL_Log("VYR temporary files of interrupted saves removed: %d", removed);
    if (!vyr_fs::ChangeCurrentFolder(carpeta))
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR chdir(%s) fallo", carpeta.c_str());
    else
        LogToFolder(carpeta);
    // Departure [damaged-data-without-download]: without the download nothing checked the files against
    // the manifest it saved, so a damaged table played on with wrong records: a file that is not the
    // manifest's stops the start on the failure screen, naming it, with only the way out.
    if (withoutDownload)
        if (const std::vector<std::string> damaged = vyr::DamagedFiles(carpeta); !damaged.empty()) {
            const std::string because = vyrDamagedDataText(damaged);
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR %s", because.c_str());
            vyr::ShowFailureScreen(FailureScreenFor(*estado, because));
            g_noBox = true;
            return SDL_APP_FAILURE;
        }

    // Departure [opengl-not-metal]: the GLSL packs stand here for the Metal ones.
    std::string notCopied;
    for (const char* pak : {"ffp_ps_glsl.pak", "ffp_pipe_glsl.pak"}) {
        const int r = copiarDelBundle(rutas.bundle, carpeta, pak);
        if (r == 1)
            SDL_Log("VYR ffp copiado: %s/%s", carpeta.c_str(), pak);
        else if (r < 0)
            notCopied += std::string(notCopied.empty() ? "" : ", ") + pak;
    }
    const auto [copied, failures] = vyrCopyVertexPrograms(rutas.bundle, carpeta);
    if (copied < 0)
        notCopied += std::string(notCopied.empty() ? "" : ", ") + "rwvs_ffp/lista.txt";
    else if (failures > 0)
        notCopied += std::string(notCopied.empty() ? "" : ", ") + std::to_string(failures) + " programas de rwvs_ffp";
#if VYR_HAS_GPU
    // Departure [shaders-required]: without its shaders the GPU layer draws nothing: better no start than a
    // black window.
    if (!notCopied.empty()) {
        StartupFailure("shaders no copiados de " + rutas.bundle + ": " + notCopied);
        return SDL_APP_FAILURE;
    }
#endif

    SelectRenderer();
    if (!SDL_Init(SDL_INIT_VIDEO)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR SDL_Init: %s", SDL_GetError());
        return SDL_APP_FAILURE;
    }
    // Departure [sound-optional]: sound is optional here: without a device the client plays silent.
    if (!SDL_InitSubSystem(SDL_INIT_AUDIO)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "VYR no sound device (%s): going on without sound",
                    SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIO_DRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!SDL_InitSubSystem(SDL_INIT_AUDIO))
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "VYR not even the null sound starts: %s", SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Departure [render-at-window-size]: the frame is drawn at the window's size (the application sets it as the
    // window opens and changes); the monitor's size is only said.
    int ruleWidth = 0, ruleHeight = 0;
    // A run without a screen may name the one it stands for, so that its window
    // takes the size a real screen of that size would give.
    int requestedWidth = 0, requestedHeight = 0;
    const char* requested = std::getenv("VYR_SCREEN");
    const bool hasRequested = vyrRequestedDisplay(requested, &requestedWidth, &requestedHeight);
    if (requested && *requested && !hasRequested)
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR VYR_SCREEN=%s is not <width>x<height>; the display is used",
                     requested);
    if (hasRequested) {
        SDL_Log("VYR pantalla %dx%d (VYR_SCREEN)", requestedWidth, requestedHeight);
        vyrRenderSize(requestedWidth, requestedHeight, &ruleWidth, &ruleHeight);
    } else if (const SDL_DisplayMode* modo = SDL_GetCurrentDisplayMode(SDL_GetPrimaryDisplay())) {
        SDL_Log("VYR pantalla %dx%d", modo->w, modo->h);
        vyrRenderSize(modo->w, modo->h, &ruleWidth, &ruleHeight);
    }
    // What the lifecycle reaches of the layers that exist so far.
    std::string host;
    int port = 0;
    if (vyrRequestedServer(argc, argv, &host, &port)) {
        CVyrGlobal::SetLoginServer(host, port);
        SDL_Log("VYR login server %s:%d", host.c_str(), port);
    } else if (vyrboot_detail::ArgumentValue(argc, argv, "server")) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR server=%s is not <host>:<port>; the one in %s is used",
                     vyrboot_detail::ArgumentValue(argc, argv, "server"), "ConfigOptions.local.xml");
    }
    SVyrLifecycleServices services;
    // The texture floor the memory sets at the start and a low-memory warning raises.
    services.textureFloor = [] { return CQelPLOptionManager::GetTextureQualityMin(); };
    services.setTextureFloor = [](unsigned floor) { CQelPLOptionManager::SetTextureQualityMin(floor); };
#if VYR_HAS_GPU
    services.gpuSuspend = [] { rwgpuSuspend(); };
    services.gpuResume = [] { rwgpuResume(nullptr); };
#endif
    VyrLifecycle_SetServices(services);
    VyrCicloVida_Init();
#if VYR_HAVE_TABLES
    CTable::SetErrorCallbackFunction(vyrErrorTabla, nullptr);
#endif
    estado->app = new CVyrApplication;
    estado->app->Init();
    if (hasRequested)
        estado->app->StandForDisplay(0, 0, requestedWidth, requestedHeight);
    const SVyrWindow saved = VyrWindow_Read();
    SVyrWindow window = saved;
    const std::vector<SVyrDisplay> displays =
        hasRequested ? std::vector<SVyrDisplay>{{0, 0, requestedWidth, requestedHeight}} : vyrboot_detail::Displays();
    VyrWindow_InitialSize(window, displays, ruleWidth, ruleHeight);
    const bool keptWindow =
        saved.hasSize && !saved.full && window.ancho == saved.ancho && window.alto == saved.alto;
    SDL_Log("VYR window %dx%d", window.ancho, window.alto);
    // Departure [window-place-kept]: a window put at a fixed corner has its frame off the screen under a window
    // manager: the saved place is kept only while it is still on a screen, otherwise the manager places it.
    // Departure [saved-window-size]: the size is the one the player left, else the screen's ruled size, not a
    // fixed 1024 x 768.
    int x = SDL_WINDOWPOS_UNDEFINED, y = SDL_WINDOWPOS_UNDEFINED;
    if (VyrWindow_UsablePosition(window, displays)) {
        x = window.x;
        y = window.y;
    }
    if (!estado->app->Create(nullptr, x, y, window.ancho, window.alto, window.full)) {
        // The step that failed is the last line of create_fail.txt.
        std::string step;
        if (FILE* f = qel_fopen("create_fail.txt", "r")) {
            char linea[256];
            while (std::fgets(linea, sizeof linea, f))
                step = linea;
            std::fclose(f);
        }
        while (!step.empty() && (step.back() == '\n' || step.back() == '\r'))
            step.pop_back();
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR CVyrApplication::Create fallo%s%s", step.empty() ? "" : ": ",
                     step.c_str());
        // The step is a developer's detail; the player is told what of the data is wrong, and the file
        // and cause where the step named them.
        std::string because = vyrDataFailureText(carpeta);
        if (const std::size_t named = step.find(": "); named != std::string::npos && named + 2 < step.size())
            because += " " + step.substr(named + 2) + ".";
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR %s", because.c_str());
        g_failureCause = because;
        // Departure [refused-start-taken-down]: what the refused start made is taken down here, as after a
        // run; the quit step takes down only a client that was made, and this one's parts leaked.
        estado->app->Destroy();
        return SDL_APP_FAILURE;
    }
    estado->created = true;
    // Departure [kept-window-over-stored-size]: a window the player left at a size of its own (dragged) opens
    // so and stays so: that size becomes the stored one the first login screen applies, the later choice.
    if (keptWindow) {
        CQelStorageManager* store = GetQelStorageManager();
        store->SetData(2000, window.ancho);
        store->SetData(2001, window.alto);
    }
    SDL_Log("VYR cliente iniciado, cwd=%s", carpeta.c_str());
    return SDL_APP_CONTINUE;
}

extern "C" SDL_AppResult SDL_AppIterate(void* appstate)
{
    auto* estado = static_cast<SVyrAppState*>(appstate);
    if (!estado || !estado->app)
        return SDL_APP_FAILURE;
    // A close, a signal: end cleanly, through SDL_AppQuit and Destroy.
    if (VyrExit_Requested())
        return SDL_APP_SUCCESS;
    if (estado->script)
        estado->script->Advance();
    const bool goesOn = estado->app->Iterate();
    if (estado->script) {
        if (const std::string png = estado->script->TakeCapture(); !png.empty())
            estado->app->CaptureEngineFrame(png);
        // A run nobody watches ends at a stopped step, with its last frame, instead of idling to its guard.
        if (estado->script->Finished() && !estado->script->Complete() && estado->app->HasDeadline()) {
            if (const char* png = std::getenv("VYR_SHOT"); png && *png)
                estado->app->CaptureEngineFrame(png);
            return vyrboot_detail::EndOnDeadline(*estado);
        }
    }
    if (CStageManager::StageFailed())
        return vyrboot_detail::AnswerStageFailure(*estado);
    if (VyrCicloVida_Suspendido())
        return SDL_APP_CONTINUE;
    if (++estado->frames % 60 == 0)
        SDL_Log("VYR frames=%llu", static_cast<unsigned long long>(estado->frames));
    if (!goesOn && estado->app->DeadlinePassed())
        return vyrboot_detail::EndOnDeadline(*estado);
    return goesOn ? SDL_APP_CONTINUE : SDL_APP_SUCCESS;
}

extern "C" SDL_AppResult SDL_AppEvent(void* appstate, SDL_Event* event)
{
    auto* estado = static_cast<SVyrAppState*>(appstate);
    if (estado && estado->app)
        estado->app->HandleSdlEvent(event);
    // Departure [desktop-close-quits]: on a desktop the close request is the user's quit.
    if (event && (event->type == SDL_EVENT_QUIT || event->type == SDL_EVENT_WINDOW_CLOSE_REQUESTED)) {
        VyrExit_Request(0);
        return SDL_APP_SUCCESS;
    }
    return SDL_APP_CONTINUE;
}

extern "C" void SDL_AppQuit(void* appstate, SDL_AppResult result)
{
    auto* estado = static_cast<SVyrAppState*>(appstate);
    if (!estado)
        return;
    VyrCicloVida_Shutdown();
    if (estado->app) {
        if (SDL_Window* window = estado->created ? estado->app->GetSdlWindow() : nullptr) {
            int ancho = 0, alto = 0, x = 0, y = 0;
            const bool full = estado->app->IsFullScreen() != 0;
            if (SDL_GetWindowSize(window, &ancho, &alto)) {
                if (SDL_GetWindowPosition(window, &x, &y))
                    VyrWindow_Save(ancho, alto, full, x, y);
                else
                    VyrWindow_Save(ancho, alto, full);
            }
        }
        // Departure [teardown-any-result]: a client that was made is taken down in order, however its run ended.
        if (result == SDL_APP_SUCCESS || estado->created)
            estado->app->Destroy();
        delete estado->app;
    }
    delete estado->script;
    delete estado;
    SDL_Log("VYR salida resultado=%d", static_cast<int>(result));
}
