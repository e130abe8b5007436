// Little-endian field writers of the peer's packet builders.
#pragma once
#include "VyrShared/VyrWire/CQelBodyWriter.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <cstring>

namespace vyr::netpeer {

// A body written through its layout, as the peer's bytes.
inline Bytes Wire(const CQelBodyWriter& body)
{
    return {body.Bytes().begin(), body.Bytes().end()};
}

template <class Layout>
requires requires(const Layout& layout)
{
    layout.Body();
}
Bytes Wire(const Layout& layout)
{
    return Wire(layout.Body());
}

// A record written through its layout, as the bytes of the open block a
// packet carries it in.
template <class Record>
requires requires(const Record& record, CQelBodyWriter& writer)
{
    record.Write(writer);
}
Bytes RecordBytes(const Record& record)
{
    CQelBodyWriter writer;
    record.Write(writer);
    return Wire(writer);
}

inline void PutU16(Bytes& b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}

inline void PutU32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

inline void PutF32(Bytes& b, std::size_t at, float v)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    PutU32(b, at, bits);
}

// Three floats, a position or a direction, at `at`, `at` + 4 and `at` + 8.
inline void PutF32x3(Bytes& b, std::size_t at, const float* v)
{
    for (std::size_t i = 0; i < 3; ++i)
        PutF32(b, at + 4 * i, v[i]);
}

inline Bytes WithOpcode(std::uint16_t opcode, std::size_t size)
{
    Bytes b(size, 0);
    PutU16(b, 0, opcode);
    return b;
}

} // namespace vyr::netpeer
