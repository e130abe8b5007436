// The avatar tab of the status window: its slots, picture and values follow
// the avatar's updates while the tab is the current one.
#include "VyrClient/Client/Main/ui/status/CStatusAvatarTab.h"

#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/base/items/VyrInventorySearch.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "shared/tables/ItemTable.h"
#include "VyrClient/Client/Main/logic/VyrItemMove.h"
#include "VyrClient/Client/Main/logic/VyrItemProc.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "gui/core/CKey.h"
#include "gui/core/CMouse.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CComponent.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/CharTitleTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace cstatusavatartab_detail {

// Stands for "nothing" in several roles: an empty equipment slot's serial, no chosen title, and
// the unused handle argument of a put-down or a dialog opening.
constexpr std::uint32_t kNone = 0xFFFFFFFF;
// The status dialog's number is also this tab's name as requester of the shared info window. Code
// that refreshes or closes that window compares against it first, so windows opened by other
// dialogs stay untouched.
constexpr int kStatusDialog = 53, kTitleDialog = 91, kAvatarTitleTexts = 27;
// Bits, not values: HandleEvents tests them one by one, so an update type of 5 refreshes both the
// equipment and the figures.
constexpr unsigned int kUpdateStat = 1, kUpdateEquip = 4;
// The power-reading device's slot waits for the tutorial's leave; container 6 is the equipment.
constexpr int kGaugelSlot = 5;
constexpr unsigned int kTutorialGaugel = 16;
// UpdateEquipData sends one of these to the tutorial when the device slot changes between empty
// and filled.
constexpr unsigned int kTutorialDeviceOn = 8, kTutorialDeviceOff = 9;
constexpr std::uint8_t kEquipContainer = 6;

// Without a dialog manager the answer is DIALOGMODE_UNKNOWN, the same mode in which OnMouseUp
// allows picking up, putting down and taking off.
CDialogManager::eDialogMode Mode()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs ? dialogs->GetMode() : CDialogManager::DIALOGMODE_UNKNOWN;
}

// Describes one slot by its text key and its rectangle, measured from the top left corner of
// dlgAvatar and not of the screen. Right and bottom lie just outside the slot, as GetEquipSlotIdx
// tests them with "less than".
struct SSlotPlace {
    const char* key;
    int left, top, right, bottom;
};
// The position in this array is the equipment slot number handed to the inventory and to the item
// moves, so rows must not be reordered. Row 0 is the weapon read for the battle attribute and row
// 5 must stay equal to kGaugelSlot. Both earring rows and both ring rows share a key, so a key
// does not identify a slot. Each rectangle is 32 by 32, for instance 165 to 197 across and 231 to
// 263 down.
constexpr SSlotPlace kSlotPlaces[CStatusAvatarTab::kSlots] = {
    {"DST_EQUIP_SLOT_TYPE_HAND", 165, 231, 197, 263},       {"DST_EQUIP_SLOT_TYPE_SUB_WEAPON", 165, 273, 197, 305},
    {"DST_EQUIP_SLOT_TYPE_JACKET", 165, 105, 197, 137},     {"DST_EQUIP_SLOT_TYPE_PANTS", 165, 147, 197, 179},
    {"DST_EQUIP_SLOT_TYPE_BOOTS", 165, 189, 197, 221},      {"DST_EQUIP_SLOT_TYPE_GAUGEL", 66, 273, 98, 305},
    {"DST_EQUIP_SLOT_TYPE_QUEST", 118, 273, 150, 305},      {"DST_EQUIP_SLOT_TYPE_NECKLACE", 20, 105, 52, 137},
    {"DST_EQUIP_SLOT_TYPE_EARRING", 20, 147, 52, 179},      {"DST_EQUIP_SLOT_TYPE_EARRING", 20, 189, 52, 221},
    {"DST_EQUIP_SLOT_TYPE_RING", 20, 231, 52, 263},         {"DST_EQUIP_SLOT_TYPE_RING", 20, 273, 52, 305},
    {"DST_EQUIP_SLOT_TYPE_DOGI", 207, 105, 239, 137},       {"DST_EQUIP_SLOT_TYPE_HAIR", 207, 147, 239, 179},
    {"DST_EQUIP_SLOT_TYPE_ACCESSORY1", 207, 189, 239, 221}, {"DST_EQUIP_SLOT_TYPE_ACCESSORY2", 207, 231, 239, 263},
    {"DST_EQUIP_SLOT_TYPE_ACCESSORY3", 207, 273, 239, 305},
};

// Ties a static box to the key of its caption and the key of its tooltip. A null tip means that
// Create sets no tooltip on that box.
struct SLabel {
    const char* box;
    const char* text;
    const char* tip;
};
constexpr SLabel kLabels[] = {
    {"sttSTRTitle", "DST_STATUS_STAT_STR", "DST_STATUS_TOOLTIP_STR"},
    {"sttDEXTitle", "DST_STATUS_STAT_DEX", "DST_STATUS_TOOLTIP_DEX"},
    {"sttCONTitle", "DST_STATUS_STAT_CON", "DST_STATUS_TOOLTIP_CON"},
    {"sttENGTitle", "DST_STATUS_STAT_ENG", "DST_STATUS_TOOLTIP_ENG"},
    {"sttSOLTitle", "DST_STATUS_STAT_SOL", "DST_STATUS_TOOLTIP_SOL"},
    {"sttFOCTitle", "DST_STATUS_STAT_FOC", "DST_STATUS_TOOLTIP_FOC"},
    {"sttPhysicalAttackTitle", "DST_STATUS_PHYSICAL_ATTACK", "DST_STATUS_TOOLTIP_PHYSICAL_ATTACK"},
    {"sttPhysicalDefenceTitle", "DST_STATUS_PHYSICAL_DEFENCE", "DST_STATUS_TOOLTIP_PHYSICAL_DEFENCE"},
    {"sttPhysicalCriticalTitle", "DST_STATUS_PHYSICAL_CRITICAL", "DST_STATUS_TOOLTIP_PHYSICAL_CRITICAL"},
    {"sttEnergyAttackTitle", "DST_STATUS_ENERGY_ATTACK", "DST_STATUS_TOOLTIP_ENERGY_ATTACK"},
    {"sttEnergyDefenceTitle", "DST_STATUS_ENERGY_DEFENCE", "DST_STATUS_TOOLTIP_ENERGY_DEFENCE"},
    {"sttEnergyCriticalTitle", "DST_STATUS_ENERGY_CRITICAL", "DST_STATUS_TOOLTIP_ENERGY_CRITICAL"},
    {"sttAttackRateTitle", "DST_STATUS_ATTACK_RATE", "DST_STATUS_TOOLTIP_ATTACK_RATING"},
    {"sttDodgeRateTitle", "DST_STATUS_DODGE", "DST_STATUS_TOOLTIP_DODGE_RATING"},
    {"sttNameTitle", "DST_STATUS_NAME", nullptr},
    {"sttClassTitle", "DST_STATUS_JOB", nullptr},
    {"sttLevelTitle", "DST_STATUS_LEVEL", nullptr},
    {"sttAPTitle", "DST_STATUS_AP", nullptr},
    {"sttAttrTitle", "DST_STATUS_ATTR", "DST_STATUS_TOOLTIP_ATTR"},
    {"sttCharTitle", "DST_CHAR_TITLE", nullptr},
};

