// The dialog manager's registry, its open and close protocol, its per-frame
// work and its messages. A dialog counts as open exactly when it is shown.
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"

#include <algorithm>
#include <cstring>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicObject.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "presentation/core/QelPLEvent.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"

// Maps dialog numbers to windows and their switch callbacks, and sends opening and closing through
// OpenDialog and CloseDialog. Both call the callback first and update the row of regular dialogs,
// the raise order and the NPC link only if it did not refuse. Update runs once per frame and does
// the delayed work: it asks to end an NPC dialog the avatar has walked away from and reopens a
// waiting NPC menu. HandleEvents turns resize, move, world state, tutorial and NPC exit messages
// into calls of the same methods. CreateInstance must run before the instance is used, and
// DestoryInstance undoes its links.
CDialogManager* CDialogManager::m_pInstance = nullptr;

namespace {

// Linking and unlinking both walk this table, so the two stay matched. A message added here also
// needs its branch in HandleEvents.
RWS::CEventId* const kLinkedMessages[] = {&g_EventResize,          &g_EventDialog,     &g_EventChangeWorldConceptState,
                                          &g_EventShowTutorialNfy, &g_EventDialogMove, &g_EventNPCCommuExit};

// The farthest the avatar may be from the place recorded when the NPC dialog opened before Update
// asks for its end.
constexpr float kFollowRange = 5.0f;

} // namespace

CDialogManager::CDialogManager()
{
    RWS_ASSERT(m_pInstance == nullptr, "Failed PRE-condition: m_pInstance == 0");
}

CDialogManager::~CDialogManager() = default;

void CDialogManager::CreateInstance(gui::CGUIManager* pGuiManager)
{
    auto* manager = new CDialogManager();
    // Set before the registrations, so code they reach can already find the manager.
    m_pInstance = manager;
    manager->m_pGuiManager = pGuiManager;
    manager->RegisteRegularDialog();
    manager->RegisteEntireFocusingDialog();
    if (pGuiManager)
        manager->m_slotCaptureMouseDown =
            pGuiManager->SigCaptureMouseDown().Connect(manager, &CDialogManager::HandleMouse);
    // The action map is made before the game's dialogs: without it there are no hot keys.
    if (CInputActionMap* actions = CInputActionMap::GetInstance())
        actions->LinkDialogHotKey(manager, &CDialogManager::HandleDialogAction);
    // The side manager has to exist before its instance is registered as a dialog on the next
    // line.
    CSideDialogManager::CreateInstance();
    manager->RegistDialog(DIALOG_SIDEDIALOG, CSideDialogManager::GetInstance(), &CSideDialogManager::SwitchDialog);
    for (RWS::CEventId* id : kLinkedMessages)
        manager->LinkMsg(*id, nullptr, 0x8000);
}

void CDialogManager::DestoryInstance()
{
    CDialogManager* manager = m_pInstance;
    if (!manager)
        return;
    CSideDialogManager::DestoryInstance();
    // The map owns the switch callbacks, so they are deleted before it is cleared. The windows
    // themselves are not deleted here.
    for (auto& [id, info] : manager->m_mapDialog)
        delete info.pCallSwitch;
    manager->m_mapDialog.clear();
    manager->m_listRaiseOrder.clear();
    manager->m_mapEntireFocus.clear();
    manager->m_listRequestedOpenDialog.clear();
    manager->m_slotCaptureMouseDown = gui::CSlot(); // the last handle ends the connection
    if (CInputActionMap* actions = CInputActionMap::GetInstance())
        actions->UnLinkDialogHotKey();
    for (RWS::CEventId* id : kLinkedMessages)
        manager->UnLinkMsg(*id);
    delete manager;
    m_pInstance = nullptr;
}

// The dialog must already be in m_mapDialog, as its entry is used without a check.
void CDialogManager::OnRegistered(int iDialog)
{
    if (IsEFDialog(iDialog))
        if (gui::CComponent* root = m_mapDialog[iDialog].pDialog->GetRoot())
            root->SetPriority(45000);
}

