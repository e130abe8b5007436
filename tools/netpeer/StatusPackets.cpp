/*
 * Builds title and avatar-value packets through their layouts. Most functions copy their arguments
 * into fields; the title set and the attribute update also pack bit masks, lowest bit first within
 * each byte.
 */
#include "tools/netpeer/StatusPackets.h"

#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"
#include "VyrShared/VyrWire/packets/VyrStatusPackets.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

// Title 10 becomes bit 9, which is bit 1 of byte 1. Numbers outside 1 to 512 are skipped, which
// keeps the byte index within 0 to 63.
Bytes CharTitleInfo(std::initializer_list<std::uint32_t> owned)
{
    sGU_AVATAR_CHAR_TITLE_INFO p;
    // Title n is bit n - 1 of the set.
    for (const std::uint32_t title : owned)
        if (title >= 1 && title <= 512)
            p.abyTitleFlag.bytes[(title - 1) / 8] |= static_cast<std::uint8_t>(1u << ((title - 1) % 8));
    return Wire(p);
}

// A mask of `count` bits rounded up to whole bytes comes first, so 10 attributes take 2 bytes. Ids
// outside 0 to count - 1 are left out. Give each id once: a repeated one would append its bytes
// twice under a single mask bit.
Bytes AvatarAttributeUpdate(std::uint32_t handle, std::uint8_t count, const std::vector<AttributeValue>& values)
{
    sGU_AVATAR_ATTRIBUTE_UPDATE p;
    p.hHandle = handle;
    p.byAttributeTotalCount = count;
    // The values follow the mask in the order of their numbers.
    Bytes block((count + 7u) / 8u, 0);
    // Walking the ids and not `values` puts the bytes in id order, however the caller listed them.
    for (int id = 0; id < count; ++id)
        for (const AttributeValue& value : values)
            if (value.id == id) {
                // The mask stays at the front because values are only appended, so this index
                // still hits it after earlier inserts.
                block[static_cast<std::size_t>(id) / 8] |= static_cast<std::uint8_t>(1u << (id % 8));
                block.insert(block.end(), value.bytes.begin(), value.bytes.end());
            }
    p.abyFlexibleField.Set(block);
    return Wire(p);
}

Bytes CharRefreshBattleAttributeModifier(std::uint32_t subject, const std::array<float, 10>& modifiers)
{
    sGU_CHAR_REFRESH_BATTLE_ATTRIBUTE_MODIFIER p;
    p.hSubject = subject;
    p.afModifier.items = modifiers;
    return Wire(p);
}

Bytes CharTitleAdd(std::uint32_t title)
{
    sGU_AVATAR_CHAR_TITLE_ADD p;
    p.tblidxTitle = title;
    return Wire(p);
}

Bytes CharTitleDel(std::uint32_t title)
{
    sGU_AVATAR_CHAR_TITLE_DEL p;
    p.tblidxTitle = title;
    return Wire(p);
}

Bytes CharTitleSelectRes(std::uint16_t result, std::uint32_t title)
{
    sGU_AVATAR_CHAR_TITLE_SELECT_RES p;
    p.wResultCode = result;
    p.tblidxTitle = title;
    return Wire(p);
}

Bytes CharAwayRes(bool away, std::uint16_t result)
{
    sGU_CHAR_AWAY_RES p;
    p.bIsAway = away ? 1 : 0;
    p.wResultCode = result;
    return Wire(p);
}

} // namespace vyr::netpeer
