// The debug stream buffer: pieces of 4095 characters, empty flushes,
// re-entrant callbacks, the callback limit and reports from two threads.
#include "core/RwsDebugBuf.h"
#include "core/RwsDebugStream.h"

#include <gtest/gtest.h>

#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {
// A callback is handed nothing but the text, so what arrives is kept in globals, which SetUp
// empties before each DebugBufTest case.
std::vector<std::string> g_received;
std::vector<std::string> g_second;
RWS::debug_ostream* g_reentrantStream = nullptr;

void Record(const char* text)
{
    g_received.emplace_back(text);
}
void RecordSecond(const char* text)
{
    g_second.emplace_back(text);
}
// Needs g_reentrantStream set first. Its flush re-enters the buffer that is just delivering.
void WriteBack(const char* text)
{
    *g_reentrantStream << "echo of " << text << std::flush;
}

class DebugBufTest : public testing::Test
{
protected:
    void SetUp() override
    {
        g_received.clear();
        g_second.clear();
    }
    // Declared before m_stream, which holds its address: members are destroyed in reverse order,
    // so the buffer outlives the stream. Each test gets a new buffer and with it an empty callback
    // list.
    RWS::debug_buf m_buf;
    RWS::debug_ostream m_stream{&m_buf};
};

TEST_F(DebugBufTest, LongReportArrivesInPiecesOf4095)
{
    m_buf.AddOutputCallback(Record);
    // 4999 characters and the newline of std::endl make 5000: one full piece of 4095 and a rest of
    // 905. The extra flush finds nothing left and must not add a third piece.
    m_stream << std::string(4999, 'x') << std::endl << std::flush;
    ASSERT_EQ(g_received.size(), 2u);
    EXPECT_EQ(g_received[0].size(), 4095u);
    EXPECT_EQ(g_received[1].size(), 905u);
    EXPECT_EQ(g_received[1].back(), '\n');
}

TEST_F(DebugBufTest, CharacterWritesAndEmptyFlushes)
{
    m_buf.AddOutputCallback(Record);
    // 4096 single characters fill one piece and leave one over, which stays in the buffer until
    // the flush below.
    for (int i = 0; i < 4096; ++i)
        m_stream.put('a');
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0], std::string(4095, 'a'));
    m_stream << std::flush << std::flush;
    ASSERT_EQ(g_received.size(), 2u);
    EXPECT_EQ(g_received[1], "a");
    m_stream << std::flush;
    EXPECT_EQ(g_received.size(), 2u);
}

TEST_F(DebugBufTest, TextWrittenByACallbackIsDroppedAndOthersSeeTheOriginal)
{
    g_reentrantStream = &m_stream;
    m_buf.AddOutputCallback(WriteBack);
    m_buf.AddOutputCallback(Record);
    m_stream << "report\n" << std::flush;
    // An echo kept in the buffer instead of dropped would come out on this second flush.
    m_stream << std::flush;
    EXPECT_EQ(g_received, std::vector<std::string>{"report\n"});
}

TEST_F(DebugBufTest, NullAndNinthCallbacksAreRefused)
{
    TempFolder tmp; // the refusal is reported on the debug stream, which logs to the working folder
    m_buf.AddOutputCallback(nullptr);
    // The same function takes a slot each time it is added and the null above took none, so these
    // eight fill the table and RecordSecond is the ninth.
    for (int i = 0; i < 8; ++i)
        m_buf.AddOutputCallback(Record);
    m_buf.AddOutputCallback(RecordSecond);
    m_stream << "t" << std::flush;
    EXPECT_EQ(g_received.size(), 8u);
    EXPECT_TRUE(g_second.empty());
    EXPECT_NE(TempFolder::Read("vyrlog.txt")
                  .find("[WARNING] debug_buf can only keep track of 8 output callbacks; "
                        "extra ones will be ignored.\n"),
              std::string::npos);
}

TEST(DebugStream, AssertReachesStandardOutputAndTheLogFile)
{
    TempFolder tmp;
    testing::internal::CaptureStdout();
    RWS_ASSERT(1 + 1 == 3, "sum " << 42 << " 100%");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::regex line(R"(^\w+ \(\d+\) : \[ASSERT\] sum 42 100%\n$)");
    EXPECT_TRUE(std::regex_match(out, line)) << out;
    const std::string log = TempFolder::Read("vyrlog.txt");
    std::smatch stamp;
    ASSERT_TRUE(std::regex_search(log, stamp, std::regex(R"(^\[\d\d:\d\d:\d\d (AM|PM)\]\t)"))) << log;
    // Behind the time stamp the log repeats the standard output text and adds one more newline.
    EXPECT_EQ(log.substr(stamp.length()), out + "\n");
}

std::mutex g_threadMutex;
std::vector<std::string> g_threadTexts;
void RecordFromThreads(const char* text)
{
    std::lock_guard<std::mutex> lock(g_threadMutex);
    g_threadTexts.emplace_back(text);
}

TEST(DebugStream, ReportsFromTwoThreadsNeverInterleave)
{
    TempFolder tmp;
    RWS::cdbg();
    // The buffer keeps its callbacks for the process's life: add this one once.
    static const bool added = (RWS::s_DebugBuf.AddOutputCallback(RecordFromThreads), true);
    (void)added;
    {
        // The callback stays registered between runs in one process, so texts from before this run
        // are dropped here.
        std::lock_guard<std::mutex> lock(g_threadMutex);
        g_threadTexts.clear();
    }
    testing::internal::CaptureStdout();
    auto reporter = [](const char* who) {
        for (int i = 0; i < 200; ++i)
            RWS_WARNING(false, who << " report number " << i << " with some padding text");
    };
    std::thread loading(reporter, "loading");
    reporter("main");
    loading.join();
    testing::internal::GetCapturedStdout();

    std::lock_guard<std::mutex> lock(g_threadMutex);
    ASSERT_EQ(g_threadTexts.size(), 400u);
    // The pattern spans a whole text, so two reports merged or cut into each other fail it, while
    // the order in which the threads report does not matter.
    const std::regex one(R"(^\S+ \(\d+\) : \[WARNING\] (main|loading) report number \d+ with some padding text\n$)");
    for (const std::string& t : g_threadTexts)
        EXPECT_TRUE(std::regex_match(t, one)) << t;
}
} // namespace
