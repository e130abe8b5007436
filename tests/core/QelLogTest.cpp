// Log entries, the dated trace file, the log object and the call-stack dump.
#include "core/QelLog.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <regex>

#include "core/QelCallStack.h"
#include "tests/support/TempFolder.h"

namespace {
bool StampMatchesClock(const std::string& entry)
{
    std::smatch m;
    if (!std::regex_search(entry, m, std::regex(R"(^\[(\d\d):\d\d:\d\d (AM|PM)\]\t)")))
        return false;
    const int hour = std::stoi(m[1]);
    return (hour < 12) == (m[2] == "AM");
}

TEST(QelLog, EntryIsStampedTextAndNewline)
{
    TempFolder tmp;
    QelLogFilePrint("x");
    QelLogFilePrint("50% %s done");
    QelLogFilePrint(nullptr);
    const std::string log = TempFolder::Read("vyrlog.txt");
    EXPECT_TRUE(
        std::regex_match(log, std::regex(R"(^\[\d\d:\d\d:\d\d [AP]M\]\tx\n\[\d\d:\d\d:\d\d [AP]M\]\t50% %s done\n$)")))
        << log;
    EXPECT_TRUE(StampMatchesClock(log));
}

TEST(QelLog, FormattedEntry)
{
    TempFolder tmp;
    QelLogFilePrintArgs("[ModelTool] %s Load Fail %d", "a.dff", 7);
    EXPECT_NE(TempFolder::Read("vyrlog.txt").find("]\t[ModelTool] a.dff Load Fail 7\n"), std::string::npos);
}

TEST(QelLog, NullTextCreatesNoFile)
{
    TempFolder tmp;
    QelLogFilePrint(nullptr);
    EXPECT_FALSE(std::filesystem::exists("vyrlog.txt"));
}

TEST(QelLog, GetDayFormatsTheTimeOfDay)
{
    CQelLog log;
    EXPECT_TRUE(StampMatchesClock(log.GetDay()));
}

TEST(QelLog, TraceFileIsNamedByTheDateAndStartsWithItsBanner)
{
    TempFolder tmp;
    QelTraceEnable_inRelease(true);
    QelTraceFilePrint("first");
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&now, &tm);
    const std::string name =
        std::to_string(tm.tm_year + 1900) + std::to_string(tm.tm_mon + 1) + std::to_string(tm.tm_mday) + "Trace.txt";
    EXPECT_EQ(std::string(g_chTracePath), name);
    ASSERT_TRUE(std::filesystem::exists(name));
    const std::string text = TempFolder::Read(name);
    // When an earlier test of this process named the file, the banner went there.
    if (text.find("Start Trace") != std::string::npos)
        EXPECT_TRUE(std::regex_match(
            text, std::regex(R"(^\[[^\]]+\]\t=============== Start Trace ===============\n\n\[[^\]]+\]\tfirst\n$)")))
            << text;
    else
        EXPECT_TRUE(std::regex_match(text, std::regex(R"(^\[[^\]]+\]\tfirst\n$)"))) << text;
}

TEST(QelLog, TraceSwitchOffWritesNothing)
{
    TempFolder tmp;
    QelTraceEnable_inRelease(false);
    QelTraceFilePrint("hidden");
    QelTraceEnable_inRelease(true);
    EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));
}

TEST(QelLog, DeleteWithoutAFileReportsAnAssertion)
{
    TempFolder tmp;
    testing::internal::CaptureStdout();
    CQelLog log;
    log.Delete();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(") : [ASSERT] [ASSERT] m_pFile != __null Failed\n"), std::string::npos) << out;
}

TEST(QelCallStack, DumpWritesItsOpeningAndClosingEntries)
{
    TempFolder tmp;
    CQelCallStack::GetInstance()->LogFilePrint();
    EXPECT_TRUE(std::regex_match(TempFolder::Read("vyrlog.txt"),
                                 std::regex(R"(^\[[^\]]+\]\t === Vyr Function CallStack Start === \n)"
                                            R"(\[[^\]]+\]\t === Vyr Function CallStack End === \n$)")));
}
} // namespace
