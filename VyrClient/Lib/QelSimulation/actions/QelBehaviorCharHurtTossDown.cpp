/*
 * Drops an actor straight down at a fixed speed, then keeps it lying until a standing event
 * arrives. Update moves it and starts the landing animation on contact, after which m_bLanded
 * stops all further movement. HandleEvents plays the hurt animation for hits and the stand-up for
 * the standing event, and only the end of a stand-up animation finishes the behaviour.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHurtTossDown.h"

#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelBehaviorCharHurtTossDown)

namespace btd_detail {
constexpr float kFallSpeed = 46.0f;
enum : unsigned int {
    BTL_DEF_KD_STAND_UP = 511,
    BTL_DEF_QZB_FALL_DOWN = 522,
    BTL_DEF_QZB_FALL_DOWN_LANDING = 523,
    BTL_DEF_QZB_FALL_DOWN_HURT = 524,
    BTL_STAFF_KD_STAND_UP = 550,
};

void Play(CQelSobActor* actor, unsigned int anim)
{
    if (CQelSobProxy* proxy = actor->GetSobProxy())
        proxy->SetBaseAnimation(anim, 0, 0.0f);
}
} // namespace btd_detail

CQelBehaviorCharHurtTossDown::CQelBehaviorCharHurtTossDown()
{
    SetBehaviorIdentity(1015, "Behavior_HurtTossDown");
}

void CQelBehaviorCharHurtTossDown::Enter()
{
    // The ground-fly flag is taken off before the fall begins.
    if (Logic_IsGroundFlyActor(m_pActor))
        m_pActor->SetFlags(m_pActor->GetFlags() & ~SLFLAG_GROUND_FLY);
    btd_detail::Play(m_pActor, btd_detail::BTL_DEF_QZB_FALL_DOWN);
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharHurtTossDown::Update(float elapsed)
{
    if (m_bLanded)
        return;
    RwV3d pos = m_pActor->GetPosition();
    // The higher of ground and water; where neither is found it lands where it is.
    _SWorldHeightStuff world;
    // The height is asked for before the step is taken. With nothing found, ground stays at the
    // height before the step, the lowered position is not above it, and the actor lands there.
    world.fFinialHeight = pos.y;
    Logic_GetWorldHeight(&pos, world, nullptr);
    const float ground = world.fFinialHeight;
    pos.y -= btd_detail::kFallSpeed * elapsed;
    // A frame of 0.02 s lowers the actor by 0.92 units: from 10.5 over ground at 10 it would reach
    // 9.58 and is put at 10.
    if (pos.y <= ground) {
        pos.y = ground;
        m_bLanded = 1;
        btd_detail::Play(m_pActor, btd_detail::BTL_DEF_QZB_FALL_DOWN_LANDING);
    }
    m_pActor->SetPosition(&pos);
}

// The server's stand-up is taken over from the state.
int CQelBehaviorCharHurtTossDown::HandleEvents(RWS::CMsg& msg)
{
    // A hit never moves or finishes the behaviour; it only replaces the animation, falling or
    // lying.
    if (msg.Id == g_EventSobHit) {
        btd_detail::Play(m_pActor, btd_detail::BTL_DEF_QZB_FALL_DOWN_HURT);
        return 1;
    }
    if (msg.Id == g_EventSobStanding && msg.pData) {
        // The event's data goes to the state's own handler first, then the stand-up animation is
        // started here. This is the one path that returns 2.
        FSMEvent_CharActStanding(m_pActor, static_cast<const SQelEventSobStanding*>(msg.pData));
        CQelSobProxy* proxy = m_pActor->GetSobProxy();
        if (auto* character = proxy ? dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()) : nullptr)
            character->SetBlend(BLEND_TWEEN, 0.0f, 0.1f);
        btd_detail::Play(m_pActor, Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(m_pActor))
                                       ? btd_detail::BTL_STAFF_KD_STAND_UP
                                       : btd_detail::BTL_DEF_KD_STAND_UP);
        return 2;
    }
    if (msg.Id == g_EventAnimEnd && msg.pData) {
        // The falling, landing and hurt animations end here too and must leave the actor lying, so
        // the key is compared with both stand-ups, with and without a staff.
        const unsigned int ended = static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey;
        if (ended == btd_detail::BTL_DEF_KD_STAND_UP || ended == btd_detail::BTL_STAFF_KD_STAND_UP)
            m_bFinish = 1;
    }
    return 1;
}

void CQelBehaviorCharHurtTossDown::Exit()
{
    if (Logic_IsGroundFlyActor(m_pActor))
        m_pActor->SetFlags(m_pActor->GetFlags() | SLFLAG_GROUND_FLY);
    CQelBehaviorBase::Exit();
}
