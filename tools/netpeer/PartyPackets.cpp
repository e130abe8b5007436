/*
 * Turns plain values and member records into the bytes of party packets. Each builder fills one of
 * the client's layouts and passes its body to Wire, which copies the bytes out. Nothing is kept
 * between calls, so the order of packets is up to the caller. Member serves both the joined notice
 * and the whole-party packet, so a member reads the same in either, while the leaving and leader
 * notices share one template.
 */
#include "tools/netpeer/PartyPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include "VyrShared/VyrWire/packets/VyrPartyPackets.h"

#include <cmath>
#include <cstdlib>

namespace vyr::netpeer {

namespace {

sPARTY_MEMBER_INFO Member(const PartyMemberRecord& m)
{
    sPARTY_MEMBER_INFO r;
    r.hHandle = m.handle;
    r.awchMemberName.Set(m.name);
    r.byRace = m.race;
    r.byClass = m.classId;
    r.byLevel = m.level;
    r.nCurLP = m.lp;
    r.nMaxLP = m.maxLp;
    r.wCurEP = m.ep;
    r.wMaxEP = m.maxEp;
    r.worldTblidx = m.worldTblidx;
    r.worldId = m.worldId;
    r.fX = m.pos[0];
    r.fY = m.pos[1];
    r.fZ = m.pos[2];
    return r;
}

// Hundredths, the sign and bits 16-22 in the high byte, bits 0-15 in the low word.
_compressedLocationAxis Compressed(float v)
{
    // Rounds rather than cuts: -700.0 gives -70000, so the magnitude is 0x11170, the high byte
    // 0x81 and the low word 0x1170.
    const long hundredths = std::lround(v * 1e2f);
    const unsigned long magnitude = static_cast<unsigned long>(std::labs(hundredths));
    _compressedLocationAxis axis{};
    // The mask keeps bit 23 of the magnitude out of the sign bit. 23 bits reach 8388607
    // hundredths, so an axis can carry up to 83886.07 either way.
    axis.byHigh = static_cast<std::uint8_t>(((magnitude >> 16) & 0x7F) | (hundredths < 0 ? 0x80 : 0));
    axis.wLow = static_cast<std::uint16_t>(magnitude & 0xFFFF);
    return axis;
}

// Fits a notice whose layout names its handle hMember; whatever else the layout holds keeps its
// default.
template <class Notice>
Bytes MemberNotice(std::uint32_t handle)
{
    Notice p;
    p.hMember = handle;
    return Wire(p.Body());
}

} // namespace

Bytes PartyCreateRes(std::uint16_t result, const std::u16string& name)
{
    sGU_PARTY_CREATE_RES p;
    p.wResultCode = result;
    p.awchPartyName.Set(name);
    return Wire(p.Body());
}

Bytes PartyInviteNfy(const std::u16string& inviter)
{
    sGU_PARTY_INVITE_NFY p;
    p.awchName.Set(inviter);
    return Wire(p.Body());
}

Bytes PartyMemberJoinedNfy(const PartyMemberRecord& member)
{
    sGU_PARTY_MEMBER_JOINED_NFY p;
    p.memberInfo = Member(member);
    return Wire(p.Body());
}

Bytes PartyInfo(const PartyInfoPacket& party)
{
    sGU_PARTY_INFO p;
    p.awchPartyName.Set(party.name);
    p.hLeader = party.leader;
    p.byItemLootingMethod = party.itemLooting;
    p.byKoldaLootingMethod = party.moneyLooting;
    // The record's array sets the count, five, and entries left at 0xFFFFFFFF are sent as they
    // are.
    for (std::size_t i = 0; i < party.sharedTargets.size(); ++i)
        p.sharetargetInfo.ahTarget[i] = party.sharedTargets[i];
    p.eDiff = party.dungeonDifficulty;
    // Members go in the vector's order; an empty vector adds none.
    for (const PartyMemberRecord& member : party.members)
        p.members.Add(Member(member));
    return Wire(p.Body());
}

Bytes PartyMemberLeftNfy(std::uint32_t handle)
{
    return MemberNotice<sGU_PARTY_MEMBER_LEFT_NFY>(handle);
}

Bytes PartyChangedLeaderNfy(std::uint32_t handle)
{
    return MemberNotice<sGU_PARTY_LEADER_CHANGED_NFY>(handle);
}

Bytes PartyLevelUp(std::uint32_t handle, std::uint8_t level, std::int32_t maxLp, std::uint16_t maxEp)
{
    sGU_PARTY_MEMBER_LEVELED_UP_NFY p;
    p.hMember = handle;
    p.byLevel = level;
    p.nMaxLP = maxLp;
    p.wMaxEP = maxEp;
    return Wire(p.Body());
}

Bytes PartyMemberLocationNfy(std::uint32_t handle, std::uint32_t worldTblidx, std::uint32_t worldId,
                             std::array<float, 3> pos)
{
    sGU_PARTY_MEMBER_LOCATION_NFY p;
    p.hMember = handle;
    p.worldTblidx = worldTblidx;
    p.worldId = worldId;
    // Only here is a position packed to hundredths; Member sends the same three axes as plain
    // floats.
    p.vCurLoc.value = {Compressed(pos[0]), Compressed(pos[1]), Compressed(pos[2])};
    return Wire(p.Body());
}

Bytes PartyMemberGainedKoldaNfy(std::uint32_t handle, bool avatar, std::uint32_t share, std::uint32_t gained,
                                std::uint32_t bonus, std::uint32_t total)
{
    sGU_PARTY_MEMBER_GAINED_KOLDA_NFY p;
    p.hMember = handle;
    p.bIsAvatar = avatar ? 1 : 0;
    p.dwShare = share;
    p.dwGained = gained;
    p.dwBonus = bonus;
    p.dwTotal = total;
    return Wire(p.Body());
}

Bytes PartyDungeonDiffNfy(std::uint32_t difficulty)
{
    sGU_PARTY_DUNGEON_DIFF_NFY p;
    p.eDiff = difficulty;
    return Wire(p.Body());
}

} // namespace vyr::netpeer