CQelSobAvatar* Avatar()
{
    return CQelSLGlobal::FindAvatar();
}

_SAvatarInfo* AvatarInfo()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetAvatarInfo() : nullptr;
}

// Looks the item up afresh by serial on every call instead of keeping a pointer between calls.
// Null covers no avatar, no inventory, an empty slot, a serial the manager does not find and an
// object that is not an item, so callers need just one test.
CQelSobItem* EquippedItem(CQelSobAvatar* avatar, int slot)
{
    CQelInventory* inventory = avatar ? avatar->GetInventory() : nullptr;
    const std::uint32_t serial = inventory ? inventory->GetEquipItem(slot) : kNone;
    return serial == kNone ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

// Null when there is no avatar or its proxy is of another type; the preview and rotation handlers
// then do nothing.
CQelSobCharProxy* Proxy()
{
    CQelSobAvatar* avatar = Avatar();
    return avatar ? dynamic_cast<CQelSobCharProxy*>(avatar->GetSobProxy()) : nullptr;
}

// The wide parameter takes the small signed and unsigned attributes as well as 32-bit unsigned
// experience without a change of value.
std::wstring Number(long long value)
{
    return std::to_wstring(value);
}

} // namespace cstatusavatartab_detail

using namespace cstatusavatartab_detail;

// The stored connections are dropped in the body, while the other members the handlers use still
// exist.
CStatusAvatarTab::~CStatusAvatarTab()
{
    m_vecSlots.clear();
}

// Searches the owner by name on each call. A missing component and one of another type both give
// null, and so does a call before Create has set the owner.
gui::CStaticBox* CStatusAvatarTab::Box(const char* name) const
{
    return m_pOwner ? dynamic_cast<gui::CStaticBox*>(m_pOwner->GetComponent(name)) : nullptr;
}

// A box absent from the layout is skipped silently, so the update methods can name their boxes
// without checking each one.
void CStatusAvatarTab::SetText(const char* box, const wchar_t* text, unsigned int colour)
{
    if (gui::CStaticBox* target = Box(box)) {
        target->SetTextColor(colour, 0);
        target->SetText(text);
    }
}

// Finds the widgets, connects their signals, prepares the slot surfaces and fills the fixed
// captions. The owner must not be null. False means a required widget is missing; that is decided
// before any signal is connected, though the members found so far stay set.
bool CStatusAvatarTab::Create(CQelPLGui* owner)
{
    // Set before anything else because Box, and through it the captions and SetCharTitleText
    // below, search this owner.
    m_pOwner = owner;
    m_pRoot = owner->GetComponent("dlgAvatar");
    m_pAttrTitle = owner->GetComponent("sttAttrTitle");
    m_pCharTitle = dynamic_cast<gui::CButton*>(owner->GetComponent("btnCharTitle"));
    m_pLeftSpin = dynamic_cast<gui::CButton*>(owner->GetComponent("btnLeftSpin"));
    m_pRightSpin = dynamic_cast<gui::CButton*>(owner->GetComponent("btnRightSpin"));
    m_pCharDrag = dynamic_cast<gui::CButton*>(owner->GetComponent("btnCharDrag"));
    // The battle attribute panel is optional: it is left out of the check below, and the methods
    // that use it test it for null themselves.
    m_pBattleAttr = dynamic_cast<gui::CPanel*>(owner->GetComponent("pnlBattleAttr"));
    if (!m_pRoot || !m_pAttrTitle || !m_pCharTitle || !m_pLeftSpin || !m_pRightSpin || !m_pCharDrag)
        return false;
    m_pCharTitle->SetText(DisplayText("DST_CHAR_TITLE").c_str());
    m_vecSlots.push_back(m_pCharTitle->SigClicked().Connect(this, &CStatusAvatarTab::OnCharTitleBtnClicked));
    m_vecSlots.push_back(m_pRoot->SigMouseDown().Connect(this, &CStatusAvatarTab::OnMouseDown));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CStatusAvatarTab::OnMouseUp));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CStatusAvatarTab::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CStatusAvatarTab::OnMouseLeave));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CStatusAvatarTab::OnMove));
    // Painting is split over two signals: the root's paint draws the avatar's picture, while the
    // paint of sttAttrTitle draws the slot icons and their marks.
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CStatusAvatarTab::OnPaint));
    m_vecSlots.push_back(m_pAttrTitle->SigPaint().Connect(this, &CStatusAvatarTab::OnSlotPaint));
    m_vecSlots.push_back(m_pLeftSpin->SigPressed().Connect(this, &CStatusAvatarTab::OnLeftRotBtnPress));
    // Both spin buttons share one release handler, as stopping the rotation needs no direction.
    m_vecSlots.push_back(m_pLeftSpin->SigReleased().Connect(this, &CStatusAvatarTab::OnRotBtnRelease));
    m_vecSlots.push_back(m_pRightSpin->SigPressed().Connect(this, &CStatusAvatarTab::OnRightRotBtnPress));
    m_vecSlots.push_back(m_pRightSpin->SigReleased().Connect(this, &CStatusAvatarTab::OnRotBtnRelease));
    m_vecSlots.push_back(m_pCharDrag->SigPressed().Connect(this, &CStatusAvatarTab::OnDragRotBtnPress));
    m_vecSlots.push_back(m_pCharDrag->SigMouseMove().Connect(this, &CStatusAvatarTab::OnDragRotMouseMove));
    if (m_pBattleAttr) {
        m_vecSlots.push_back(m_pBattleAttr->SigMouseEnter().Connect(this, &CStatusAvatarTab::OnMouseBattleAttrEnter));
        m_vecSlots.push_back(m_pBattleAttr->SigMouseLeave().Connect(this, &CStatusAvatarTab::OnMouseBattleAttrLeave));
    }

    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    for (int i = 0; i < kSlots; ++i) {
        SSlot& slot = m_aSlot[static_cast<std::size_t>(i)];
        const SSlotPlace& place = kSlotPlaces[i];
        // Kept relative to the root for good; screen positions are derived from it again whenever
        // the window moves or paints.
        slot.rect = CRectangle(place.left, place.top, place.right, place.bottom);
        slot.focus.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotFocusEffect"));
        slot.disable.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotDisableEffect"));
        // The disable and wear marks start hidden. Later the enable event and UpdateEquipData
        // switch them on and off, and the shown state of the disable mark doubles as the slot's
        // "not usable" flag for the mouse code.
        slot.disable.Show(false);
        slot.fritz.Show(false);
    }
    // One grayed surface is enough, because m_iPickedUpSlot can name just one slot at a time.
    m_surGrayed.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotGrayedEffect"));
    // Must follow the loop above, since it computes the screen positions from the slot rectangles
    // filled there.
    PlaceSurfaces();

    for (const SLabel& label : kLabels) {
        if (gui::CStaticBox* box = Box(label.box)) {
            box->SetText(DisplayText(label.text).c_str());
            if (label.tip)
                box->SetToolTip(DisplayText(label.tip));
        }
    }
    SetCharTitleText();
    return true;
}

