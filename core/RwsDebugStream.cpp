// The two process-wide buffers and their streams, made on first use.
#include "core/RwsDebugStream.h"

#include <cstdio>

#include "core/QelLog.h"

namespace rwsdebugstream_detail {
// Gives the debug buffer two outputs and the trace buffer one, through small callbacks that pass
// on each text the buffers hand them.
void PlatformDebugOutput(const char* text)
{
    // The text goes in as an argument, so a percent sign in a report is printed as it is.
    std::printf("%s", text);
    std::fflush(stdout);
}

void LogFileOutput(const char* text)
{
    QelLogFilePrint(text);
}

void TraceFileOutput(const char* text)
{
    QelTraceFilePrint(text);
}
} // namespace rwsdebugstream_detail

namespace RWS {
debug_buf s_DebugBuf;
debug_buf s_TraceBuf;

debug_ostream& cdbg()
{
    // A local static is initialised once even when two threads race here, so no callback is added
    // twice.
    static debug_ostream* stream = [] {
        static debug_ostream s(&s_DebugBuf);
        s_DebugBuf.AddOutputCallback(rwsdebugstream_detail::PlatformDebugOutput);
        s_DebugBuf.AddOutputCallback(rwsdebugstream_detail::LogFileOutput);
        return &s;
    }();
    return *stream;
}

debug_ostream& trace_dbg()
{
    static debug_ostream* stream = [] {
        static debug_ostream s(&s_TraceBuf);
        s_TraceBuf.AddOutputCallback(rwsdebugstream_detail::TraceFileOutput);
        return &s;
    }();
    return *stream;
}
} // namespace RWS
