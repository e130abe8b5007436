// vyrclient as a user runs it, headless: quitting by signal in every phase,
// runs without input that end by themselves, failures that say what failed
// (a missing game data table among them), start without sound, --help, and
// the demo's scripted user playing through the screens against the demo servers.
#include "tests/VyrClient/Client/Main/shell/ClientProcess.h"
#include "gui/CTextLayout.h"
#include "VyrClient/Client/Main/protocol/core/CDisplayParser.h"
#include "tools/dialogs/LanguageFileWriter.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "shared/crypto/Sha256.h"
#include "port/download/VyrDescargaVC.h"

#include <cmath>
#include <regex>
#include <set>
#include <sstream>

TEST_F(VyrClientProcess, HelpListsArgumentsAndVariables)
{
    Launch({"--help"});
    EXPECT_EQ(Finish(), 0);
    const std::string s = Output();
    for (const char* name : {"datos=",
                               "sin_descarga=1",
                               "--help",
                               "VYR_DOCUMENTS",
                               "VYR_BUNDLE",
                               "VYR_PREF_DIR",
                               "VYR_DATA_URL",
                               "VYR_LIMITED_NETWORK",
                               "VYR_QUIT_AFTER_MS",
                               "VYR_SHOT",
                               "VYR_SHOTS",
                               "VYR_SESSION_DIR",
                               "VYR_GRAFICOS_INI",
                               "VYR_UI_ESCALA",
                               "script=",
                               "SDL_VIDEO_DRIVER",
                               "SDL_AUDIO_DRIVER",
                               "FMODSHIM_OUTPUT",
                               "vyrlog.txt",
                               "VYR_DEVELOPMENT_CODE",
                               "VYR_FRAME_MS",
                               "VYR_BACK_TO_BACK",
                               "VYR_GAMEPAD_INI",
                               "FMODSHIM_FAKE_VERSION",
                               "RWGPU_FFP_PS_DIR",
                               "RWGPU_RWVS_DIR",
                               "RWGPU_BGFX_TRACE",
                               "RWGPU_READS_ONLY",
                               "RWD3D9_MUTAR_RUTA_BARRA",
                               "VYR_SCREEN"})
        EXPECT_NE(s.find(name), std::string::npos) << name;
    // Every variable of docs/DEMO.md's table, which its own test holds to what the code reads.
    std::istringstream readme(ReadFile(fs::path(VYR_SOURCE_DIR) / "docs" / "DEMO.md"));
    bool inTable = false;
    int inTheTable = 0;
    for (std::string logLine; std::getline(readme, logLine);) {
        if (logLine.rfind("| variable |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (logLine.rfind("|", 0) != 0)
            break;
        const std::string first = logLine.substr(1, logLine.find('|', 1) - 1);
        for (std::size_t at = first.find('`'); at != std::string::npos; at = first.find('`', at + 1)) {
            const std::size_t fin = first.find('`', at + 1);
            if (fin == std::string::npos)
                break;
            std::string name = first.substr(at + 1, fin - at - 1);
            name = name.substr(0, name.find('='));
            at = fin;
            if (name.empty() || name == "---")
                continue;
            ++inTheTable;
            EXPECT_NE(s.find(name), std::string::npos) << name << " is in docs/DEMO.md's table, not in --help";
        }
    }
    EXPECT_GT(inTheTable, 20) << "docs/DEMO.md's variables table";
    // The usage line names every argument.
    const std::size_t from = s.find("Uso:");
    ASSERT_NE(from, std::string::npos) << s;
    const std::string use = s.substr(from, s.find('\n', from) - from);
    for (const char* argument : {"datos=", "sin_descarga=1", "server=", "script=", "--help"})
        EXPECT_NE(use.find(argument), std::string::npos) << argument << " in " << use;
    EXPECT_FALSE(fs::exists(Data())) << "--help starts nothing";
}

// The README and docs/DEMO.md name only screenshots a headless scripts/run leaves: the
// screens' own (each as it is entered, and the failure screen of a run that cannot go on)
// and those the demo's roads take.
TEST(VyrReadme, EveryScreenshotItNamesIsOneTheDemoTakes)
{
    std::set<std::string> taken = {"shot.png"};
    for (const char* screen :
         {"download", "login", "contract", "servers", "characters", "creation", "loading", "game", "failure"})
        taken.insert(std::string("shot_") + screen + ".png");
    // The failure screen, which a run that cannot go on leaves.
    taken.insert("shot_failure.png");
    const std::regex picture("shot_[a-z0-9_]+\\.png");
    for (const auto& road : fs::directory_iterator(RoadsFolder())) {
        const std::string shownText = ReadFile(road.path());
        for (std::sregex_iterator it(shownText.begin(), shownText.end(), picture), fin; it != fin; ++it)
            taken.insert(it->str());
    }
    const std::string readme =
        ReadFile(fs::path(VYR_SOURCE_DIR) / "README.md") + ReadFile(fs::path(VYR_SOURCE_DIR) / "docs" / "DEMO.md");
    int named = 0;
    for (std::sregex_iterator it(readme.begin(), readme.end(), picture), fin; it != fin; ++it, ++named)
        EXPECT_TRUE(taken.count(it->str()))
            << it->str() << " is in the README or docs/DEMO.md, and no screen or road takes it";
    EXPECT_GT(named, 20) << "the screenshots of docs/DEMO.md";
}

TEST_F(VyrClientProcess, SignalsEndEveryPhaseCleanly)
{
    // The manifest is sent in part and then nothing: the download phase waits.
    std::ofstream(dir + "/www/manifiesto.json") << std::string(4000, ' ') << "{}";
    ASSERT_TRUE(server.Launch(dir + "/www"));
    server.AddRule(vyr_tests::ServerFailures::New("manifiesto.json", Falla::Halt, -1, 100));
    const struct {
        const char* phase;
        std::vector<std::string> arguments;
        std::string url;
        const char* ready;
    } phases[] = {
        {"frame loop", {"sin_descarga=1"}, "", "VYR cliente iniciado"},
        {"download", {}, server.Url("/"), "Revisando datos del juego"},
        {"wait before a retry", {}, "http://127.0.0.1:1/", "VYR DESCARGA retry 1 of 7"},
    };
    for (const auto& phase : phases)
        for (int signal : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(std::string(phase.phase) + (signal == SIGINT ? " SIGINT" : " SIGTERM"));
            fs::remove_all(Data());
            WriteTables();
            ::setenv("VYR_DATA_URL", phase.url.c_str(), 1);
            Launch(phase.arguments);
            ASSERT_TRUE(WaitForText(phase.ready)) << Output();
            client.Signal(signal);
            double secondCount = 0;
            EXPECT_EQ(Finish(&secondCount), -signal) << Output();
            EXPECT_LT(secondCount, 10.0) << "ended " << secondCount << " s after the signal";
            std::printf("%s, signal %d: ended %.3f s after it\n", phase.phase, signal, secondCount);
            EXPECT_NE(Output().find("VYR salida resultado=1"), std::string::npos) << Output();
            if (std::string(phase.phase) == "frame loop") {
                const std::string log = ReadFile(Data() + "/vyrlog.txt");
                EXPECT_NE(log.find("VYR DATOS carpeta=" + Data()), std::string::npos)
                    << "lines from before the folder too";
                EXPECT_NE(log.find("VYR cliente iniciado"), std::string::npos);
                EXPECT_TRUE(log.ends_with("VYR salida resultado=1\n")) << "the log is whole";
                EXPECT_FALSE(fs::exists(Data() + "/create_fail.txt"));
            }
        }
}

// The guard ends every phase with exit code 0, unless it cuts a script short:
// then the run fails and names the step. Under fixed frames it counts the
// frame loop's frames (1500 ms of 16 ms frames are 94); the download has none
// and keeps the clock, and there a script has not begun.
TEST_F(VyrClientProcess, DeadlineEndsEveryPhase)
{
    std::ofstream(dir + "/www/manifiesto.json") << std::string(4000, ' ') << "{}";
    ASSERT_TRUE(server.Launch(dir + "/www"));
    server.AddRule(vyr_tests::ServerFailures::New("manifiesto.json", Falla::Halt, -1, 100));
    const std::string script = dir + "/script.txt";
    const std::vector<std::string> loop{"sin_descarga=1"}, withDownload;
    const std::string download = server.Url("/"), retry = "http://127.0.0.1:1/";
    const struct {
        const char* phase;
        std::vector<std::string> arguments;
        std::string url;
        const char* frameMs; // null: on the clock
        const char* steps;    // null: no script
        int code;
        std::string shownText;
    } phases[] = {
        {"frame loop", loop, "", nullptr, nullptr, 0, "VYR cliente iniciado"},
        {"frame loop, fixed frames", loop, "", "16", nullptr, 0, "VYR time up: 94 frames, 1.504 s"},
        {"frame loop, its script done", loop, "", "16", "frames 2\n", 0, "VYR script finished"},
        {"frame loop, its script waiting", loop, "", "16", "frames 2\nwait VYR never\n", 1,
         "VYR script unfinished: " + script + ":2: wait VYR never (waiting for a line with \"VYR never\")"},
        {"download", withDownload, download, nullptr, nullptr, 0, "VYR quit asked during the download"},
        {"download, a script", withDownload, download, "16", "frames 2\n", 1,
         "VYR script unfinished: " + script + ":1: frames 2"},
        {"wait before a retry", withDownload, retry, nullptr, nullptr, 0, "VYR quit asked during the download"},
    };
    ::setenv("VYR_QUIT_AFTER_MS", "1500", 1);
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.phase);
        fs::remove_all(Data());
        WriteTables();
        ::setenv("VYR_DATA_URL", phase.url.c_str(), 1);
        if (phase.frameMs)
            ::setenv("VYR_FRAME_MS", phase.frameMs, 1);
        else
            ::unsetenv("VYR_FRAME_MS");
        std::vector<std::string> arguments = phase.arguments;
        if (phase.steps) {
            std::ofstream(script) << phase.steps;
            arguments.push_back("script=" + script);
        }
        Launch(arguments);
        EXPECT_EQ(Finish(), phase.code) << Output();
        EXPECT_NE(Output().find(phase.shownText), std::string::npos) << Output();
    }
}

// Asked for, each frame writes its stage, whether it was drawn, its work time, its draws' share and the renderer's
// frame: every frame of the run, one in four drawn as these runs build them.
TEST_F(VyrClientProcess, EachFrameWritesItsStageAndWorkTimeWhenAsked)
{
    WriteTables();
    const SavedEnvironment environment({"VYR_FRAME_TIMES"});
    const std::string times = dir + "/times.txt";
    ::setenv("VYR_FRAME_TIMES", times.c_str(), 1);
    ::setenv("VYR_FRAME_MS", "16", 1);
    ::setenv("VYR_QUIT_AFTER_MS", "800", 1);
    Launch({"sin_descarga=1"});
    EXPECT_EQ(Finish(), 0) << Output();
    std::smatch term;
    const std::string s = Output();
    ASSERT_TRUE(std::regex_search(s, term, std::regex("VYR time up: ([0-9]+) frames"))) << s;
    std::ifstream in(times);
    const std::regex logLine("[A-Za-z-]+ ([01]) ([0-9]+) ([01]) ([0-9]+) ([0-9]+)");
    int frames = 0, drawn = 0;
    unsigned lastRendererFrame = 0;
    for (std::string l; std::getline(in, l); ++frames) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, logLine)) << l;
        drawn += m[1] == "1" ? 1 : 0;
        // The draws are part of the frame, and an undrawn frame has none; each drawn frame names a later
        // renderer frame than the one before.
        EXPECT_LE(std::stoll(m[4]), std::stoll(m[2])) << l;
        if (m[1] == "0") {
            EXPECT_EQ(m[4], "0") << l;
            EXPECT_EQ(m[5], "0") << l;
        } else {
            EXPECT_GT(std::stoul(m[5]), lastRendererFrame) << l;
            lastRendererFrame = std::stoul(m[5]);
        }
    }
    // The frame that meets the deadline is written too.
    EXPECT_EQ(frames, std::stoi(term[1])) << s;
    EXPECT_EQ(drawn, (frames + 3) / 4);
}

// A script's "quit" closes the window: the run ends there with exit code 0,
// long before its guard, and leaves its last frame.
TEST_F(VyrClientProcess, AScriptEndsTheRunWithQuit)
{
    WriteTables();
    ::setenv("VYR_FRAME_MS", "16", 1);
    ::setenv("VYR_QUIT_AFTER_MS", "120000", 1); // a guard
    ::setenv("VYR_SHOT", (dir + "/last.png").c_str(), 1);
    std::ofstream(dir + "/script.txt") << "wait VYR cliente iniciado\nframes 3\nquit\n";
    Launch({"sin_descarga=1", "script=" + dir + "/script.txt"});
    EXPECT_EQ(Finish(), 0) << Output();
    const std::string s = Output();
    EXPECT_NE(s.find("VYR script finished (3 steps)"), std::string::npos) << s;
    EXPECT_EQ(s.find("VYR time up"), std::string::npos) << s;
    EXPECT_NE(s.find("VYR salida resultado=1"), std::string::npos) << s;
#if VYR_HAS_ENGINE
    EXPECT_TRUE(fs::exists(dir + "/last.png")) << s;
#endif
}

// A run without a screen that names one opens the window that screen would
// give, and draws its frames at that size; a size it cannot read is said.
TEST_F(VyrClientProcess, ARunWithoutAScreenTakesTheWindowOfTheScreenItNames)
{
    WriteTables();
    SavedEnvironment saved({"VYR_SCREEN"});
    ::setenv("VYR_FRAME_MS", "16", 1);
    ::setenv("VYR_QUIT_AFTER_MS", "120000", 1); // a guard
    const struct {
        const char* screen;
        int w, h;
        bool stated;
    } caseRows[] = {{"1920x1080", 1280, 720, false},
                 {"1280x800", 1152, 720, false},
                 {nullptr, 1024, 768, false},
                 {"1920*1080", 1024, 768, true}};
    int n = 0;
    for (const auto& c : caseRows) {
        SCOPED_TRACE(c.screen ? c.screen : "(none)");
        if (c.screen)
            ::setenv("VYR_SCREEN", c.screen, 1);
        else
            ::unsetenv("VYR_SCREEN");
        fs::remove_all(dir + "/prefs"); // each case's first start: no kept size
        fs::remove(Data() + "/user/SystemEnv.txt"); // and no stored mode, which the login screen would apply
        const std::string png = dir + "/ultimo" + std::to_string(n++) + ".png";
        ::setenv("VYR_SHOT", png.c_str(), 1);
        std::ofstream(dir + "/script.txt") << "wait VYR cliente iniciado\nframes 3\nquit\n";
        Launch({"sin_descarga=1", "script=" + dir + "/script.txt"});
        ASSERT_EQ(Finish(), 0) << Output();
        const std::string s = Output();
        EXPECT_NE(s.find("VYR window " + std::to_string(c.w) + "x" + std::to_string(c.h)), std::string::npos) << s;
        EXPECT_EQ(s.find("is not <width>x<height>") != std::string::npos, c.stated) << s;
#if VYR_HAS_ENGINE
        const PngPicture frame(png);
        EXPECT_EQ(frame.w, c.w) << s;
        EXPECT_EQ(frame.h, c.h);
#endif
    }
}

// The first login screen applies the stored display mode: a player's file that asks for the full screen
// gets it; with no file the window the client opened stays, not the defaults' full screen.
TEST_F(VyrClientProcess, TheFirstLoginScreenTakesTheStoredDisplayModeOrKeepsTheWindowWithoutOne)
{
    WriteTables();
    ::setenv("VYR_FRAME_MS", "16", 1);
    ::setenv("VYR_QUIT_AFTER_MS", "120000", 1); // a guard
    const fs::path system = fs::path(Data()) / "user" / "SystemEnv.txt";
    const struct {
        const char* testCase;
        const char* file; // nullptr: none
        bool complete;
    } caseRows[] = {{"no file", nullptr, false},
                 {"the demo's window", "", false},
                 {"the player's full screen",
                  "[GRAPHIC]\nWINDOW_MODE = false;\nVIDEO_WIDTH = 1024;\nVIDEO_HEIGHT = 768;\n", true}};
    for (const auto& c : caseRows) {
        SCOPED_TRACE(c.testCase);
        fs::remove(system);
        if (c.file && !*c.file) {
            // Written over the weather's line, twice: each key once, the weather's kept.
            ASSERT_TRUE(vyr_demo::WriteWeatherOff(Data()));
            ASSERT_TRUE(vyr_demo::WriteScreenDemo(Data(), 1280, 720));
            ASSERT_TRUE(vyr_demo::WriteScreenDemo(Data(), 1024, 768));
            const std::string written = ReadFile(system);
            for (const char* logLine : {"[GRAPHIC]\n", "WEATHER_EFFECT = 1;\n", "WINDOW_MODE = true;\n",
                                      "VIDEO_WIDTH = 1024;\n", "SHOW_FPS = false;\n"}) {
                const std::size_t at = written.find(logLine);
                EXPECT_NE(at, std::string::npos) << logLine << written;
                EXPECT_EQ(written.find(logLine, at + 1), std::string::npos) << logLine << written;
            }
        } else if (c.file) {
            std::ofstream(system, std::ios::binary) << c.file;
        }
        std::ofstream(dir + "/script.txt") << "wait VYR stage LogIn created\nframes 3\nquit\n";
        Launch({"sin_descarga=1", "script=" + dir + "/script.txt"});
        ASSERT_EQ(Finish(), 0) << Output();
        const std::string s = Output();
        EXPECT_EQ(s.find("VYR fullscreen=1") != std::string::npos, c.complete) << s;
    }
}

