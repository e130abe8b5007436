// The store is indexed by quick-slot id (bar x 12 + slot); keys and the
// touch buttons name displayed positions (row x 12 + slot), and the rows show
// the bars counting down from the bottom row, which shows the current bar.
#include "VyrClient/Client/Main/ui/hud/CQuickSlotGui.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/RwsDebugStream.h"

#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobActionSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQZBSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CFlash.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/UseItemTable.h"

namespace cquickslotgui_detail {
// These four are the icon class ids a slot can hold, as GetClassID returns them. CQuickSlotItem
// keeps the id in m_iIconClass, where 255 stands for an empty slot.
constexpr std::uint32_t kItemIcon = 16;
constexpr std::uint32_t kSkillIcon = 19;
constexpr std::uint32_t kQZBSkillIcon = 20;
constexpr std::uint32_t kActionSkillIcon = 21;
// Where a dragged icon came from, as the move manager reports it. IconPutDownProc copies from the
// bag and the skill window, but swaps two quick slots.
constexpr std::uint32_t kPlaceBag = 2;
constexpr std::uint32_t kPlaceQuickSlot = 6;
constexpr std::uint32_t kPlaceSkillWindow = 7;
// While this dialog is open, IconUseProc refuses to use skill slots.
constexpr int kSkillSelectDialog = 76;
// The mouse message's flag for a held control key.
constexpr int kControlHeld = 8;
// What the tutorial's step is asked about: the slot keys, and the mouse's
// drops, pick-ups and uses on the first slot of bar 0 or any other.
constexpr unsigned kTutorialFirstKey = 5, kTutorialOtherKey = 6;
constexpr unsigned kTutorialFirstDrop = 8, kTutorialFirstPick = 9, kTutorialFirstUse = 10;
constexpr unsigned kTutorialOtherDrop = 11, kTutorialOtherPick = 12, kTutorialOtherUse = 13;
// The bar buttons and the bar keys.
constexpr unsigned kTutorialBarButtons = 7, kTutorialBarKeys = 4;
constexpr int kBagPositions = 5;
// Counts displayed positions with the hidden rows included, so per-position arrays keep their size
// when the number of visible rows changes. It is not the number of stored slots.
constexpr int kPositions = CQuickSlotGui::kRows * CQuickSlotGui::kSlots;

CQelSobAvatar* Avatar()
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    return sl ? sl->GetSobAvatar() : nullptr;
}

// Null while the client's global object is missing. Callers then change their slots locally and
// send nothing.
CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

// Null for a missing icon and also for one whose object is not an item, so it doubles as the item
// test.
CQelSobItem* ItemOf(CQelSobIcon* icon)
{
    return icon ? dynamic_cast<CQelSobItem*>(icon->GetSobObj()) : nullptr;
}

CQelSobItemAttr* ItemAttrOf(CQelSobIcon* icon)
{
    CQelSobItem* item = ItemOf(icon);
    return item ? item->GetItemAttr() : nullptr;
}

std::uint32_t ObjectSerial(CQelSobIcon* icon)
{
    return icon && icon->GetSobObj() ? icon->GetSobObj()->GetSerialID() : CQuickSlotGui::kNone;
}

void Alarm(const char* key)
{
    CVyrAlarmLink::KeyAlarm(key, 0);
}

void EndDrag()
{
    if (CIconMoveManager* moves = CIconMoveManager::GetInstance())
        moves->IconMoveEnd();
}

// Only items a use sends something for may sit in a slot.
bool MayBagItemGoToASlot(CQelSobItem* item)
{
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    // Unidentified items are refused because a slot skips them when it looks for its icon. A
    // time-limited item needs at least 1 of its time left.
    if (!attr || attr->IsNeedToIdentify() || attr->m_byRestrictState == 100 ||
        (attr->IsTimeLimited() && attr->m_nRemainTime < 1))
        return false;
    const sITEM_TBLDAT* record = attr->GetItemTbl();
    if (!record)
        return false;
    // These types are refused before the use record is looked up, so a record with a fitting
    // active type would not let them in.
    switch (record->byItem_Type) {
    case 40:
    case 48:
    case 50:
    case 52:
    case 54:
    case 55:
    case 62:
    case 70: return false;
    default: break;
    }
    // Accepted without a use record; the remaining types must have one.
    if (record->byItem_Type == 34)
        return true;
    const auto* use = SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, record->dwUse_Item_Tblidx);
    // The range is inclusive: active types 2 and 5 pass, 1 and 6 do not, and neither does an item
    // with no use record.
    return use && use->byUse_Item_Active_Type >= 2 && use->byUse_Item_Active_Type <= 5;
}
} // namespace cquickslotgui_detail

using namespace cquickslotgui_detail;

// Returns the slot to its empty state. The icons in the list are borrowed from their objects, so
// dropping the list deletes nothing. The slot id is lost too: a caller that still needs it must
// copy it first.
void CQuickSlotItem::Clear()
{
    m_listObj.clear();
    m_iIconState = 0;
    m_iDisableReasons = 0;
    m_iIconClass = 255;
    m_bySlotId = 255;
}

// Adds to the slot and does not replace: call Clear first to give the slot new content, or call it
// again to pile up more stacks of the same item. It does not look for duplicates, which
// AddItemIcon does through HasSerial.
void CQuickSlotItem::SetItem(std::uint32_t serial, CQelSobIcon* icon, std::uint8_t slotId)
{
    // An id out of range leaves the slot as it was.
    if (slotId >= CQuickSlotGui::kBars * CQuickSlotGui::kSlots) {
        RWS_WARNING(false, "CQuickSlotItem::SetItem : SlotID Error!(" << static_cast<int>(slotId) << ")");
        return;
    }
    m_listObj.push_back({serial, icon});
    m_iIconClass = icon ? static_cast<std::int32_t>(icon->GetClassID()) : 255;
    m_bySlotId = slotId;
}

// Takes out one entry and leaves the class and slot id alone, even when the list becomes empty.
// The caller has to check IsEmpty and call Clear.
bool CQuickSlotItem::UnSetItem(std::uint32_t serial)
{
    const auto it = std::find_if(m_listObj.begin(), m_listObj.end(),
                                 [serial](const _stQUICKSLOTOBJ& o) { return o.hSerial == serial; });
    if (it == m_listObj.end())
        return false;
    m_listObj.erase(it);
    return true;
}

bool CQuickSlotItem::HasSerial(std::uint32_t serial) const
{
    return std::any_of(m_listObj.begin(), m_listObj.end(),
                       [serial](const _stQUICKSLOTOBJ& o) { return o.hSerial == serial; });
}

// Walks from the newest entry back. An item slot skips unidentified stacks: with A, B and C added
// in that order and C unidentified, B is returned. The result can therefore be null although the
// slot is not empty.
CQelSobIcon* CQuickSlotItem::GetFirstIcon() const
{
    for (auto it = m_listObj.rbegin(); it != m_listObj.rend(); ++it) {
        if (m_iIconClass != static_cast<std::int32_t>(kItemIcon))
            return it->pIcon;
        CQelSobItemAttr* attr = ItemAttrOf(it->pIcon);
        if (attr && !attr->IsNeedToIdentify())
            return it->pIcon;
    }
    return nullptr;
}

// The same walk as GetFirstIcon and it must stay the same, or the slot would show one stack and
// use another. The packets, in contrast, name the oldest entry, the front of the list.
std::uint32_t CQuickSlotItem::GetFirstSerialID() const
{
    for (auto it = m_listObj.rbegin(); it != m_listObj.rend(); ++it) {
        if (m_iIconClass != static_cast<std::int32_t>(kItemIcon))
            return it->hSerial;
        CQelSobItemAttr* attr = ItemAttrOf(it->pIcon);
        if (attr && !attr->IsNeedToIdentify())
            return it->hSerial;
    }
    return CQuickSlotGui::kNone;
}

CQuickSlotGui::CQuickSlotGui(const char* name) : CQelPLGui(name) {}

CQuickSlotGui::~CQuickSlotGui()
{
    // Does nothing if Destroy has already unlinked, because UnLinkEvents looks at m_bLinked.
    UnLinkEvents();
}

// Both kinds of label take no input: the slot under them gets the clicks.
void CQuickSlotGui::CreateSlotLabels()
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    char face[] = "detail";
    // The labels are made for the hidden rows too, so a change of the visible row count only has
    // to show or hide them.
    for (int p = 0; p < kRows * kSlots; ++p) {
        const CRectangle r = SlotRect(p / kSlots, p % kSlots);
        // A strip along the slot's bottom, 10 high and reaching 10 past its right edge: for the
        // first slot, left 1, top 25, right 43, bottom 35.
        auto* stack = new gui::CStaticBox(CRectangle(r.left, r.bottom - 10, r.right + 10, r.bottom), m_pRoot,
                                          surfaces, 132, 0);
        stack->CreateFontStd(face, 75, 0);
        stack->SetTextStyle(4, 0);
        stack->SetEffectMode(2, 0);
        stack->Enable(false);
        // Stays hidden until UpdateAllSlot finds a count to show.
        stack->Show(false);
        m_apStack[p] = stack;
        auto* key = new gui::CStaticBox(r, m_pRoot, surfaces, 36, 0);
        key->CreateFontStd(face, 75, 0);
        key->SetEffectMode(2, 0);
        key->Enable(false);
        m_apKeyName[p] = key;
        // In the middle of the icon, clear of the key name and the count.
        auto* cool =
            new gui::CStaticBox(CRectangle(r.left, r.top, r.right, r.bottom), m_pRoot, surfaces,
                                gui::CStaticBox::TEXT_STYLE_CENTER | gui::CStaticBox::TEXT_STYLE_VERTICALCENTER, 0);
        cool->CreateFontStd(face, 90, 0);
        cool->SetEffectMode(2, 0);
        cool->SetTextColor(0xFFFFFF, 0);
        cool->Enable(false);
        cool->Show(false);
        m_apCool[p] = cool;
    }
    // Has to follow the loop, since it writes into the labels just made.
    RegisterShortCutkeyName();
}

// Writes the key names onto the rows their key sets now serve. The row of a set depends on the
// number of visible rows, so this must run again after that number or the key bindings change.
void CQuickSlotGui::RegisterShortCutkeyName()
{
    CInputActionMap* actions = CInputActionMap::GetInstance();
    // The first action id of each key set; the slot number is added to it. The key for slot 3 of
    // the second set is action 83.
    constexpr unsigned kFirstAction[] = {40, 80, 92};
    for (int set = 0; set < kRows; ++set) {
        // For a set without a row this is -1, which matches no label below, so its names are
        // written nowhere.
        const int row = RowOfKeySet(set);
        for (int k = 0; k < kSlots; ++k) {
            for (int r = 0; r < kRows; ++r)
                if (gui::CStaticBox* label = m_apKeyName[r * kSlots + k]; label && r == row)
                    label->SetText(actions ? actions->GetKeyName(kFirstAction[set] + static_cast<unsigned>(k)).c_str()
                                           : L"");
        }
    }
    // Names on hidden rows may be out of date, so those labels are not shown.
    for (int p = 0; p < kRows * kSlots; ++p)
        if (m_apKeyName[p])
            m_apKeyName[p]->Show(p / kSlots < m_iVisibleRows);
}

