/*
 * Fills one skill packet's layout per function and turns it into body bytes with Wire. No state is
 * kept between calls and no argument is checked, so a test can pair any result with any skill and
 * slot.
 */
#include "tools/netpeer/SkillPackets.h"

#include "VyrShared/VyrWire/packets/VyrSkillPackets.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes SkillLearnRes(std::uint16_t result)
{
    sGU_SKILL_LEARN_RES p;
    p.wResultCode = result;
    return Wire(p);
}

Bytes SkillLearnedNfy(std::uint32_t skill, std::uint8_t slot)
{
    sGU_SKILL_LEARNED_NFY p;
    p.tblidxSkill = skill;
    p.bySlotIndex = slot;
    return Wire(p);
}

// The skill and slot are written whatever the result is, so a refusal names them too.
Bytes SkillUpgradeRes(std::uint16_t result, std::uint32_t skill, std::uint8_t slot)
{
    sGU_SKILL_UPGRADE_RES p;
    p.wResultCode = result;
    p.tblidxSkill = skill;
    p.bySlotIndex = slot;
    return Wire(p);
}

Bytes UpdateCharSp(std::uint32_t sp)
{
    sGU_UPDATE_CHAR_SP p;
    p.dwSpPoint = sp;
    return Wire(p);
}

// `automatic` is a byte and not a bool: it reaches the packet unchanged, even when it is neither 0
// nor 1.
Bytes SkillRpBonusSettingRes(std::uint16_t result, std::uint32_t skill, std::uint8_t slot, std::uint8_t type,
                             std::uint8_t automatic)
{
    sGU_SKILL_RP_BONUS_SETTING_RES p;
    p.wResultCode = result;
    p.tblidxSkill = skill;
    p.bySlotIndex = slot;
    p.byRpBonusType = type;
    p.bIsRpBonusAuto = automatic;
    return Wire(p);
}

} // namespace vyr::netpeer
