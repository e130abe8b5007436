// The servers' acts on the demo's target road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

std::vector<Bytes> DemoRoadPeer::TargetAppears()
{
    ObjectPlacement wild{.handle = kTargetMonster, .direction = {0, 0, -1}};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        wild.position[0] = m_jumpedAt[0] + 2;
        wild.position[1] = m_jumpedAt[1];
        wild.position[2] = m_jumpedAt[2] + 5;
    }
    return {MonsterCreate(wild, 1, 4.0f)};
}

std::vector<Bytes> DemoRoadPeer::TargetLeaves()
{
    return {ObjectDestroy(kTargetMonster)};
}

std::vector<Bytes> DemoRoadPeer::PetQuarry()
{
    ObjectPlacement wild{.handle = kPetQuarry, .direction = {0, 0, -1}};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        wild.position[0] = m_jumpedAt[0] - 2;
        wild.position[1] = m_jumpedAt[1];
        wild.position[2] = m_jumpedAt[2] + 5;
    }
    return {MonsterCreate(wild, 1, 4.0f)};
}

std::vector<Bytes> DemoRoadPeer::PetSummoned()
{
    ObjectPlacement at{.handle = kOwnPet.handle};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at.position[0] = m_jumpedAt[0] + 1.5f;
        at.position[1] = m_jumpedAt[1];
        at.position[2] = m_jumpedAt[2] + 1.0f;
    }
    return {PetCharInfo(kOwnPet), OwnPetCreate(at, kOwnPet)};
}

DemoRoadPeer::Answers DemoRoadPeer::TargetSelectAnswers(std::uint16_t, const Bytes& body)
{
    // The avatar's attack begins once its chase has brought it within reach.
    if (const auto select = Exactly<sUG_CHAR_TARGET_SELECT>(body))
        m_hTargeted = select->hTarget;
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::TargetFightAnswers(std::uint16_t, const Bytes& body)
{
    // The target road's monster: two blows of 35 of its 100 LP, the life landing with each.
    if (Exactly<sUG_CHAR_ATTACK_BEGIN>(body) && m_hTargeted == kTargetMonster && !m_bTargetFought.exchange(true)) {
        std::vector<Bytes> blows;
        for (std::uint32_t blow = 1; blow <= 2; ++blow) {
            blows.push_back(CharActionAttack(
                {.attacker = kDemoAvatar, .target = kTargetMonster, .syncId = 100 + blow, .damage = 35}));
            blows.push_back(CharUpdateLp(kTargetMonster, 100 + blow, 100 - 35 * blow, 100));
        }
        return blows;
    }
    // The pet's dismissal takes it away, and its quarry with it, so the roads after find the spot clear.
    if (Plays(DemoRoad::Target) && Exactly<sUG_PET_DISMISS_PET_REQ>(body))
        return Replies{ObjectDestroy(kOwnPet.handle), ObjectDestroy(kPetQuarry)};
    return std::nullopt;
}

} // namespace vyr::netpeer
