// The demo servers as a program of their own: prints the login server's
// address on standard output ("vyrpeer login <host>:<port>"), each request
// it reads on standard error, and serves until SIGINT or SIGTERM. With the
// argument "noche" the world is entered at night; "camino=<road>" serves one
// feature road of the demo (its road file's name) instead of all of them.
#include "tools/netpeer/DemoRoadPeer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <pthread.h>

int main(int argc, char** argv)
{
    // Blocked before the servers' threads start, so only sigwait takes them.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    bool night = false;
    vyr::netpeer::DemoRoad road = vyr::netpeer::DemoRoad::Every;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "noche") {
            night = true;
        } else if (arg.starts_with("camino=") && vyr::netpeer::DemoRoadFromName(arg.substr(7))) {
            road = *vyr::netpeer::DemoRoadFromName(arg.substr(7));
        } else {
            std::fprintf(stderr, "vyrpeer: argumento no valido: %s (noche, camino=<camino>)\n", argv[i]);
            return 2;
        }
    }
    vyr::netpeer::DemoRoadPeer peer(road);
    peer.SetNight(night);
    peer.SetRequestObserver([](const std::string& line) { std::fprintf(stderr, "vyrpeer %s\n", line.c_str()); });
    if (!peer.Start()) {
        std::fprintf(stderr, "vyrpeer: no se pudo escuchar en loopback\n");
        return 1;
    }
    std::printf("vyrpeer login %s:%u\n", peer.Host(), peer.Port(vyr::netpeer::DemoRoadPeer::Login));
    std::fflush(stdout);
    int signal = 0;
    sigwait(&ending, &signal);
    peer.Stop();
    return 0;
}