// A window takes the stored size at the first login screen, within its screen and no smaller than its
// least (1024 x 768, or the size it opened at below that): a size it cannot take is clamped, in one line.
TEST_F(VyrClientProcess, TheFirstLoginScreenSizesTheWindowToTheStoredModeWithinItsScreen)
{
    WriteTables();
    SavedEnvironment saved({"VYR_SCREEN"});
    ::setenv("VYR_SCREEN", "1920x1080", 1); // a 1280 x 720 window first
    ::setenv("VYR_FRAME_MS", "16", 1);
    ::setenv("VYR_QUIT_AFTER_MS", "120000", 1); // a guard
    const struct {
        const char* testCase;
        int stored[2], w, h;
        bool clamped;
    } caseRows[] = {{"the demo's 1024 x 768", {1024, 768}, 1024, 768, false},
                 {"larger than the screen", {20000, 20000}, 1920, 1080, true},
                 {"smaller than the window's least", {100, 100}, 1024, 720, true},
                 {"the window's own", {1280, 720}, 1280, 720, false}};
    int n = 0;
    for (const auto& c : caseRows) {
        SCOPED_TRACE(c.testCase);
        fs::remove_all(dir + "/prefs"); // no window kept from the case before
        ASSERT_TRUE(vyr_demo::WriteScreenDemo(Data(), c.stored[0], c.stored[1]));
        const std::string png = dir + "/modo" + std::to_string(n++) + ".png";
        ::setenv("VYR_SHOT", png.c_str(), 1);
        std::ofstream(dir + "/script.txt") << "wait VYR stage LogIn created\nframes 3\nquit\n";
        Launch({"sin_descarga=1", "script=" + dir + "/script.txt"});
        ASSERT_EQ(Finish(), 0) << Output();
        const std::string s = Output();
        EXPECT_NE(s.find("VYR window 1280x720"), std::string::npos) << s;
        const std::string line = "VYR mode " + std::to_string(c.stored[0]) + "x" + std::to_string(c.stored[1]) +
                                 " fitted to " + std::to_string(c.w) + "x" + std::to_string(c.h);
        const std::size_t at = s.find(line);
        EXPECT_EQ(at != std::string::npos, c.clamped) << s;
        EXPECT_EQ(s.find("fitted to", at == std::string::npos ? 0 : at + line.size()), std::string::npos) << "one line: " << s;
        EXPECT_EQ(s.find("VYR fullscreen"), std::string::npos) << "windowed, as stored";
#if VYR_HAS_ENGINE
        const PngPicture frame(png);
        EXPECT_EQ(frame.w, c.w) << s;
        EXPECT_EQ(frame.h, c.h);
#endif
    }
}

// Saves cut short leave temporaries beside the files they replaced: the
// start removes those of the client's own files, and only those.
TEST_F(VyrClientProcess, TheStartRemovesTheTemporariesOfItsOwnFilesOnly)
{
    WriteTables();
    const std::string user = Data() + "/user";
    const std::string character = user + "/cuenta/Granja/Heroe";
    fs::create_directories(character);
    fs::create_directories(dir + "/prefs");
    fs::create_directories(dir + "/sesion");
    fs::create_directories(Data() + "/rwvs_ffp");
    fs::create_directories(Data() + "/cache_des");
    fs::create_directories(user + "/cuenta/Gaugel.opt.tmp"); // a folder, never removed as a file
    const std::vector<std::string> own = {
        dir + "/prefs/vyr.ini.tmp",          user + "/SystemEnv.txt.tmp",    user + "/cuenta/Account.opt.tmp",
        user + "/cuenta/GameEnv.txt.tmp",    character + "/Gaugel.opt.tmp",  character + "/QuestIndicator.opt.tmp",
        character + "/CharacterEnv.txt.tmp", dir + "/sesion/sesion.bin.tmp", dir + "/sesion/dispositivo.bin.tmp",
        user + "/cuenta/KeyBind.txt.tmp",    Data() + "/datos_estado.txt.tmp", Data() + "/ffp_ps_glsl.pak.tmp",
        Data() + "/rwvs_ffp/ffp.vs.tmp",     Data() + "/cache_des/0a1b2c.tmp",
    };
    const std::vector<std::string> notOurs = {
        user + "/notas.txt.tmp",       character + "/Otro.opt.tmp", Data() + "/Account.opt.tmp",
        Data() + "/data/mapa.tbl.tmp", character + "/Gaugel.opt",   dir + "/sesion/another.bin.tmp",
        Data() + "/notas.txt.tmp",
    };
    // The file a cut save was replacing keeps its old contents whole.
    const std::string keyBind = user + "/cuenta/KeyBind.txt";
    for (const std::string& path : own)
        std::ofstream(path) << "a medias";
    for (const std::string& path : notOurs)
        std::ofstream(path) << "de otro";
    std::ofstream(keyBind) << "antes entero";
    std::ofstream(dir + "/script.txt") << "wait VYR cliente iniciado\nframes 1\nquit\n";
    Launch({"sin_descarga=1", "script=" + dir + "/script.txt"});
    EXPECT_EQ(Finish(), 0) << Output();
    for (const std::string& path : own)
        EXPECT_FALSE(fs::exists(path)) << path;
    for (const std::string& path : notOurs)
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
    EXPECT_TRUE(fs::is_directory(user + "/cuenta/Gaugel.opt.tmp"));
    std::ifstream read(keyBind);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(read), {}), "antes entero");
    EXPECT_NE(Output().find("VYR temporary files of interrupted saves removed: " + std::to_string(own.size())),
              std::string::npos)
        << Output();
}

TEST_F(VyrClientProcess, ServerDownWithoutInputRetriesThenFails)
{
    ::setenv("VYR_DATA_URL", "http://127.0.0.1:1/", 1);
    Launch();
    EXPECT_EQ(Finish(), 1);
    const std::string s = Output();
    EXPECT_NE(s.find("VYR DESCARGA retry 7 of 7"), std::string::npos) << s;
    EXPECT_NE(s.find("VYR DESCARGA no more retries after 8 tries: No se pudo conectar con el servidor de datos. "
                     "no se pudo conectar con el servidor (http://127.0.0.1:1) en manifiesto.json"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("VYR sin datos completos en " + Data() + " y sin red: no se puede jugar"), std::string::npos) << s;
    EXPECT_NE(
        s.find("VYR No se pudieron bajar los datos del juego de http://127.0.0.1:1/ a la carpeta " + Data() + "."),
        std::string::npos)
        << s;
    // The player's words only: the network library's own English is not passed on.
    for (const char* english : {"Failed", "Couldn't", "connect to"})
        EXPECT_EQ(s.find(english), std::string::npos) << english << "\n" << s;
}

// A data folder that cannot be played is named with its cause, in the
// player's words, once, before any step of the start can fail on it; a
// folder that is not the game's is left as it was found.
TEST_F(VyrClientProcess, AnUnusableDataFolderIsNamedWithItsCause)
{
    const std::string file = dir + "/a_file";
    std::ofstream(file) << "no soy una carpeta";
    const std::string emptyOne = dir + "/vacia";
    fs::create_directories(emptyOne);
    const std::string foreign = dir + "/ajena";
    fs::create_directories(foreign + "/fotos");
    std::ofstream(foreign + "/notas.txt") << "la compra";
    std::ofstream(foreign + "/fotos/playa.jpg") << "jpg";
    std::ofstream(foreign + "/zz.txt") << "z";
    std::ofstream(foreign + "/agenda.txt") << "a";
    // Every file and folder under a place with its size: what the start may not change.
    const auto content = [](const std::string& root) {
        std::vector<std::string> lines;
        if (fs::is_regular_file(root))
            lines.push_back(std::to_string(fs::file_size(root)));
        else if (fs::is_directory(root))
            for (const auto& e : fs::recursive_directory_iterator(root))
                lines.push_back(fs::relative(e.path(), root).string() +
                                 (e.is_regular_file() ? " " + std::to_string(e.file_size()) : "/"));
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    const std::string never = ": la carpeta nunca recibió datos (falta datos_version.txt)";
    const std::string isFile = "La carpeta de datos " + file + " no es una carpeta: es un archivo.";
    const std::string isForeign =
        "La carpeta de datos " + foreign +
        " no es la de los datos del juego: tiene otros archivos (agenda.txt, fotos, notas.txt y 1 "
        "más) y ni datos_manifiesto.json ni el estado de una descarga.";
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string dice;
        std::string intact; // a place the start leaves as it was
    } caseRows[] = {
        {"a file, downloading", {"datos=" + file}, isFile, file},
        {"a file, without download", {"datos=" + file, "sin_descarga=1"}, isFile, file},
        {"a folder inside a file",
         {"datos=" + file + "/datos"},
         "No se pudo crear la carpeta de datos " + file + "/datos: una parte de la ruta es un archivo.",
         file},
        {"an empty folder, without download",
         {"datos=" + emptyOne, "sin_descarga=1"},
         "No se puede jugar con la carpeta de datos " + emptyOne + never + ". Quita sin_descarga=1 para bajarlos.",
         emptyOne},
        {"a folder of other files, downloading", {"datos=" + foreign}, isForeign, foreign},
        {"a folder of other files, without download", {"datos=" + foreign, "sin_descarga=1"}, isForeign, foreign},
    };
    ::setenv("VYR_DATA_URL", "http://127.0.0.1:1/", 1);
    for (const auto& c : caseRows) {
        const std::vector<std::string> before = content(c.intact);
        Launch(c.arguments);
        EXPECT_EQ(Finish(), 1) << c.name;
        const std::string s = Output();
        const std::size_t en = s.find("VYR " + c.dice);
        EXPECT_NE(en, std::string::npos) << c.name << "\n" << s;
        if (en != std::string::npos) {
            EXPECT_EQ(s.find(c.dice, en + 4 + c.dice.size()), std::string::npos) << c.name << ": said once\n" << s;
        }
        EXPECT_EQ(s.find("Not a directory"), std::string::npos) << c.name << "\n" << s;
        EXPECT_EQ(s.find("[ASSERT]"), std::string::npos) << c.name << ": no developer's line\n" << s;
        EXPECT_EQ(s.find("VYR DESCARGA"), std::string::npos) << c.name << ": nothing is downloaded\n" << s;
        if (!c.intact.empty()) {
            EXPECT_EQ(content(c.intact), before) << c.name << ": nothing written there";
        }
    }
}

TEST_F(VyrClientProcess, AFullDiskIsSaidOnceAndNotRetried)
{
    vyr_tests::WriteSet(dir + "/www", {{"uno.bin", 300000, 1, false}}, "v1");
    ASSERT_TRUE(server.Launch(dir + "/www"));
    ::setenv("VYR_DATA_URL", server.Url("/").c_str(), 1);
    // Writes to /dev/full fail for lack of space, as on a full disk.
    fs::create_directories(Data());
    // A download under way: its state and the partial file it writes.
    vyr::MarkDownloadFolder(Data());
    fs::create_symlink("/dev/full", Data() + "/uno.bin.part");
    Launch();
    EXPECT_EQ(Finish(), 1);
    const std::string s = Output();
    const std::string cause = "sin espacio en disco al escribir uno.bin";
    EXPECT_NE(
        s.find("VYR DESCARGA no more retries after 1 try: No se pudieron guardar los datos del juego. " + cause),
        std::string::npos)
        << s;
    EXPECT_EQ(s.find("VYR DESCARGA retry "), std::string::npos) << "not retried as a network fault: " << s;
}

// The download's failure screen names what the player can change: the folder a refused write was
// for, or the data server's address with the settings that give it. Its text stands in the
// screen's line on standard error of a run without a window.
TEST_F(VyrClientProcess, TheDownloadsFailureScreenNamesTheFolderOrTheSetting)
{
    vyr_tests::WriteSet(dir + "/www", {{"uno.bin", 300000, 1, false}}, "v1");
    ASSERT_TRUE(server.Launch(dir + "/www"));
    const std::string folder = "Carpeta de datos: " + Data();
    const std::string setting = "(lo dan VYR_DATA_URL o urlDatos en [Descarga] de vyr.ini)";
    const struct {
        const char* name;
        std::string url;
        std::function<bool()> prepare; // false: the case cannot be made here
        std::string cause, dice;
        int lines; // the detail's lines the screen draws
    } caseRows[] = {
        {"no data server", "http://127.0.0.1:1/", [] { return true; }, "No se pudo conectar con el servidor de datos.",
         "Servidor de datos: http://127.0.0.1:1/ " + setting, 4},
        {"a full disk", server.Url("/"),
         [this] {
             fs::create_directories(Data());
             vyr::MarkDownloadFolder(Data());
             fs::create_symlink("/dev/full", Data() + "/uno.bin.part");
             return true;
         },
         "sin espacio en disco al escribir uno.bin", folder, 3},
        {"a read-only disk", server.Url("/"),
         [this] {
             fs::create_directories(Data());
             if (::geteuid() != 0 ||
                 vyr_tests::Ejecutar("mount -t tmpfs -o size=1m vyrprueba '" + Data() + "' 2>/dev/null") != 0)
                 return false;
             vyr::MarkDownloadFolder(Data());
             return vyr_tests::Ejecutar("mount -o remount,ro '" + Data() + "' 2>/dev/null") == 0;
         },
         "disco de solo lectura al escribir uno.bin", folder, 3},
    };
    for (const auto& c : caseRows) {
        fs::remove_all(Data());
        const bool done = c.prepare();
        if (!done) {
            vyr_tests::Ejecutar("umount '" + Data() + "' 2>/dev/null");
            std::cout << "[ SKIPPED  ] " << c.name << ": no read-only disk can be made here\n";
            continue;
        }
        ::setenv("VYR_DATA_URL", c.url.c_str(), 1);
        ::setenv("VYR_SHOTS", dir.c_str(), 1);
        fs::remove(dir + "/shot_download.png");
        Launch();
        EXPECT_EQ(Finish(), 1) << c.name;
        vyr_tests::Ejecutar("umount '" + Data() + "' 2>/dev/null");
        const std::string s = Output();
        const std::size_t display = s.find("No se pudieron descargar los datos - ");
        ASSERT_NE(display, std::string::npos) << c.name << "\n" << s;
        const std::string logLine = s.substr(display, s.find("VYR ", display) - display);
        EXPECT_NE(logLine.find(c.cause), std::string::npos) << c.name << "\n" << logLine;
        EXPECT_NE(logLine.find(c.dice), std::string::npos) << c.name << "\n" << logLine;
        // The picture of the screen as it ended: the detail's rows of its light orange text, the engine's
        // error and under it the line that names the place (the server's, long, takes two).
        const PngPicture png(dir + "/shot_download.png");
        ASSERT_EQ(png.w, 1280) << c.name;
        int bands = 0;
        bool inBand = false;
        for (int y = 0; y < png.h; ++y) {
            const bool shownText = png.Near(0, y, png.w, y + 1, {255, 205, 130, 255}, 30) > 0;
            bands += shownText && !inBand ? 1 : 0;
            inBand = shownText;
        }
        EXPECT_EQ(bands, c.lines) << c.name;
    }
}

TEST_F(VyrClientProcess, MissingShaderPacksStopTheStart)
{
    fs::create_directories(dir + "/vacio");
    ::setenv("VYR_BUNDLE", (dir + "/vacio").c_str(), 1);
    WriteTables();
    Launch({"sin_descarga=1"});
    EXPECT_EQ(Finish(), 1);
    const std::string logLine =
        "shaders no copiados de " + dir + "/vacio: ffp_ps_glsl.pak, ffp_pipe_glsl.pak, rwvs_ffp/lista.txt";
    EXPECT_EQ(ReadFile(Data() + "/create_fail.txt"), logLine + "\n");
    EXPECT_NE(Output().find("VYR " + logLine), std::string::npos) << Output();
    EXPECT_EQ(Output().find("VYR cliente iniciado"), std::string::npos);
}

TEST_F(VyrClientProcess, StartsWithoutSoundAndNamesMissingData)
{
    ::setenv("SDL_AUDIO_DRIVER", "ninguno", 1);
    ::setenv("VYR_QUIT_AFTER_MS", "300", 1);
    WriteTables();
    Launch({"sin_descarga=1"});
    EXPECT_EQ(Finish(), 0) << Output();
    const std::string s = Output();
    EXPECT_NE(s.find("VYR no sound device ("), std::string::npos) << s;
    EXPECT_NE(s.find("VYR cliente iniciado"), std::string::npos) << s;
    EXPECT_NE(s.find("VYR sin_descarga=1 but data is missing in " + Data() + ": datos_version.txt"), std::string::npos)
        << s;
}

// Without one of its tables the start stops at the simulation layer: one line
// in the failure file, the table named in the log, no frame loop.
TEST_F(VyrClientProcess, AMissingTableStopsTheStart)
{
    const struct {
        const char* file;
        const char* kind;
    } caseRows[] = {
        {"Table_Item_Data", "CItemTable"},
        {"Table_Text_All_Data", "CTextAllTable"},
        {"table_object_demo", "CObjectTable"}, // named by the demo world's record
    };
    for (const auto& testCase : caseRows) {
        SCOPED_TRACE(testCase.file);
        fs::remove_all(Data());
        WriteTables(testCase.file);
        Launch({"sin_descarga=1"});
        EXPECT_EQ(Finish(), 1) << Output();
        EXPECT_EQ(ReadFile(Data() + "/create_fail.txt"), "CreateSubSystem failed at VyrApplication:627\n");
        const std::string s = Output();
        EXPECT_NE(s.find(std::string("VYR TABLA: InitializeTable() failed.(Table : ") + testCase.kind + ")"),
                  std::string::npos)
            << s;
        // The file itself and what is wrong with it.
        EXPECT_NE(s.find(std::string("VYR TABLA: Table file ")), std::string::npos) << s;
        EXPECT_NE(s.find(std::string(testCase.file) + "."), std::string::npos) << s;
        EXPECT_NE(s.find(std::string(": missing (in no pack and not in the folder).(Table : ") + testCase.kind + ")"),
                  std::string::npos)
            << s;
        EXPECT_NE(s.find("VYR CVyrApplication::Create fallo: CreateSubSystem failed at VyrApplication:627"),
                  std::string::npos)
            << s;
        EXPECT_EQ(s.find("VYR cliente iniciado"), std::string::npos) << s;
    }
}

// A damaged first font stops the start naming the font file and its cause,
// in the log and the failure file, and the run ends with 1.
TEST_F(VyrClientProcess, ADamagedFontStopsTheStartNamingTheFile)
{
    WriteTables();
    const std::string font = Data() + "/font/DejaVuSans.ttf";
    ASSERT_TRUE(fs::exists(font));
    const std::string whole = ReadFile(font);
    fs::remove(font);
    std::ofstream(font, std::ios::binary) << whole.substr(0, whole.size() / 2);
    Launch({"sin_descarga=1"});
    EXPECT_EQ(Finish(), 1) << Output();
    const std::string s = Output();
    EXPECT_NE(s.find("VYR font font/DejaVuSans.ttf: damaged, not a font that can be read"), std::string::npos) << s;
    EXPECT_EQ(ReadFile(Data() + "/create_fail.txt"),
              "CreateSubSystem failed at VyrApplication:595: font font/DejaVuSans.ttf: damaged, not a font that can be "
              "read\n");
    EXPECT_NE(s.find("VYR No se puede jugar con la carpeta de datos "), std::string::npos) << s;
    EXPECT_NE(s.find("Quita sin_descarga=1 para bajarlos. font font/DejaVuSans.ttf: damaged"), std::string::npos)
        << "the failure screen's cause names the font";
    EXPECT_EQ(s.find("VYR cliente iniciado"), std::string::npos) << s;
    // Taken down before it ends: nothing it made is left for the leak checker.
    EXPECT_EQ(s.find("LeakSanitizer"), std::string::npos) << s;
}

TEST_F(VyrClientProcess, LogsItsStagesAgainstTheLoginServerItIsNamed)
{
    vyr::netpeer::ScriptedPeer peer;
    ASSERT_TRUE(peer.Ok());
    WriteTables();
    ::setenv("VYR_QUIT_AFTER_MS", "2500", 1);
    const std::string png = dir + "/login.png";
    ::setenv("VYR_SHOT", png.c_str(), 1);
    Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port())});
    auto conn = peer.Accept(30000);
    ASSERT_TRUE(conn) << Output();
    ASSERT_TRUE(WaitForText("VYR login state=4")) << Output();
    EXPECT_EQ(Finish(), 0) << Output();
    ::unsetenv("VYR_SHOT");
    const std::string s = Output();
    for (const char* line : {"VYR stage create LogIn", "VYR stage LogIn created", "VYR login state=2",
                             "VYR login: connecting to 127.0.0.1:"})
        EXPECT_NE(s.find(line), std::string::npos) << line << "\n" << s;