// Adds up the identified stacks of an item slot: 20 and 5 give 25. It returns 0 when none of them
// can stack, which the caller takes as no label, so a single unstackable item shows no number.
int CQuickSlotGui::StackCount(const CQuickSlotItem& item)
{
    if (item.m_iIconClass != 16)
        return 0;
    int sum = 0;
    bool stackable = false;
    for (const auto& obj : item.GetObjects()) {
        // Looked up again by serial and not through the stored icon, so a stack whose object is
        // gone is left out of the sum.
        auto* sob = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(obj.hSerial));
        const CQelSobItemAttr* attr = sob ? sob->GetItemAttr() : nullptr;
        if (!attr || attr->IsNeedToIdentify())
            continue;
        sum += attr->m_byStackCount;
        stackable = stackable || (attr->GetItemTbl() && attr->GetItemTbl()->byMax_Stack > 1);
    }
    return stackable ? sum : 0;
}

const gui::CStaticBox* CQuickSlotGui::GetStackLabel(int position) const
{
    // Null for a position out of range and also while the labels do not exist, before Create and
    // after Destroy.
    return position >= 0 && position < kRows * kSlots ? m_apStack[position] : nullptr;
}

const gui::CStaticBox* CQuickSlotGui::GetKeyLabel(int position) const
{
    return position >= 0 && position < kRows * kSlots ? m_apKeyName[position] : nullptr;
}

const gui::CStaticBox* CQuickSlotGui::GetCoolLabel(int position) const
{
    return position >= 0 && position < kRows * kSlots ? m_apCool[position] : nullptr;
}

// Rounded up, so the last second reads 1 and not 0 while the slot still refuses.
void CQuickSlotGui::UpdateCoolLabels()
{
    for (int p = 0; p < kPositions; ++p) {
        gui::CStaticBox* label = m_apCool[p];
        if (!label)
            continue;
        // A position on a hidden row gets no item here, so its label falls through to the hiding
        // below.
        CQuickSlotItem* item = p / kSlots < m_iVisibleRows ? SlotAt(p) : nullptr;
        CQelSobIcon* icon = item ? item->GetFirstIcon() : nullptr;
        // The cooling time counts up towards its maximum, so the difference is what is left: with
        // 10 and 7.4 it is 2.6, shown as 3.
        const float left = icon && icon->GetIconState() == ICON_STATE_COOLING
                               ? icon->GetMaxCoolingTime() - icon->GetCoolingTime()
                               : 0.0f;
        if (left > 0.0f)
            label->SetText(static_cast<int>(std::ceil(left)));
        label->Show(left > 0.0f);
    }
}

// Slots are 32 by 32 on a grid of 35 by 36, measured from the dialog's corner. Row 1, slot 2 gives
// left 71, top 39, right 103, bottom 71. Painting, hit tests, labels and tooltips all use it, so a
// change of layout belongs here.
CRectangle CQuickSlotGui::SlotRect(int row, int slot)
{
    return CRectangle(1 + 35 * slot, 3 + 36 * row, 33 + 35 * slot, 35 + 36 * row);
}

// Builds the window from its files and returns 0 if a needed part is missing. The labels and
// flashes hang under m_pRoot and so come after the lookups. The events are linked last, when a
// handler can find everything it touches.
int CQuickSlotGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\QuickSlot.srf", "gui\\QuickSlot.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pPrev = dynamic_cast<gui::CButton*>(GetComponent("btnSlotPrev"));
    m_pNext = dynamic_cast<gui::CButton*>(GetComponent("btnSlotNext"));
    m_pNum = dynamic_cast<gui::CStaticBox*>(GetComponent("stbNum"));
    // Later code uses the buttons and the number without a test once m_pRoot is set, so all four
    // are required together.
    if (!m_pRoot || !m_pPrev || !m_pNext || !m_pNum)
        return 0;
    // The returned connections are kept in members so that Destroy can drop them.
    m_slotPrev = m_pPrev->SigClicked().Connect(this, &CQuickSlotGui::OnClickedUpRow);
    m_slotNext = m_pNext->SigClicked().Connect(this, &CQuickSlotGui::OnClickedDownRow);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CQuickSlotGui::OnPaint);
    m_slotDown = m_pRoot->SigMouseDown().Connect(this, &CQuickSlotGui::OnMouseDown);
    m_slotUp = m_pRoot->SigMouseUp().Connect(this, &CQuickSlotGui::OnMouseUp);
    m_slotMove = m_pRoot->SigMouseMove().Connect(this, &CQuickSlotGui::OnMouseMove);
    m_slotLeave = m_pRoot->SigMouseLeave().Connect(this, &CQuickSlotGui::OnMouseLeave);
    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    m_surBack.SetSurface(surfaces->GetSurface("QuickSlot.srf", "srfQuickSlotBack"));
    m_surFocus.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotFocusEffect"));
    m_surGrayed.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotGrayedEffect"));
    m_surDisable.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotDisableEffect"));
    for (gui::CRadarEffect& radar : m_aRadar)
        radar.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotGrayedEffect"));
    // Bars are counted from 0 inside and shown from 1.
    m_pNum->SetText(m_iCurrentBar + 1);
    CreateSlotLabels();
    CreateFlashes();
    m_pRoot->SetPriority(32567);
    // From here on the manager calls Update. Destroy has to take the registration back.
    guis->AddUpdateFunc(this);
    LinkEvents();
    return 1;
}

void CQuickSlotGui::Destroy()
{
    // Comes first because it ends in UpdateAllSlot, which writes to the stack labels; these must
    // still exist.
    ClearQuickSlot();
    UnLinkEvents();
    CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
    // Assigning an empty slot lets go of each connection, before the components that send the
    // signals are destroyed.
    m_slotPrev = gui::CSlot();
    m_slotNext = gui::CSlot();
    m_slotPaint = gui::CSlot();
    m_slotDown = gui::CSlot();
    m_slotUp = gui::CSlot();
    m_slotMove = gui::CSlot();
    m_slotLeave = gui::CSlot();
    // OnPaint leaves the last drawn icon's image in this surface; it is let go of here.
    m_surIcon.UnsetTexture();
    DestroyComponents();
    m_pPrev = m_pNext = nullptr;
    m_pNum = nullptr;
    // The labels and flashes hang under the root, so the pointers to them are cleared once the
    // components are destroyed. The methods that use them test for null.
    std::fill(std::begin(m_apStack), std::end(m_apStack), nullptr);
    std::fill(std::begin(m_apKeyName), std::end(m_apKeyName), nullptr);
    std::fill(std::begin(m_apCool), std::end(m_apCool), nullptr);
    std::fill(std::begin(m_apFlash), std::end(m_apFlash), nullptr);
    CQelPLGui::Destroy();
}

// One surface of each kind, placed and drawn slot by slot: the back, the
// icon, the cool-down (the share left, from the top) and the disabled mark.
void CQuickSlotGui::OnPaint()
{
    if (!m_pRoot)
        return;
    const CRectangle dialog = m_pRoot->GetScreenRect();
    // The seconds left change without any event, so they are refreshed with the painting.
    UpdateCoolLabels();
    for (int row = 0; row < m_iVisibleRows; ++row) {
        const int bar = BarOfRow(row);
        for (int slot = 0; slot < kSlots; ++slot) {
            // Two indexes run side by side: the item is found by bar and slot, while the marks,
            // sweeps and held keys belong to the displayed position.
            const int p = row * kSlots + slot;
            const CRectangle r = SlotRect(row, slot);
            const int x = dialog.left + r.left, y = dialog.top + r.top;
            m_surBack.SetRectWH(x, y, 34, 36);
            m_surBack.Render();
            const CQuickSlotItem& item = m_aSlot[bar][slot];
            CQelSobIcon* icon = item.GetFirstIcon();
            if (icon && icon->GetImage()) {
                // A slot held by key or mouse draws its icon 2 smaller on each side, 28 wide where
                // it is otherwise 32.
                const int inset = m_abKeyHeld[p] || (m_bPressedDrawn && m_iPressed == p) ? 2 : 0;
                m_surIcon.SetTexture(icon->GetImage(), 0);
                m_surIcon.SetRectWH(x + inset, y + inset, 32 - 2 * inset, 32 - 2 * inset);
                m_surIcon.Render();
            }
            if (m_aRPMark[p].IsShow()) {
                m_aRPMark[p].SetRectWH(x + 21, y + 21, 12, 12);
                m_aRPMark[p].Render();
            }
            if (m_iHover == p) {
                m_surFocus.SetRectWH(x, y, 32, 32);
                m_surFocus.Render();
            }
            if (m_aRadar[p].m_nRunning) {
                m_aRadar[p].SetPosition(x, y);
                m_aRadar[p].Render();
            }
            // Grayed means that one of the reasons kept by UpdateAllSlot is set. The disabled mark
            // below comes from the slot's icon state, locked or being dragged, and both can show
            // at once.
            if (m_abGrayed[p]) {
                m_surGrayed.SetRectWH(x, y, 32, 32);
                m_surGrayed.Render();
            }
            if (!item.IsEmpty() && item.m_iIconState != 0) {
                m_surDisable.SetRectWH(x, y, 32, 32);
                m_surDisable.Render();
            }
        }
    }
}

void CQuickSlotGui::CreateFlashes()
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    for (int p = 0; p < kPositions; ++p) {
        const CRectangle r = SlotRect(p / kSlots, p % kSlots);
        // The flash reaches 5 past the 32 by 32 slot on each side, which makes it 42 by 42.
        auto* flash = new gui::CFlash(CRectangle(r.left - 5, r.top - 5, r.left + 37, r.top + 37), m_pRoot, surfaces,
                                      "Skill_action.swf", 0, 0, 0);
        flash->Show(false);
        flash->Enable(false);
        m_apFlash[p] = flash;
    }
}

bool CQuickSlotGui::IsFlashShown(int position) const
{
    return position >= 0 && position < kPositions && m_apFlash[position] && m_apFlash[position]->IsVisible();
}

// Starts the blinking at a visible position and returns 0 for any other. A flash already showing
// is left alone, so repeated calls do not set it back.
int CQuickSlotGui::CreateFlashEffect(int position)
{
    if (position < 0 || position >= m_iVisibleRows * kSlots || !m_apFlash[position])
        return 0;
    gui::CFlash* flash = m_apFlash[position];
    if (!flash->IsVisible()) {
        // Every flash starts where the last one stands, so all blink in step.
        flash->GotoFrame(m_uiFlashFrame);
        flash->PlayMovie(1);
        flash->Show(true);
    }
    return 1;
}

// Stops the movie as well as hiding it. Positions outside the visible rows are ignored.
void CQuickSlotGui::DestroyFlashEffect(int position)
{
    if (position < 0 || position >= m_iVisibleRows * kSlots || !m_apFlash[position])
        return;
    m_apFlash[position]->PlayMovie(0);
    m_apFlash[position]->Show(false);
}

