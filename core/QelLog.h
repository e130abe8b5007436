// The append-only log file vyrlog.txt and the dated trace file, each entry
// stamped with the time of day. Every entry opens, appends and closes.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>

extern char g_chLogPath[260];
extern char g_chTracePath[260];

class CQelLog
{
public:
    CQelLog();
    ~CQelLog();
    CQelLog(const CQelLog&) = delete;
    CQelLog& operator=(const CQelLog&) = delete;

    // "[%H:%M:%S %p]\t" of the current local time, in this object's buffer.
    char* GetDay();
    // Closes a held log file with a closing block.
    void Delete();

private:
    FILE* m_pFile;
    char m_chDate[256];
    char m_chDay[256];
};

// A line of one cause (the text; for the formatted form, its format) in one
// log file is written at most once a second; the next one written says how
// many were left out.
void QelLogFilePrint(const char* text);
void QelLogFilePrintArgs(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The clock the once-a-second rule reads; none for the steady clock. Every
// cause starts again.
void QelLogSetRepeatClock(std::function<std::chrono::steady_clock::time_point()> clock);
void QelTraceEnable_inRelease(bool enable);
void QelTraceFilePrint(const char* text);
