// Tab button: tabs laid out in a row from the left or the right, the selected
// one widened to its caption within the room the others leave, captions and
// surfaces following the pointer, and a selection taken on release over a tab.
#include "gui/widgets/CTabButton.h"

#include <algorithm>
#include <cstdlib>

#include "gui/core/CComponentOptions.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CTabButton_Generic.h"
#include "port/font/Utf8To32.h"
#include "sound/QelSoundManager.h"

namespace gui {
namespace {
// Red goes in the lowest byte and blue in the third, so TabColor(244, 215, 98) gives 0x62D7F4.
// Each channel is masked to eight bits, so a value such as 256 becomes 0 and can't spill into its
// neighbour.
constexpr uint32_t TabColor(int r, int g, int b)
{
    return uint32_t(r & 0xFF) | uint32_t(g & 0xFF) << 8 | uint32_t(b & 0xFF) << 16;
}

// The fallback covers only a missing key. A key that is present but doesn't start with a number
// yields 0, because that is what atoi returns for it.
int TabNumber(const CComponentOptions& options, const char* key, int absent)
{
    return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : absent;
}

// Null is read as an empty string. Each decoded code point becomes one element of the result.
std::wstring TabFromUtf8(const char* text)
{
    const std::u32string decoded = ftfont::Utf8To32(text ? text : "", -1);
    return std::wstring(decoded.begin(), decoded.end());
}
} // namespace

// ---- one tab

CTabButton_Item::CTabButton_Item(CTabButton_Generic* strip, int index) : m_nIndex(index), m_pStrip(strip)
{
    // Reads the strip's unselected width, font, colours and surfaces, so these must be set before
    // the tab is made.
    CTabButton* owner = strip->m_pOwner;
    m_pCaption = new CStaticBox(CRectangle(0, 0, strip->m_nUnselWidth, owner->GetHeight()), owner,
                                owner->GetSurfaceManager(), 0, 0);
    int i = 0;
    m_slots[i++] = m_pCaption->SigMouseEnter().Connect(this, &CTabButton_Item::OnMouseEnter);
    m_slots[i++] = m_pCaption->SigMouseLeave().Connect(this, &CTabButton_Item::OnMouseLeave);
    m_slots[i++] = m_pCaption->SigMouseDown().Connect(this, &CTabButton_Item::OnMouseDown);
    m_slots[i++] = m_pCaption->SigMouseUp().Connect(this, &CTabButton_Item::OnMouseUp);
    m_slots[i++] = m_pCaption->SigMove().Connect(this, &CTabButton_Item::OnMove);
    // Must come after the caption exists, since it styles the caption and takes the piece
    // positions from the caption's screen rectangle.
    ApplyAttribute(0);
}

CTabButton_Item::~CTabButton_Item()
{
    delete m_pCaption;
}

// Gives the tab the unselected look whatever its state. The colour and style are set without a
// redraw and the caller's redraw flag goes only to the last caption call, so at most one redraw is
// asked for here.
void CTabButton_Item::ApplyAttribute(int redraw)
{
    const CTabButton_Generic& s = *m_pStrip;
    m_pCaption->CreateFontStd(const_cast<char*>(s.m_strFontName.c_str()), s.m_nFontHeight, s.m_nFontAttribute);
    m_pCaption->SetTextColor(s.m_Colors[CTabButton_Generic::COLOR_NORMAL], 0);
    m_pCaption->SetTextStyle(s.m_uTextStyle, 0);
    m_pCaption->SetMargin(s.m_nTextMarginX, s.m_nTextMarginY, redraw);
    SetSurface(s.m_Surfaces[CTabButton_Generic::NORMAL_LEFT], s.m_Surfaces[CTabButton_Generic::NORMAL_CENTER],
               s.m_Surfaces[CTabButton_Generic::NORMAL_RIGHT]);
}

void CTabButton_Item::SetText(const char* text)
{
    SetText(TabFromUtf8(text).c_str());
}

void CTabButton_Item::SetText(const wchar_t* text)
{
    m_pCaption->SetText(text);
    // A tab that isn't selected is only m_nUnselWidth wide, so a longer caption is cut and its
    // full text goes into the tooltip.
    if (m_pCaption->GetFitWidthToString() > m_pStrip->m_nUnselWidth)
        m_pCaption->SetToolTip(std::wstring(text ? text : L""));
    // Only the selected tab may be wider than the others, so a change to its text lays the strip
    // out again.
    if (m_pStrip->m_nSelected == m_nIndex)
        m_pStrip->CalcTabRect();
}

// The three surfaces are copied because every tab writes its own screen rectangles into them,
// while the strip's originals are shared by all tabs.
void CTabButton_Item::SetSurface(const CSurface& left, const CSurface& center, const CSurface& right)
{
    m_Left = left;
    m_Center = center;
    m_Right = right;
    PlaceSurfaces();
}

// The end pieces keep their own widths and the centre is stretched over what remains. For a
// caption from x 100 to 180 with ends 6 wide, the left piece covers 100 to 106, the right 174 to
// 180 and the centre 106 to 174. The centre reads the edges of both ends, so it has to be computed
// last.
void CTabButton_Item::PlaceSurfaces()
{
    const CRectangle R = m_pCaption->GetScreenRect();
    m_Left.m_DrawShot.rtRect = CRectangle(R.left, R.top, R.left + m_Left.m_BaseShot.rtRect.GetWidth(), R.bottom);
    m_Right.m_DrawShot.rtRect = CRectangle(R.right - m_Right.m_BaseShot.rtRect.GetWidth(), R.top, R.right, R.bottom);
    m_Center.m_DrawShot.rtRect =
        CRectangle(m_Left.m_DrawShot.rtRect.right, R.top, m_Right.m_DrawShot.rtRect.left, R.bottom);
}

// x counts from the strip's left edge, while the pieces hold screen coordinates, so they are
// placed again once the caption has moved.
void CTabButton_Item::SetPosition(int x)
{
    m_pCaption->SetPosition(x, 0);
    PlaceSurfaces();
}

int CTabButton_Item::GetItemWidth() const
{
    return m_pCaption->GetWidth();
}

// Selection takes precedence over the pointer: a selected tab keeps its selected surfaces while
// hovered. The state is read from the strip's m_nSelected, so that must be up to date before this
// is called.
void CTabButton_Item::ShowState()
{
    const CTabButton_Generic& s = *m_pStrip;
    using G = CTabButton_Generic;
    if (s.m_nSelected == m_nIndex)
        SetSurface(s.m_Surfaces[G::SEL_LEFT], s.m_Surfaces[G::SEL_CENTER], s.m_Surfaces[G::SEL_RIGHT]);
    else if (m_bMouseOver)
        SetSurface(s.m_Surfaces[G::FOC_LEFT], s.m_Surfaces[G::FOC_CENTER], s.m_Surfaces[G::FOC_RIGHT]);
    else
        SetSurface(s.m_Surfaces[G::NORMAL_LEFT], s.m_Surfaces[G::NORMAL_CENTER], s.m_Surfaces[G::NORMAL_RIGHT]);
}

// Changes the caption's input state and colour but not the surfaces. On enabling, the colour is
// chosen in the same order as in ShowState: selected, then hovered, then normal.
void CTabButton_Item::Enable(int enable)
{
    const CTabButton_Generic& s = *m_pStrip;
    m_pCaption->Enable(enable != 0);
    uint32_t color = s.m_Colors[CTabButton_Generic::COLOR_DISABLED];
    if (enable)
        color = s.m_nSelected == m_nIndex ? s.m_Colors[CTabButton_Generic::COLOR_SELECTED]
                : m_bMouseOver            ? s.m_Colors[CTabButton_Generic::COLOR_FOCUSED]
                                          : s.m_Colors[CTabButton_Generic::COLOR_NORMAL];
    m_pCaption->SetTextColor(color, 1);
}

// Expects the strip's m_nSelected to name this tab already, because ShowState chooses the surfaces
// from it. The new width moves no neighbours; SelectTab does that afterwards through CalcTabRect.
void CTabButton_Item::Select()
{
    const CTabButton_Generic& s = *m_pStrip;
    m_pCaption->SetTextColor(s.m_Colors[CTabButton_Generic::COLOR_SELECTED], 1);
    int fit = m_pCaption->GetFitWidthToString();
    // With a limit of 160 and an unselected width of 80, a caption needing 200 is held to 160 and
    // gets a tooltip, one needing 120 gets exactly 120, and one needing 60 leaves the width alone.
    // When the caption fits, a tooltip left from its narrower state is removed.
    if (s.m_nSelWidthLimit < fit) {
        m_pCaption->SetToolTip(m_pCaption->GetText());
        fit = s.m_nSelWidthLimit;
    } else
        m_pCaption->DeleteToolTip();
    if (s.m_nUnselWidth < fit)
        m_pCaption->SetSize(fit, m_pCaption->GetHeight());
    ShowState();
}

// Undoes Select. The strip's m_nSelected must already name another tab, or ShowState would choose
// the selected surfaces again. The tooltip returns when the narrower width cuts the caption.
void CTabButton_Item::Release()
{
    const CTabButton_Generic& s = *m_pStrip;
    if (s.m_nUnselWidth < m_pCaption->GetFitWidthToString())
        m_pCaption->SetToolTip(m_pCaption->GetText());
    if (m_pCaption->GetWidth() != s.m_nUnselWidth)
        m_pCaption->SetSize(s.m_nUnselWidth, m_pCaption->GetHeight());
    // The pointer may still be over the tab when another is selected from code, so the hovered
    // colour is used in that case.
    m_pCaption->SetTextColor(
        m_bMouseOver ? s.m_Colors[CTabButton_Generic::COLOR_FOCUSED] : s.m_Colors[CTabButton_Generic::COLOR_NORMAL], 1);
    ShowState();
}

void CTabButton_Item::Paint()
{
    for (CSurface* s : {&m_Left, &m_Center, &m_Right})
        g_GuiRenderer.RenderQueue(&s->m_DrawShot, s->m_pTexture, false, 0.0f, nullptr);
}

void CTabButton_Item::OnMouseEnter(CComponent*)
{
    // Recorded for the selected tab too, although its look doesn't change, so that Release can
    // show the hovered state if the selection moves away while the pointer is still here.
    m_bMouseOver = 1;
    if (m_pStrip->m_nSelected != m_nIndex) {
        m_pCaption->SetTextColor(m_pStrip->m_Colors[CTabButton_Generic::COLOR_FOCUSED], 1);
        ShowState();
    }
    m_pStrip->PlaySound(m_pStrip->m_strFocusSound);
}

void CTabButton_Item::OnMouseLeave(CComponent*)
{
    m_bMouseOver = 0;
    if (m_pStrip->m_nSelected != m_nIndex) {
        m_pCaption->SetTextColor(m_pStrip->m_Colors[CTabButton_Generic::COLOR_NORMAL], 1);
        ShowState();
    }
}

// The capture marks a press that began on this tab; OnMouseUp ignores a release without it.
// Nothing is selected yet.
void CTabButton_Item::OnMouseDown(const CKey& key)
{
    if (key.m_nID != 0 || m_pCaption->IsMouseCaptured())
        return;
    m_pCaption->CaptureMouse();
    m_pStrip->PlaySound(m_pStrip->m_strClickSound);
}

void CTabButton_Item::OnMouseUp(const CKey& key)
{
    if (key.m_nID != 0 || !m_pCaption->IsMouseCaptured())
        return;
    // A press that is dragged off the tab and let go outside still ends the capture but selects
    // nothing.
    const bool inside = m_pCaption->GetClientRect().PtInRect(int(key.m_fX), int(key.m_fY));
    // The capture ends before the selection's handlers run: they may open another
    // page that wants the pointer.
    m_pCaption->ReleaseMouse();
    if (inside)
        m_pStrip->SelectTab(m_nIndex, 1);
}

void CTabButton_Item::OnMove(int, int)
{
    PlaceSurfaces();
}

// ---- the strip

CTabButton_Generic::CTabButton_Generic(CTabButton* owner)
    : m_Colors{TabColor(183, 191, 195), TabColor(244, 215, 98), TabColor(255, 255, 255), TabColor(150, 150, 150)},
      m_nSelWidthLimit(owner->GetWidth()), m_pOwner(owner)
{
    // Starts every surface with full colour and alpha, and with matching base and draw shots,
    // until options or SetTabSurface supply real ones.
    for (CSurface& s : m_Surfaces) {
        s.m_BaseShot.rtRect = CRectangle();
        s.m_BaseShot.uRed = s.m_BaseShot.uGreen = s.m_BaseShot.uBlue = s.m_BaseShot.uAlpha = 255;
        s.m_DrawShot = s.m_BaseShot;
    }
    m_slots[0] = owner->SigSetOptions().Connect(this, &CTabButton_Generic::OnSetOptions);
    m_slots[1] = owner->SigMove().Connect(this, &CTabButton_Generic::OnMove);
    m_slots[2] = owner->SigPaint().Connect(this, &CTabButton_Generic::OnPaint);
    m_strFocusSound = "System\\SYSTEM_Button_Focus.wav";
    m_strClickSound = "System\\SYSTEM_TAB_CLICK.wav";
}

CTabButton_Generic::~CTabButton_Generic()
{
    // Each tab keeps a pointer to this strip, so the tabs are destroyed while the strip's other
    // members still exist.
    m_Tabs.clear();
}

// An empty file name turns the sound off.
void CTabButton_Generic::PlaySound(const std::string& file) const
{
    if (file.empty())
        return;
    sQelSoundPlayParameta request;
    request.iChannelGroup = CHANNEL_GROUP_UI_SOUND;
    request.pcFileName = file.c_str();
    request.bLoop = 0;
    request.fVolume = 1.0f;
    request.fMinDistance = 10.0f;
    request.fMaxDistance = 50.0f;
    CQelSoundManager::GetInstance()->Play(&request);
}

// The new tab's index is the count before it is added, which equals its place in m_Tabs. Passing 0
// for recalc lets several tabs be added and laid out once at the end.
int CTabButton_Generic::AddTab(const wchar_t* text, int recalc)
{
    auto item = std::make_unique<CTabButton_Item>(this, GetTabCount());
    CTabButton_Item* tab = item.get();
    m_Tabs.push_back(std::move(item));
    tab->SetText(text);
    // The selected tab may use whatever is left when all the others have the unselected width. In
    // a strip 400 wide with tabs of 80, the limit is 400 for one tab and 400 - 80 * 3 = 160 for
    // four.
    m_nSelWidthLimit = m_pOwner->GetWidth() - m_nUnselWidth * (GetTabCount() - 1);
    if (recalc)
        CalcTabRect();
    return tab->GetIndex();
}

// Sends no selection signal. Resetting the selection matters because the old index would otherwise
// be taken for a tab added later, whose numbering starts again at 0.
void CTabButton_Generic::ClearTab()
{
    m_Tabs.clear();
    m_nSelected = -1;
}

// An index out of range leaves the selection alone, and choosing the selected tab again sends no
// signal, but the strip is laid out in both cases. OnSetOptions relies on this to place its new
// tabs when no initial index is given.
void CTabButton_Generic::SelectTab(int index, int notify)
{
    if (index >= 0 && index < GetTabCount()) {
        const int previous = m_nSelected;
        // Set before Release and Select, since both choose their surfaces by comparing their index
        // with it.
        m_nSelected = index;
        if (index != previous) {
            if (previous >= 0 && previous < GetTabCount())
                m_Tabs[size_t(previous)]->Release();
            m_Tabs[size_t(index)]->Select();
            // Handlers get the new index first and then the previous one, which is -1 after
            // ClearTab. They run after the two tabs have changed width but before the strip is
            // laid out again.
            if (notify)
                m_SigSelectChanged.Call(index, previous);
        }
    }
    CalcTabRect();
}

void CTabButton_Generic::EnableTab(int index, int enable)
{
    if (index >= 0 && index < GetTabCount())
        m_Tabs[size_t(index)]->Enable(enable);
}

void CTabButton_Generic::ChangeTabText(int index, const wchar_t* text)
{
    if (index >= 0 && index < GetTabCount())
        m_Tabs[size_t(index)]->SetText(text);
}

// Places the tabs by their current widths and gives the line the rest. For a strip 400 wide with
// tabs of 80, 120 and 80, left orientation puts them at 0, 80 and 200 with the line from 280 to
// 400.
void CTabButton_Generic::CalcTabRect()
{
    const CRectangle S = m_pOwner->GetScreenRect();
    const int W = m_pOwner->GetWidth();
    CSurface& line = m_Surfaces[LINE];
    const int lineHeight = line.m_BaseShot.rtRect.GetHeight();
    if (m_bLeftOriented) {
        int x = 0;
        for (auto& tab : m_Tabs) {
            tab->SetPosition(x);
            x += tab->GetItemWidth();
        }
        line.m_BaseShot.rtRect = CRectangle(x, 0, W, lineHeight);
    } else {
        // Walking backwards from the right edge keeps the tabs in index order from left to right.
        // The same widths of 80, 120 and 80 put them at 120, 200 and 320, with the line from 0 to
        // 120.
        int x = W;
        for (auto it = m_Tabs.rbegin(); it != m_Tabs.rend(); ++it) {
            x -= (*it)->GetItemWidth();
            (*it)->SetPosition(x);
        }
        line.m_BaseShot.rtRect = CRectangle(0, 0, x, lineHeight);
    }
    // The base rectangle is relative to the strip and the draw rectangle is in screen coordinates.
    // OnMove derives the second from the first again without a new layout.
    const CRectangle& b = line.m_BaseShot.rtRect;
    line.m_DrawShot.rtRect = CRectangle(S.left + b.left, S.top, S.left + b.right, S.top + lineHeight);
}

// Keeps the line's size but moves its rectangle to the origin, because CalcTabRect and OnMove
// treat it as relative to the strip.
void CTabButton_Generic::InitLine()
{
    CRectangle& r = m_Surfaces[LINE].m_BaseShot.rtRect;
    r = CRectangle(0, 0, r.GetWidth(), r.GetHeight());
}

// Order matters: each tab copies the surfaces, font, colours, style, margins and width when it is
// made, so all of these are read before the tabs are added. Orientation can wait, as it only
// affects the layout that SelectTab does at the end.
void CTabButton_Generic::OnSetOptions(const CComponentOptions& options)
{
    if (options.Exists("surface_file") && m_pOwner->GetSurfaceManager()) {
        const std::string& page = options.GetValue("surface_file", 0);
        // The keys must stand in the order of the surface indices, since position i here fills
        // m_Surfaces[i].
        const char* keys[SURFACE_COUNT] = {
            "surface_left",      "surface_center",   "surface_right",      "surface_sel_left",  "surface_sel_center",
            "surface_sel_right", "surface_foc_left", "surface_foc_center", "surface_foc_right", "surface_line"};
        for (int i = 0; i < SURFACE_COUNT; ++i)
            m_Surfaces[i] = m_pOwner->GetSurfaceManager()->GetSurface(page, options.GetValue(keys[i], 0));
        InitLine();
    }
    const struct {
        const char* prefix;
        const char* alpha;
        int r, g, b;
    } groups[] = {{"textcolor", "textalpha", 183, 191, 195},
                  {"textcolor_sel", "textalpha_sel", 244, 215, 98},
                  {"textcolor_foc", "textalpha_foc", 255, 255, 255},
                  {"textcolor_disable", "textalpha_disable", 173, 173, 173}};
    // Each missing channel falls back to its group's default, not to the colour held before. With
    // only textcolor_sel_red given as 10, the selected colour becomes 10, 215, 98.
    for (int i = 0; i < 4; ++i) {
        const std::string p = groups[i].prefix;
        m_Colors[i] = TabColor(TabNumber(options, (p + "_red").c_str(), groups[i].r),
                               TabNumber(options, (p + "_green").c_str(), groups[i].g),
                               TabNumber(options, (p + "_blue").c_str(), groups[i].b));
        m_Alphas[i] = uint8_t(TabNumber(options, groups[i].alpha, 255));
    }
    if (options.Exists("font_name"))
        m_strFontName = options.GetValue("font_name", 0);
    // Unlike the colours, the font, margins and tab width keep their present values when their
    // keys are missing.
    m_nFontHeight = TabNumber(options, "font_height", m_nFontHeight);
    m_nFontAttribute = TabNumber(options, "font_attribute", m_nFontAttribute);
    if (options.Exists("text_style")) {
        // The numbers are the static box's TEXT_STYLE_LEFT, TEXT_STYLE_CENTER and
        // TEXT_STYLE_RIGHT. Any other word leaves the style unchanged.
        const std::string& style = options.GetValue("text_style", 0);
        if (style == "left")
            m_uTextStyle = 4;
        else if (style == "center")
            m_uTextStyle = 8;
        else if (style == "right")
            m_uTextStyle = 16;
    }
    m_nTextMarginX = TabNumber(options, "tabtext_margin_x", m_nTextMarginX);
    m_nTextMarginY = TabNumber(options, "tabtext_margin_y", m_nTextMarginY);
    m_nUnselWidth = TabNumber(options, "tab_unsel_width", m_nUnselWidth);
    for (int i = 0; i < options.GetCount("tabtext"); ++i)
        AddTab(TabFromUtf8(options.GetValue("tabtext", i).c_str()).c_str(), 0);
    if (options.Exists("left_oriented"))
        m_bLeftOriented = options.GetValueAsBool("left_oriented", 0);
    // Without an initindex the -1 selects nothing and only lays out the tabs added above with
    // recalc 0. A valid index that changes the selection also notifies the handlers.
    SelectTab(TabNumber(options, "initindex", -1), 1);
}

// Moves only the line; each tab places its own pieces when its caption reports a move.
void CTabButton_Generic::OnMove(int, int)
{
    const CRectangle S = m_pOwner->GetScreenRect();
    CSurface& line = m_Surfaces[LINE];
    const CRectangle& b = line.m_BaseShot.rtRect;
    line.m_DrawShot.rtRect = CRectangle(S.left + b.left, S.top + b.top, S.left + b.right, S.top + b.bottom);
}

void CTabButton_Generic::OnPaint()
{
    for (auto& tab : m_Tabs)
        tab->Paint();
    CSurface& line = m_Surfaces[LINE];
    g_GuiRenderer.RenderQueue(&line.m_DrawShot, line.m_pTexture, false, 0.0f, nullptr);
}

// ---- public class

CTabButton::CTabButton(CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr), m_pImpl(std::make_unique<CTabButton_Generic>(this))
{}

// The base is constructed first, which the strip depends on: its constructor already reads the
// owner's width and connects to the owner's signals.
CTabButton::CTabButton(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(rect, parent, surfaceMgr), m_pImpl(std::make_unique<CTabButton_Generic>(this))
{}

CTabButton::~CTabButton()
{
    // Destroyed here, while the CComponent base still exists, because the tabs delete captions
    // that were created with this component as their parent.
    m_pImpl.reset();
}

void CTabButton::SetTabSurface(CSurface& left, CSurface& center, CSurface& right, CSurface& selLeft,
                               CSurface& selCenter, CSurface& selRight, CSurface& focLeft, CSurface& focCenter,
                               CSurface& focRight, CSurface& line)
{
    CSurface* given[] = {&left,     &center,  &right,     &selLeft,  &selCenter,
                         &selRight, &focLeft, &focCenter, &focRight, &line};
    // The order of the pointers must match the surface indices. Tabs that already exist hold
    // copies, so they show the new surfaces only after their next ShowState or ApplyAttribute.
    for (int i = 0; i < CTabButton_Generic::SURFACE_COUNT; ++i)
        m_pImpl->m_Surfaces[i] = *given[i];
    m_pImpl->InitLine();
}

// Captions already made are not resized here and the selected tab's limit is not recomputed, so
// set the width before adding tabs.
void CTabButton::SetUnselTabWidth(int width, int recalc)
{
    m_pImpl->m_nUnselWidth = width;
    if (recalc)
        m_pImpl->CalcTabRect();
}

int CTabButton::AddTab(const char* text, int recalc)
{
    return m_pImpl->AddTab(TabFromUtf8(text).c_str(), recalc);
}

int CTabButton::AddTab(const wchar_t* text, int recalc)
{
    return m_pImpl->AddTab(text, recalc);
}

void CTabButton::ClearTab()
{
    m_pImpl->ClearTab();
}

void CTabButton::SelectTab(int index, int notify)
{
    m_pImpl->SelectTab(index, notify);
}

void CTabButton::EnableTab(int index, int enable)
{
    m_pImpl->EnableTab(index, enable);
}

void CTabButton::ChangeTabText(int index, const wchar_t* text)
{
    m_pImpl->ChangeTabText(index, text);
}

int CTabButton::GetButtonCount() const
{
    return m_pImpl->GetTabCount();
}

int CTabButton::GetSelectedButtonIndex() const
{
    return m_pImpl->GetSelectedTabIndex();
}

CSignal_v2<int, int>& CTabButton::SigSelectChanged()
{
    return m_pImpl->m_SigSelectChanged;
}

// Returns null for an index out of range. The strip owns the tab, so the pointer is valid only
// until ClearTab or the strip's destruction.
CTabButton_Item* CTabButton::GetTab(int index) const
{
    return index >= 0 && index < m_pImpl->GetTabCount() ? m_pImpl->m_Tabs[size_t(index)].get() : nullptr;
}

const CSurface& CTabButton::GetLine() const
{
    return m_pImpl->m_Surfaces[CTabButton_Generic::LINE];
}

int CTabButton::GetSelectedWidthLimit() const
{
    return m_pImpl->m_nSelWidthLimit;
}
} // namespace gui