// Removes the bookkeeping without calling the switch callback, so the window is not told to hide.
// An unknown number is ignored.
void CDialogManager::UnRegistDialog(int iDialog)
{
    auto it = m_mapDialog.find(iDialog);
    if (it == m_mapDialog.end())
        return;
    auto drop = [iDialog](std::list<int>& list) {
        auto at = std::find(list.begin(), list.end(), iDialog);
        if (at != list.end())
            list.erase(at);
    };
    drop(m_listOpenedRegular);
    drop(m_listRaiseOrder);
    delete it->second.pCallSwitch;
    m_mapDialog.erase(it);
    // Asked after the entry is gone, so the backboard closes together with the last entire
    // focusing dialog.
    if (IsEFDialog(iDialog) && !IsOpenEFDialog())
        CloseDialog(DIALOG_BACKBOARD, 1);
}

// A null taker removes the route, and the dialog opens in the usual way again.
void CDialogManager::RegistTouchDialog(int iDialog, IVyrTouchTaker* pTouch)
{
    if (pTouch)
        m_mapTouchDialog[iDialog] = pTouch;
    else
        m_mapTouchDialog.erase(iDialog);
}

void CDialogManager::RegistTouchLayer(IVyrTouchTaker* pTouch)
{
    m_pTouchLayer = pTouch;
}

// Null and repeated listeners are ignored, so one removal is enough to end a registration.
void CDialogManager::RegistNarrationListener(IVyrNarrationListener* pListener)
{
    if (pListener && std::find(m_listNarration.begin(), m_listNarration.end(), pListener) == m_listNarration.end())
        m_listNarration.push_back(pListener);
}

void CDialogManager::UnRegistNarrationListener(IVyrNarrationListener* pListener)
{
    m_listNarration.remove(pListener);
}

CQelPLGui* CDialogManager::GetDialog(int iDialog)
{
    auto it = m_mapDialog.find(iDialog);
    return it == m_mapDialog.end() ? nullptr : it->second.pDialog;
}

sDialogInfo* CDialogManager::GetDialogInfo(int iDialog)
{
    auto it = m_mapDialog.find(iDialog);
    return it == m_mapDialog.end() ? nullptr : &it->second;
}

// A dialog that is not registered counts as closed.
int CDialogManager::IsOpenDialog(int iDialog)
{
    CQelPLGui* d = GetDialog(iDialog);
    return d && d->IsShow() ? 1 : 0;
}

void CDialogManager::ForgetHiddenDialogs()
{
    // Departure [forget-self-hidden-dialogs]: a dialog that hid itself without the manager leaves
    // no row or raise-order entry behind; kept, escape would stick on it and the row keep its gap.
    auto hidden = [this](int id) { return !IsOpenDialog(id); };
    m_listRaiseOrder.remove_if(hidden);
    if (std::any_of(m_listOpenedRegular.begin(), m_listOpenedRegular.end(), hidden)) {
        // The numbers are copied out first, so the loop below does not walk m_listOpenedRegular
        // while ProcessCloseRegular works on it.
        const std::list<int> gone = [&] {
            std::list<int> out;
            for (int id : m_listOpenedRegular)
                if (hidden(id))
                    out.push_back(id);
            return out;
        }();
        for (int id : gone)
            ProcessCloseRegular(id);
    }
}

