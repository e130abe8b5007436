// The lock table (reply opcode to group mask, from the lock list) and the group timers.
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"

#include "VyrShared/VyrWire/VyrLock.h"
#include "core/RwsDebugStream.h"

// Holds two separate kinds of lock. Group locks go through a table from reply opcode to bit mask:
// Lock marks each group the mask names with the opcode, Unlock frees those groups, and Update
// frees them by time. Individual locks are a plain set of opcodes that neither the table nor
// Update touches, so they stay until IndividualUnlock.
CQelPacketLockManager::CQelPacketLockManager()
{
    // emplace keeps the first entry when a reply opcode comes twice, so a later mask for it is
    // ignored.
    for (const SVyrLockInfo& entry : Vyr_LockTable())
        m_mapLockTable.emplace(entry.reply, entry.groups);
    // Group i owns bit i, so the eight groups take bits 1 to 128; a mask of 5 names groups 0 and
    // 2.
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
    // A group already held is taken over: the new opcode replaces the old one and the time starts
    // again at 0. Callers that must not overwrite ask IsLock first.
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
    // Frees the groups whichever opcode holds them, so a reply that shares a group with another
    // also ends that one's lock.
    for (SLockGroup& group : m_aGroups)
        if (group.iGroupBit & *mask)
            group = SLockGroup{group.iGroupBit, 0, 0.0f};
    return 1;
}

int CQelPacketLockManager::IsLockType(int mask)
{
    // One held group out of several is enough to count as locked.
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
        // At 0.5 seconds a call, a lock is freed on the 20th Update.
        group.fTime += elapsedSeconds;
        if (group.fTime >= kLockTimeOut)
            group = SLockGroup{group.iGroupBit, 0, 0.0f};
    }
}