#if VYR_HAS_ENGINE
    EXPECT_TRUE(fs::exists(png)) << s;
#endif
}

TEST_F(VyrClientProcess, TheBuiltClientFindsTheBundleBesideIt)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the bundle holds the GPU layer's shaders");
#endif
    WriteTables();
    ::unsetenv("VYR_BUNDLE");
    ::setenv("VYR_QUIT_AFTER_MS", "300", 1);
    Launch({"sin_descarga=1"});
    EXPECT_EQ(Finish(), 0) << Output();
    EXPECT_EQ(Output().find("sin rutas del sandbox"), std::string::npos) << Output();
    EXPECT_NE(Output().find("VYR cliente iniciado"), std::string::npos) << Output();
}

TEST_F(VyrClientProcess, AMalformedServerArgumentIsSaidAndTheFileKept)
{
    WriteTables();
    ::setenv("VYR_QUIT_AFTER_MS", "500", 1);
    Launch({"sin_descarga=1", "server=nohaypuerto"});
    EXPECT_EQ(Finish(), 0) << Output();
    EXPECT_NE(Output().find("server=nohaypuerto is not <host>:<port>"), std::string::npos) << Output();
}

// A login server that is not there: the screen says so in a box the player
// closes, in the data's own words.
TEST_F(VyrClientProcess, AClosedLoginServerIsShownInAnAlarmBox)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    WriteTables();
    ::setenv("VYR_QUIT_AFTER_MS", "5000", 1);
    const std::string png = dir + "/closed.png";
    ::setenv("VYR_SHOT", png.c_str(), 1);
    Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(vyr_tests::PortFree())});
    EXPECT_EQ(Finish(), 0) << Output();
    ::unsetenv("VYR_SHOT");
    EXPECT_EQ(Output().find("Couldnt find text for key"), std::string::npos) << Output();
    const PngPicture shot(png);
    ASSERT_EQ(shot.w, 1024) << Output();
    EXPECT_GT(shot.Bright(255, 305, 730, 365, {230, 230, 230}), 400) << "the alarm's two lines of text";
    const auto buttonName = shot.At(400, 430);
    EXPECT_NEAR(buttonName[0], 237, 3) << "its Aceptar button";
    EXPECT_NEAR(buttonName[1], 131, 3) << "its Aceptar button";
    EXPECT_NEAR(buttonName[2], 21, 3) << "its Aceptar button";
}

// Data that lacks an alarm's text shows no box for it: the failure is only
// logged, and no AcceptStep button stands on the screen.
TEST_F(VyrClientProcess, AnAlarmWithoutItsTextShowsNoBoxAndIsLogged)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    WriteTables();
    const std::string language = Data() + "/language/local_data.dat";
    std::vector<std::pair<std::string, std::wstring>> textList;
    const CDisplayParser writtenOnes(language);
    for (const auto& [key, shownText] : writtenOnes.GetDataMap())
        if (key != "DST_ACCOUNT_SERVER_CONNECT_FAIL")
            textList.emplace_back(key, shownText);
    ASSERT_TRUE(vyr_dialogs_tools::LanguageFileWriter::WriteDisplayTexts(language, textList));
    ::setenv("VYR_QUIT_AFTER_MS", "5000", 1);
    const std::string png = dir + "/no_text.png";
    ::setenv("VYR_SHOT", png.c_str(), 1);
    Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(vyr_tests::PortFree())});
    EXPECT_EQ(Finish(), 0) << Output();
    ::unsetenv("VYR_SHOT");
    EXPECT_NE(Output().find("Couldnt find text for key: DST_ACCOUNT_SERVER_CONNECT_FAIL"), std::string::npos)
        << Output();
    const PngPicture shot(png);
    ASSERT_EQ(shot.w, 1024) << Output();
    // The AcceptStep button's orange, a 240 x 64 face, would stand in a box's lower half.
    EXPECT_LT(shot.Cloth(232, 384, 792, 560, {237, 131, 21, 255}, 3), 500) << "no box, no Aceptar button";
}

// Where a screen size's login layout draws its exit button (two corners and
// its centre, and a point just outside when the test asks), its account box
// and the version.
struct SLoginLayout {
    int width, height;
    std::array<int, 2> cornerOutput, otherCornerOutput, centerOutput;
    std::array<int, 2> outOutput; // -1: not checked
    std::array<int, 4> count;      // x0, y0, x1, y1
    int accountLeast;
    std::array<int, 4> version;
    int minimumVersion;
};

// The client in a real window on an X server (Xvfb at 1280 x 800), driven
// with xdotool and read back with ImageMagick's import.
namespace {

// The data in a folder, less the player's own files, as the manifest of a download, each file with the
// state line a finished download left; copied into `served` when it is given.
vyr::Manifiesto RecordTheData(const std::string& data, const std::string& served)
{
    vyr::Manifiesto m;
    m.version = "demo-1";
    for (const auto& e : fs::recursive_directory_iterator(data)) {
        const std::string path = fs::relative(e.path(), data).generic_string();
        if (!e.is_regular_file() || path.rfind("user/", 0) == 0 || path.rfind("datos_", 0) == 0)
            continue;
        const std::string bytes = ReadFile(e.path().string());
        vyr::Sha256 sha;
        sha.Sumar(bytes.data(), bytes.size());
        vyr::ArchivoManifiesto a;
        a.ruta = path;
        a.sha = sha.Hex();
        a.tamano = static_cast<std::int64_t>(bytes.size());
        m.total += a.tamano;
        m.archivos.push_back(a);
        if (!served.empty()) {
            fs::create_directories(fs::path(served) / fs::path(path).parent_path());
            fs::copy_file(e.path(), fs::path(served) / path);
        }
        vyr::AnotarEstado(vyr::JoinPath(data, vyr::kStateFile), a, vyr::FileStampOf(vyr::JoinPath(data, path)));
    }
    return m;
}

// A data folder as a download left it, its manifest saved, with its item table written to since.
void DamageTheItemTable(const std::string& data)
{
    const vyr::Manifiesto m = RecordTheData(data, std::string());
    std::ofstream(data + "/" + vyr::kManifestFile, std::ios::binary) << vyr_tests::TextManifest(m);
    const fs::path table = fs::path(data) / "data" / "table_item_data.rdf";
    std::fstream f(table, std::ios::binary | std::ios::in | std::ios::out);
    const auto size = static_cast<std::streamoff>(fs::file_size(table));
    f.seekp(size / 2);
    f << std::string(static_cast<size_t>(size / 8), '\x7f');
}

constexpr const char* kDamagedTableReason = "El archivo data/table_item_data.rdf de la carpeta de datos está dañado. "
                                            "Quita sin_descarga=1 para bajarlo de nuevo.";

} // namespace

