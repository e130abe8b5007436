// CQelRecordReader: reads or skips the little-endian values of a record from
// a file's position or a buffer of bytes; every length, count and size is
// checked against the bytes still left, and the first misfit fails the
// whole reader.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/types/RwV3d.h"

class CQelRecordReader
{
public:
    explicit CQelRecordReader(FILE* pFile);
    // Over bytes the caller keeps for as long as the reader reads.
    CQelRecordReader(const void* pData, std::size_t size);

    bool Ok() const { return m_ok; }
    // The position reached, or -1 once anything failed.
    long Result() const { return m_ok ? m_at : -1; }
    std::int64_t Left() const { return m_end - m_at; }
    void Fail() { m_ok = false; }

    // Records are read a field at a time: from a buffer each read is a copy and a bounds check.
    bool Bytes(void* pOut, std::int64_t n)
    {
        if (m_pData != nullptr && m_ok && n > 0 && n <= Left()) {
            std::memcpy(pOut, m_pData + m_at, static_cast<std::size_t>(n));
            m_at += static_cast<long>(n);
            return true;
        }
        return ReadSlow(pOut, n);
    }
    void Skip(std::int64_t n);
    std::uint32_t U32()
    {
        if (m_pData != nullptr && m_ok && Left() >= 4) {
            std::uint32_t v;
            std::memcpy(&v, m_pData + m_at, 4);
            m_at += 4;
            if constexpr (std::endian::native == std::endian::big)
                v = (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
            return v;
        }
        return U32Slow();
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }
    RwV3d Vec();
    bool Flag() { return U32() != 0; }
    void Matrix(float (&m)[16]);
    // A length and that many bytes of text; a length above uiMax fails.
    std::string Name(std::uint32_t uiMax);
    void SkipName(std::uint32_t uiMax);
    // A text of a fixed size, zero-padded.
    std::string FixedName(std::size_t size);
    // A count of records that each take at least `minBytes`: more than the file holds fails.
    std::uint32_t Count(std::int64_t minBytes);
    // A square size S (0 to 65536).
    std::int32_t Square();

private:
    bool ReadSlow(void* pOut, std::int64_t n);
    std::uint32_t U32Slow();

    FILE* m_pFile = nullptr;
    const unsigned char* m_pData = nullptr;
    long m_at = 0;
    long m_end = 0;
    bool m_ok = true;
};
