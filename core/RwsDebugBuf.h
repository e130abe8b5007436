// Output-only stream buffer that hands each flushed text to up to eight
// callbacks. All access goes through its virtual functions under one
// recursive lock, so the loading thread may report as well as the main thread.
#pragma once

#include <mutex>
#include <streambuf>

namespace RWS {
class debug_buf : public std::streambuf
{
public:
    typedef void (*OutputCallback)(const char*);

    static constexpr int BufferSize = 4096; // the last character holds the NUL
    static constexpr int PutAreaSize = BufferSize - 1;
    static constexpr int MaxCallbacks = 8;

    debug_buf();
    ~debug_buf() override;
    debug_buf(const debug_buf&) = delete;
    debug_buf& operator=(const debug_buf&) = delete;

    void AddOutputCallback(OutputCallback callback);

    // Held by a writer for the whole of one report so that reports from two
    // threads never interleave.
    std::recursive_mutex& GetMutex() { return m_mutex; }

    int sync() override;
    int_type overflow(int_type c) override;
    int_type underflow() override;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    void Deliver(const char* text);

    std::recursive_mutex m_mutex;
    char m_text[BufferSize];
    int m_put = 0;
    OutputCallback m_callbacks[MaxCallbacks] = {};
    int m_callbackCount = 0;
};
} // namespace RWS