int CQuickSlotGui::CreateStackNumber(int position, int count)
{
    if (position < 0 || position >= m_iVisibleRows * kSlots || !m_apStack[position])
        return 0;
    m_apStack[position]->SetText(count);
    m_apStack[position]->Show(true);
    return 1;
}

// True when there is no skill or it asks for no item, which 0xFF marks. Otherwise one of equipment
// slots 0 and 1 must hold an item of the required type; without an inventory the answer is false.
bool CQuickSlotGui::UseableCheck_ItemNeed(const sSKILL_TBLDAT* skill)
{
    if (!skill || skill->byRequire_Item_Type == 0xFF)
        return true;
    CQelSobAvatar* avatar = Avatar();
    CQelInventory* inventory = avatar ? avatar->GetInventory() : nullptr;
    if (!inventory)
        return false;
    for (int slot : {0, 1}) {
        auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(inventory->GetEquipItem(slot)));
        CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
        if (attr && attr->GetItemTbl() && attr->GetItemTbl()->byItem_Type == skill->byRequire_Item_Type)
            return true;
    }
    return false;
}

// Returns the new set of reasons, one bit each. The flags name the bits to work out again and the
// others are kept from old. With old at 5, flags at 1 and enough LP and EP, bit 1 goes and 4
// remains, so the slot stays gray.
std::int32_t CQuickSlotGui::SkillDisableReasons(const sSKILL_TBLDAT* skill, bool combo, std::int32_t old,
                                                std::uint32_t flags) const
{
    std::int32_t mask = old;
    const auto set = [&mask](std::int32_t bit, bool on) { mask = on ? (mask | bit) : (mask & ~bit); };
    CQelSobAvatar* avatar = Avatar();
    if (flags & 1) {
        // A combination is checked against the RP stock and not against the LP and EP of its first
        // skill.
        if (combo) {
            set(1, Logic_GetRpStock(avatar) == 0);
        } else if (skill) {
            // Besides the two costs, a skill with function bit 1 is refused above half of the
            // maximum LP: with a maximum of 1000 it is allowed at 500 and disabled at 501.
            const unsigned int lp = Logic_GetLp(avatar), ep = Logic_GetEp(avatar);
            set(1, skill->dwRequire_LP > lp || ep < skill->wRequire_EP ||
                       ((skill->dwFunction_Bit_Flag & 1) && lp > Logic_GetMaxLp(avatar) / 2));
        }
    }
    if (flags & 2)
        set(2, false);
    if (flags & 4)
        set(4, !UseableCheck_ItemNeed(skill));
    if ((flags & 16) && skill) {
        // Without an avatar there is no state to check against, and the skill counts as disabled.
        const sCHARSTATE_BASE* state = avatar ? avatar->GetServerFullState() : nullptr;
        set(16, !state || !Vyr_IsValidStateToUseSkill(skill->dwTransform_Use_Info_Bit_Flag, 2, 255,
                                                      state->sAspectState.byAspectStateId, state->qwCharCondition,
                                                      false, false, 0, nullptr));
    }
    return mask;
}

// Brings the counts, marks, sweeps and gray state of the visible rows in line with their slots. It
// has to follow any change of content, bar or row count. Flags of 0 keep the known reasons and
// 0xFFFFFFFF works them all out. Slots on hidden bars are not touched.
void CQuickSlotGui::UpdateAllSlot(std::uint32_t flags)
{
    CSkillTable* skills = dynamic_cast<CSkillTable*>(
        API_GetTableContainer() ? API_GetTableContainer()->GetTable(CTableContainer::TABLE_SKILL) : nullptr);
    for (int row = 0; row < m_iVisibleRows; ++row) {
        const int bar = BarOfRow(row);
        for (int slot = 0; slot < kSlots; ++slot) {
            const int p = row * kSlots + slot;
            CQuickSlotItem& item = m_aSlot[bar][slot];
            gui::CStaticBox* stack = m_apStack[p];
            // Everything a former icon may have left at this position is taken off first, so that
            // an empty slot can stop right below.
            m_aRPMark[p].Show(false);
            m_abGrayed[p] = false;
            if (stack)
                stack->Show(false);
            CQelSobIcon* icon = item.GetFirstIcon();
            // A slot whose stacks are all unidentified has entries but no icon, and is shown like
            // an empty one.
            if (item.IsEmpty() || !icon) {
                m_aRadar[p].EndProc();
                continue;
            }
            CQelSob* owner = icon->GetSobObj();
            CQelSobAttr* attr = owner ? owner->GetSobAttr() : nullptr;
            switch (icon->GetClassID()) {
            case kItemIcon:
                if (const int count = StackCount(item); count > 0)
                    CreateStackNumber(p, count);
                break;
            case kSkillIcon: {
                auto* skill = dynamic_cast<CQelSobSkillAttr*>(attr);
                // The mark appears only if the skill takes its bonus automatically and the type is
                // below 7.
                if (skill && skill->m_bRpBonusAuto && skill->m_byRpBonusType < 7) {
                    m_aRPMark[p].SetSurface(Logic_GetSmallRPTypeMark(skill->m_byRpBonusType));
                    m_aRPMark[p].Show(true);
                }
                // The slot's own reasons go in as the old value, so a call for one flag does not
                // lose what earlier calls found out about the others.
                item.m_iDisableReasons =
                    SkillDisableReasons(skill ? skill->m_pSkillTbl : nullptr, false, item.m_iDisableReasons, flags);
                m_abGrayed[p] = item.m_iDisableReasons != 0;
                break;
            }
            case kQZBSkillIcon: {
                auto* combo = dynamic_cast<CQelSobQZBSkillAttr*>(attr);
                const sSKILL_TBLDAT* first = nullptr;
                if (combo && combo->m_pQZBSetTbl && skills)
                    for (const sQZB_SET_STEP& step : combo->m_pQZBSetTbl->aStep)
                        if (step.skill_Tblidx != kNone) {
                            first = static_cast<const sSKILL_TBLDAT*>(skills->FindData(step.skill_Tblidx));
                            break;
                        }
                item.m_iDisableReasons = SkillDisableReasons(first, true, item.m_iDisableReasons, flags);
                m_abGrayed[p] = item.m_iDisableReasons != 0;
                break;
            }
            case kActionSkillIcon: {
                auto* action = dynamic_cast<CQelSobActionSkillAttr*>(attr);
                const sACTION_TBLDAT* record = action ? action->m_pActionTbl : nullptr;
                if (record && record->byAction_Type == 1) {
                    // Among records of action type 1, only the one with ETC type 3 blinks, and
                    // only in attack mode. Any other of that type has its flash stopped; other
                    // action types leave the flash alone.
                    if (record->byETC_Action_Type == 3 && m_bAttackMode)
                        CreateFlashEffect(p);
                    else
                        DestroyFlashEffect(p);
                }
                if (flags & 16) {
                    CQelSobAvatar* avatar = Avatar();
                    const std::uint8_t aspect =
                        avatar ? avatar->GetServerFullState()->sAspectState.byAspectStateId : 255;
                    // While the avatar is transformed with an aspect from 4 to 6, action skills
                    // are locked. The 255 used without an avatar lies outside that range.
                    const bool locked = avatar && Logic_IsTransform(avatar) && aspect >= 4 && aspect <= 6;
                    item.m_iDisableReasons = locked ? (item.m_iDisableReasons | 16) : (item.m_iDisableReasons & ~16);
                }
                m_abGrayed[p] = item.m_iDisableReasons != 0;
                break;
            }
            default: break;
            }
            // Ties the sweep to the icon now at this position, since after a change of bar the old
            // sweep would belong to another slot. Update then feeds it the icon's cooling time.
            if (icon->GetIconState() == ICON_STATE_COOLING)
                m_aRadar[p].StartProc(icon->GetMaxCoolingTime(), 1, 0);
            else
                m_aRadar[p].EndProc();
        }
    }
}

// The reverse of BarOfRow. With three rows and current bar 0, bar 1 is on row 1, so its slot 4 is
// position 16. It gives -1 for a bar that is not on display, and callers must test for that.
int CQuickSlotGui::PositionOf(int bar, int slot) const
{
    for (int row = 0; row < m_iVisibleRows; ++row)
        if (BarOfRow(row) == bar)
            return row * kSlots + slot;
    return -1;
}

void CQuickSlotGui::StopRadarOf(int bar, int slot)
{
    // Sweeps belong to positions, so a bar that is not displayed has none to stop.
    if (const int p = PositionOf(bar, slot); p >= 0)
        m_aRadar[p].EndProc();
}

// Offset from the top row to the row that shows bar 0. With three rows and bar 0 current, that is
// the bottom row and the result is (0, 72). If bar 0 is not displayed the result is (0, 0), the
// same as for the top row.
CPos CQuickSlotGui::GetInitialRowPosOffset() const
{
    for (int row = 0; row < m_iVisibleRows; ++row)
        if (BarOfRow(row) == 0) {
            const CRectangle first = SlotRect(row, 0), top = SlotRect(0, 0);
            return CPos(first.left - top.left, first.top - top.top);
        }
    return CPos(0, 0);
}

// Lets the visible slots blink while an icon that may be dropped on them is being carried, and
// stops the blinking when the drag is over.
void CQuickSlotGui::ShowIconDestination()
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (!moves)
        return;
    if (!moves->IsPickedUp()) {
        for (int p = 0; p < m_iVisibleRows * kSlots; ++p)
            DestroyFlashEffect(p);
        return;
    }
    CQelSob* object = CQelSobManager::Find(moves->GetSrcSerial());
    const std::uint32_t place = moves->GetSrcPlace();
    if (!object || (place != kPlaceSkillWindow && place != kPlaceBag && place != kPlaceQuickSlot))
        return;
    // The same test as in IconPutDownProc, so an item the drop would refuse makes no slot blink.
    if (place == kPlaceBag && !MayBagItemGoToASlot(dynamic_cast<CQelSobItem*>(object)))
        return;
    for (int p = 0; p < m_iVisibleRows * kSlots; ++p)
        CreateFlashEffect(p);
}

// Adds a new stack to each slot, on display or not, that already holds the same item. Nothing is
// sent: the server knows the slot by its front stack, and that does not change.
void CQuickSlotGui::AddItemIcon(std::uint32_t serial)
{
    auto* added = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
    CQelSobItemAttr* addedAttr = added ? added->GetItemAttr() : nullptr;
    if (!addedAttr)
        return;
    for (int bar = 0; bar < kBars; ++bar)
        for (int slot = 0; slot < kSlots; ++slot) {
            CQuickSlotItem& item = m_aSlot[bar][slot];
            // HasSerial guards against a stack being added twice, which would count it twice in
            // StackCount.
            if (item.IsEmpty() || item.m_iIconClass != static_cast<std::int32_t>(kItemIcon) || item.HasSerial(serial))
                continue;
            CQelSobItemAttr* acting = ItemAttrOf(item.GetObjects().front().pIcon);
            if (!acting || acting->GetTblIdx() != addedAttr->GetTblIdx())
                continue;
            item.SetItem(serial, added->GetIcon(), item.m_bySlotId);
            if (bar == m_iCurrentBar)
                UpdateAllSlot(0);
        }
}

