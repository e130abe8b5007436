// The grid reads the avatar's quest inventory anew on every refill and keeps no
// item between calls; the discard and the move go through the item rules.
#include "VyrClient/Client/Main/ui/quest/CQuestInventoryGui.h"

#include <cwchar>

#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/logic/VyrItemProc.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/quest/CQuestListGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQuestItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelQuestInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobQuestItem.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/QuestItemTable.h"

namespace cquestinventory_detail {

// A bit of uiUpdateType, tested with a mask, so an update that reports several changes at once
// still counts.
constexpr std::uint32_t kQuestItemsChanged = 0x08;
// The grid is no dialog, so it asks for tooltips under the quest list's id. HideTooltip compares
// against the same id to know its own tooltip.
constexpr int kOwnerDialog = CQuestListGui::kDialogId;

// Without a GUI manager or a surface manager the surface is left as it was.
void SetCommonSurface(CSurfaceGui& surface, const char* name)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    if (gui::CSurfaceManager* surfaces = guis ? guis->GetSurfaceManager() : nullptr)
        surface.SetSurface(surfaces->GetSurface("GameCommon.srf", name));
}

CIconMoveManager* Moves()
{
    return CIconMoveManager::GetInstance();
}

bool Dragging()
{
    CIconMoveManager* moves = Moves();
    return moves && moves->IsPickedUp();
}

// Goes from the item to its attributes and from their table index to the table row. A null item,
// attributes of another type or an unknown index all end in null, so callers test just the result.
const sQUESTITEM_TBLDAT* Record(CQelSobQuestItem* item)
{
    const auto* attr = item ? dynamic_cast<const CQelSobQuestItemAttr*>(item->GetSobAttr()) : nullptr;
    return attr ? SLFindTableRecord<sQUESTITEM_TBLDAT>(CTableContainer::TABLE_QUEST_ITEM, attr->m_uiTblidx) : nullptr;
}

} // namespace cquestinventory_detail

CQuestInventoryGui::CQuestInventoryGui() = default;

// The slots own their number boxes. ClearInventorySlot nulls the pointers it deletes, so coming
// here after Destroy frees nothing twice.
CQuestInventoryGui::~CQuestInventoryGui()
{
    for (SSlot& s : m_aSlot)
        delete s.number;
}

// Finds the grid's components in the list's form and fails if one is missing, before a tooltip is
// set or a signal connected. The geometry comes after the lookup because OnScreen needs
// m_pdlgInven.
bool CQuestInventoryGui::Create(CQuestListGui* list)
{
    m_pList = list;
    if (!list)
        return false;
    m_pdlgInven = list->GetComponent("dlgInven");
    m_pbtnDiscard = dynamic_cast<gui::CButton*>(list->GetComponent("btnDiscard"));
    m_pbtnNextInven = dynamic_cast<gui::CButton*>(list->GetComponent("btnNextInven"));
    m_pbtnPrevInven = dynamic_cast<gui::CButton*>(list->GetComponent("btnPrevInven"));
    m_pstbInvenInfo = dynamic_cast<gui::CStaticBox*>(list->GetComponent("stbInvenInfo"));
    if (!m_pdlgInven || !m_pbtnDiscard || !m_pbtnNextInven || !m_pbtnPrevInven || !m_pstbInvenInfo)
        return false;
    m_pbtnDiscard->SetToolTip(DisplayText("DST_DISCARD_BTN"));
    m_pbtnDiscard->SetText(DisplayText("DST_DISCARD_BTN").c_str());
    m_pbtnNextInven->SetToolTip(DisplayText("DST_QUEST_NEXT_INVENTORY"));
    m_pbtnPrevInven->SetToolTip(DisplayText("DST_QUEST_PREV_INVENTORY"));
    // Nine connections, matching the size of m_aConnections in the header; a further signal needs
    // the array enlarged too.
    m_aConnections = {
        m_pdlgInven->SigMouseDown().Connect(this, &CQuestInventoryGui::OnMouseDown),
        m_pdlgInven->SigMouseUp().Connect(this, &CQuestInventoryGui::OnMouseUp),
        m_pdlgInven->SigMouseMove().Connect(this, &CQuestInventoryGui::OnMouseMove),
        m_pdlgInven->SigMouseLeave().Connect(this, &CQuestInventoryGui::OnMouseOut),
        m_pdlgInven->SigPaint().Connect(this, &CQuestInventoryGui::OnPaint),
        m_pdlgInven->SigMove().Connect(this, &CQuestInventoryGui::OnMove),
        m_pbtnNextInven->SigClicked().Connect(this, &CQuestInventoryGui::OnNextInvenBtnClick),
        m_pbtnPrevInven->SigClicked().Connect(this, &CQuestInventoryGui::OnPrevInvenBtnClick),
        m_pbtnDiscard->SigClicked().Connect(this, &CQuestInventoryGui::OnClickDiscardButton),
    };
    SetSlotRectHardCode();
    ShowPage();
    m_pbtnDiscard->Raise();
    return true;
}

