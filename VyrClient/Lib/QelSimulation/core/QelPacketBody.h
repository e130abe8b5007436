// A request body as the server reads it: the opcode, then little-endian
// fields at fixed offsets, packed, the unwritten bytes zero.
#pragma once
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

class CQelPacketBody
{
public:
    static constexpr int kMaxSize = 512;

    CQelPacketBody(std::uint16_t opcode, int size) : m_iSize(size) { Put(0, opcode); }

    template <class T>
    CQelPacketBody& Put(int offset, T value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (offset >= 0 && offset + static_cast<int>(sizeof value) <= m_iSize)
            std::memcpy(m_aby + offset, &value, sizeof value);
        return *this;
    }
    // A location to the centimetre, 12 bytes.
    CQelPacketBody& PutLocation(int offset, const RwV3d& loc);
    // A direction scaled by 10000, 6 bytes.
    CQelPacketBody& PutDirection(int offset, const RwV3d& dir);
    // The direction on the ground: its height dropped, then unit length.
    CQelPacketBody& PutFlatDirection(int offset, RwV3d dir);

    void* Data() { return m_aby; }
    int Size() const { return m_iSize; }

private:
    std::uint8_t m_aby[kMaxSize] = {};
    int m_iSize;
};
