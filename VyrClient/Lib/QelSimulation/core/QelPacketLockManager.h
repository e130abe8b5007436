// Keeps a second request of a kind from leaving while the first one's reply
// is outstanding: each reply opcode locks one or more groups until the reply
// comes or 10 seconds pass. Time is whatever the caller's Update passes in.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <set>

class CQelPacketLockManager
{
public:
    static constexpr float kLockTimeOut = 10.0f;

    CQelPacketLockManager();

    int IsLock(int opcode);
    int Lock(int opcode);
    int Unlock(int opcode);
    int IsLockType(int mask);

    int IndividualLock(int opcode);
    int IndividualUnlock(int opcode);
    int IsIndividualLock(int opcode);

    void Update(float elapsedSeconds);

private:
    struct SLockGroup {
        std::int32_t iGroupBit;
        std::int32_t iLockOpCode; // 0: free
        float fTime;
    };

    const std::int32_t* FindMask(int opcode) const;

    std::map<std::int32_t, std::int32_t> m_mapLockTable;
    std::array<SLockGroup, 8> m_aGroups;
    std::set<std::int32_t> m_setIndividualLock;
};
