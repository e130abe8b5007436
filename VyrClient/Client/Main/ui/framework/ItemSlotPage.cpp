/*
 * Carries a page of item slots from creation to release and tracks its focus, press and selection.
 * CreatePage finds the root and calls the derived Init, and the setup helpers need that root to
 * exist first. Mouse handlers in the derived page turn a point into a slot index, then go through
 * PressSlot, FocusSlot and ReleasedSlot, which share the pressed and lit indices, with -1 for
 * none. OnPaint draws from that state, and ReleasePage undoes the setup.
 */
#include "VyrClient/Client/Main/ui/framework/ItemSlotPage.h"

#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

namespace itemslotpage_detail {
constexpr unsigned int kPriority = 0x8000;

// Without a surface manager the result is an empty surface, so callers need no check of their own.
gui::CSurface Surface(const char* page, const char* name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}
} // namespace itemslotpage_detail

// Only a view of the message list is kept: the array behind `messages` must outlive the page,
// since the destructor may still walk it.
ItemSlotPage::ItemSlotPage(const char* name, int slots, std::span<RWS::CEventId* const> messages)
    : CQelPLGui(name), m_aSlots(static_cast<std::size_t>(slots)), m_messages(messages)
{}

// Unlinks by itself rather than through ReleasePage, which reaches the pure virtual DialogId();
// the derived override is already gone at this point. m_bLinked is false after ReleasePage, so
// nothing is unlinked twice.
ItemSlotPage::~ItemSlotPage()
{
    if (m_bLinked)
        for (RWS::CEventId* id : m_messages)
            UnLinkMsg(*id);
}

// A missing dialog manager counts as neutral.
bool ItemSlotPage::NeutralMode()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return !dialogs || dialogs->IsMode(CDialogManager::DIALOGMODE_UNKNOWN);
}

int ItemSlotPage::CreatePage(const char* surface, const char* form)
{
    if (!CQelPLGui::Create("", surface, form))
        return 0;
    // The components must exist before "dlgMain" can be looked up, and m_pRoot must be set before
    // Init, whose helpers use it without a check.
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot || !Init())
        return 0;
    Show(false);
    return 1;
}

bool ItemSlotPage::InitFrame(const CRectangle& title)
{
    // The cast gives null both for a missing component and for one that is not a button; either
    // way the page fails before its title is made.
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    if (!m_pExit)
        return false;
    m_pTitle = new gui::CStaticBox(title, m_pRoot, CQelPLGuiManager::GetInstance()->GetSurfaceManager(),
                                   gui::CStaticBox::TEXT_STYLE_LEFT, 0);
    m_pTitle->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    m_pTitle->Enable(false);
    m_vecSlots.push_back(m_pExit->SigClicked().Connect(this, &ItemSlotPage::ClickedCloseButton));
    m_FocusEffect.SetSurface(itemslotpage_detail::Surface("GameCommon.srf", "srfSlotFocusEffect"));
    m_SelectEffect.SetSurface(itemslotpage_detail::Surface("GameCommon.srf", "srfSlotGrayedEffect"));
    return true;
}

void ItemSlotPage::CreateSlots(eREGULAR_SLOT_TYPE type, int top)
{
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (std::size_t i = 0; i < m_aSlots.size(); ++i) {
        CRegularSlotGui& slot = m_aSlots[i];
        const int at = static_cast<int>(i);
        slot.Create(m_pRoot, DialogId(), type, 3);
        slot.SetParentPosition(screen.left, screen.top);
        // Slots are 40 apart in both directions. Slot 5 is column 1, row 1, so it lands at x = 1 *
        // 40 + 19 = 59 and y = top + 40.
        slot.SetPosition_fromParent((at % 4) * 40 + 19, (at / 4) * 40 + top);
    }
}

// The mouse handlers that are virtual reach the derived page's overrides. The handles stay in
// m_vecSlots until ReleasePage clears it.
void ItemSlotPage::ConnectPage()
{
    m_vecSlots.push_back(m_pRoot->SigMouseDown().Connect(this, &ItemSlotPage::OnMouseDown));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &ItemSlotPage::OnMouseUp));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &ItemSlotPage::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &ItemSlotPage::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &ItemSlotPage::OnMouseLeave));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &ItemSlotPage::OnPaint));
    m_vecSlots.push_back(CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureMouseDown().Connect(
        this, &ItemSlotPage::OnCaptureMouseDown));
}

void ItemSlotPage::LinkMessages()
{
    for (RWS::CEventId* id : m_messages)
        LinkMsg(*id, nullptr, itemslotpage_detail::kPriority);
    m_bLinked = true;
}

