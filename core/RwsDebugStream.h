// The process-wide debug and trace streams and the report macros every layer
// uses. A report never stops the program.
#pragma once

#include <mutex>
#include <ostream>

#include "core/RwsDebugBuf.h"

namespace RWS {
// Ties the report macros to the lock of the buffer they write to. A macro takes the stream from
// cdbg() or trace_dbg(), locks the mutex of that stream's buffer, writes function name, line and
// message, and flushes while still holding the lock. Text from another thread's macros therefore
// cannot land inside a report. GetBuffer returns the buffer with its own type, since rdbuf() of
// std::ostream gives only a std::streambuf pointer, which has no mutex.
class debug_ostream : public std::ostream
{
public:
    explicit debug_ostream(debug_buf* buffer) : std::ostream(buffer), m_buffer(buffer) {}

    debug_buf& GetBuffer() { return *m_buffer; }

private:
    // Not owned: the buffer has to outlive the stream, and must not be null, as GetBuffer
    // dereferences it.
    debug_buf* m_buffer;
};

extern debug_buf s_DebugBuf;
extern debug_buf s_TraceBuf;

// The debug stream: standard output, then vyrlog.txt.
debug_ostream& cdbg();
// The trace stream: the dated trace file.
debug_ostream& trace_dbg();
} // namespace RWS

// "<function> (<line>) : [ASSERT] <message>", one delivery per report.
#define RWS_ASSERT(condition, message)                                                                                 \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            ::RWS::debug_ostream& rws_stream_ = ::RWS::cdbg();                                                         \
            std::lock_guard<std::recursive_mutex> rws_lock_(rws_stream_.GetBuffer().GetMutex());                       \
            rws_stream_ << __FUNCTION__ << " (" << __LINE__ << ") : [ASSERT] " << message << std::endl << std::flush;  \
        }                                                                                                              \
    } while (0)

// The message is pasted behind <<, so it may be a chain such as "count " << n, but an expression
// with a weaker operator such as ?: needs its own parentheses. It is evaluated only when the
// condition is false. The recursive mutex lets a message expression report something itself on the
// same thread.
#define RWS_WARNING(condition, message)                                                                                \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            ::RWS::debug_ostream& rws_stream_ = ::RWS::cdbg();                                                         \
            std::lock_guard<std::recursive_mutex> rws_lock_(rws_stream_.GetBuffer().GetMutex());                       \
            rws_stream_ << __FUNCTION__ << " (" << __LINE__ << ") : [WARNING] " << message << std::endl << std::flush; \
        }                                                                                                              \
    } while (0)

// A trace line: "<function> (<line>):  <message>".
#define RWS_TRACE(message)                                                                                             \
    do {                                                                                                               \
        ::RWS::debug_ostream& rws_stream_ = ::RWS::trace_dbg();                                                        \
        std::lock_guard<std::recursive_mutex> rws_lock_(rws_stream_.GetBuffer().GetMutex());                           \
        rws_stream_ << __FUNCTION__ << " (" << __LINE__ << "):  " << message << std::endl << std::flush;               \
    } while (0)