// Turns the relative rectangles into screen ones. With the root at (100, 50), slot 0 lands at 265,
// 281 to 297, 313. Every surface of a slot gets the same rectangle, so an icon shrunk by a press
// is back at full size until DrawPressed runs at the end.
void CStatusAvatarTab::PlaceSurfaces()
{
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (SSlot& slot : m_aSlot) {
        const CRectangle at(screen.left + slot.rect.left, screen.top + slot.rect.top, screen.left + slot.rect.right,
                            screen.top + slot.rect.bottom);
        slot.icon.SetRect(at);
        slot.focus.SetRect(at);
        slot.disable.SetRect(at);
        slot.fritz.SetRect(at);
    }
    // This is the position before the first move. OnMove and OnPaint set the rectangle again after
    // calling this method once the window has moved.
    m_surPreview.SetRectWH(screen.left + 43, screen.top + 96, 132, 176);
    // Copies the icon's rectangle while it still has full size; after DrawPressed the gray cover
    // could come out smaller than the slot.
    if (m_iPickedUpSlot >= 0)
        m_surGrayed.SetRect(m_aSlot[static_cast<std::size_t>(m_iPickedUpSlot)].icon.GetRect());
    // Has to come last, because the loop has just undone the inset of a pressed icon.
    DrawPressed();
}

// Shows a press by drawing the icon two pixels in from each edge, so a 32 by 32 icon becomes 28 by
// 28. The slot's other surfaces and its clickable area keep their size.
void CStatusAvatarTab::DrawPressed()
{
    if (m_iPressedSlot < 0)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    const CRectangle& r = m_aSlot[static_cast<std::size_t>(m_iPressedSlot)].rect;
    m_aSlot[static_cast<std::size_t>(m_iPressedSlot)].icon.SetRect(
        screen.left + r.left + 2, screen.top + r.top + 2, screen.left + r.right - 2, screen.top + r.bottom - 2);
}

// Ends the press effect and may be called when nothing is pressed.
void CStatusAvatarTab::RestorePressed()
{
    const int pressed = m_iPressedSlot;
    // Cleared first, so a later PlaceSurfaces no longer shrinks the icon.
    m_iPressedSlot = -1;
    if (pressed < 0)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    const CRectangle& r = m_aSlot[static_cast<std::size_t>(pressed)].rect;
    m_aSlot[static_cast<std::size_t>(pressed)].icon.SetRect(screen.left + r.left, screen.top + r.top,
                                                            screen.left + r.right, screen.top + r.bottom);
}

// True when the slot is in range and not disabled, the move manager accepts moves, and the slot
// holds an item whose icon may be dragged. An empty slot therefore gives false.
bool CStatusAvatarTab::IsEnableEquipPickUp(int slot) const
{
    using namespace cstatusavatartab_detail;
    // The range tests stand before the array access and guard its index.
    if (slot < 0 || slot >= kSlots || m_aSlot[static_cast<std::size_t>(slot)].disable.IsShow())
        return false;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    CQelSobItem* item = EquippedItem(Avatar(), slot);
    CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
    return moves && moves->IsEnable() && icon && icon->IsDragAndDropPossible();
}

// Records which slot is the source of a drag; OnSlotPaint draws the gray cover as long as the
// index is not negative. Hiding ignores the slot number, and an out-of-range slot hides the cover
// too.
void CStatusAvatarTab::ShowPickedUp(bool show, int slot)
{
    if (!show || slot < 0 || slot >= kSlots) {
        m_iPickedUpSlot = -1;
        return;
    }
    m_iPickedUpSlot = slot;
    const CRectangle screen = m_pRoot->GetScreenRect();
    const CRectangle& r = m_aSlot[static_cast<std::size_t>(slot)].rect;
    // Computed from the slot's own rectangle and not from the icon's, which may be inset by a
    // press.
    m_surGrayed.SetRect(
        CRectangle(screen.left + r.left, screen.top + r.top, screen.left + r.right, screen.top + r.bottom));
}

