// Reading a received packet body. Every read is checked against the bytes
// present: a short or lying packet fails the read (and every read after it)
// and never reaches past the body's end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

class CQelBodyReader
{
public:
    CQelBodyReader(const void* body, int length)
        : m_pBody(static_cast<const std::uint8_t*>(body)), m_nLength(body && length > 0 ? length : 0)
    {}

    int GetLength() const { return m_nLength; }
    int GetRemaining() const { return m_nLength - m_nPos; }
    // True once a read has failed; the reader then stays failed.
    bool IsFailed() const { return m_bFailed; }
    // The body's leading opcode, 0 when the body is shorter than one.
    std::uint16_t GetOpCode() const;

    // A record of the body's packed little-endian layout, copied out.
    template <class T>
    bool Read(T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>, "packet records are plain bytes");
        return ReadBytes(&value, static_cast<int>(sizeof(T)));
    }

    // `count` records into `out`, which holds `capacity`; a count from the
    // packet is checked against both the room and the bytes left.
    template <class T>
    bool ReadArray(T* out, std::size_t count, std::size_t capacity)
    {
        static_assert(std::is_trivially_copyable_v<T>, "packet records are plain bytes");
        if (count > capacity || count > static_cast<std::size_t>(GetRemaining()) / sizeof(T))
            return Fail();
        return ReadBytes(out, static_cast<int>(count * sizeof(T)));
    }

    bool ReadBytes(void* out, int count);
    bool Skip(int count);

private:
    bool Fail()
    {
        m_bFailed = true;
        return false;
    }

    const std::uint8_t* m_pBody;
    int m_nLength;
    int m_nPos = 0;
    bool m_bFailed = false;
};
