// CQelSerializerReader: every read first asks whether the bytes are there.
#include "shared/io/QelSerializerReader.h"

#include <cstring>

#include "shared/io/QelSerializer.h"

// Turns short reads into a lasting failure: once m_ok is false it stays so, and later reads give
// zeros or empty text without moving the serializer, so a loader can read a record through and
// test Ok() once.
int CQelSerializerReader::Left() const
{
    return m_serializer.GetDataSize();
}

bool CQelSerializerReader::Bytes(void* pOut, int count)
{
    if (!m_ok || count < 0 || Left() < count) {
        m_ok = false;
        return false;
    }
    m_serializer.Out(pOut, count);
    return true;
}

std::uint32_t CQelSerializerReader::U32()
{
    std::uint32_t value = 0;
    return Bytes(&value, 4) ? value : 0;
}

float CQelSerializerReader::F32()
{
    float value = 0.0f;
    return Bytes(&value, 4) ? value : 0.0f;
}

std::string CQelSerializerReader::String()
{
    std::string text;
    if (!m_ok)
        return text;
    const int before = Left();
    m_serializer >> text;
    if (before - Left() != static_cast<int>(text.size()) + 1) {
        m_ok = false;
        text.clear();
    }
    return text;
}

std::uint32_t CQelSerializerReader::Count(int minBytes)
{
    const std::uint32_t count = U32();
    // With 20 bytes left and entries of at least 8, 20 / 8 = 2, so a count of 3 fails.
    if (m_ok && minBytes > 0 && count > static_cast<std::uint32_t>(Left() / minBytes))
        m_ok = false;
    return m_ok ? count : 0;
}
