// The text keeps full opacity while the background follows the options'
// weight: the window's alpha is weight + 1, the output box's always 255.
#include "VyrClient/Client/Main/ui/chat/CChatDisplayGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/chat/CChatGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatReceiver.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "core/RwsDebugStream.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CMouse.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CScrollBar.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEvent.h"

namespace cchatdisplaygui_detail {

// Indexed by chat kind. An accepted kind past the end is shown in white after an assertion.
constexpr unsigned int kKindColour[] = {0xFFFFFF, 0xFF9FE7, 0xFF66B3, 0x5A9CFF, 0xFFE363,
                                        0xA9F66B, 0x47DBFF, 0x9977FF, 0x53FFD5};

gui::CGUIManager* Manager()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    return guis ? guis->GetGuiManager() : nullptr;
}

// Leaving the window during a chat resize gives the resize cursor back.
void EndResizeCursor()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CCursorManager* cursor = CCursorManager::GetInstance();
    if (!dialogs || !cursor || dialogs->GetMode() != CDialogManager::DIALOGMODE_UNKNOWN)
        return;
    // The test is a range, so it relies on the resize cursors standing together in the cursor
    // manager's enum, from CS_RESIZE_HORI to CS_RESIZE_RIGHTDOWN.
    const auto state = cursor->GetCursorState();
    if (state >= CCursorManager::CS_RESIZE_HORI && state <= CCursorManager::CS_RESIZE_RIGHTDOWN)
        cursor->SetDesignatedCursor(CCursorManager::CS_INVALID);
}

} // namespace cchatdisplaygui_detail

namespace ccd = cchatdisplaygui_detail;

CChatDisplayGui::CChatDisplayGui(const char* name) : CQelPLGui(name) {}

// Returns false if the form, the root, the output box or the button is missing. owner is kept as a
// plain pointer and may be null: Refresh and OnMouseUp test it before use.
bool CChatDisplayGui::Create(CChatGui* owner)
{
    if (!CQelPLGui::Create("", "gui\\ChatDisplay.srf", "gui\\ChatDisplay.frm"))
        return false;
    gui::CGUIManager* manager = ccd::Manager();
    CreateComponents(manager);
    m_pRoot = GetComponent("dlgMain");
    m_pOutput = dynamic_cast<gui::COutputBox*>(GetComponent("outputDisplay"));
    m_pLast = dynamic_cast<gui::CButton*>(GetComponent("btnLastButton"));
    if (!m_pRoot || !m_pOutput || !m_pLast)
        return false;
    m_pRoot->SetPriority(32000);
    m_pOwner = owner;

    m_pOutput->SetLineSpace(2);
    m_pOutput->SetMaxLine(kMaxLines);
    m_pOutput->CreateFontStd(const_cast<char*>("Default"), 150, 0);
    m_pOutput->SetMarginX(12);
    m_pOutput->SetMarginY(8);
    m_uiKindMask = 0;
    m_pRoot->SetPriority(32001);

    m_slotLast = m_pLast->SigClicked().Connect(this, &CChatDisplayGui::OnLastClicked);
    m_pLast->Show(false);
    m_byAlphaWeight = 100;
    Layout();
    SetAlpha(m_byAlphaWeight);
    std::fill(std::begin(m_abEnable), std::end(m_abEnable), true);

    if (CInputHandler* input = CInputHandler::GetInstance()) {
        m_pMouseMove = input->LinkMouseMove(this, &CChatDisplayGui::OnGlobalMouseMove);
        m_pMouseUp = input->LinkMouseUp(this, &CChatDisplayGui::OnGlobalMouseUp);
    }
    if (manager)
        m_slotWheel = manager->SigCaptureWheelMove().Connect(this, &CChatDisplayGui::OnCaptureWheelMove);
    // Window and text box report the pointer separately, so both are connected to the same
    // handlers.
    m_slotEnter = m_pRoot->SigMouseEnter().Connect(this, &CChatDisplayGui::OnEnter);
    m_slotLeave = m_pRoot->SigMouseLeave().Connect(this, &CChatDisplayGui::OnLeave);
    m_slotOutEnter = m_pOutput->SigMouseEnter().Connect(this, &CChatDisplayGui::OnEnter);
    m_slotOutLeave = m_pOutput->SigMouseLeave().Connect(this, &CChatDisplayGui::OnLeave);
    m_slotUp = m_pRoot->SigMouseUp().Connect(this, &CChatDisplayGui::OnMouseUp);
    m_slotOutUp = m_pOutput->SigMouseUp().Connect(this, &CChatDisplayGui::OnMouseUp);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CChatDisplayGui::OnMove);
    m_slotResize = m_pRoot->SigResize().Connect(this, &CChatDisplayGui::OnResize);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CChatDisplayGui::OnPaint);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    return true;
}