class VyrClientWindow : public VyrClientProcess
{
protected:
    void SetUp() override
    {
        VyrClientProcess::SetUp();
#if !VYR_HAS_ENGINE
        VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
        const bool haveTools = vyr_tests::Ejecutar("command -v Xvfb && command -v xdotool && command -v import") == 0;
        VYR_SKIP_UNLESS_INSTALLED(haveTools, "needs Xvfb, xdotool and ImageMagick's import");
        // The server picks a free display itself and writes its number on a line of its own: a display
        // chosen here could be another run's, whose server these tests would then drive.
        // It never resets: a server left by its last client (a check here, the client between two runs)
        // would reset, and a program connecting during the reset could not open the display.
        const std::string extent = std::to_string(width) + "x" + std::to_string(height) + "x24";
        ASSERT_TRUE(xvfb.Launch(
            {"/usr/bin/Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", extent, "-nolisten", "tcp"},
            "/dev/null", dir + "/xvfb.txt"));
        // The number is written once the server accepts connections (guards of 60 s against a hang).
        Until(
            [&] {
                std::istringstream said(ReadFile(dir + "/xvfb.txt"));
                for (std::string line; std::getline(said, line);)
                    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                        screen = ":" + line;
                return !screen.empty() || !xvfb.Alive();
            },
            60);
        ASSERT_FALSE(screen.empty()) << ReadFile(dir + "/xvfb.txt");
        const bool up = Until([&] { return X("xdotool getdisplaygeometry") == 0 || !xvfb.Alive(); }, 60) && xvfb.Alive();
        ASSERT_TRUE(up) << ReadFile(dir + "/xvfb.txt");
        ::setenv("DISPLAY", screen.c_str(), 1);
        ::setenv("SDL_VIDEO_DRIVER", "x11", 1);
        // The X server's own picture of the window is read: every frame is drawn.
        ::unsetenv("RWGPU_READS_ONLY");
        if (!withManager) {
            // No window manager to place it: the window opens where these tests read it, at the
            // screen's corner and at 1024 x 768, as the player left it.
            fs::create_directories(dir + "/prefs");
            std::ofstream(dir + "/prefs/vyr.ini") << "[Ventana]\nX=0\nY=0\nAncho=1024\nAlto=768\n";
            return;
        }
        const bool haveWm = vyr_tests::Ejecutar("command -v openbox && command -v xprop && command -v wmctrl") == 0;
        VYR_SKIP_UNLESS_INSTALLED(haveWm, "needs openbox, xprop and wmctrl");
        ASSERT_TRUE(manager.Launch({"/usr/bin/openbox", "--sm-disable"}, "/dev/null", dir + "/openbox.txt"));
        // The manager has taken the display once it names its check window on the root (a guard of
        // 60 s against a hang; a manager that ended is not waited for).
        const bool ready = Until(
            [&] { return X("xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'") == 0 || !manager.Alive(); },
            60) && manager.Alive();
        ASSERT_TRUE(ready) << ReadFile(dir + "/openbox.txt");
    }
    void TearDown() override
    {
        if (manager.Pid() > 0) {
            manager.Signal(SIGTERM);
            EXPECT_NE(manager.Wait(kEndMs), vyr_tests::Process::kStillRunning) << "the window manager never ended";
        }
        if (xvfb.Pid() > 0) {
            xvfb.Signal(SIGTERM);
            EXPECT_NE(xvfb.Wait(kEndMs), vyr_tests::Process::kStillRunning) << "the X server never ended";
        }
        VyrClientProcess::TearDown();
    }
    // Asks `ready` every 50 ms until it holds (a guard of `secondCount` against a hang, not a measure).
    static bool Until(const std::function<bool()>& ready, int secondCount)
    {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(secondCount);
        while (!ready()) {
            if (std::chrono::steady_clock::now() >= fin)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }
    // Waits until the window manager manages a window of this title (in its list of clients).
    bool WaitManaged(const std::string& title)
    {
        return Until([&] { return X("wmctrl -l | grep -q ' " + title + "$'") == 0; }, 60);
    }
    int X(const std::string& order, std::string* output = nullptr)
    {
        return vyr_tests::Ejecutar("DISPLAY=" + screen + " " + order, output);
    }
    // Captures the screen until `ready` holds of it (a guard of 10 s, not a measure); the last capture.
    PngPicture WaitScreen(const std::function<bool(const PngPicture&)>& ready)
    {
        const std::string png = dir + "/screen.png";
        for (int i = 0; i < 200; ++i) {
            X("import -window root " + png);
            PngPicture shot(png);
            if (shot.w == width && ready(shot))
                return shot;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return PngPicture(png);
    }

    void LoginLaidOutForItsSize(const SLoginLayout& l);
    void TheBoxOfAFolderNotTheGamesFitsTheScreen();

    // The X server's screen, as large as the largest window a test makes.
    int width = 1280, height = 800;
    // Whether a window manager runs on the X server (it frames and places the windows).
    bool withManager = false;
    std::string screen;
    vyr_tests::Process xvfb;
    vyr_tests::Process manager;
};

// The same on a 1920 x 1080 screen.
class VyrClientWindowFullHd : public VyrClientWindow
{
protected:
    VyrClientWindowFullHd()
    {
        width = 1920;
        height = 1080;
    }
};

// The same on a 1280 x 720 screen.
class VyrClientWindow720 : public VyrClientWindow
{
protected:
    VyrClientWindow720() { height = 720; }
};

// The same under a window manager (openbox), which frames and places the windows.
class VyrClientWindowWithManager : public VyrClientWindow
{
protected:
    VyrClientWindowWithManager() { withManager = true; }
    // One number of an X tool's output line that begins with `key` (-1 when absent).
    static std::vector<int> Numbers(const std::string& shownText, const std::string& key)
    {
        std::vector<int> numbers;
        const std::size_t at = shownText.find(key);
        if (at == std::string::npos)
            return numbers;
        std::istringstream logLine(shownText.substr(at + key.size(), shownText.find('\n', at) - at - key.size()));
        for (std::string piece; std::getline(logLine, piece, ',');)
            numbers.push_back(std::atoi(piece.c_str()));
        return numbers;
    }
};

// A first start under a window manager: the window is placed with its whole
// frame on the screen, title bar and close button included, and a click on
// that button ends the client as a close does (exit code 0).
TEST_F(VyrClientWindowWithManager, TheTitleBarIsOnTheScreenAndItsCloseButtonEndsTheClient)
{
    ::setenv("VYR_QUIT_AFTER_MS", "120000", 1); // a guard: the click ends the run
    WriteTables();
    Launch({"sin_descarga=1"});
    ASSERT_TRUE(WaitForText("VYR stage LogIn created")) << Output();
    std::string id;
    ASSERT_EQ(X("xdotool search --sync --name '^Vyr$' | head -1", &id), 0);
    id = id.substr(0, id.find('\n'));
    ASSERT_FALSE(id.empty());
    // The frame the manager put around the window: its extents, once it has set them, and where the window is,
    // once the manager has shown it and given it the size it asked (on a loaded machine that can come after
    // the client has gone on).
    std::vector<int> edges;
    std::string info;
    Until(
        [&] {
            std::string extents;
            X("xprop -id " + id + " _NET_FRAME_EXTENTS", &extents);
            edges = Numbers(extents, "= ");
            info.clear();
            X("xwininfo -id " + id, &info);
            return edges.size() == 4 && info.find("Map State: IsViewable") != std::string::npos &&
                   Numbers(info, "Width:") == std::vector<int>{1152} && Numbers(info, "Height:") == std::vector<int>{720};
        },
        60);
    ASSERT_EQ(edges.size(), 4u) << "no frame from the window manager";
    ASSERT_NE(info.find("Map State: IsViewable"), std::string::npos) << info;
    const std::vector<int> x = Numbers(info, "Absolute upper-left X:");
    const std::vector<int> y = Numbers(info, "Absolute upper-left Y:");
    const std::vector<int> w = Numbers(info, "Width:");
    const std::vector<int> h = Numbers(info, "Height:");
    ASSERT_TRUE(x.size() == 1 && y.size() == 1 && w.size() == 1 && h.size() == 1) << info;
    const int leftEdge = x[0] - edges[0], rightSide = x[0] + w[0] + edges[1];
    const int up = y[0] - edges[2], bottom = y[0] + h[0] + edges[3];
    // Nothing kept: the window opens at the size the 1280 x 800 screen is drawn at (its short side scaled to
    // 720), and keeps it: the demo's stored mode names no size.
    EXPECT_NE(Output().find("VYR window 1152x720"), std::string::npos) << Output();
    EXPECT_EQ(w[0], 1152);
    EXPECT_EQ(h[0], 720);
    EXPECT_GE(up, 0) << "the title bar below the screen's top";
    EXPECT_GE(leftEdge, 0);
    EXPECT_LE(rightSide, width);
    EXPECT_LE(bottom, height);
    ASSERT_GT(edges[2], 8) << "a title bar";
    // The title bar drawn where the frame says: across its width, not the screen's black.
    const int rowTitle = up + edges[2] / 2;
    const PngPicture shot = WaitScreen([&](const PngPicture& p) {
        return p.At((leftEdge + rightSide) / 2, rowTitle) != std::array<int, 3>{0, 0, 0};
    });
    int titleText = 0;
    for (int i = leftEdge + 4; i < rightSide - 4; ++i)
        titleText += shot.At(i, rowTitle) != std::array<int, 3>{0, 0, 0} ? 1 : 0;
    EXPECT_GT(titleText, (rightSide - leftEdge) * 9 / 10) << "the title bar on the screen";
    // The close button, the last of the title bar's buttons at its right end.
    X("xdotool mousemove " + std::to_string(rightSide - 9) + " " + std::to_string(rowTitle) + " click 1");
    if (!WaitForText("VYR salida resultado", 30))
        client.Signal(SIGKILL);
    EXPECT_EQ(Finish(), 0) << Output();
}

// The same on a 1920 x 1080 screen.
class VyrClientWindowWithManagerFullHd : public VyrClientWindowWithManager
{
protected:
    VyrClientWindowWithManagerFullHd()
    {
        width = 1920;
        height = 1080;
    }
    // The client's window as the X server has it: its size once the manager shows it ({} when it never does).
    std::vector<int> WindowSize()
    {
        std::string id;
        if (X("xdotool search --sync --name '^Vyr$' | head -1", &id) != 0)
            return {};
        id = id.substr(0, id.find('\n'));
        std::string info;
        Until(
            [&] {
                info.clear();
                X("xwininfo -id " + id, &info);
                return info.find("Map State: IsViewable") != std::string::npos;
            },
            60);
        const std::vector<int> w = Numbers(info, "Width:"), h = Numbers(info, "Height:");
        return w.size() == 1 && h.size() == 1 ? std::vector<int>{w[0], h[0]} : std::vector<int>{};
    }
};

// A first start in a window under a window manager, with the demo's stored options as a windowed
// scripts/run writes them: the window opens at the 1280 x 720 the screen gives and keeps it, at the login
// screen and on to the character creation screen.
TEST_F(VyrClientWindowWithManagerFullHd, TheFirstStartKeepsItsWindowFromTheLoginToTheCreationScreen)
{
    ::setenv("VYR_QUIT_AFTER_MS", "180000", 1); // a guard: the test ends the run
    ::setenv("VYR_FRAME_MS", "16", 1);
    ::setenv("VYR_SHOTS", dir.c_str(), 1);
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    WriteTables();
    // The road in at 1280 x 720 up to the character screen, its "create" card, and the creation screen's
    // picture; then the client waits there for the end.
    const std::string entry = ReadFile(RoadsFolder() / "entry_1280x720.txt");
    const std::string upTo = "wait VYR character state=14\n";
    const std::size_t at = entry.find(upTo);
    ASSERT_NE(at, std::string::npos);
    std::ofstream(dir + "/road.txt") << entry.substr(0, at + upTo.size())
                                     << "frames 10\nclick 1034 488\nwait VYR character state=8\nframes 10\n"
                                        "shot shot_creation_window.png\nwait VYR the case ends the run\n";
    Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
            "script=" + dir + "/road.txt"});
    ASSERT_TRUE(WaitForText("VYR login state=4")) << Output();
    EXPECT_NE(Output().find("VYR window 1280x720"), std::string::npos) << Output();
    EXPECT_EQ(WindowSize(), (std::vector<int>{1280, 720})) << "at the login screen: " << Output();
    const bool created = WaitForText("VYR shot " + dir + "/shot_creation_window.png", 120);
    EXPECT_TRUE(created) << Output();
    if (created) {
        EXPECT_EQ(WindowSize(), (std::vector<int>{1280, 720})) << "at the creation screen";
        const PngPicture creation(dir + "/shot_creation_window.png");
        EXPECT_EQ(creation.w, 1280);
        EXPECT_EQ(creation.h, 720);
    }
    EXPECT_EQ(Output().find("VYR windowed mode"), std::string::npos) << "no mode change: " << Output();
    client.Signal(SIGTERM);
    Finish();
    peer.Stop();
}

// The client made the layout's size on the X server: the login screen laid
// out for it (not stretched), and a click on the exit button where it is now
// drawn ends the client.
void VyrClientWindow::LoginLaidOutForItsSize(const SLoginLayout& l)
{
    ::setenv("VYR_QUIT_AFTER_MS", "120000", 1); // a guard: the click ends the run
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    WriteTables();
    Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login))});
    ASSERT_TRUE(WaitForText("VYR login state=4")) << Output();
    ASSERT_EQ(
        X("xdotool search --sync --name Vyr windowsize %@ " + std::to_string(l.width) + " " + std::to_string(l.height)),
        0);
    // The exit button, drawn in its grey.
    const std::array<int, 3> gray{90, 90, 110};
    const PngPicture shot = WaitScreen([&](const PngPicture& p) {
        return p.At(l.cornerOutput[0], l.cornerOutput[1]) == gray &&
               p.At(l.otherCornerOutput[0], l.otherCornerOutput[1]) == gray;
    });
    ASSERT_EQ(shot.w, l.width);
    EXPECT_EQ(shot.At(l.centerOutput[0], l.centerOutput[1]), gray) << "the exit button at its place";
    if (l.outOutput[0] >= 0) {
        EXPECT_NE(shot.At(l.outOutput[0], l.outOutput[1]), gray) << "and no wider";
    }
    EXPECT_GT(shot.Bright(l.count[0], l.count[1], l.count[2], l.count[3], {230, 230, 230}), l.accountLeast)
        << "the account box, 480 wide";
    EXPECT_GT(shot.Bright(l.version[0], l.version[1], l.version[2], l.version[3], {150, 150, 150}), l.minimumVersion)
        << "the version at the bottom right";
    X("xdotool mousemove " + std::to_string(l.centerOutput[0]) + " " + std::to_string(l.centerOutput[1]) + " click 1");
    if (!WaitForText("VYR salida resultado"))
        client.Signal(SIGKILL);
    EXPECT_EQ(Finish(), 0) << Output();
}