// Returns 1 when the dialog was opened here or taken by a touch window. A 0 covers refused,
// already open and merely queued requests, so it does not mean that the dialog will stay closed.
int CDialogManager::OpenDialog(int iDialog, std::uint32_t uiSerial, int bSound)
{
    // A touch window that takes the dialog ends the call here: no row, raise order or NPC link is
    // recorded for it.
    if (auto touch = m_mapTouchDialog.find(iDialog);
        m_bTouchRoutesOn && touch != m_mapTouchDialog.end() && touch->second->TakeDialog(iDialog))
        return 1;
    if (m_bObserverDisable && (iDialog == 1 || iDialog == 6 || iDialog == 45 || iDialog == 46))
        return 0;
    if (IsOpenDialog(DIALOG_GM_QUICKSLOT) && (iDialog == 2 || iDialog == 4 || iDialog == 5))
        return 0;
    const bool skipsQueue = iDialog == 31 || iDialog == 81 || iDialog == 82;
    // During a narration requests wait in a list. A second request for the same dialog is dropped,
    // so the serial and sound of the first one stand.
    if (!skipsQueue && m_eMode == DIALOGMODE_NARRATION) {
        for (const sDialogRequest& r : m_listRequestedOpenDialog)
            if (r.eRequestedDialogType == iDialog) {
                RWS_WARNING(false, "if (pData->eRequestedDialogType == iDialog): " << iDialog);
                return 0;
            }
        m_listRequestedOpenDialog.push_back(sDialogRequest{iDialog, uiSerial, bSound});
        return 0;
    }
    sDialogInfo* info = GetDialogInfo(iDialog);
    if (!info) {
        RWS_WARNING(false, "NO DIALOG INFO: " << iDialog);
        return 0;
    }
    if (info->pDialog->IsShow())
        return 0;
    // Done before the room for regular dialogs is checked, so one that hid itself does not use up
    // a place.
    ForgetHiddenDialogs();
    // The NPC menu does not open over another NPC dialog. That one is closed first, the serial is
    // kept, and Update opens the menu once no NPC dialog is shown.
    if (iDialog == DIALOG_MULTIDIALOG) {
        const int npc = GetOpendNPCDIalog();
        if (npc != DIALOG_UNKNOWN) {
            m_bReopenNPCMenu = 1;
            m_hReopenNPC = uiSerial;
            CloseDialog(npc, 1);
            return 0;
        }
    }
    if (IsRegularDialog(iDialog) && !CanOpenRegularDialog()) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_CAN_NOT_OPEN_MORE_REGULAR_DIALOG");
        return 0;
    }
    // A negative result is a refusal. It comes before the bookkeeping, so a refused dialog leaves
    // no entry behind.
    if (info->pCallSwitch->Call(true) < 0)
        return 0;
    if (iDialog != 115 && iDialog != 116)
        ProcessOpenRegular(iDialog);
    RaiseDialogbyUser(iDialog);
    ProcessLayer(iDialog);
    // Records where the object stands now; Update measures the walk-away distance from this place,
    // even if the object moves later. Without a serial or a found object, this call starts no such
    // watch.
    if (uiSerial != INVALID_SERIAL && IsNPCDialog(iDialog)) {
        if (CQelSobManager* sobs = CQelSobManager::GetInstance())
            if (CQelSob* npc = sobs->GetSobObject(uiSerial)) {
                m_hOpenedNPC = uiSerial;
                m_vOpenedNPCPos = npc->GetPosition();
            }
    }
    if (bSound)
        PlayOpenSound(iDialog);
    return 1;
}

int CDialogManager::CloseDialog(int iDialog, int bSound)
{
    sDialogInfo* info = GetDialogInfo(iDialog);
    // A dialog that is already hidden ends here with its list entries untouched;
    // ForgetHiddenDialogs clears those up.
    if (!info || !info->pDialog->IsShow())
        return 0;
    if (info->pCallSwitch->Call(false) < 0)
        return 0;
    // Asked after the callback has hidden this dialog, so it no longer counts as open. The nested
    // call closes the backboard by the same path.
    if (IsEFDialog(iDialog) && !IsOpenEFDialog())
        CloseDialog(DIALOG_BACKBOARD, 1);
    if (IsNPCDialog(iDialog))
        m_hOpenedNPC = INVALID_SERIAL;
    ProcessCloseRegular(iDialog);
    HideDialogbyUser(iDialog);
    if (bSound)
        PlayCloseSound(iDialog);
    return 1;
}

int CDialogManager::SwitchDialog(int iDialog)
{
    if (!GetDialogInfo(iDialog))
        return 0;
    return IsOpenDialog(iDialog) ? CloseDialog(iDialog, 1) : OpenDialog(iDialog, INVALID_SERIAL, 1);
}

// Keeps the order in which dialogs were raised, the latest last. Regular dialogs take part unless
// they carry dRA_EXCEPT_ESC, others only with numbers 51 to 92.
void CDialogManager::RaiseDialogbyUser(int iDialog)
{
    if (IsRegularDialog(iDialog)) {
        if (IsHaveAttribute(iDialog, dRA_EXCEPT_ESC))
            return;
    } else if (iDialog < 51 || iDialog > 92)
        return;
    // Taking the entry out first moves it to the end and keeps it single: raising 3 in the order
    // 3, 7, 9 gives 7, 9, 3.
    HideDialogbyUser(iDialog);
    m_listRaiseOrder.push_back(iDialog);
}

