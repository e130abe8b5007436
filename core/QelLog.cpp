// Log and trace files, relative to the working directory (the data folder).
#include "core/QelLog.h"

#include <atomic>
#include <cstdarg>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "core/RwsDebugStream.h"
#include "port/basics/QelFile.h"
#include "port/basics/VyrRepeatedLog.h"

char g_chLogPath[260] = "vyrlog.txt";
char g_chTracePath[260] = "";

namespace qellog_detail {
std::atomic<bool> g_traceEnabled{true};
bool g_traceNamed = false;
std::mutex g_traceMutex;

std::tm LocalNow()
{
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&now, &tm);
    return tm;
}

// The log's lines of one cause (the text, or the format it was made from)
// are written once a second, so a script or a packet flood cannot grow the
// file without bound.
// Departure [log-repeats-limited]: the next line of a cause says how many were left out, where
// every line would otherwise be appended.
std::mutex g_repeatMutex;
CVyrRepeatedLog& Repeats()
{
    static CVyrRepeatedLog repeats;
    return repeats;
}

void AppendEntry(const char* path, const char* text)
{
    FILE* f = qel_fopen(path, "a+");
    if (!f)
        return;
    CQelLog stamp;
    std::fputs(stamp.GetDay(), f);
    std::fputs(text, f);
    std::fputc('\n', f);
    std::fclose(f);
}
} // namespace qellog_detail

CQelLog::CQelLog() : m_pFile(nullptr)
{
    m_chDate[0] = '\0';
    m_chDay[0] = '\0';
}

CQelLog::~CQelLog()
{
    if (m_pFile)
        Delete();
}

char* CQelLog::GetDay()
{
    std::tm tm = qellog_detail::LocalNow();
    std::strftime(m_chDay, sizeof m_chDay, "[%H:%M:%S %p]\t", &tm);
    return m_chDay;
}

void CQelLog::Delete()
{
    if (!m_pFile) {
        RWS_ASSERT(m_pFile != nullptr, "[ASSERT] m_pFile != __null Failed");
        return;
    }
    std::tm tm = qellog_detail::LocalNow();
    std::strftime(m_chDate, sizeof m_chDate, "[%Y/%m/%d %a %H:%M:%S %p]\t", &tm);
    std::fputs("======================================================= \n", m_pFile);
    std::fputs(m_chDate, m_pFile);
    std::fputs("END LOG FILE\n", m_pFile);
    std::fputs("======================================================= \n", m_pFile);
    std::fputs("\n", m_pFile);
    std::fclose(m_pFile);
    m_pFile = nullptr;
}

namespace qellog_detail {
// The causes are counted for one log file: the file is named relative to the
// working folder, and when that moves, or the file was removed, the count
// starts again for the new file.
std::string g_repeatFile;

void PrintOfCause(const char* cause, const char* text)
{
    std::error_code ec;
    std::string file = std::filesystem::absolute(g_chLogPath, ec).string();
    const bool fresh = !std::filesystem::exists(file, ec);
    unsigned skipped = 0;
    {
        std::lock_guard<std::mutex> lock(g_repeatMutex);
        if (fresh || file != g_repeatFile) {
            Repeats().Clear();
            g_repeatFile = std::move(file);
        }
        if (!Repeats().Admit(cause, skipped))
            return;
    }
    if (skipped == 0) {
        AppendEntry(g_chLogPath, text);
        return;
    }
    const std::string line = std::string(text) + " (" + std::to_string(skipped) + " more like this since the last one)";
    AppendEntry(g_chLogPath, line.c_str());
}
} // namespace qellog_detail

void QelLogFilePrint(const char* text)
{
    if (!text)
        return;
    qellog_detail::PrintOfCause(text, text);
}

void QelLogSetRepeatClock(std::function<std::chrono::steady_clock::time_point()> clock)
{
    std::lock_guard<std::mutex> lock(qellog_detail::g_repeatMutex);
    qellog_detail::Repeats().SetClock(std::move(clock));
}

void QelLogFilePrintArgs(const char* format, ...)
{
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int len = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (len >= 0) {
        std::vector<char> text(static_cast<std::size_t>(len) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        qellog_detail::PrintOfCause(format, text.data());
    }
    va_end(args);
}

void QelTraceEnable_inRelease(bool enable)
{
    qellog_detail::g_traceEnabled = enable;
}

void QelTraceFilePrint(const char* text)
{
    if (!qellog_detail::g_traceEnabled)
        return;
    std::string path;
    {
        std::lock_guard<std::mutex> lock(qellog_detail::g_traceMutex);
        if (!qellog_detail::g_traceNamed) {
            std::tm tm = qellog_detail::LocalNow();
            std::snprintf(g_chTracePath, sizeof g_chTracePath, "%d%d%dTrace.txt", tm.tm_year + 1900, tm.tm_mon + 1,
                          tm.tm_mday);
            qellog_detail::g_traceNamed = true;
            qellog_detail::AppendEntry(g_chTracePath, "=============== Start Trace ===============\n");
        }
        path = g_chTracePath;
    }
    if (text)
        qellog_detail::AppendEntry(path.c_str(), text);
}