// Only arms an action: it remembers the slot in m_iLeftPress or m_iRightPress, and OnMouseUp acts
// if the button is let go over that same slot. The capture taken here is given back in OnMouseUp
// or by the released helper.
void CStatusAvatarTab::OnMouseDown(const CKey& key)
{
    using namespace cstatusavatartab_detail;
    const CRectangle screen = m_pRoot->GetScreenRect();
    // The key's coordinates are relative to the root, while GetEquipSlotIdx expects screen
    // coordinates, so the root's origin is added first.
    const int s = GetEquipSlotIdx(screen.left + static_cast<int>(key.m_fX), screen.top + static_cast<int>(key.m_fY));
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const bool dragging = moves && moves->IsPickedUp();
    // Cancels the whole gesture: both armed slots, the inset icon and the mouse capture go
    // together, so that none is left over from a dropped press.
    const auto released = [this] {
        m_iLeftPress = m_iRightPress = -1;
        RestorePressed();
        m_pRoot->ReleaseMouse();
    };
    // Checked before anything is armed or drawn, so a refused click on this slot also cancels a
    // press begun earlier with the other button.
    if (s == kGaugelSlot && !Logic_CanMouseInput_in_Tutorial(kTutorialGaugel)) {
        released();
        return;
    }
    // No press effect during a drag, because the click is then meant to put the carried icon down.
    if (s >= 0 && !dragging) {
        m_iPressedSlot = s;
        DrawPressed();
    }
    // The index is tested first, as -1 stands for a click between the slots.
    const bool enabled = s >= 0 && !m_aSlot[static_cast<std::size_t>(s)].disable.IsShow();
    if (key.m_nID == 1) {
        // A right press is armed only if there is an item to take off, and not while an icon is
        // being carried.
        if (Mode() == CDialogManager::DIALOGMODE_UNKNOWN && enabled && !dragging && EquippedItem(Avatar(), s))
            m_iRightPress = s;
    } else if (key.m_nID == 0) {
        // During a drag any enabled slot will do, even an empty one, as it is the target. Without
        // a drag an armed slot does not prove that an item is there, which is why OnMouseUp looks
        // it up again.
        if (dragging
                ? enabled
                : (s >= 0 && (Mode() <= CDialogManager::DIALOGMODE_ITEM_IDENTIFICATION2 || IsEnableEquipPickUp(s))))
            m_iLeftPress = s;
    }
    m_pRoot->CaptureMouse();
    // Pressing both buttons cancels both. With the left armed on slot 2, a right press armed on
    // slot 3 sets both back to -1, and neither release then acts.
    if (m_iLeftPress >= 0 && m_iRightPress >= 0)
        released();
}

// Carries out what OnMouseDown armed, provided the pointer is still over the same slot. What a
// left click means is chosen here from the drag state and the dialog mode at the time of release.
void CStatusAvatarTab::OnMouseUp(const CKey& key)
{
    using namespace cstatusavatartab_detail;
    const CRectangle screen = m_pRoot->GetScreenRect();
    const int s = GetEquipSlotIdx(screen.left + static_cast<int>(key.m_fX), screen.top + static_cast<int>(key.m_fY));
    // The inset and the capture are undone before any early return, so every way out leaves them
    // cleared.
    RestorePressed();
    m_pRoot->ReleaseMouse();
    // Letting go between the slots, or after the tab has been hidden, drops both armed presses
    // without an action.
    if (s < 0 || !m_pRoot->IsVisibleTruly()) {
        m_iLeftPress = m_iRightPress = -1;
        return;
    }
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const auto slot = static_cast<std::uint8_t>(s);
    if (key.m_nID == 1) {
        // A right click takes the item off into the first free bag slot.
        if (Mode() == CDialogManager::DIALOGMODE_UNKNOWN && s == m_iRightPress) {
            // Filled by the search below: the number of the bag, then the free place inside it.
            int bag = 0, free = 0;
            CQelSobAvatar* avatar = Avatar();
            CQelSobItem* item = EquippedItem(avatar, s);
            // The search comes before the test for an item, so full bags raise the alarm first.
            if (!Logic_FindEmptyItemSlot(&bag, &free)) {
                if (CAlarmManager* alarms = CAlarmManager::GetInstance())
                    alarms->AlarmMessage("DST_ITEM_CAN_NOT_UNEQUIP_BAG_FULL");
            } else if (item) {
                CQelSobItemAttr* attr = item->GetItemAttr();
                // The whole stack moves, or a count of 1 if the item has no attributes. The
                // destination is named by the bag's own handle, which GetBagItem gets from the bag
                // number. The avatar needs no test here, since an item was found through it.
                Logic_ItemMoveProc(item->GetSerialID(), PLACE_EQUIP, slot, PLACE_BAGCHILD,
                                   avatar->GetInventory()->GetBagItem(bag), static_cast<std::uint8_t>(free),
                                   attr ? attr->m_byStackCount : 1);
            }
        }
        m_iRightPress = -1;
        return;
    }
    // Other buttons end the press effect above but leave the armed slots as they are.
    if (key.m_nID != 0)
        return;
    const bool here = s == m_iLeftPress;
    // Forgotten before acting, so one press can lead to at most one action.
    m_iLeftPress = -1;
    if (!here || !moves)
        return;
    // A carried icon takes precedence: the click then puts it down and never starts a repair or a
    // new drag.
    if (moves->IsPickedUp()) {
        if (Mode() == CDialogManager::DIALOGMODE_UNKNOWN)
            moves->IconMovePutDown(PLACE_EQUIP, kNone, static_cast<std::uint32_t>(s));
    } else if (Mode() == CDialogManager::DIALOGMODE_ITEM_REPAIR) {
        Logic_ItemRepairProc(kEquipContainer, slot);
    } else if (Mode() == CDialogManager::DIALOGMODE_UNKNOWN) {
        CQelSobItem* item = EquippedItem(Avatar(), s);
        CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
        CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
        // The gray cover appears only if the move manager accepted the pick-up. The message
        // g_EventPickedUpHide with PLACE_EQUIP removes it again.
        if (item && moves->IconMovePickUp(item->GetSerialID(), PLACE_EQUIP, static_cast<std::uint32_t>(s),
                                          attr ? attr->m_byStackCount : 1, icon ? icon->GetImage() : nullptr))
            ShowPickedUp(true, s);
    }
}

