// The download tests' child processes: a wait with a guard ends on the
// child's exit or kills it at the guard, and a server's kill takes down what
// it started, so nothing is left holding the test program's output.
#include "tools/download/Process.h"
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

std::string ReadWhole(const std::string& path)
{
    std::ifstream f(path);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

// A process, seen by its /proc entry; a zombie left for its new parent to reap counts as gone.
bool Running(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

// Waits on a state, with a guard against a hang: the kill is sent, its arrival is not immediate.
bool GoneWithin(pid_t pid, int waitMs)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (Running(pid)) {
        if (std::chrono::steady_clock::now() >= limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class TestProcess : public ::testing::Test
{
protected:
    void SetUp() override { folder = vyr_tests::FolderTemporary("vyr_proceso_"); }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::string folder;
};

} // namespace

TEST_F(TestProcess, AWaitWithAGuardEndsOnTheExitOrKillsAtTheGuard)
{
    const struct {
        const char* command;
        bool server;
        int waitMs;
        int status;
    } caseRows[] = {
        {"exit 3", false, 60000, 3},
        {"kill -TERM $$", false, 60000, -SIGTERM},
        {"exec sleep 600", false, 50, vyr_tests::Process::kStillRunning},
        {"exec sleep 600", true, 50, vyr_tests::Process::kStillRunning},
    };
    for (const auto& c : caseRows) {
        SCOPED_TRACE(std::string(c.command) + (c.server ? " as a server" : ""));
        vyr_tests::Process child;
        const std::vector<std::string> argv{"/bin/sh", "-c", c.command};
        ASSERT_TRUE(c.server ? child.LaunchServer(argv, folder + "/output.txt")
                             : child.Launch(argv, "/dev/null", folder + "/output.txt"));
        const pid_t pid = child.Pid();
        EXPECT_EQ(child.Wait(c.waitMs), c.status);
        EXPECT_EQ(child.Pid(), -1) << "reaped";
        EXPECT_FALSE(Running(pid));
    }
}

// nginx's workers stay when their master alone is killed: a server's guard,
// or its kill at a failed start, ends the whole group, and nothing of it is
// left writing where the test program writes.
TEST_F(TestProcess, AServersKillTakesWhatItStarted)
{
    const std::string started = folder + "/started.txt";
    for (const bool atTheGuard : {true, false}) {
        SCOPED_TRACE(atTheGuard ? "at the guard" : "killed");
        std::filesystem::remove(started);
        vyr_tests::Process server;
        // The shell stands for the master, the sleep it leaves running for a worker.
        ASSERT_TRUE(server.LaunchServer(
            {"/bin/sh", "-c", "sleep 600 & echo $! > '" + started + ".part'; mv '" + started + ".part' '" + started +
                                  "'; wait"},
            folder + "/output.txt"));
        for (int i = 0; i < 3000 && !std::filesystem::exists(started); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const pid_t worker = std::stoi(ReadWhole(started));
        ASSERT_TRUE(Running(worker));
        if (atTheGuard) {
            EXPECT_EQ(server.Wait(50), vyr_tests::Process::kStillRunning);
        } else {
            server.KillGroup();
            EXPECT_EQ(server.Wait(60000), -SIGKILL);
        }
        EXPECT_TRUE(GoneWithin(worker, 10000)) << "the worker outlived its server";
    }
}

// A server that outlives the thread that started it, as when the test
// program dies, is told to end.
TEST_F(TestProcess, AServerEndsWithTheThreadThatStartedIt)
{
    vyr_tests::Process server;
    std::thread starter([&] {
        ASSERT_TRUE(server.LaunchServer({"/bin/sleep", "600"}, folder + "/output.txt"));
        // The request to be told is made before the program starts: the thread ends only after it.
        const std::string cmdline = "/proc/" + std::to_string(server.Pid()) + "/cmdline";
        for (int i = 0; i < 3000 && ReadWhole(cmdline).rfind("/bin/sleep", 0) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    starter.join();
    EXPECT_EQ(server.Wait(60000), -SIGTERM);
}