void CDialogManager::HideDialogbyUser(int iDialog)
{
    auto it = std::find(m_listRaiseOrder.begin(), m_listRaiseOrder.end(), iDialog);
    if (it != m_listRaiseOrder.end())
        m_listRaiseOrder.erase(it);
}

// Gives the dialog raised last that is still shown, or DIALOG_UNKNOWN when there is none.
int CDialogManager::GetTopDialog()
{
    ForgetHiddenDialogs();
    return m_listRaiseOrder.empty() ? DIALOG_UNKNOWN : m_listRaiseOrder.back();
}

// When several are shown, the one with the lowest number wins, whichever was opened last.
int CDialogManager::LowestShownNPCDialog()
{
    for (int id = DIALOG_NPC_FIRST; id <= DIALOG_NPC_LAST; ++id)
        if (IsOpenDialog(id))
            return id;
    return DIALOG_UNKNOWN;
}

int CDialogManager::GetOpendNPCDIalog()
{
    return LowestShownNPCDialog();
}

int CDialogManager::IsTriggerSystemDialogOpen()
{
    CQelPLCinematicObject* cinematic = CQelPLCinematicObject::GetInstance();
    return IsOpenDialog(DIALOG_MULTIDIALOG) || IsOpenDialog(DIALOG_QUESTPROPOSAL) || IsOpenDialog(DIALOG_QUESTREWARD) ||
           (cinematic && cinematic->IsShow()) || IsOpenDialog(DIALOG_ALTAR) || IsOpenDialog(DIALOG_ZRX_REWARD);
}

// Only sends a close request as an event; the window is not hidden here.
void CDialogManager::RaiseNPCDialogEnd(int iDialog)
{
    CVyrEventGenerator::DialogEvent(DIALOG_EVENT_CLOSE_REQUEST, DIALOG_UNKNOWN, iDialog, 0, 0, INVALID_SERIAL,
                                    INVALID_SERIAL);
}

void CDialogManager::OpenDefaultDialog()
{
    if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
        sides->OpenDefaultDialog();
    // Numbers without a registered dialog are skipped. While the GM quick slot is open, OpenDialog
    // refuses 2, 4 and 5, so those stay closed.
    for (int id = 1; id <= 15; ++id)
        if (GetDialogInfo(id))
            OpenDialog(id, INVALID_SERIAL, 0);
    // A pet window opens only if it says so itself. The cast gives null for an unregistered
    // dialog, which skips it.
    for (int id : {DIALOG_PET_STATUSBAR, DIALOG_PET_SKILL_SLOT})
        if (auto* pet = dynamic_cast<IVyrDefaultShownWindow*>(GetDialog(id)); pet && pet->ShowsByDefault())
            OpenDialog(id, INVALID_SERIAL, 1);
}

void CDialogManager::OpenGMDialog()
{
    if (GetDialogInfo(DIALOG_GM_QUICKSLOT))
        OpenDialog(DIALOG_GM_QUICKSLOT, INVALID_SERIAL, 0);
}

void CDialogManager::CloseGMDialog()
{
    CloseDialog(DIALOG_GM_QUICKSLOT, 0);
}

void CDialogManager::EndGaugelAndDice()
{
    // The power-reading device and the dice rolls end with the dialogs they belong to.
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // Without an avatar there is no serial to send, so the event is left out and only the dice are
    // cancelled.
    if (CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr)
        CQelSLEventGenerator::GaugelEvent(5, avatar->GetSerialID(), 0, 0, 0, 0, 0, 0, 0);
    if (auto* dice = dynamic_cast<IVyrCancelAllWindow*>(GetDialog(DIALOG_DICE_MANAGER)))
        dice->CancelAll();
}

