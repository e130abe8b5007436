// Slider bar: the thumb's place is the value's share of the range, so a
// minimum above 0 shifts the scale and an empty range keeps it at the start.
#include "gui/widgets/CSliderBar.h"

#include <algorithm>
#include <cstdlib>

#include "gui/core/CComponentOptions.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CSliderBar_Generic.h"
#include "gui/core/CSurfaceManager.h"

namespace gui {
namespace {
// Maps an integer range onto a thumb along a track and back again. CSliderBar_Generic listens to
// its owner's signals, keeps range, value and thumb rectangle in owner coordinates, and raises the
// value and drag signals. CSliderBar holds the surfaces' screen places up to date and queues them
// for drawing. A change of value recomputes the thumb rectangle through CalculateSlider, and
// SliderMovePaint then carries that rectangle to the thumb's surfaces, so the two run in that
// order.
int SliderNumber(const CComponentOptions& options, const char* key, int absent)
{
    return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : absent;
}

// Turns a rectangle relative to the component into screen coordinates; only the screen rectangle's
// left and top count, its size does not.
CRectangle SliderMoved(const CRectangle& r, const CRectangle& screen)
{
    return CRectangle(screen.left + r.left, screen.top + r.top, screen.left + r.right, screen.top + r.bottom);
}
} // namespace

// The owner passes itself while it is being constructed, so only what its CComponent base already
// offers may be used here. The thumb starts as a square as wide as the bar is across.
CSliderBar_Generic::CSliderBar_Generic(CSliderBar* owner) : m_pOwner(owner)
{
    m_nMax = std::max(m_nMax, m_nMin);
    m_nValue = std::clamp(m_nValue, m_nMin, m_nMax);
    const int side = m_bVertical ? owner->GetWidth() : owner->GetHeight();
    m_rtSlider = CRectangle(0, 0, side, side);
    int i = 0;
    m_slots[i++] = owner->SigSetOptions().Connect(this, &CSliderBar_Generic::OnSetOptions);
    m_slots[i++] = owner->SigMouseMove().Connect(this, &CSliderBar_Generic::OnMouseMove);
    m_slots[i++] = owner->SigMouseDown().Connect(this, &CSliderBar_Generic::OnMouseDown);
    m_slots[i++] = owner->SigMouseUp().Connect(this, &CSliderBar_Generic::OnMouseUp);
    m_slots[i++] = owner->SigChildAdd().Connect(this, &CSliderBar_Generic::OnChildAdd);
    m_slots[i++] = owner->SigChildRemove().Connect(this, &CSliderBar_Generic::OnChildRemove);
    m_slots[i++] = owner->SigResize().Connect(this, &CSliderBar_Generic::OnResize);
    // CalculateSlider does nothing until this is set, so it comes after the thumb rectangle and
    // the connections.
    m_bReady = true;
}

int CSliderBar_Generic::Track() const
{
    return m_bVertical ? m_pOwner->GetHeight() : m_pOwner->GetWidth();
}

int CSliderBar_Generic::Thumb() const
{
    return m_bVertical ? m_rtSlider.GetHeight() : m_rtSlider.GetWidth();
}

void CSliderBar_Generic::Clamp()
{
    // The upper bound is never below the lower one, which std::clamp requires; a maximum below the
    // minimum therefore gives the minimum.
    m_nValue = std::clamp(m_nValue, m_nMin, std::max(m_nMin, m_nMax));
}

// The value is stored before the signals, so a handler reads the new one, but the thumb rectangle
// is recomputed only after them. With moving set, SigSliderMoved is raised and SigValueChanged
// joins it only in continuous mode; otherwise SigValueChanged alone is raised. An unchanged value
// raises nothing.
void CSliderBar_Generic::SetValue(int value, bool moving)
{
    value = std::clamp(value, m_nMin, std::max(m_nMin, m_nMax));
    if (value != m_nValue) {
        m_nValue = value;
        if (moving) {
            m_SigSliderMoved.Call(value);
            if (m_bContinuous)
                m_SigValueChanged.Call(value);
        } else
            m_SigValueChanged.Call(value);
    }
    CalculateSlider();
}

// Limits the thumb's size across the track to the bar and centres it there: in a vertical bar 20
// wide, a width of 12 runs from 4 to 16 and a width of 30 becomes 20. The size along the track is
// taken as given, and CalculateSlider then sets the place.
void CSliderBar_Generic::SetSliderSize(int width, int height)
{
    const int W = m_pOwner->GetWidth();
    const int H = m_pOwner->GetHeight();
    if (m_bVertical) {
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

void CSliderBar_Generic::CalculateSlider()
{
    if (!m_bReady || !m_pOwner)
        return;
    // Departure [slider-thumb-by-range-share]: the thumb stands at the value's share of the range from the
    // minimum to the maximum, where the design takes the value's share of the maximum alone; with a
    // minimum above 0 the design's thumb never reaches the track's start. An empty range rests at the start.
    const int range = m_nMax - m_nMin;
    // Divided as floats, because an integer division would give 0 for every value below the
    // maximum. With range 10 to 20, value 15, a track of 120 and a thumb of 20, the share is 0.5
    // and the offset 50.
    const float share = range > 0 ? float(m_nValue - m_nMin) / float(range) : 0.0f;
    const int offset = int(float(Track() - Thumb()) * share);
    if (m_bVertical)
        m_rtSlider = CRectangle(m_rtSlider.left, offset, m_rtSlider.right, offset + m_rtSlider.GetHeight());
    else
        m_rtSlider = CRectangle(offset, m_rtSlider.top, offset + m_rtSlider.GetWidth(), m_rtSlider.bottom);
}

// Reads only the leading edge of the rectangle, which may lie off the track, so the result can
// fall outside the range and the caller clamps it. With 100 pixels of room and the range 10 to 20,
// an edge at 57 gives 10 + int(5.7), which is 15.
int CSliderBar_Generic::CalculateSliderPosition(CRectangle rect) const
{
    const int room = Track() - Thumb();
    const int range = m_nMax - m_nMin;
    // No room or no range would make the divisions below meaningless, or divide by zero.
    if (room <= 0 || range <= 0)
        return m_nMin;
    // Departure [slider-thumb-by-range-share]: the inverse of the thumb's place, from the minimum.
    const float coordinate = float(m_bVertical ? rect.top : rect.left);
    return m_nMin + int(coordinate / (float(room) / float(range)));
}

// Orientation is read first because the thumb's place and size depend on it; without the option
// the bar turns horizontal, while an unknown word keeps the present direction. The minimum comes
// before the maximum and the value, since each is held to the ones before it.
void CSliderBar_Generic::OnSetOptions(const CComponentOptions& options)
{
    if (options.Exists("orientation")) {
        const std::string& o = options.GetValue("orientation", 0);
        if (o == "horizontal" || o == "1")
            m_bVertical = false;
        else if (o == "vertical" || o == "0")
            m_bVertical = true;
    } else
        m_bVertical = false;
    m_nMin = SliderNumber(options, "min", 0);
    m_nMax = std::max(m_nMax, m_nMin);
    m_nValue = std::max(m_nValue, m_nMin);
    CalculateSlider();
    m_nMax = std::max(SliderNumber(options, "max", m_nMin), m_nMin);
    m_nValue = std::min(m_nValue, m_nMax);
    CalculateSlider();
    const int value = std::clamp(SliderNumber(options, "value", m_nMin), m_nMin, m_nMax);
    // Compared with the value already pulled into the new range, so that pull alone raises no
    // signal.
    if (value != m_nValue) {
        m_nValue = value;
        m_SigValueChanged.Call(value);
    }
    CalculateSlider();
    SetSliderSize(SliderNumber(options, "slider_width", 0), SliderNumber(options, "slider_height", 0));
}

// A press on the thumb starts a drag; a press elsewhere on the bar steps the value. Only key 0
// counts, and a press during a drag is ignored.
void CSliderBar_Generic::OnMouseDown(const CKey& key)
{
    if (key.m_nID != 0 || m_bDragging)
        return;
    const int x = int(key.m_fX);
    const int y = int(key.m_fY);
    if (m_rtSlider.PtInRect(x, y)) {
        m_bDragging = true;
        m_pOwner->CaptureMouse();
        // Remembers how far into the thumb it was gripped, so it does not jump to the pointer: a
        // thumb at 40 pressed at 46 keeps 6.
        m_nGrabOffset = m_bVertical ? y - m_rtSlider.top : x - m_rtSlider.left;
        m_SigSliderGrabbed.Call();
        return;
    }
    const int W = m_pOwner->GetWidth();
    const int H = m_pOwner->GetHeight();
    if (!CRectangle(0, 0, W, H).PtInRect(x, y))
        return;
    // The maximum divided by three tenths of itself, the maximum itself below 4.
    const int step = m_nMax >= 4 ? int(unsigned(m_nMax) / (3u * unsigned(m_nMax) / 10u)) : m_nMax;
    // A maximum of 100 gives a step of 100 / 30, which is 3. Below 4, three tenths would round
    // down to a divisor of 0, hence the separate case.
    int wanted = m_nValue;
    // The strips before and behind the thumb span the whole bar across. A press level with a thumb
    // narrower than the bar is in neither and steps nothing.
    if (m_bVertical) {
        if (CRectangle(0, 0, W, m_rtSlider.top).PtInRect(x, y))
            wanted -= step;
        else if (CRectangle(0, m_rtSlider.bottom, W, H).PtInRect(x, y))
            wanted += step;
    } else {
        if (CRectangle(0, 0, m_rtSlider.left, H).PtInRect(x, y))
            wanted -= step;
        else if (CRectangle(m_rtSlider.right, 0, W, H).PtInRect(x, y))
            wanted += step;
    }
    SetValue(wanted, false);
    // SetValue has moved the thumb's rectangle only; its surfaces follow here.
    m_pOwner->SliderMovePaint();
}

// Works out where the thumb would stand, turns that into a value and places the thumb by the
// value, so it moves from one value's place to the next and not pixel by pixel.
void CSliderBar_Generic::OnMouseMove(int, int x, int y)
{
    if (!m_bDragging)
        return;
    const int lead = (m_bVertical ? y : x) - m_nGrabOffset;
    CRectangle moved = m_rtSlider;
    if (m_bVertical)
        moved = CRectangle(moved.left, lead, moved.right, lead + moved.GetHeight());
    else
        moved = CRectangle(lead, moved.top, lead + moved.GetWidth(), moved.bottom);
    const int candidate = CalculateSliderPosition(moved);
    if (candidate == m_nValue)
        return;
    // The pointer may be dragged past either end; the value then stays at that end.
    const int value = std::clamp(candidate, m_nMin, std::max(m_nMin, m_nMax));
    if (value != m_nValue) {
        m_nValue = value;
        m_SigSliderMoved.Call(value);
        if (m_bContinuous)
            m_SigValueChanged.Call(value);
    }
    CalculateSlider();
    m_pOwner->SliderMovePaint();
}

void CSliderBar_Generic::OnMouseUp(const CKey& key)
{
    if (key.m_nID != 0 || !m_bDragging)
        return;
    m_pOwner->ReleaseMouse();
    m_bDragging = false;
    const int before = m_nValue;
    // The range may have been changed during the drag, so the value is brought back into it before
    // it is reported.
    Clamp();
    if (m_nValue != before)
        m_SigValueChanged.Call(m_nValue);
    CalculateSlider();
    // Outside continuous mode the drag raised only SigSliderMoved, so the final value is reported
    // here, even when it equals the one at the start. SigSliderReleased comes last, after the
    // value is settled.
    if (!m_bContinuous)
        m_SigValueChanged.Call(m_nValue);
    m_SigSliderReleased.Call();
}

void CSliderBar_Generic::OnResize(int, int)
{
    CalculateSlider();
}

// The implementation connects to this component's signals in its constructor; the CComponent base
// is complete by then.
CSliderBar::CSliderBar(CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr), m_pImpl(std::make_unique<CSliderBar_Generic>(this))
{
    m_slotSetOptions = SigSetOptions().Connect(this, &CSliderBar::OnSetOptions);
    m_slotPaint = SigPaint().Connect(this, &CSliderBar::OnPaint);
    m_slotResize = SigResize().Connect(this, &CSliderBar::OnResize);
    m_slotMove = SigMove().Connect(this, &CSliderBar::OnMove);
}

CSliderBar::~CSliderBar()
{
    // Ends the implementation while the component whose signals it is connected to still exists.
    m_pImpl.reset();
}

CRectangle CSliderBar::GetLayoutPosition() const
{
    return m_pImpl ? GetPosition() : CRectangle();
}

// Starts from the base rectangle each time, so repeated moves do not add up.
void CSliderBar::ResizeSurface()
{
    const CRectangle screen = GetScreenRect();
    for (CSurface& s : m_pImpl->m_listLayout)
        s.m_DrawShot.rtRect = SliderMoved(s.m_BaseShot.rtRect, screen);
}

// Every thumb surface is stretched over the whole thumb rectangle; its own base rectangle plays no
// part.
void CSliderBar::SliderMovePaint()
{
    const CRectangle screen = GetScreenRect();
    for (CSurface& s : m_pImpl->m_listSlider)
        s.m_DrawShot.rtRect = SliderMoved(m_pImpl->m_rtSlider, screen);
}

int CSliderBar::GetValue() const
{
    return m_pImpl->m_nValue;
}

CRectangle CSliderBar::GetSliderRect() const
{
    return m_pImpl->m_rtSlider;
}

const std::list<CSurface>& CSliderBar::GetSliderSurfaces() const
{
    return m_pImpl->m_listSlider;
}

void CSliderBar::OnSetOptions(const CComponentOptions& options)
{
    const int x = SliderNumber(options, "x", 0);
    const int y = SliderNumber(options, "y", 0);
    // The position is set before the screen rectangle is read below, since the surfaces are placed
    // by it. Missing numbers count as 0.
    SetPosition(CRectangle(x, y, x + SliderNumber(options, "width", 0), y + SliderNumber(options, "height", 0)));
    if (!options.Exists("surface_file") || !GetSurfaceManager())
        return;
    const std::string& page = options.GetValue("surface_file", 0);
    const CRectangle screen = GetScreenRect();
    for (int i = 0; i < options.GetCount("surface"); ++i) {
        CSurface s = GetSurfaceManager()->GetSurface(page, options.GetValue("surface", i));
        s.m_DrawShot.rtRect = SliderMoved(s.m_BaseShot.rtRect, screen);
        // Surfaces are appended, so options applied a second time add to those already held.
        m_pImpl->m_listLayout.push_back(s);
    }
    for (int i = 0; i < options.GetCount("slider_surface"); ++i) {
        CSurface s = GetSurfaceManager()->GetSurface(page, options.GetValue("slider_surface", i));
        s.m_DrawShot.rtRect = SliderMoved(m_pImpl->m_rtSlider, screen);
        m_pImpl->m_listSlider.push_back(s);
    }
}

void CSliderBar::OnPaint()
{
    // Track surfaces are queued before the thumb's, both at the same render top.
    for (CSurface& s : m_pImpl->m_listLayout)
        g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, GetRenderTop(), 0.0f, nullptr);
    for (CSurface& s : m_pImpl->m_listSlider)
        g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, GetRenderTop(), 0.0f, nullptr);
}

void CSliderBar::OnResize(int, int) {}

void CSliderBar::OnMove(int, int)
{
    ResizeSurface();
    SliderMovePaint();
}
} // namespace gui
