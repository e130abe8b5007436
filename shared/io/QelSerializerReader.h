// CQelSerializerReader: reads a record's values from a serializer and notes
// the first one that finds too few bytes left, so a loader can refuse a cut
// record instead of taking its defaults. Counts are checked against what is
// left before anything is allocated for them.
#pragma once

#include <cstdint>
#include <string>

class CQelSerializer;

class CQelSerializerReader
{
public:
    explicit CQelSerializerReader(CQelSerializer& serializer) : m_serializer(serializer) {}

    bool Ok() const { return m_ok; }
    void Fail() { m_ok = false; }
    int Left() const;

    std::uint32_t U32();
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32();
    // The bytes up to the next 0 byte; none before the end fails.
    std::string String();
    bool Bytes(void* pOut, int count);
    // A count of entries that take at least `minBytes` each; more than the bytes left can hold fails.
    std::uint32_t Count(int minBytes);

private:
    CQelSerializer& m_serializer;
    bool m_ok = true;
};