void CDialogManager::CloseAll()
{
    // A conversation or trade ends with its dialogs.
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    // Only an NPC conversation or a trade is moved to its ending state; any other activity goes
    // on.
    if (CQelWorldConceptController* activity =
            concepts ? concepts->FindGradeExtController(WORLD_CONCEPT_SECOND_GRADE) : nullptr;
        activity &&
        (activity->GetConceptType() == WORLD_PLAY_NPC_COMMU || activity->GetConceptType() == WORLD_PLAY_TRADE))
        activity->ChangeState(CQelWorldConceptController::STATE_ENDING);
    EndGaugelAndDice();
    for (int id = 0; id <= DIALOG_NPC_LAST; ++id) {
        // The request has to go out before CloseDialog, because afterwards the dialog is hidden
        // and the test would fail.
        if (IsNPCDialog(id) && IsOpenDialog(id))
            RaiseNPCDialogEnd(id);
        CloseDialog(id, 0);
    }
    if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
        sides->CloseAll();
}

// Starts at 16, just past the numbers 1 to 15 that OpenDefaultDialog opens. Unlike CloseAll, it
// sends no close request for NPC dialogs.
void CDialogManager::CloseNotDefaultDialog()
{
    EndGaugelAndDice();
    for (int id = 16; id <= DIALOG_NPC_LAST; ++id)
        CloseDialog(id, 0);
}

void CDialogManager::SwitchBag(int bOpen)
{
    // With touch routes on, the touch layer gets the wish and the single bag dialogs are left
    // alone.
    if (m_pTouchLayer && m_bTouchRoutesOn) {
        m_pTouchLayer->SwitchInventory(bOpen != 0);
        return;
    }
    // Without the mobile inventory window the bags switch together: those the avatar carries, as only
    // an equipped bag has its dialog.
    for (int id = DIALOG_BAG_FIRST; id <= DIALOG_BAG_LAST; ++id)
        if (!GetDialogInfo(id))
            continue;
        else if (bOpen)
            OpenDialog(id, INVALID_SERIAL, 0);
        else
            CloseDialog(id, 0);
}

// The index counts from 0, so 2 switches DIALOG_BAG_FIRST + 2. An index outside the bag numbers is
// ignored.
void CDialogManager::SwitchBagByIndex(int iIndex)
{
    if (iIndex < 0 || iIndex > DIALOG_BAG_LAST - DIALOG_BAG_FIRST)
        return;
    // Only a bag slot that holds a bag switches.
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    CQelInventory* inventory = avatar ? avatar->GetInventory() : nullptr;
    if (!inventory || inventory->GetBagItem(iIndex) == INVALID_SERIAL)
        return;
    SwitchDialog(DIALOG_BAG_FIRST + iIndex);
}

int CDialogManager::IsBagOpen()
{
    for (int id = DIALOG_BAG_FIRST; id <= DIALOG_BAG_LAST; ++id)
        if (IsOpenDialog(id))
            return 1;
    return 0;
}

void CDialogManager::Update(float fElapsed)
{
    // A skip request for escape thus lasts only until the next Update.
    m_bSkipESC = 0;
    if (m_hOpenedNPC != INVALID_SERIAL) {
        CQelSLGlobal* global = CQelSLGlobal::GetInstance();
        CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
        if (avatar) {
            RwV3d here = avatar->GetPosition();
            if (Logic_GetRange(here, m_vOpenedNPCPos) > kFollowRange) {
                const int npc = LowestShownNPCDialog();
                RWS_ASSERT(npc != DIALOG_UNKNOWN, "CDialogManager::Update, Any npc dialog not opened");
                // Sends a request and clears the serial, so the request goes out once and not
                // again in each frame while the dialog is still closing.
                RaiseNPCDialogEnd(npc);
                m_hOpenedNPC = INVALID_SERIAL;
            }
        }
    }
    if (m_bReopenNPCMenu && LowestShownNPCDialog() == DIALOG_UNKNOWN) {
        // Cleared before the opening, so the menu is tried once even if OpenDialog refuses it.
        m_bReopenNPCMenu = 0;
        // The menu comes back tied to the serial it was asked with, so walking away closes it again.
        // Departure [reopened-menu-range-from-avatar]: that serial is the avatar's, as the menu asks with
        // it, so the range runs from where the avatar stands as the menu comes back, as for a menu opened
        // at once, and not from the one it speaks for, which may stand far off (a trigger object's call)
        // and would close it the moment it opened.
        OpenDialog(DIALOG_MULTIDIALOG, m_hReopenNPC, 1);
        m_hReopenNPC = INVALID_SERIAL;
    }
    if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
        sides->Update(fElapsed);
}

