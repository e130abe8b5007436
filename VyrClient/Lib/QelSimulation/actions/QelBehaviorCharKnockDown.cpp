/*
 * Throws an actor along m_vDir, brings it to the ground, leaves it lying and stands it up again.
 * Update runs the present phase: FLYING follows a two-axis curve and turns into LANDING on
 * touching the ground, or into FALLING when the curve's time is up. Both lead to LYING, and the
 * end of the STANDING_UP animation finishes the behaviour. Messages to stand or faint raise flags
 * that wait until LYING reads them. The direction has to be set before Enter, which faces the
 * actor against it.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharKnockDown.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMUtil.h"

#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/Qel2DTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/core/QelDistTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/RwsDebugStream.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEvent.h"

#include <cmath>
#include <utility>

QEL_DEFINE_FREELIST(CQelBehaviorCharKnockDown)

namespace qelbehaviorcharknockdown_detail {

// Totals since the start: x along the throw, y above or below the starting height. The arc peaks
// at 1.188 after 0.267 second and is level again at 0.6. The later negative heights serve a body
// thrown over a drop.
struct SFlightKey {
    float time, x, y;
};
constexpr SFlightKey kFlightKeys[] = {
    {0.067f, 0.427f, 0.522f}, {0.133f, 0.868f, 0.865f}, {0.2f, 1.32f, 1.086f},  {0.267f, 1.75f, 1.188f},
    {0.333f, 2.196f, 1.184f}, {0.4f, 2.63f, 1.06f},     {0.487f, 3.08f, 0.82f}, {0.533f, 3.49f, 0.49f},
    {0.6f, 3.9f, 0.0f},       {0.767f, 4.78f, -1.95f},  {1.0f, 5.54f, -5.96f},  {1.2f, 5.93f, -10.23f},
};
// The slide along the ground after touchdown, as total distance: 0.356 units by the first key, but
// only 0.04 between the last two, 1.7 in all.
constexpr std::pair<float, float> kLandingKeys[] = {
    {0.067f, 0.356f}, {0.133f, 0.64f}, {0.2f, 0.88f},  {0.267f, 1.08f}, {0.333f, 1.25f},
    {0.4f, 1.39f},    {0.487f, 1.51f}, {0.533f, 1.6f}, {0.6f, 1.66f},   {0.7f, 1.7f},
};

// Links one node per key in time order and returns the head. The caller owns the chain and frees
// it with DestroyFlight.
CQel2DTimeSequence* MakeFlight()
{
    CQel2DTimeSequence* head = nullptr;
    CQel2DTimeSequence* last = nullptr;
    for (const SFlightKey& key : kFlightKeys) {
        auto* node = new CQel2DTimeSequence;
        node->SetTime(key.time);
        node->SetDistance(key.x, key.y);
        if (last)
            last->Add(node);
        else
            head = node;
        last = node;
    }
    return head;
}

void DestroyFlight(CQel2DTimeSequence* head)
{
    while (head) {
        // The next node is read before its predecessor is deleted. A null head makes the loop do
        // nothing.
        auto* next = static_cast<CQel2DTimeSequence*>(head->GetNext());
        delete head;
        head = next;
    }
}

bool IsAvatar(const CQelSobActor* actor)
{
    return actor->GetClassID() == 1;
}

float GroundUnder(const RwV3d& at)
{
    float height = at.y;
    RwV3d point = at;
    // Where no height is found, the point's own height stands in.
    return Logic_GetWorldHeight(&point, height, nullptr) ? height : at.y;
}

} // namespace qelbehaviorcharknockdown_detail

namespace kd = qelbehaviorcharknockdown_detail;

CQelBehaviorCharKnockDown::CQelBehaviorCharKnockDown()
{
    SetBehaviorIdentity(1012, "Behavior_KnownDown");
}

CQelBehaviorCharKnockDown::~CQelBehaviorCharKnockDown()
{
    DestroyCurves();
}

void CQelBehaviorCharKnockDown::DestroyCurves()
{
    // Both pointers are cleared after deletion, so Enter, Exit and the destructor can each call
    // this in any order.
    kd::DestroyFlight(m_pFlight);
    m_pFlight = nullptr;
    CQelDistTimeSequence::DestroyChain(m_pLanding);
    m_pLanding = nullptr;
}

void CQelBehaviorCharKnockDown::SetKnockDownDir(const RwV3d* dir)
{
    const float length = std::sqrt(dir->x * dir->x + dir->y * dir->y + dir->z * dir->z);
    // A direction of (3, 0, 4) becomes (0.6, 0, 0.8). A zero vector cannot be scaled to length
    // one, so it becomes +z.
    m_vDir = length > 0.0f ? RwV3d{dir->x / length, dir->y / length, dir->z / length} : RwV3d{0.0f, 0.0f, 1.0f};
}

void CQelBehaviorCharKnockDown::PlayAnim(unsigned int plain, unsigned int staff, float startTime)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy)
        return;
    const bool hasStaff = Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(m_pActor));
    proxy->SetBaseAnimation(hasStaff ? staff : plain, 0, startTime);
}

void CQelBehaviorCharKnockDown::Enter()
{
    // The flag is taken off for the length of the knockdown; Exit puts it back under the same
    // test.
    if (Logic_IsGroundFlyActor(m_pActor))
        m_pActor->SetFlags(m_pActor->GetFlags() & ~SLFLAG_GROUND_FLY);
    // m_vDir is the way the body travels, so the actor faces the opposite way and flies backwards.
    const RwV3d facing{-m_vDir.x, -m_vDir.y, -m_vDir.z};
    m_pActor->SetDirection(&facing);
    m_fPrevX = m_fPrevY = 0.0f;
    // Frees curves left from an earlier Enter that had no Exit, before new ones replace them.
    DestroyCurves();
    m_pFlight = kd::MakeFlight();
    m_pLanding = CQelDistTimeSequence::CreateChain(kd::kLandingKeys);
    m_fElapsed = 0.0f;
    m_fScale = 1.0f;
    PlayAnim(BTL_DEF_KD_FLYING, BTL_STAFF_KD_FLYING);
    m_uiPhase = FLYING;
    m_bStanding = m_bFainting = 0;
    if (kd::IsAvatar(m_pActor))
        CQelSLEventGenerator::KnockDownNfy();
    CQelBehaviorBase::Enter();
}

RwV3d CQelBehaviorCharKnockDown::Collide(const RwV3d& candidate, float horizontalStep, float elapsed)
{
    RwV3d out = candidate;
    int blocked = 0;
    // The collision test wants a speed, not a step: 0.3 units in 0.05 second is 6 per second. A
    // zero-length frame gives 0 instead of dividing by zero.
    const float speed = elapsed > 0.0f ? horizontalStep / elapsed : 0.0f;
    // A result of 0 means the corrected point is not used and the wanted one stands.
    if (Logic_CharacterCollisionEx(m_pActor, &candidate, speed, out, blocked, elapsed, 0) == 0)
        out = candidate;
    // A blocked avatar reports the place where it was stopped, since the curve alone no longer
    // tells where it is.
    if (blocked && kd::IsAvatar(m_pActor)) {
        if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
            generator->SendCharLocAfterKnockdownNfy(out, m_pActor->GetDirection());
    }
    return out;
}

void CQelBehaviorCharKnockDown::Landed(const RwV3d& at)
{
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->CreatePLEffect("GME_Target_Knockdown", &at, 0);
}

void CQelBehaviorCharKnockDown::UpdateFallUp(float elapsed)
{
    m_fElapsed += elapsed;
    // When the curve's time is up with no ground met, this whole frame is handed to the gravity
    // fall, which uses the speeds saved by the last curve step.
    if (m_fElapsed > kFlightTime) {
        m_fElapsed = 0.0f;
        m_uiPhase = FALLING;
        UpdateFallDown(elapsed);
        return;
    }
    const auto value = *static_cast<CQel2DTimeSequence::SData*>(m_pFlight->GetData(m_fElapsed));
    // The curve holds totals, so a step is the difference from the last frame: going from the
    // first key to the second moves 0.441 along and 0.343 up, times the scale.
    const float stepX = (value.fDist1 - m_fPrevX) * m_fScale;
    const float stepY = (value.fDist2 - m_fPrevY) * m_fScale;
    m_fPrevX = value.fDist1;
    m_fPrevY = value.fDist2;
    // Saved for UpdateFallDown. A zero-length frame leaves the earlier speeds alone.
    if (elapsed > 0.0f) {
        m_fSpeedX = stepX / elapsed;
        m_fSpeedY = stepY / elapsed;
    }
    const RwV3d pos = m_pActor->GetPosition();
    RwV3d at = Collide({pos.x + m_vDir.x * stepX, pos.y, pos.z + m_vDir.z * stepX}, stepX, elapsed);
    const float ground = kd::GroundUnder(at);
    // The new height is compared with the ground under the new horizontal place, so a body thrown
    // into a slope lands on it.
    if (pos.y + stepY < ground) {
        at.y = ground;
        m_pActor->SetPosition(&at);
        m_fElapsed = 0.0f;
        // The landing curve counts from zero again; keeping the flight's distance here would make
        // its first step run backwards.
        m_fPrevX = 0.0f;
        PlayAnim(BTL_DEF_KD_LANDING, BTL_STAFF_KD_LANDING);
        m_uiPhase = LANDING;
        Landed(at);
        return;
    }
    at.y = pos.y + stepY;
    m_pActor->SetPosition(&at);
}

void CQelBehaviorCharKnockDown::CalcLanding(float elapsed)
{
    const float distance = *static_cast<float*>(m_pLanding->GetData(m_fElapsed));
    const float step = (distance - m_fPrevX) * m_fScale;
    const RwV3d pos = m_pActor->GetPosition();
    RwV3d at = Collide({pos.x + m_vDir.x * step, pos.y, pos.z + m_vDir.z * step}, step, elapsed);
    // The slide follows the ground up and down, frame by frame.
    at.y = kd::GroundUnder(at);
    m_pActor->SetPosition(&at);
    m_fPrevX = distance;
}

// Past the flight the body keeps its last horizontal speed and falls under
// gravity, whatever the frame time.
// Departure [knockdown-fall-frame-rate-free]: the fall after the flight keeps the last step's speed per
// second and gains 11 units per second each second, where the last step per frame would shrink by 0.2 x
// the frame time, which makes the fall depend on the frame rate.
void CQelBehaviorCharKnockDown::UpdateFallDown(float elapsed)
{
    // Gravity comes off before the step. With the 11 units named above, a fall of 10 per second
    // over a 0.1 second frame becomes 11.1 and drops the body 1.11 units.
    m_fSpeedY -= kGravity * elapsed;
    const float stepX = m_fSpeedX * elapsed;
    const RwV3d pos = m_pActor->GetPosition();
    RwV3d at = Collide({pos.x + m_vDir.x * stepX, pos.y, pos.z + m_vDir.z * stepX}, stepX, elapsed);
    const float ground = kd::GroundUnder(at);
    const float next = pos.y + m_fSpeedY * elapsed;
    if (next < ground) {
        at.y = ground;
        m_pActor->SetPosition(&at);
        // A long fall skips the LANDING slide and goes straight to lying.
        ChangeKnockDownState(LYING);
        Landed(at);
        return;
    }
    at.y = next;
    m_pActor->SetPosition(&at);
}

void CQelBehaviorCharKnockDown::Update(float elapsed)
{
    if (m_bFinish)
        return;
    switch (m_uiPhase) {
    case FLYING: UpdateFallUp(elapsed); break;
    case LANDING:
        m_fElapsed += elapsed;
        if (m_fElapsed > kLandingTime) {
            // Clamped so that the last step ends at the landing time's distance however long the
            // frame was.
            m_fElapsed = kLandingTime;
            CalcLanding(elapsed);
            ChangeKnockDownState(LYING);
        } else {
            CalcLanding(elapsed);
        }
        break;
    case FALLING: UpdateFallDown(elapsed); break;
    case LYING:
        // Standing is looked at before fainting, so it wins when both have arrived. Fainting ends
        // the behaviour without standing up; with neither flag, the body rises by itself after
        // kLyingTime.
        if (m_bStanding) {
            ChangeKnockDownState(STANDING_UP);
        } else if (m_bFainting) {
            m_bFinish = 1;
        } else {
            m_fElapsed += elapsed;
            if (m_fElapsed >= kLyingTime)
                ChangeKnockDownState(STANDING_UP);
        }
        break;
    default: break;
    }
}

void CQelBehaviorCharKnockDown::ChangeKnockDownState(unsigned int phase)
{
    m_fElapsed = 0.0f;
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    // Null without a proxy, or when the main entity is not a character; the blends below are then
    // skipped.
    auto* character = proxy ? dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()) : nullptr;
    switch (phase) {
    case FLYING:
        m_fScale = 1.0f;
        PlayAnim(BTL_DEF_KD_FLYING, BTL_STAFF_KD_FLYING);
        break;
    case LANDING:
        m_fPrevX = 0.0f;
        PlayAnim(BTL_DEF_KD_LANDING, BTL_STAFF_KD_LANDING);
        break;
    case FALLING: break;
    case LYING:
        if (character)
            character->SetBlend(BLEND_TWEEN, 0.0f, 0.1f);
        // Starts at 1.0 into the landing animation instead of its beginning, so a body coming from
        // FALLING, which never played it, also shows the later part of it.
        PlayAnim(BTL_DEF_KD_LANDING, BTL_STAFF_KD_LANDING, 1.0f);
        // Only a body the client moves itself tells the server where it lies.
        if (CQelSLPacketGenerator* generator = FSMUtil_ControllerSender(m_pActor))
            generator->SendChangePosition(m_pActor->GetPosition(), m_pActor->GetDirection());
        break;
    case STANDING_UP:
        if (kd::IsAvatar(m_pActor))
            CQelSLEventGenerator::KnockDownWakeUpNfy();
        if (character)
            character->SetBlend(BLEND_TWEEN, 0.0f, 0.1f);
        PlayAnim(BTL_DEF_KD_STAND_UP, BTL_STAFF_KD_STAND_UP);
        break;
    default: RWS_ASSERT(false, "not exist knock down state"); break;
    }
    m_uiPhase = phase;
}

int CQelBehaviorCharKnockDown::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventAnimEnd) {
        // Animation ends in the other phases are ignored, because those phases run on curves,
        // ground contact or timers.
        if (m_uiPhase == STANDING_UP)
            m_bFinish = 1;
    } else if (msg.Id == g_EventSobStanding) {
        // Only noted here, so a message that comes in mid-air takes effect once the body lies. The
        // message's data, if there is any, is passed on at once.
        m_bStanding = 1;
        if (msg.pData)
            FSMEvent_CharActStanding(m_pActor, static_cast<const SQelEventSobStanding*>(msg.pData));
        return 2;
    } else if (msg.Id == g_EventSobFainting) {
        m_bFainting = 1;
        return 2;
    } else if (msg.Id == g_EventSobHit && m_uiPhase == LYING) {
        // Shows the hit without changing the phase or restarting the lying time.
        PlayAnim(BTL_DEF_KD_HURT, BTL_STAFF_KD_HURT);
    }
    return 1;
}

void CQelBehaviorCharKnockDown::Exit()
{
    if (Logic_IsGroundFlyActor(m_pActor))
        m_pActor->SetFlags(m_pActor->GetFlags() | SLFLAG_GROUND_FLY);
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (auto* character = proxy ? dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()) : nullptr)
        character->SetBlend(BLEND_TWEEN, 0.0f, 0.1f);
    // Done before the return below, so the curves are freed for every actor, not just the avatar.
    DestroyCurves();
    if (!kd::IsAvatar(m_pActor))
        return;
    // Sent here as well because a knockdown that is cut short, or ends in fainting, never reaches
    // STANDING_UP, where the other notice is sent. The avatar's final place and facing follow.
    CQelSLEventGenerator::KnockDownWakeUpNfy();
    if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
        generator->SendCharLocAfterKnockdownNfy(m_pActor->GetPosition(), m_pActor->GetDirection());
}
