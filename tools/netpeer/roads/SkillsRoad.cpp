// The servers' acts on the demo's skills road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// The travel road: a party recall the server proposes as the player jumps,
// granted once accepted; every request it sends is kept for the test.
// The skill tree's strike (2010) is learned into the second slot, and levels up to 2011; each takes a point.
std::vector<Bytes> DemoRoadPeer::AnswerSkillTree(const Bytes& body)
{
    constexpr std::uint32_t kTreeStrike = 2010, kTreeStrikeNext = 2011;
    constexpr std::uint8_t kTreeSlot = 1;
    const auto spend = [this] {
        std::uint32_t points = m_skillPoints;
        while (points > 0 && !m_skillPoints.compare_exchange_weak(points, points - 1)) {
        }
        return UpdateCharSp(points > 0 ? points - 1 : 0);
    };
    if (const auto learn = Exactly<sUG_SKILL_LEARN_REQ>(body); learn && learn->skillTblidx == kTreeStrike)
        return {SkillLearnRes(kVyrResultOk), SkillLearnedNfy(kTreeStrike, kTreeSlot), spend()};
    if (const auto upgrade = Exactly<sUG_SKILL_UPGRADE_REQ>(body); upgrade && upgrade->bySlotIndex == kTreeSlot)
        return {SkillUpgradeRes(kVyrResultOk, kTreeStrikeNext, kTreeSlot), spend()};
    // The strike's RP bonus preset, as asked (the strike is at its second level by then).
    if (const auto preset = Exactly<sUG_SKILL_RP_BONUS_SETTING_REQ>(body); preset && preset->bySlotIndex == kTreeSlot)
        return {SkillRpBonusSettingRes(kVyrResultOk, kTreeStrikeNext, kTreeSlot, preset->byRpBonusType,
                                       preset->bIsRpBonusAuto)};
    return {};
}

} // namespace vyr::netpeer