// Gives 0 while there is no global object, as ScreenHeight does.
int CDialogManager::ScreenWidth() const
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g ? g->m_iClientWidth : 0;
}

int CDialogManager::ScreenHeight() const
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g ? g->m_iClientHeight : 0;
}

void CDialogManager::HandleEvents(RWS::CMsg& msg)
{
    // The NPC exit message is the only one whose branch reads no data, so it alone may come
    // without any.
    if (!msg.pData && msg.Id != g_EventNPCCommuExit.GetRegisteredMsgs())
        return;
    if (msg.Id == g_EventResize.GetRegisteredMsgs()) {
        // The game stage lays its dialogs out when its loading scene ends.
        const char* stage = Vyr_ActiveStageName();
        if (stage && std::strcmp(stage, "Game") == 0 && Vyr_ActiveStageLoading())
            return;
        const auto* p = static_cast<const SQelPLEventResize*>(msg.pData);
        LocationDialogs(p->iWidth, p->iHeight);
    } else if (msg.Id == g_EventDialog.GetRegisteredMsgs()) {
        if (static_cast<const SVyrEventDialog*>(msg.pData)->iType == DIALOG_EVENT_SKIP_ESCAPE)
            m_bSkipESC = 1;
    } else if (msg.Id == g_EventDialogMove.GetRegisteredMsgs()) {
        const auto type = static_cast<std::uint32_t>(static_cast<const SQelEventDialogMove*>(msg.pData)->iType);
        if (type == 0) {
            Locate_UserDefaultPosition(ScreenWidth(), ScreenHeight());
            if (CQelPLGui* chat = GetDialog(DIALOG_CHAT)) {
                // Puts the chat in the lower left corner: with a screen 768 high and a chat 200
                // high, its top is at 568.
                chat->SetPosition(0, ScreenHeight() - chat->GetHeight());
                if (auto* fixed = dynamic_cast<IVyrFixedPlaceWindow*>(chat))
                    fixed->FixToDefaultPlace();
            }
        } else if (type == 1)
            ProcessMovableDialogs(1);
        else if (type == 2) {
            // The movable state is switched before the dialogs are laid out again for the current
            // screen size.
            ProcessMovableDialogs(0);
            LocationDialogs(ScreenWidth(), ScreenHeight());
        }
    } else if (msg.Id == g_EventChangeWorldConceptState.GetRegisteredMsgs()) {
        const auto* change = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        const auto worldConcept = static_cast<std::uint32_t>(change->eWorldConcept);
        const std::uint32_t state = change->uiState;
        // Two ways lead to the default dialogs: a concept with this bit reaching state 3, or
        // concept 0x20003 reaching state 0. Other changes are ignored.
        if (worldConcept & 0x10000) {
            if (state == 3) {
                // The order counts: once the GM quick slot is open, OpenDialog refuses 2, 4 and 5,
                // so OpenDefaultDialog leaves them closed.
                OpenGMDialog();
                OpenDefaultDialog();
            }
        } else if (worldConcept == 0x20003 && state == 0) {
            OpenGMDialog();
            OpenDefaultDialog();
        }
    } else if (msg.Id == g_EventShowTutorialNfy.GetRegisteredMsgs()) {
        const auto* tutorial = static_cast<const SQelEventTutorialNfy*>(msg.pData);
        const std::uint32_t type = tutorial->uiWindowType;
        const bool show = tutorial->bShow != 0;
        // Types 1, 3 and 4 name one dialog each. Type 2 gives -1 here and goes to the bags below,
        // and an unknown type does nothing.
        const int id = type == 1 ? DIALOG_HELPWND : type == 3 ? DIALOG_SKILL : type == 4 ? DIALOG_STATUS : -1;
        if (id >= 0)
            show ? OpenDialog(id, INVALID_SERIAL, 1) : CloseDialog(id, 1);
        else if (type == 2)
            SwitchBag(show);
    } else if (msg.Id == g_EventNPCCommuExit.GetRegisteredMsgs()) {
        // The message names no dialog, so the shown NPC dialog with the lowest number is asked to
        // close. With none shown, nothing is sent.
        const int npc = LowestShownNPCDialog();
        if (npc != DIALOG_UNKNOWN)
            RaiseNPCDialogEnd(npc);
    }
}
