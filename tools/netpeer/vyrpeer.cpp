// The demo servers as a program of their own: prints the login server's
// address on standard output ("vyrpeer login <host>:<port>"), each request
// it reads on standard error, and serves until SIGINT or SIGTERM. With the
// argument "night" the world is entered at night. Without "road=" it serves
// the world a person plays by hand ("road=free"): the shop's merchant, the
// banker, the portal keepers, a trader and the crafting table around the entry,
// with money; "road=<road>" serves one feature road of the demo (its road
// file's name), "road=all" all of them one after another, as the whole demo
// plays them; "log=<file>" follows the client's log as it grows there, so
// the whole demo's stages that wait for the client's pictures move on.
#include "tools/netpeer/DemoRoadPeer.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <pthread.h>

namespace {

// Each whole line written to the file from the start on, as it is written; the file may not exist yet.
void FollowLog(const std::string& path, const std::atomic<bool>& stop, vyr::netpeer::DemoRoadPeer& peer)
{
    std::streamoff read = 0;
    std::string partial;
    while (!stop) {
        std::ifstream file(path, std::ios::binary);
        if (file) {
            file.seekg(0, std::ios::end);
            const std::streamoff size = file.tellg();
            // Written anew from its start: read again from there.
            if (size < read) {
                read = 0;
                partial.clear();
            }
            if (size > read) {
                std::string chunk(static_cast<std::size_t>(size - read), '\0');
                file.seekg(read);
                file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                chunk.resize(static_cast<std::size_t>(file.gcount()));
                read += static_cast<std::streamoff>(chunk.size());
                partial += chunk;
                for (std::size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1))
                    peer.ClientLogLine(std::string_view(partial).substr(0, end));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Blocked before the servers' threads start, so only sigwait takes them.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    bool night = false;
    std::string log;
    vyr::netpeer::DemoRoad road = vyr::netpeer::kDefaultDemoRoad;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "night") {
            night = true;
        } else if (arg.starts_with("log=") && arg.size() > 4) {
            log = arg.substr(4);
        } else if (arg.starts_with("road=") && vyr::netpeer::DemoRoadFromName(arg.substr(5))) {
            road = *vyr::netpeer::DemoRoadFromName(arg.substr(5));
        } else {
            std::fprintf(stderr, "vyrpeer: invalid argument: %s (night, road=<road>, log=<file>)\n",
                         argv[i]);
            return 2;
        }
    }
    vyr::netpeer::DemoRoadPeer peer(road);
    peer.SetNight(night);
    peer.SetRequestObserver([](const std::string& line) { std::fprintf(stderr, "vyrpeer %s\n", line.c_str()); });
    if (!peer.Start()) {
        std::fprintf(stderr, "vyrpeer: cannot listen on loopback\n");
        return 1;
    }
    std::printf("vyrpeer login %s:%u\n", peer.Host(), peer.Port(vyr::netpeer::DemoRoadPeer::Login));
    std::fflush(stdout);
    std::atomic<bool> stop{false};
    std::thread follower;
    if (!log.empty())
        follower = std::thread([&] { FollowLog(log, stop, peer); });
    int signal = 0;
    sigwait(&ending, &signal);
    stop = true;
    if (follower.joinable())
        follower.join();
    peer.Stop();
    return 0;
}
