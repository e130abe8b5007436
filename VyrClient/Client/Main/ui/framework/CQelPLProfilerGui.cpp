// Profiler figures: times in the profiler are seconds, frames counted since the
// last reset; only a parent without calls is guarded, as the window shows raw figures.
#include "VyrClient/Client/Main/ui/framework/CQelPLProfilerGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "core/QelProfile.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurface.h"
#include "presentation/core/QelPLEvent.h"

#include <cstdio>

namespace cqelplprofilergui_detail {
struct SHeader {
    const char* text;
    int left, right;
};
// Left and right are x positions in the root dialog. Neighbouring columns may overlap, as the
// first two do between 270 and 275.
constexpr SHeader kHeaders[CQelPLProfilerItem::kColumns] = {
    {"NodeName", 5, 275}, {"%parent", 270, 345}, {"ms/f", 365, 440}, {"ms/call", 435, 510}, {"calls/f", 560, 635}};

gui::CStaticBox* MakeBox(const CRectangle& rect, gui::CComponent* parent, unsigned int style)
{
    auto* box = new gui::CStaticBox(rect, parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), style, 0);
    box->CreateFontStd(const_cast<char*>("detail"), 90, 0);
    return box;
}

gui::CButton* MakeButton(const CRectangle& rect, const char* text, gui::CComponent* parent)
{
    auto* button = new gui::CButton(rect, text, parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    button->SetTextFont(const_cast<char*>("detail"), 90, 0);
    button->SetTextUpColor(0xFFFFFF);
    button->SetTextDownColor(0x46D2FF);
    button->SetTextFocusColor(0x46D2FF);
    button->SetTextDisableColor(0x808080);
    return button;
}

// Makes a surface of one plain colour, so the window needs no texture or script page. The draw
// shot is copied last, once the base shot is filled, so both start out the same.
gui::CSurface Flat(const CRectangle& rect, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    gui::CSurface s;
    s.m_BaseShot.rtRect = rect;
    s.m_BaseShot.uRed = r;
    s.m_BaseShot.uGreen = g;
    s.m_BaseShot.uBlue = b;
    s.m_BaseShot.uAlpha = a;
    s.m_DrawShot = s.m_BaseShot;
    return s;
}
} // namespace cqelplprofilergui_detail

CQelPLProfilerGui::CQelPLProfilerGui(const char* name) : CQelPLGui(name) {}

CQelPLProfilerGui::~CQelPLProfilerGui() = default;

// The iterator is made on first use and then kept, so the node the user has walked to survives
// closing and reopening the window.
CProfileIterator& CQelPLProfilerGui::Iterator()
{
    if (!m_pIterator)
        m_pIterator = std::make_unique<CProfileIterator>(CProfileManager::Get_Iterator());
    return *m_pIterator;
}

