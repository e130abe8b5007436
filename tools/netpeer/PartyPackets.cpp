#include "tools/netpeer/PartyPackets.h"

#include "tools/netpeer/PacketBytes.h"

#include <cmath>
#include <cstdlib>

namespace vyr::netpeer {

namespace {

constexpr std::size_t kMemberSize = 77;

void PutName(Bytes& b, std::size_t at, const std::u16string& name, std::size_t units)
{
    for (std::size_t i = 0; i < name.size() && i + 1 < units; ++i)
        PutU16(b, at + 2 * i, static_cast<std::uint16_t>(name[i]));
}

void PutMember(Bytes& b, std::size_t at, const PartyMemberRecord& m)
{
    PutU32(b, at, m.handle);
    PutName(b, at + 4, m.name, 17);
    b[at + 38] = m.race;
    b[at + 39] = m.classId;
    b[at + 40] = m.level;
    PutU32(b, at + 41, static_cast<std::uint32_t>(m.lp));
    PutU32(b, at + 45, static_cast<std::uint32_t>(m.maxLp));
    PutU16(b, at + 49, m.ep);
    PutU16(b, at + 51, m.maxEp);
    PutU32(b, at + 57, m.worldTblidx);
    PutU32(b, at + 61, m.worldId);
    PutF32x3(b, at + 65, m.pos.data());
}

Bytes HandleOnly(std::uint16_t opcode, std::uint32_t handle)
{
    Bytes b = WithOpcode(opcode, 6);
    PutU32(b, 2, handle);
    return b;
}

} // namespace

Bytes PartyCreateRes(std::uint16_t result, const std::u16string& name)
{
    Bytes b = WithOpcode(5145, 22);
    PutU16(b, 2, result);
    PutName(b, 4, name, 9);
    return b;
}

Bytes PartyInviteNfy(const std::u16string& inviter)
{
    Bytes b = WithOpcode(5157, 36);
    PutName(b, 2, inviter, 17);
    return b;
}

Bytes PartyMemberJoinedNfy(const PartyMemberRecord& member)
{
    Bytes b = WithOpcode(5153, 2 + kMemberSize);
    PutMember(b, 2, member);
    return b;
}

Bytes PartyInfo(const PartyInfoPacket& party)
{
    Bytes b = WithOpcode(5154, 56 + kMemberSize * party.members.size());
    PutName(b, 2, party.name, 9);
    PutU32(b, 24, party.leader);
    b[28] = party.itemLooting;
    b[29] = party.moneyLooting;
    for (std::size_t i = 0; i < party.sharedTargets.size(); ++i)
        PutU32(b, 30 + 4 * i, party.sharedTargets[i]);
    PutU32(b, 50, party.dungeonDifficulty);
    b[55] = static_cast<unsigned char>(party.members.size());
    for (std::size_t i = 0; i < party.members.size(); ++i)
        PutMember(b, 56 + kMemberSize * i, party.members[i]);
    return b;
}

Bytes PartyMemberLeftNfy(std::uint32_t handle)
{
    return HandleOnly(5158, handle);
}

Bytes PartyChangedLeaderNfy(std::uint32_t handle)
{
    return HandleOnly(5159, handle);
}

Bytes PartyLevelUp(std::uint32_t handle, std::uint8_t level, std::int32_t maxLp, std::uint16_t maxEp)
{
    Bytes b = WithOpcode(5160, 13);
    PutU32(b, 2, handle);
    b[6] = level;
    PutU32(b, 7, static_cast<std::uint32_t>(maxLp));
    PutU16(b, 11, maxEp);
    return b;
}

Bytes PartyMemberLocationNfy(std::uint32_t handle, std::uint32_t worldTblidx, std::uint32_t worldId,
                             std::array<float, 3> pos)
{
    Bytes b = WithOpcode(5121, 26);
    PutU32(b, 2, handle);
    PutU32(b, 6, worldTblidx);
    PutU32(b, 10, worldId);
    for (std::size_t i = 0; i < 3; ++i) {
        const long hundredths = std::lround(pos[i] * 100.0f);
        const unsigned long magnitude = static_cast<unsigned long>(std::labs(hundredths));
        b[14 + 4 * i] = static_cast<unsigned char>(((magnitude >> 16) & 0x7F) | (hundredths < 0 ? 0x80 : 0));
        PutU16(b, 16 + 4 * i, static_cast<std::uint16_t>(magnitude & 0xFFFF));
    }
    return b;
}

Bytes PartyMemberGainedKoldaNfy(std::uint32_t handle, bool avatar, std::uint32_t share, std::uint32_t gained,
                                std::uint32_t bonus, std::uint32_t total)
{
    Bytes b = WithOpcode(5120, 23);
    PutU32(b, 2, handle);
    b[6] = avatar ? 1 : 0;
    PutU32(b, 7, share);
    PutU32(b, 11, gained);
    PutU32(b, 15, bonus);
    PutU32(b, 19, total);
    return b;
}

Bytes PartyDungeonDiffNfy(std::uint32_t difficulty)
{
    Bytes b = WithOpcode(5368, 6);
    PutU32(b, 2, difficulty);
    return b;
}

} // namespace vyr::netpeer