// Takes the object out of all slots that hold it; skills pass through here as well as items. An
// item slot with stacks left lives on, and the server is told its new front stack; an emptied slot
// is cleared and unset on the server.
void CQuickSlotGui::DeleteItemIcon(std::uint32_t serial)
{
    CGamePacketGenerator* game = Game();
    for (int bar = 0; bar < kBars; ++bar)
        for (int slot = 0; slot < kSlots; ++slot) {
            CQuickSlotItem& item = m_aSlot[bar][slot];
            if (!item.HasSerial(serial))
                continue;
            // Must come before the removal: the slot's class is still needed here, and Clear
            // resets it.
            if (!m_bNotLoaded && bar == 0 && slot == 0 && item.m_iIconClass == static_cast<std::int32_t>(kSkillIcon) &&
                Logic_CanMouseInput_in_Tutorial(kTutorialFirstDrop))
                Logic_SendTutorialCondition(5, static_cast<int>(kNone));
            // Copied because Clear sets the slot's id to 255 before the packet is sent.
            const auto id = item.m_bySlotId;
            item.UnSetItem(serial);
            if (!item.IsEmpty() && item.m_iIconClass == static_cast<std::int32_t>(kItemIcon)) {
                // With stacks 7 and 9 in the slot and 7 deleted, the packet now names 9.
                SendPacketToSetIcon(bar, slot, item.GetObjects().front().pIcon);
            } else if (item.IsEmpty()) {
                item.Clear();
                if (game && id < kBars * kSlots)
                    game->SendUnsetIconFromQuickSlot(id);
            }
            StopRadarOf(bar, slot);
            Logic_PlayGUISound("System\\SYSTEM_ICON_WASTE.wav");
            if (bar == m_iCurrentBar)
                UpdateAllSlot(0);
        }
}

// States 0, 1 and 2 are stored: free, locked and being dragged. State 3 is a request to end the
// drag and is not stored. The state belongs to the whole slot, although one of its stacks is
// enough to find it.
void CQuickSlotGui::EnableStateIcon(std::uint32_t serial, int state)
{
    bool redraw = false;
    for (int bar = 0; bar < kBars; ++bar)
        for (int slot = 0; slot < kSlots; ++slot) {
            CQuickSlotItem& item = m_aSlot[bar][slot];
            if (!item.HasSerial(serial))
                continue;
            // A finished drag frees the slot but keeps one locked elsewhere disabled.
            if (state == 3) {
                if (item.m_iIconState != 1)
                    item.m_iIconState = 0;
            } else {
                item.m_iIconState = state;
            }
            redraw = redraw || PositionOf(bar, slot) >= 0;
        }
    if (redraw)
        UpdateAllSlot(0);
}

// Tests all rows, hidden ones included, and gives -1 in the gaps between slots. Callers pass the
// result to SlotAt, which turns hidden rows away.
int CQuickSlotGui::GetQuickSlotIdx(int x, int y)
{
    for (int p = 0; p < kPositions; ++p)
        if (SlotRect(p / kSlots, p % kSlots).PtInRect(x, y))
            return p;
    return -1;
}

// Clears more than the tooltip: it also forgets the right button's press, so leaving the slot for
// an empty place cancels the use that a release would bring.
void CQuickSlotGui::HideTooltip()
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    m_iHover = -1;
    m_iRightPressed = -1;
    m_bPressedDrawn = false;
}

void CQuickSlotGui::OnMouseMove(int, int x, int y)
{
    const int p = GetQuickSlotIdx(x, y);
    CQuickSlotItem* item = SlotAt(p);
    CQelSobIcon* icon = item ? item->GetFirstIcon() : nullptr;
    // Covers empty slots, hidden rows and the gaps alike: there is nothing to describe there.
    if (!icon) {
        if (m_iHover >= 0)
            HideTooltip();
        return;
    }
    // The pressed slot looks pressed only while the pointer is back on it.
    if (m_iPressed >= 0)
        m_bPressedDrawn = p == m_iPressed && !m_abKeyHeld[p];
    // Without this the tooltip would be opened again on every small movement inside one slot.
    if (p == m_iHover)
        return;
    m_iHover = p;
    // Tooltip kind for each icon class; 0 is passed for a class not listed.
    int type = 0;
    switch (icon->GetClassID()) {
    case kItemIcon: type = 1; break;
    case kSkillIcon: type = 7; break;
    case kQZBSkillIcon: type = 11; break;
    case kActionSkillIcon: type = 14; break;
    default: break;
    }
    // Slot places are relative to the dialog and the tooltip wants screen coordinates, so the
    // dialog's corner is added.
    const CRectangle r = SlotRect(p / kSlots, p % kSlots);
    const CRectangle dialog = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(1, type, r.left + dialog.left, r.top + dialog.top, icon->GetSobObj(), kDialogId);
}

void CQuickSlotGui::OnMouseLeave(gui::CComponent*)
{
    if (m_iHover >= 0)
        HideTooltip();
}

