// Scroll bar: range and value, the slider placed by the value, buttons, page steps
// and dragging.
#include "gui/widgets/CScrollBar.h"

#include <algorithm>
#include <cstdlib>

#include "gui/widgets/CButton.h"
#include "gui/core/CComponentOptions.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CScrollBar_Generic.h"
#include "gui/core/CSurfaceManager.h"

namespace gui {
namespace {
// Keeps an integer value within a range, turns it into a slider place along the track, and turns
// clicks, drags and button presses back into a value. CScrollBar is the component callers use; it
// owns a CScrollBar_Generic that holds the range, slider rectangle, button sizes and surfaces and
// listens to the owner's signals. CalculateSlider derives m_rtSlider from the value,
// PlaceSliderSurfaces copies it to the drawn rectangles, and OnPaint queues those. Along the track
// m_rtSlider is measured from the end of the decrease button, so conversions to bar or screen
// coordinates must add that button's length.
CRectangle Offset(CRectangle r, int dx, int dy)
{
    r.Offset(dx, dy);
    return r;
}
} // namespace

CScrollBar_Generic::CScrollBar_Generic(CScrollBar* owner, bool vertical) : m_bVertical(vertical), m_pOwner(owner)
{
    int i = 0;
    // These connections are made before the owner's own, because Construct builds this object
    // first. The owner's OnSetOptions reads the button sizes that the handler here stores.
    m_slots[i++] = owner->SigSetOptions().Connect(this, &CScrollBar_Generic::OnSetOptions);
    m_slots[i++] = owner->SigMouseMove().Connect(this, &CScrollBar_Generic::OnMouseMove);
    m_slots[i++] = owner->SigMouseDown().Connect(this, &CScrollBar_Generic::OnMouseDown);
    m_slots[i++] = owner->SigMouseUp().Connect(this, &CScrollBar_Generic::OnMouseUp);
    m_slots[i++] = owner->SigResize().Connect(this, &CScrollBar_Generic::OnResize);
    m_slots[i++] = owner->SigSetAlpha().Connect(this, &CScrollBar_Generic::OnSetAlpha);
}

int CScrollBar_Generic::Thickness() const
{
    // The size across the scrolling direction: 16 for a vertical bar 16 wide and 200 high.
    return m_bVertical ? m_pOwner->GetWidth() : m_pOwner->GetHeight();
}

int CScrollBar_Generic::DecreaseLength() const
{
    const CButton* button = m_pOwner->GetDecreaseButton();
    if (!button)
        return 0;
    return m_bVertical ? button->GetPosition().bottom : button->GetPosition().right;
}

int CScrollBar_Generic::LayoutLength() const
{
    // The track is the bar less both buttons: a length of 200 with buttons of 16 leaves 168.
    const CRectangle layout = m_pOwner->GetLayoutPosition();
    return m_bVertical ? layout.GetHeight() : layout.GetWidth();
}

int CScrollBar_Generic::SliderLength() const
{
    return m_bVertical ? m_rtSlider.GetHeight() : m_rtSlider.GetWidth();
}

void CScrollBar_Generic::SetRange(int min, int max)
{
    m_nMin = min;
    // A maximum below the minimum is raised to it, since std::clamp is undefined for reversed
    // bounds: SetRange(10, 5) gives 10 to 10. The value may change here without a signal.
    m_nMax = std::max(max, min);
    m_nValue = std::clamp(m_nValue, m_nMin, m_nMax);
    CalculateSlider();
}

void CScrollBar_Generic::SetMaxValue(int max)
{
    m_nMax = std::max(max, m_nMin);
    // The minimum has not moved and the new maximum is not below it, so only the upper bound can
    // be broken. No signal is sent here either.
    m_nValue = std::min(m_nValue, m_nMax);
    CalculateSlider();
}

bool CScrollBar_Generic::SetValue(int value, bool notify)
{
    value = std::clamp(value, m_nMin, m_nMax);
    const bool changed = value != m_nValue;
    if (changed) {
        // Stored before the signal goes out, so a listener that reads the value back gets the new
        // one.
        m_nValue = value;
        if (notify)
            m_SigValueChanged.Call(m_nValue);
    }
    // Runs even for an unchanged value, so that limits altered just before the call, as in
    // OnSetOptions, still reach the slider.
    CalculateSlider();
    return changed;
}

void CScrollBar_Generic::SetSliderSize(int width, int height)
{
    const int W = m_pOwner->GetWidth();
    const int H = m_pOwner->GetHeight();
    if (m_bVertical) {
        // Only the size across the bar is capped, and the slider is then centred: a width of 10 in
        // a bar of 16 starts at 3.
        width = std::min(width, W);
        const int left = (W - width) / 2;
        m_rtSlider = CRectangle(left, 0, left + width, height);
    } else {
        height = std::min(height, H);
        const int top = (H - height) / 2;
        m_rtSlider = CRectangle(0, top, width, top + height);
    }
    CalculateSlider();
}

// Departure [scroll-place-from-min]: the slider's place is the value's share of the range,
// (value - min) / (max - min), and a drag maps back the same way; measured from zero alone, a
// range that starts above zero never lets the slider reach the track's start and a drag there
// snaps back.
void CScrollBar_Generic::CalculateSlider()
{
    if (!m_bConstructed)
        return;
    // A maximum of 0 or less counts as nothing to scroll: both buttons are disabled and an alpha
    // above 50 is lowered to 50, while a lower one is left alone.
    if (m_nMax > 0)
        m_pOwner->SetAlpha(m_pOwner->GetAlpha(), 0);
    else if (m_pOwner->GetAlpha() > 50)
        m_pOwner->SetAlpha(50, 0);
    for (CButton* button : {m_pOwner->GetIncreaseButton(), m_pOwner->GetDecreaseButton()})
        if (button)
            button->Enable(m_nMax > 0);
    // An empty range puts the slider at 0 instead of dividing by zero. Otherwise, with a track of
    // 168, a slider of 16 and a value of 25 in 0 to 100, the place is 152 * 0.25 = 38.
    const int span = m_nMax - m_nMin;
    const int place =
        span > 0 ? int((float(LayoutLength()) - float(SliderLength())) * (float(m_nValue - m_nMin) / float(span))) : 0;
    // Read before either edge moves, because SliderLength is the difference of the two edges.
    const int length = SliderLength();
    if (m_bVertical) {
        m_rtSlider.top = place;
        m_rtSlider.bottom = place + length;
    } else {
        m_rtSlider.left = place;
        m_rtSlider.right = place + length;
    }
}

int CScrollBar_Generic::ValueFromPlace(int place) const
{
    const int span = m_nMax - m_nMin;
    if (span <= 0)
        return m_nMin;
    const float travel = float(LayoutLength()) - float(SliderLength());
    // A slider as long as the track has no travel to divide by, so a drag forward gives the
    // maximum and anything else the minimum.
    if (travel <= 0.0f)
        return place > 0 ? m_nMax : place < 0 ? m_nMin : m_nMin;
    // The result is not clamped here, so a place off the track gives a value outside the range and
    // the caller must clamp it. With a travel of 150 and a range of 10 to 110, place 75 gives 10 +
    // 75 / 1.5 = 60.
    return m_nMin + int(float(place) / (travel / float(span)));
}

// The maximum divided by three tenths of itself: 3 from a maximum of 17 up, more for the
// small ones, 1 below 4.
int CScrollBar_Generic::PageStep() const
{
    // Below 4 the divisor max * 3 / 10 would be 0. At 4 it is 1 and the step is 4; at 100 it is 30
    // and the step is 3.
    if (m_nMax < 4)
        return 1;
    const unsigned max = unsigned(m_nMax);
    return int(max / (max * 3u / 10u));
}

CRectangle CScrollBar_Generic::CalculateSliderPaint() const
{
    const CRectangle screen = m_pOwner->GetScreenRect();
    const CButton* decrease = m_pOwner->GetDecreaseButton();
    // The button's length is added only along the scrolling direction: with the bar at screen top
    // 100, a button of 16 and a place of 38, the slider is drawn from 154.
    const int before = decrease ? (m_bVertical ? decrease->GetHeight() : decrease->GetWidth()) : 0;
    const int left = screen.left + m_rtSlider.left + (m_bVertical ? 0 : before);
    const int top = screen.top + m_rtSlider.top + (m_bVertical ? before : 0);
    return CRectangle(left, top, left + m_rtSlider.GetWidth(), top + m_rtSlider.GetHeight());
}

void CScrollBar_Generic::PlaceSliderSurfaces(bool shifted)
{
    const CRectangle slider = CalculateSliderPaint();
    for (CSurface& s : m_listSlider) {
        CRectangle r = slider;
        // Each surface takes the slider's full size either way; the flag adds the left and top of
        // its base shot as an offset from the slider's corner.
        if (shifted) {
            r.Offset(s.m_BaseShot.rtRect.left, s.m_BaseShot.rtRect.top);
        }
        s.m_DrawShot.rtRect = r;
    }
}

void CScrollBar_Generic::OnSetOptions(const CComponentOptions& options)
{
    // Text other than these four spellings leaves the orientation as it was.
    if (options.Exists("orientation")) {
        const std::string& o = options.GetValue("orientation", 0);
        if (o == "horizontal" || o == "1")
            m_bVertical = false;
        else if (o == "vertical" || o == "0")
            m_bVertical = true;
    }
    auto number = [&](const char* key, int absent) {
        // A key that is present but not numeric gives 0 through atoi, not the default.
        return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : absent;
    };
    m_nMin = number("min", 0);
    // With no maximum given, the default is 100 or the minimum if that is larger: a minimum of 150
    // alone gives 150 to 150.
    m_nMax = std::max(m_nMin, number("max", std::max(m_nMin, 100)));
    // Without a value key the bar goes back to its minimum, and listeners are told if that changes
    // the value.
    SetValue(number("value", m_nMin), true);
    // Must follow the orientation, which decides whether the bar's width or its height is the
    // thickness.
    const int thickness = Thickness();
    SetSliderSize(number("slider_width", thickness), number("slider_height", thickness));
    m_nButtonWidth = number("button_width", thickness);
    m_nButtonHeight = number("button_height", thickness);
}

void CScrollBar_Generic::OnMouseDown(const CKey& key)
{
    // A second press during a drag is ignored, so the grab offset keeps its first value.
    if (key.m_nID != 0 || m_bDragging)
        return;
    const int x = int(key.m_fX);
    const int y = int(key.m_fY);
    const CRectangle bar = m_pOwner->GetPosition();
    const CRectangle layout = m_pOwner->GetLayoutPosition();
    const CRectangle slider = Offset(m_rtSlider, layout.left - bar.left, layout.top - bar.top);
    // The slider's ends in bar coordinates: its place plus the decrease button's length.
    // Departure [scroll-hit-button-length]: the decrease button's measured length, not the bar's
    // thickness, so a bar with buttons of another size pages and drags where the slider is drawn.
    const int start = (m_bVertical ? m_rtSlider.top : m_rtSlider.left) + DecreaseLength();
    const int end = (m_bVertical ? m_rtSlider.bottom : m_rtSlider.right) + DecreaseLength();
    if (slider.PtInRect(x, y)) {
        m_bDragging = true;
        m_pOwner->CaptureMouse();
        // Remembers where on the slider it was grabbed, so it does not jump to the pointer: a
        // slider starting at 54 and pressed at 60 gives 6.
        m_nGrabOffset = (m_bVertical ? y : x) - start;
        return;
    }
    // Presses outside the track, such as those over the buttons, end here.
    const CRectangle area = Offset(layout, -bar.left, -bar.top);
    if (!area.PtInRect(x, y))
        return;
    // Both copies of the track are cut at the slider's ends, one stopping where it starts and the
    // other beginning where it ends, so a press pages one way at most.
    CRectangle before = area;
    CRectangle after = area;
    (m_bVertical ? before.bottom : before.right) = start;
    (m_bVertical ? after.top : after.left) = end;
    if (before.PtInRect(x, y))
        SetValue(m_nValue - PageStep(), true);
    else if (after.PtInRect(x, y))
        SetValue(m_nValue + PageStep(), true);
    else
        return;
    PlaceSliderSurfaces(false);
}

void CScrollBar_Generic::OnMouseMove(int, int x, int y)
{
    if (!m_bDragging)
        return;
    const CRectangle bar = m_pOwner->GetPosition();
    const CRectangle layout = m_pOwner->GetLayoutPosition();
    // The pointer arrives relative to the bar, so the bar's corner is added to match the layout
    // rectangle. With the bar at 100, the track at 116, a grab offset of 6 and y = 80, the place
    // is 180 - 122 = 58.
    const int place =
        m_bVertical ? (bar.top + y) - (m_nGrabOffset + layout.top) : (bar.left + x) - (m_nGrabOffset + layout.left);
    int candidate = ValueFromPlace(place);
    if (candidate == m_nValue)
        return;
    candidate = std::clamp(candidate, m_nMin, m_nMax);
    if (candidate != m_nValue) {
        // Written directly rather than through SetValue, so a drag raises only SigSliderMoved;
        // SigValueChanged waits for the release.
        m_nValue = candidate;
        m_SigSliderMoved.Call(m_nValue);
    }
    // The slider is placed from the value again, not from the pointer, so it rests only where a
    // whole value puts it.
    CalculateSlider();
    PlaceSliderSurfaces(false);
}

void CScrollBar_Generic::OnMouseUp(const CKey& key)
{
    if (key.m_nID != 0 || !m_bDragging)
        return;
    m_pOwner->ReleaseMouse();
    m_bDragging = false;
    CalculateSlider();
    // Sent for each finished drag, even one that ends on the value it began with.
    m_SigValueChanged.Call(m_nValue);
}

void CScrollBar_Generic::OnResize(int, int)
{
    CalculateSlider();
}

void CScrollBar_Generic::OnSetAlpha(unsigned char alpha)
{
    for (auto* list : {&m_listLayout, &m_listSlider})
        for (CSurface& s : *list)
            s.m_DrawShot.uAlpha = alpha;
}

// ---- public class

CScrollBar::CScrollBar(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr)
{
    Construct(true);
}

CScrollBar::CScrollBar(const CRectangle& rect, int min, int max, bool horizontal, CComponent* parent,
                       CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr)
{
    // The position comes before Construct, which takes the default button and slider sizes from
    // the bar's thickness.
    SetPosition(rect);
    Construct(!horizontal);
    m_pImpl->SetRange(min, max);
}

CScrollBar::CScrollBar(const CRectangle& rect, bool horizontal, CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr)
{
    SetPosition(rect);
    Construct(!horizontal);
}

void CScrollBar::Construct(bool vertical)
{
    m_pImpl = std::make_unique<CScrollBar_Generic>(this, vertical);
    m_pImpl->m_bConstructed = true;
    m_pIncrease = new CButton(CRectangle(), this, nullptr, false);
    m_pDecrease = new CButton(CRectangle(), this, nullptr, false);
    int i = 0;
    m_slots[i++] = SigSetOptions().Connect(this, &CScrollBar::OnSetOptions);
    m_slots[i++] = SigPaint().Connect(this, &CScrollBar::OnPaint);
    m_slots[i++] = SigResize().Connect(this, &CScrollBar::OnResize);
    m_slots[i++] = SigMove().Connect(this, &CScrollBar::OnMove);
    // The last argument is the step passed on to OnButtonPressed: 1 for increase, -1 for decrease.
    m_slots[i++] = m_pIncrease->SigPressed().Connect(this, &CScrollBar::OnButtonPressed, 1);
    m_slots[i++] = m_pDecrease->SigPressed().Connect(this, &CScrollBar::OnButtonPressed, -1);
    m_slots[i++] = m_pIncrease->SigReleased().Connect(this, &CScrollBar::OnButtonReleased);
    m_slots[i++] = m_pDecrease->SigReleased().Connect(this, &CScrollBar::OnButtonReleased);
    // Departure [scroll-sizes-from-thickness]: a new bar has square buttons and a square slider of its
    // thickness, as its options' defaults give, rather than sizes of 0 until set: a bar made in
    // code that never sets them would otherwise have no buttons to press and no slider to drag.
    const int thickness = m_pImpl->Thickness();
    m_pImpl->m_nButtonWidth = m_pImpl->m_nButtonHeight = thickness;
    m_pImpl->SetSliderSize(thickness, thickness);
    ResizeButton();
    // Repeated after the buttons are placed, because the track length used for the slider depends
    // on where they stand.
    m_pImpl->CalculateSlider();
}

CScrollBar::~CScrollBar()
{
    // The slots are replaced before the helper is freed, since the handlers bound to this object
    // use m_pImpl.
    for (CSlot& slot : m_slots)
        slot = CSlot();
    m_pImpl.reset();
}

bool CScrollBar::IsVertical() const
{
    return m_pImpl->m_bVertical;
}

CRectangle CScrollBar::GetLayoutPosition() const
{
    const CRectangle r = GetPosition();
    // Until both buttons exist the whole bar counts as the track, which lets this be called while
    // Construct is still running.
    if (!m_pIncrease || !m_pDecrease)
        return r;
    if (m_pImpl->m_bVertical)
        return CRectangle(r.left, r.top + m_pDecrease->GetPosition().bottom, r.right,
                          r.bottom - m_pIncrease->GetHeight());
    return CRectangle(r.left + m_pDecrease->GetPosition().right, r.top, r.right - m_pIncrease->GetWidth(), r.bottom);
}

CRectangle CScrollBar::LayoutScreenRect() const
{
    const CRectangle screen = GetScreenRect();
    const CRectangle layout = GetLayoutPosition();
    const CRectangle bar = GetPosition();
    // The track shares the coordinates of the bar's position, so the gap between that and the
    // bar's screen corner carries it to the screen.
    return Offset(layout, screen.left - bar.left, screen.top - bar.top);
}

int CScrollBar::GetMinValue() const
{
    return m_pImpl->m_nMin;
}
int CScrollBar::GetMaxValue() const
{
    return m_pImpl->m_nMax;
}
int CScrollBar::GetValue() const
{
    return m_pImpl->m_nValue;
}
CRectangle CScrollBar::GetSliderRect() const
{
    return m_pImpl->m_rtSlider;
}
void CScrollBar::SetRange(int min, int max)
{
    m_pImpl->SetRange(min, max);
}
void CScrollBar::SetMaxValue(int max)
{
    m_pImpl->SetMaxValue(max);
}

void CScrollBar::SetValue(int value, int notify)
{
    m_pImpl->SetValue(value, notify != 0);
    m_pImpl->PlaceSliderSurfaces(false);
}

void CScrollBar::SetSliderSize(int width, int height)
{
    m_pImpl->SetSliderSize(width, height);
}

void CScrollBar::SetButtonSize(int width, int height)
{
    m_pImpl->m_nButtonWidth = width;
    m_pImpl->m_nButtonHeight = height;
    // The buttons move first, because the track rectangle used by the next call is measured from
    // them.
    ResizeButton();
    ResizeSurfaceLayout();
    m_pImpl->PlaceSliderSurfaces(true);
}

void CScrollBar::ResizeButton()
{
    const int W = GetWidth();
    const int H = GetHeight();
    int bw = m_pImpl->m_nButtonWidth;
    int bh = m_pImpl->m_nButtonHeight;
    // Button rectangles are relative to the bar. A vertical bar of 16 by 200 with buttons of 16
    // gets decrease at 0 to 16 and increase at 184 to 200.
    if (m_pImpl->m_bVertical) {
        bw = std::min(bw, W);
        const int x = (W - bw) / 2;
        m_pIncrease->SetPosition(CRectangle(x, H - bh, x + bw, H));
        m_pDecrease->SetPosition(CRectangle(x, 0, x + bw, bh));
    } else {
        bh = std::min(bh, H);
        const int y = (H - bh) / 2;
        m_pIncrease->SetPosition(CRectangle(W - bw, y, W, y + bh));
        m_pDecrease->SetPosition(CRectangle(0, y, bw, y + bh));
    }
}

void CScrollBar::ResizeSurfaceLayout()
{
    const CRectangle area = LayoutScreenRect();
    for (CSurface& s : m_pImpl->m_listLayout)
        s.m_DrawShot.rtRect = Offset(area, s.m_BaseShot.rtRect.left, s.m_BaseShot.rtRect.top);
}

void CScrollBar::ResizeSurfaceSlider()
{
    m_pImpl->PlaceSliderSurfaces(true);
}
void CScrollBar::SliderMovePaint()
{
    m_pImpl->PlaceSliderSurfaces(false);
}
CRectangle CScrollBar::CalculateSliderPaint() const
{
    return m_pImpl->CalculateSliderPaint();
}

void CScrollBar::AddSurfaceSlider(CSurface surface)
{
    surface.m_DrawShot.rtRect = CalculateSliderPaint();
    m_pImpl->m_listSlider.push_back(surface);
}

void CScrollBar::AddSurfaceLayout(CSurface surface)
{
    surface.m_DrawShot.rtRect = LayoutScreenRect();
    m_pImpl->m_listLayout.push_back(surface);
}

CSignal_v1<int>& CScrollBar::SigValueChanged()
{
    return m_pImpl->m_SigValueChanged;
}
CSignal_v1<int>& CScrollBar::SigSliderMoved()
{
    return m_pImpl->m_SigSliderMoved;
}
const std::list<CSurface>& CScrollBar::GetSliderSurfaces() const
{
    return m_pImpl->m_listSlider;
}
const std::list<CSurface>& CScrollBar::GetLayoutSurfaces() const
{
    return m_pImpl->m_listLayout;
}

void CScrollBar::OnSetOptions(const CComponentOptions& options)
{
    // Done before the early return, so new button sizes take effect even when no surfaces are
    // named.
    ResizeButton();
    if (!options.Exists("surface_file") || !GetSurfaceManager())
        return;
    const std::string& page = options.GetValue("surface_file", 0);
    CSurfaceManager* surfaces = GetSurfaceManager();
    // A key may list several values; each one adds a surface, and a count of 0 adds nothing.
    auto each = [&](const char* key, auto&& add) {
        for (int i = 0; i < options.GetCount(key); ++i)
            add(surfaces->GetSurface(page, options.GetValue(key, i)));
    };
    for (auto [part, prefix] : {std::pair{m_pDecrease, "decrease"}, std::pair{m_pIncrease, "increase"}}) {
        // clang 14 (the fuzz build) cannot capture a structured binding.
        CButton* button = part;
        // A std::string is needed to join the suffixes, giving names such as decrease_surface_up.
        // The temporary behind c_str lasts until the call to each has returned.
        const std::string p = prefix;
        each((p + "_surface_up").c_str(), [&](CSurface s) { button->AddSurfaceUp(s); });
        each((p + "_surface_down").c_str(), [&](CSurface s) { button->AddSurfaceDown(s); });
        each((p + "_surface_focus").c_str(), [&](CSurface s) { button->AddSurfaceFocus(s); });
        each((p + "_surface_disable").c_str(), [&](CSurface s) { button->AddSurfaceDisabled(s); });
    }
    each("layout_surface", [&](CSurface s) { AddSurfaceLayout(s); });
    each("slider_surface", [&](CSurface s) { AddSurfaceSlider(s); });
}

void CScrollBar::OnPaint()
{
    CRectangle clip = GetClippingRect();
    CRectangle* clipping = IsClipped() ? &clip : nullptr;
    for (auto* list : {&m_pImpl->m_listLayout, &m_pImpl->m_listSlider})
        for (CSurface& s : *list)
            g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, GetRenderTop(), s.m_fZRotation, clipping);
}

void CScrollBar::OnResize(int, int)
{
    // The buttons are resized first, since the layout surfaces fill the space between them.
    ResizeButton();
    ResizeSurfaceLayout();
}

void CScrollBar::OnMove(int, int)
{
    // Draw rectangles are in screen coordinates and must be rewritten when the bar moves;
    // m_rtSlider is relative and stays valid.
    m_pImpl->PlaceSliderSurfaces(true);
    ResizeSurfaceLayout();
}

void CScrollBar::OnButtonPressed(CComponent*, int step)
{
    // SetValue clamps the sum, so a press at either end of the range changes nothing and sends no
    // signal.
    m_pImpl->SetValue(m_pImpl->m_nValue + step, true);
    m_pImpl->PlaceSliderSurfaces(false);
}

void CScrollBar::OnButtonReleased(CComponent*) {}
} // namespace gui
