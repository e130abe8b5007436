// Flight: keys in every direction with up and down, the flying dash and
// acceleration, and the rise of an air jump. Touching the ground or an
// obstacle that refuses the move hands the body over to a fall.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelMsCarry.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelPLEntity;

class CQelBehaviorCharAirMove : public CQelBehaviorCharMove
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharAirMove)
public:
    // A frame longer than this moves no farther.
    static constexpr float kMaxFrame = 0.2f;
    static constexpr float kFallSpeed = 8.0f;

    CQelBehaviorCharAirMove();
    ~CQelBehaviorCharAirMove() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharAirMove; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg&) override { return 1; }
    void UpdateData() override;

    void SetAnim(std::uint8_t key);
    // Where the air effect hangs for a heading: (0.6 x, 0.5, 0.5 z).
    static RwV3d AirEffectOffset(const RwV3d& direction);
    const RwV3d& GetAirEffectOffset() const { return m_vAirEffectOffset; }

private:
    // Keyboard flight, the flying dash and the flying acceleration: one step
    // each at its own speed; true when a fall began.
    int UpdateAirFly(SMoveStuff& move, float elapsed);
    int UpdateAirDash(SMoveStuff& move, float elapsed);
    int UpdateAirAccel(SMoveStuff& move, float elapsed);
    int UpdateAir(SMoveStuff& move, float elapsed, float speed, bool reportLanding);
    int UpdatePositionMove(SMoveStuff& move, RwV3d& position, float elapsed, float speed);
    void StartFall(SMoveStuff& move, float landingHeight);
    void ReplaceAirEffect(const char* name);
    void UpdateAirEffect(const RwV3d& direction);
    float StandHeight(const RwV3d& at);

    SMoveStuff m_sMoveStuff;
    float m_fStandHeight = 0.0f;
    CQelPLEntity* m_pAirEffect = nullptr;
    RwV3d m_vAirEffectOffset{};
    CQelMsCarry m_MsCarry;
};