// A folder of other files with a long name, as a player's own folders have: SDL's box, as wide
// as its longest line, stands whole on the screen, its OK button in it.
void VyrClientWindow::TheBoxOfAFolderNotTheGamesFitsTheScreen()
{
    const std::string foreign = dir + "/Documentos de la familia con un nombre bastante largo/fotos de las vacaciones " +
                              "del verano pasado/a_folder_with_a_very_long_name_and_not_one_blank_anywhere_in_it";
    fs::create_directories(foreign + "/fotos");
    std::ofstream(foreign + "/notas.txt") << "la compra";
    std::ofstream(foreign + "/agenda.txt") << "a";
    ::setenv("VYR_DATA_URL", "http://127.0.0.1:1/", 1);
    Launch({"datos=" + foreign});
    ASSERT_TRUE(WaitForText("no es la de los datos del juego")) << Output();
    // The box's window, by its title (which xdotool does not read, SDL writing it as UTF-8): its size
    // and where it stands on the screen, as the X server's tree of windows gives them.
    std::string info;
    for (int i = 0; i < 200 && info.empty(); ++i) {
        X("xwininfo -root -tree | grep '\"VYR\":'", &info);
        if (info.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_FALSE(info.empty()) << "no box";
    int w = 0, h = 0, x = -1, y = -1;
    ASSERT_EQ(std::sscanf(info.substr(info.find("()") + 2).c_str(), " %dx%d+%d+%d", &w, &h, &x, &y), 4) << info;
    EXPECT_GE(x, 0) << info;
    EXPECT_LE(x + w, width) << info;
    EXPECT_GE(y, 0) << info;
    EXPECT_LE(y + h, height) << info;
    EXPECT_GT(w, 200) << info;
    // The OK button drawn at the foot of the box, where it is on the screen.
    const std::array<std::uint8_t, 4> buttonName{105, 102, 99, 255};
    const PngPicture shot =
        WaitScreen([&](const PngPicture& p) { return p.Near(0, 0, p.w, p.h, buttonName, 0) > 1500; });
    EXPECT_GT(shot.Near(std::max(x, 0), std::max(y, 0), std::min(x + w, width), std::min(y + h, height), buttonName, 0), 1500)
        << "the OK button";
    EXPECT_TRUE(client.Alive()) << "the box waits for the player";
    client.Signal(SIGKILL);
    Finish();
}

TEST_F(VyrClientWindow720, TheBoxOfAFolderNotTheGamesFitsTheScreen)
{
    TheBoxOfAFolderNotTheGamesFitsTheScreen();
}

TEST_F(VyrClientWindowFullHd, TheBoxOfAFolderNotTheGamesFitsTheScreen)
{
    TheBoxOfAFolderNotTheGamesFitsTheScreen();
}

// The download failed with its window on the screen: closed there, the client ends with an error,
// and with no box after the screen that said why.
TEST_F(VyrClientWindowWithManager, ClosingTheDownloadsFailureScreenEndsTheClientWithAnError)
{
    ::setenv("VYR_QUIT_AFTER_MS", "120000", 1); // a guard: the close ends the run
    ::setenv("VYR_DATA_URL", "http://127.0.0.1:1/", 1);
    Launch();
    ASSERT_TRUE(WaitForText("VYR DESCARGA failure on screen, waiting for Reintentar")) << Output();
    // The close goes through the manager, which must have the window among its clients first.
    ASSERT_TRUE(WaitManaged("Vyr"));
    ASSERT_EQ(X("wmctrl -c Vyr"), 0);
    if (!WaitForText("VYR salida resultado", 30))
        client.Signal(SIGKILL);
    EXPECT_EQ(Finish(), 1) << Output();
    const std::string s = Output();
    EXPECT_NE(s.find("VYR DESCARGA window closed after the failure"), std::string::npos) << s;
    EXPECT_EQ(s.find("VYR quit asked during the download"), std::string::npos) << "not a clean quit: " << s;
}

// The failure screen in a window: its "Salir" is a button, and a click on it ends the client with an error.
TEST_F(VyrClientWindow, ClickingQuitOnTheFailureScreenEndsTheClientWithAnError)
{
    WriteTables();
    DamageTheItemTable(Data());
    ::setenv("VYR_QUIT_AFTER_MS", "120000", 1); // a guard: the click ends the run
    Launch({"sin_descarga=1"});
    ASSERT_TRUE(WaitForText("VYR failure screen waits: Salir")) << Output();
    // Laid out as the client lays it out at its window's size.
    vyr::VyrDescargaVC vc;
    vc.viewDidLoad();
    ASSERT_TRUE(vc.UseFont(Data() + "/font/DejaVuSans.ttf"));
    vc.titulo.texto = "VYR no puede seguir.";
    vc.detalle.texto = kDamagedTableReason;
    vc.barra.track = vc.background;
    vc.quit.hidden = false;
    ASSERT_TRUE(vc.LayOut(1280, 720));
    const SDL_FRect f = vc.quit.frame;
    // The button drawn where it answers, in the window wherever the screen put it.
    std::string geometry;
    ASSERT_EQ(X("xdotool search --sync --onlyvisible --name Vyr getwindowgeometry", &geometry), 0);
    int left = 0, top = 0;
    const std::size_t position = geometry.find("Position: ");
    ASSERT_NE(position, std::string::npos) << geometry;
    ASSERT_EQ(std::sscanf(geometry.c_str() + position, "Position: %d,%d", &left, &top), 2) << geometry;
    const int x0 = left + int(f.x), y0 = top + int(f.y), x1 = left + int(f.x + f.w), y1 = top + int(f.y + f.h);
    const std::array<std::uint8_t, 4> grey{200, 200, 210, 255};
    const PngPicture shot = WaitScreen([&](const PngPicture& p) { return p.Near(x0, y0, x1, y1, grey, 10) > 150; });
    EXPECT_GT(shot.Near(x0, y0, x1, y1, grey, 10), 150) << "the Salir button";
    EXPECT_TRUE(client.Alive()) << "the screen waits for the player";
    ASSERT_EQ(X("xdotool search --sync --name Vyr mousemove --window %1 " + std::to_string(int(f.x + f.w / 2)) + " " +
                std::to_string(int(f.y + f.h / 2)) + " click 1"),
              0);
    if (!WaitForText("VYR salida resultado", 30))
        client.Signal(SIGKILL);
    EXPECT_EQ(Finish(), 1) << Output();
    EXPECT_NE(Output().find("VYR failure screen chose: Salir"), std::string::npos) << Output();
}

// In a window, the failure screen's "Bajar de nuevo" is a button: clicked, the download fetches the damaged
// page and the client's own window comes back with the world.
TEST_F(VyrClientWindow, ClickingFetchAgainInAWindowFetchesThePageAndEntersTheWorld)
{
    WriteTables();
    const std::string www = dir + "/www";
    const vyr::Manifiesto m = RecordTheData(Data(), www);
    std::ofstream(www + "/manifiesto.json", std::ios::binary) << vyr_tests::TextManifest(m);
    ASSERT_TRUE(server.Launch(www));
    ::setenv("VYR_DATA_URL", server.Url("/").c_str(), 1);
    const fs::path page = fs::path(Data()) / "gui" / "TradeCart.frm";
    {
        std::fstream f(page, std::ios::binary | std::ios::in | std::ios::out);
        const auto size = static_cast<std::streamoff>(fs::file_size(page));
        f.seekp(size / 2);
        f << std::string(static_cast<size_t>(size - size / 2), '{');
    }
    for (const vyr::ArchivoManifiesto& a : m.archivos)
        if (a.ruta == "gui/TradeCart.frm")
            vyr::AnotarEstado(vyr::JoinPath(Data(), vyr::kStateFile), a, vyr::FileStampOf(page.string()));
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    ::setenv("VYR_QUIT_AFTER_MS", "180000", 1); // a guard
    // The road into the world by the scripted user, up to the failure; the choice is the player's click.
    std::string road = EntryScript();
    road.erase(road.rfind("wait VYR stage Game created\n"));
    std::ofstream(dir + "/input.txt") << road << "wait VYR failure screen waits\n";
    Launch({"server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)), "script=" + dir + "/input.txt"});
    ASSERT_TRUE(WaitForText("VYR failure screen waits: Bajar de nuevo or Salir", 120)) << Output();
    ASSERT_TRUE(WaitForText("VYR script finished")) << Output();
    vyr::VyrDescargaVC vc;
    vc.viewDidLoad();
    ASSERT_TRUE(vc.UseFont(Data() + "/font/DejaVuSans.ttf"));
    vc.titulo.texto = "VYR no puede seguir.";
    vc.detalle.texto = "La pantalla Game no se pudo crear: falta o está dañado gui\\TradeCart.frm. Se bajará de nuevo "
                       "al iniciar otra vez.";
    vc.barra.track = vc.background;
    vc.reintentar.titulo = "Bajar de nuevo";
    vc.reintentar.hidden = false;
    vc.quit.hidden = false;
    ASSERT_TRUE(vc.LayOut(1280, 720));
    const SDL_FRect f = vc.reintentar.frame;
    std::string geometry;
    ASSERT_EQ(X("xdotool search --sync --onlyvisible --name Vyr getwindowgeometry", &geometry), 0);
    int left = 0, top = 0;
    const std::size_t position = geometry.find("Position: ");
    ASSERT_NE(position, std::string::npos) << geometry;
    ASSERT_EQ(std::sscanf(geometry.c_str() + position, "Position: %d,%d", &left, &top), 2) << geometry;
    const int x0 = left + int(f.x), y0 = top + int(f.y), x1 = left + int(f.x + f.w), y1 = top + int(f.y + f.h);
    const std::array<std::uint8_t, 4> orange{255, 140, 20, 255};
    const PngPicture shot = WaitScreen([&](const PngPicture& p) { return p.Near(x0, y0, x1, y1, orange, 10) > 150; });
    EXPECT_GT(shot.Near(x0, y0, x1, y1, orange, 10), 150) << "the Bajar de nuevo button";
    ASSERT_EQ(X("xdotool mousemove " + std::to_string((x0 + x1) / 2) + " " + std::to_string((y0 + y1) / 2) +
                " click 1"),
              0);
    ASSERT_TRUE(WaitForText("VYR loading: in game", 120)) << Output();
    EXPECT_NE(Output().find("VYR failure screen chose: Bajar de nuevo"), std::string::npos) << Output();
    EXPECT_EQ(ReadFile(page.string()), ReadFile(www + "/gui/TradeCart.frm"));
    // The client's window is shown again, in its corner, and draws the world with its interface.
    const PngPicture world =
        WaitScreen([](const PngPicture& p) { return p.Bright(0, 0, 1024, 768, {120, 120, 120}) > 5000; });
    EXPECT_GT(world.Bright(0, 0, 1024, 768, {120, 120, 120}), 5000) << "the world in the client's window";
    client.Signal(SIGTERM);
    EXPECT_EQ(Finish(), -SIGTERM) << Output();
    peer.Stop();
}

// A real window made larger is laid out again at the new size.
TEST_F(VyrClientWindow, AWindowMadeLargerLaysOutAgainAndClicksHitWhatIsDrawn)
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
TEST_F(VyrClientWindowFullHd, AFullHdWindowIsLaidOutForItsSizeAndClicksHitWhatIsDrawn)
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
TEST_F(VyrClientWindow, TheNextStartOpensTheWindowAsItWasLeft)
{
    WriteTables();
    const auto geometry = [&] {
        X("xdotool search --sync --name Vyr getwindowgeometry > " + dir + "/geometry.txt");
        return ReadFile(dir + "/geometry.txt");
    };
    Launch({"sin_descarga=1"});
    ASSERT_TRUE(WaitForText("VYR stage LogIn created")) << Output();
    ASSERT_EQ(X("xdotool search --sync --name Vyr windowsize --sync %@ 1200 800"), 0);
    client.Signal(SIGTERM);
    EXPECT_EQ(Finish(), -SIGTERM) << Output();
    const std::string ini = ReadFile(dir + "/prefs/vyr.ini");
    EXPECT_NE(ini.find("Ancho=1200"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Alto=800"), std::string::npos) << ini;

    Launch({"sin_descarga=1"});
    ASSERT_TRUE(WaitForText("VYR stage LogIn created")) << Output();
    EXPECT_NE(geometry().find("Geometry: 1200x800"), std::string::npos) << geometry();
    // No window manager: the window is given the keyboard by hand.
    ASSERT_EQ(X("xdotool search --sync --name Vyr windowfocus --sync key F11"), 0);
    ASSERT_TRUE(WaitForText("VYR fullscreen=1")) << Output();
    client.Signal(SIGTERM);
    Finish();
    const std::string after = ReadFile(dir + "/prefs/vyr.ini");
    EXPECT_NE(after.find("PantallaCompleta=1"), std::string::npos) << after;
    EXPECT_NE(after.find("Ancho=1200"), std::string::npos) << "the windowed size stays: " << after;
}

// A person at the window, with no scripted user: the keys and clicks of a
// real X server (xdotool) take the client from the login into the world.
TEST_F(VyrClientWindow, APlayerAtTheWindowLogsInPicksAServerAndACharacterAndEntersTheWorld)
{
    ::setenv("VYR_QUIT_AFTER_MS", "180000", 1); // a guard
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    WriteTables();
    Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login))});
    ASSERT_TRUE(WaitForText("VYR login state=4")) << Output();
    // No window manager: the window is given the keyboard by hand; it opens at 1024 x 768 in the corner.
    ASSERT_EQ(X("xdotool search --sync --name Vyr windowfocus --sync"), 0);
    X("xdotool mousemove 680 307 click 1 type --delay 30 alice");
    X("xdotool key Tab type --delay 30 pw");
    X("xdotool mousemove 680 507 click 1");
    ASSERT_TRUE(WaitForText("VYR character state=4")) << Output();
    // The server list, once drawn: its first row, then AcceptStep.
    WaitScreen([](const PngPicture& p) { return p.Bright(340, 285, 700, 305, {150, 150, 150}) > 30; });
    X("xdotool mousemove 375 295 click 1");
    X("xdotool mousemove 441 557 click 1");
    ASSERT_TRUE(WaitForText("VYR character state=14")) << Output();
    // The character screen's Play, once drawn; then, once asked, no tutorial (Cancelar).
    const std::array<int, 3> play{255, 140, 20};
    WaitScreen([&](const PngPicture& p) { return p.At(511, 701) == play; });
    X("xdotool mousemove 511 701 click 1");
    const PngPicture question = WaitScreen([](const PngPicture& p) {
        return p.Near(280, 420, 520, 484, {237, 131, 21, 255}, 16) > 10000;
    });
    EXPECT_GT(question.Near(280, 420, 520, 484, {237, 131, 21, 255}, 16), 10000) << "the question's Aceptar";
    X("xdotool mousemove 643 451 click 1");
    ASSERT_TRUE(WaitForText("VYR loading: in game", 120)) << Output();
    const std::vector<std::string> orders = peer.Requests();
    EXPECT_NE(std::find(orders.begin(), orders.end(), "game UG_ENTER_WORLD"), orders.end());
    client.Signal(SIGTERM);
    EXPECT_EQ(Finish(), -SIGTERM) << Output();
}

// On a desktop a start that cannot go on says why in a window: the box names
// the missing table and where the whole log is.
TEST_F(VyrClientWindow, AStartThatCannotGoOnShowsWhyInAWindow)
{
    WriteTables("Table_Item_Data");
    Launch({"sin_descarga=1"});
    ASSERT_TRUE(WaitForText("VYR CVyrApplication::Create fallo")) << Output();
    // SDL's own box, drawn by its X11 driver: its dark grey face and its lighter OK button, placed
    // by the length of its lines in the machine's default font.
    const std::array<int, 3> face{56, 54, 53};
    const std::array<std::uint8_t, 4> buttonName{105, 102, 99, 255};
    const auto withButton = [&](const PngPicture& p) { return p.Near(0, 0, p.w, p.h, buttonName, 0) > 1500; };
    const PngPicture shot = WaitScreen([&](const PngPicture& p) { return p.At(640, 200) == face && withButton(p); });
    ASSERT_EQ(shot.w, 1280);
    EXPECT_EQ(shot.At(640, 200), face);
    EXPECT_TRUE(withButton(shot)) << "the OK button";
    EXPECT_TRUE(client.Alive()) << "the box waits for the player";
    client.Signal(SIGKILL);
    Finish();
    EXPECT_NE(Output().find("VYR TABLA: InitializeTable() failed.(Table : CItemTable)"), std::string::npos);
}

// The demo's script against the demo servers: real input events through the
// real screens from the login to the game's loading screen and into the demo
// world, each stage change in the log and one PNG per screen (the 1024 x 768
// offscreen window).
TEST_F(VyrClientProcess, TheScriptedUserPlaysFromTheLoginIntoTheWorld)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    WriteTables();
    ::setenv("VYR_SHOTS", dir.c_str(), 1);
    // Fixed 16 ms frames, as the demo's script counts them: a wall-clock pause would race a loaded machine's
    // frames and catch the effects and fades short of where they should be.
    ::setenv("VYR_FRAME_MS", "16", 1);
    // The demo's road, then a second picture of the world half a second after the first, and a
    // third once the avatar's spawn is over; then the avatar turns on the spot, right and back left.
    std::ofstream(dir + "/road.txt") << EntryScript()
                                       << "wait shot_game.png\nframes 31\nshot shot_game_2.png\n"
                                          "frames 156\nshot shot_game_3.png\n"
                                          "press D\nframes 20\nrelease D\npress A\nframes 20\nrelease A\n"
                                          "frames 2\nshot shot_game_4.png\n";
    Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
            "script=" + dir + "/road.txt"});
    const bool arrived = WaitForText("VYR shot " + dir + "/shot_game_4.png");
    client.Signal(SIGTERM);
    Finish();
    peer.Stop();
    ASSERT_TRUE(arrived) << Output();

    const std::string s = Output();
    std::size_t at = 0;
    for (const char* logLine :
         {"VYR script ", "VYR stage create LogIn", "VYR login state=4", "VYR login state=6", "VYR login state=8",
          "VYR stage delete LogIn", "VYR stage create Character", "VYR character state=4", "VYR character state=14",
          "VYR character state=20", "VYR character state=21", "VYR stage create Game", "VYR loading state=1",
          "VYR loading: in game"}) {
        at = s.find(logLine, at);
        ASSERT_NE(at, std::string::npos) << "in order: " << logLine << "\n" << s;
    }
    // The avatar is made hidden while the world loads, appears, then stands.
    at = 0;
    for (const char* logLine :
         {"avatar state State_Create", "avatar state State_Spawn", "avatar state State_Idle"}) {
        at = s.find(logLine, at);
        ASSERT_NE(at, std::string::npos) << "in order: " << logLine << "\n" << s;
    }
    const std::vector<std::string> orders = peer.Requests();
    at = 0;
    for (const char* asked : {"login UA_LOGIN_REQ", "character UC_LOGIN_REQ",
                               "character UC_CHARACTER_SERVERLIST_REQ", "character UC_CHARACTER_LOAD_REQ",
                               "character UC_CONNECT_WAIT_CHECK_REQ", "character UC_CHARACTER_SELECT_REQ",
                               "game UG_GAME_ENTER_REQ", "game UG_ENTER_WORLD", "game opcode 4025"}) {
        // A request without a name of its own is logged with its opcode and size.
        const auto it = std::find_if(orders.begin() + static_cast<std::ptrdiff_t>(at), orders.end(),
                                     [asked](const std::string& seen) {
                                         return seen == asked || seen.starts_with(std::string(asked) + " size ");
                                     });
        ASSERT_NE(it, orders.end()) << "in order: " << asked;
        at = static_cast<std::size_t>(it - orders.begin());
    }
    // The simulation's requests are named by their builder, with their bytes, and their sizes agree.
    EXPECT_NE(std::find_if(orders.begin(), orders.end(),
                           [](const std::string& seen) {
                               return seen.starts_with("game opcode 4025 size 3 SendCharReady b90f");
                           }),
              orders.end());
    for (const std::string& seen : orders)
        EXPECT_EQ(seen.find("(expected"), std::string::npos) << seen;

    using Rgb = std::array<int, 3>;
    const PngPicture login(dir + "/shot_login.png");
    ASSERT_EQ(login.w, 1024) << "shot_login.png";
    // The 2-D pass blends by vertex alpha: a surface shows its own colour under translucent layers (the account
    // box's white at 240 over the dark panel, over the screen's background picture).
    for (int c : login.At(680, 307))
        EXPECT_TRUE(c >= 240 && c <= 246) << "the account box: " << c;
    EXPECT_EQ(login.At(680, 507), (Rgb{255, 140, 20})) << "the login button";
    const PngPicture servers(dir + "/shot_servers.png");
    ASSERT_EQ(servers.w, 1024) << "shot_servers.png";
    // The name column's marker, an arrow pointing down in its 10 x 8 box at (474, 253).
    EXPECT_EQ(servers.At(479, 254), (Rgb{120, 180, 255})) << "a sort marker's wide top";
    const Rgb tip = servers.At(478, 259);
    EXPECT_TRUE(std::abs(tip[0] - 120) <= 4 && std::abs(tip[1] - 180) <= 4 && std::abs(tip[2] - 255) <= 4)
        << "its tip, filtered at its edge: " << tip[0] << "," << tip[1] << "," << tip[2];
    EXPECT_NE(servers.At(474, 259), (Rgb{120, 180, 255})) << "clear beside the tip";
    EXPECT_GT(servers.Bright(340, 285, 700, 355, {150, 150, 150}), 100) << "three farm rows";
    const PngPicture characters(dir + "/shot_characters.png");
    ASSERT_EQ(characters.w, 1024) << "shot_characters.png";
    // The cards are seen through over the backdrop's sky.
    EXPECT_EQ(characters.At(600, 220), (Rgb{76, 50, 17})) << "the first card, selected";
    EXPECT_EQ(characters.At(700, 420), (Rgb{40, 51, 81})) << "the third card";
    EXPECT_EQ(characters.At(511, 701), (Rgb{255, 140, 20})) << "Play";
    const PngPicture loading(dir + "/shot_loading.png");
    ASSERT_EQ(loading.w, 1024) << "shot_loading.png";
    EXPECT_GT(loading.Bright(540, 705, 640, 722, {200, 200, 200}), 30) << "\"Cargando...\"";
    EXPECT_GT(loading.Bright(30, 625, 130, 650, {200, 120, 0}), 30) << "the tip's title";
    // The page's movie behind them, the dusk over the camp, and under the title the tip itself in white.
    EXPECT_GT(loading.At(300, 300)[0], 60) << "the movie";
    EXPECT_GT(loading.Bright(32, 668, 496, 730, {200, 200, 200}), 300) << "the tip";
    EXPECT_EQ(s.find("invalid world resource version"), std::string::npos) << "the demo world's header is read";
    // The first frame in the world: the flat ground in its base colour below the horizon, the sky's
    // blue above it.
    const PngPicture gameScreen(dir + "/shot_game.png");
    ASSERT_EQ(gameScreen.w, 1024) << "shot_game.png";
    const Rgb ground{vyr_demo::kTerrainColor[0], vyr_demo::kTerrainColor[1], vyr_demo::kTerrainColor[2]};
    for (const auto& [x, y] : {std::pair{20, 740}, std::pair{512, 650}, std::pair{1000, 600}})
        EXPECT_EQ(gameScreen.At(x, y), ground) << "the ground at " << x << ", " << y;
    // The game camera looks down 10 degrees at the avatar: the horizon lies near the top.
    EXPECT_GT(gameScreen.Blues(320, 60, 800, 120, 255), 480 * 60 / 2) << "above the horizon";
    EXPECT_EQ(gameScreen.At(300, 300), ground) << "below the horizon";
    // White there is no text: the clouds never reach it over the blue.
    EXPECT_EQ(gameScreen.Bright(320, 0, 800, 200, {250, 250, 250}), 0) << "no developer overlay for a player";
    EXPECT_GT(gameScreen.Near(642, 15, 674, 47, {255, 215, 60, 255}, 30), 80) << "the season's icon: its star";
    EXPECT_GT(gameScreen.Near(642, 15, 674, 47, {130, 40, 110, 255}, 20), 300) << "on its ground";
    // The avatar stands in the middle of the view in the demo figure's colours, toon-shaded by the
    // ramp's lit or shaded half: its head above its shirt, its trousers down to the ground, the
    // ground either side of its feet.
    const auto& look = vyr_demo::kDemoLook;
    auto toneIn = [](const PngPicture& png, int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> color,
                     int tolerance) {
        std::array<std::uint8_t, 4> shadow = color;
        for (std::size_t i = 0; i < 3; ++i)
            shadow[i] = static_cast<std::uint8_t>(color[i] * vyr_demo::kDemoShadow / 255);
        return std::max(png.Near(x0, y0, x1, y1, color, tolerance), png.Near(x0, y0, x1, y1, shadow, tolerance));
    };
    auto tone = [&](int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> color, int tolerance) {
        return toneIn(gameScreen, x0, y0, x1, y1, color, tolerance);
    };
    EXPECT_GT(tone(490, 300, 535, 360, look.skin, 40), 200) << "the avatar's head";
    EXPECT_GT(tone(480, 360, 545, 410, look.top, 40), 800) << "its shirt";
    EXPECT_GT(tone(490, 410, 535, 500, look.legs, 30), 800) << "its trousers";
    EXPECT_EQ(tone(0, 300, 440, 768, look.top, 40) + tone(590, 300, 1024, 768, look.top, 40), 0);
    for (const auto& [x, y] : {std::pair{362, 490}, std::pair{662, 490}, std::pair{512, 520}})
        EXPECT_EQ(gameScreen.At(x, y), ground) << "the ground beside the avatar at " << x << ", " << y;
    EXPECT_EQ(s.find("Find not animation"), std::string::npos)
        << "the avatar plays its own animations, its turns on the spot among them";
    // Ahead on the right the start sector's "demo_fx" lays its cyan circle on the ground from the first frame.
    std::array<std::uint8_t, 4> circle{};
    for (std::size_t i = 0; i < 3; ++i)
        circle[i] = static_cast<std::uint8_t>((vyr_demo::kDemoFxCircleColor[i] * vyr_demo::kDemoFxCircleColor[3] +
                                                ground[i] * (255 - vyr_demo::kDemoFxCircleColor[3]) + 127) /
                                               255);
    EXPECT_GT(gameScreen.Near(620, 350, 780, 385, circle, 12), 1000) << "demo_fx's circle";
    EXPECT_EQ(gameScreen.Near(0, 0, 1024, 768, circle, 12), gameScreen.Near(620, 350, 780, 385, circle, 12))
        << "and nowhere else";
    EXPECT_EQ(s.find("Entity create failed."), std::string::npos);
    // The start sector places the brook's murmur by the pond, and the sound layer plays it.
    char stream[160];
    std::snprintf(stream, sizeof stream, "VYR game: sound %s at %.3f %.3f %.3f playing 1", vyr_demo::kSoundStream,
                  vyr_demo::kPositionStream[0], vyr_demo::kPositionStream[1], vyr_demo::kPositionStream[2]);
    EXPECT_LT(s.find(stream), s.find("VYR shot " + dir + "/shot_game.png")) << stream;
    // Ahead on the left the ground sinks into a pond: the lake's colour at the water's alpha over the ground.
    std::array<std::uint8_t, 4> water{};
    const unsigned alpha = vyr_demo::kWaterColor >> 24;
    for (std::size_t i = 0; i < 3; ++i)
        water[i] = static_cast<std::uint8_t>((vyr_demo::kDemoLakeColor[i] * alpha + ground[i] * (255 - alpha) + 127) / 255);
    EXPECT_GT(gameScreen.Near(0, 320, 400, 400, water, 6), 8000) << "the pond";
    // Its foam, lighter than the water, where water meets the shore.
    EXPECT_GT(gameScreen.Bright(0, 300, 420, 400, {70, 140, 125}), 300) << "the shore's foam";
    // (The minimap in the top right corner draws the pond too, its edge blended with the grass.)
    EXPECT_EQ(gameScreen.Near(440, 0, 1024, 768, water, 6) - gameScreen.Near(1024 - 192 - 10, 0, 1024, 200, water, 6), 0)
        << "and no water to the right";
    // Half a second later the idle has moved the figure within its box, and nothing else.
    const PngPicture after(dir + "/shot_game_2.png");
    ASSERT_EQ(after.w, 1024) << "shot_game_2.png";
    int moved = 0, outside = 0;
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
            const bool inBox = x >= 470 && x < 555 && y >= 290 && y < 510;
            const bool distinct = gameScreen.At(x, y) != after.At(x, y);
            moved += inBox && distinct ? 1 : 0;
            outside += !inBox && distinct ? 1 : 0;
        }
    EXPECT_GT(moved, 10) << "the avatar's idle moves it";
    EXPECT_EQ(outside, 0) << "the ground stays still";
    // The spawn's fade is still running (a quarter of its two seconds), but a player's figure is drawn by the
    // toon pipes with vertex alpha off: whole, in its own colours, from its first frame on.
    EXPECT_GT(toneIn(after, 480, 360, 545, 410, look.top, 40), 800) << "its shirt, not blended into the ground";
    EXPECT_GT(toneIn(after, 490, 410, 535, 500, look.legs, 30), 800) << "its trousers";
    // By then the sparks of light rise from the circle in their colour, and only there.
    const std::array<std::uint8_t, 4> lights{vyr_demo::kColorLightsDemoFx[0], vyr_demo::kColorLightsDemoFx[1],
                                            vyr_demo::kColorLightsDemoFx[2], 255};
    EXPECT_GT(after.Near(660, 280, 740, 365, lights, 20), 100) << "demo_fx's sparks";
    EXPECT_EQ(after.Near(0, 0, 1024, 768, lights, 20), after.Near(620, 200, 780, 395, lights, 20));
    // Once faded in, the house near the start stands ahead and to the right, drawn in its walls' colour.
    const PngPicture third(dir + "/shot_game_3.png");
    ASSERT_EQ(third.w, 1024) << "shot_game_3.png";
    const std::array<std::uint8_t, 4> house{vyr_demo::kHouseColor[0], vyr_demo::kHouseColor[1], vyr_demo::kHouseColor[2],
                                           255};
    EXPECT_GT(third.Near(560, 190, 840, 350, house, 20), 2000) << "the house's walls";
    // The party's gauges under the party menu are a window over the world: their class icons' red is none of the
    // house's.
    EXPECT_EQ(third.Near(0, 250, 440, 768, house, 20) - third.Near(0, 274, 226, 430, house, 20), 0)
        << "and nowhere else";
    // Of the two crates ahead on the left, the one wholly behind the occluder quad is not drawn.
    const std::array<std::uint8_t, 4> crateColor{vyr_demo::kColorBox[0], vyr_demo::kColorBox[1],
                                                 vyr_demo::kColorBox[2], 255};
    // The crate's boards in its colour and the darker grooves between its planks.
    const std::array<std::uint8_t, 4> grooves{115, 100, 20, 255};
    EXPECT_GT(third.Near(30, 230, 140, 310, crateColor, 20) + third.Near(30, 230, 140, 310, grooves, 18), 500)
        << "the crate beside the quad";
    EXPECT_EQ(third.Near(280, 230, 400, 310, crateColor, 20) + third.Near(280, 230, 400, 310, grooves, 18), 0)
        << "the crate behind it";
    // Beyond the house the dojo stands with the model of the level the server gave it (2).
    const std::array<std::uint8_t, 4> dojo{vyr_demo::kColorDojo[0], vyr_demo::kColorDojo[1], vyr_demo::kColorDojo[2],
                                           255};
    EXPECT_GT(third.Near(760, 220, 910, 300, dojo, 20), 1500) << "the level 2 dojo";
    // Aldo's name plate stands there, its letters' edges grey; the level 1 model would be a block.
    EXPECT_LT(third.Near(760, 220, 910, 300, {90, 90, 90, 255}, 10), 100) << "not the level 1 one";
    // Above the ground the sky's gradient dome: blue above, turning to the fields' fog colour at the
    // horizon, so the far ground meets it; white clouds cross it.
    EXPECT_GT(third.Blues(320, 0, 800, 120, 255), 480 * 120 / 2) << "the sky's blue";
    // The field's sun, drawn between the dome and the clouds up there, its solid core in its colour.
    const std::array<std::uint8_t, 4> sol{vyr_demo::kColorSolDemo[0], vyr_demo::kColorSolDemo[1],
                                          vyr_demo::kColorSolDemo[2], 255};
    EXPECT_GT(third.Near(330, 0, 490, 120, sol, 12), 600) << "the sun";
    const std::array<std::uint8_t, 4> haze{vyr_demo::kFogDemo.red, vyr_demo::kFogDemo.green,
                                            vyr_demo::kFogDemo.blue, 255};
    // The zone banner, risen above the name plates, may stand over the horizon: where its rows lie (by the
    // picture's layout, with their letters' outline) the sky is not looked at.
    CRectangle banner(0, 0, 0, 0);
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_game_3.png")))
        if (l.window == "CTerritoryNotifyGui" && !l.text.empty())
            banner = banner.right > banner.left
                         ? CRectangle(std::min(banner.left, l.rect.left - 4), std::min(banner.top, l.rect.top - 4),
                                      std::max(banner.right, l.rect.right + 4), std::max(banner.bottom, l.rect.bottom + 4))
                         : CRectangle(l.rect.left - 4, l.rect.top - 4, l.rect.right + 4, l.rect.bottom + 4);
    const auto enBanner = [&banner](int x, int y) {
        return x >= banner.left && x < banner.right && y >= banner.top && y < banner.bottom;
    };
    int horizon = 0, fog = 0;
    for (int y = 205; y < 230; ++y)
        for (int x = 320; x < 560; ++x)
            if (!enBanner(x, y)) {
                ++horizon;
                fog += third.Near(x, y, x + 1, y + 1, haze, 8);
            }
    EXPECT_GT(horizon, 240 * 25 / 4) << "enough of the horizon is clear of the banner";
    EXPECT_GT(fog, horizon * 8 / 10) << "the horizon in the fog's colour";
    // Clouds only lighten, so the darkest of a row is the dome's own colour there.
    auto redLeast = [&third, &enBanner](int y) {
        int smaller = 255;
        for (int x = 320; x < 800; ++x)
            if (!enBanner(x, y))
                smaller = std::min(smaller, third.At(x, y)[0]);
        return smaller;
    };
    EXPECT_LT(redLeast(5) + 30, redLeast(200)) << "deeper blue higher up";
    EXPECT_GT(third.Bright(320, 0, 800, 120, {190, 205, 235}), 500) << "the clouds";
    // Beyond the crates on the left, the field's patch of grass, its blades and flowers in their colours.
    const std::array<std::uint8_t, 4> grass{vyr_demo::kGrassColor[0], vyr_demo::kGrassColor[1],
                                             vyr_demo::kGrassColor[2], 255};
    const std::array<std::uint8_t, 4> flower{vyr_demo::kFlowerColor[0], vyr_demo::kFlowerColor[1], vyr_demo::kFlowerColor[2],
                                           255};
    EXPECT_GT(third.Near(40, 240, 520, 290, grass, 30), 300) << "the grass";
    EXPECT_GT(third.Near(40, 240, 520, 290, flower, 40), 30) << "its flowers";
    // The avatar's shadow darkens the ground at its feet to about the grass's green; nowhere else has it. The quick
    // slot bar's key names and counts, with their outline, stand from their slots' left edges over whatever
    // shows between the slots: where they lie (by the picture's layout) nothing is counted.
    std::vector<CRectangle> slotTexts;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_game_3.png")))
        if (l.window.find("QuickSlot") != std::string::npos && !l.text.empty())
            slotTexts.push_back(CRectangle(l.rect.left - 3, l.rect.top - 3, l.rect.right + 3, l.rect.bottom + 3));
    EXPECT_FALSE(slotTexts.empty()) << "the key names are in the picture's layout";
    const auto grassOutsideSlotTexts = [&](int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                bool onText = false;
                for (const CRectangle& r : slotTexts)
                    onText = onText || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
                if (!onText)
                    n += third.Near(x, y, x + 1, y + 1, grass, 30);
            }
        return n;
    };
    const int shadow = grassOutsideSlotTexts(440, 460, 590, 515);
    EXPECT_GT(shadow, 150) << "the avatar's shadow";
    EXPECT_EQ(grassOutsideSlotTexts(0, 400, 1024, 736), shadow) << "only there, above the quick slot bar";
    // The HP panel in the top left corner: the character's name, the full LP and EP gauges the
    // server's count gave, and the live portrait of the avatar: its shirt in the portrait's light.
    EXPECT_GT(third.Bright(105, 6, 245, 22, {200, 200, 200}), 20) << "the name";
    EXPECT_GT(third.Near(106, 27, 280, 39, {220, 50, 40, 255}, 30), 1500) << "the LP gauge";
    EXPECT_GT(third.Near(106, 45, 280, 53, {60, 120, 230, 255}, 30), 1000) << "the EP gauge";
    EXPECT_GT(third.Near(15, 10, 96, 88, {40, 60, 140, 255}, 30), 200) << "the portrait";
    EXPECT_EQ(third.Near(106, 59, 206, 66, {255, 120, 40, 255}, 20), 0) << "no RP gathered yet";
    // The minimap in the top right corner (1024 - 192 - 10): the fields' tiles through the round
    // mask, lighter and darker by field, the avatar's white mark in the middle, the region's name.
    const int map = 1024 - 192 - 10;
    const auto channel = [](int value) { return static_cast<std::uint8_t>(value); };
    const std::array<std::uint8_t, 4> tile{channel(ground[0]), channel(ground[1]), channel(ground[2]), 255};
    const std::array<std::uint8_t, 4> bright{channel(ground[0] + 30), channel(ground[1] + 30), channel(ground[2] + 30), 255};
    EXPECT_GT(third.Near(map + 20, 35, map + 170, 185, tile, 6), 4000) << "the darker tiles";
    EXPECT_GT(third.Near(map + 20, 35, map + 170, 185, bright, 6), 4000) << "the lighter tiles";
    EXPECT_EQ(third.Near(map + 20, 35, map + 35, 50, tile, 20) +
                  third.Near(map + 20, 35, map + 35, 50, bright, 20),
              0)
        << "cut round by the mask";
    EXPECT_EQ(third.At(map + 96, 109), (Rgb{255, 255, 255})) << "the avatar's mark";
    EXPECT_GT(third.Bright(map + 8, 4, map + 128, 22, {200, 200, 200}), 20) << "the region's name";
    // The avatar is in Bea's party, which Bo joins from out of sight, 60 units ahead and 60 to the right: his
    // party mark stands there on the minimap (Bea's, 12 units ahead, lies under the avatar's).
    EXPECT_GT(third.Near(map + 112, 70, map + 134, 92, {120, 255, 120, 255}, 20), 60) << "Bo's party mark";
    EXPECT_EQ(third.Near(map + 60, 70, map + 82, 92, {120, 255, 120, 255}, 20) +
                  third.Near(map + 112, 126, map + 134, 148, {120, 255, 120, 255}, 20),
              0)
        << "not mirrored to the left or behind";
    EXPECT_NE(s.find("VYR alarm DST_PARTY_NEW_MEMBER"), std::string::npos) << "Bo's joining is told";
}