void CQuickSlotGui::OnMouseDown(const CKey& key)
{
    const int p = GetQuickSlotIdx(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    CQuickSlotItem* item = SlotAt(p);
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const bool dragging = moves && moves->IsPickedUp();
    // The slot must hold something and be free: a locked slot and one being dragged can be neither
    // used nor picked up.
    const bool usable = item && !item->IsEmpty() && item->m_iIconState == 0;
    // m_iPressed marks the slot the mouse holds, for the drawing and against the keys, and is set
    // for empty slots too. The left and right members below decide what a release does. A slot
    // held by its key is not taken by the mouse.
    if (item && !dragging && !m_abKeyHeld[p]) {
        m_iPressed = p;
        m_bPressedDrawn = true;
    }
    if (key.m_nID == 1) {
        if (!dragging && usable) {
            m_iRightPressed = p;
            // A new hold starts with no bonus taken, no time counted and one attempt free.
            m_iMouseRpSlot = -1;
            m_fMouseHoldTime = 0.0f;
            m_bMouseHoldDone = false;
        }
    } else if (key.m_nID == 0) {
        // While dragging, the slot must be able to take the drop; otherwise it must have something
        // to pick up. Both ways ask CheckIconMoveLock, so a locked bar raises its alarm already on
        // the press.
        if (dragging)
            m_iLeftPressed = item && IsEnablePutDown(p) ? p : -1;
        else if (!CheckIconMoveLock())
            m_iLeftPressed = usable ? p : -1;
    }
    // The release comes back here wherever the pointer goes, so a press never outlives its button.
    if (m_pRoot)
        m_pRoot->CaptureMouse();
    // Both buttons down cancels both.
    if (m_iLeftPressed >= 0 && m_iRightPressed >= 0) {
        m_iLeftPressed = m_iRightPressed = -1;
        ReleasePress();
    }
}

// Ends the mouse's hold on a slot, which lets its key work again, and gives the mouse back if this
// window still has it.
void CQuickSlotGui::ReleasePress()
{
    m_iPressed = -1;
    m_bPressedDrawn = false;
    if (m_pRoot && m_pRoot->IsMouseCaptured())
        m_pRoot->ReleaseMouse();
}

void CQuickSlotGui::OnMouseUp(const CKey& key)
{
    const int p = GetQuickSlotIdx(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    // Read first, because ReleasePress clears m_iPressed.
    const bool wasPressed = m_iPressed >= 0;
    ReleasePress();
    // A release outside the slots, or after the window was hidden, cancels the press.
    if (p < 0 || !IsShow()) {
        m_iLeftPressed = m_iRightPressed = -1;
        return;
    }
    if (key.m_nID == 1) {
        m_bMouseHoldDone = false;
        // A hold that took the RP bonus uses nothing more.
        if (p == m_iRightPressed && wasPressed && m_iMouseRpSlot != p &&
            Logic_CanMouseInput_in_Tutorial(p == 0 ? kTutorialFirstUse : kTutorialOtherUse))
            IconUseProc(p);
        m_iRightPressed = -1;
        return;
    }
    if (key.m_nID != 0)
        return;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    CQuickSlotItem* item = SlotAt(p);
    // The tutorial means the first slot of bar 0, which is not position 0 when more rows or
    // another bar are on display.
    const bool firstSlot = p % kSlots == 0 && BarOfRow(p / kSlots) == 0;
    // Press and release must be on the same slot. m_iLeftPressed is set only if the press passed
    // the lock and state tests.
    if (moves && p == m_iLeftPressed) {
        const bool dragging = moves->IsPickedUp();
        if (!Logic_CanMouseInput_in_Tutorial(dragging ? (firstSlot ? kTutorialFirstDrop : kTutorialOtherDrop)
                                                      : (firstSlot ? kTutorialFirstPick : kTutorialOtherPick))) {
            m_iLeftPressed = -1;
            return;
        }
        if (dragging) {
            IconPutDownProc(moves->GetSrcSerial(), moves->GetSrcPlace(), p);
        } else if (item && (key.m_nCode & kControlHeld)) {
            // Control and a click empties the slot instead of picking it up.
            if (!CheckIconMoveLock()) {
                m_aRadar[p].EndProc();
                UnsetIconFromQuickSlot(BarOfRow(p / kSlots), p % kSlots, kNone, 1);
                // Its count, marks and sweep go with it.
                UpdateAllSlot(0);
                // The pointer still rests there: the gone icon's tooltip goes with it.
                if (m_iHover == p)
                    HideTooltip();
            }
        } else if (item && !CheckIconMoveLock()) {
            CQelSobIcon* icon = item->GetFirstIcon();
            // The drag remembers the displayed position, not the stored id. IconPutDownProc turns
            // it back with SlotAt, which works as long as the same bars are on display.
            moves->IconMovePickUp(item->GetFirstSerialID(), kPlaceQuickSlot, static_cast<std::uint32_t>(p), 0,
                                  icon ? icon->GetImage() : nullptr);
        }
    } else if (moves && m_iLeftPressed < 0 && item && moves->IsPickedUp() &&
               item->GetFirstSerialID() == moves->GetSrcSerial()) {
        // Reached by clicking the slot the drag began in. That slot has state 2, so the press was
        // not accepted as a drop, and the click puts the icon back.
        moves->IconMoveEnd();
        return;
    }
    m_iLeftPressed = -1;
}

void CQuickSlotGui::LinkActionMap()
{
    if (CInputActionMap* map = CInputActionMap::GetInstance()) {
        map->LinkSkillQuickSlotChange(this, &CQuickSlotGui::ActionMapQuickSlotChange);
        map->LinkSkillQuickSlotUp(this, &CQuickSlotGui::ActionMapQuickSlotUp);
        map->LinkSkillQuickSlotDown(this, &CQuickSlotGui::ActionMapQuickSlotDown);
        map->LinkSkillQuickSlotExUp(this, &CQuickSlotGui::ActionMapQuickSlotExUp);
        map->LinkSkillQuickSlotExDown(this, &CQuickSlotGui::ActionMapQuickSlotExDown);
        map->LinkSkillQuickSlotEx2Up(this, &CQuickSlotGui::ActionMapQuickSlotEx2Up);
        map->LinkSkillQuickSlotEx2Down(this, &CQuickSlotGui::ActionMapQuickSlotEx2Down);
    }
}

// Has to name the same seven actions as LinkActionMap, or the map keeps a callback into this
// window.
void CQuickSlotGui::UnLinkActionMap()
{
    if (CInputActionMap* map = CInputActionMap::GetInstance()) {
        map->UnLinkSkillQuickSlotChange();
        map->UnLinkSkillQuickSlotUp();
        map->UnLinkSkillQuickSlotDown();
        map->UnLinkSkillQuickSlotExUp();
        map->UnLinkSkillQuickSlotExDown();
        map->UnLinkSkillQuickSlotEx2Up();
        map->UnLinkSkillQuickSlotEx2Down();
    }
}

void CQuickSlotGui::LinkEvents()
{
    // Keeps a second call from linking each handler twice. The flag is set at the end and cleared
    // in UnLinkEvents.
    if (m_bLinked)
        return;
    LinkActionMap();
    LinkMsg(g_EventQuickSlotInfo, nullptr, 0x8000);
    LinkMsg(g_EventQuickSlotGuiMode, nullptr, 0x8000);
    LinkMsg(g_EventQuickSlotLockMode, nullptr, 0x8000);
    LinkMsg(g_EventGameServerChangeOut, nullptr, 0x8000);
    // The action map takes the new keys first, at its higher priority.
    LinkMsg(g_EventActionMapLoadInfo, nullptr, 0x8000);
    LinkMsg(g_EventActionMapUpdateRes, nullptr, 0x8000);
    LinkMsg(g_EventIconMoveClick, nullptr, 0x8000);
    LinkMsg(g_EventSobInfoUpdate, nullptr, 0x8000);
    LinkMsg(g_EventSobCooling, nullptr, 0x8000);
    LinkMsg(g_EventSobItemDelete, nullptr, 0x8000);
    LinkMsg(g_EventSobDeleteQuickSlotIcon, nullptr, 0x8000);
    LinkMsg(g_EventEnableItemIcon, nullptr, 0x8000);
    LinkMsg(g_EventCapsuleLockItemWithoutBag, nullptr, 0x8000);
    LinkMsg(g_EventAvatarTargetStateChange, nullptr, 0x8000);
    LinkMsg(g_EventSobTargetInfoUpdate, nullptr, 0x8000);
    LinkMsg(g_EventChangeWorldConceptState, nullptr, 0x8000);
    LinkMsg(g_EventQuickSlotDelNfy, nullptr, 0x8000);
    LinkMsg(g_EventSobAttackMode, nullptr, 0x8000);
    LinkMsg(g_EventTransform, nullptr, 0x8000);
    LinkMsg(g_EventSkillSelectMode, nullptr, 0x8000);
    // After the inventory has taken the item.
    LinkMsg(g_EventSobItemAdd, nullptr, 0x7000);
    // A lower priority than the 0x8000 links, so handlers linked there have taken the new state
    // before the skills are checked against it.
    LinkMsg(g_EventSobServerUpdateState, nullptr, 0x7900);
    LinkMsg(g_EventSobServerUpdateCondition, nullptr, 0x7900);
    m_bLinked = true;
}

void CQuickSlotGui::UnLinkEvents()
{
    if (!m_bLinked)
        return;
    UnLinkActionMap();
    // The counterpart of the list in LinkEvents: a message added there needs its line here, or it
    // would still reach a window that is gone.
    UnLinkMsg(g_EventQuickSlotInfo);
    UnLinkMsg(g_EventQuickSlotGuiMode);
    UnLinkMsg(g_EventQuickSlotLockMode);
    UnLinkMsg(g_EventGameServerChangeOut);
    UnLinkMsg(g_EventActionMapLoadInfo);
    UnLinkMsg(g_EventActionMapUpdateRes);
    UnLinkMsg(g_EventIconMoveClick);
    UnLinkMsg(g_EventSobInfoUpdate);
    UnLinkMsg(g_EventSobCooling);
    UnLinkMsg(g_EventSobItemDelete);
    UnLinkMsg(g_EventSobDeleteQuickSlotIcon);
    UnLinkMsg(g_EventEnableItemIcon);
    UnLinkMsg(g_EventCapsuleLockItemWithoutBag);
    UnLinkMsg(g_EventAvatarTargetStateChange);
    UnLinkMsg(g_EventSobTargetInfoUpdate);
    UnLinkMsg(g_EventChangeWorldConceptState);
    UnLinkMsg(g_EventQuickSlotDelNfy);
    UnLinkMsg(g_EventSobAttackMode);
    UnLinkMsg(g_EventTransform);
    UnLinkMsg(g_EventSkillSelectMode);
    UnLinkMsg(g_EventSobItemAdd);
    UnLinkMsg(g_EventSobServerUpdateState);
    UnLinkMsg(g_EventSobServerUpdateCondition);
    m_bLinked = false;
}

int CQuickSlotGui::SwitchDialog(bool bOpen)
{
    Show(bOpen);
    return 1;
}

// Handles the messages about the bar as a whole and passes the rest on to HandleSlotEvents. A
// message that arrives without its data goes there too and matches nothing.
void CQuickSlotGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventQuickSlotInfo) {
        LoadQuickSlot();
    } else if (msg.Id == g_EventGameServerChangeOut) {
        ClearQuickSlot();
    } else if (msg.Id == g_EventQuickSlotGuiMode && msg.pData) {
        const auto* mode = static_cast<const SQelEventQuickSlotGuiMode*>(msg.pData);
        // The second extension wins, whatever the first one says: bExpand2 gives three rows,
        // bExpand1 alone two, neither one.
        SetVisibleRowCount(mode->bExpand2 ? 3 : mode->bExpand1 ? 2 : 1);
    } else if (msg.Id == g_EventQuickSlotLockMode && msg.pData) {
        m_bLock = static_cast<const SQelEventQuickSlotLockMode*>(msg.pData)->bLock != 0;
    } else if (msg.Id == g_EventActionMapLoadInfo && msg.pData) {
        if (static_cast<const SQelEventActionMapLoadInfo*>(msg.pData)->byCount != 0)
            RegisterShortCutkeyName();
    } else if (msg.Id == g_EventActionMapUpdateRes && msg.pData) {
        if (static_cast<const SQelEventActionMapUpdateRes*>(msg.pData)->bSuccess != 0)
            RegisterShortCutkeyName();
    } else {
        HandleSlotEvents(msg);
    }
}

void CQuickSlotGui::HandleSlotEvents(RWS::CMsg& msg)
{
    const std::uint32_t avatar = Logic_GetAvatarHandle();
    if (msg.Id == g_EventIconMoveClick) {
        // Here pData is the flag itself and not an address, so it must not be dereferenced.
        const bool picked = reinterpret_cast<std::intptr_t>(msg.pData) != 0;
        ShowIconDestination();
        if (CIconMoveManager* moves = CIconMoveManager::GetInstance())
            EnableStateIcon(moves->GetSrcSerial(), picked ? 2 : 3);
    } else if (msg.Id == g_EventSobInfoUpdate && msg.pData) {
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        if (update.hSerialId != avatar)
            return;
        // One message can carry several bits, so these tests are not exclusive: 0x41 reports an
        // upgraded skill and also checks the LP and EP costs again.
        if (update.uiUpdateType & 0x8004)
            UpdateAllSlot(4);
        if (update.uiUpdateType & 0x40)
            SkillUpgraded(static_cast<int>(update.uiParam1));
        if (update.uiUpdateType & 1)
            UpdateAllSlot(1);
        if (update.uiUpdateType & 0x20000)
            SkillsReset();
    } else if (msg.Id == g_EventSobCooling && msg.pData) {
        const auto& cooling = *static_cast<const SQelEventSobCooling*>(msg.pData);
        CQelSob* object = CQelSobManager::Find(cooling.hSerialId);
        CQelSobIcon* icon = object ? object->GetIcon() : nullptr;
        for (int p = 0; p < m_iVisibleRows * kSlots; ++p) {
            CQuickSlotItem* item = SlotAt(p);
            // One object may sit in several slots, so the search goes on after a match and each
            // visible copy gets its sweep.
            if (!item || !item->HasSerial(cooling.hSerialId))
                continue;
            if (cooling.bStartOrEnd && icon)
                m_aRadar[p].StartProc(icon->GetMaxCoolingTime(), 1, 0);
            else if (!cooling.bStartOrEnd)
                m_aRadar[p].EndProc();
        }
    } else if (msg.Id == g_EventSobItemAdd && msg.pData) {
        AddItemIcon(static_cast<const SQelEventSobItemAdd*>(msg.pData)->hItemSerialId);
    } else if (msg.Id == g_EventSobItemDelete && msg.pData) {
        const std::uint32_t serial = static_cast<const SQelEventSobItemDelete*>(msg.pData)->hItemSerialId;
        // Done while the slot can still be found by this serial. If other stacks remain, the slot
        // would otherwise keep the state set for the one that is gone.
        EnableStateIcon(serial, 0);
        DeleteItemIcon(serial);
    } else if (msg.Id == g_EventSobDeleteQuickSlotIcon && msg.pData) {
        DeleteItemIcon(static_cast<const SQelEventSobDeleteQuickSlotIcon*>(msg.pData)->hSerialId);
    } else if (msg.Id == g_EventEnableItemIcon && msg.pData) {
        const auto& enable = *static_cast<const SVyrEventEnableItemIcon*>(msg.pData);
        // The message names a bag position and a slot in that bag, not an object. Other places are
        // ignored.
        if (enable.ePlace != static_cast<std::int32_t>(kPlaceBag))
            return;
        CQelSobAvatar* sob = Avatar();
        CQelInventory* inventory = sob ? sob->GetInventory() : nullptr;
        // Both indexes are checked against their range before use; a bad one leaves child null and
        // nothing happens.
        auto* bag = inventory && enable.nPlaceIdx >= 0 && enable.nPlaceIdx < kBagPositions
                        ? dynamic_cast<CQelSobItem*>(CQelSobManager::Find(inventory->GetBagItem(enable.nPlaceIdx)))
                        : nullptr;
        CQelSobItem* child = bag && enable.uiSlotIdx < static_cast<std::uint32_t>(bag->GetChildCount())
                                 ? bag->GetChildItem(static_cast<int>(enable.uiSlotIdx))
                                 : nullptr;
        if (child)
            EnableStateIcon(child->GetSerialID(), enable.bEnable ? 0 : 1);
    } else if (msg.Id == g_EventAvatarTargetStateChange) {
        UpdateAllSlot(2);
    } else if (msg.Id == g_EventSobTargetInfoUpdate && msg.pData) {
        if (static_cast<const SQelEventSobTargetChanged*>(msg.pData)->bShow != 0 ||
            Logic_GetAvatarTargetHandle() == kNone)
            UpdateAllSlot(2);
    } else if (msg.Id == g_EventChangeWorldConceptState && msg.pData) {
        const auto& state = *static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        if (static_cast<std::uint32_t>(state.eWorldConcept) == 0x20000 && (state.uiState == 2 || state.uiState == 3))
            UpdateAllSlot(2);
    } else if (msg.Id == g_EventQuickSlotDelNfy && msg.pData) {
        QuickSlotDelNfy(*static_cast<const SVyrEventQuickSlotDelNfy*>(msg.pData));
    } else if (msg.Id == g_EventSobAttackMode && msg.pData) {
        const auto& mode = *static_cast<const SQelEventSobAttackMode*>(msg.pData);
        if (mode.hSerialId == avatar) {
            // Stored before the update, which reads it to decide whether the attack action blinks.
            m_bAttackMode = mode.bAttackMode != 0;
            UpdateAllSlot(0);
        }
    } else if (msg.Id == g_EventTransform || msg.Id == g_EventSobServerUpdateState ||
               msg.Id == g_EventSobServerUpdateCondition) {
        // Each of the three carries the actor's handle first.
        if (msg.pData && *static_cast<const std::uint32_t*>(msg.pData) == avatar)
            UpdateAllSlot(16);
    } else if (msg.Id == g_EventSkillSelectMode && msg.pData) {
        const auto& select = *static_cast<const SQelEventSkillSelectMode*>(msg.pData);
        for (int row = 0; row < m_iVisibleRows; ++row)
            for (int slot = 0; slot < kSlots; ++slot) {
                const CQuickSlotItem& item = m_aSlot[BarOfRow(row)][slot];
                // Compared with the one serial the slot would use. The break after a match leaves
                // only the inner loop, so the remaining rows are still searched.
                if (item.IsEmpty() || item.GetFirstSerialID() != select.hSkillSerial)
                    continue;
                if (select.bOn)
                    CreateFlashEffect(row * kSlots + slot);
                else
                    DestroyFlashEffect(row * kSlots + slot);
                break;
            }
    }
}

