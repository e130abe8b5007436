// scripts/run's driver: demo data into a folder, nginx on a free loopback
// port serving it, and the client started against it until it ends.
#include "tools/demo/DataDemo.h"
#include "tools/demo/OptionsDemo.h"
#include "port/download/StateFiles.h"
#include "tools/download/NginxLocal.h"
#include "tools/download/Process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
// Ctrl-C and SIGTERM go to the client, which ends cleanly; then nginx stops.
volatile pid_t g_client = -1;
extern "C" void PassToClient(int signalNumber)
{
    if (g_client > 0)
        ::kill(g_client, signalNumber);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: vyrdemo FOLDER CLIENT [SHADER_GENERATOR] [-- client arguments]\n");
        return 2;
    }
    const std::string folder = std::filesystem::absolute(argv[1]).string();
    const std::string client = argv[2];
    std::string generator;
    std::vector<std::string> args{client};
    int i = 3;
    if (i < argc && std::string(argv[i]) != "--")
        generator = argv[i++];
    if (i < argc && std::string(argv[i]) == "--")
        for (++i; i < argc; ++i)
            args.emplace_back(argv[i]);

    if (!vyr_tests::NginxLocal::Available()) {
        std::fprintf(stderr, "vyrdemo: nginx is not installed\n");
        return 1;
    }
    vyr_tests::NginxLocal nginx;
    if (!nginx.Launch()) {
        std::fprintf(stderr, "vyrdemo: nginx did not start\n");
        return 1;
    }
    const vyr::Manifiesto m = vyr_demo::WriteDataDemo(nginx.Root());
    std::fprintf(stderr, "vyrdemo: %zu files, %lld bytes served at %s\n", m.archivos.size(),
                 static_cast<long long>(m.total), nginx.Url("/").c_str());
    const std::string bundle = folder + "/bundle";
    vyr_demo::PrepareBundle(bundle, generator);
    std::filesystem::create_directories(folder + "/documentos");
    // The demo player's stored options, as the roads play them, in the folder the download fills: marked as a
    // download's, so the client takes it for the data's and fetches the rest into it.
    const std::string data = folder + "/documentos/datos";
    if (!std::filesystem::exists(data + "/user")) {
        vyr_demo::WriteOptionsDemo(data);
        vyr::MarkDownloadFolder(data);
    }
    // A scripted run names the window it plays in (VYR_WINDOW=WxH): the login screen takes the stored
    // display mode, so the mode is that window's, whatever an earlier run stored.
    if (const char* windowBox = std::getenv("VYR_WINDOW")) {
        int width = 0, height = 0;
        if (std::sscanf(windowBox, "%dx%d", &width, &height) == 2 && width > 0 && height > 0)
            vyr_demo::WriteScreenDemo(data, width, height);
    }

    ::setenv("VYR_DATA_URL", nginx.Url("/").c_str(), 1);
    ::setenv("VYR_DOCUMENTS", (folder + "/documentos").c_str(), 1);
    ::setenv("VYR_BUNDLE", bundle.c_str(), 1);
    ::setenv("VYR_PREF_DIR", (folder + "/prefs").c_str(), 1);
    // The saved session of an earlier run would pre-fill the login.
    ::setenv("VYR_SESSION_DIR", (folder + "/sesion").c_str(), 1);
    vyr_tests::Process process;
    if (!process.Launch(args)) {
        std::fprintf(stderr, "vyrdemo: cannot start %s\n", client.c_str());
        return 1;
    }
    g_client = process.Pid();
    std::signal(SIGINT, PassToClient);
    std::signal(SIGTERM, PassToClient);
    const int r = process.Wait();
    nginx.StopServing();
    // A client ended by a signal: the shell's usual code for it.
    return r < 0 ? 128 - r : r;
}