// In the world the scripted user holds W for 60 frames of a fixed 16 ms: the
// server hears the key pressed where the avatar appeared and its release a
// run speed's worth further on, then the jump's take-off and landing;
// meanwhile another player has come into view ahead of the avatar.
// The loading thread builds the world while the main thread draws the
// loading scene and then the world: entered again and again beside the
// other tests, each entry reaches the game and ends cleanly (the 50-run
// version is tools/stress/world_entries).
TEST_F(VyrClientProcess, TheWorldIsEnteredThreeTimesInARowAndEachEndsCleanly)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    WriteTables();
    std::ofstream(dir + "/road.txt") << EntryScript() << "wait VYR loading: in game\nframes 30\n";
    for (int vez = 1; vez <= 3; ++vez) {
        SCOPED_TRACE("entry " + std::to_string(vez));
        vyr::netpeer::DemoRoadPeer peer;
        ASSERT_TRUE(peer.Start());
        Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
                "script=" + dir + "/road.txt"});
        const bool arrived = WaitForText("VYR script finished");
        client.Signal(SIGTERM);
        EXPECT_EQ(Finish(), -SIGTERM) << Output();
        peer.Stop();
        ASSERT_TRUE(arrived) << Output();
        const std::string s = Output();
        EXPECT_NE(s.find("VYR loading: in game"), std::string::npos) << s;
        EXPECT_NE(s.find("VYR salida resultado=1"), std::string::npos) << s;
    }
}

