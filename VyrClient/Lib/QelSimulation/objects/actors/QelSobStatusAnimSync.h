// The held-back life-point changes of one attack on one target, applied one
// per hit moment; the server's final report waits beside them.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>
#include <list>
#include <memory>

class CQelSobStatusAnimSyncUnit;

class CQelSobStatusAnimSync
{
    QEL_DECLARE_FREELIST(CQelSobStatusAnimSync)
public:
    static constexpr float kDefaultLifeTime = 5.0f;

    CQelSobStatusAnimSync(std::uint32_t target, std::uint32_t syncId);
    ~CQelSobStatusAnimSync();
    CQelSobStatusAnimSync(const CQelSobStatusAnimSync&) = delete;
    CQelSobStatusAnimSync& operator=(const CQelSobStatusAnimSync&) = delete;

    void AddUnit(std::uint32_t handle, int value);
    void PopAnimSyncUnit();
    void Update(float elapsed);
    void SetFinialServerSyncUnit(int lp, int maxLp);
    // The final report reaches the target, when both exist.
    void ApplyFinalServerSyncUnit();

    std::uint32_t GetSyncId() const { return m_uiSyncId; }
    void SetLifeTime(float lifeTime) { m_fLifeTime = lifeTime; }
    int IsFinish() const { return m_bFinish; }
    int GetUnitCount() const { return static_cast<int>(m_listUnit.size()); }

private:
    using UnitPtr = std::unique_ptr<CQelSobStatusAnimSyncUnit>;

    std::uint32_t m_hTargetSerialId;
    std::uint32_t m_uiSyncId;
    std::list<UnitPtr> m_listUnit;
    UnitPtr m_pFinalUnit;
    float m_fElapsed = 0.0f;
    float m_fLifeTime = kDefaultLifeTime;
    std::int32_t m_bFinish = 0;
};