// Builds the whole window in code and leaves it hidden, without rows and off the update list. The
// show message later brings in the rows and the updates, so this must have run before that message
// is handled.
int CQelPLProfilerGui::Create()
{
    using namespace cqelplprofilergui_detail;
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = bridge->GetSurfaceManager();
    auto* root = new gui::CDialog(CRectangle(0, 0, 640, 240), bridge->GetGuiManager(), surfaces, false);
    m_pRoot = root;
    root->AddSurface(Flat(CRectangle(0, 0, 640, 240), 0, 0, 0, 70));
    root->SetFrameSize(CRectangle(5, 5, 575, 25));
    root->SetMovable(1);
    root->SetPriority(0xFFFE);
    m_pTitle = MakeBox(CRectangle(5, 5, 305, 25), root, 0x44);
    m_pTitle->Enable(false);
    m_pBtnUpper = MakeButton(CRectangle(570, 5, 590, 25), "U", root);
    m_pBtnReset = MakeButton(CRectangle(593, 5, 613, 25), "R", root);
    m_pBtnClose = MakeButton(CRectangle(616, 5, 636, 25), "X", root);
    for (int i = 0; i < CQelPLProfilerItem::kColumns; ++i) {
        m_apHeader[i] = MakeBox(CRectangle(kHeaders[i].left, 28, kHeaders[i].right, 48), root, 0x48);
        m_apHeader[i]->SetText(kHeaders[i].text);
    }
    m_pPanel = new gui::CDialog(CRectangle(5, 50, 635, 225), root, surfaces, false);
    // The bar takes x 625 to 630 of the panel, clear of the rows, which end at 620. Its height of
    // 175 is the panel's own, 225 less 50.
    m_pScrollBar = new gui::CScrollBar(CRectangle(625, 0, 630, 175), 0, 10, false, m_pPanel, surfaces);
    m_pScrollBar->SetButtonSize(5, 5);
    m_pScrollBar->SetSliderSize(5, 5);
    m_pScrollBar->SetRange(0, 0);
    m_pScrollBar->SetValue(0, 0);
    // Flat surfaces: the track over the panel's height, the slider and both buttons' states.
    m_pScrollBar->AddSurfaceLayout(Flat(CRectangle(0, 0, 5, 175), 102, 51, 51, 128));
    m_pScrollBar->AddSurfaceSlider(Flat(CRectangle(0, 0, 5, 5), 204, 255, 255, 128));
    for (gui::CButton* button : {m_pScrollBar->GetDecreaseButton(), m_pScrollBar->GetIncreaseButton()}) {
        button->AddSurfaceUp(Flat(CRectangle(0, 0, 5, 5), 102, 102, 102, 255));
        button->AddSurfaceDown(Flat(CRectangle(0, 0, 5, 5), 102, 255, 255, 255));
        button->AddSurfaceFocus(Flat(CRectangle(0, 0, 5, 5), 102, 204, 204, 255));
    }
    m_pScrollBar->Show(true);
    // Both signals lead to the same handler, so the rows follow a changed value as well as a
    // moving slider. The connections are kept together for Destroy to drop.
    m_vecSlots.push_back(m_pScrollBar->SigValueChanged().Connect(this, &CQelPLProfilerGui::OnScrollChanged));
    m_vecSlots.push_back(m_pScrollBar->SigSliderMoved().Connect(this, &CQelPLProfilerGui::OnScrollChanged));
    m_vecSlots.push_back(m_pBtnUpper->SigClicked().Connect(this, &CQelPLProfilerGui::OnClickedBtnUpperExplore));
    m_vecSlots.push_back(m_pBtnReset->SigClicked().Connect(this, &CQelPLProfilerGui::OnClickedBtnReset));
    m_vecSlots.push_back(m_pBtnClose->SigClicked().Connect(this, &CQelPLProfilerGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pPanel->SigMouseUp().Connect(this, &CQelPLProfilerGui::OnMouseUp));
    m_vecSlots.push_back(m_pPanel->SigMouseDown().Connect(this, &CQelPLProfilerGui::OnMouseDown));
    m_vecSlots.push_back(m_pPanel->SigMouseMove().Connect(this, &CQelPLProfilerGui::OnMouseMove));
    LinkMsg(g_EventShowProfilerGui, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return 1;
}

// Takes things down from the outside in: first the message link and the update call, then the
// signal connections, then the widgets, children before their parents. Nothing can then call a
// handler that uses a deleted widget. Pointers are nulled and the link flag cleared, so a second
// call finds nothing left to delete or unlink.
void CQelPLProfilerGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventShowProfilerGui);
        m_bLinked = false;
    }
    CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
    m_vecSlots.clear();
    DestroyProfilerItems();
    for (gui::CStaticBox*& header : m_apHeader) {
        delete header;
        header = nullptr;
    }
    delete m_pScrollBar;
    m_pScrollBar = nullptr;
    delete m_pPanel;
    m_pPanel = nullptr;
    for (gui::CButton** button : {&m_pBtnUpper, &m_pBtnReset, &m_pBtnClose}) {
        delete *button;
        *button = nullptr;
    }
    delete m_pTitle;
    m_pTitle = nullptr;
    delete m_pRoot;
    m_pRoot = nullptr;
}

void CQelPLProfilerGui::DestroyProfilerItems()
{
    m_vecNodes.clear();
    // Each row is told to destroy itself before its object is released. This has to happen while
    // the panel, the rows' parent, still exists.
    for (auto& item : m_vecItems)
        item->Destroy();
    m_vecItems.clear();
}

