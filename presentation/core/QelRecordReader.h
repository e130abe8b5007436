// CQelRecordReader: reads or skips the little-endian values of a record from
// a file's position or a buffer of bytes; every length, count and size is
// checked against the bytes still left, and the first misfit fails the
// whole reader.
#pragma once

#include <cstdint>
#include <cstdio>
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

    bool Bytes(void* pOut, std::int64_t n);
    void Skip(std::int64_t n);
    std::uint32_t U32();
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32();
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
    FILE* m_pFile = nullptr;
    const unsigned char* m_pData = nullptr;
    long m_at = 0;
    long m_end = 0;
    bool m_ok = true;
};
