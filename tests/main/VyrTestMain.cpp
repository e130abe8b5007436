// Entry point of every test program: headless unless the caller chose
// otherwise, so a test binary run by hand behaves as it does under ctest.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/MesaDriver.h"

#if defined(__SANITIZE_ADDRESS__)
#define VYR_TEST_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VYR_TEST_LEAK_CHECK 1
#endif
#endif

#if defined(VYR_TEST_LEAK_CHECK)
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>

// Leaks are looked for when the tests have ended, before the exit handlers
// run (see main): the check is not made again at exit.
extern "C" const char* __lsan_default_options()
{
    return "leak_check_at_exit=0";
}

#endif

namespace {

// Mesa's software driver keeps memory until it is unloaded, and it unloads
// when the last GL context goes, before the leak check runs: the check then
// reports those blocks without a library name to match. Held open here, the
// driver stays loaded for the life of the process and its blocks stay
// reachable.
//
// The EGL front library is held too: unloaded, it gives back the thread key
// of the GL dispatch, and a thread key taken after that by OpenSSL's
// per-thread random generators then sits below OpenSSL's own clean-up key.
// The C library empties the lower key first when a thread ends, so every
// download worker's generators would be lost: a leak that depends on the
// order the tests run in.
void KeepGlDriverLoaded()
{
#if defined(VYR_TEST_LEAK_CHECK)
    dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NODELETE);
    if (const std::string driver = MesaSoftwareDriverPath(); !driver.empty())
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NODELETE);
#endif
}

// Preference files (saved session, device id, settings) go under the data
// home; one per test program keeps parallel programs, and earlier runs, from
// reading what another wrote.
std::string g_dataHome;

void UseOwnDataHome()
{
    std::string folder = (std::filesystem::temp_directory_path() / "vyr_test_home_XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return;
    g_dataHome = folder;
    setenv("XDG_DATA_HOME", g_dataHome.c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(g_dataHome, ignored);
    });
}

// A program runs all its cases in one process with brief output, so a case
// that crashes it (a sanitizer report, a signal) would go unnamed: the name of
// the running case is kept where a dying process can still write it.
char g_runningCase[512];

void SayRunningCase()
{
    if (!g_runningCase[0])
        return;
    static const char head[] = "\n*** the process ended inside test case ";
    [[maybe_unused]] ssize_t w = write(STDERR_FILENO, head, sizeof head - 1);
    w = write(STDERR_FILENO, g_runningCase, std::strlen(g_runningCase));
    w = write(STDERR_FILENO, "\n", 1);
}

#if !defined(VYR_TEST_LEAK_CHECK)
void OnFatalSignal(int signal)
{
    SayRunningCase();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

class RunningCaseListener : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo& info) override
    {
        std::string name = std::string(info.test_suite_name()) + "." + info.name();
        std::strncpy(g_runningCase, name.c_str(), sizeof g_runningCase - 1);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { g_runningCase[0] = 0; }
};

void NameTheCaseThatDies()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunningCaseListener);
#if defined(VYR_TEST_LEAK_CHECK)
    __sanitizer_set_death_callback(SayRunningCase);
#else
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, OnFatalSignal);
#endif
}

// gtest names skipped cases only in its full output, and scripts/test runs
// a hundred programs: each process writes a line a case (outcome, case, a
// skip's reason) to a file of its own in $VYR_CASES_DIR for the script to sum
// up. Written as each case ends, so a process that dies later keeps its lines.
class CaseRecordListener : public ::testing::EmptyTestEventListener
{
public:
    explicit CaseRecordListener(int fd) : m_fd(fd) {}
    ~CaseRecordListener() override { close(m_fd); }

private:
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        const ::testing::TestResult& result = *info.result();
        std::string line = result.Skipped() ? "skipped" : result.Failed() ? "failed" : "passed";
        line += '\t';
        line += OneLine(std::string(info.test_suite_name()) + "." + info.name());
        if (result.Skipped()) {
            line += '\t';
            line += OneLine(SkipReason(result));
        }
        line += '\n';
        for (std::string_view rest = line; !rest.empty();) {
            const ssize_t written = write(m_fd, rest.data(), rest.size());
            if (written <= 0)
                return;
            rest.remove_prefix(size_t(written));
        }
    }

    static std::string SkipReason(const ::testing::TestResult& result)
    {
        for (int i = 0; i < result.total_part_count(); ++i) {
            const ::testing::TestPartResult& part = result.GetTestPartResult(i);
            if (part.skipped() && part.message()[0] != 0)
                return part.message();
        }
        return "no reason given";
    }

    // Tabs and line breaks would split the record.
    static std::string OneLine(std::string text)
    {
        for (char& c : text)
            if (c == '\t' || c == '\n' || c == '\r')
                c = ' ';
        return text;
    }

    int m_fd;
};

void RecordCases()
{
    const char* folder = std::getenv("VYR_CASES_DIR");
    if (folder == nullptr || folder[0] == 0)
        return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // A name of its own: shards and programs run side by side, and a pid
    // may come back within one run. Not for the programs the cases start.
    std::string path = std::string(folder) + "/cases-XXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaseRecordListener(fd));
}

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEO_DRIVER", "offscreen", 0);
    setenv("SDL_AUDIO_DRIVER", "dummy", 0);
    setenv("FMODSHIM_OUTPUT", "null", 0);
    KeepGlDriverLoaded();
    UseOwnDataHome();
    ::testing::InitGoogleTest(&argc, argv);
    NameTheCaseThatDies();
    RecordCases();
    int result = RUN_ALL_TESTS();
#if defined(VYR_TEST_LEAK_CHECK)
    // The check stops every thread to read its stack. At exit the libraries'
    // own threads (the GL driver's, SDL's) may be ending while it does, which
    // crashed the checker now and then; here they are still waiting.
    if (__lsan_do_recoverable_leak_check() != 0)
        result = 1;
#endif
    return result;
}
