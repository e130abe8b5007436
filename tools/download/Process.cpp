// Child processes and loopback helpers for the download test peers.
#include "tools/download/Process.h"
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vyr_tests {

// Starts a child with fork and execv, and keeps its number in pid_ until it is reaped; a positive
// pid_ therefore means there is still a child to signal or wait for. The waits and Alive set pid_
// and group_ back to -1 on reaping, so a later call cannot hit a process that was given the same
// number. The destructor kills and reaps a child still held. The free functions below run shell
// commands and find ports and folders for the test peers.
Process::~Process()
{
    if (pid_ > 0) {
        if (group_ > 0)
            KillGroup();
        else
            ::kill(pid_, SIGKILL);
        Wait();
    }
}

bool Process::Launch(const std::vector<std::string>& argv, const std::string& entryLine, const std::string& output)
{
    return Start(argv, entryLine, output, false);
}

bool Process::LaunchServer(const std::vector<std::string>& argv, const std::string& output)
{
    return Start(argv, "", output, true);
}

bool Process::Start(const std::vector<std::string>& argv, const std::string& entryLine, const std::string& output,
                    bool server)
{
    // These pointers lead into the strings of argv, and execv needs a null pointer after the last
    // one. The array is built before the fork, so the child has nothing to allocate.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Read before the fork: if the parent ends before the child has asked for its death signal,
    // that signal would not come, and the changed parent number tells the child to exit.
    const pid_t parent = ::getpid();
    group_ = -1;
    pid_ = ::fork();
    if (pid_ < 0)
        return false;
    if (pid_ == 0) {
        if (server) {
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent)
                ::_exit(127);
        }
        if (!entryLine.empty()) {
            const int fd = ::open(entryLine.c_str(), O_RDONLY);
            if (fd >= 0)
                ::dup2(fd, 0);
        }
        if (!output.empty()) {
            const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (fd >= 0) {
                ::dup2(fd, 1);
                ::dup2(fd, 2);
            }
        }
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    if (server) {
        // Also here: a KillGroup right after the start must find the group made.
        ::setpgid(pid_, pid_);
        group_ = pid_;
    }
    return true;
}

void Process::KillGroup()
{
    // Only before the leader is reaped: until then its number cannot name another group.
    if (group_ > 0 && pid_ > 0)
        ::kill(-group_, SIGKILL);
}

void Process::Signal(int signal)
{
    if (pid_ > 0)
        ::kill(pid_, signal);
}

// Blocks until the child ends; a child killed by signal 9 gives -9. Without a child it returns -1
// at once.
int Process::Wait()
{
    if (pid_ <= 0)
        return -1;
    int state = 0;
    ::waitpid(pid_, &state, 0);
    pid_ = -1;
    group_ = -1;
    if (WIFSIGNALED(state))
        return -WTERMSIG(state);
    return WEXITSTATUS(state);
}

int Process::Wait(int waitMs)
{
    if (pid_ <= 0)
        return -1;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        int state = 0;
        // WNOHANG returns 0 while the child runs, so the loop looks again every 10 ms until the
        // limit.
        const pid_t r = ::waitpid(pid_, &state, WNOHANG);
        if (r == pid_ || r < 0) {
            pid_ = -1;
            group_ = -1;
            if (r < 0)
                return -1;
            return WIFSIGNALED(state) ? -WTERMSIG(state) : WEXITSTATUS(state);
        }
        if (std::chrono::steady_clock::now() >= limit)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (group_ > 0)
        KillGroup();
    else
        ::kill(pid_, SIGKILL);
    Wait();
    return kStillRunning;
}

// An ended child is reaped here and its status dropped, so a Wait afterwards returns -1.
bool Process::Alive()
{
    if (pid_ <= 0)
        return false;
    int state = 0;
    const pid_t r = ::waitpid(pid_, &state, WNOHANG);
    if (r == pid_) {
        pid_ = -1;
        group_ = -1;
        return false;
    }
    return true;
}

// The stream is read to its end before pclose, so a command with much output does not block on a
// full pipe. A command that a signal ended gives -1.
int Ejecutar(const std::string& order, std::string* output)
{
    FILE* p = ::popen((order + " 2>&1").c_str(), "r");
    if (!p)
        return -1;
    std::string text;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, p)) > 0)
        text.append(chunk, n);
    const int state = ::pclose(p);
    if (output)
        *output = text;
    return WIFEXITED(state) ? WEXITSTATUS(state) : -1;
}

// Binding to port 0 makes the kernel pick one. The socket is closed before the return, so another
// program may take the port before the caller binds it; 0 means the bind failed.
int PortFree()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        socklen_t l = sizeof a;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
        port = ntohs(a.sin_port);
    }
    ::close(s);
    return port;
}

bool WaitPort(int port, int waitMs)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (std::chrono::steady_clock::now() < limit) {
        // A fresh socket for each attempt, since one whose connect failed cannot be relied on for
        // another.
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(port));
        const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(s);
        if (ok)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// mkdtemp replaces the six X characters in place, so pattern then holds the created folder's path.
// An empty string reports failure.
std::string FolderTemporary(const std::string& prefix)
{
    std::string pattern = "/tmp/" + prefix + "XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return {};
    return pattern;
}

} // namespace vyr_tests
