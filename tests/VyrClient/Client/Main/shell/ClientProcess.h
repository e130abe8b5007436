// The client as a process for the tests that run it: its fixture (a fresh
// folder, the headless drivers, the output read back), the demo's road files,
// and the pixel and placement checks of the pictures a scripted run leaves.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CVYRUIConfig.h"
#include "port/download/StateFiles.h"
#include "tools/download/DataSet.h"
#include "tools/download/Process.h"
#include "tools/download/FaultServer.h"
#include "tools/demo/BootDemo.h"
#include "tools/demo/SkyDemo.h"
#include "tools/demo/WeatherDemo.h"
#include "tools/demo/DirectionDemo.h"
#include "tools/demo/EffectsDemo.h"
#include "tools/demo/WorldDemo.h"
#include "tools/demo/ObjectsDemo.h"
#include "tools/demo/OptionsDemo.h"
#include "tools/demo/SoundDemo.h"
#include "tools/demo/CharacterDemo.h"
#include "tools/demo/PlantsDemo.h"
#include "tools/demo/TablesDemo.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DirectPlayPackets.h"
#include "tools/netpeer/ScriptedPeer.h"
#include "shared/rules/QelCompress.h"
#include "tests/support/VyrTestPaths.h"
#include "tests/support/MesaDriver.h"
#include "tests/VyrClient/Client/Main/shell/PngPicture.h"

#include <gtest/gtest.h>

#include "tools/demo/TriggersDemo.h"
#include <stb_image.h>
#include <algorithm>
#include <array>
#include <cctype>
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

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Falla = vyr_tests::ServerFailures::Falla;

namespace {

// In one read of the stream's buffer: the waits below read the client's log many times a second.
std::string ReadFile(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return std::move(text).str();
}

// The demo's road files, and the shaders this build tree generated.
fs::path RoadsFolder()
{
    return fs::path(VYR_SOURCE_DIR) / "tools" / "demo" / "roads";
}

std::string BundleGenerated()
{
    return VYR_BUILD_DIR + "/bundle";
}

// The demo script's road into the world, without what it then does there.
std::string EntryScript()
{
    return ReadFile(RoadsFolder() / "entry.txt");
}

// One feature road of the demo as a client plays it alone: the road into the world (`entry`, whose points
// are those of one window size), then the road's own steps.
// Roads joined by '+' play one after another, as the whole demo plays its list.
std::string RoadScript(const std::string& road, const std::string& entryLine = "entry")
{
    std::string script = ReadFile(RoadsFolder() / (entryLine + ".txt"));
    std::istringstream parts(road);
    for (std::string part; std::getline(parts, part, '+');)
        script += ReadFile(RoadsFolder() / (part + ".txt"));
    return script;
}

// The variables a test sets, as they were before it: put back after it, so
// the headless drivers the program was started with stay for the next test.
class SavedEnvironment
{
public:
    explicit SavedEnvironment(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            m_values.push_back({name, value != nullptr, value ? value : ""});
        }
    }
    ~SavedEnvironment()
    {
        for (const auto& v : m_values) {
            if (v.had)
                ::setenv(v.name, v.value.c_str(), 1);
            else
                ::unsetenv(v.name);
        }
    }

private:
    struct Valor {
        const char* name;
        bool had;
        std::string value;
    };
    std::vector<Valor> m_values;
};

class VyrClientProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = vyr_tests::FolderTemporary("vyr_client_");
        fs::create_directories(dir + "/www");
        ::setenv("SDL_VIDEO_DRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIO_DRIVER", "dummy", 1);
        ::setenv("FMODSHIM_OUTPUT", "null", 1);
        ::setenv("VYR_DOCUMENTS", (dir + "/docs").c_str(), 1);
        ::setenv("VYR_BUNDLE", BundleGenerated().c_str(), 1);
        ::setenv("VYR_PREF_DIR", (dir + "/prefs").c_str(), 1);
        // Each case its own saved session: one case's login is not the next one's token.
        ::setenv("VYR_SESSION_DIR", (dir + "/sesion").c_str(), 1);
        ::unsetenv("VYR_QUIT_AFTER_MS");
        ::unsetenv("VYR_DATA_URL");
        ::unsetenv("VYR_SHOTS");
        // These runs look only at the pictures they take: the frames between them go undrawn, and the client
        // builds one frame in four.
        ::setenv("RWGPU_READS_ONLY", "1", 1);
        ::setenv("VYR_DRAW_EVERY", "4", 1);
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
        server.StopServing();
        // A failed run leaves its screens beside the build, for whoever reads the failure.
        if (HasFailure()) {
            const fs::path kept = fs::path(VYR_BUILD_DIR) / "tests" / "failures" /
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

    SavedEnvironment environment{"LD_PRELOAD",      "SDL_VIDEO_DRIVER", "SDL_AUDIO_DRIVER", "FMODSHIM_OUTPUT",
                                   "VYR_DOCUMENTS",  "VYR_BUNDLE",       "VYR_PREF_DIR",     "VYR_QUIT_AFTER_MS",
                                   "VYR_DATA_URL",   "VYR_SHOT",      "VYR_SHOTS",     "ASAN_OPTIONS",
                                   "DISPLAY",         "VYR_SESSION_DIR",   "VYR_FRAME_MS",    "RWGPU_READS_ONLY",
                                   "VYR_DRAW_EVERY"};
    std::string Data() const { return dir + "/docs/datos"; }
    // The game data tables the start loads, all but `omitted`, and the demo's world.
    void WriteTables(std::string_view omitted = {})
    {
        const fs::path writtenOnes = DataWritten(omitted);
        ASSERT_FALSE(writtenOnes.empty()) << "the demo's writers failed";
        std::error_code error;
        fs::create_directories(Data(), error);
        fs::copy(writtenOnes, Data(), fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
        ASSERT_FALSE(error) << "copying the demo's data: " << error.message();
        // As a download leaves the folder it works in: the client plays only a folder that is the data's.
        vyr::MarkDownloadFolder(Data());
    }
    // Written once for each build of this program and copied by every case after: under the sanitizers
    // the writers' pictures cost seconds a case. The writer writes into a folder of its own and renames it
    // into place, so no case reads a half-written one.
    static fs::path DataWritten(std::string_view omitted)
    {
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        const fs::path root = fs::path(VYR_BUILD_DIR) / "tests" / "datos_escritos";
        const std::string prefix = program.filename().string() + "-";
        const std::string version = std::to_string(fs::last_write_time(program, error).time_since_epoch().count());
        const fs::path done =
            root / (prefix + version) /
            (omitted.empty() ? std::string("todas") : "sin-" + std::to_string(std::hash<std::string_view>{}(omitted)));
        if (fs::is_directory(done / "datos"))
            return done / "datos";
        // One case writes; the cases started with it wait for its folder rather than each write its own.
        fs::create_directories(done.parent_path(), error);
        struct Lock {
            int fd;
            ~Lock()
            {
                if (fd >= 0)
                    ::close(fd);
            }
        } lock{::open((done.string() + ".cerrojo").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)};
        if (lock.fd >= 0)
            ::flock(lock.fd, LOCK_EX);
        if (fs::is_directory(done / "datos"))
            return done / "datos";
        const fs::path own = fs::path(done.string() + ".escribiendo-" + std::to_string(::getpid()));
        fs::remove_all(own, error);
        const std::string data = (own / "datos").string();
        if (!omitted.empty()) {
            // The whole set less one table's file: copied from the whole set, which costs no writing again.
            const fs::path allOf = DataWritten({});
            std::string table(omitted);
            std::transform(table.begin(), table.end(), table.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            bool ok = !allOf.empty() && fs::create_directories(data, error);
            if (ok) {
                fs::copy(allOf, data, fs::copy_options::recursive, error);
                ok = !error && fs::remove(fs::path(data) / "data" / (table + ".rdf"), error);
            }
            if (!ok) {
                fs::remove_all(own, error);
                return {};
            }
        } else if (!vyr_demo::WriteTablesDemo(data + "/data") || !vyr_demo::WriteBootDemo(data) ||
                   !vyr_demo::WriteWeatherOff(data) || !vyr_demo::WriteSunWithoutFlare(data) ||
                   !vyr_demo::WriteOptionsDemo(data)) {
            // The rain's streaks and the sun's flare would cross every picture these tests read; their own
            // tests bring them back.
            fs::remove_all(own, error);
            return {};
        }
        // Another build's copies go.
        for (const auto& another : fs::directory_iterator(root, error))
            if (another.path().filename().string().rfind(prefix, 0) == 0 && another.path().filename() != prefix + version)
                fs::remove_all(another.path(), error);
        fs::rename(own, done, error);
        fs::remove_all(own, error);
        return fs::is_directory(done / "datos") ? done / "datos" : fs::path{};
    }
    std::string Output() const { return ReadFile(dir + "/output.txt"); }

    // Started with standard input at its end, as from a service or a script; `program` another build's
    // client in place of this tree's.
    void Launch(const std::vector<std::string>& arguments = {}, const std::string& program = {})
    {
        std::vector<std::string> argv{program.empty() ? vyr_tests::Program("vyrclient") : program};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        fs::remove(dir + "/output.txt");
        ASSERT_TRUE(client.Launch(argv, "/dev/null", dir + "/output.txt"));
    }

    // Waits (a guard against a hang, not a measure) for a text in the output.
    bool WaitForText(const std::string& text, int secondCount = 60)
    {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(secondCount);
        while (std::chrono::steady_clock::now() < fin) {
            if (Output().find(text) != std::string::npos)
                return true;
            if (!client.Alive())
                return Output().find(text) != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The demo's road into the world against the scripted peer, then `frames` frames of 16 ms and the picture
    // `png`; false when the picture never came.
    // before: steps played between the world's first picture and the frames (a wait for the weather, say).
    bool CaptureInWorld(const std::string& png, int frames, const std::string& before = {})
    {
        vyr::netpeer::DemoRoadPeer peer;
        if (!peer.Start())
            return false;
        ::setenv("VYR_SHOTS", dir.c_str(), 1);
        ::setenv("VYR_FRAME_MS", "16", 1);
        // The road types the account into an empty box: the session an earlier run saved would fill it
        // first, and the account typed after it would be another, with other stored options.
        std::error_code error;
        fs::remove_all(dir + "/sesion", error);
        std::ofstream(dir + "/road.txt") << EntryScript() << "wait shot_game.png\n"
                                           << before << "frames " << frames << "\nshot " << png << "\n";
        Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
                 "script=" + dir + "/road.txt"});
        const bool arrived = WaitForText("VYR shot " + dir + "/" + png);
        client.Signal(SIGTERM);
        Finish();
        peer.Stop();
        return arrived;
    }

    // A guard against a client that never ends (its own VYR_QUIT_AFTER_MS guards come well before).
    static constexpr int kEndMs = 300000;
    // Exit status (or -signal), and how long the end took.
    int Finish(double* secondCount = nullptr)
    {
        const auto t0 = std::chrono::steady_clock::now();
        const int r = client.Wait(kEndMs);
        if (r == vyr_tests::Process::kStillRunning)
            ADD_FAILURE() << "the client still ran " << kEndMs / 1000 << " s on: killed\n" << Output();
        if (secondCount)
            *secondCount = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return r;
    }

    std::string dir;
    vyr_tests::Process client;
    vyr_tests::ServerFailures server;
};

} // namespace

namespace {

using vyr_tests::PngPicture;

// Where a scripted picture's log puts a character: "avatar", "player 0x51",
// "monster 0x61"; none when its line is not among those of that picture.
struct SInScreen {
    float x = 0, y = 0, z = 0;
    int sx = -1, sy = -1;
    unsigned animation = 0;
    int alpha = 255;
};
std::optional<SInScreen> OnScreen(const std::string& output, const std::string& dir, const std::string& png,
                                      const std::string& who)
{
    const std::size_t picture = output.find("VYR shot " + dir + "/" + png);
    if (picture == std::string::npos)
        return std::nullopt;
    const std::size_t preview = picture == 0 ? std::string::npos : output.rfind("VYR shot ", picture - 1);
    const std::string key = "VYR game: " + who + " at ";
    const std::size_t line = output.rfind(key, picture);
    if (line == std::string::npos || (preview != std::string::npos && line < preview))
        return std::nullopt;
    SInScreen p;
    const char* rest = output.c_str() + line + key.size();
    const int readSoFar =
        std::sscanf(rest, "%f %f %f screen %d %d animation %u", &p.x, &p.y, &p.z, &p.sx, &p.sy, &p.animation);
    if (readSoFar < 5)
        return std::nullopt;
    const std::string text = output.substr(line, output.find('\n', line) - line);
    if (const std::size_t alpha = text.find(" alpha "); alpha != std::string::npos)
        p.alpha = std::atoi(text.c_str() + alpha + 7);
    return p;
}

// A demo figure's shirt and trousers, lit or shaded, in a box over a foot
// point: how many pixels, their mean column and the lowest trouser row;
// `outside`: boxes (left, top, right, bottom) the box takes in that are not the figure.
struct DrawnFigure {
    int n = 0, feet = -1;
    double x = 0;
};
DrawnFigure Figure(const PngPicture& png, int sx, int sy,
                      const vyr::tools::FigureLook& look = vyr_demo::kDemoLook,
                      const std::vector<std::array<int, 4>>& outside = {})
{
    const auto shadow = [](std::array<std::uint8_t, 4> c) {
        for (std::size_t i = 0; i < 3; ++i)
            c[i] = static_cast<std::uint8_t>(c[i] * vyr_demo::kDemoShadow / 255);
        return c;
    };
    const std::array<std::uint8_t, 4> shirt[] = {look.top, shadow(look.top)},
                                      legPair[] = {look.legs, shadow(look.legs)};
    DrawnFigure f;
    for (int y = std::max(0, sy - 250); y < std::min(png.h, sy + 20); ++y)
        for (int x = std::max(0, sx - 70); x < std::min(png.w, sx + 70); ++x) {
            const auto es = [&](int px, int py, const std::array<std::uint8_t, 4>(&colors)[2], int tolerance) {
                return png.Near(px, py, px + 1, py + 1, colors[0], tolerance) +
                           png.Near(px, py, px + 1, py + 1, colors[1], tolerance) >
                       0;
            };
            // Cloth is solid: a pixel counts when it starts a 2 x 2 square of cloth,
            // which the thin strokes of the letters of a balloon over the world do not make.
            const auto cloth = [&](int px, int py) { return es(px, py, legPair, 25) || es(px, py, shirt, 40); };
            if (std::any_of(outside.begin(), outside.end(), [x, y](const std::array<int, 4>& r) {
                    return x >= r[0] && x < r[2] && y >= r[1] && y < r[3];
                }))
                continue;
            const bool leg = es(x, y, legPair, 25);
            if ((!leg && !es(x, y, shirt, 40)) || !cloth(x + 1, y) || !cloth(x, y + 1) || !cloth(x + 1, y + 1))
                continue;
            ++f.n;
            f.x += x;
            if (leg)
                f.feet = std::max(f.feet, y);
        }
    if (f.n > 0)
        f.x /= f.n;
    return f;
}

// A figure drawn at its projected point: centred on its column within 3 px (or `column`), its feet within 4 rows.
void ExpectFigureIn(const DrawnFigure& f, const SInScreen& p, const std::string& que, double column = 3.0)
{
    EXPECT_GT(f.n, 300) << que;
    EXPECT_NEAR(f.x, p.sx, column) << que;
    EXPECT_NEAR(f.feet, p.sy, 4) << que;
}

} // namespace