// Takes screen coordinates and returns the slot number, or -1 for the gaps and before Create has
// found the root. With the root at (100, 50), the point (296, 290) becomes (196, 240) and hits
// slot 0, while (297, 290) becomes (197, 240) and misses it, because the right edge is excluded.
int CStatusAvatarTab::GetEquipSlotIdx(int x, int y) const
{
    if (!m_pRoot)
        return -1;
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (int i = 0; i < kSlots; ++i) {
        const CRectangle& r = m_aSlot[static_cast<std::size_t>(i)].rect;
        const int lx = x - screen.left, ly = y - screen.top;
        if (lx >= r.left && lx < r.right && ly >= r.top && ly < r.bottom)
            return i;
    }
    return -1;
}

// Null for a number outside the slots, so the result needs a check unless the number is known to
// be valid.
const char* CStatusAvatarTab::GetEquipSlotKey(int slot)
{
    return slot >= 0 && slot < kSlots ? kSlotPlaces[slot].key : nullptr;
}

// Rebuilds every slot from the inventory instead of applying single changes, so it can be called
// repeatedly. Without an avatar the slots keep what they showed before.
void CStatusAvatarTab::UpdateEquipData()
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar)
        return;
    for (int i = 0; i < kSlots; ++i) {
        SSlot& slot = m_aSlot[static_cast<std::size_t>(i)];
        CQelSobItem* item = EquippedItem(avatar, i);
        CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
        gui::CTexture* image = icon ? icon->GetImage() : nullptr;
        // The power-reading device put on or taken off: the tutorial hears of it and a reading on show ends.
        if (i == kGaugelSlot && m_bDeviceWorn != (item != nullptr)) {
            // Stored before the notices go out; repeated updates with the device in the same state
            // then send nothing.
            m_bDeviceWorn = item != nullptr;
            Logic_SendTutorialCondition(m_bDeviceWorn ? kTutorialDeviceOn : kTutorialDeviceOff, -1);
            CQelSLEventGenerator::GaugelEvent(0, 0, 0, 0, 0, 0, 0, 0, 0);
        }
        // An empty slot also loses its disable mark, so it can serve as a drop target again.
        if (!item) {
            slot.bIcon = false;
            slot.icon.UnsetTexture();
            slot.disable.Show(false);
            slot.fritz.Show(false);
            continue;
        }
        // An item whose icon has no picture is still worn: its wear mark shows all the same.
        slot.bIcon = image != nullptr;
        if (image)
            slot.icon.SetTexture(image, 0);
        else
            slot.icon.UnsetTexture();
        // Worn out or expired items carry a mark; nearly worn out ones a lighter one.
        auto* attr = dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr());
        const char* mark = nullptr;
        // Expiry is tested before durability, so an expired item gets the full mark even in
        // perfect condition.
        if (attr && attr->IsTimeLimited() && attr->m_nRemainTime < 1) {
            mark = "srfFritzSlotEffect";
        } else if (attr && attr->m_byMaxDurability > 0) {
            // The branch is entered only with a maximum above zero, which keeps the division below
            // valid and leaves items without durability unmarked. Of a maximum of 100, 0 left
            // gives the full mark, 25 gives 0.25 and the lighter mark, and 40 gives 0.4 and none.
            if (attr->m_byDurability == 0)
                mark = "srfFritzSlotEffect";
            else if (static_cast<float>(attr->m_byDurability) / static_cast<float>(attr->m_byMaxDurability) <= 0.3f)
                mark = "srfHalfFritzSlotEffect";
        }
        if (mark) {
            slot.fritz.SetSurface(
                CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface("GameCommon.srf", mark));
            // Run after the surface has been exchanged, so the mark has its slot's rectangle
            // before it is shown.
            PlaceSurfaces();
        }
        slot.fritz.Show(mark != nullptr);
    }
    // The slot under the pointer describes what it holds now.
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // Refreshes the description only if the info window was last requested by this dialog;
    // otherwise it would push out a window belonging to another one.
    if (m_iHoverSlot >= 0 && info && info->GetRequestGui() == kStatusDialog)
        ShowSlotInfo(*info, m_iHoverSlot);
}

// Describes the worn item, or just the slot's name if the slot is empty. The slot number indexes
// the array directly, so it must be valid; both callers pass a slot under the pointer.
void CStatusAvatarTab::ShowSlotInfo(CInfoWndManager& info, int slot)
{
    const CRectangle screen = m_pRoot->GetScreenRect();
    const CRectangle& r = m_aSlot[static_cast<std::size_t>(slot)].rect;
    if (CQelSobItem* item = EquippedItem(Avatar(), slot)) {
        info.ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_ITEM, screen.left + r.left, screen.top + r.top, item,
                            kStatusDialog);
        return;
    }
    // Static because the info window receives a bare pointer to the characters, which must stay
    // valid after this method returns. The next empty slot described overwrites the text.
    static std::wstring name;
    name = DisplayText(GetEquipSlotKey(slot));
    info.ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, screen.left + r.left, screen.top + r.top,
                        name.data(), kStatusDialog);
}