void CQelPLProfilerGui::HandleEvents(RWS::CMsg& msg)
{
    // The id is checked before the data is cast, because the cast holds for this one message. A
    // message without data is ignored.
    if (msg.Id != g_EventShowProfilerGui || !msg.pData)
        return;
    const bool show = static_cast<const SQelPLEventShowProfilerGui*>(msg.pData)->bShow != 0;
    Show(show);
    if (!show) {
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
        return;
    }
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    // Fills the window at once; otherwise it would show old figures until the first timed refresh.
    GetCurrentProfileData();
    m_pScrollBar->Show(true);
}

void CQelPLProfilerGui::Update(float fElapsed)
{
    // Figures are renewed when more than a second has gathered, and the rest is dropped: with
    // steps of 0.4 the third call, at 1.2, refreshes. Rows are not rebuilt here, so a child node
    // that appears later gets its row when the list is next read afresh.
    m_fRefreshTime += fElapsed;
    if (m_fRefreshTime <= 1.0f)
        return;
    m_fRefreshTime = 0.0f;
    UpdateData();
    UpdatePanel();
}

// Rebuilds the list for the iterator's current parent; called on showing the window and after each
// step up or down the tree. The order matters: the children are counted first, then nodes and rows
// are made to that count, and then the figures are written into them.
void CQelPLProfilerGui::GetCurrentProfileData()
{
    CProfileIterator& it = Iterator();
    DestroyProfilerItems();
    it.First();
    std::snprintf(m_chCurrentName, sizeof m_chCurrentName, "%s",
                  it.Get_Current_Parent() ? it.Get_Current_Parent()->Get_Name() : "");
    m_iCount = 0;
    for (; !it.Is_Done(); it.Next())
        ++m_iCount;
    // One entry more than there are children: the last, at index m_iCount, is the UnLogged line.
    // With 3 children, entries 0 to 2 are theirs and entry 3 is UnLogged.
    m_vecNodes.assign(static_cast<std::size_t>(m_iCount) + 1, SQelProfileNode{});
    for (int k = 0; k <= m_iCount; ++k) {
        auto item = std::make_unique<CQelPLProfilerItem>();
        CRectangle rect(0, 20 * k, 620, 20 * k + 20);
        item->Create(m_pPanel, rect);
        m_vecItems.push_back(std::move(item));
    }
    const int entries = m_iCount + 1;
    // The scroll value is the index of the first node shown, so its top limit is the number of
    // entries that do not fit. If all fit, the range is 0 to 0.
    m_pScrollBar->SetRange(0, entries > kVisibleRows ? entries - kVisibleRows : 0);
    UpdateData();
    UpdatePanel();
}

void CQelPLProfilerGui::UpdateData()
{
    CProfileIterator& it = Iterator();
    const CProfileNode* parent = it.Get_Current_Parent();
    const float parentCalls = parent ? static_cast<float>(parent->Get_Total_Calls()) : 0.0f;
    // Milliseconds per call of the parent: 0.5 seconds over 50 calls give 10. It stays 0 without a
    // parent or calls, and the percentages below are then 0 too.
    const float perCallParent = parentCalls != 0.0f ? parent->Get_Total_Time() / parentCalls * 1000.0f : 0.0f;
    const float frames = static_cast<float>(CProfileManager::FrameCounter);
    float sum = 0.0f;
    int c = 0;
    // The bound on c keeps the walk within the counted children, so nodes added to the profiler
    // since then cannot overwrite the UnLogged entry or run past the vector.
    for (it.First(); !it.Is_Done() && c < m_iCount; it.Next(), ++c) {
        const CProfileNode* child = it.Get_Current();
        SQelProfileNode& node = m_vecNodes[static_cast<std::size_t>(c)];
        node.iIndex = c;
        node.SetName(child->Get_Name());
        const float time = child->Get_Total_Time();
        const float calls = static_cast<float>(child->Get_Total_Calls());
        // A child with 0.2 seconds in 50 calls over 100 frames gets 2 ms a frame, 4 ms a call and
        // 0.5 calls a frame. Against a parent of 10 ms a call that is 40 percent.
        node.fMsPerFrame = time / frames * 1000.0f;
        node.fMsPerCall = time / calls * 1000.0f;
        node.fCallsPerFrame = calls / frames;
        node.fParent = perCallParent == 0.0f ? 0.0f : node.fMsPerCall / perCallParent * 100.0f;
        sum += node.fParent;
    }
    SQelProfileNode& unlogged = m_vecNodes[static_cast<std::size_t>(m_iCount)];
    unlogged = SQelProfileNode{};
    unlogged.iIndex = m_iCount;
    unlogged.SetName("UnLogged");
    // What the children leave of the parent's 100 percent: a single child at 40 leaves 60.
    unlogged.fParent = perCallParent == 0.0f ? 0.0f : 100.0f - sum;
}

