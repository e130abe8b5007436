/*
 * Runs the observer bar: a click and a quick-slot key end in the same OnClicked handler, which
 * sends a server command, raises a camera event, opens dialogs or shows the popup. Two groups of
 * buttons take turns on the bar, and which button of a show/hide pair is visible comes from live
 * state, not from a stored flag. The popup and the player windows are owned here, and the popup's
 * slot number doubles as its open flag when the bar moves. HandleEvents receives messages once
 * Create has linked them; Destroy undoes the links and frees the owned windows.
 */
#include "VyrClient/Client/Main/ui/hud/observer/CGMQuickSlotGui.h"

#include "VyrClient/Client/Main/base/events/VyrSystemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMPopupGui.h"
#include "VyrClient/Client/Main/ui/hud/observer/CPlayerInfoGui.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"

namespace cgmquickslot_detail {

using Click = void (CGMQuickSlotGui::*)(gui::CComponent*);
// Paired show and hide buttons share one handler, which works out the direction from the current
// state.
struct SButton {
    const char* name;
    const char* tooltip;
    Click click;
};
// In the order of CGMQuickSlotGui::eButton.
constexpr SButton kButtons[] = {
    {"btnCharShow", "DST_OBSERVER_SHOW_AVATAR", &CGMQuickSlotGui::OnClicked_CharShowHide},
    {"btnCharHide", "DST_OBSERVER_HIDE_AVATAR", &CGMQuickSlotGui::OnClicked_CharShowHide},
    {"btnOskaru", "DST_OBSERVER_OSKARU", &CGMQuickSlotGui::OnClicked_Oskaru},
    {"btnPortal", "DST_OBSERVER_PORTAL", &CGMQuickSlotGui::OnClicked_Portal},
    {"btnFreeCamera", "DST_OBSERVER_FREE_CAMERA", &CGMQuickSlotGui::OnClicked_FreeCamera},
    {"btnNormalCamera", "DST_OBSERVER_NORMAL_CAMERA", &CGMQuickSlotGui::OnClicked_FreeCamera},
    {"btnCameraLoc", "DST_OBSERVER_CAMERA_LOC", &CGMQuickSlotGui::OnClicked_Oskaru_CameraLoc},
    {"btnCameraMove", "DST_OBSERVER_CAMERA_MOVE", &CGMQuickSlotGui::OnClicked_Oskaru_CameraMove},
    {"btnMenuShow", "DST_OBSERVER_MENU_ON", &CGMQuickSlotGui::OnClicked_Oskaru_MenuShowHide},
    {"btnMenuHide", "DST_OBSERVER_MENU_OFF", &CGMQuickSlotGui::OnClicked_Oskaru_MenuShowHide},
    {"btnPlayerInfo", "DST_OBSERVER_PLAYER_INFO", &CGMQuickSlotGui::OnClicked_Oskaru_Player},
    {"btnTournament", "DST_OBSERVER_TOURNAMENT", &CGMQuickSlotGui::OnClicked_Oskaru_Tournament},
    {"btnReturn", "DST_OBSERVER_CAMERA_LOC", &CGMQuickSlotGui::OnClicked_Return},
};
// Create looks buttons up by eButton value, so kButtons[4] must be btnFreeCamera because
// BTN_FREE_CAMERA is 4. This checks the length only: two swapped rows would still compile and get
// each other's handler.
static_assert(std::size(kButtons) == CGMQuickSlotGui::BTN_COUNT);

// Buttons of the tournament group. BTN_PORTAL and BTN_RETURN are in neither group's list, so
// switching groups leaves them as they are.
constexpr CGMQuickSlotGui::eButton kOskaruGroup[] = {CGMQuickSlotGui::BTN_CAMERA_LOC,  CGMQuickSlotGui::BTN_CAMERA_MOVE,
                                                     CGMQuickSlotGui::BTN_PLAYER_INFO, CGMQuickSlotGui::BTN_TOURNAMENT,
                                                     CGMQuickSlotGui::BTN_MENU_SHOW,   CGMQuickSlotGui::BTN_MENU_HIDE};

constexpr std::uint64_t kHidden = 0x20;
constexpr int kGauge = 1;
constexpr int kBracket = 81;
// The heads-up menu the menu-off button closes: gauges, minimap, the pets' windows, chat.
constexpr int kHeadsUpMenu[] = {1, 6, 45, 46, 3};
constexpr int kPopupSlotWidth = 35;
// Positions along the bar, not popup kinds: the portal menu is kind 0 in ePopupType but sits at
// slot 2. The tournament match lists use the portal's slot too.
constexpr std::uint8_t kPopupCameraLoc = 0, kPopupCameraMove = 1, kPopupPortal = 2, kPopupPlayer = 3;

bool AvatarHidden()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar && Logic_IsCondition(avatar, kHidden) != 0;
}