// Writes the avatar's figures into the boxes by name. With no avatar or no avatar attributes, the
// old texts stay.
void CStatusAvatarTab::UpdateStatData()
{
    CQelSobAvatar* avatar = Avatar();
    auto* attr = avatar ? dynamic_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr()) : nullptr;
    if (!attr)
        return;
    // Gathering the values as long long lets one loop print fields of different types.
    const struct {
        const char* box;
        long long value;
    } values[] = {
        {"sttSTR", attr->m_wStr},
        {"sttDEX", attr->m_wDex},
        {"sttCON", attr->m_wCon},
        {"sttENG", attr->m_wEng},
        {"sttSOL", attr->m_wSol},
        {"sttFOC", attr->m_wFoc},
        {"sttPhysicalAttack", attr->m_wPhysicalOffence},
        {"sttPhysicalDefence", attr->m_wPhysicalDefence},
        {"sttPhysicalCritical", attr->m_wPhysicalCriticalRate},
        {"sttEnergyAttack", attr->m_wEnergyOffence},
        {"sttEnergyDefence", attr->m_wEnergyDefence},
        {"sttEnergyCritical", attr->m_wEnergyCriticalRate},
        {"sttAttackRate", attr->m_wAttackRate},
        {"sttDodgeRate", attr->m_wDodgeRate},
    };
    for (const auto& value : values)
        SetText(value.box, Number(value.value).c_str());
    SetText("sttName", attr->m_wstrName.c_str());
    SetText("sttLevel", Number(attr->m_byLevel).c_str());
    SetText("sttClass", Logic_GetClassName(attr->m_byClass).c_str());
    SetText("sttAP", Number(attr->GetAP()).c_str());
    wchar_t text[128];
    std::swprintf(text, std::size(text), L"%u / %u", attr->m_uiLp, attr->m_uiMaxLp);
    SetText("sttLP", text);
    std::swprintf(text, std::size(text), L"%u / %u", attr->m_uiEp, attr->m_uiMaxEp);
    SetText("sttEP", text);
    // A goal of zero is shown as the maximum and leaves the second box blank. The return also
    // skips the width check below, which would otherwise handle numbers that are not on show.
    if (attr->m_uiMaxExp == 0) {
        SetText("sttEXP_Cur", L"MAX EXP");
        SetText("sttEXP_Max", L"");
        return;
    }
    // The temporary string from DisplayText lives until the end of the full expression, so its
    // pointer is valid throughout the formatting.
    std::swprintf(text, std::size(text), L"%ls : %u", DisplayText("DST_STATUS_CURRENT_EXP").c_str(), attr->m_uiExp);
    SetText("sttEXP_Cur", text);
    std::swprintf(text, std::size(text), L"%ls : %u", DisplayText("DST_STATUS_GOAL_EXP").c_str(), attr->m_uiMaxExp);
    SetText("sttEXP_Max", text);
    // A box too narrow for its label shows the bare number.
    for (const auto& [box, value] : {std::pair{"sttEXP_Cur", attr->m_uiExp}, std::pair{"sttEXP_Max", attr->m_uiMaxExp}})
        if (gui::CStaticBox* target = Box(box); target && target->GetFitWidthToString() > target->GetWidth())
            target->SetText(Number(value).c_str());
}

// Shows the name of the title stored in the avatar info. That field has to be up to date before
// the call, as UpdateCharTitle takes care to do.
void CStatusAvatarTab::SetCharTitleText()
{
    const _SAvatarInfo* info = AvatarInfo();
    const std::uint32_t title = info ? info->uiCurrentCharTitle : kNone;
    std::wstring text;
    // Both 0 and kNone count as no title, as does missing avatar info.
    if (title == kNone || title == 0) {
        text = DisplayText("DST_CHARTITLE_NOSELECT");
    } else {
        CTableContainer* tables = API_GetTableContainer();
        CTextAllTable* texts = tables ? tables->GetTextAllTable() : nullptr;
        CTextTable* names = texts ? texts->GetTextTable(kAvatarTitleTexts) : nullptr;
        // The title's record holds only the number of its name; the text itself comes from a
        // separate text table. If either lookup fails, the box goes blank instead of showing the
        // "not selected" text.
        const auto* record = tables ? dynamic_cast<const sCHARTITLE_TBLDAT*>(
                                          tables->GetTable(CTableContainer::TABLE_CHAR_TITLE)->FindData(title))
                                    : nullptr;
        if (!record || !names || !names->GetText(record->dwName, &text))
            text.clear();
    }
    SetText("sttCharActiveTitle", text.c_str());
}

// Records that a title was gained or lost. Gaining one does not select it; losing the one in use
// also clears it from the tab and from the player.
void CStatusAvatarTab::UpdateCharTitle(std::uint32_t titleId, bool removed)
{
    if (titleId == 0 || titleId == kNone)
        return;
    // Title numbers start at 1 and flags at 0, so title 12 uses flag 11. The test above rules out
    // 0, which would give flag -1.
    const int flag = static_cast<int>(titleId) - 1;
    if (CQelOtherParam* titles = Avatar() ? Avatar()->GetOtherParam() : nullptr) {
        if (removed)
            titles->UnSetCharTitleValue(flag);
        else
            titles->SetCharTitleValue(flag);
    }
    _SAvatarInfo* info = AvatarInfo();
    // Everything below concerns only the loss of the title currently in use.
    if (!removed || !info || info->uiCurrentCharTitle != titleId)
        return;
    // Cleared before SetCharTitleText, which reads this very field.
    info->uiCurrentCharTitle = kNone;
    SetCharTitleText();
    if (auto* player = dynamic_cast<CQelSobPlayer*>(Avatar())) {
        player->SetCharTitle(info->byCharTitleFlag != 0, kNone);
        Logic_SetHeadNameColor(player);
    }
}

// Sets the panel's mark and stores the attribute in m_stBattleAttr, which the info window is later
// given. No weapon, or one without item attributes, counts as attribute 0.
void CStatusAvatarTab::RefreshBattleAttributeMark()
{
    CQelSobAvatar* avatar = Avatar();
    if (!avatar || !m_pBattleAttr)
        return;
    // The avatar fights with its weapon's attribute.
    CQelSobItem* weapon = EquippedItem(avatar, 0);
    auto* attr = weapon ? dynamic_cast<CQelSobItemAttr*>(weapon->GetSobAttr()) : nullptr;
    m_stBattleAttr.byBattleAttribute = attr ? attr->m_byBattleAttribute : 0;
    Logic_SetBattleAttributeMark(m_pBattleAttr, m_stBattleAttr.byBattleAttribute, false);
}

// The mark comes first because it stores the value that a reopened chart receives.
void CStatusAvatarTab::RefreshBattleAttribute()
{
    RefreshBattleAttributeMark();
    OnBattleAttributeRefresh();
}