// Sends the slots that hold the skill to the server again, because the packet carries the table id
// read from the skill at that moment. Bars that are not displayed are included.
void CQuickSlotGui::SkillUpgraded(int skillSlot)
{
    CQelSobAvatar* avatar = Avatar();
    CQelAvatarSkillContainer* skills = avatar ? avatar->GetSkillContainer() : nullptr;
    CQelSob* skill = skills ? skills->GetSkill(skillSlot) : nullptr;
    if (!skill || !skill->GetIcon())
        return;
    for (int bar = 0; bar < kBars; ++bar)
        for (int slot = 0; slot < kSlots; ++slot) {
            const CQuickSlotItem& item = m_aSlot[bar][slot];
            if (item.IsEmpty() || item.m_iIconClass == static_cast<std::int32_t>(kItemIcon) ||
                item.GetFirstSerialID() != skill->GetSerialID())
                continue;
            SendPacketToSetIcon(bar, slot, skill->GetIcon());
            const int p = PositionOf(bar, slot);
            CInfoWndManager* info = CInfoWndManager::GetInstance();
            // The tooltip is opened again with the new values only if the pointer rests on this
            // slot and the window on show was asked for by this dialog.
            if (p >= 0 && p == m_iHover && info && info->GetRequestGui() == kDialogId) {
                const CRectangle r = SlotRect(p / kSlots, p % kSlots);
                const CRectangle dialog = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
                info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_SKILL, r.left + dialog.left, r.top + dialog.top,
                                     skill, kDialogId);
            }
        }
}

// Empties the skill and combination slots whose object no longer exists, and tells the server.
// Items and action skills are left alone.
void CQuickSlotGui::SkillsReset()
{
    for (int bar = 0; bar < kBars; ++bar)
        for (int slot = 0; slot < kSlots; ++slot) {
            const CQuickSlotItem& item = m_aSlot[bar][slot];
            const bool skillSlot = item.m_iIconClass == static_cast<std::int32_t>(kSkillIcon) ||
                                   item.m_iIconClass == static_cast<std::int32_t>(kQZBSkillIcon);
            if (item.IsEmpty() || !skillSlot || CQelSobManager::Find(item.GetFirstSerialID()))
                continue;
            StopRadarOf(bar, slot);
            // A serial of kNone empties the slot whatever it holds, and the last argument asks for
            // the packet.
            UnsetIconFromQuickSlot(bar, slot, kNone, 1);
        }
    UpdateAllSlot(0);
}

void CQuickSlotGui::QuickSlotDelNfy(const SVyrEventQuickSlotDelNfy& notice)
{
    const int p = notice.bySlotIdx;
    // The slot index is a displayed position, and only a notice with nOrigin set removes an icon.
    // Without it the slots are just drawn anew.
    if (!m_bNotLoaded && notice.nOrigin && p < m_iVisibleRows * kSlots) {
        const bool first = p % kSlots == 0 && BarOfRow(p / kSlots) == 0;
        if (Logic_CanMouseInput_in_Tutorial(first ? kTutorialFirstPick : kTutorialOtherPick) && !CheckIconMoveLock()) {
            m_aRadar[p].EndProc();
            UnsetIconFromQuickSlot(BarOfRow(p / kSlots), p % kSlots, kNone, 1);
        }
    }
    // The icon is still on the pointer when the notice comes from a drag, so that drag has to be
    // ended even if the slot could not be emptied.
    if (notice.nOrigin)
        EndDrag();
    else
        UpdateAllSlot(0);
}

// Fills the slots from the list the server sent with the avatar's data. Slots the list does not
// name stay as they are, and the restored ones are not sent back.
void CQuickSlotGui::LoadQuickSlot()
{
    // Has to come first: SetIconToQuickSlot and UnsetIconFromQuickSlot do nothing while this is
    // set. It is cleared even when there is no list to read.
    m_bNotLoaded = false;
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = sl ? sl->GetAvatarInfo() : nullptr;
    if (!info || !info->bSetQuickSlotInfo)
        return;
    CQelSobAvatar* avatar = Avatar();
    CQelAvatarSkillContainer* skills = avatar ? avatar->GetSkillContainer() : nullptr;
    CGamePacketGenerator* game = Game();
    // The count comes from outside, so it is limited to the size of the list.
    const int count = std::min<int>(info->byQuickSlotInfoCount, static_cast<int>(VYR_MAX_COUNT_QUICK_SLOT));
    for (int i = 0; i < count; ++i) {
        const SQuickSlotKept record = VyrReadKeptQuickSlot(info->abyQuickSlotInfo[i]);
        if (record.bySlot == VYR_QUICK_SLOT_DELETED)
            continue;
        CQelSob* object = nullptr;
        // Items are named by their serial, the three kinds of skills by table id. The numbers are
        // the ones SendPacketToSetIcon writes as the type.
        switch (record.byType) {
        case 0: object = CQelSobManager::Find(record.uiObject); break;
        case 1: object = skills ? skills->GetSkillFromTableId(record.uiObject) : nullptr; break;
        case 2: object = skills ? skills->GetQZBSkillFromTableId(record.uiObject) : nullptr; break;
        case 3: object = skills ? skills->GetActionSkillFromTableId(record.uiObject) : nullptr; break;
        default: break;
        }
        CQelSobIcon* icon = object ? object->GetIcon() : nullptr;
        if (!icon) {
            // The server's slot names what the character no longer has.
            if (game)
                game->SendUnsetIconFromQuickSlot(record.bySlot);
            continue;
        }
        // The stored id splits into bar and slot: 27 is bar 2, slot 3.
        SetIconToQuickSlot(record.bySlot / kSlots, record.bySlot % kSlots, object->GetSerialID(), icon);
    }
    UpdateAllSlot(0xFFFFFFFF);
}

// Replaces the content of a slot in this window only; a caller that wants the server to know sends
// the packet itself. Nothing happens before the slots are loaded, for a place out of range or
// without an icon.
void CQuickSlotGui::SetIconToQuickSlot(int bar, int slot, std::uint32_t serial, CQelSobIcon* icon)
{
    if (m_bNotLoaded || bar < 0 || bar >= kBars || slot < 0 || slot >= kSlots || !icon)
        return;
    if (bar == 0 && slot == 0 && Logic_CanMouseInput_in_Tutorial(kTutorialFirstDrop) &&
        icon->GetClassID() == kSkillIcon)
        Logic_SendTutorialCondition(5, static_cast<int>(kNone));
    CQuickSlotItem& item = m_aSlot[bar][slot];
    const auto id = static_cast<std::uint8_t>(bar * kSlots + slot);
    // SetItem adds to the list, so the old content has to go first.
    item.Clear();
    if (icon->GetClassID() != kItemIcon) {
        item.SetItem(serial, icon, id);
        return;
    }
    CQelSobItem* placed = ItemOf(icon);
    // The placed stack goes in ahead of the others. That makes it the front entry, the one
    // SendSetOrUnset later names to the server.
    item.SetItem(placed ? placed->GetSerialID() : serial, icon, id);
    CQelSobItemAttr* placedAttr = ItemAttrOf(icon);
    CQelSobAvatar* avatar = Avatar();
    CQelInventory* inventory = avatar ? avatar->GetInventory() : nullptr;
    if (!placedAttr || !inventory)
        return;
    // Collects the other stacks of the same item from the bags, so that the slot shows their total
    // and lasts when one stack is used up. With 20 placed and 5 in a bag, the label reads 25.
    for (int pos = 0; pos < kBagPositions; ++pos) {
        auto* bag = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(inventory->GetBagItem(pos)));
        if (!bag)
            continue;
        for (int child = 0; child < bag->GetChildCount(); ++child) {
            CQelSobItem* other = bag->GetChildItem(child);
            CQelSobItemAttr* attr = other ? other->GetItemAttr() : nullptr;
            if (attr && attr->GetTblIdx() == placedAttr->GetTblIdx() && other->GetSerialID() != serial &&
                other != placed)
                item.SetItem(other->GetSerialID(), other->GetIcon(), id);
        }
    }
}

// Tells the server what the slot holds now, so it must be called after the change. IconPutDownProc
// calls it for both ends of a swap.
void CQuickSlotGui::SendSetOrUnset(int bar, int slot)
{
    const CQuickSlotItem& item = m_aSlot[bar][slot];
    if (!item.IsEmpty()) {
        SendPacketToSetIcon(bar, slot, item.GetObjects().front().pIcon);
    } else if (CGamePacketGenerator* game = Game()) {
        game->SendUnsetIconFromQuickSlot(static_cast<std::uint8_t>(bar * kSlots + slot));
    }
}