// Empties both pages, closes the grid's own tooltip and then overwrites the held connections with
// empty ones. The component pointers are kept.
void CQuestInventoryGui::Destroy()
{
    ClearInventory();
    HideTooltip();
    for (gui::CSlot& connection : m_aConnections)
        connection = gui::CSlot();
}

CRectangle CQuestInventoryGui::Screen() const
{
    return m_pdlgInven ? m_pdlgInven->GetScreenRect() : CRectangle();
}

// Shifts a rectangle from the grid's coordinates to the screen's. With the grid at (200, 100),
// slot 7 at (93, 45) lands at (293, 145).
CRectangle CQuestInventoryGui::OnScreen(const CRectangle& r) const
{
    const CRectangle screen = Screen();
    return CRectangle(r.left + screen.left, r.top + screen.top, r.right + screen.left, r.bottom + screen.top);
}

// Lays out five columns 40 apart and three rows 38 apart, each slot 32 square, which leaves gaps
// of 8 across and 6 down. Slot 14 is column 4, row 2, so its corner is 13 + 160 = 173 and 7 + 76 =
// 83.
void CQuestInventoryGui::SetSlotRectHardCode()
{
    using namespace cquestinventory_detail;
    for (int s = 0; s < kSlotsPerPage; ++s) {
        SSlot& slot = m_aSlot[static_cast<std::size_t>(s)];
        const int left = 13 + 40 * (s % 5), top = 7 + 38 * (s / 5);
        slot.rect = CRectangle(left, top, left + 32, top + 32);
        slot.icon.SetRect(OnScreen(slot.rect));
        for (CSurfaceGui& mark : slot.disable) {
            SetCommonSurface(mark, "srfSlotDisableEffect");
            mark.SetRectWH(left, top, 32, 32);
            mark.Show(false);
        }
    }
    SetCommonSurface(m_surFocus, "srfSlotFocusEffect");
    m_surFocus.SetRectWH(0, 0, 32, 32);
    SetCommonSurface(m_surPicked, "srfSlotGrayedEffect");
}

// m_iPage counts from zero and the label from one, so page 0 reads "1 / 2" with the previous
// button off and the next one on.
void CQuestInventoryGui::ShowPage()
{
    if (m_pstbInvenInfo) {
        wchar_t text[32];
        std::swprintf(text, 32, L"%d / %d", m_iPage + 1, kPages);
        m_pstbInvenInfo->SetText(text);
    }
    if (m_pbtnPrevInven)
        m_pbtnPrevInven->ClickEnable(m_iPage > 0);
    if (m_pbtnNextInven)
        m_pbtnNextInven->ClickEnable(m_iPage < kPages - 1);
}

// Turns a slot of the shown page into an index over both pages: slot 4 on page 1 is 4 + 15 = 19. A
// slot out of range or a missing inventory gives null, and callers treat null as an empty slot.
CQelSobQuestItem* CQuestInventoryGui::GetQuestItemFromIdx(int slot) const
{
    CQelQuestInventory* quests = Avatar_QuestInventory();
    if (!quests || slot < 0 || slot >= kSlotsPerPage)
        return nullptr;
    return quests->GetQuestItemFromIdx(slot + kSlotsPerPage * m_iPage);
}

