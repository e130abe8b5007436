// Log entries, the dated trace file, the log object and the call-stack dump.
#include "core/QelLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <regex>

#include "core/QelCallStack.h"
#include "port/basics/VyrRepeatedLog.h"
#include "tests/support/TempFolder.h"

namespace {
// The stamp pairs a 24-hour number with AM or PM, so hours 0 to 11 must say AM and 12 to 23 PM.
// "[13:05:00 PM]" passes, while "[01:05:00 PM]" fails. The first stamp found is the one checked.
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
    // The text must reach the file unchanged. If it were used as a format, %s would read an
    // argument that was never passed. The null call after it adds no entry.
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
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions. Month and day are not
    // padded: month 3 and day 5 put "35" after the year.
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
    // The switch outlives the test, so it is turned back on for whatever runs next.
    QelTraceEnable_inRelease(true);
    EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));
}

TEST(QelLog, DeleteWithoutAFileReportsAnAssertion)
{
    TempFolder tmp;
    // The assertion text goes to standard output, so that is captured. Delete returns after
    // reporting, which lets the test go on.
    testing::internal::CaptureStdout();
    CQelLog log;
    log.Delete();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(") : [ASSERT] [ASSERT] m_pFile != __null Failed\n"), std::string::npos) << out;
}

int Lines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Lines of one cause are written once a second; the next one written tells
// how many were left out. A cause is the text, or the format of a formatted
// line, so numbers that change do not make a new cause.
TEST(QelLog, RepeatedLinesOfOneCauseAreWrittenOnceASecond)
{
    using namespace std::chrono_literals;
    TempFolder tmp;
    std::chrono::steady_clock::time_point now{};
    // The clock refers to the local variable, so it must be replaced before the test returns. The
    // call with an empty function at the end does that.
    QelLogSetRepeatClock([&now] { return now; });
    // One step moves the clock first, then writes its batches. The expected tail is the end of the
    // whole log after the step, whether or not the step wrote anything.
    struct Step {
        std::chrono::milliseconds advance;
        int sameLines, formattedLines, otherLines;
        const char* expectedTail;
    };
    // At 0 ms one line of each cause is written and 999 are held back. At 500 ms ten more of each
    // are held, making 1009. At 999 ms one more "same" makes 1010. At 1000 ms "same" is written
    // with 1010, and at 2000 ms the formatted line with 1009. At 3000 ms "same" has nothing held
    // back, so it carries no count.
    const Step steps[] = {
        {0ms, 1000, 1000, 0, "]\tserial 999 gone\n"},
        {500ms, 10, 10, 1, "]\tother\n"},
        {499ms, 1, 0, 0, "]\tother\n"},
        {1ms, 1, 0, 0, "]\tsame (1010 more like this since the last one)\n"},
        {1000ms, 0, 1, 0, "]\tserial 0 gone (1009 more like this since the last one)\n"},
        {1000ms, 1, 0, 0, "]\tsame\n"},
    };
    const int expectedLines[] = {2, 3, 3, 4, 5, 6};
    int step = 0;
    for (const Step& s : steps) {
        now += s.advance;
        for (int i = 0; i < s.sameLines; ++i)
            QelLogFilePrint("same");
        // The number counts down, so the first line of the big batch, which is the one written,
        // says 999. Although the texts differ, the shared format makes them one cause.
        for (int i = 0; i < s.formattedLines; ++i)
            QelLogFilePrintArgs("serial %d gone", s.formattedLines - 1 - i);
        for (int i = 0; i < s.otherLines; ++i)
            QelLogFilePrint("other");
        const std::string log = TempFolder::Read("vyrlog.txt");
        EXPECT_EQ(Lines(log), expectedLines[step]) << "step " << step << "\n" << log;
        // The length is tested first because the subtraction would wrap around on a shorter log
        // and compare would throw.
        EXPECT_TRUE(log.size() >= std::strlen(s.expectedTail) &&
                    log.compare(log.size() - std::strlen(s.expectedTail), std::string::npos, s.expectedTail) == 0)
            << "step " << step << "\n"
            << log;
        ++step;
    }
    QelLogSetRepeatClock({});
}

// A flood of distinct texts keeps a bounded table: past its room, the new
// causes share one count.
TEST(QelLog, AFloodOfDistinctTextsIsBoundedToo)
{
    TempFolder tmp;
    std::chrono::steady_clock::time_point now{};
    QelLogSetRepeatClock([&now] { return now; });
    for (int i = 0; i < 100000; ++i)
        QelLogFilePrint(("text " + std::to_string(i)).c_str());
    // The clock stands still, so each cause may write once. The first kMaxCauses texts get their
    // own entries, and the rest share one more, which adds a single line.
    EXPECT_EQ(Lines(TempFolder::Read("vyrlog.txt")), static_cast<int>(CVyrRepeatedLog::kMaxCauses) + 1);
    // A second later the quiet causes make room again.
    now += std::chrono::seconds(1);
    QelLogFilePrint("text after");
    EXPECT_NE(TempFolder::Read("vyrlog.txt").find("]\ttext after\n"), std::string::npos);
    QelLogSetRepeatClock({});
}

TEST(QelCallStack, DumpWritesItsOpeningAndClosingEntries)
{
    TempFolder tmp;
    CQelCallStack::GetInstance()->LogFilePrint();
    // The pattern covers the whole file, so the end entry must directly follow the start entry
    // with nothing between them. Both texts end in a space before the newline.
    EXPECT_TRUE(std::regex_match(TempFolder::Read("vyrlog.txt"),
                                 std::regex(R"(^\[[^\]]+\]\t === Vyr Function CallStack Start === \n)"
                                            R"(\[[^\]]+\]\t === Vyr Function CallStack End === \n$)")));
}
} // namespace
