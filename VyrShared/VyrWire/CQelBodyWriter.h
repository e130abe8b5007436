// Writes a packet body front to back, little-endian and packed, as the
// servers read it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

class CQelBodyWriter
{
public:
    template <class T>
    void Write(T value)
    {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        WriteBytes(&value, sizeof value);
    }
    void WriteBytes(const void* data, std::size_t size);
    void Zeros(std::size_t size);

    std::span<const std::uint8_t> Bytes() const { return m_bytes; }
    const std::uint8_t* Data() const { return m_bytes.data(); }
    int Size() const { return static_cast<int>(m_bytes.size()); }

private:
    std::vector<std::uint8_t> m_bytes;
};
