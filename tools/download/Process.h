// Child processes for the download tests: start, signal, wait, run a shell
// command and collect its output.
#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace vyr_tests {

class Process
{
public:
    Process() = default;
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts argv[0] with these arguments; stdin from entryLine when given
    // (a file path), stderr/stdout to output when given.
    bool Launch(const std::vector<std::string>& argv, const std::string& entryLine = "", const std::string& output = "");
    // A server that starts processes of its own (nginx's workers): it leads a process group, which
    // KillGroup ends whole, and it is sent SIGTERM should the thread that started it end first, as a
    // Ctrl-C in the terminal's group would have reached it.
    bool LaunchServer(const std::vector<std::string>& argv, const std::string& output);
    void Signal(int signal);
    // SIGKILL to the group a server leads, itself and whatever it started (while it is not reaped).
    void KillGroup();
    // Exit status, or -signal when killed.
    int Wait();
    // Wait returns this when the process had not ended within the time given; it is then killed and reaped.
    static constexpr int kStillRunning = -1000;
    // Exit status, or kStillRunning after waitMs: a child that hangs never holds its test. A server's
    // whole group is killed then.
    int Wait(int waitMs);
    bool Alive();
    pid_t Pid() const { return pid_; }

private:
    bool Start(const std::vector<std::string>& argv, const std::string& entryLine, const std::string& output,
               bool server);

    pid_t pid_ = -1;
    pid_t group_ = -1;
};

// Runs a command through /bin/sh; returns its exit status, output in *output.
int Ejecutar(const std::string& order, std::string* output = nullptr);

int PortFree();
bool WaitPort(int port, int milliseconds);
std::string FolderTemporary(const std::string& prefix);

} // namespace vyr_tests
