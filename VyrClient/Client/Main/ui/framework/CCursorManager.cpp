// The cursor state: a designated cursor of a dialog mode wins over everything under the pointer.
#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMUtil.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"

// Keeps one cursor state, chosen anew in Update from the GUI focus, then the picked world object,
// then the dialog mode. A cursor set through SetDesignatedCursor keeps the picked object from
// changing the state. The skill select message sets a flag that Update reads and also switches the
// dialog manager's mode. The instance is a local static, so it exists from the first call on;
// CreateInstance and DeleteInstance only reset its state and link or unlink that message.
CCursorManager* CCursorManager::GetInstance()
{
    static CCursorManager instance;
    return &instance;
}

// May be called again: the designated cursor and the skill flag are reset each time, while
// m_bLinked keeps the message from being linked twice.
void CCursorManager::CreateInstance()
{
    m_eDesignatedCursor = CS_INVALID;
    m_bSkillSelectMode = false;
    if (!m_bLinked)
        LinkMsg(g_EventSkillSelectMode, nullptr, 0x8000);
    m_bLinked = true;
}

void CCursorManager::DeleteInstance()
{
    if (m_bLinked)
        UnLinkMsg(g_EventSkillSelectMode);
    m_bLinked = false;
}

void CCursorManager::SetDesignatedCursor(STATE state)
{
    // Setting the same cursor again changes nothing and does not replay the enemy select sound.
    if (state == m_eDesignatedCursor)
        return;
    m_eDesignatedCursor = state;
    // CS_INVALID ends the designation. The state goes to normal at once, without waiting for the
    // next Update.
    if (state == CS_INVALID) {
        m_eCursorState = CS_NORMAL;
        return;
    }
    // A value above CS_POPUP_MODE is remembered as designated but does not become the shown state.
    if (state <= CS_POPUP_MODE && state != m_eCursorState) {
        m_eCursorState = state;
        if (state == CS_ENEMY_SELECT)
            Logic_PlayGUISound("System\\SYSTEM_ENEMY_SELECT.wav");
    }
}

void CCursorManager::SetMouseCursorPosition(int x, int y)
{
    g_vyrCursorPos.x = x;
    g_vyrCursorPos.y = y;
}

// There is one saved place, so a second save overwrites the first.
void CCursorManager::SaveCurrentPosition()
{
    m_posSaved = g_vyrCursorPos;
}

void CCursorManager::RestorePosition()
{
    g_vyrCursorPos = m_posSaved;
}

void CCursorManager::SetRace(std::uint8_t race)
{
    if (race == m_byRace)
        return;
    RWS_ASSERT(race <= 2, "Invalid race : " << int(race));
    m_byRace = race;
}

void CCursorManager::Update(float, sWorldPickInfo_for_Cursor* pick)
{
    // Tested before the pick, so an object behind a focused window does not change the cursor. A
    // designated cursor is left as it is.
    if (CQelPLGuiManager::GetInstance()->IsGuiFocus()) {
        if (m_eDesignatedCursor == CS_INVALID)
            m_eCursorState = CS_NORMAL;
        return;
    }
    // An object with this flag counts as no pick, and the checks below decide instead.
    if (pick && pick->bWorldPick && pick->pSobObj && !(pick->pSobObj->GetFlags() & 0x80000)) {
        WorldCursorProc(pick->pSobObj);
        return;
    }
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        const int mode = dialogs->GetMode();
        // In these modes the state stays as it was last set instead of falling back to normal.
        if (mode == 0 || mode == 1 || mode == 8 || mode == 9 || mode == 10)
            return;
    }
    if (m_bSkillSelectMode)
        return;
    m_eCursorState = CS_NORMAL;
}

void CCursorManager::WorldCursorProc(CQelSob* sob)
{
    if (m_eDesignatedCursor != CS_INVALID)
        return;
    switch (sob->GetClassID()) {
    case 2:
    case 5:
        // An enemy that cannot be attacked matches neither branch, and the state stays what it was
        // before.
        if (!Logic_IsEnemyTargetFromAvatarActor(sob->GetSerialID()))
            m_eCursorState = CS_NORMAL;
        else if (Logic_CanAttacked(dynamic_cast<CQelSobActor*>(sob)))
            m_eCursorState = CS_ATTACK;
        break;
    case 3: m_eCursorState = NpcCursor(dynamic_cast<CQelSobActor*>(sob)); break;
    case 4: m_eCursorState = CS_ATTACK; break;
    case 6: m_eCursorState = CS_LOOT; break;
    case 23:
    case 26: {
        // Looked up again: the picked object may have left the world since the pick.
        CQelSobManager* sobs = CQelSobManager::GetInstance();
        auto* actor = sobs ? dynamic_cast<CQelSobActor*>(sobs->GetSobObject(sob->GetSerialID())) : nullptr;
        // An object that is gone or cannot be clicked leaves the state unchanged.
        if (actor && actor->CanClick())
            m_eCursorState = CS_CLICK;
        break;
    }
    default: m_eCursorState = CS_NORMAL; break;
    }
}

CCursorManager::STATE CCursorManager::NpcCursor(CQelSobActor* npc)
{
    if (!Logic_IsBus(npc))
        return CS_TALK;
    // Departure [cursor-bus-ride-on-bus-only]: the ride's serial shares its place with other states'
    // values (a vehicle's serial), so it counts only while the avatar is in the bus state.
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const CQelBeCharData* ride =
        avatar && FSMUtil_IsOnBus(avatar->GetCurrentState()) ? avatar->GetBehaviorData() : nullptr;
    const std::uint32_t bus = ride ? ride->sCtrlStuff.uExtra.sRide.hTargetSerialId : kNoBus;
    // While riding, reach does not matter: with a ride on serial 70, bus 70 gives CS_BUS_OFF and
    // bus 71 gives CS_TALK. The range test below is for an avatar that is not riding.
    if (bus != kNoBus)
        return bus == npc->GetSerialID() ? CS_BUS_OFF : CS_TALK;
    // The NPC record names no fare yet: a bus within reach can be boarded.
    return Logic_InFollowRange(Logic_GetAvatarActor(), npc, 20.0f) ? CS_BUS_ON : CS_BUS_DISABLE;
}

void CCursorManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventSkillSelectMode.GetRegisteredMsgs() || !msg.pData)
        return;
    const bool on = *static_cast<const std::uint8_t*>(msg.pData) != 0;
    // The two warnings only report a repeated on or off; the flag is still written and the dialog
    // mode still set again.
    RWS_WARNING(!(on && m_bSkillSelectMode), "Already skill already select mode on");
    RWS_WARNING(!(!on && !m_bSkillSelectMode), "Already already after select mode off");
    m_bSkillSelectMode = on;
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        // The running mode is ended before the next one starts, also when skill select is being
        // switched off.
        dialogs->OffMode();
        dialogs->OnMode(on ? CDialogManager::DIALOGMODE_SKILL_SELECT : CDialogManager::DIALOGMODE_UNKNOWN);
    }
}
