// The lock table (reply opcode to group mask) and the group timers.
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"

#include "core/RwsDebugStream.h"

namespace {

struct SLockEntry {
    std::int32_t iOpCode;
    std::int32_t iMask;
};

// Groups: 1 items, 2 money, 4 NPC/party/dungeon/activity, 8 mail, 16 skills,
// 32 community, 64 auction house, 128 cash shop.
constexpr SLockEntry kLockTable[] = {
    // items
    {5096, 1},
    {5098, 1},
    {5099, 1},
    {5101, 1},
    {5102, 1},
    {5108, 1},
    {5111, 1},
    {5118, 1},
    {5165, 1},
    {5166, 1},
    {5179, 1},
    {5180, 1},
    {5186, 1},
    {5229, 1},
    {5231, 1},
    {5233, 1},
    {5285, 1},
    {5287, 1},
    {5367, 1},
    {5391, 1},
    {5392, 1},
    {5442, 1},
    {5443, 1},
    {5448, 1},
    {5449, 1},
    {5470, 1},
    {5471, 1},
    {5472, 1},
    {5473, 1},
    {5508, 1},
    {5509, 1},
    {5634, 1},
    {5639, 1},
    {5640, 1},
    {5653, 1},
    {5654, 1},
    {5655, 1},
    // money
    {5110, 2},
    {5116, 2},
    {5184, 2},
    {5235, 2},
    {5399, 2},
    {5506, 2},
    {5513, 2},
    // items and money
    {5094, 3},
    {5095, 3},
    {5140, 3},
    {5142, 3},
    {5185, 3},
    {5275, 3},
    {5288, 3},
    {5364, 3},
    {5400, 3},
    {5401, 3},
    {5403, 3},
    {5404, 3},
    {5525, 3},
    // NPC, party, dungeon and activity
    {5141, 4},
    {5143, 4},
    {5145, 4},
    {5146, 4},
    {5147, 4},
    {5148, 4},
    {5150, 4},
    {5155, 4},
    {5156, 4},
    {5178, 4},
    {5181, 4},
    {5209, 4},
    {5240, 4},
    {5254, 4},
    {5255, 4},
    {5257, 4},
    {5263, 4},
    {5274, 4},
    {5278, 4},
    {5280, 4},
    {5281, 4},
    {5283, 4},
    {5290, 4},
    {5291, 4},
    {5334, 4},
    {5356, 4},
    {5357, 4},
    {5358, 4},
    {5359, 4},
    {5360, 4},
    {5363, 4},
    {5365, 4},
    {5369, 4},
    {5371, 4},
    {5377, 4},
    {5422, 4},
    {5423, 4},
    {5435, 4},
    {5496, 4},
    {5497, 4},
    {5498, 4},
    {5500, 4},
    {5505, 4},
    {5507, 4},
    {5510, 4},
    {5518, 4},
    {5580, 4},
    {5584, 4},
    {5589, 4},
    {5601, 4},
    // items and activity
    {5196, 5},
    {5406, 5},
    {5429, 5},
    {5430, 5},
    {5431, 5},
    {5480, 5},
    {5519, 5},
    {5600, 5},
    {5633, 5},
    // items, money and activity
    {5226, 7},
    {5237, 7},
    {5239, 7},
    {5397, 7},
    // mail
    {5043, 8},
    {5297, 8},
    {5299, 8},
    {5301, 8},
    {5302, 8},
    {5303, 8},
    {5304, 8},
    {5308, 8},
    {5310, 8},
    // mail with items and money
    {5298, 11},
    {5307, 11},
    // skills
    {5073, 16},
    {5074, 16},
    {5078, 16},
    {5080, 16},
    {5373, 16},
    {5495, 17},
    // community
    {5242, 32},
    {5243, 32},
    {5339, 32},
    {5340, 32},
    {5341, 32},
    {5342, 32},
    {5344, 32},
    {5346, 32},
    {5348, 32},
    {5349, 32},
    {5351, 32},
    {5352, 32},
    {5457, 32},
    {5514, 32},
    {5515, 32},
    {5523, 32},
    {7017, 32},
    {7019, 32},
    {7023, 32},
    {7027, 32},
    {7029, 32},
    {7031, 32},
    {7033, 32},
    {7035, 32},
    {7043, 32},
    {7044, 32},
    {7045, 32},
    {7047, 32},
    {7048, 32},
    {7051, 32},
    {7052, 32},
    {7053, 32},
    {7057, 32},
    {7059, 32},
    {7060, 32},
    {7062, 32},
    {7063, 32},
    {7064, 32},
    {7065, 32},
    {7070, 32},
    {7071, 32},
    {7072, 32},
    {7080, 32},
    {7084, 32},
    {5481, 33},
    {5522, 34},
    // auction house
    {5531, 64},
    {5527, 67},
    {5528, 72},
    {5529, 72},
    // cash shop
    {5444, 128},
    {5445, 128},
    {5446, 128},
    {5452, 128},
    {5453, 128},
};
static_assert(std::size(kLockTable) == 192);

} // namespace

