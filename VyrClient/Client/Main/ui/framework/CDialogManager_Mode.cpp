// The dialog modes, the escape key's chain and the dialog hot keys.
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQWXJ.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CKey.h"
#include <SDL3/SDL_log.h>
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"

namespace {

void Cursor(CCursorManager::STATE state)
{
    CCursorManager::GetInstance()->SetDesignatedCursor(state);
}

bool TutorialAllows(unsigned int kind)
{
    return Logic_CanKeybaordInput_in_Tutorial(kind);
}

// The tutorial's keyboard input kind that closing the top dialog by escape
// counts as; -1 for the dialogs the tutorial does not watch.
int EscapeTutorialKind(int dialog)
{
    switch (dialog) {
    case DIALOG_MAINMENU: return 36;
    case DIALOG_STATUS: return 16;
    case DIALOG_SKILL: return 13;
    case DIALOG_COMMUNITY: return 23;
    case DIALOG_FRIEND_LIST: return 29;
    case DIALOG_WORLDMAP: return 31;
    case DIALOG_OPTIONWND: return 27;
    case DIALOG_HELPWND: return 34;
    case DIALOG_QUESTLIST: return 21;
    case DIALOG_RANKBOARD: return 25;
    default: return dialog >= DIALOG_BAG_FIRST && dialog <= DIALOG_BAG_LAST ? 19 : -1;
    }
}

// False when the window already shows its guild page, or cannot show one.
bool TurnToGuildPage(CQelPLGui* community)
{
    auto* pages = dynamic_cast<IVyrGuildPageWindow*>(community);
    return pages && pages->TurnToGuildPage();
}

} // namespace

void CDialogManager::OnMode(eDialogMode eMode)
{
    if (eMode == m_eMode)
        return;
    if (eMode >= 12 || eMode < 0) {
        RWS_ASSERT(false, "Wrong dialog mode type : " << static_cast<int>(eMode));
        return;
    }
    m_eMode = eMode;
    switch (eMode) {
    case DIALOGMODE_ITEM_REPAIR:
        OpenDialog(DIALOG_STATUS, INVALID_SERIAL, 1);
        Cursor(CCursorManager::CS_REPAIR);
        break;
    case DIALOGMODE_ITEM_IDENTIFICATION:
    case DIALOGMODE_ITEM_IDENTIFICATION2: Cursor(CCursorManager::CS_IDENTIFY); break;
    case DIALOGMODE_NARRATION:
        Cursor(CCursorManager::CS_INVALID);
        if (CInfoWndManager* info = CInfoWndManager::GetInstance())
            info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
        if (CPopupManager* popups = CPopupManager::GetInstance())
            popups->AllPopupClose();
        CloseAll();
        for (IVyrNarrationListener* listener : m_listNarration)
            listener->OnNarration(true);
        SDL_Log("VYR dialogs: narration starts");
        CVyrEventGenerator::ChatGuiMode(0);
        // Keys held when the story began would go on moving or charging the avatar.
        if (CInputActionMap* actions = CInputActionMap::GetInstance())
            actions->Reset();
        break;
    case DIALOGMODE_CHATTING_RESIZE_HORI: Cursor(CCursorManager::CS_RESIZE_HORI); break;
    case DIALOGMODE_CHATTING_RESIZE_RIGHTUP: Cursor(CCursorManager::CS_RESIZE_RIGHTUP); break;
    case DIALOGMODE_CHATTING_RESIZE_RIGHTDOWN: Cursor(CCursorManager::CS_RESIZE_RIGHTDOWN); break;
    case DIALOGMODE_CHATTING_RESIZE_VERT: Cursor(CCursorManager::CS_RESIZE_VERT); break;
    case DIALOGMODE_POPUP: Cursor(CCursorManager::CS_POPUP_MODE); break;
    case DIALOGMODE_ITEM: Cursor(CCursorManager::CS_ITEM_MODE); break;
    case DIALOGMODE_SKILL_SELECT:
        Cursor(CCursorManager::CS_SKILL_SELECT);
        // The avatar itself may be the skill's target.
        if (CQelSobActor* avatar = Logic_GetAvatarActor())
            if (CQelSobProxy* proxy = avatar->GetSobProxy())
                proxy->EnablePicking(1);
        break;
    case DIALOGMODE_UNKNOWN: break;
    }
}

