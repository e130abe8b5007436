// Moving in water: keyboard moves, destinations along path nodes and
// following a target, at half the run speed and at the swimming height, with
// the swimming animations and the effects on the water's surface.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelMsCarry.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharMove.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelPLEntity;

class CQelBehaviorCharSwimmingMove : public CQelBehaviorCharMove
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharSwimmingMove)
public:
    static constexpr float kSpeedFactor = 0.5f;
    // A turn on the spot takes twice as long as on the ground.
    static constexpr float kTurnFactor = 0.5f;
    static constexpr float kFollowStop = 0.9f;

    CQelBehaviorCharSwimmingMove();
    ~CQelBehaviorCharSwimmingMove() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharSwimmingMove; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;
    void UpdateData() override;
    void SetAnim();

private:
    int UpdateDirectionMove(float elapsed);
    int UpdateLocationMove(float elapsed);
    int UpdateTargetMove(float elapsed);
    // The height to swim at, or the ground's where there is no water.
    float StandHeight(const RwV3d& at);
    void ProgressCheck(float elapsed);
    void ReplaceEffect(CQelPLEntity*& kept, const char* name);
    void FinishEffect(CQelPLEntity*& kept);
    void PlaceEffects();

    SMoveStuff m_sMoveStuff;
    float m_fWaterHeight = -9999.0f;
    CQelPLEntity* m_pSwimEffect = nullptr;
    CQelPLEntity* m_pSwimEffect2 = nullptr;
    float m_fProgressTime = 0.0f;
    std::uint8_t m_byProgressFrames = 0;
    RwV3d m_vProgressPos{};
    std::uint8_t m_byStuckCount = 0;
    CQelMsCarry m_MsCarry;
};