void CQelPLProfilerGui::UpdatePanel()
{
    m_pTitle->SetText(m_chCurrentName);
    const int first = m_pScrollBar->GetValue();
    // Rows stay in place while scrolling and take new contents: row j shows node first + j. The
    // walk stops after the UnLogged entry, which gets flag 0 where a child gets 1.
    for (int j = 0; j < kVisibleRows; ++j) {
        const int i = first + j;
        if (i > m_iCount || j >= static_cast<int>(m_vecItems.size()))
            break;
        m_vecItems[static_cast<std::size_t>(j)]->SetProfileData(m_vecNodes[static_cast<std::size_t>(i)],
                                                                i < m_iCount ? 1 : 0);
    }
}

void CQelPLProfilerGui::OnScrollChanged(int)
{
    UpdatePanel();
}

void CQelPLProfilerGui::OnClickedBtnUpperExplore(gui::CComponent*)
{
    Iterator().Enter_Parent();
    GetCurrentProfileData();
}

void CQelPLProfilerGui::OnClickedBtnReset(gui::CComponent*)
{
    // The window keeps its old figures until the next timed refresh, as nothing is read again
    // here.
    CProfileManager::Reset();
}

void CQelPLProfilerGui::OnClickedBtnClose(gui::CComponent*)
{
    Show(false);
    CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
}

// Gives the visible row under a point in the panel, not the node index: callers add the scroll
// value themselves. The UnLogged line and empty space give -1, since there is no child to enter.
int CQelPLProfilerGui::ChildRowAt(int x, int y) const
{
    // Departure [profiler-row-hit-on-screen]: the point in panel coordinates is taken to the screen
    // before it meets the rows' screen rectangles, so the row under the mouse is the one hit.
    const CRectangle panel = m_pPanel->GetScreenRect();
    const int sx = panel.left + x, sy = panel.top + y;
    const int first = m_pScrollBar->GetValue();
    for (int j = 0; j < kVisibleRows && j < static_cast<int>(m_vecItems.size()); ++j) {
        if (first + j >= m_iCount)
            break;
        if (m_vecItems[static_cast<std::size_t>(j)]->GetRow()->GetScreenRect().PtInRect(sx, sy))
            return j;
    }
    return -1;
}

void CQelPLProfilerGui::OnMouseDown(const CKey& key)
{
    if (key.m_nID != 0)
        return;
    // Stores the node index, not the row, so that scrolling before the release cannot pick another
    // node. Row 2 at scroll value 3 stores 5; at scroll value 4 the release must then be on row 1.
    if (const int row = ChildRowAt(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)); row >= 0)
        m_iPressed = m_pScrollBar->GetValue() + row;
}

void CQelPLProfilerGui::OnMouseUp(const CKey& key)
{
    if (key.m_nID != 0)
        return;
    const int row = ChildRowAt(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (row < 0 || m_pScrollBar->GetValue() + row != m_iPressed)
        return;
    // The index fits the iterator because UpdateData numbers the nodes in the iterator's own
    // order. Entering the child makes the old indices meaningless, so the list is rebuilt and the
    // press forgotten.
    Iterator().Enter_Child(m_iPressed);
    GetCurrentProfileData();
    m_iPressed = kNoRow;
}

void CQelPLProfilerGui::OnMouseMove(int, int x, int y)
{
    const int over = ChildRowAt(x, y);
    const int first = m_pScrollBar->GetValue();
    // Sets the focus on the row under the mouse and takes it off the other child rows. Off the
    // children, over is -1 and matches no row, so none keeps it.
    for (int j = 0; j < kVisibleRows && j < static_cast<int>(m_vecItems.size()); ++j)
        if (first + j < m_iCount)
            m_vecItems[static_cast<std::size_t>(j)]->FocusItem(j == over ? 1 : 0);
}
