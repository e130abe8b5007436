// The SDL3 entry callbacks and the boot: sandbox paths, data folder and its
// download, the GPU files from the bundle, SDL, the render size and the
// application object.
#pragma once
#include <SDL3/SDL_events.h>
#include <SDL3/SDL_init.h>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CVyrApplication;
class CVyrUserScript;

// The record SDL hands to every callback.
struct SVyrAppState {
    CVyrApplication* app = nullptr;
    // script=<file>: the scripted user of a headless run, stepped once per frame.
    CVyrUserScript* script = nullptr;
    std::uint64_t frames = 0;
    bool created = false; // CVyrApplication::Create succeeded
};

extern "C" {
SDL_AppResult SDL_AppInit(void** appstate, int argc, char* argv[]);
SDL_AppResult SDL_AppIterate(void* appstate);
SDL_AppResult SDL_AppEvent(void* appstate, SDL_Event* event);
void SDL_AppQuit(void* appstate, SDL_AppResult result);
}

// 1 copied, 0 already there with the same content, -1 failed.
int copiarDelBundle(const std::string& bundle, const std::string& destino, const std::string& nombre);
void vyrErrorTabla(const char* message, void* context);

// The launch-argument rules: the data folder (datos=<folder>, first match
// only) and whether the download is skipped (sin_descarga=1 exactly).
std::string vyrDataFolder(int argc, char* argv[], const std::string& documentos);
bool vyrWithoutDownload(int argc, char* argv[]);
// server=<host>:<port>: true with both when the argument is given and well-formed.
bool vyrRequestedServer(int argc, char* argv[], std::string* host, int* port);
// The render size for a display: a short side of 793 or more is scaled to 720.
void vyrRenderSize(int ancho, int alto, int* w, int* h);
// VYR_SCREEN=<ancho>x<alto>: the screen a run takes itself to be on (the
// offscreen driver's own is 1024 x 768); true with both for a well-formed size
// of 640 x 480 up to 16384 x 16384.
bool vyrRequestedDisplay(const char* texto, int* ancho, int* alto);
// --help or -h among the arguments, and the text it prints.
bool vyrWantsHelp(int argc, char* argv[]);
const char* vyrHelpText();
// What a data folder lacks to be played (empty when nothing): its version
// file, its saved manifest or the first files of it that are not there.
std::string vyrMissingData(const std::string& carpeta);
// Removes the temporaries interrupted saves left of the files the client
// owns, from one list of the places it saves in. Returns how many went.
int vyrRemoveOwnTemporaries(const std::string& dataFolder, const std::string& iniPath);
// Why a data folder cannot hold the data, in the player's words (empty when
// it is a folder that is empty or has the download's state, made here when
// missing): a file, a path that cannot be made, a folder of other files.
std::string vyrUnusableDataFolder(const std::string& carpeta);
// The sentence a start that failed on its data says, naming the folder and
// the cause when the folder never received data.
std::string vyrDataFailureText(const std::string& carpeta);
// The sentence a start without the download says of the data files that are not the manifest's,
// naming the first three and how many more.
std::string vyrDamagedDataText(const std::vector<std::string>& damaged);
// The box of a start that cannot go on: its cause, the errors logged before
// that do not say it again, and where the log is, only once it was written
// there (`logFolder` empty before).
std::string vyrNoticeText(const std::string& cause, const std::vector<std::string>& errors,
                             const std::string& logFolder, bool withCreateFail);
// The start-up box's text with every line broken at a blank (or, in a name
// without one, before a folder or at the width) so that none has more than
// `width` characters.
std::string vyrWrapNotice(const std::string& text, std::size_t width);
// The start-up box's line width in characters. SDL's X11 box draws in a
// 12-point core font: at 100 dpi its widest letter ('W') is 16 pixels, so a
// line stays within 1,152 pixels, which with the box's margins fits a
// 1,280-pixel screen.
constexpr std::size_t kNoticeLineChars = 72;
// Copies the vertex programs listed in rwvs_ffp/lista.txt; returns {copied, failed}.
std::pair<int, int> vyrCopyVertexPrograms(const std::string& bundle, const std::string& carpeta);