void CQuestInventoryGui::UpdateData()
{
    using namespace cquestinventory_detail;
    // With no avatar there is nothing to read, and the grid keeps what it shows.
    if (!CQelSLGlobal::FindAvatar())
        return;
    for (int s = 0; s < kSlotsPerPage; ++s) {
        CQelSobQuestItem* item = GetQuestItemFromIdx(s);
        if (!item) {
            // This also hides the slot's disabled mark for the shown page, so a mark does not
            // outlive the item it was set for.
            ClearInventorySlot(s, m_iPage);
            continue;
        }
        SSlot& slot = m_aSlot[static_cast<std::size_t>(s)];
        CQelSobIcon* icon = item->GetIcon();
        slot.icon.SetTexture(icon ? icon->GetImage() : nullptr, 0);
        const auto* attr = dynamic_cast<const CQelSobQuestItemAttr*>(item->GetSobAttr());
        const int count = attr ? attr->m_byCount : 0;
        // A count of zero, or attributes of another type, draws no number. Otherwise a box already
        // there is given the new count, and a new one is made only when the slot has none.
        if (count != 0) {
            if (!slot.number)
                CreateStackNumber(s, count);
            else
                slot.number->SetText(count);
        } else {
            delete slot.number;
            slot.number = nullptr;
        }
    }
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The refill may have changed or removed the item under the open tooltip, so it is shown again
    // from the new data or closed. The state check keeps an information window of another kind
    // untouched.
    if (m_iTooltipSlot < 0 || !info || info->GetInfoWndState() != CInfoWndManager::INFOWND_STATE_QUEST_ITEM)
        return;
    if (CQelSobQuestItem* item = GetQuestItemFromIdx(m_iTooltipSlot))
        ShowTooltip(m_iTooltipSlot, item);
    else
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

// Clears one slot of one page. An index out of range asserts and changes nothing.
void CQuestInventoryGui::ClearInventorySlot(int slot, int page)
{
    if (slot < 0 || slot >= kSlotsPerPage) {
        RWS_ASSERT(false, "CQuestInventoryGui::ClearInventorySlot : Invalid Col Index");
        return;
    }
    if (page < 0 || page >= kPages) {
        RWS_ASSERT(false, "CQuestInventoryGui::ClearInventorySlot : Invalid Row Index");
        return;
    }
    SSlot& s = m_aSlot[static_cast<std::size_t>(slot)];
    // A slot has one icon and one number, shared by both pages, but a disabled mark for each page.
    // Clearing page 1 while page 0 is shown must therefore leave icon and number alone and hide
    // just the mark.
    if (page == m_iPage) {
        s.icon.UnsetTexture();
        delete s.number;
        s.number = nullptr;
    }
    s.disable[static_cast<std::size_t>(page)].Show(false);
}

void CQuestInventoryGui::ClearInventory()
{
    for (int page = 0; page < kPages; ++page)
        for (int s = 0; s < kSlotsPerPage; ++s)
            ClearInventorySlot(s, page);
}

// Replaces the slot's number box, deleting an earlier one first. It is placed by the slot's own
// rectangle and not through OnScreen, because the box is made as a child of the grid.
void CQuestInventoryGui::CreateStackNumber(int slot, int count)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    if (slot < 0 || slot >= kSlotsPerPage || !m_pdlgInven || !guis)
        return;
    SSlot& s = m_aSlot[static_cast<std::size_t>(slot)];
    delete s.number;
    const CRectangle r(s.rect.left, s.rect.bottom - 32, s.rect.left + 32, s.rect.bottom);
    s.number = new gui::CStaticBox(r, m_pdlgInven, guis->GetSurfaceManager(), 0x84, 0);
    char font[] = "detail";
    s.number->CreateFontStd(font, 75, 0);
    s.number->SetEffectMode(2, 0);
    s.number->SetText(count);
    s.number->Enable(false);
}

// Takes coordinates relative to the grid. Right and bottom edges are outside: in the top row x =
// 44 is still slot 0, 45 to 52 falls in the gap and gives -1, and 53 is slot 1.
int CQuestInventoryGui::GetChildSlotIdx(int x, int y) const
{
    for (int s = 0; s < kSlotsPerPage; ++s) {
        const CRectangle& r = m_aSlot[static_cast<std::size_t>(s)].rect;
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return s;
    }
    return -1;
}

