/*
 * Builds the movement notices and the teleport reply. Jumps and heading changes send directions as
 * three 16-bit integers, while a teleport sends both its position and its direction as full
 * floats. Directions must therefore be normalised by the caller before they reach the compressed
 * form.
 */
#include "tools/netpeer/MovePackets.h"

#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"
#include "VyrShared/VyrWire/packets/VyrMovePackets.h"
#include "VyrShared/VyrWire/packets/VyrTravelPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include <cmath>

namespace vyr::netpeer {

namespace {

// The unit vector in ten-thousandths, rounded.
SCompressedDirectionRecord Compressed(const Vector3& direction)
{
    // 0.70711 becomes 7071 and -1 becomes -10000. A component beyond about 3.27 would not fit in
    // 16 bits.
    auto axis = [](float v) { return static_cast<std::int16_t>(std::lround(v * 10000.0f)); };
    SCompressedDirectionRecord facing;
    facing.value = {axis(direction[0]), axis(direction[1]), axis(direction[2])};
    return facing;
}

WireArray<float, 3> Floats(const Vector3& v)
{
    return {{v[0], v[1], v[2]}};
}

} // namespace

// Facing and jump direction are separate, so a character can jump sideways or backwards without
// turning.
Bytes CharJump(std::uint32_t handle, const Vector3& direction, const Vector3& moveDirection, std::uint8_t key)
{
    sGU_CHAR_JUMP p;
    p.hSubject = handle;
    p.vCurDir = Compressed(direction);
    p.vJumpDir = Compressed(moveDirection);
    p.byMoveDirection = key;
    return Wire(p);
}

Bytes CharJumpEnd(std::uint32_t handle)
{
    sGU_CHAR_JUMP_END p;
    p.hSubject = handle;
    return Wire(p);
}

Bytes CharChangeHeading(std::uint32_t handle, const Vector3& direction)
{
    sGU_CHAR_CHANGE_HEADING p;
    p.hSubject = handle;
    p.vNewHeading = Compressed(direction);
    return Wire(p);
}

Bytes CharUpdateSpeed(std::uint32_t handle, float walk, float run)
{
    sGU_UPDATE_CHAR_SPEED p;
    p.hSubject = handle;
    p.fWalkSpeed = walk;
    p.fRunSpeed = run;
    return Wire(p);
}

// The position, direction and world are written even when the result is a refusal.
Bytes CharTeleportRes(std::uint16_t result, const Vector3& at, const Vector3& direction, bool otherServer,
                      std::uint32_t world)
{
    sGU_CHAR_TELEPORT_RES p;
    p.wResultCode = result;
    p.vNewLoc = Floats(at);
    p.vNewDir = Floats(direction);
    p.bOtherServer = otherServer ? 1 : 0;
    p.worldId = world;
    return Wire(p);
}

} // namespace vyr::netpeer