CQelPacketLockManager::CQelPacketLockManager()
{
    for (const SLockEntry& entry : kLockTable)
        m_mapLockTable.emplace(entry.iOpCode, entry.iMask);
    for (std::size_t i = 0; i < m_aGroups.size(); ++i)
        m_aGroups[i] = SLockGroup{1 << i, 0, 0.0f};
}

const std::int32_t* CQelPacketLockManager::FindMask(int opcode) const
{
    auto it = m_mapLockTable.find(opcode);
    if (it == m_mapLockTable.end()) {
        RWS_ASSERT(false, "None Register lock packet " << opcode);
        return nullptr;
    }
    return &it->second;
}

int CQelPacketLockManager::IsLock(int opcode)
{
    const std::int32_t* mask = FindMask(opcode);
    return mask ? IsLockType(*mask) : 0;
}

int CQelPacketLockManager::Lock(int opcode)
{
    const std::int32_t* mask = FindMask(opcode);
    if (!mask)
        return 0;
    for (SLockGroup& group : m_aGroups)
        if (group.iGroupBit & *mask)
            group = SLockGroup{group.iGroupBit, opcode, 0.0f};
    return 1;
}

int CQelPacketLockManager::Unlock(int opcode)
{
    const std::int32_t* mask = FindMask(opcode);
    if (!mask)
        return 0;
    for (SLockGroup& group : m_aGroups)
        if (group.iGroupBit & *mask)
            group = SLockGroup{group.iGroupBit, 0, 0.0f};
    return 1;
}

int CQelPacketLockManager::IsLockType(int mask)
{
    for (const SLockGroup& group : m_aGroups)
        if ((group.iGroupBit & mask) && group.iLockOpCode != 0)
            return 1;
    return 0;
}

int CQelPacketLockManager::IndividualLock(int opcode)
{
    if (!m_setIndividualLock.insert(opcode).second) {
        RWS_ASSERT(false, "This packet is already individual lock!" << opcode);
        return 0;
    }
    return 1;
}

int CQelPacketLockManager::IndividualUnlock(int opcode)
{
    if (m_setIndividualLock.erase(opcode) == 0) {
        RWS_ASSERT(false, "This packet isn't lock yet");
        return 0;
    }
    return 1;
}

int CQelPacketLockManager::IsIndividualLock(int opcode)
{
    return m_setIndividualLock.count(opcode) ? 1 : 0;
}

void CQelPacketLockManager::Update(float elapsedSeconds)
{
    for (SLockGroup& group : m_aGroups) {
        if (group.iLockOpCode == 0)
            continue;
        group.fTime += elapsedSeconds;
        if (group.fTime >= kLockTimeOut)
            group = SLockGroup{group.iGroupBit, 0, 0.0f};
    }
}
