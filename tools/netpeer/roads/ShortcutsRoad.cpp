// The servers' acts on the demo's shortcuts road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

DemoRoadPeer::Answers DemoRoadPeer::ShortcutsAnswers(std::uint16_t, const Bytes& body)
{
    // In the whole demo the fight's monster has fallen by the quick slots' road: one like it comes three
    // units ahead of the avatar as the potion goes on the sixth slot, for the HUD's buttons to take and
    // strike, and goes as that slot is emptied, so the roads after find the spot clear.
    if (m_road == DemoRoad::Every && m_bFightStarted) {
        if (const auto slot = Exactly<sUG_QUICK_SLOT_UPDATE_REQ>(body);
            slot && slot->bySlotID == kQuickSlotsSixth && !m_bQuarryCalled.exchange(true)) {
            ObjectPlacement quarry{.handle = kDemoMonster.handle};
            std::lock_guard<std::mutex> lock(m_mutex);
            const float length =
                std::sqrt(m_steppedFacing[0] * m_steppedFacing[0] + m_steppedFacing[2] * m_steppedFacing[2]);
            const float fx = length > 0 ? m_steppedFacing[0] / length : 0;
            const float fz = length > 0 ? m_steppedFacing[2] / length : 1;
            quarry.position[0] = m_steppedAt[0] + 3 * fx;
            quarry.position[1] = m_steppedAt[1];
            quarry.position[2] = m_steppedAt[2] + 3 * fz;
            quarry.direction[0] = -fx;
            quarry.direction[2] = -fz;
            m_bQuarryStands = true;
            return Replies{MonsterCreate(quarry, 1, 4.0f)};
        }
        if (const auto emptied = Exactly<sUG_QUICK_SLOT_DEL_REQ>(body);
            emptied && emptied->bySlotID == kQuickSlotsSixth && m_bQuarryStands.exchange(false))
            return Replies{ObjectDestroy(kDemoMonster.handle)};
    }
    return std::nullopt;
}

} // namespace vyr::netpeer