// The slots are destroyed but stay in m_aSlots, so the grid keeps its size and CreateSlots can
// fill it again.
void ItemSlotPage::ReleasePage()
{
    HideOwnInfoWindow();
    for (CRegularSlotGui& slot : m_aSlots)
        slot.Destroy();
    if (m_bLinked)
        for (RWS::CEventId* id : m_messages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    m_pTitle = nullptr;
}

// The lowest matching index wins; -1 means the point is in no slot.
int ItemSlotPage::PtinSlot(int x, int y) const
{
    for (std::size_t i = 0; i < m_aSlots.size(); ++i)
        if (m_aSlots[i].PtInRect(x, y))
            return static_cast<int>(i);
    return -1;
}

// `slot` must be a valid index: -1 would become a huge one in the cast.
int ItemSlotPage::SlotX(int slot) const
{
    const CRegularSlotGui& s = m_aSlots[static_cast<std::size_t>(slot)];
    return s.GetParentX() + s.GetX_fromParent();
}

int ItemSlotPage::SlotY(int slot) const
{
    const CRegularSlotGui& s = m_aSlots[static_cast<std::size_t>(slot)];
    return s.GetParentY() + s.GetY_fromParent();
}

void ItemSlotPage::SelectEffect(bool on, int slot)
{
    // An index outside the grid clears the selection just as `on` = false does. The mark's old
    // rectangle may stay, because OnPaint skips it at -1.
    if (!on || slot < 0 || slot >= static_cast<int>(m_aSlots.size())) {
        m_iSelectedSlot = -1;
        return;
    }
    m_iSelectedSlot = slot;
    m_SelectEffect.SetRectWH(SlotX(slot), SlotY(slot), 32, 32);
}

void ItemSlotPage::HideOwnInfoWindow()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The information window is shared, so it is closed only if this dialog asked for it; another
    // window's stays open.
    if (info && info->GetRequestGui() == DialogId())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::INFOWND_REQUEST_NONE);
    m_byInfoSlot = 255;
}

bool ItemSlotPage::FocusSlot(int slot)
{
    if (slot < 0) {
        m_bFocus = false;
        DropClickEffect();
        HideOwnInfoWindow();
        return false;
    }
    m_FocusEffect.SetRectWH(SlotX(slot), SlotY(slot), 32, 32);
    m_bFocus = true;
    // While a press lasts, its slot is lit only under the pointer. Pressed on 3 and moved to 4,
    // slot 3 goes dark; back on 3, it lights again.
    if (m_iClickEffectSlot >= 0)
        m_aSlots[static_cast<std::size_t>(m_iClickEffectSlot)].ClickEffect(m_iClickEffectSlot == slot);
    return true;
}

// The press is cleared before the tests, so it ends even if the page was hidden meanwhile. Down on
// 3 and up on 3 gives 3; up on 4, or with no press begun, gives -1.
int ItemSlotPage::ReleasedSlot(const CKey& key)
{
    m_pRoot->ReleaseMouse();
    DropClickEffect();
    m_iClickEffectSlot = -1;
    const int pressed = m_iMouseDownSlot;
    m_iMouseDownSlot = -1;
    if (!IsShow() || pressed < 0 || PointedSlot(key) != pressed)
        return -1;
    return pressed;
}

int ItemSlotPage::PointedSlot(const CKey& key) const
{
    return PtinSlot(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
}

// `slot` must be valid, so a caller filters out -1 first. ReleasedSlot gives the captured mouse
// back.
void ItemSlotPage::PressSlot(int slot)
{
    m_iMouseDownSlot = m_iClickEffectSlot = slot;
    m_pRoot->CaptureMouse();
    m_aSlots[static_cast<std::size_t>(slot)].ClickEffect(1);
}

// Keeps m_iClickEffectSlot, so that FocusSlot can light the slot again when the pointer returns.
void ItemSlotPage::DropClickEffect()
{
    if (m_iClickEffectSlot >= 0)
        m_aSlots[static_cast<std::size_t>(m_iClickEffectSlot)].ClickEffect(0);
}

// Slots and marks hold screen positions, so a move makes them stale. The slots are updated first
// because SelectEffect reads its rectangle from them; the focus mark is dropped until the next
// FocusSlot.
void ItemSlotPage::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (CRegularSlotGui& slot : m_aSlots)
        slot.SetParentPosition(screen.left, screen.top);
    SelectEffect(m_iSelectedSlot >= 0, m_iSelectedSlot);
    m_bFocus = false;
    HideOwnInfoWindow();
}

// The press indices are left alone, so a press that leaves the page can still be ended by
// ReleasedSlot.
void ItemSlotPage::OnMouseLeave(gui::CComponent*)
{
    m_bFocus = false;
    HideOwnInfoWindow();
}

void ItemSlotPage::OnPaint()
{
    for (CRegularSlotGui& slot : m_aSlots)
        slot.Paint(false);
    // The marks come after the slots so they lie over the icons, the focus mark last.
    if (m_iSelectedSlot >= 0)
        m_SelectEffect.Render(false);
    if (m_bFocus)
        m_FocusEffect.Render(false);
}

void ItemSlotPage::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, DialogId());
}

void ItemSlotPage::ClickedCloseButton(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(DialogId(), 1);
}

// True means the message was one of these two kinds, even when it named another place or page and
// changed nothing.
bool ItemSlotPage::SlotMarkEvent(RWS::CMsg& msg, std::uint32_t place, int pageIndex)
{
    if (msg.Id == g_EventPickedUpHide.GetRegisteredMsgs()) {
        // pData carries the place number itself here, not an address, and must not be
        // dereferenced.
        if (static_cast<std::uint32_t>(reinterpret_cast<std::intptr_t>(msg.pData)) == place)
            SelectEffect(false, -1);
        return true;
    }
    if (msg.Id == g_EventEnableItemIcon.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SVyrEventEnableItemIcon*>(msg.pData);
        // The slot index comes from the message, so it is checked against the grid before use.
        // bEnable 0 shows the lock, any other value removes it.
        if (p->ePlace == static_cast<int>(place) && p->nPlaceIdx == pageIndex && p->uiSlotIdx < m_aSlots.size())
            m_aSlots[p->uiSlotIdx].ShowLock(p->bEnable == 0);
        return true;
    }
    return false;
}
