// Builders of the world-entry replies.
#include "tools/netpeer/WorldEntryPackets.h"

#include <cstring>

namespace vyr::netpeer {

namespace {

void PutU16(Bytes& b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}

void PutU32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

void PutF32(Bytes& b, std::size_t at, float v)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    PutU32(b, at, bits);
}

Bytes WithOpcode(std::uint16_t opcode, std::size_t size)
{
    Bytes b(size, 0);
    PutU16(b, 0, opcode);
    return b;
}

constexpr std::size_t kProfileAt = 7;
constexpr std::size_t kProfileSize = 417;
constexpr std::size_t kStateBase = 51;

} // namespace

Bytes AvatarCharInfo(const AvatarDescription& a)
{
    const std::size_t stateSize = kStateBase + a.stateDetailBytes;
    Bytes b = WithOpcode(5007, kProfileAt + kProfileSize + 2 + stateSize);
    PutU32(b, 2, a.handle);
    const std::size_t p = kProfileAt;
    PutU32(b, p + 0, a.pcTblidx);
    b[p + 4] = a.adult ? 1 : 0;
    for (std::size_t i = 0; i < a.name.size() && i < 16; ++i)
        PutU16(b, p + 5 + 2 * i, static_cast<std::uint16_t>(a.name[i]));
    PutU32(b, p + 39, a.charId);
    b[p + 48] = a.level;
    PutU32(b, p + 49, a.lp);
    PutU32(b, p + 53, a.maxLp);
    PutU32(b, p + 57, a.ep);
    PutU32(b, p + 61, a.maxEp);
    PutU32(b, p + 85, a.money);
    PutU16(b, p + 121, a.attackSpeedRate);
    PutF32(b, p + 159, a.walkSpeed);
    PutF32(b, p + 163, a.runSpeed);
    const std::size_t s = p + kProfileSize;
    PutU16(b, s, static_cast<std::uint16_t>(stateSize));
    for (int i = 0; i < 3; ++i) {
        PutF32(b, s + 2 + 26 + 4 * i, a.position[i]);
        PutF32(b, s + 2 + 38 + 4 * i, a.direction[i]);
    }
    return b;
}

Bytes AvatarItemInfo(std::uint8_t start, std::uint8_t records, int claimedCount)
{
    Bytes b = WithOpcode(5008, 4 + std::size_t{records} * 124);
    b[2] = start;
    b[3] = static_cast<unsigned char>(claimedCount < 0 ? records : claimedCount);
    for (std::size_t i = 0; i < records; ++i)
        PutU32(b, 4 + i * 124, 0x7000 + static_cast<std::uint32_t>(start + i)); // item serial
    return b;
}

Bytes AvatarSkillInfo(std::uint8_t records, int claimedCount)
{
    Bytes b = WithOpcode(5009, 3 + std::size_t{records} * 15);
    b[2] = static_cast<unsigned char>(claimedCount < 0 ? records : claimedCount);
    return b;
}

Bytes AvatarWorldInfo(std::uint32_t worldTblidx, std::uint8_t ruleType, std::uint32_t ruleIndex)
{
    constexpr std::size_t kRecord = 26;
    Bytes b = WithOpcode(5005, 51);
    PutU32(b, kRecord + 4, worldTblidx);
    b[kRecord + 12] = ruleType;
    PutU32(b, kRecord + 13, ruleIndex);
    return b;
}

Bytes AvatarInfoEnd()
{
    return WithOpcode(5001, 2);
}

} // namespace vyr::netpeer
