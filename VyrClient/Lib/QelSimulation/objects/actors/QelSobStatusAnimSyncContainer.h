// The attacks in flight on one target, in the order they began.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>
#include <list>
#include <memory>

class CQelSobStatusAnimSync;

class CQelSobStatusAnimSyncContainer
{
    QEL_DECLARE_FREELIST(CQelSobStatusAnimSyncContainer)
public:
    // The unit handles of every target; never 0.
    static std::uint32_t hUnit;

    explicit CQelSobStatusAnimSyncContainer(std::uint32_t target);
    ~CQelSobStatusAnimSyncContainer();
    CQelSobStatusAnimSyncContainer(const CQelSobStatusAnimSyncContainer&) = delete;
    CQelSobStatusAnimSyncContainer& operator=(const CQelSobStatusAnimSyncContainer&) = delete;

    std::uint32_t AddAnimSyncUnit(std::uint32_t syncId, int value);
    void PopAnimSyncUnit(std::uint32_t syncId);
    void SetFinialServerSyncUnit(std::uint32_t syncId, int lp, int maxLp);
    void Update(float elapsed);

    CQelSobStatusAnimSync* FindAnimSync(std::uint32_t syncId) const;
    int IsFinish() const { return m_bFinish; }
    int GetAnimSyncCount() const { return static_cast<int>(m_listAnimSync.size()); }

private:
    using SyncPtr = std::unique_ptr<CQelSobStatusAnimSync>;
    using ListSync = std::list<SyncPtr>;

    CQelSobStatusAnimSync& FindOrAddAnimSync(std::uint32_t syncId);
    // Removes a finished synchronisation; the final report counts only when
    // it was the target's only one.
    ListSync::iterator RemoveFinished(ListSync::iterator it, bool wasAlone);

    std::uint32_t m_hTargetSerialId;
    ListSync m_listAnimSync;
    std::int32_t m_bFinish = 0;
};
