#include "tools/netpeer/MovePackets.h"

#include "tools/netpeer/PacketBytes.h"

#include <cmath>

namespace vyr::netpeer {

namespace {
void PutDirection(Bytes& b, std::size_t at, const Vector3& direction)
{
    for (std::size_t i = 0; i < 3; ++i)
        PutU16(b, at + 2 * i,
               static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(direction[i] * 10000.0f))));
}
} // namespace

Bytes CharJump(std::uint32_t handle, const Vector3& direction, const Vector3& moveDirection, std::uint8_t key)
{
    Bytes b = WithOpcode(5023, 19);
    PutU32(b, 2, handle);
    PutDirection(b, 6, direction);
    PutDirection(b, 12, moveDirection);
    b[18] = key;
    return b;
}

Bytes CharJumpEnd(std::uint32_t handle)
{
    Bytes b = WithOpcode(5027, 6);
    PutU32(b, 2, handle);
    return b;
}

Bytes CharChangeHeading(std::uint32_t handle, const Vector3& direction)
{
    Bytes b = WithOpcode(5035, 12);
    PutU32(b, 2, handle);
    PutDirection(b, 6, direction);
    return b;
}

Bytes CharUpdateSpeed(std::uint32_t handle, float walk, float run)
{
    Bytes b = WithOpcode(5133, 14);
    PutU32(b, 2, handle);
    PutF32(b, 6, walk);
    PutF32(b, 10, run);
    return b;
}

Bytes CharTeleportRes(std::uint16_t result, const Vector3& at, const Vector3& direction, bool otherServer,
                      std::uint32_t world)
{
    Bytes b = WithOpcode(5054, 38);
    PutU16(b, 2, result);
    PutF32x3(b, 4, at.data());
    PutF32x3(b, 16, direction.data());
    b[33] = otherServer ? 1 : 0;
    PutU32(b, 34, world);
    return b;
}

} // namespace vyr::netpeer
