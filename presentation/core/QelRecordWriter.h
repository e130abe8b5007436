// CQelRecordWriter: writes the little-endian values of a record at a file's
// position; names are cut to the sizes the readers accept.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/types/RwV3d.h"

class CQelRecordWriter
{
public:
    explicit CQelRecordWriter(FILE* pFile) : m_pFile(pFile) {}

    void Bytes(const void* pData, std::size_t n);
    void Bytes(const std::vector<std::uint8_t>& bytes) { Bytes(bytes.data(), bytes.size()); }
    void U32(std::uint32_t v);
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float f);
    void Vec(const RwV3d& v);
    void Matrix(const float (&m)[16]);
    void Name(const std::string& text, std::size_t uiMax);
    // The text in `size` bytes, zero-padded (and cut to leave a terminator).
    void FixedName(const std::string& text, std::size_t size);

private:
    FILE* m_pFile;
};