void CDialogManager::OffMode()
{
    const eDialogMode old = m_eMode;
    m_eMode = DIALOGMODE_UNKNOWN;
    switch (old) {
    case DIALOGMODE_NARRATION: {
        if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
            sides->OpenDialog(CSideDialogManager::SDIALOG_QUEST_INDICATOR, 1);
        for (IVyrNarrationListener* listener : m_listNarration)
            listener->OnNarration(false);
        SDL_Log("VYR dialogs: narration ends");
        // Replayed in order; a request the replay itself queues again is not lost.
        std::list<sDialogRequest> queued;
        queued.swap(m_listRequestedOpenDialog);
        for (const sDialogRequest& r : queued)
            OpenDialog(r.eRequestedDialogType, r.uiSerial, r.bSound);
        break;
    }
    case DIALOGMODE_ITEM:
        if (m_hModeItem != INVALID_SERIAL) {
            CQelSobManager* sobs = CQelSobManager::GetInstance();
            if (auto* item = sobs ? dynamic_cast<CQelSobItem*>(sobs->GetSobObject(m_hModeItem)) : nullptr)
                CVyrEventGenerator::EnableItemIcon(1, 2, item->GetItemSlotIdx(), item->GetParentItemSlotIdx());
            m_hModeItem = INVALID_SERIAL;
        }
        Cursor(CCursorManager::CS_INVALID);
        break;
    case DIALOGMODE_SKILL_SELECT:
        // The flag is cleared before its message goes out, so the cursor's answer does not come back here.
        if (CQelSLGlobal::IsSkillSelectMode())
            CQelSLEventGenerator::ActionSkillSelectMode(false, INVALID_SERIAL);
        if (CQelSobActor* avatar = Logic_GetAvatarActor())
            if (CQelSobProxy* proxy = avatar->GetSobProxy())
                proxy->EnablePicking(0);
        Cursor(CCursorManager::CS_INVALID);
        break;
    case DIALOGMODE_UNKNOWN: break;
    default: Cursor(CCursorManager::CS_INVALID); break;
    }
}

void CDialogManager::HandleMouse(const CKey& key)
{
    if (m_eMode == DIALOGMODE_NARRATION || m_eMode == DIALOGMODE_SKILL_SELECT)
        return;
    if (key.m_nID == 1)
        OffMode();
}

void CDialogManager::ProcessESC()
{
    if (m_bSkipESC) {
        m_bSkipESC = 0;
        return;
    }
    if (CQelSLGlobal::IsSkillSelectMode()) {
        CQelSLEventGenerator::ActionSkillSelectMode(false, INVALID_SERIAL);
        return;
    }
    if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance(); boxes && boxes->IsShowMsgBox()) {
        // Departure [escape-answers-top-box]: escape over a message box answers the top box as its
        // time-out would, where it would only be swallowed; a box is then never left without a key.
        boxes->AnswerTopBox(false);
        return;
    }
    // The touch windows lie over the desktop dialogs this platform keeps.
    if (IVyrTouchTaker* touch = GetTouchLayer()) {
        if (const int front = touch->FrontWindowDialog(); front >= 0) {
            const int kind = EscapeTutorialKind(front);
            if (kind < 0 || TutorialAllows(static_cast<unsigned int>(kind)))
                touch->CloseFrontWindow();
            return;
        }
    }
    const int top = GetTopDialog();
    if (top != DIALOG_UNKNOWN) {
        const int kind = EscapeTutorialKind(top);
        if (IsNPCDialog(top))
            RaiseNPCDialogEnd(top);
        else if (kind >= 0 && !TutorialAllows(static_cast<unsigned int>(kind)))
            return; // the tutorial holds the dialog open
        else if (top >= DIALOG_BAG_FIRST && top <= DIALOG_BAG_LAST)
            SwitchBag(0);
        else if (top == DIALOG_ALTAR) {
            // The altar's request is on its way: it stays until the answer.
            CQelPacketLockManager* locks = API_GetSLPacketLockManager();
            if (!locks || !locks->IsLock(GU_WISHGEM_CHECK_RES))
                CloseDialog(top, 1);
        } else
            CloseDialog(top, 1);
        return;
    }
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
        concepts && concepts->IsActivePlayConcept(WORLD_PLAY_TUTORIAL)) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_TUTORIAL_ASK_END");
        return;
    }
    if (Logic_GetAvatarTargetHandle() != INVALID_SERIAL) {
        if (TutorialAllows(3))
            Logic_SobTarget(INVALID_SERIAL, 255);
        return;
    }
    if (CVyrGlobal* g = CVyrGlobal::GetInstance(); g && g->m_hCommuTargetSerial != INVALID_SERIAL) {
        if (TutorialAllows(3))
            CQelSLEventGenerator::CommuTargetRelease(g->m_hCommuTargetSerial);
        return;
    }
    if (IsOpenDialog(DIALOG_VEHICLE)) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_VEHICLE_ASK_GET_OFF");
        return;
    }
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
        concepts && concepts->IsActivePlayConcept(WORLD_PLAY_QWXJ)) {
        const CQelQWXJ* dungeon = Avatar_QWXJ();
        CAlarmManager::GetInstance()->FormattedAlarmMessage("DST_QWXJ_LEAVE_QWXJ", 0, nullptr,
                                                            dungeon ? dungeon->GetStage() : 0);
        return;
    }
    if (IsOpenDialog(DIALOG_ESCMENU))
        CloseDialog(DIALOG_ESCMENU, 1);
    else
        OpenDialog(DIALOG_ESCMENU, INVALID_SERIAL, 1);
}

