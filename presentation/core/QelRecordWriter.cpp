// CQelRecordWriter: byte order is fixed whatever the host.
#include "presentation/core/QelRecordWriter.h"

#include <cstring>

// Each value becomes bytes at the stream's current position, the numbers by way of U32, whose
// shifts put the low byte first.
void CQelRecordWriter::Bytes(const void* pData, std::size_t n)
{
    if (n > 0)
        std::fwrite(pData, 1, n, m_pFile);
}

void CQelRecordWriter::U32(std::uint32_t v)
{
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                               static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    Bytes(b, 4);
}

void CQelRecordWriter::F32(float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    U32(u);
}

void CQelRecordWriter::Vec(const RwV3d& v)
{
    F32(v.x);
    F32(v.y);
    F32(v.z);
}

void CQelRecordWriter::Matrix(const float (&m)[16])
{
    for (float f : m)
        F32(f);
}

void CQelRecordWriter::Name(const std::string& text, std::size_t uiMax)
{
    // The cut length is the one stored, so it matches the bytes that follow: with uiMax 4, "sword"
    // becomes 4 and "swor".
    const std::size_t n = text.size() < uiMax ? text.size() : uiMax;
    U32(static_cast<std::uint32_t>(n));
    Bytes(text.data(), n);
}

void CQelRecordWriter::FixedName(const std::string& text, std::size_t size)
{
    std::vector<char> padded(size, '\0');
    // One byte is held back for the terminator: in a size of 4, "abcd" becomes "abc" and a zero.
    if (size > 0)
        std::memcpy(padded.data(), text.data(), text.size() < size - 1 ? text.size() : size - 1);
    Bytes(padded.data(), size);
}
