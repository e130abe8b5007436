// Quit requests of a Linux run.
#include "port/basics/VyrExit.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>

namespace vyrexit_detail {

// A volatile sig_atomic_t is a type that a signal handler may write.
volatile std::sig_atomic_t g_signal = 0;
std::atomic<bool> g_requested{false};
std::atomic<long long> g_deadlineMs{-1};
std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();

// Only records the signal; the polling code does the closing down, outside the handler.
extern "C" void OnSignal(int signalNumber)
{
    g_signal = signalNumber;
    g_requested.store(true);
}

} // namespace vyrexit_detail

void VyrExit_Start()
{
    using namespace vyrexit_detail;
    g_signal = 0;
    g_requested.store(false);
    g_start = std::chrono::steady_clock::now();
    const char* ms = std::getenv("VYR_QUIT_AFTER_MS");
    // Unset or empty gives -1, meaning no deadline. "0" passes at the first poll, and so does text
    // without a leading number, which atoll reads as 0.
    g_deadlineMs.store(ms && *ms ? std::atoll(ms) : -1);
    // Installed before SDL starts: SDL then leaves these signals to us.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

void VyrExit_Request(int signalNumber)
{
    using namespace vyrexit_detail;
    // A window close leaves an earlier signal number in place, so VyrExit_ReraiseSignal can still
    // use it.
    if (signalNumber != 0)
        g_signal = signalNumber;
    g_requested.store(true);
}

bool VyrExit_Requested()
{
    return vyrexit_detail::g_requested.load();
}

int VyrExit_Signal()
{
    return vyrexit_detail::g_signal;
}

bool VyrExit_DeadlinePassed()
{
    using namespace vyrexit_detail;
    const long long deadline = g_deadlineMs.load();
    if (deadline < 0)
        return false;
    const auto elapsed = std::chrono::steady_clock::now() - g_start;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() >= deadline;
}

void VyrExit_ReraiseSignal()
{
    const int signalNumber = VyrExit_Signal();
    if (signalNumber == 0)
        return;
    // The default action must come back first; otherwise raise would just run OnSignal again and
    // the process would go on.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}
