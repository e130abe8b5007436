// The servers' acts on the demo's upgrade road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// The smith ahead of the avatar as it jumped, a little to the right, facing it; a stone on the ground.
std::vector<Bytes> DemoRoadPeer::UpgradeArrivals()
{
    std::vector<Bytes> replies;
    const Jump jump = LastJump();
    const std::array<float, 3> at = jump.at, way = jump.facing;
    const float length = std::sqrt(way[0] * way[0] + way[2] * way[2]);
    const float fx = length > 0 ? way[0] / length : 0, fz = length > 0 ? way[2] / length : 1;
    // The right of one facing +z is -x.
    const auto ahead = [&](float forward, float right) {
        return std::array<float, 3>{at[0] + fx * forward - fz * right, at[1], at[2] + fz * forward + fx * right};
    };
    ObjectPlacement smith{.handle = kSmith, .direction = {-fx, 0, -fz}};
    const std::array<float, 3> smithAt = ahead(4.5f, 1.8f);
    std::copy(smithAt.begin(), smithAt.end(), smith.position);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_smithAt = smithAt;
    }
    // He brings the sword and five upgrade stones into the main bag's last two slots: held from the entry,
    // they would come first in the touch inventory, where the roads before this one pick the potions.
    const ItemRecord sword{.handle = kUpgradeSword, .tblidx = kSword, .place = 1, .pos = 14, .durability = 50};
    const ItemRecord stones{.handle = kUpgradeStones, .tblidx = kStone, .place = 1, .pos = 15, .stack = 5};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(sword);
        m_items.push_back(stones);
    }
    const std::array<float, 3> dropAt = ahead(3.0f, -1.8f);
    for (Bytes& arrival :
         std::vector<Bytes>{NpcCreate(smith, kSmithRow), ItemCreate(sword, false), ItemCreate(stones, false),
                            ItemDrop(kGroundStone, kStone, 0, dropAt, false)})
        replies.push_back(std::move(arrival));
    return replies;
}

// The sealer stands where the smith stood, who goes; the bound sword and five seal coins come into the main
// bag's slots 12 and 13.
std::vector<Bytes> DemoRoadPeer::SealerArrives()
{
    std::array<float, 3> at{}, way{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_smithAt;
        way = m_jumpedFacing;
    }
    ObjectPlacement sealer{.handle = kSealer, .direction = {-way[0], 0, -way[2]}};
    std::copy(at.begin(), at.end(), sealer.position);
    const ItemRecord sword{.handle = kSealSword,
                           .tblidx = kSealSwordRow,
                           .place = 1,
                           .pos = 12,
                           .durability = 50,
                           .grade = 2,
                           .restrictState = 1};
    const ItemRecord coins{.handle = kSealCoins, .tblidx = kSealCoinRow, .place = 1, .pos = 13, .stack = 5};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(sword);
        m_items.push_back(coins);
    }
    return {ObjectDestroy(kSmith), NpcCreate(sealer, kSealerRow), ItemCreate(sword, false), ItemCreate(coins, false)};
}

std::vector<Bytes> DemoRoadPeer::AnswerSealing(const Bytes& body)
{
    const auto seal = Exactly<sUG_ITEM_SEAL_REQ>(body);
    if (!seal)
        return {};
    std::lock_guard<std::mutex> lock(m_mutex);
    return {SealItem(m_items, *seal)};
}

// The stone on the ground joins the bag's stones; the smith's upgrade takes one and raises the item a grade.
std::vector<Bytes> DemoRoadPeer::AnswerUpgrade(const Bytes& body)
{
    if (const auto pick = Exactly<sUG_ITEM_PICK_REQ>(body); pick && pick->handle == kGroundStone) {
        std::uint8_t stones = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (ItemRecord& item : m_items)
                if (item.handle == kUpgradeStones)
                    stones = ++item.stack;
        }
        return {ItemPickRes(kVyrResultOk, kGroundStone), ObjectDestroy(kGroundStone),
                ItemStackUpdate(kUpgradeStones, stones, true)};
    }
    const auto upgrade = Exactly<sUG_ITEM_UPGRADE_REQ>(body);
    if (!upgrade || upgrade->hNpcHandle != kSmith)
        return {};
    UpgradeOutcome outcome{.itemPlace = upgrade->byItemPlace,
                           .itemPos = upgrade->byItemPos,
                           .stonePlace = upgrade->byStonePlace,
                           .stonePos = upgrade->byStonePos};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ItemRecord* item = ItemAt(outcome.itemPlace, outcome.itemPos);
        ItemRecord* stone = ItemAt(outcome.stonePlace, outcome.stonePos);
        if (!item || !stone || stone->tblidx != kStone || stone->stack == 0)
            return {ItemUpgradeRes(501, outcome)};
        outcome.grade = ++item->grade;
        outcome.stonesLeft = --stone->stack;
    }
    m_bUpgradeDone = true;
    return {ItemUpgradeRes(kVyrResultOk, outcome)};
}

std::vector<Bytes> DemoRoadPeer::SealerLeaves()
{
    // In the whole demo the roads after this one start where the avatar entered the world, with the bags
    // it entered with: the roads after tap the touch inventory's cells, which list the items in order.
    if (m_road != DemoRoad::Every)
        return {ObjectDestroy(kSealer)};
    constexpr std::array<float, 3> kEntry{0, 0, 0}, kNorth{0, 0, 1};
    std::lock_guard<std::mutex> lock(m_mutex);
    m_movedTo = kEntry;
    m_jumpedAt = kEntry;
    m_jumpedFacing = kNorth;
    std::vector<Bytes> replies{ObjectDestroy(kSealer),
                               CharTeleportRes(kVyrResultOk, kEntry, kNorth, false, kDemoWorld)};
    std::erase_if(m_items, [&replies](const ItemRecord& item) {
        const bool lent = item.handle == kUpgradeSword || item.handle == kUpgradeStones || item.handle == kSealSword ||
                          item.handle == kSealCoins;
        if (lent)
            replies.push_back(ItemDelete(item.handle, item.place, item.pos));
        return lent;
    });
    return replies;
}

DemoRoadPeer::Answers DemoRoadPeer::UpgradeAnswers(std::uint16_t, const Bytes& body)
{
    if (Plays(DemoRoad::Upgrade) || m_road == DemoRoad::UpgradeDesktop)
        if (std::vector<Bytes> upgrade = AnswerUpgrade(body); !upgrade.empty())
            return upgrade;
    if (Plays(DemoRoad::Upgrade))
        if (std::vector<Bytes> sealing = AnswerSealing(body); !sealing.empty())
            return sealing;
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::SmithLetGoAnswers(std::uint16_t, const Bytes& body)
{
    // In the whole demo the smith leaves once the avatar lets him go after his work, so that the roads
    // after find the spot clear.
    if (const auto select = Exactly<sUG_CHAR_TARGET_SELECT>(body);
        select && select->hTarget == 0xFFFFFFFF && m_road == DemoRoad::Every && m_bUpgradeDone.exchange(false))
        return Replies{ObjectDestroy(kSmith)};
    return std::nullopt;
}

} // namespace vyr::netpeer