// Brings an open chart up to date but never opens one that was not on show.
void CStatusAvatarTab::OnBattleAttributeRefresh()
{
    if (!m_pBattleAttr)
        return;
    const CRectangle panel = m_pBattleAttr->GetScreenRect();
    // With the pointer over the panel the chart shows the weapon's side, the same choice as on
    // entering it.
    if (CMouse::m_nX >= panel.left && CMouse::m_nX < panel.right && CMouse::m_nY >= panel.top &&
        CMouse::m_nY < panel.bottom)
        m_stBattleAttr.eDisplayKind = stINFOWND_BATTLEATTR::DISPLAY_WEAPON;
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || !ShowsBattleAttribute(*info))
        return;
    // The open chart is closed and requested again with the current data. The pointer passed is to
    // a member, so it remains valid after the call.
    info->ShowInfoWindow(false, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
    info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_BATTLEATTR, panel.left, panel.top, &m_stBattleAttr,
                         kStatusDialog);
}

// Both tests are needed: the slots' item and text descriptions carry the same requester number, so
// the number alone would not tell a chart from those.
bool CStatusAvatarTab::ShowsBattleAttribute(const CInfoWndManager& info)
{
    return info.GetRequestGui() == kStatusDialog && info.GetInfoWndState() == CInfoWndManager::INFOWND_STATE_BATTLEATTR;
}

void CStatusAvatarTab::OnMouseBattleAttrEnter(gui::CComponent*)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || !m_pBattleAttr)
        return;
    m_stBattleAttr.eDisplayKind = stINFOWND_BATTLEATTR::DISPLAY_WEAPON;
    const CRectangle panel = m_pBattleAttr->GetScreenRect();
    info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_BATTLEATTR, panel.left, panel.top, &m_stBattleAttr,
                         kStatusDialog);
}

// Closes the window only while it still shows this tab's chart, as another request may have
// replaced it in the meantime.
void CStatusAvatarTab::OnMouseBattleAttrLeave(gui::CComponent*)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && ShowsBattleAttribute(*info))
        info->ShowInfoWindow(false, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

// Sorts incoming messages by id. Branches that read a structure require a payload, and most of
// them then compare its serial with the avatar's, because the same messages can concern other
// characters.
void CStatusAvatarTab::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobInfoUpdate && msg.pData) {
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        CQelSobAvatar* avatar = Avatar();
        // An update that arrives while the tab is not visible is dropped, not kept for later.
        if (!avatar || update.hSerialId != avatar->GetSerialID() || !m_pRoot->IsVisibleTruly())
            return;
        // Two separate tests and no else, since one message can carry both bits.
        if (update.uiUpdateType & kUpdateEquip)
            UpdateEquipData();
        if (update.uiUpdateType & kUpdateStat) {
            UpdateStatData();
            RefreshBattleAttribute();
        }
    } else if (msg.Id == g_EventSobEquipChange && msg.pData) {
        const std::uint32_t serial = static_cast<const SQelEventSobEquipChange*>(msg.pData)->hSerialId;
        CQelSobAvatar* avatar = Avatar();
        // A change of equipment on the avatar's current target refreshes the attribute as well,
        // not just one on the avatar itself.
        if (avatar && (serial == avatar->GetSerialID() || serial == Logic_GetAvatarTargetHandle()))
            RefreshBattleAttribute();
    } else if (msg.Id == g_EventCharRefreshBattleAttributeModifier && msg.pData) {
        // The chart's figures changed: a chart open over the mark shows them at once.
        const auto& refresh = *static_cast<const SQelEventCharRefreshBattleAttributeModifier*>(msg.pData);
        CQelSobAvatar* avatar = Avatar();
        if (avatar && refresh.hSerialId == avatar->GetSerialID())
            RefreshBattleAttribute();
    } else if (msg.Id == g_EventPickedUpHide) {
        // Here the payload field holds the place number itself and is not a pointer, so it is
        // converted back and must not be dereferenced. That is also why this branch does not test
        // it for null.
        if (static_cast<std::uint32_t>(reinterpret_cast<std::intptr_t>(msg.pData)) == PLACE_EQUIP)
            ShowPickedUp(false, -1);
    } else if (msg.Id == g_EventIconMoveClick) {
        ShowIconDestination();
    } else if (msg.Id == g_EventEnableItemIcon && msg.pData) {
        const auto& enable = *static_cast<const SVyrEventEnableItemIcon*>(msg.pData);
        int slot = -1;
        // The device's own place always means slot 5, whatever index the message carries. For
        // ordinary equipment the index is checked against the slot count, and any other place
        // leaves -1 and changes nothing.
        if (enable.ePlace == PLACE_GAUGEL)
            slot = kGaugelSlot;
        else if (enable.ePlace == PLACE_EQUIP && enable.uiSlotIdx < static_cast<std::uint32_t>(kSlots))
            slot = static_cast<int>(enable.uiSlotIdx);
        if (slot >= 0)
            m_aSlot[static_cast<std::size_t>(slot)].disable.Show(enable.bEnable == 0);
    } else if (msg.Id == g_EventSobConvertClass && msg.pData) {
        // The class name is taken from the message and not from the avatar's attributes.
        const auto& convert = *static_cast<const SQelEventSobConvertClass*>(msg.pData);
        CQelSobAvatar* avatar = Avatar();
        if (avatar && convert.hSerialId == avatar->GetSerialID())
            SetText("sttClass", Logic_GetClassName(convert.byClass).c_str());
    }
}

// Slots a dragged bag item may be put into are marked; the end of a drag clears them.
void CStatusAvatarTab::ShowIconDestination()
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    // Clears only the destination bit, so a slot under the pointer keeps its hover highlight.
    if (!moves || !moves->IsPickedUp()) {
        for (SSlot& slot : m_aSlot)
            slot.uiFlags &= ~kDestinationBit;
        return;
    }
    // Only items dragged out of a bag are matched with slots; a drag from elsewhere leaves the
    // marks as they are.
    if (moves->GetSrcPlace() != static_cast<std::uint32_t>(PLACE_BAGCHILD))
        return;
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(moves->GetSrcSerial()));
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    if (!item || !item->IsEquipItem() || !attr || !attr->GetItemTbl())
        return;
    // The item table holds one bit per fitting slot, so an item with the bits of two slots marks
    // both. Slots that do not fit are cleared in the same pass, which removes marks from an
    // earlier drag.
    const std::uint32_t flags = attr->GetItemTbl()->dwEquip_Slot_Type_Bit_Flag;
    for (int i = 0; i < kSlots; ++i) {
        SSlot& slot = m_aSlot[static_cast<std::size_t>(i)];
        if (flags & Logic_ConvertEquipSlotIdxToFlag(static_cast<std::uint8_t>(i)))
            slot.uiFlags |= kDestinationBit;
        else
            slot.uiFlags &= ~kDestinationBit;
    }
}