bool FreeCameraActive()
{
    CQelGameCameraManager* cameras = CQelGameCameraManager::GetInstance();
    return cameras && cameras->IsActiveFreeCamera();
}

bool GaugeOpen()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs && dialogs->IsOpenDialog(kGauge);
}

} // namespace cgmquickslot_detail

CGMQuickSlotGui::CGMQuickSlotGui(const char* name) : CQelPLGui(name) {}

CGMQuickSlotGui::~CGMQuickSlotGui() = default;

// Returns false at the first form, component or popup that fails. Keys and messages are linked
// last and m_bLinked is set after them, so a Destroy after an early failure unlinks nothing.
bool CGMQuickSlotGui::Create()
{
    using namespace cgmquickslot_detail;
    if (!CQelPLGui::Create("gui\\Observer.rsr", "gui\\GMQuickSlot.srf", "gui\\GMQuickSlot.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    m_pRoot->SetPriority(32567);
    for (int i = 0; i < BTN_COUNT; ++i) {
        m_apButton[i] = dynamic_cast<gui::CButton*>(GetComponent(kButtons[i].name));
        if (!m_apButton[i])
            return false;
        m_apButton[i]->SetToolTip(DisplayText(kButtons[i].tooltip));
        m_vecSlots.push_back(m_apButton[i]->SigClicked().Connect(this, kButtons[i].click));
    }
    ShowButton(BTN_MENU_SHOW, false);
    m_pPopup = new CGMPopupGui("GMPopup");
    // Only a popup that was created gets registered with the GUI manager. On failure it is deleted
    // here and the pointer cleared, or Destroy would remove and free it again.
    if (!m_pPopup->Create()) {
        m_pPopup->Destroy();
        delete m_pPopup;
        m_pPopup = nullptr;
        return false;
    }
    guis->AddGui(m_pPopup);
    m_eMenuGroup = MENU_GROUP_MAIN;
    ShowMainButtons(true);
    HideOskaruGroup();
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CGMQuickSlotGui::OnMove));
    if (CInputActionMap* map = CInputActionMap::GetInstance()) {
        map->LinkSkillQuickSlotUp(this, &CGMQuickSlotGui::ActionMapQuickSlotUp);
        map->LinkSkillQuickSlotDown(this, &CGMQuickSlotGui::ActionMapQuickSlotDown);
    }
    LinkMsg(g_EventObserverMenu, nullptr, 0x8000);
    LinkMsg(g_EventSobServerUpdateCondition, nullptr, 0x8000);
    LinkMsg(g_EventWorldChange, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return true;
}

// The popup leaves the GUI manager before it is deleted, so the manager keeps no dangling pointer.
// Pointers, map and link flag are reset along the way, so a second call skips those steps.
void CGMQuickSlotGui::Destroy()
{
    if (m_pPopup) {
        CQelPLGuiManager::GetInstance()->RemoveGui(m_pPopup);
        m_pPopup->Destroy();
        delete m_pPopup;
        m_pPopup = nullptr;
    }
    for (auto& [handle, window] : m_mapPlayerInfo) {
        window->Destroy();
        delete window;
    }
    m_mapPlayerInfo.clear();
    if (m_bLinked) {
        if (CInputActionMap* map = CInputActionMap::GetInstance()) {
            map->UnLinkSkillQuickSlotDown();
            map->UnLinkSkillQuickSlotUp();
        }
        UnLinkMsg(g_EventObserverMenu);
        UnLinkMsg(g_EventSobServerUpdateCondition);
        UnLinkMsg(g_EventWorldChange);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    DestroyComponents();
    for (gui::CButton*& button : m_apButton)
        button = nullptr;
    CQelPLGui::Destroy();
}

// Player windows follow the bar: hiding it hides them but keeps them in the map, so they return
// with it. The popup is closed for good and has to be opened again.
int CGMQuickSlotGui::SwitchDialog(bool bOpen)
{
    Show(bOpen);
    for (auto& [handle, window] : m_mapPlayerInfo)
        window->SwitchDialog(bOpen);
    if (!bOpen)
        ClosePopup();
    return 1;
}

CPlayerInfoGui* CGMQuickSlotGui::GetPlayerInfo(unsigned int handle) const
{
    const auto found = m_mapPlayerInfo.find(handle);
    return found == m_mapPlayerInfo.end() ? nullptr : found->second;
}

void CGMQuickSlotGui::ShowButton(eButton button, bool show)
{
    if (m_apButton[button])
        m_apButton[button]->Show(show);
}

// Clears the slot as well as hiding the popup; with a slot left set, the next move of the bar
// would open the popup again through OnMove.
void CGMQuickSlotGui::ClosePopup()
{
    m_byPopupSlot = kNoPopup;
    if (m_pPopup)
        m_pPopup->SwitchDialog(false);
}

// Puts the popup's bottom edge on the bar's top edge. With the bar at left 100 and top 700, slot 2
// and a popup 150 high, x is 100 + 1 + 35 * 2 = 171 and y is 700 - 150 = 550. The slot must be a
// real one, since kNoPopup would be multiplied as 255.
void CGMQuickSlotGui::PlacePopup()
{
    if (!m_pPopup || !m_pRoot)
        return;
    const CRectangle bar = m_pRoot->GetScreenRect();
    m_pPopup->SetPosition(bar.left + 1 + cgmquickslot_detail::kPopupSlotWidth * m_byPopupSlot,
                          bar.top - m_pPopup->GetHeight());
}

// The content is set first, so PlacePopup measures the height the popup has with it, and the slot
// is set before placing because the x position comes from it.
void CGMQuickSlotGui::OpenPopup(int kind, std::uint8_t slot)
{
    if (!m_pPopup)
        return;
    m_pPopup->PopupType(static_cast<CGMPopupGui::ePopupType>(kind));
    m_byPopupSlot = slot;
    PlacePopup();
    m_pPopup->SwitchDialog(true);
}

// Shows the popup with whatever content it already has, so a caller that wants another kind calls
// PopupType first. Hiding clears the slot, as ClosePopup does.
void CGMQuickSlotGui::ShowPopup(int show, unsigned char slot)
{
    if (show) {
        m_byPopupSlot = slot;
        PlacePopup();
    } else {
        m_byPopupSlot = kNoPopup;
    }
    if (m_pPopup)
        m_pPopup->SwitchDialog(show != 0);
}

// An open popup follows the bar. The move's own arguments are ignored because PlacePopup reads the
// bar's position itself.
void CGMQuickSlotGui::OnMove(int, int)
{
    if (m_byPopupSlot == kNoPopup || !m_pPopup)
        return;
    PlacePopup();
    m_pPopup->SwitchDialog(true);
}

void CGMQuickSlotGui::HideMainGroup()
{
    for (eButton b : {BTN_OSKARU, BTN_CHAR_SHOW, BTN_CHAR_HIDE, BTN_FREE_CAMERA, BTN_NORMAL_CAMERA})
        ShowButton(b, false);
}

void CGMQuickSlotGui::HideOskaruGroup()
{
    for (eButton b : cgmquickslot_detail::kOskaruGroup)
        ShowButton(b, false);
}

// Showing picks one button of each pair: with a hidden avatar and the normal camera, BTN_CHAR_SHOW
// and BTN_FREE_CAMERA appear. With no avatar, AvatarHidden is false and BTN_CHAR_HIDE appears.
// Hiding clears both buttons of each pair.
void CGMQuickSlotGui::ShowMainButtons(bool show)
{
    using namespace cgmquickslot_detail;
    ShowButton(BTN_OSKARU, show);
    if (!show) {
        for (eButton b : {BTN_CHAR_SHOW, BTN_CHAR_HIDE, BTN_FREE_CAMERA, BTN_NORMAL_CAMERA})
            ShowButton(b, false);
        return;
    }
    const bool hidden = AvatarHidden();
    ShowButton(BTN_CHAR_SHOW, hidden);
    ShowButton(BTN_CHAR_HIDE, !hidden);
    const bool free = FreeCameraActive();
    ShowButton(BTN_FREE_CAMERA, !free);
    ShowButton(BTN_NORMAL_CAMERA, free);
}

void CGMQuickSlotGui::ShowOskaruButtons(bool show)
{
    using namespace cgmquickslot_detail;
    for (eButton b : {BTN_CAMERA_LOC, BTN_CAMERA_MOVE, BTN_PLAYER_INFO, BTN_TOURNAMENT})
        ShowButton(b, show);
    if (!show) {
        ShowButton(BTN_MENU_SHOW, false);
        ShowButton(BTN_MENU_HIDE, false);
        return;
    }
    const bool open = GaugeOpen();
    ShowButton(BTN_MENU_HIDE, open);
    ShowButton(BTN_MENU_SHOW, !open);
}

// Calling this with the group already active has a use: it reads the state behind the paired
// buttons again and corrects them, which is how a world change is handled.
void CGMQuickSlotGui::SetMenuGroup(eMenuGroup group)
{
    switch (group) {
    case MENU_GROUP_OSKARU:
        m_eMenuGroup = group;
        HideMainGroup();
        ShowOskaruButtons(true);
        break;
    case MENU_GROUP_MAIN:
        m_eMenuGroup = group;
        ShowMainButtons(true);
        HideOskaruGroup();
        break;
    default:
        m_eMenuGroup = group;
        RWS_ASSERT(false, "CGMQuickSlotGui::SetMenuGroup, Invalid group");
        break;
    }
}

// Asks for the opposite of the present state: a hidden avatar sends "@hide 0", a visible one
// "@hide 1". Without an avatar nothing is sent, but the popup still closes.
void CGMQuickSlotGui::OnClicked_CharShowHide(gui::CComponent*)
{
    // The buttons follow the server's condition update, not the click.
    if (CQelSLGlobal::FindAvatar()) {
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
            game->SendServerCommand(cgmquickslot_detail::AvatarHidden() ? L"@hide 0" : L"@hide 1");
    }
    ClosePopup();
}

void CGMQuickSlotGui::OnClicked_Oskaru(gui::CComponent*)
{
    SetMenuGroup(MENU_GROUP_OSKARU);
    ClosePopup();
}

void CGMQuickSlotGui::OnClicked_Portal(gui::CComponent*)
{
    OpenPopup(CGMPopupGui::POPUP_PORTAL, cgmquickslot_detail::kPopupPortal);
}

// The state is read once, before the camera event is raised, and the buttons are set from that.
// Coming from the normal camera, wasFree is false, so the free-camera button goes and the
// normal-camera button appears.
void CGMQuickSlotGui::OnClicked_FreeCamera(gui::CComponent*)
{
    const bool wasFree = cgmquickslot_detail::FreeCameraActive();
    if (!wasFree)
        CQelSLEventGenerator::CameraFree();
    else
        CQelSLEventGenerator::CameraControlDelete(7);
    ShowButton(BTN_FREE_CAMERA, wasFree);
    ShowButton(BTN_NORMAL_CAMERA, !wasFree);
}

void CGMQuickSlotGui::OnClicked_Oskaru_CameraLoc(gui::CComponent*)
{
    OpenPopup(CGMPopupGui::POPUP_CAMERA_LOC, cgmquickslot_detail::kPopupCameraLoc);
}

void CGMQuickSlotGui::OnClicked_Oskaru_CameraMove(gui::CComponent*)
{
    OpenPopup(CGMPopupGui::POPUP_CAMERA_MOVE, cgmquickslot_detail::kPopupCameraMove);
}

// The gauge dialog decides the direction for the whole list. The buttons are set outright, because
// ShowOskaruButtons would read the gauge's state before the dialogs below have been switched. Only
// hiding touches the bags.
void CGMQuickSlotGui::OnClicked_Oskaru_MenuShowHide(gui::CComponent*)
{
    using namespace cgmquickslot_detail;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    if (GaugeOpen()) {
        ShowButton(BTN_MENU_SHOW, true);
        ShowButton(BTN_MENU_HIDE, false);
        dialogs->Disable_OnObserver(1);
        dialogs->SwitchBag(0);
        for (int id : kHeadsUpMenu)
            dialogs->CloseDialog(id);
    } else {
        ShowButton(BTN_MENU_HIDE, true);
        ShowButton(BTN_MENU_SHOW, false);
        dialogs->Disable_OnObserver(0);
        for (int id : kHeadsUpMenu)
            dialogs->OpenDialog(id);
    }
    ClosePopup();
}

void CGMQuickSlotGui::OnClicked_Oskaru_Player(gui::CComponent*)
{
    OpenPopup(CGMPopupGui::POPUP_PLAYER, cgmquickslot_detail::kPopupPlayer);
}

void CGMQuickSlotGui::OnClicked_Oskaru_Tournament(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(cgmquickslot_detail::kBracket);
    ClosePopup();
}

void CGMQuickSlotGui::OnClicked_Return(gui::CComponent*)
{
    switch (m_eMenuGroup) {
    case MENU_GROUP_MAIN: break;
    case MENU_GROUP_OSKARU: SetMenuGroup(MENU_GROUP_MAIN); break;
    default: RWS_ASSERT(false, "CGMQuickSlotGui::OnClicked_Return, Invalid Menu group"); break;
    }
}

// Keys act on the group on show: key 2 opens the portal menu in the main group but toggles the
// heads-up menu in the tournament group. Main takes 0 to 3, the tournament group 0 to 4, and other
// keys assert. The handlers ignore their component, so nullptr will do.
int CGMQuickSlotGui::ActionMapQuickSlotUp(unsigned int key)
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if ((concepts && concepts->IsActivePlayConcept(WORLD_PLAY_DIRECT)) ||
        (dialogs && dialogs->GetMode() == CDialogManager::DIALOGMODE_NARRATION))
        return 1;
    const bool main = m_eMenuGroup == MENU_GROUP_MAIN, oskaru = m_eMenuGroup == MENU_GROUP_OSKARU;
    if (main && key == 0)
        OnClicked_CharShowHide(nullptr);
    else if (main && key == 1)
        OnClicked_Oskaru(nullptr);
    else if (main && key == 2)
        OnClicked_Portal(nullptr);
    else if (main && key == 3)
        OnClicked_FreeCamera(nullptr);
    else if (oskaru && key == 0)
        OnClicked_Oskaru_CameraLoc(nullptr);
    else if (oskaru && key == 1)
        OnClicked_Oskaru_CameraMove(nullptr);
    else if (oskaru && key == 2)
        OnClicked_Oskaru_MenuShowHide(nullptr);
    else if (oskaru && key == 3)
        OnClicked_Oskaru_Player(nullptr);
    else if (oskaru && key == 4)
        OnClicked_Oskaru_Tournament(nullptr);
    else
        RWS_ASSERT(false, "CGMQuickSlotGui::ActionMapQuickSlotUp, Invalid GMQuickSlot index : " << key);
    return 1;
}

// Key presses do nothing here; the action runs in ActionMapQuickSlotUp.
int CGMQuickSlotGui::ActionMapQuickSlotDown(unsigned int)
{
    return 1;
}

// Keeps one window per handle; a repeated request leaves the existing one alone. Create must come
// before SetPlayerSerial, which writes into the controls Create finds. A window enters the map
// only after both succeed, so each mapped window is complete and owned by the bar.
void CGMQuickSlotGui::AddPlayerInfo(unsigned int handle)
{
    if (m_mapPlayerInfo.count(handle))
        return;
    auto* window = new CPlayerInfoGui("GMPopup");
    if (!window->Create() || !window->SetPlayerSerial(handle)) {
        window->Destroy();
        delete window;
        return;
    }
    window->SwitchDialog(true);
    m_mapPlayerInfo[handle] = window;
}

// Reached through observer event 3, which the window's own close button posts. An unknown handle
// is ignored, so a second close for the same player finds nothing to do.
void CGMQuickSlotGui::DropPlayerInfo(unsigned int handle)
{
    const auto found = m_mapPlayerInfo.find(handle);
    if (found == m_mapPlayerInfo.end())
        return;
    found->second->Destroy();
    delete found->second;
    m_mapPlayerInfo.erase(found);
}

void CGMQuickSlotGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventObserverMenu) {
        const auto* menu = static_cast<const SVyrEventObserver*>(msg.pData);
        switch (menu->byEventType) {
        case 2: AddPlayerInfo(menu->uiParam1); break;
        case 3: DropPlayerInfo(menu->uiParam1); break;
        // 0xFFFFFFFF closes the popup whichever opening it is on. Otherwise the value must equal
        // Showing(): with the popup on its third opening, a late close carrying 2 is ignored and
        // one carrying 3 closes it.
        case 4:
            // Departure [observer-popup-close-keeps-newer-menu]: a close for an earlier opening leaves the popup.
            if (!m_pPopup || menu->uiParam1 == 0xFFFFFFFF || menu->uiParam1 == m_pPopup->Showing())
                ClosePopup();
            break;
        case 5: Enable(false); break;
        case 6: Enable(true); break;
        // uiParam2 picks the match list, 1 for team and 0 for individual; other values are
        // ignored. PopupType goes first because ShowPopup does not set the content.
        case 7:
            if (menu->uiParam2 == 1 || menu->uiParam2 == 0) {
                if (m_pPopup)
                    m_pPopup->PopupType(menu->uiParam2 == 1 ? CGMPopupGui::POPUP_TOLVAR_TEAM
                                                            : CGMPopupGui::POPUP_TOLVAR_INDIVIDUAL);
                ShowPopup(1, cgmquickslot_detail::kPopupPortal);
            }
            break;
        default: break;
        }
    } else if (msg.Id == g_EventSobServerUpdateCondition) {
        const auto* update = static_cast<const SQelEventSobServerUpdateCondition*>(msg.pData);
        if (update->hSerialId != Logic_GetAvatarHandle())
            return;
        // A condition of 0x21 masked with 0x20 leaves 0x20, so hidden is true and the show button
        // appears; 0x01 leaves 0 and the hide button appears.
        const bool hidden = (update->uiCondition & cgmquickslot_detail::kHidden) != 0;
        ShowButton(BTN_CHAR_SHOW, hidden);
        ShowButton(BTN_CHAR_HIDE, !hidden);
    } else if (msg.Id == g_EventWorldChange) {
        if (static_cast<const SQelEventWorldChange*>(msg.pData)->bWorldChange)
            SetMenuGroup(m_eMenuGroup);
    }
}
