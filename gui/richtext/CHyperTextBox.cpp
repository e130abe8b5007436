// The hypertext box's options, scroll bar dressing, background placing, presses and wheel.
#include "gui/richtext/CHyperTextBox.h"

#include <algorithm>
#include <cstdlib>

#include "gui/widgets/CButton.h"
#include "gui/richtext/CHyperTextBox_Generic.h"
#include "gui/core/CNode.h"
#include "gui/core/CResourceManager.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/core/CSurfaceManager.h"

namespace gui {
namespace {
// Joins a scroll bar, background surfaces and a CHyperTextBox_Generic into one component. The
// options set the box's rectangle first, then the bar's strip derived from it, then the surfaces
// of the buttons, the slider and the background. Painting goes to the implementation object, while
// a move shifts the surfaces and is passed on to the bar.
int HyperBoxReadInt(const CComponentOptions& options, const char* key)
{
    return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : 0;
}
} // namespace

CHyperTextBox::CHyperTextBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style)
    : CComponent(parent, surfaceMgr)
{
    // The bar has to exist before m_pImpl, whose constructor fetches it from this box and connects
    // to its signals.
    m_pScrollBar = new CScrollBar(this, surfaceMgr);
    m_pScrollBar->SetRange(0, 100);
    m_pScrollBar->Show(false);
    // Bit 4 is set whatever the caller passes, so a style of 1 is reported by GetStyle as 5.
    m_pImpl = std::make_unique<CHyperTextBox_Generic>(this, style | 4);
    m_slotSetOptions = SigSetOptions().Connect(this, &CHyperTextBox::OnSetOptions);
    m_slotPaint = SigPaint().Connect(this, &CHyperTextBox::OnPaint);
    m_slotMove = SigMove().Connect(this, &CHyperTextBox::OnMove);
}

CHyperTextBox::~CHyperTextBox()
{
    // The paint and move handlers reach through m_pImpl, so their slots are emptied before it is
    // destroyed.
    m_slotSetOptions = m_slotPaint = m_slotMove = CSlot();
    m_pImpl.reset();
}

unsigned int CHyperTextBox::GetStyle() const
{
    return m_pImpl->m_uStyle;
}

void CHyperTextBox::OnSetOptions(const CComponentOptions& options)
{
    const int x = HyperBoxReadInt(options, "x");
    const int y = HyperBoxReadInt(options, "y");
    SetPosition(CRectangle(x, y, x + HyperBoxReadInt(options, "width"), y + HyperBoxReadInt(options, "height")));
    // Read only after SetPosition, so the strip follows the new size: a right edge of 300 puts the
    // bar from 284 to 300.
    CRectangle bar = GetClientRect();
    bar.left = bar.right - 16;
    m_pScrollBar->SetPosition(bar);
    // The slider is a square whose side is the bar's thickness, which is its width when vertical
    // and its height otherwise.
    if (m_pScrollBar->IsVertical())
        m_pScrollBar->SetSliderSize(bar.GetWidth(), bar.GetWidth());
    else
        m_pScrollBar->SetSliderSize(bar.GetHeight(), bar.GetHeight());
    CSurfaceManager* manager = GetSurfaceManager();
    // Without a page name or a manager only the geometry above takes effect.
    if (!options.Exists("surface_file") || !manager)
        return;
    const std::string& page = options.GetValue("surface_file", 0);
    // A key may carry several values; each is looked up on the same page and handed to add in
    // index order.
    auto each = [&](const char* key, auto&& add) {
        for (int i = 0; i < options.GetCount(key); ++i)
            add(manager->GetSurface(page, options.GetValue(key, i)));
    };
    CButton* dec = m_pScrollBar->GetDecreaseButton();
    CButton* inc = m_pScrollBar->GetIncreaseButton();
    each("decrease_surface_up", [&](CSurface s) { dec->AddSurfaceUp(s); });
    each("decrease_surface_down", [&](CSurface s) { dec->AddSurfaceDown(s); });
    each("decrease_surface_focus", [&](CSurface s) { dec->AddSurfaceFocus(s); });
    each("decrease_surface_disable", [&](CSurface s) { dec->AddSurfaceDisabled(s); });
    each("increase_surface_up", [&](CSurface s) { inc->AddSurfaceUp(s); });
    each("increase_surface_down", [&](CSurface s) { inc->AddSurfaceDown(s); });
    each("increase_surface_focus", [&](CSurface s) { inc->AddSurfaceFocus(s); });
    each("increase_surface_disable", [&](CSurface s) { inc->AddSurfaceDisabled(s); });
    each("slider_surface", [&](CSurface s) { m_pScrollBar->AddSurfaceSlider(s); });
    each("layout_surface", [&](CSurface s) { m_pScrollBar->AddSurfaceLayout(s); });
    const CRectangle screen = GetScreenRect();
    each("surface", [&](CSurface s) {
        // The base rectangle is relative to the box: left 10 in a box at screen x 200 is drawn at
        // 210.
        s.m_DrawShot.rtRect = s.m_BaseShot.rtRect;
        s.m_DrawShot.rtRect.Offset(screen.left, screen.top);
        m_pImpl->m_Surfaces.push_back(s);
    });
}

void CHyperTextBox::ResizeSurface()
{
    const CRectangle screen = GetScreenRect();
    for (CSurface& s : m_pImpl->m_Surfaces) {
        // Starting from the untouched base rectangle keeps repeated moves from adding up.
        s.m_DrawShot.rtRect = s.m_BaseShot.rtRect;
        s.m_DrawShot.rtRect.Offset(screen.left, screen.top);
    }
}

void CHyperTextBox::OnPaint()
{
    m_pImpl->TextOut();
}

void CHyperTextBox::OnMove(int x, int y)
{
    ResizeSurface();
    // The bar hears of the move through its own signal, after the surfaces have been shifted.
    m_pScrollBar->SigMove().Call(x, y);
}
} // namespace gui