// Entered at night, the world's script darkens it to level 100 over two
// seconds: the terrain's last stage takes the level off its lit colour, so
// the near ground keeps its colour less 100 in each channel.
TEST_F(VyrClientProcess, AWorldEnteredAtNightDarkensByItsScriptsLevel)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer;
    peer.SetNight(true);
    ASSERT_TRUE(peer.Start());
    WriteTables();
    ::setenv("VYR_SHOTS", dir.c_str(), 1);
    std::ofstream(dir + "/road.txt") << EntryScript() << "wait shot_game.png\npause 3000\nshot night.png\n";
    Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
            "script=" + dir + "/road.txt"});
    const bool arrived = WaitForText("VYR shot " + dir + "/night.png");
    client.Signal(SIGTERM);
    Finish();
    peer.Stop();
    ASSERT_TRUE(arrived) << Output();
    const PngPicture night(dir + "/night.png");
    ASSERT_EQ(night.w, 1024);
    auto night155 = [](unsigned char c) { return static_cast<std::uint8_t>(c * 155 / 255); };
    auto less100 = [](unsigned char c) { return static_cast<std::uint8_t>(c > 100 ? c - 100 : 0); };
    const std::array<std::uint8_t, 4> dark{less100(vyr_demo::kTerrainColor[0]), less100(vyr_demo::kTerrainColor[1]),
                                             less100(vyr_demo::kTerrainColor[2]), 255};
    EXPECT_GT(night.Near(100, 600, 300, 700, dark, 6), 200 * 100 * 9 / 10) << "the near ground at night";
    // The night brings the event sky over the normal one, its dome darkened by the same level.
    const std::array<std::uint8_t, 4> event{night155(vyr_demo::kSkyEventDemo[0]),
                                             night155(vyr_demo::kSkyEventDemo[1]),
                                             night155(vyr_demo::kSkyEventDemo[2]), 255};
    EXPECT_GT(night.Near(320, 0, 800, 120, event, 6), 480 * 120 * 3 / 10) << "the event sky";
    EXPECT_EQ(night.Blues(320, 0, 800, 120, 255), 0) << "which hides the day's";
}

// The start field's first weather id is the rain, and its sun casts a lens flare. At the default weather detail
// the rain's streaks fall over the sky, lighter and greyer than the sky they cross; the flare lays its spots on
// the line from the sun through the middle of the view. The same frame with the weather turned off and the sun
// without its flare shows the bare world each is measured against.
TEST_F(VyrClientProcess, RainAndTheSunsFlareShowOverTheBareWorld)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    WriteTables();
    ASSERT_TRUE(CaptureInWorld("world.png", 60)) << Output();
    fs::remove(Data() + "/user/SystemEnv.txt");
    ASSERT_TRUE(CaptureInWorld("rain.png", 60, "seen VYR game: weather rain starts\n")) << Output();
    const std::string clientLog = Output();
    ASSERT_TRUE(vyr_demo::WriteWeatherOff(Data()));
    ASSERT_TRUE(vyr_demo::WriteWorldDemo(Data()));
    ASSERT_TRUE(CaptureInWorld("flare.png", 60)) << Output();
    const PngPicture sin(dir + "/world.png"), rain(dir + "/rain.png"), flare(dir + "/flare.png");
    ASSERT_EQ(sin.w, 1024);
    ASSERT_EQ(rain.w, 1024);
    ASSERT_EQ(flare.w, 1024);

    EXPECT_EQ(clientLog.find("Entity create failed."), std::string::npos) << "the rain and its splashes are made";
    const std::size_t weather = clientLog.rfind("VYR game: weather rain drops ");
    ASSERT_NE(weather, std::string::npos) << clientLog;
    int alive = 0, drawnOnes = 0, collisions = 0;
    ASSERT_EQ(std::sscanf(clientLog.c_str() + weather, "VYR game: weather rain drops %d drawn %d hits %d", &alive,
                          &drawnOnes, &collisions),
              3);
    // Where the drops fall is random (the seed is the clock's) and the rain begins once its texture is in, so
    // the count drawn in the captured frame varies from run to run (about 100 to 165 over 60 frames); half of
    // it still says the rain is drawn, and the pixels below say where.
    EXPECT_GT(drawnOnes, 50) << "live drops " << alive;
    EXPECT_GT(collisions, 20) << "drops that meet the ground and splash";
    // Over the sky, in the upper half: pixels the rain moved part of the way towards its own colour, along
    // the line from the bare sky's colour (the clouds, which turned on meanwhile, move them elsewhere).
    int drops = 0;
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 1024; ++x) {
            const auto a = sin.At(x, y), b = rain.At(x, y);
            if (a[2] < a[0] + 60)
                continue; // not the sky's blue
            float d[3], m[3], dd = 0, dm = 0;
            for (std::size_t i = 0; i < 3; ++i) {
                d[i] = static_cast<float>(vyr_demo::kRainColor[i] - a[i]);
                m[i] = static_cast<float>(b[i] - a[i]);
                dd += d[i] * d[i];
                dm += d[i] * m[i];
            }
            const float t = dm / dd;
            float outside = 0;
            for (std::size_t i = 0; i < 3; ++i)
                outside = std::max(outside, std::fabs(m[i] - t * d[i]));
            drops += t >= 0.15f && t <= 1.05f && outside <= 8.0f ? 1 : 0;
        }
    EXPECT_GT(drops, 1500) << "rain over the sky";

    // The sun stands above the horizon left of the middle: below the horizon, away from the avatar (whose idle
    // moves it between the runs), the flare's spots lighten the ground on the far side of the middle.
    int lightOnes = 0, rightSide = 0;
    for (int y = 384; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            if (x >= 440 && x < 590 && y < 560)
                continue;
            const auto a = sin.At(x, y), b = flare.At(x, y);
            if (b[0] + b[1] + b[2] < a[0] + a[1] + a[2] + 12)
                continue;
            ++lightOnes;
            rightSide += x >= 480 ? 1 : 0;
        }
    EXPECT_GT(lightOnes, 5000) << "the flare's spots over the ground";
    EXPECT_GT(rightSide, lightOnes * 3 / 4) << "along the line from the sun through the middle";
    // And its largest spots between the sun and the middle lighten the view there as a whole.
    long before = 0, after = 0;
    for (int y = 150; y < 300; ++y)
        for (int x = 300; x < 440; ++x) {
            const auto a = sin.At(x, y), b = flare.At(x, y);
            before += a[0] + a[1] + a[2];
            after += b[0] + b[1] + b[2];
        }
    EXPECT_GT(after, before + 140L * 150 * 15) << "the spots between the sun and the middle";
}

// A developer, known by the access code its setting gives and the file in the data folder, sees the
// developer overlay in the world, where a player sees none (the road test); with the same file and no
// setting no one is a developer.
TEST_F(VyrClientProcess, ADeveloperSeesTheOverlayWhereAPlayerSeesNone)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    WriteTables();
    std::ofstream(Data() + "/devmaster.xml")
        << "<master_options><op key=\"Dev_Code_123\"/>"
        << "<cheat cool_time_factor=\"1\" data_file_xml=\"0\" pack_file_use=\"1\"/>"
        << "<camera fov=\"60\" near=\"0.5\" far=\"900\" zoom_min=\"2\" zoom_max=\"30\"/>"
        << "<screen modechange=\"0\"/></master_options>";
    SavedEnvironment saved({"VYR_DEVELOPMENT_CODE"});
    for (const bool developer : {true, false}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        if (developer)
            ::setenv("VYR_DEVELOPMENT_CODE", "Dev_Code_123", 1);
        else
            ::unsetenv("VYR_DEVELOPMENT_CODE");
        const std::string png = developer ? "desarrollo.png" : "jugador.png";
        ASSERT_TRUE(CaptureInWorld(png, 5)) << Output();
        const PngPicture world(dir + "/" + png);
        ASSERT_EQ(world.w, 1024);
        const int lines = world.Bright(320, 0, 800, 200, {250, 250, 250});
        if (developer)
            EXPECT_GT(lines, 300) << "the overlay's lines, left of the minimap";
        else
            EXPECT_EQ(lines, 0);
    }
}

// A password login keeps the server's token; the next start offers it, and
// the login button then logs in by the token, without a password.
TEST_F(VyrClientProcess, TheNextStartLogsInWithTheSavedSessionsToken)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    WriteTables();
    const std::string server = "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login));
    std::ofstream(dir + "/input.txt") << EntryScript();
    Launch({"sin_descarga=1", server, "script=" + dir + "/input.txt"});
    const bool saved = WaitForText("VYR sesion: token guardado=1");
    client.Signal(SIGTERM);
    Finish();
    ASSERT_TRUE(saved) << Output();

    const std::string script = dir + "/token.txt";
    std::ofstream(script) << "wait VYR login state=4\nframes 5\nclick 680 507\n";
    Launch({"sin_descarga=1", server, "script=" + script});
    const bool entered = WaitForText("VYR stage create Character");
    client.Signal(SIGTERM);
    Finish();
    peer.Stop();
    ASSERT_TRUE(entered) << Output();
    const std::string s = Output();
    std::size_t at = 0;
    for (const char* logLine : {"VYR sesion: login con token (intento 1)", "VYR login state=6", "VYR login state=8",
                              "VYR stage create Character"}) {
        at = s.find(logLine, at);
        ASSERT_NE(at, std::string::npos) << "in order: " << logLine << "\n" << s;
    }
    const std::vector<std::string> orders = peer.Requests();
    EXPECT_EQ(std::count(orders.begin(), orders.end(), "login UA_LOGIN_REQ"), 1)
        << "the password only the first time";
    EXPECT_EQ(std::count(orders.begin(), orders.end(), "login UA_LOGIN_SESSION_TOKEN_REQ"), 1);
    EXPECT_EQ(std::count(orders.begin(), orders.end(), "login UA_SESSION_TOKEN_REQ"), 2) << "a new token each login";
}

TEST_F(VyrClientProcess, TheLoginScreensExitButtonEndsTheClientCleanly)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    WriteTables();
    const std::string script = dir + "/quit.txt";
    std::ofstream(script) << "wait VYR login state=4\nframes 5\nclick LogInGui ExitButton\n";
    Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)), "script=" + script});
    // Nothing else ends this run: without the button it would go on.
    if (!WaitForText("VYR salida resultado"))
        client.Signal(SIGKILL);
    EXPECT_EQ(Finish(), 0) << Output();
    EXPECT_NE(Output().find("click LogInGui ExitButton"), std::string::npos) << Output();
}

// The game server goes away under the player: the box says so, and its
// AcceptStep leads back to the login screen.
TEST_F(VyrClientProcess, ALostGameServerIsShownAndItsBoxLeadsBackToTheLogin)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    WriteTables();
    std::string script = EntryScript();
    script += "wait VYR game: connection lost\nframes 5\nclick 511 451\n";
    std::ofstream(dir + "/perdida.txt") << script;
    ::setenv("VYR_QUIT_AFTER_MS", "120000", 1); // a guard
    Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
            "script=" + dir + "/perdida.txt"});
    ASSERT_TRUE(WaitForText("VYR loading: in game")) << Output();
    peer.Stop();
    ASSERT_TRUE(WaitForText("VYR volver_a_login stage=Game")) << Output();
    // The login screen made again, after the way back.
    const auto again = [&] {
        const std::string t = Output();
        return t.rfind("VYR stage LogIn created") > t.find("VYR volver_a_login");
    };
    for (int i = 0; i < 3000 && !again() && client.Alive(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(again()) << Output();
    client.Signal(SIGTERM);
    Finish();
    const std::string s = Output();
    EXPECT_EQ(s.find("Couldnt find text for key: DST_SERVER_DISCONNECT"), std::string::npos) << "the box has its text";
}

// A screen file cut short would leave the player before a black window for
// good: the client names the file, says it cannot go on, and ends with 1.
TEST_F(VyrClientProcess, AScreenFileCutShortIsNamedAndEndsTheClient)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    WriteTables();
    const std::string frm = Data() + "/gui/Login.frm";
    ASSERT_TRUE(fs::exists(frm));
    fs::resize_file(frm, fs::file_size(frm) / 2);
    ::setenv("VYR_QUIT_AFTER_MS", "60000", 1); // a guard: without the fault handled the run would wait here
    Launch({"sin_descarga=1", "server=127.0.0.1:1"});
    EXPECT_EQ(Finish(), 1) << Output();
    EXPECT_NE(Output().find("VYR the screen LogIn could not be made: missing or damaged gui\\Login.frm"),
              std::string::npos)
        << Output();
}

// The data server holds the demo's data, less the player's own files, and the
// folder is as a finished download left it, but for one window page of the
// game's interface damaged in place, where the download's check by time still
// vouches for it: the game screen cannot be made, and the failure screen offers
// to fetch the data again or to quit.
class VyrClientDamagedPage : public VyrClientProcess
{
protected:
    static constexpr const char* kReason = "La pantalla Game no se pudo crear: falta o está dañado gui\\TradeCart.frm. "
                                           "Se bajará de nuevo al iniciar otra vez.";

    void ServeDataWithADamagedPage()
    {
        WriteTables();
        www = dir + "/www";
        manifest = RecordTheData(Data(), www);
        std::ofstream(www + "/manifiesto.json", std::ios::binary) << vyr_tests::TextManifest(manifest);
        ASSERT_TRUE(server.Launch(www));
        ::setenv("VYR_DATA_URL", server.Url("/").c_str(), 1);
        page = fs::path(Data()) / "gui" / "TradeCart.frm";
        ASSERT_TRUE(fs::exists(page));
        DamageThePage();
        ASSERT_TRUE(peer.Start());
        ::setenv("VYR_SHOTS", dir.c_str(), 1);
        ::setenv("VYR_QUIT_AFTER_MS", "120000", 1); // a guard: a screen nobody answers would wait
    }

    // Its second half overwritten beneath the download's check, as a disk fault would: size, times and
    // inode are what its state line says, so only the interface finds the damage.
    void DamageThePage()
    {
        {
            std::fstream f(page, std::ios::binary | std::ios::in | std::ios::out);
            const auto size = static_cast<std::streamoff>(fs::file_size(page));
            f.seekp(size / 2);
            f << std::string(static_cast<size_t>(size - size / 2), '{');
        }
        for (const vyr::ArchivoManifiesto& a : manifest.archivos)
            if (a.ruta == "gui/TradeCart.frm")
                vyr::AnotarEstado(vyr::JoinPath(Data(), vyr::kStateFile), a, vyr::FileStampOf(page.string()));
    }

    void TearDown() override
    {
        peer.Stop();
        ::unsetenv("VYR_SHOTS");
        VyrClientProcess::TearDown();
    }