// Undoes the links Create made outside the window before the components go. Update is registered
// just for the time of a fade, hence the test of m_bFading.
void CChatDisplayGui::Destroy()
{
    if (CInputHandler* input = CInputHandler::GetInstance()) {
        if (m_pMouseMove)
            input->UnLinkMouseMove(m_pMouseMove);
        if (m_pMouseUp)
            input->UnLinkMouseUp(m_pMouseUp);
    }
    m_pMouseMove = m_pMouseUp = nullptr;
    if (m_bFading)
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveUpdateFunc(this);
    m_bFading = false;
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    m_slotMove = m_slotResize = m_slotPaint = m_slotEnter = m_slotLeave = gui::CSlot();
    m_slotOutEnter = m_slotOutLeave = m_slotUp = m_slotOutUp = m_slotLast = m_slotWheel = gui::CSlot();
    DestroyComponents();
    m_pOutput = nullptr;
    m_pLast = nullptr;
    CQelPLGui::Destroy();
}

void CChatDisplayGui::AddText(std::uint8_t kind, const wchar_t* text)
{
    // A line the switches or the mask drop is dropped before its colour is looked for.
    if (!Accepts(kind))
        return;
    unsigned int colour = 0xFFFFFF;
    if (kind < std::size(ccd::kKindColour))
        colour = ccd::kKindColour[kind];
    else
        RWS_ASSERT(false, "Wrong Chat type : " << static_cast<int>(kind));
    AddText(kind, text, colour);
}

void CChatDisplayGui::AddText(std::uint8_t kind, const wchar_t* text, unsigned int colour)
{
    // Tested again because callers can come here directly with a colour of their own.
    if (!Accepts(kind))
        return;
    if (m_pOutput && text)
        m_pOutput->AddText(text, colour);
}

// The range test must come first: it guards both the array index and the shift. With a mask of 8
// only kind 3 can pass, since 1 << 3 is 8; with a mask of 0 the switches alone decide.
bool CChatDisplayGui::Accepts(std::uint8_t kind) const
{
    return kind < kKinds && m_abEnable[kind] && (m_uiKindMask == 0 || (m_uiKindMask & (1u << kind)) != 0);
}

// Rebuilds the text from the receiver's log. EnableLogType changes a switch but not the lines
// already shown, so old lines follow a changed switch after this call. Without an owner or
// receiver the box stays empty.
void CChatDisplayGui::Refresh()
{
    if (!m_pOutput)
        return;
    m_pOutput->Clear();
    CChatReceiver* receiver = m_pOwner ? m_pOwner->GetReceiver() : nullptr;
    if (!receiver)
        return;
    for (auto it = receiver->Begin(); it != receiver->End(); ++it)
        if (IsLogTypeEnabled(it->byType))
            AddText(it->byType, it->strText.c_str());
}

void CChatDisplayGui::EnableLogType(std::uint8_t kind, int enable)
{
    if (kind < kKinds)
        m_abEnable[kind] = enable != 0;
}

// The weight is the level StopFade returns to, so an alpha set through SetAlpha alone lasts no
// longer than the end of the next fade.
void CChatDisplayGui::SetAlphaWeight(unsigned char weight)
{
    m_byAlphaWeight = weight;
    SetAlpha(weight);
}

// Remembers the value in m_byCurrentAlpha, which Update compares with kOpaque; the window itself
// receives one more, so 100 becomes 101.
void CChatDisplayGui::SetAlpha(unsigned char alpha)
{
    m_byCurrentAlpha = alpha;
    if (m_pRoot)
        m_pRoot->SetAlpha(static_cast<unsigned char>(alpha + 1), 1);
    if (m_pOutput)
        m_pOutput->SetAlpha(255, 1);
}

// OnEnter and global mouse moves over the window both call this; the early return keeps a running
// fade from starting over and the window from being registered twice.
void CChatDisplayGui::StartFade()
{
    if (m_bFading)
        return;
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->AddUpdateFunc(this);
    m_fFadeTime = 0.0f;
    m_bFading = true;
}

// The window drops back to its weight at once, with no fade.
void CChatDisplayGui::StopFade()
{
    if (!m_bFading)
        return;
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    SetAlpha(m_byAlphaWeight);
    m_bFading = false;
}

// Waits half a second, then blends towards the target during the next half. The target grows with
// the weight: 10 gives 127, if kOpaque is higher, and at 0.75 seconds the alpha is 10 + 117 * 0.5,
// cut to 68. The window stays registered after that until StopFade.
void CChatDisplayGui::Update(float elapsed)
{
    m_fFadeTime = std::min(m_fFadeTime + elapsed, 1.0f);
    if (m_fFadeTime < 0.5f || m_byCurrentAlpha == kOpaque)
        return;
    const float base = std::min<float>(m_byAlphaWeight, kOpaque);
    const float target =
        std::min<float>(static_cast<float>(static_cast<int>(m_byAlphaWeight * 0.05f * 254.0f)), kOpaque);
    const float t = (m_fFadeTime - 0.5f) * 2.0f;
    SetAlpha(static_cast<unsigned char>(base + (target - base) * t));
}

void CChatDisplayGui::Lock(bool)
{
    if (m_pOutput)
        m_pOutput->ShowScrollBar(false);
    if (m_pRoot)
        m_pRoot->Enable(true);
}

void CChatDisplayGui::PageUp()
{
    if (!m_pOutput)
        return;
    // A page is the number of lines now visible.
    for (int i = m_pOutput->GetVisibleLineCount(); i > 0; --i)
        m_pOutput->PrevLine();
}