// The guild key shows the community window on its guild page: another page
// turns to it, the guild page closes, a closed window opens on it.
void CDialogManager::CommunityOnItsGuildPage()
{
    CQelPLGui* community = GetDialog(DIALOG_COMMUNITY);
    if (!community) {
        SwitchDialog(DIALOG_COMMUNITY);
        return;
    }
    if (IsOpenDialog(DIALOG_COMMUNITY)) {
        if (!TurnToGuildPage(community))
            CloseDialog(DIALOG_COMMUNITY, 1);
        return;
    }
    TurnToGuildPage(community);
    OpenDialog(DIALOG_COMMUNITY, INVALID_SERIAL, 1);
}

int CDialogManager::HandleDialogAction(unsigned int uiAction)
{
    if (m_eMode == DIALOGMODE_NARRATION) {
        // Only escape is answered: the narration itself decides what it means.
        if (uiAction == 180)
            CQelSLEventGenerator::ESCinNarrationMode();
        return 1;
    }
    const bool mapOpen = IsOpenDialog(DIALOG_WORLDMAP) != 0;
    // Runs the action unless the tutorial locks its key, or the world map is open and it gives way to the map.
    auto gated = [mapOpen](unsigned int kind, bool givesWayToMap, auto&& action) {
        if (!(givesWayToMap && mapOpen) && TutorialAllows(kind))
            action();
    };
    // The touch inventory stands for the bags while the touch routes are on.
    const IVyrTouchTaker* touch = GetTouchLayer();
    const bool bagsShown = touch ? touch->IsInventoryShown() : IsBagOpen() != 0;
    const unsigned int bagKind = bagsShown ? 18 : 17;
    switch (uiAction) {
    case 54:
    case 55:
    case 56:
    case 57: gated(bagKind, true, [&] { SwitchBagByIndex(static_cast<int>(uiAction) - 53); }); break;
    case 60: gated(IsOpenDialog(DIALOG_STATUS) ? 15 : 14, true, [&] { SwitchDialog(DIALOG_STATUS); }); break;
    case 61: gated(IsOpenDialog(DIALOG_SKILL) ? 12 : 11, true, [&] { SwitchDialog(DIALOG_SKILL); }); break;
    case 62: gated(20, true, [&] { SwitchDialog(DIALOG_QUESTLIST); }); break;
    case 63:
        gated(32, true, [&] {
            auto* minimap = dynamic_cast<IVyrStyleCycleWindow*>(GetDialog(DIALOG_MINIMAP));
            if (minimap)
                minimap->NextStyle();
            const bool cycled = minimap != nullptr;
            RWS_WARNING(cycled, "CDialogManager::HandleDialogAction, Not exist minimap gui class");
        });
        break;
    case 64: gated(30, false, [&] { SwitchDialog(DIALOG_WORLDMAP); }); break;
    case 65: gated(bagKind, true, [&] { SwitchBag(bagsShown ? 0 : 1); }); break;
    case 67: gated(22, true, [&] { CommunityOnItsGuildPage(); }); break;
    case 68: gated(28, true, [&] { SwitchDialog(DIALOG_FRIEND_LIST); }); break;
    case 69: gated(26, true, [&] { SwitchDialog(DIALOG_OPTIONWND); }); break;
    case 70: gated(33, false, [&] { SwitchDialog(DIALOG_HELPWND); }); break;
    case 71:
        gated(35, true, [&] {
            Logic_PlayGUISound("System\\SYSTEM_BUTTON_CLICK.wav");
            if (!IsOpenDialog(DIALOG_MAINMENU))
                if (CQelPLGui* menu = GetDialog(DIALOG_MAINMENU))
                    menu->RaiseTop();
            SwitchDialog(DIALOG_MAINMENU);
        });
        break;
    case 72: gated(24, true, [&] { SwitchDialog(DIALOG_RANKBOARD); }); break;
    case 160: CVyrEventGenerator::MapEvent(1, 0); break;
    case 161: CVyrEventGenerator::MapEvent(0, 0); break;
    case 180: ProcessESC(); break;
    case 182:
        // Departure [escape-answers-top-box]: the return action takes the top box's OK, as escape
        // takes its refusal.
        if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance())
            boxes->AnswerTopBox(true);
        break;
    default: break;
    }
    return 1;
}