    std::vector<std::string> Arguments(const std::string& steps)
    {
        // The road into the world up to the game screen, which fails, then the choice.
        std::string road = EntryScript();
        const std::string entered = "wait VYR stage Game created\n";
        const std::size_t at = road.rfind(entered);
        EXPECT_NE(at, std::string::npos) << road;
        if (at != std::string::npos)
            road.erase(at, entered.size());
        std::ofstream(dir + "/input.txt") << road << "wait VYR failure screen waits\n" << steps;
        return {"server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)), "script=" + dir + "/input.txt"};
    }

    int Fetched()
    {
        int n = 0;
        for (const auto& p : server.RequestList())
            n += p.path == "gui/TradeCart.frm";
        return n;
    }

    // The failure screen as the client lays it out, at its window's size, in the data's own face, with
    // the reason as given: drawn here and written as a picture.
    vyr::VyrDescargaVC Screen(const std::string& reason, const std::string& png = std::string())
    {
        vyr::VyrDescargaVC vc;
        vc.viewDidLoad();
        EXPECT_TRUE(vc.UseFont(Data() + "/font/DejaVuSans.ttf"));
        vc.titulo.texto = "VYR no puede seguir.";
        vc.detalle.texto = reason;
        vc.barra.track = vc.background;
        vc.reintentar.titulo = "Bajar de nuevo";
        vc.reintentar.hidden = false;
        vc.quit.hidden = false;
        EXPECT_TRUE(png.empty() ? vc.LayOut(1024, 768) : vc.SavePng(png, 1024, 768));
        return vc;
    }

    std::string www;
    vyr::Manifiesto manifest;
    fs::path page;
    vyr::netpeer::DemoRoadPeer peer;
};

// Escape on the failure screen quits: the run ends with 1, the page named, its accents drawn, both
// ways out shown; the next start fetches the page again and plays the world with its whole interface.
TEST_F(VyrClientDamagedPage, QuittingEndsTheRunAndTheNextStartFetchesThePageAgain)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    ServeDataWithADamagedPage();
    const std::vector<std::string> args = Arguments("key Escape\n");
    Launch(args);
    EXPECT_EQ(Finish(), 1) << Output();
    const std::string s = Output();
    EXPECT_NE(s.find("VYR DESCARGA OK version=demo-1"), std::string::npos) << s;
    EXPECT_NE(s.find("VYR the screen Game could not be made: missing or damaged gui\\TradeCart.frm"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("VYR gui\\TradeCart.frm will be fetched again at the next start"), std::string::npos) << s;
    EXPECT_NE(s.find("VYR failure screen waits: Bajar de nuevo or Salir"), std::string::npos) << s;
    EXPECT_NE(s.find("VYR failure screen chose: Salir"), std::string::npos) << s;
    EXPECT_EQ(vyr::ReadStateLines(vyr::JoinPath(Data(), vyr::kStateFile)).count("gui/TradeCart.frm"), 0u);
    // The failure screen: its texts and buttons beside it.
    const std::string texts = ReadFile(dir + "/shot_failure.txt");
    for (const std::string text : {"VYR no puede seguir.", kReason, "Bajar de nuevo", "Salir"})
        EXPECT_NE(texts.find("\t" + text + "\n"), std::string::npos) << text << "\n" << texts;
    const PngPicture failure(dir + "/shot_failure.png");
    ASSERT_EQ(failure.w, 1024);
    EXPECT_GT(failure.Near(0, 0, failure.w, failure.h / 2 + 40, {255, 255, 255, 255}, 10), 50) << "the title";
    EXPECT_GT(failure.Near(0, failure.h / 2 - 40, failure.w, failure.h, {255, 205, 130, 255}, 10), 200) << "the reason";
    // The two buttons: the fetch's orange and the quit's grey, each in its half of the row under the reason.
    const vyr::VyrDescargaVC laid = Screen(kReason);
    for (const vyr::Boton* button : {&laid.reintentar, &laid.quit}) {
        const SDL_FRect& f = button->frame;
        SCOPED_TRACE(button->titulo);
        EXPECT_GT(failure.Near(int(f.x), int(f.y), int(f.x + f.w), int(f.y + f.h),
                             {button->color.r, button->color.g, button->color.b, 255}, 10),
                  150);
    }
    EXPECT_LT(laid.reintentar.frame.x + laid.reintentar.frame.w, 512);
    EXPECT_GT(laid.quit.frame.x, 512);
    // The accents drawn: the picture is the screen drawn with the reason's accented letters, and it differs
    // from the same reason without its accents only in the reason's rows, where the marks stand.
    Screen(kReason, dir + "/accented.png");
    std::string plain = kReason;
    for (const auto& [accented, bare] : {std::pair<std::string, std::string>{"á", "a"}, {"ñ", "n"}})
        for (std::size_t at; (at = plain.find(accented)) != std::string::npos;)
            plain.replace(at, accented.size(), bare);
    Screen(plain, dir + "/plain.png");
    const PngPicture withAccents(dir + "/accented.png"), without(dir + "/plain.png");
    EXPECT_EQ(failure.Different(withAccents, 0, 0, failure.w, failure.h, 0), 0) << "the screen as the face draws it";
    const int marks = failure.Different(without, 0, 0, failure.w, failure.h, 60);
    EXPECT_GT(marks, 12) << "the marks of á, ñ and á";
    const float reasonTop = laid.barFrame.y + laid.barFrame.h;
    EXPECT_EQ(failure.Different(without, 0, 0, failure.w, int(reasonTop), 0), 0) << "the title and the bar";
    EXPECT_EQ(failure.Different(without, 0, int(laid.reintentar.frame.y), failure.w, failure.h, 0), 0) << "the buttons";

    // The next start: the page is fetched again and the world has its interface.
    const int before = Fetched();
    fs::remove(dir + "/shot_game.png");
    std::ofstream(dir + "/input.txt") << EntryScript();
    Launch(args);
    ASSERT_TRUE(WaitForText("VYR shot " + dir + "/shot_game.png", 120)) << Output();
    client.Signal(SIGTERM);
    Finish();
    EXPECT_EQ(Fetched(), before + 1);
    EXPECT_EQ(ReadFile(page.string()), ReadFile(www + "/gui/TradeCart.frm"));
    EXPECT_EQ(Output().find("no se pudo crear"), std::string::npos) << Output();
    const std::string layout = ReadFile(dir + "/shot_game.txt");
    for (const char* window : {"CQuickSlotGui", "CHpGui", "CMinimapGui", "CMainMenuButtonGui"})
        EXPECT_NE(layout.find(std::string(window) + "\t"), std::string::npos) << window << "\n" << layout;
}

// A click on "Bajar de nuevo" fetches the page at once, the download's progress shown, and the same run
// goes on into the world with the game screen's whole interface.
TEST_F(VyrClientDamagedPage, FetchingAgainMendsThePageAndTheRunGoesOnIntoTheWorld)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    ServeDataWithADamagedPage();
    const SDL_FRect button = Screen(kReason).reintentar.frame;
    const int before = Fetched();
    Launch(Arguments("click " + std::to_string(int(button.x + button.w / 2)) + " " +
                     std::to_string(int(button.y + button.h / 2)) + "\n"));
    ASSERT_TRUE(WaitForText("VYR shot " + dir + "/shot_game.png", 120)) << Output();
    client.Signal(SIGTERM);
    EXPECT_EQ(Finish(), -SIGTERM) << Output();
    const std::string s = Output();
    std::size_t at = 0;
    for (const char* line : {"VYR DESCARGA OK version=demo-1", "VYR the screen Game could not be made",
                             "VYR failure screen waits: Bajar de nuevo or Salir",
                             "VYR failure screen chose: Bajar de nuevo", "VYR DESCARGA [",
                             "VYR DESCARGA OK version=demo-1", "VYR the screen Game is asked for again",
                             "VYR shot "}) {
        at = s.find(line, at);
        ASSERT_NE(at, std::string::npos) << "in order: " << line << "\n" << s;
    }
    EXPECT_EQ(Fetched(), before + 1);
    EXPECT_EQ(ReadFile(page.string()), ReadFile(www + "/gui/TradeCart.frm"));
    EXPECT_EQ(vyr::ReadStateLines(vyr::JoinPath(Data(), vyr::kStateFile)).count("gui/TradeCart.frm"), 1u);
    // The fetch's own screen, as it ended, in the data's face too.
    vyr::VyrDescargaVC done;
    done.viewDidLoad();
    ASSERT_TRUE(done.UseFont(Data() + "/font/DejaVuSans.ttf"));
    done.titulo.texto = "Datos listos";
    done.barra.progreso = 1;
    ASSERT_TRUE(done.SavePng(dir + "/expected_download.png", 1280, 720));
    EXPECT_EQ(PngPicture(dir + "/shot_download.png").Different(PngPicture(dir + "/expected_download.png"), 0, 0,
                                                                1280, 720, 0),
              0);
    const std::string layout = ReadFile(dir + "/shot_game.txt");
    for (const char* window : {"CQuickSlotGui", "CHpGui", "CMinimapGui", "CMainMenuButtonGui"})
        EXPECT_NE(layout.find(std::string(window) + "\t"), std::string::npos) << window << "\n" << layout;
}

// Without the download, a table damaged after the download checked it (its bytes and times are not what
// its state line says) stops the start on the failure screen naming it, with only the way out; the run
// ends with 1 and never reaches the world with its wrong records.
TEST_F(VyrClientDamagedPage, WithoutTheDownloadADamagedTableStopsTheStartNamingIt)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    WriteTables();
    ASSERT_TRUE(fs::exists(Data() + "/data/table_item_data.rdf"));
    DamageTheItemTable(Data());
    ASSERT_TRUE(peer.Start());
    ::setenv("VYR_SHOTS", dir.c_str(), 1);
    ::setenv("VYR_QUIT_AFTER_MS", "30000", 1); // a guard: a run that plays on would reach it
    std::ofstream(dir + "/input.txt") << "wait VYR failure screen waits\nkey Escape\n";
    Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
            "script=" + dir + "/input.txt"});
    EXPECT_EQ(Finish(), 1) << Output();
    const std::string s = Output();
    const std::string reason = kDamagedTableReason;
    EXPECT_NE(s.find("VYR " + reason), std::string::npos) << s;
    EXPECT_NE(s.find("VYR failure screen waits: Salir\n"), std::string::npos) << s;
    EXPECT_NE(s.find("VYR failure screen chose: Salir"), std::string::npos) << s;
    EXPECT_EQ(s.find("VYR stage create LogIn"), std::string::npos) << s;
    EXPECT_EQ(s.find("Invalid Bag Size"), std::string::npos) << s;
    const std::string texts = ReadFile(dir + "/shot_failure.txt");
    EXPECT_NE(texts.find("\t" + reason + "\n"), std::string::npos) << texts;
    EXPECT_NE(texts.find("\tSalir\n"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("Bajar de nuevo"), std::string::npos) << texts;
    // Drawn in the data's face: the same screen drawn here, with its accent, and only its way out.
    vyr::VyrDescargaVC vc;
    vc.viewDidLoad();
    ASSERT_TRUE(vc.UseFont(Data() + "/font/DejaVuSans.ttf"));
    vc.titulo.texto = "VYR no puede seguir.";
    vc.detalle.texto = reason;
    vc.barra.track = vc.background;
    vc.quit.hidden = false;
    ASSERT_TRUE(vc.SavePng(dir + "/expected.png", 1024, 768));
    const PngPicture failure(dir + "/shot_failure.png"), expected(dir + "/expected.png");
    ASSERT_EQ(failure.w, 1024);
    EXPECT_EQ(failure.Different(expected, 0, 0, failure.w, failure.h, 0), 0);
    const SDL_FRect& f = vc.quit.frame;
    EXPECT_GT(failure.Near(int(f.x), int(f.y), int(f.x + f.w), int(f.y + f.h), {200, 200, 210, 255}, 10), 150);
    EXPECT_EQ(failure.Near(0, 0, failure.w, failure.h, {255, 140, 20, 255}, 10), 0) << "no bar, no fetch";
}

// Without a window the terminal chooses: an empty line fetches the page again and the run goes on into the
// world; "s" quits; an input that ends with nobody else to answer quits.
TEST_F(VyrClientDamagedPage, WithoutAWindowALineOnTheTerminalChooses)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    ServeDataWithADamagedPage();
    const auto start = [&](const std::string& typed) {
        std::ofstream(dir + "/typed.txt") << typed;
        std::vector<std::string> argv = Arguments(std::string());
        argv.insert(argv.begin(), vyr_tests::Program("vyrclient"));
        fs::remove(dir + "/output.txt");
        return client.Launch(argv, dir + "/typed.txt", dir + "/output.txt");
    };
    ASSERT_TRUE(start("s\n"));
    EXPECT_EQ(Finish(), 1) << Output();
    EXPECT_NE(Output().find("VYR Bajar de nuevo: pulsa Intro; Salir: escribe s y pulsa Intro"), std::string::npos)
        << Output();
    EXPECT_NE(Output().find("VYR failure screen chose: Salir"), std::string::npos) << Output();

    DamageThePage();
    ASSERT_TRUE(start(""));
    EXPECT_EQ(Finish(), 1) << Output();
    EXPECT_NE(Output().find("VYR failure screen: nobody can answer; Salir"), std::string::npos) << Output();

    DamageThePage();
    const int before = Fetched();
    ASSERT_TRUE(start("\n"));
    ASSERT_TRUE(WaitForText("VYR shot " + dir + "/shot_game.png", 120)) << Output();
    client.Signal(SIGTERM);
    EXPECT_EQ(Finish(), -SIGTERM) << Output();
    EXPECT_NE(Output().find("VYR failure screen chose: Bajar de nuevo"), std::string::npos) << Output();
    EXPECT_EQ(Fetched(), before + 1);
    EXPECT_EQ(ReadFile(page.string()), ReadFile(www + "/gui/TradeCart.frm"));
}

TEST_F(VyrClientProcess, AScriptThatIsNoScriptStopsTheStart)
{
    const std::string script = dir + "/script.txt";
    std::ofstream(script) << "wait VYR login state=4\nskip 3\n";
    Launch({"sin_descarga=1", "script=" + script});
    EXPECT_EQ(Finish(), 1);
    EXPECT_NE(Output().find("VYR script: " + script + ":2: invalid step: skip 3"), std::string::npos) << Output();
    Launch({"sin_descarga=1", "script=" + dir + "/none_here.txt"});
    EXPECT_EQ(Finish(), 1);
    EXPECT_NE(Output().find("VYR script: cannot read " + dir + "/none_here.txt"), std::string::npos) << Output();
}

// A chat filter turned off and applied in the options window, then the
// client quit: the next start over the same data shows it off in the same
// window, and the file that start read holds it. The character played is
// the one the lobby of the next start chooses.
TEST_F(VyrClientProcess, AnAppliedSettingIsShownAgainAtTheNextStart)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    WriteTables();
    ::setenv("VYR_SHOTS", dir.c_str(), 1);
    ::setenv("VYR_FRAME_MS", "16", 1);
    // Escape's "Opciones", then its chat tab.
    const std::string openChat = "seen VYR game: avatar ready\nframes 30\nkey Escape\nframes 10\n"
                                  "click 512 325\nframes 10\nclick 924 126\nframes 5\n";
    const auto start = [&](const std::string& enLobby, const std::string& steps, const std::string& session) {
        vyr::netpeer::DemoRoadPeer peer;
        if (!peer.Start())
            return std::string("the demo peer did not start");
        // The road types the password: a saved session's token would skip that screen.
        ::setenv("VYR_SESSION_DIR", (dir + "/" + session).c_str(), 1);
        std::string road = EntryScript();
        const std::size_t play = road.find("click 511 701\n");
        if (play == std::string::npos)
            return std::string("the demo road has no \"Jugar\"");
        road.insert(play, enLobby);
        std::ofstream(dir + "/road.txt") << road << openChat << steps;
        Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
                "script=" + dir + "/road.txt"});
        const bool ended = WaitForText("VYR script finished", 120);
        if (!ended)
            client.Signal(SIGTERM);
        const int r = Finish();
        peer.Stop();
        return ended && r == 0 ? std::string() : "ended " + std::to_string(r) + "\n" + Output();
    };
    // Start 1: the second character, then the first chat row's switch, "Aplicar" and "Cerrar".
    const std::string first =
        start("click 600 320\nframes 5\n",
                 "shot shot_chat_before.png\nframes 2\nclick 260 205\nframes 5\nclick 856 678\nframes 5\n"
                 "shot shot_chat_applied.png\nframes 2\nclick 148 678\nframes 10\nquit\n",
                 "sesion1");
    ASSERT_EQ(first, "");
    // The account's game file, the one the lobby of the next start reads.
    std::string gameFile;
    std::error_code error;
    for (const auto& e : fs::recursive_directory_iterator(Data() + "/user", error))
        if (e.path().filename() == "GameEnv.txt")
            gameFile = ReadFile(e.path());
    EXPECT_NE(gameFile.find("BASIC_NORMAL = false;"), std::string::npos) << gameFile;
    const std::string second = start("shot shot_characters_back.png\nframes 2\n",
                                         "shot shot_chat_after.png\nframes 2\nquit\n", "sesion2");
    ASSERT_EQ(second, "");

    // The character played last, the second card, is the one chosen when the lobby opens again.
    const PngPicture characters(dir + "/shot_characters_back.png");
    ASSERT_EQ(characters.w, 1024) << "shot_characters_back.png";
    const std::array<int, 3> chosen{76, 50, 17}; // over the backdrop's sky
    EXPECT_EQ(characters.At(600, 320), chosen) << "the second card, selected";
    EXPECT_NE(characters.At(600, 220), chosen) << "the first card";
    // A row's value on its switch: "Sí" in gold, "No" in grey. The third row is the control: the zone's
    // name crosses the second as the world is entered.
    const std::array<std::uint8_t, 4> si{0xFF, 0xCD, 0x64, 255}, no{0x96, 0x9B, 0xAA, 255};
    struct Row {
        const char* png;
        int row;
        bool lit;
    } caseRows[] = {
        {"shot_chat_before.png", 0, true},     {"shot_chat_before.png", 1, true},
        {"shot_chat_applied.png", 0, false}, {"shot_chat_applied.png", 1, true},
        {"shot_chat_after.png", 0, false},  {"shot_chat_after.png", 1, true},
    };
    for (const Row& c : caseRows) {
        const PngPicture png(dir + "/" + c.png);
        ASSERT_EQ(png.w, 1024) << c.png;
        const int y = 184 + 74 * c.row;
        const int blueColor = png.Near(210, y, 420, y + 40, si, 30), gray = png.Near(210, y, 420, y + 40, no, 20);
        SCOPED_TRACE(std::string(c.png) + " row " + std::to_string(c.row) + " blue " + std::to_string(blueColor) +
                     " grey " + std::to_string(gray));
        EXPECT_GT(c.lit ? blueColor : gray, 20);
        EXPECT_LT(c.lit ? gray : blueColor, 5);
    }
}