void CChatDisplayGui::PageDown()
{
    if (!m_pOutput)
        return;
    for (int i = m_pOutput->GetVisibleLineCount(); i > 0; --i)
        m_pOutput->NextLine();
}

void CChatDisplayGui::MovilFinal()
{
    if (m_pOutput)
        m_pOutput->LastLine();
}

void CChatDisplayGui::Show(bool show)
{
    if (!show)
        ccd::EndResizeCursor();
    CQelPLGui::Show(show);
}

// The text box keeps its left and top, leaves the same margin on the right as on the left and
// reaches the bottom: left 10 in a width of 300 ends at 290. The button sits 5 pixels from the
// left and bottom edges.
void CChatDisplayGui::Layout()
{
    if (!m_pRoot || !m_pOutput)
        return;
    const CRectangle window = m_pRoot->GetPosition();
    const CRectangle out = m_pOutput->GetPosition();
    const int width = window.GetWidth();
    const int height = window.GetHeight();
    m_pOutput->SetPosition(CRectangle(out.left, out.top, width - out.left, height));
    if (m_pLast)
        m_pLast->SetPosition(5, height - m_pLast->GetHeight() - 5);
}

void CChatDisplayGui::OnMove(int, int)
{
    // HandleEvents needs the screen height that belongs to this position.
    if (CVyrGlobal* g = CVyrGlobal::GetInstance())
        m_uiScreenHeightAtMove = static_cast<std::uint32_t>(g->m_iClientHeight);
    Layout();
}

void CChatDisplayGui::OnResize(int, int)
{
    Layout();
}

// Being inside the rectangle is not enough: the parent, if there is one, must find this window at
// the point, so another window lying over it makes the answer false.
bool CChatDisplayGui::PointerRestsOn(int x, int y)
{
    if (!m_pRoot || !IsShow())
        return false;
    gui::CComponent* parent = m_pRoot->GetParent();
    return m_pRoot->GetScreenRect().PtInRect(x, y) && (!parent || parent->GetChildComponentReverseAt(x, y) == m_pRoot);
}

void CChatDisplayGui::OnEnter(gui::CComponent*)
{
    StartFade();
}

void CChatDisplayGui::OnLeave(gui::CComponent*)
{
    ccd::EndResizeCursor();
    // Crossing between the frame and its text leaves one for the other: the pointer still rests on the window.
    if (!PointerRestsOn(CMouse::m_nX, CMouse::m_nY))
        StopFade();
}

void CChatDisplayGui::OnMouseUp(const CKey& key)
{
    if (key.m_nID == 0 && m_pOwner)
        m_pOwner->TouchExpandFromDisplay();
}

void CChatDisplayGui::OnLastClicked(gui::CComponent*)
{
    MovilFinal();
}

// The wheel signal comes from the manager, not from this window, so the test for this dialog comes
// first. The box goes one line per event, however large delta is.
void CChatDisplayGui::OnCaptureWheelMove(int, short delta, CPos& position)
{
    if (!m_pOutput || !Vyr_WheelReachesDialog(*this, m_pRoot, position))
        return;
    if (delta > 0)
        m_pOutput->PrevLine();
    else
        m_pOutput->NextLine();
    CVyrEventGenerator::DialogEvent(9, DIALOG_CHAT, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
}

// data carries a pointer to the mouse data. A point inside the rectangle but covered by another
// window matches neither branch and leaves the fade as it is.
int CChatDisplayGui::OnGlobalMouseMove(unsigned long data)
{
    const auto* mouse = reinterpret_cast<const SMouseData*>(data);
    if (!mouse || !m_pRoot)
        return 1;
    if (PointerRestsOn(mouse->iPosX, mouse->iPosY))
        StartFade();
    else if (!m_pRoot->GetScreenRect().PtInRect(mouse->iPosX, mouse->iPosY))
        StopFade();
    return 1;
}

int CChatDisplayGui::OnGlobalMouseUp(unsigned long)
{
    // The window is never dragged: a release has nothing to end.
    return 1;
}

void CChatDisplayGui::HandleEvents(RWS::CMsg& msg)
{
    // The window with index 0 is left where it is.
    if (msg.Id != g_EventResize.GetRegisteredMsgs() || m_byIndex == 0 || !m_pRoot)
        return;
    const auto* resize = static_cast<const SQelPLEventResize*>(msg.pData);
    if (!resize)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    // A left edge less than 100 pixels from the screen's edge snaps to 0. Otherwise x is kept if
    // the right edge still fits, or set to 150 short of the new width.
    int x = 0;
    if (std::abs(screen.left) >= 100)
        x = screen.right < resize->iWidth ? screen.left : resize->iWidth - 150;
    // Keeps the distance to the bottom of the screen: top 500 at height 768 becomes 632 at height
    // 900, 268 above the bottom in both.
    const int y = resize->iHeight + screen.top - static_cast<int>(m_uiScreenHeightAtMove);
    if (x != screen.left || resize->iHeight != static_cast<int>(m_uiScreenHeightAtMove))
        SetPosition(x, y);
}
