// CQelRecordReader: the file's end is found once, so every later check is a subtraction.
#include "presentation/core/QelRecordReader.h"

#include <cstring>

// Values come from a stdio file or a memory buffer, and both sources share one position, one end
// and one failure flag. The typed readers funnel into Bytes or U32, whose inline paths serve the
// buffer and fall back to ReadSlow and U32Slow for a file or a misfit. Once the flag drops,
// numbers come back as 0 and texts empty, so a caller can read a whole record and test Ok once at
// the end.
CQelRecordReader::CQelRecordReader(FILE* pFile) : m_pFile(pFile)
{
    if (m_pFile == nullptr) {
        m_ok = false;
        return;
    }
    m_at = std::ftell(m_pFile);
    m_ok = m_at >= 0 && std::fseek(m_pFile, 0, SEEK_END) == 0;
    m_end = m_ok ? std::ftell(m_pFile) : 0;
    // The record starts where the caller left the file, so the position is put back after the trip
    // to the end.
    m_ok = m_ok && m_end >= m_at && std::fseek(m_pFile, m_at, SEEK_SET) == 0;
}

CQelRecordReader::CQelRecordReader(const void* pData, std::size_t size)
    : m_pData(static_cast<const unsigned char*>(pData)), m_end(static_cast<long>(size))
{
    m_ok = pData != nullptr || size == 0;
}

bool CQelRecordReader::ReadSlow(void* pOut, std::int64_t n)
{
    // Zero bytes succeed without touching a source, as for an empty name, but not after a failure.
    if (m_ok && n == 0)
        return true;
    // A buffer reader gets this far only when Bytes refused the size, and having no file it fails
    // here.
    if (!m_ok || n < 0 || n > Left() || m_pFile == nullptr ||
        std::fread(pOut, 1, static_cast<std::size_t>(n), m_pFile) != static_cast<std::size_t>(n)) {
        m_ok = false;
        return false;
    }
    m_at += static_cast<long>(n);
    return true;
}

void CQelRecordReader::Skip(std::int64_t n)
{
    if (!m_ok || n < 0 || n > Left() ||
        (m_pData == nullptr && (m_pFile == nullptr || std::fseek(m_pFile, static_cast<long>(n), SEEK_CUR) != 0))) {
        m_ok = false;
        return;
    }
    m_at += static_cast<long>(n);
}

std::uint32_t CQelRecordReader::U32Slow()
{
    std::uint8_t b[4] = {};
    if (!Bytes(b, 4))
        return 0;
    // Shifts make the result independent of the host: bytes 78 56 34 12 give 0x12345678.
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

RwV3d CQelRecordReader::Vec()
{
    const float x = F32();
    const float y = F32();
    const float z = F32();
    return RwV3d{x, y, z};
}

void CQelRecordReader::Matrix(float (&m)[16])
{
    for (float& f : m)
        f = F32();
}

std::string CQelRecordReader::Name(std::uint32_t uiMax)
{
    const std::uint32_t n = U32();
    if (n > uiMax) {
        m_ok = false;
        return {};
    }
    std::string text(n, '\0');
    Bytes(text.data(), n);
    return m_ok ? text : std::string{};
}

void CQelRecordReader::SkipName(std::uint32_t uiMax)
{
    const std::uint32_t n = U32();
    if (n > uiMax)
        m_ok = false;
    Skip(n);
}

std::string CQelRecordReader::FixedName(std::size_t size)
{
    std::string text(size, '\0');
    if (!Bytes(text.data(), static_cast<std::int64_t>(size)))
        return {};
    // Cuts at the first zero; a field filled to its last byte keeps its whole text.
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::uint32_t CQelRecordReader::Count(std::int64_t minBytes)
{
    const std::uint32_t n = U32();
    // The product is taken in 64 bits: 0x40000000 records of 8 bytes would wrap to 0 in 32 bits
    // and pass.
    if (m_ok && static_cast<std::int64_t>(n) * minBytes > Left())
        m_ok = false;
    return m_ok ? n : 0;
}

std::int32_t CQelRecordReader::Square()
{
    const std::int32_t s = I32();
    if (s < 0 || s > 65536)
        m_ok = false;
    return m_ok ? s : 0;
}
