// Reads a packet body front to back and never past its end: a read that does
// not fit fails, and every read after it fails too, so a layout's Read is one
// chain of reads checked once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

class CQelBodyReader
{
public:
    CQelBodyReader(const void* data, int length);
    explicit CQelBodyReader(std::span<const std::uint8_t> body) : m_body(body) {}

    template <class T>
    bool Read(T& value)
    {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        return ReadBytes(&value, sizeof value);
    }
    bool ReadBytes(void* out, std::size_t size);
    bool Skip(std::size_t size);
    // Up to `most` of the bytes left, taken; never fails.
    std::span<const std::uint8_t> TakeRest(std::size_t most);

    std::size_t Position() const { return m_at; }
    std::size_t Remaining() const { return m_failed ? 0 : m_body.size() - m_at; }
    bool Ok() const { return !m_failed; }

    // A list that read fewer records than its count announced notes it here,
    // so that whoever reads the packet can say so; the first cut is kept.
    struct SCut {
        std::size_t announced = 0;
        std::size_t read = 0;
    };
    void NoteCut(std::size_t announced, std::size_t read)
    {
        if (!m_cut)
            m_cut = SCut{announced, read};
    }
    const std::optional<SCut>& Cut() const { return m_cut; }

private:
    std::span<const std::uint8_t> m_body;
    std::size_t m_at = 0;
    bool m_failed = false;
    std::optional<SCut> m_cut;
};