// Keeps the picked-up item as an index over both pages, so the mark stays with its page when the
// player turns it: slot 3 on page 1 is kept as 18. A zero show or a slot out of range takes the
// mark away.
void CQuestInventoryGui::ShowPickedUp(int show, int slot)
{
    if (!show || slot < 0 || slot >= kSlotsPerPage) {
        m_iPickedIdx = -1;
        return;
    }
    m_iPickedIdx = slot + kSlotsPerPage * m_iPage;
    m_surPicked.SetRect(OnScreen(m_aSlot[static_cast<std::size_t>(slot)].rect));
}

// Goes by the texture on the slot, not by the inventory, so it tells what the last refill drew.
bool CQuestInventoryGui::HasIcon(int slot) const
{
    return slot >= 0 && slot < kSlotsPerPage && m_aSlot[static_cast<std::size_t>(slot)].icon.GetTexture() != nullptr;
}

bool CQuestInventoryGui::IsDisabled(int slot, int page) const
{
    return slot >= 0 && slot < kSlotsPerPage && page >= 0 && page < kPages &&
           m_aSlot[static_cast<std::size_t>(slot)].disable[static_cast<std::size_t>(page)].IsShow();
}

std::wstring CQuestInventoryGui::StackText(int slot) const
{
    if (slot < 0 || slot >= kSlotsPerPage || !m_aSlot[static_cast<std::size_t>(slot)].number)
        return {};
    return m_aSlot[static_cast<std::size_t>(slot)].number->GetText();
}

// Draws the icon two in from each side, 28 instead of 32. It starts from the slot's rectangle and
// not from the icon's present one, so repeated calls during a mouse move do not shrink it further.
// The slot must be valid; callers check it.
void CQuestInventoryGui::PressIcon(int slot)
{
    const CRectangle r = OnScreen(m_aSlot[static_cast<std::size_t>(slot)].rect);
    m_aSlot[static_cast<std::size_t>(slot)].icon.SetRect(r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
}

// Puts the pressed icon back to full size and forgets the press. With no slot pressed it does
// nothing, so handlers can call it freely.
void CQuestInventoryGui::RestorePressed()
{
    if (m_iPressedSlot >= 0 && m_iPressedSlot < kSlotsPerPage)
        m_aSlot[static_cast<std::size_t>(m_iPressedSlot)].icon.SetRect(
            OnScreen(m_aSlot[static_cast<std::size_t>(m_iPressedSlot)].rect));
    m_iPressedSlot = -1;
}

// The information window is shared, so it is closed only when this grid's dialog asked for it and
// it still shows a quest item. Otherwise leaving the grid would close another dialog's tooltip.
void CQuestInventoryGui::HideTooltip()
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        if (info->GetRequestGui() == cquestinventory_detail::kOwnerDialog &&
            info->GetInfoWndState() == CInfoWndManager::INFOWND_STATE_QUEST_ITEM)
            info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

// An item without a table record gets no tooltip, and whatever the window shows stays.
void CQuestInventoryGui::ShowTooltip(int slot, CQelSobQuestItem* item)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    const sQUESTITEM_TBLDAT* record = cquestinventory_detail::Record(item);
    if (!info || !record)
        return;
    const CRectangle at = OnScreen(m_aSlot[static_cast<std::size_t>(slot)].rect);
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_QUEST_ITEM, at.left, at.top,
                         const_cast<sQUESTITEM_TBLDAT*>(record), cquestinventory_detail::kOwnerDialog);
}

