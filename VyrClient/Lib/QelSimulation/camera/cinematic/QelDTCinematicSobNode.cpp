/*
 * Runs one delayed action on a simulation object as a cinematic step. A setter stores the kind,
 * its data and the delay; Enter starts the work at once when there is no delay, otherwise Update
 * waits the delay out first. Start dispatches on the kind, mostly to the event generator, and
 * later updates poll IsDone until the step can finish. Objects are looked up by serial each time
 * and no pointer is kept between frames, so one that disappears midway is seen as missing.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicSobNode.h"

#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicControl.h"
#include "VyrClient/Lib/QelSimulation/objects/QelMobBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "shared/maths/QelMatrixOps.h"
#include "shared/rules/VyrCharState.h"

QEL_DEFINE_FREELIST(CQelDTCinematicSobNode)

namespace cinematicsob_detail {

constexpr unsigned int kIdleState = 3;

} // namespace cinematicsob_detail

void CQelDTCinematicSobNode::SetDataMobCreate(unsigned serial, unsigned tableIndex, RwV3d position, float angle,
                                              int visible, float delay)
{
    m_byKind = KIND_CREATE;
    m_byCreateType = 0;
    m_hSerial = serial;
    m_uiSecondId = tableIndex;
    m_vPos = position;
    m_fAngle = angle;
    m_bVisible = visible;
    m_fDelay = delay;
    // The spawn direction is the forward row of a turn about Y, so angle 0 gives (0, 0, 1).
    RwMatrix m;
    qel_matrix::SetIdentity(m);
    qel_matrix::Rotate(m, {0.0f, 1.0f, 0.0f}, angle, qel_matrix::PostConcat);
    m_vDir = m.at;
}

void CQelDTCinematicSobNode::SetDataNpcCreate(unsigned serial, unsigned tableIndex, RwV3d position, float angle,
                                              int visible, float delay)
{
    SetDataMobCreate(serial, tableIndex, position, angle, visible, delay);
    // Set after the shared setter, which resets the type to 0.
    m_byCreateType = 1;
}

void CQelDTCinematicSobNode::SetDataSobDelete(unsigned serial, float delay)
{
    m_byKind = KIND_DELETE;
    m_hSerial = serial;
    m_fDelay = delay;
}

void CQelDTCinematicSobNode::SetDataSobMove(unsigned serial, RwV3d destination, float delay)
{
    m_byKind = KIND_MOVE;
    m_hSerial = serial;
    m_vDest = destination;
    m_fDelay = delay;
}

void CQelDTCinematicSobNode::SetDataSobSplineMove(unsigned serial, RwV3d position, int flag1, int flag2,
                                                  const char* spline, float delay)
{
    m_byKind = KIND_SPLINE_MOVE;
    m_hSerial = serial;
    m_vPos = position;
    m_iSplineFlag1 = flag1;
    m_iSplineFlag2 = flag2;
    // The text is copied, so the caller's buffer need not outlive this call; null is stored as an
    // empty string.
    m_strSpline = spline ? spline : "";
    m_fDelay = delay;
}

void CQelDTCinematicSobNode::SetDataSobTriggerObjectState(unsigned triggerId, unsigned char mainState,
                                                          unsigned char subState, float delay)
{
    m_byKind = KIND_TRIGGER_OBJECT_STATE;
    // No object serial is stored: Start looks it up from the trigger id when the work begins.
    m_uiSecondId = triggerId;
    m_byMainState = mainState;
    m_bySubState = subState;
    m_fDelay = delay;
}

void CQelDTCinematicSobNode::SetDataSobDirectPlay(unsigned serial, unsigned directIndex, int option, float value,
                                                  float delay)
{
    m_byKind = KIND_DIRECT_PLAY;
    m_hSerial = serial;
    m_uiSecondId = directIndex;
    m_iOption = option;
    m_fValue = value;
    m_fDelay = delay;
}

void CQelDTCinematicSobNode::SetDataSobAnimPlay(unsigned serial, unsigned animation, int option, float value,
                                                float delay)
{
    m_byKind = KIND_ANIM_PLAY;
    m_hSerial = serial;
    m_uiAnimation = animation;
    m_iOption = option;
    m_fValue = value;
    m_fDelay = delay;
}

void CQelDTCinematicSobNode::SetDataSobAnimPlayPositionSetting(unsigned serial, unsigned animation, int option,
                                                               float value, RwV3d position, float delay)
{
    SetDataSobAnimPlay(serial, animation, option, value, delay);
    // Has to follow the shared setter, which has just stored KIND_ANIM_PLAY; otherwise Start would
    // skip the placement.
    m_byKind = KIND_ANIM_PLAY_POSITION;
    m_vPos = position;
}

void CQelDTCinematicSobNode::SetDataSobPositionSetting(unsigned serial, RwV3d position, float delay)
{
    m_byKind = KIND_POSITION;
    m_hSerial = serial;
    m_vPos = position;
    m_fDelay = delay;
}

void CQelDTCinematicSobNode::SetDataSobDirectSetting(unsigned serial, RwV3d direction, float delay)
{
    m_byKind = KIND_DIRECTION;
    m_hSerial = serial;
    m_vDir = direction;
    m_fDelay = delay;
}

void CQelDTCinematicSobNode::SetDataSobScale(unsigned serial, float scale, float time, float delay)
{
    m_byKind = KIND_SCALE;
    m_hSerial = serial;
    m_fScale1 = scale;
    // Passed along with the scale when the work starts; IsDone does not wait for it.
    m_fScale2 = time;
    m_fDelay = delay;
}

// Clearing m_bWaiting keeps Update from starting the work a second time. With a positive delay
// nothing happens here and the flag stays 1.
void CQelDTCinematicSobNode::Enter()
{
    if (m_fDelay <= 0.0f) {
        m_bWaiting = 0;
        Start();
    }
}

// Start and completion check fall in separate updates: the one that starts the work returns, and
// IsDone is first asked on the next. With no delay Enter has already started it, so the first
// update goes straight to IsDone.
void CQelDTCinematicSobNode::Update(float time)
{
    if (m_bWaiting) {
        if (DelayPassed(m_fElapsed, time, m_fDelay)) {
            m_bWaiting = 0;
            Start();
        }
        return;
    }
    if (IsDone())
        Finish();
}

// Builds the brief from the table index and the spawn state from position and direction, then
// creates the object under the serial given to the setter.
void CQelDTCinematicSobNode::Create()
{
    sCHARSTATE state{};
    CQelSob* sob = nullptr;
    if (m_byCreateType == 0) {
        sMOB_BRIEF brief{};
        Logic_MakeMobBrief(&brief, m_uiSecondId);
        Logic_MakeMobSpawnState(&state, m_vPos, m_vDir);
        sob = CQelSLEventGenerator::SobMonsterCreate(4, m_hSerial, m_vPos, m_vDir, &brief, &state, 1);
    } else {
        sNPC_BRIEF brief{};
        Logic_MakeNPCBrief(&brief, m_uiSecondId);
        Logic_MakeNPCSpawnState(&state, m_vPos, m_vDir);
        sob = CQelSLEventGenerator::SobNpcCreate(3, m_hSerial, m_vPos, m_vDir, &brief, &state, 0, 1);
    }
    if (!m_bVisible && sob && sob->GetSobProxy())
        sob->GetSobProxy()->EnableProxySystemVisible(0);
    if (CQelDTCinematicControl* manager = CQelDTCinematicControl::GetInstance())
        manager->RegisterSob(m_hSerial);
}

void CQelDTCinematicSobNode::SetPositionSetting()
{
    CQelSob* sob = CQelSobManager::Find(m_hSerial);
    float height = 0.0f;
    if (!sob || !Logic_GetWorldHeight(&m_vPos, height, nullptr))
        return;
    m_vPos.y = height;
    sob->SetPosition(&m_vPos);
}

void CQelDTCinematicSobNode::Start()
{
    // May be null, as before a creation; the move and direction cases are the ones that use it,
    // and both check.
    CQelSob* sob = CQelSobManager::Find(m_hSerial);
    switch (m_byKind) {
    case KIND_CREATE: Create(); break;
    case KIND_DELETE:
        if (CQelDTCinematicControl* manager = CQelDTCinematicControl::GetInstance())
            manager->UnRegisterSob(m_hSerial);
        CQelSLEventGenerator::SobDelete(m_hSerial);
        break;
    case KIND_MOVE:
        // The move begins where the object stands now, after the delay, not where it stood when
        // the step was set up.
        if (sob)
            CQelSLEventGenerator::SobDestMove(m_hSerial, 1, sob->GetPosition(), m_vDest, 0, 0, nullptr);
        break;
    case KIND_SPLINE_MOVE:
        CQelSLEventGenerator::SobSplineMove(m_hSerial, m_iSplineFlag1, m_iSplineFlag2, m_strSpline.data(), m_vPos);
        break;
    case KIND_TRIGGER_OBJECT_STATE:
        if (CQelSobManager* sobs = CQelSobManager::GetInstance())
            CQelSLEventGenerator::TObjectUpdateState(sobs->GetObjectTriggerSerialFromId(m_uiSecondId), m_uiSecondId,
                                                     m_byMainState, m_bySubState, 0);
        break;
    case KIND_DIRECT_PLAY: CQelSLEventGenerator::SobDirectPlay(m_hSerial, 3, m_uiSecondId, m_iOption, m_fValue); break;
    case KIND_ANIM_PLAY: CQelSLEventGenerator::SobAnimPlay(m_hSerial, m_uiAnimation, m_iOption, m_fValue); break;
    case KIND_ANIM_PLAY_POSITION:
        // Placed first, so the animation is started at the new spot.
        SetPositionSetting();
        CQelSLEventGenerator::SobAnimPlay(m_hSerial, m_uiAnimation, m_iOption, m_fValue);
        break;
    case KIND_POSITION: SetPositionSetting(); break;
    case KIND_DIRECTION:
        if (sob)
            sob->SetDirection(&m_vDir);
        break;
    case KIND_SCALE: CQelSLEventGenerator::SobCinematicScale(m_hSerial, m_fScale1, m_fScale2); break;
    default: break;
    }
}

// Decides how long the step holds: a creation until the object can move, movement and playback
// until the actor is idle again. The other kinds count as over once started and finish on the
// first check.
bool CQelDTCinematicSobNode::IsDone() const
{
    CQelSob* sob = CQelSobManager::Find(m_hSerial);
    switch (m_byKind) {
    // An object that is gone is waited for no longer.
    case KIND_CREATE: return !sob || sob->CanMove() != 0;
    case KIND_MOVE:
    case KIND_SPLINE_MOVE:
    case KIND_DIRECT_PLAY:
    case KIND_ANIM_PLAY:
    case KIND_ANIM_PLAY_POSITION: {
        // The cast yields null both for a missing object and for one that is not an actor; neither
        // has a state to wait for, so both count as done.
        auto* actor = dynamic_cast<CQelSobActor*>(sob);
        return !actor || Logic_GetActorStateId(actor) == cinematicsob_detail::kIdleState;
    }
    default: return true;
    }
}