// With kNone the whole slot is emptied; with a serial only that stack leaves, and the slot stays
// if others remain. The send argument concerns the unset packet alone: a new front stack is
// reported either way.
void CQuickSlotGui::UnsetIconFromQuickSlot(int bar, int slot, std::uint32_t serial, int send)
{
    if (m_bNotLoaded || bar < 0 || bar >= kBars || slot < 0 || slot >= kSlots)
        return;
    CQuickSlotItem& item = m_aSlot[bar][slot];
    const auto id = static_cast<std::uint8_t>(bar * kSlots + slot);
    // Asked before the slot is changed, since Clear resets the class tested here.
    if (bar == 0 && slot == 0 && Logic_CanMouseInput_in_Tutorial(kTutorialFirstDrop) &&
        item.m_iIconClass == static_cast<std::int32_t>(kSkillIcon))
        Logic_SendTutorialCondition(5, static_cast<int>(kNone));
    if (serial == kNone) {
        item.Clear();
    } else {
        item.UnSetItem(serial);
        if (!item.IsEmpty()) {
            // The server names an item slot by one stack: the next one takes over.
            if (item.m_iIconClass == static_cast<std::int32_t>(kItemIcon))
                SendPacketToSetIcon(bar, slot, item.GetObjects().front().pIcon);
            // The slot is still in use, so the unset packet below must not go out.
            return;
        }
        item.Clear();
    }
    if (send)
        if (CGamePacketGenerator* game = Game())
            game->SendUnsetIconFromQuickSlot(id);
}

void CQuickSlotGui::SendPacketToSetIcon(int bar, int slot, CQelSobIcon* icon)
{
    CGamePacketGenerator* game = Game();
    if (!game || !icon)
        return;
    std::uint32_t tblidx = kNone;
    // 255 means not applicable: skills leave place and pos at it.
    std::uint8_t type = 255, place = 255, pos = 255;
    CQelSob* owner = icon->GetSobObj();
    CQelSobAttr* attr = owner ? owner->GetSobAttr() : nullptr;
    switch (icon->GetClassID()) {
    case kItemIcon:
        if (CQelSobItem* item = ItemOf(icon); item && item->GetItemAttr()) {
            tblidx = item->GetItemAttr()->GetTblIdx();
            type = 0;
            // The server's place is one above the parent's slot index, so a parent at index 0 is
            // sent as 1. The item's slot inside it is sent unchanged.
            place = static_cast<std::uint8_t>(item->GetParentItemSlotIdx() + 1);
            pos = static_cast<std::uint8_t>(item->GetItemSlotIdx());
        }
        break;
    case kSkillIcon:
        if (auto* skill = dynamic_cast<CQelSobSkillAttr*>(attr)) {
            tblidx = skill->GetSkillTbl()->tblidx;
            type = 1;
        }
        break;
    case kQZBSkillIcon:
        if (auto* qzb = dynamic_cast<CQelSobQZBSkillAttr*>(attr)) {
            tblidx = qzb->m_uiTblidx;
            type = 2;
        }
        break;
    case kActionSkillIcon:
        if (auto* action = dynamic_cast<CQelSobActionSkillAttr*>(attr)) {
            tblidx = action->m_uiTblidx;
            type = 3;
        }
        break;
    default: break;
    }
    if (type == 255)
        RWS_WARNING(false, "CQuickSlotGui::SendPacketToSetIcon : Invalid SobObject Type");
    game->SendSetIconToQuickSlot(tblidx, static_cast<std::uint8_t>(bar * kSlots + slot), type, place, pos);
}

// Empties the window only. No packet goes out, so what the server keeps is still there for the
// next LoadQuickSlot.
void CQuickSlotGui::ClearQuickSlot()
{
    for (auto& bar : m_aSlot)
        for (CQuickSlotItem& item : bar)
            item.Clear();
    // UpdateAllSlot below reaches just the visible rows; this loop also ends the sweeps of the
    // hidden ones.
    for (gui::CRadarEffect& radar : m_aRadar)
        radar.EndProc();
    UpdateAllSlot(0);
}

// Accepts 1 to kRows and refuses other values without a change. The bottom row goes on showing the
// current bar, and further rows appear above it.
void CQuickSlotGui::SetVisibleRowCount(int rows)
{
    if (rows < 1 || rows > kRows) {
        RWS_WARNING(false, "Quickslot VisibleCount Error!!!");
        return;
    }
    // Needs the old count, so it runs before the member is overwritten.
    SwapKeyInputData(m_iVisibleRows, rows);
    m_iVisibleRows = rows;
    if (m_pRoot) {
        // The height is 39 for one row and 111 for three. The number and the buttons move by the
        // same 36 per row, which keeps them beside the bottom row.
        m_pRoot->SetHeight(36 * rows + 3);
        m_pNum->SetPosition(422, 36 * rows - 24);
        m_pPrev->SetPosition(421, 36 * rows - 34);
        m_pNext->SetPosition(421, 36 * rows - 11);
    }
    // UpdateAllSlot visits visible rows only, so the counts on rows that just went away are hidden
    // here.
    for (int p = rows * kSlots; p < kPositions; ++p)
        if (m_apStack[p])
            m_apStack[p]->Show(false);
    UpdateCoolLabels();
    // Rows that were hidden missed earlier updates, so all reasons are worked out again.
    UpdateAllSlot(0xFFFFFFFF);
    RegisterShortCutkeyName();
    // The dialogs placed against the bar's top follow its new height.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        if (CVyrGlobal* global = CVyrGlobal::GetInstance())
            dialogs->LocationDialogs(global->m_iClientWidth, global->m_iClientHeight);
}

void CQuickSlotGui::SwapKeyInputData(int oldRows, int newRows)
{
    // A held key stays on its slot: rows count from the top, the bottom one keeps the current bar.
    const int shift = ((newRows - oldRows) % kRows + kRows) % kRows;
    if (!shift)
        return;
    const auto move = [shift](auto& values) {
        // Works on a copy, because writing in place would overwrite rows that have not been moved
        // yet.
        auto moved = std::to_array(values);
        for (int p = 0; p < kPositions; ++p)
            moved[static_cast<std::size_t>(((p / kSlots + shift) % kRows) * kSlots + p % kSlots)] = values[p];
        std::copy(moved.begin(), moved.end(), std::begin(values));
    };
    // The four arrays describe one held key together, so they have to move together.
    move(m_abKeyHeld);
    move(m_afHoldTime);
    move(m_abRpBonusDone);
    move(m_abRpBonusResult);
}

void CQuickSlotGui::ChangeBar(bool next)
{
    // Going back adds kBars - 1 instead of subtracting 1, which keeps the value from turning
    // negative: from bar 0 it leads to the last bar.
    m_iCurrentBar = (m_iCurrentBar + (next ? 1 : kBars - 1)) % kBars;
    if (m_pNum)
        m_pNum->SetText(m_iCurrentBar + 1);
    // The slots now on display may not have been checked while their bar was hidden, so all flags
    // are passed.
    UpdateAllSlot(0xFFFFFFFF);
}

void CQuickSlotGui::OnClickedUpRow(gui::CComponent*)
{
    if (Logic_CanMouseInput_in_Tutorial(kTutorialBarButtons))
        ChangeBar(false);
}

void CQuickSlotGui::OnClickedDownRow(gui::CComponent*)
{
    if (Logic_CanMouseInput_in_Tutorial(kTutorialBarButtons))
        ChangeBar(true);
}

// Returns 1 even when the tutorial forbids the change.
int CQuickSlotGui::ActionMapQuickSlotChange(unsigned int next)
{
    if (Logic_CanKeybaordInput_in_Tutorial(kTutorialBarKeys))
        ChangeBar(next != 0);
    return 1;
}

// Bars count up from the bottom row: with three rows and current bar 1, row 2 shows bar 1 and row
// 1 shows bar 2. After the last bar it starts again at 0. A row that is not visible gives -1.
int CQuickSlotGui::BarOfRow(int row) const
{
    if (row < 0 || row >= m_iVisibleRows)
        return -1;
    return (m_iCurrentBar + m_iVisibleRows - 1 - row) % kBars;
}

// The first key set serves the bottom row whatever the row count. The second serves the row above
// it, row 0 of two or row 1 of three, and the third needs all three rows. A set without a row
// gives -1.
int CQuickSlotGui::RowOfKeySet(int set) const
{
    switch (set) {
    case 0: return m_iVisibleRows - 1;
    case 1: return m_iVisibleRows == 2 ? 0 : m_iVisibleRows == 3 ? 1 : -1;
    case 2: return m_iVisibleRows == 3 ? 0 : -1;
    default: return -1;
    }
}

// The common way from a displayed position to its stored slot. It gives null for -1, for positions
// past the end and for hidden rows, which is why the mouse code can pass on an untested index.
CQuickSlotItem* CQuickSlotGui::SlotAt(int position)
{
    if (position < 0 || position >= kPositions)
        return nullptr;
    const int bar = BarOfRow(position / kSlots);
    return bar < 0 ? nullptr : &m_aSlot[bar][position % kSlots];
}

// Marks the slot as held and starts its timer. The use itself waits for KeyUp, since a longer hold
// may ask for the RP bonus instead.
int CQuickSlotGui::KeyDown(int set, unsigned int key)
{
    // The tutorial's step may allow only the first slot's key, or none.
    if (!Logic_CanKeybaordInput_in_Tutorial(set == 0 && key == 0 ? kTutorialFirstKey : kTutorialOtherKey))
        return 1;
    const int row = RowOfKeySet(set);
    if (row < 0 || key >= static_cast<unsigned>(kSlots))
        return 1;
    const int position = row * kSlots + static_cast<int>(key);
    // The mouse holds that slot already.
    if (position == m_iPressed || m_abKeyHeld[position])
        return 1;
    m_abKeyHeld[position] = true;
    m_afHoldTime[position] = 0.0f;
    m_abRpBonusDone[position] = false;
    m_abRpBonusResult[position] = false;
    return 1;
}

// Repeats the checks of KeyDown, because the tutorial step or the number of rows may have changed
// while the key was down.
int CQuickSlotGui::KeyUp(int set, unsigned int key)
{
    if (!Logic_CanKeybaordInput_in_Tutorial(set == 0 && key == 0 ? kTutorialFirstKey : kTutorialOtherKey))
        return 1;
    const int row = RowOfKeySet(set);
    if (row < 0 || key >= static_cast<unsigned>(kSlots))
        return 1;
    const int position = row * kSlots + static_cast<int>(key);
    // The mouse took this slot, and its own release decides what happens.
    if (position == m_iPressed)
        return 1;
    m_abKeyHeld[position] = false;
    m_abRpBonusDone[position] = true;
    // A hold that took the RP bonus uses nothing more.
    if (!m_abRpBonusResult[position])
        IconUseProc(position);
    return 1;
}

// Runs the moving parts of the visible rows: the cool-down sweeps, the flashes and the hold
// timers. The sweep takes the icon's own cooling time, so it cannot drift away from it.
void CQuickSlotGui::Update(float elapsed)
{
    for (int p = 0; p < m_iVisibleRows * kSlots; ++p) {
        if (m_aRadar[p].m_nRunning)
            if (CQuickSlotItem* item = SlotAt(p))
                if (CQelSobIcon* icon = item->GetFirstIcon())
                    m_aRadar[p].Update(icon->GetCoolingTime());
        if (m_apFlash[p] && m_apFlash[p]->IsVisible()) {
            m_apFlash[p]->Update(elapsed);
            // Kept for CreateFlashEffect, which starts a new flash at this frame. A negative frame
            // number is raised to 0 before it becomes unsigned.
            m_uiFlashFrame = static_cast<unsigned int>(std::max(0, m_apFlash[p]->GetCurrentFrame()));
        }
    }
    UpdateKeyHolds(elapsed);
}

