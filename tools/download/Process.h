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
    void Signal(int signal);
    // Exit status, or -signal when killed.
    int Wait();
    bool Alive();
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

// Runs a command through /bin/sh; returns its exit status, output in *output.
int Ejecutar(const std::string& orden, std::string* output = nullptr);

int PortFree();
bool WaitPort(int port, int milliseconds);
std::string FolderTemporary(const std::string& prefix);

} // namespace vyr_tests