// Renders the avatar's picture only while the tab is visible. OnPaint then draws the surface that
// was filled here.
void CStatusAvatarTab::UpdateBeforeCamera(float)
{
    CQelSobCharProxy* proxy = Proxy();
    if (!proxy || !m_pRoot->IsVisibleTruly())
        return;
    // The texture wrapper is a member because the surface is given its address. If there is no
    // render or it cannot be loaded, the surface keeps its previous picture.
    if (RwTexture* render = proxy->UIPcStatusWndRender(); render && m_texPreview.Load(render))
        m_surPreview.SetTexture(&m_texPreview, 0);
}

// Keeps the hover bit on the slot under the pointer alone and opens its description once on entry.
// Coordinates arrive relative to the root, as with the mouse buttons.
void CStatusAvatarTab::OnMouseMove(int, int x, int y)
{
    const CRectangle screen = m_pRoot->GetScreenRect();
    const int at = GetEquipSlotIdx(screen.left + x, screen.top + y);
    for (int i = 0; i < kSlots; ++i) {
        SSlot& slot = m_aSlot[static_cast<std::size_t>(i)];
        if (i != at) {
            slot.uiFlags &= ~kHoverBit;
            continue;
        }
        slot.uiFlags |= kHoverBit;
        // Moving within the same slot does not request the info window again.
        if (m_iHoverSlot == i)
            continue;
        m_iHoverSlot = i;
        if (CInfoWndManager* info = CInfoWndManager::GetInstance())
            ShowSlotInfo(*info, i);
    }
    // Passing into a gap between slots ends the hover just like leaving the tab; the handler
    // ignores its argument, so null will do.
    if (at < 0 && m_iHoverSlot >= 0)
        OnMouseLeave(nullptr);
}

void CStatusAvatarTab::OnMouseLeave(gui::CComponent*)
{
    // With no slot hovered the info window is left alone, so a battle attribute chart from the
    // same dialog is not closed from here.
    if (m_iHoverSlot < 0)
        return;
    m_aSlot[static_cast<std::size_t>(m_iHoverSlot)].uiFlags &= ~kHoverBit;
    m_iHoverSlot = -1;
    if (CInfoWndManager* info = CInfoWndManager::GetInstance(); info && info->GetRequestGui() == kStatusDialog)
        info->ShowInfoWindow(false, 0, 0, 0, nullptr, 255);
}

void CStatusAvatarTab::OnMove(int, int)
{
    // After the first move the picture sits three pixels further right.
    m_bMoved = true;
    // Comes before the picture's rectangle is set, because it moves the picture back to its
    // starting offset of 43.
    PlaceSurfaces();
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_surPreview.SetRectWH(screen.left + 46, screen.top + 96, 132, 176);
}

void CStatusAvatarTab::OnPaint()
{
    // The window is placed after its creation; the slots and the picture follow it at every paint.
    PlaceSurfaces();
    // PlaceSurfaces has just applied the offset of 43, so it is corrected to 46 again before the
    // picture is rendered.
    if (m_bMoved) {
        const CRectangle screen = m_pRoot->GetScreenRect();
        m_surPreview.SetRectWH(screen.left + 46, screen.top + 96, 132, 176);
    }
    m_surPreview.Render();
}

// The order gives the layers: all icons first, then the gray cover of the dragged item, then each
// slot's wear mark, disable mark and highlight on top.
void CStatusAvatarTab::OnSlotPaint()
{
    for (SSlot& slot : m_aSlot)
        if (slot.bIcon)
            slot.icon.Render();
    if (m_iPickedUpSlot >= 0)
        m_surGrayed.Render();
    for (SSlot& slot : m_aSlot) {
        if (slot.fritz.IsShow())
            slot.fritz.Render();
        if (slot.disable.IsShow())
            slot.disable.Render();
        // Hover and drop target share one highlight, so either bit is enough and both together
        // still draw it once.
        if (slot.uiFlags != 0)
            slot.focus.Render();
    }
}

void CStatusAvatarTab::OnLeftRotBtnPress(gui::CComponent*)
{
    if (CQelSobCharProxy* proxy = Proxy())
        proxy->PcStatusRotateLeft();
}

void CStatusAvatarTab::OnRightRotBtnPress(gui::CComponent*)
{
    if (CQelSobCharProxy* proxy = Proxy())
        proxy->PcStatusRotateRight();
}

// Serves both spin buttons and ends the rotation that either of them started.
void CStatusAvatarTab::OnRotBtnRelease(gui::CComponent*)
{
    if (CQelSobCharProxy* proxy = Proxy())
        proxy->PcStatusRotateStop();
}

// Stores the starting point relative to the drag button, the same measure as the x that
// OnDragRotMouseMove receives, so the first step does not jump.
void CStatusAvatarTab::OnDragRotBtnPress(gui::CComponent*)
{
    m_iDragX = CMouse::m_nX - m_pCharDrag->GetScreenRect().left;
}

void CStatusAvatarTab::OnDragRotMouseMove(int flags, int x, int)
{
    // While the flag bit is not set the position is merely followed, so a later drag starts from
    // the pointer's latest place.
    if ((flags & 1) == 0) {
        m_iDragX = x;
        return;
    }
    // Turns by the distance since the last move, times 1.5: from 40 to 50 passes 15. The position
    // is stored afterwards, so each step counts only its own distance.
    if (CQelSobCharProxy* proxy = Proxy())
        proxy->PcStatusRotate(static_cast<float>(x - m_iDragX) * 1.5f);
    m_iDragX = x;
}

// Works as a toggle: the same button closes the title dialog if it is open.
void CStatusAvatarTab::OnCharTitleBtnClicked(gui::CComponent*)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    if (dialogs->IsOpenDialog(kTitleDialog))
        dialogs->CloseDialog(kTitleDialog, 1);
    else
        dialogs->OpenDialog(kTitleDialog, kNone, 1);
}
