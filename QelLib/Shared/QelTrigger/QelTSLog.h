// The trigger engine's log: messages formatted into one shared line and
// handed to the sink the client registers. Without a sink nothing is written.
#pragma once

class CQelTSLog
{
public:
    virtual ~CQelTSLog() = default;
    virtual void OnLogEvent(const char* line) {}

    // Replaces any registered sink; the sink stays owned by the caller.
    static void Register(CQelTSLog* sink) { s_pLog = sink; }
    static void Unregister() { s_pLog = nullptr; }
    static CQelTSLog* GetRegistered() { return s_pLog; }
    static void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

private:
    static inline CQelTSLog* s_pLog = nullptr;
    static char s_szLine[2048];
};
