// Quit requests of a Linux run.
#include "port/basics/VyrSalida.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>

namespace vyrsalida_detail {

// sig_atomic_t is the integer type the language lets a signal handler write.
volatile std::sig_atomic_t g_senal = 0;
std::atomic<bool> g_pedida{false};
std::atomic<long long> g_plazoMs{-1};
std::chrono::steady_clock::time_point g_inicio = std::chrono::steady_clock::now();

extern "C" void AlRecibirSenal(int senal)
{
    // The number is stored before the flag, so code that sees the request can already read which
    // signal caused it.
    g_senal = senal;
    g_pedida.store(true);
}

} // namespace vyrsalida_detail

void VyrExit_Start()
{
    using namespace vyrsalida_detail;
    g_senal = 0;
    g_pedida.store(false);
    g_inicio = std::chrono::steady_clock::now();
    const char* ms = std::getenv("VYR_SALIR_TRAS_MS");
    // -1 means no deadline. "1500" sets one 1.5 seconds after this call; text that is not a number
    // reads as 0, which has passed at once.
    g_plazoMs.store(ms && *ms ? std::atoll(ms) : -1);
    // Installed before SDL starts: SDL then leaves these signals to us.
    std::signal(SIGINT, AlRecibirSenal);
    std::signal(SIGTERM, AlRecibirSenal);
}

void VyrExit_Request(int senal)
{
    using namespace vyrsalida_detail;
    // Zero asks to quit without a signal and keeps a number recorded earlier.
    if (senal != 0)
        g_senal = senal;
    g_pedida.store(true);
}

bool VyrExit_Requested()
{
    return vyrsalida_detail::g_pedida.load();
}

int VyrSalida_Senal()
{
    return vyrsalida_detail::g_senal;
}

bool VyrExit_DeadlinePassed()
{
    using namespace vyrsalida_detail;
    const long long plazo = g_plazoMs.load();
    if (plazo < 0)
        return false;
    const auto pasado = std::chrono::steady_clock::now() - g_inicio;
    return std::chrono::duration_cast<std::chrono::milliseconds>(pasado).count() >= plazo;
}

void VyrExit_ReraiseSignal()
{
    const int senal = VyrSalida_Senal();
    if (senal == 0)
        return;
    // The default action must be back first, or raise would only run AlRecibirSenal again. With it
    // the process ends by the signal, which its parent can see.
    std::signal(senal, SIG_DFL);
    std::raise(senal);
}
