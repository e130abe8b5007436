// The debug stream buffer: a 4095-character put area flushed to callbacks.
#include "core/RwsDebugBuf.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/RwsDebugStream.h"

namespace rwsdebugbuf_detail {
// Set while callbacks run on this thread: text that a callback writes to a
// debug stream is dropped instead of delivered again. Per thread, so that a
// delivery on one thread does not swallow another thread's report.
// Departure [debug-guard-per-thread]: one guard per thread, not one for the process, since
// threads other than the main one write to these streams too.
thread_local bool t_delivering = false;
} // namespace rwsdebugbuf_detail

namespace RWS {
debug_buf::debug_buf()
{
    m_text[0] = '\0';
}

debug_buf::~debug_buf()
{
    sync();
}

void debug_buf::AddOutputCallback(OutputCallback callback)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!callback)
        return;
    if (m_callbackCount >= MaxCallbacks) {
        RWS_WARNING(false, "debug_buf can only keep track of " << MaxCallbacks
                                                               << " output callbacks; extra ones will be ignored.");
        return;
    }
    m_callbacks[m_callbackCount++] = callback;
}

void debug_buf::Deliver(const char* text)
{
    rwsdebugbuf_detail::t_delivering = true;
    for (int i = 0; i < m_callbackCount; ++i)
        m_callbacks[i](text);
    rwsdebugbuf_detail::t_delivering = false;
}

int debug_buf::sync()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_put > PutAreaSize && !rwsdebugbuf_detail::t_delivering)
        Deliver("Warning: pptr() > epptr(), debug_buf buffer has been overrun.\n");
    if (m_put > PutAreaSize)
        m_put = PutAreaSize;
    m_text[m_put] = '\0';
    if (m_put > 0 && !rwsdebugbuf_detail::t_delivering) {
        // A callback may write to this very buffer; hand out a copy.
        const std::string text(m_text, m_put);
        Deliver(text.c_str());
    }
    m_put = 0;
    return 0;
}

debug_buf::int_type debug_buf::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_put >= PutAreaSize)
        sync();
    m_text[m_put++] = traits_type::to_char_type(c);
    return static_cast<unsigned char>(traits_type::to_char_type(c));
}

debug_buf::int_type debug_buf::underflow()
{
    return traits_type::eof();
}

std::streamsize debug_buf::xsputn(const char* s, std::streamsize n)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::streamsize done = 0;
    while (done < n) {
        if (m_put >= PutAreaSize)
            sync();
        const std::streamsize room = PutAreaSize - m_put;
        const std::streamsize part = std::min(room, n - done);
        std::memcpy(m_text + m_put, s + done, static_cast<std::size_t>(part));
        m_put += static_cast<int>(part);
        done += part;
    }
    return done;
}
} // namespace RWS
