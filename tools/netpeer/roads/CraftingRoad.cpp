// The servers' acts on the demo's crafting road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

std::vector<Bytes> DemoRoadPeer::BackToTheCraftingTable()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_movedTo = kBesideTheCraftingTable;
    }
    return {CharTeleportRes(kVyrResultOk, kBesideTheCraftingTable, {0, 0, 1}, false, kDemoWorld)};
}

std::vector<Bytes> DemoRoadPeer::CraftingTableAhead()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto [beside, facing] = BesideFacing(kCraftingTableAt, kBesideTheCraftingTable, m_jumpedFacing);
    m_movedTo = beside;
    return {CharTeleportRes(kVyrResultOk, beside, facing, false, kDemoWorld)};
}

DemoRoadPeer::Answers DemoRoadPeer::CraftingTableAnswers(std::uint16_t, const Bytes& body)
{
    // The crafting table hands out a tonic's materials when the avatar first uses it.
    if (Plays(DemoRoad::Crafting))
        if (const auto use = Exactly<sUG_TS_EXCUTE_TRIGGER_OBJECT>(body);
            use && use->hTarget == kCraftingTable && !m_bCraftMaterialsGiven.exchange(true)) {
            std::lock_guard<std::mutex> lock(m_mutex);
            return CraftingTableMaterials(m_items);
        }
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::CraftAnswers(std::uint16_t, const Bytes& body)
{
    // A craft spends its registered materials and makes its recipe's result.
    if (const auto craft = Exactly<sUG_QUIBOMIX_ITEM_CREATE_REQ>(body)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return AnswerQuiboMixCreate(*craft, m_items, m_craft);
    }
    return std::nullopt;
}

} // namespace vyr::netpeer