// Only notes where a button went down; picking up and putting down wait for OnMouseUp. Button 0 is
// the one that moves items, button 1 just records its slot.
void CQuestInventoryGui::OnMouseDown(const CKey& key)
{
    using namespace cquestinventory_detail;
    const int slot = GetChildSlotIdx(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    const bool dragging = Dragging();
    // During a drag a press marks a place to drop, so the icon lying there is not shrunk.
    if (slot >= 0 && !dragging) {
        PressIcon(slot);
        m_iPressedSlot = slot;
    }
    if (key.m_nID == 1) {
        if (!dragging)
            m_iRightPress = slot;
    } else if (key.m_nID == 0 && slot >= 0 && !IsDisabled(slot, m_iPage)) {
        // While dragging, an empty slot is a valid press, since it can receive the item. With
        // nothing in hand the slot must hold an item and the move manager must be enabled. A
        // disabled slot takes part in neither.
        if (dragging) {
            m_iLeftPress = slot;
        } else {
            CIconMoveManager* moves = Moves();
            if (moves && moves->IsEnable() && GetQuestItemFromIdx(slot))
                m_iLeftPress = slot;
        }
    }
    // Capturing the mouse brings the release to OnMouseUp even when the pointer has left the grid,
    // so a press does not stay open.
    if (m_pdlgInven)
        m_pdlgInven->CaptureMouse();
    // Both buttons down on slots cancel each other. With both presses at -1, the later release of
    // button 0 matches no slot and moves nothing.
    if (m_iLeftPress >= 0 && m_iRightPress >= 0) {
        m_iLeftPress = m_iRightPress = -1;
        RestorePressed();
        if (m_pdlgInven)
            m_pdlgInven->ReleaseMouse();
    }
}

// Completes the click begun in OnMouseDown. The icon and the mouse capture are restored first, so
// that each early return below leaves them in order.
void CQuestInventoryGui::OnMouseUp(const CKey& key)
{
    using namespace cquestinventory_detail;
    const int slot = GetChildSlotIdx(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    RestorePressed();
    if (m_pdlgInven)
        m_pdlgInven->ReleaseMouse();
    // A release outside the slots, or with the grid no longer visible, drops both presses.
    if (slot < 0 || !m_pdlgInven || !m_pdlgInven->IsVisibleTruly()) {
        m_iLeftPress = m_iRightPress = -1;
        return;
    }
    if (key.m_nID == 1) {
        m_iRightPress = -1;
        return;
    }
    if (key.m_nID != 0)
        return;
    // The click counts only when released on the slot where it began. The press is cleared before
    // the move manager is called, so no path below leaves it set.
    const bool here = slot == m_iLeftPress;
    m_iLeftPress = -1;
    CIconMoveManager* moves = Moves();
    if (!here || !moves)
        return;
    // The move manager is given the index over both pages: slot 2 on page 1 goes out as 17.
    const auto index = static_cast<std::uint32_t>(slot + kSlotsPerPage * m_iPage);
    // With an item in hand the click puts it down here; otherwise it tries to pick up the slot's
    // own item.
    if (moves->IsPickedUp()) {
        moves->IconMovePutDown(kPlace, 0xFFFFFFFF, index);
        return;
    }
    CQelSobQuestItem* item = GetQuestItemFromIdx(slot);
    if (!item)
        return;
    CQelSobIcon* icon = item->GetIcon();
    // The mark for the item in hand is set only when the manager accepted the pick-up.
    if (moves->IconMovePickUp(item->GetSerialID(), kPlace, index, 0, icon ? icon->GetImage() : nullptr))
        ShowPickedUp(1, slot);
}

// Keeps the focus frame, the tooltip and the pressed icon in step with the slot under the pointer.
void CQuestInventoryGui::OnMouseMove(int, int x, int y)
{
    const int slot = GetChildSlotIdx(x, y);
    if (slot < 0) {
        m_iHoverSlot = -1;
        if (m_iTooltipSlot >= 0) {
            HideTooltip();
            RestorePressed();
            m_iTooltipSlot = -1;
        }
        return;
    }
    m_iHoverSlot = slot;
    m_surFocus.SetRect(OnScreen(m_aSlot[static_cast<std::size_t>(slot)].rect));
    // The mouse moves many times within a slot, so the tooltip is asked for only when the slot
    // differs from the one it was last shown for.
    if (slot != m_iTooltipSlot)
        if (CQelSobQuestItem* item = GetQuestItemFromIdx(slot)) {
            ShowTooltip(slot, item);
            m_iTooltipSlot = slot;
        }
    // Off the pressed slot the icon springs back and m_iPressedSlot is cleared, so returning does
    // not shrink it again. m_iLeftPress is untouched, and a release back on the slot still counts
    // as a click.
    if (slot == m_iPressedSlot) {
        PressIcon(slot);
    } else {
        RestorePressed();
    }
}

void CQuestInventoryGui::OnMouseOut(gui::CComponent*)
{
    m_iHoverSlot = -1;
    if (m_iTooltipSlot < 0)
        return;
    HideTooltip();
    RestorePressed();
    m_iTooltipSlot = -1;
}

// Later surfaces cover earlier ones: icons with their disabled marks, then the mark of the item in
// hand, then the focus frame on top.
void CQuestInventoryGui::OnPaint()
{
    for (SSlot& s : m_aSlot) {
        if (s.icon.GetTexture())
            s.icon.Render();
        if (s.disable[static_cast<std::size_t>(m_iPage)].IsShow())
            s.disable[static_cast<std::size_t>(m_iPage)].Render();
    }
    // The picked index runs over both pages, so 18 / 15 = 1 draws the mark on page 1 only.
    if (m_iPickedIdx >= 0 && m_iPickedIdx / kSlotsPerPage == m_iPage)
        m_surPicked.Render();
    if (m_iHoverSlot >= 0)
        m_surFocus.Render();
}

// Icons and marks are kept in screen coordinates and do not follow the grid by themselves. Each is
// placed anew from the slot's rectangle, which is relative to the grid and stays fixed.
void CQuestInventoryGui::OnMove(int, int)
{
    for (SSlot& s : m_aSlot) {
        const CRectangle at = OnScreen(s.rect);
        s.icon.SetRect(at);
        for (CSurfaceGui& mark : s.disable)
            mark.SetRect(at);
    }
    // The page does not matter here: the remainder gives the slot, 18 % 15 = 3, and OnPaint
    // decides whether the mark is seen.
    if (m_iPickedIdx >= 0)
        m_surPicked.SetRect(OnScreen(m_aSlot[static_cast<std::size_t>(m_iPickedIdx % kSlotsPerPage)].rect));
    if (m_iHoverSlot >= 0)
        m_surFocus.SetRect(OnScreen(m_aSlot[static_cast<std::size_t>(m_iHoverSlot)].rect));
}

// The page changes first, because the refill and the counter both read m_iPage. At the last page
// it stays put and the same page is refilled.
void CQuestInventoryGui::OnNextInvenBtnClick(gui::CComponent*)
{
    if (m_iPage < kPages - 1)
        ++m_iPage;
    UpdateData();
    ShowPage();
}

void CQuestInventoryGui::OnPrevInvenBtnClick(gui::CComponent*)
{
    if (m_iPage > 0)
        --m_iPage;
    UpdateData();
    ShowPage();
}

void CQuestInventoryGui::OnClickDiscardButton(gui::CComponent*)
{
    Logic_ItemDropConfirmProc();
}

// Follows four events: changed quest items, the end of a drag, a slot enabled or disabled, and
// leaving the game server.
void CQuestInventoryGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobInfoUpdate) {
        const auto* update = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Updates for other objects, or for this avatar without the quest item bit, cause no
        // refill.
        if (update && update->hSerialId == CQelSLGlobal::FindAvatarSerial() &&
            (update->uiUpdateType & cquestinventory_detail::kQuestItemsChanged))
            UpdateData();
    } else if (msg.Id == g_EventPickedUpHide) {
        // Here pData carries the place number itself and not an address, so it is converted and
        // must not be dereferenced.
        if (static_cast<std::uint32_t>(reinterpret_cast<std::intptr_t>(msg.pData)) == kPlace)
            m_iPickedIdx = -1;
    } else if (msg.Id == g_EventEnableItemIcon) {
        const auto* p = static_cast<const SVyrEventEnableItemIcon*>(msg.pData);
        if (!p || static_cast<std::uint32_t>(p->ePlace) != kPlace)
            return;
        // The event's index runs over both pages, so 17 is slot 2 on page 1. The range check has
        // to come before the array access, and the signed cast turns huge values negative, which
        // it also catches.
        const auto index = static_cast<int>(p->uiSlotIdx);
        if (index < 0 || index >= kSlotsPerPage * kPages)
            return;
        // The mark is stored for its own page, so an event for the hidden page takes effect once
        // that page is shown.
        m_aSlot[static_cast<std::size_t>(index % kSlotsPerPage)]
            .disable[static_cast<std::size_t>(index / kSlotsPerPage)]
            .Show(p->bEnable == 0);
    } else if (msg.Id == g_EventGameServerChangeOut) {
        ClearInventory();
    }
}