// Turns a key or right button held for more than half a second into a request for the skill's RP
// bonus, at most one per press.
void CQuickSlotGui::UpdateKeyHolds(float elapsed)
{
    constexpr float kHold = 0.5f;
    for (int p = 0; p < m_iVisibleRows * kSlots; ++p) {
        if (!m_abKeyHeld[p])
            continue;
        m_afHoldTime[p] += elapsed;
        // The limit has to be passed and not just reached: with steps of 0.2 the third call, at
        // 0.6, is the one that acts.
        if (m_afHoldTime[p] <= kHold)
            continue;
        // If the slot cannot be used at this moment, the attempt is not spent, and the next one
        // comes after another full half second.
        m_afHoldTime[p] = 0.0f;
        CQuickSlotItem* item = SlotAt(p);
        const std::uint32_t serial = item ? item->GetFirstSerialID() : kNone;
        if (serial != kNone && item->m_iIconState == 0 && !m_abRpBonusDone[p]) {
            // The result is what KeyUp looks at: after a success the release does nothing, after a
            // failure it uses the slot as usual.
            m_abRpBonusResult[p] = Logic_UseProcRpBonusSkill(serial);
            m_abRpBonusDone[p] = true;
        }
    }
    // The mouse's time counts only while the pointer is on the slot where the button went down.
    if (m_iRightPressed < 0 || m_iRightPressed != m_iHover)
        return;
    m_fMouseHoldTime += elapsed;
    if (m_fMouseHoldTime <= kHold)
        return;
    m_fMouseHoldTime = 0.0f;
    CQuickSlotItem* item = SlotAt(m_iRightPressed);
    const std::uint32_t serial = item ? item->GetFirstSerialID() : kNone;
    if (serial != kNone && item->m_iIconState == 0 && !m_bMouseHoldDone) {
        m_bMouseHoldDone = true;
        // Remembers the slot only when the bonus was taken; OnMouseUp then leaves out the normal
        // use for that slot.
        m_iMouseRpSlot = Logic_UseProcRpBonusSkill(serial) ? m_iRightPressed : -1;
    }
}

// The shared end of a key's and a right button's release. It refuses a locked or dragged slot, but
// does not look at the gray reasons: those just mark the slot, and Logic_UseProc gets the request
// all the same.
void CQuickSlotGui::IconUseProc(int position)
{
    CQuickSlotItem* item = SlotAt(position);
    if (!item || item->m_iIconState != 0)
        return;
    const std::uint32_t serial = item->GetFirstSerialID();
    if (serial == kNone)
        return;
    // With the skill selection open, skill slots are not used; items, combinations and action
    // skills still are.
    if (item->m_iIconClass == static_cast<std::int32_t>(kSkillIcon))
        if (CDialogManager* dialogs = CDialogManager::GetInstance();
            dialogs && dialogs->IsOpenDialog(kSkillSelectDialog))
            return;
    Logic_UseProc(serial, 255, kNone, false);
}

// Asking has an effect: a locked bar raises an alarm on each call. Call it only when the player is
// really trying to move an icon.
int CQuickSlotGui::CheckIconMoveLock()
{
    if (m_bLock)
        Alarm("DST_QUICKSLOT_IS_LOCK");
    return m_bLock ? 1 : 0;
}

// The slot may be empty or filled, as its old content is replaced or swapped, but it must not be
// locked or in the middle of a drag.
int CQuickSlotGui::IsEnablePutDown(int position)
{
    if (CheckIconMoveLock())
        return 0;
    CQuickSlotItem* item = SlotAt(position);
    return item && item->m_iIconState == 0 ? 1 : 0;
}

// Carries out a drop on a displayed position. Icons from the skill window or a bag replace the
// slot's content, and two quick slots exchange theirs. The early returns leave the drag running,
// so after a refused item the player still holds the icon.
void CQuickSlotGui::IconPutDownProc(std::uint32_t serial, std::uint32_t place, int position)
{
    if (CheckIconMoveLock())
        return;
    CQuickSlotItem* target = SlotAt(position);
    if (!target || serial == kNone)
        return;
    const int bar = BarOfRow(position / kSlots);
    const int slot = position % kSlots;
    if (place == kPlaceSkillWindow || place == kPlaceBag) {
        CQelSob* object = CQelSobManager::Find(serial);
        CQelSobIcon* icon = object ? object->GetIcon() : nullptr;
        if (!icon)
            return;
        if (place == kPlaceBag && !MayBagItemGoToASlot(dynamic_cast<CQelSobItem*>(object))) {
            Alarm("DST_ITEM_CAN_NOT_MOVE_THERE");
            return;
        }
        // The window first, then the server: the packet is built from the same icon and does not
        // depend on the slot.
        SetIconToQuickSlot(bar, slot, serial, icon);
        SendPacketToSetIcon(bar, slot, icon);
    } else if (place == kPlaceQuickSlot) {
        CIconMoveManager* moves = CIconMoveManager::GetInstance();
        // The displayed position stored when the icon was picked up. If it no longer leads to a
        // visible slot, the drop is ignored.
        const int from = moves ? static_cast<int>(moves->GetSrcSlotIdx()) : -1;
        CQuickSlotItem* source = SlotAt(from);
        if (!source)
            return;
        const int fromBar = BarOfRow(from / kSlots);
        const int fromSlot = from % kSlots;
        // Each slot keeps its own id.
        std::swap(source->m_listObj, target->m_listObj);
        // The dragged state travels with the content. When the drag ends, EnableStateIcon finds
        // the slot by serial and so frees it at its new place.
        std::swap(source->m_iIconState, target->m_iIconState);
        std::swap(source->m_iDisableReasons, target->m_iDisableReasons);
        std::swap(source->m_iIconClass, target->m_iIconClass);
        // An empty slot carries 255, as after Clear.
        source->m_bySlotId = source->IsEmpty() ? 255 : static_cast<std::uint8_t>(fromBar * kSlots + fromSlot);
        target->m_bySlotId = target->IsEmpty() ? 255 : static_cast<std::uint8_t>(bar * kSlots + slot);
        // Both ends are reported. Dropping slot 2 of bar 0 on its empty slot 5 sends an unset for
        // id 2 and a set for id 5.
        SendSetOrUnset(fromBar, fromSlot);
        SendSetOrUnset(bar, slot);
    } else {
        Alarm("DST_ITEM_CAN_NOT_MOVE_THERE");
        return;
    }
    UpdateAllSlot(0xFFFFFFFF);
    // Comes after the swap, so that the message ending the drag meets the slots in their final
    // places.
    EndDrag();
    Logic_PlayGUISound("System\\SYSTEM_ICON_SET.wav");
}

// Share of the cool-down still left, from 1 down to 0, for slot k of the current bar: 2 of 8 gives
// 0.75. Slots that are not cooling and bad indexes give 0, and a maximum of 0 is caught before the
// division.
float CQuickSlotGui::GetSlotCoolRestante(int k) const
{
    if (k < 0 || k >= kSlots)
        return 0.0f;
    const int bar = BarOfRow(RowOfKeySet(0));
    if (bar < 0)
        return 0.0f;
    CQelSobIcon* icon = m_aSlot[bar][k].GetFirstIcon();
    if (!icon || icon->GetIconState() != ICON_STATE_COOLING || icon->GetMaxCoolingTime() <= 0.0f)
        return 0.0f;
    return std::clamp(1.0f - icon->GetCoolingTime() / icon->GetMaxCoolingTime(), 0.0f, 1.0f);
}

// Puts an object into slot k of the bottom row by the same way as a drop, with place taking the
// codes of a drag's source. A result of 1 says the request was passed on, not that the slot
// accepted it.
int CQuickSlotGui::AsignarAtajoMovil(std::uint32_t serial, int place, int k)
{
    // Checked here as well so that the caller gets 0; by returning now, the alarm is raised once
    // and not again in IconPutDownProc.
    if (m_bLock) {
        Alarm("DST_QUICKSLOT_IS_LOCK");
        return 0;
    }
    if (k < 0 || k >= kSlots)
        return 0;
    IconPutDownProc(serial, static_cast<std::uint32_t>(place), RowOfKeySet(0) * kSlots + k);
    return 1;
}

// Judged by the icon a slot would show, so one with nothing but unidentified stacks counts as
// empty. An index out of range does too.
int CQuickSlotGui::IsSlotVacio(int k) const
{
    if (k < 0 || k >= kSlots)
        return 1;
    const int bar = BarOfRow(RowOfKeySet(0));
    return bar < 0 || !m_aSlot[bar][k].GetFirstIcon() ? 1 : 0;
}

// One bit per slot of the bar that holds the object: slots 0 and 3 give 9. A negative bar means
// the current one, and bars that are not displayed can be asked for. Any stack of an item slot
// counts, not just the one shown.
std::uint32_t CQuickSlotGui::MascaraAtajosMovil(std::uint32_t serial, int bar) const
{
    if (serial == kNone)
        return 0;
    if (bar < 0)
        bar = BarOfRow(RowOfKeySet(0));
    if (bar < 0 || bar >= kBars)
        return 0;
    std::uint32_t mask = 0;
    for (int k = 0; k < kSlots; ++k)
        if (m_aSlot[bar][k].HasSerial(serial))
            mask |= 1u << k;
    return mask;
}

// Lists the slots that hold the object, the current bar first and without its number. Slots 0 and
// 9 there and slot 2 on the second bar give "En atajo: 1, 0; barra 2: 3" when zeroForTenth is set.
std::wstring CQuickSlotGui::TextoAtajosMovil(std::uint32_t serial, int zeroForTenth) const
{
    const int currentBar = BarOfRow(RowOfKeySet(0));
    std::wstring current, others;
    for (int bar = 0; bar < kBars; ++bar) {
        const std::uint32_t mask = MascaraAtajosMovil(serial, bar);
        if (!mask)
            continue;
        std::wstring list;
        for (int k = 0; k < kSlots; ++k) {
            if (!(mask & (1u << k)))
                continue;
            if (!list.empty())
                list += L", ";
            // Slots are numbered from 1. With zeroForTenth the tenth is written as 0, while the
            // two after it stay 11 and 12.
            list += std::to_wstring(k == 9 && zeroForTenth ? 0 : k + 1);
        }
        if (bar == currentBar) {
            current = list;
        } else {
            if (!others.empty())
                others += L"; ";
            others += L"barra " + std::to_wstring(bar + 1) + L": " + list;
        }
    }
    if (current.empty() && others.empty())
        return L"Sin atajo";
    // The separator between the two parts appears only if both have text.
    return L"En atajo: " + current + (!current.empty() && !others.empty() ? L"; " : L"") + others;
}
