// Eight triangles around the sprite's centre; the one under the hand is cut at
// the hand's slope, those before it drawn whole (fill) or left out (erase).
#include "gui/widgets/CRadarEffect.h"

#include <algorithm>
#include <cmath>

#include "gui/core/CGuiRenderer.h"

namespace gui {
namespace {
// Cuts a sprite into triangles that share its centre and trims them along a hand that turns with
// time. SetSurface builds the full shapes in m_Templates, StartProc copies them to m_Working,
// Update trims the copies and Render draws them, so the surface must be set before a start. Update
// turns the time into a sector and a slope, and that sector's CalcProc turns the slope into a
// share of the border edge for Sweep. The test here tells sectors on the top or bottom edge, where
// x and u move, from those on the sides, where y and v move.
bool RadarHorizontal(int sector)
{
    return sector == 0 || sector == 3 || sector == 4 || sector == 7;
}
} // namespace

CRadarEffect::CRadarEffect()
    : m_Procs{&CRadarEffect::CalcProc0, &CRadarEffect::CalcProc1, &CRadarEffect::CalcProc2, &CRadarEffect::CalcProc3,
              &CRadarEffect::CalcProc4, &CRadarEffect::CalcProc5, &CRadarEffect::CalcProc6, &CRadarEffect::CalcProc7}
{}

void CRadarEffect::BuildTemplates(int left, int top, float uLeft, float vTop, unsigned char r, unsigned char g,
                                  unsigned char b, unsigned char a)
{
    m_nLeft = left;
    m_nTop = top;
    m_fULeft = uLeft;
    m_fVTop = vTop;
    const int L = left, T = top, R = left + m_nWidth, B = top + m_nHeight;
    const int cx = L + m_nWidth / 2, cy = T + m_nHeight / 2;
    const float uL = uLeft, vT = vTop, uR = uLeft + m_fUVWidth, vB = vTop + m_fUVHeight;
    const float uC = uL + 0.5f * (uR - uL), vC = vT + 0.5f * (vB - vT);
    struct Corner {
        int x, y;
        float u, v;
    };
    // Border points run clockwise from the top centre. The ninth repeats the first, so triangle 7
    // can read entry k + 1 without wrapping.
    const Corner ring[9] = {{cx, T, uC, vT}, {R, T, uR, vT},  {R, cy, uR, vC}, {R, B, uR, vB}, {cx, B, uC, vB},
                            {L, B, uL, vB},  {L, cy, uL, vC}, {L, T, uL, vT},  {cx, T, uC, vT}};
    for (int k = 0; k < 8; ++k) {
        TriSnapShot& t = m_Templates[k];
        t.nX[0] = ring[k].x;
        t.nY[0] = ring[k].y;
        t.fU[0] = ring[k].u;
        t.fV[0] = ring[k].v;
        // Point 1 is the centre in every triangle and is not swept; points 0 and 2 lie on the
        // border, and Sweep moves one of them.
        t.nX[1] = cx;
        t.nY[1] = cy;
        t.fU[1] = uC;
        t.fV[1] = vC;
        t.nX[2] = ring[k + 1].x;
        t.nY[2] = ring[k + 1].y;
        t.fU[2] = ring[k + 1].u;
        t.fV[2] = ring[k + 1].v;
        t.uRed = r;
        t.uGreen = g;
        t.uBlue = b;
        t.uAlpha = a;
    }
}

void CRadarEffect::SetSurface(const CSurface& surface)
{
    const PlaneSnapShot& shot = surface.m_BaseShot;
    // Sizes and uv extents must be stored before BuildTemplates, which reads them to find the
    // right and bottom edges.
    m_nWidth = shot.rtRect.GetWidth();
    m_nHeight = shot.rtRect.GetHeight();
    m_fUVWidth = shot.uvRight - shot.uvLeft;
    m_fUVHeight = shot.uvBottom - shot.uvTop;
    BuildTemplates(shot.rtRect.left, shot.rtRect.top, shot.uvLeft, shot.uvTop, shot.uRed, shot.uGreen, shot.uBlue,
                   shot.uAlpha);
    m_pTexture = surface.m_pTexture;
}

void CRadarEffect::SetPosition(int x, int y)
{
    // The shift has to be taken before BuildTemplates, which overwrites m_nLeft and m_nTop with
    // the new corner.
    const int dx = x - m_nLeft;
    const int dy = y - m_nTop;
    const TriSnapShot colour = m_Templates[0];
    BuildTemplates(x, y, m_fULeft, m_fVTop, colour.uRed, colour.uGreen, colour.uBlue, colour.uAlpha);
    // Only the points move: the working uvs and colours stay as they are.
    for (int k = 0; k < 8; ++k) {
        TriSnapShot& t = m_Working[k];
        for (int i = 0; i < 3; ++i) {
            // A running sweep is shifted so that its cut survives the move; an idle one simply
            // takes the new template points.
            t.nX[i] = m_nRunning ? t.nX[i] + dx : m_Templates[k].nX[i];
            t.nY[i] = m_nRunning ? t.nY[i] + dy : m_Templates[k].nY[i];
        }
    }
}

int CRadarEffect::StartProc(float duration, int forward, int grow)
{
    // An empty sprite is refused before any state changes, so a sweep already under way goes on.
    if (m_nWidth <= 0 || m_nHeight <= 0)
        return 0;
    m_nRunning = 1;
    m_nCurrent = 0;
    m_fLastTime = 0.0f;
    m_fDuration = duration;
    m_nDirection = forward;
    // Fill is chosen when both flags are zero or both are nonzero. Forward 0 with grow 0 is fill
    // too: the hand runs backward, so the filled part shrinks.
    m_nFill = (forward == 0) == (grow == 0) ? 1 : 0;
    for (int k = 0; k < 8; ++k)
        m_Working[k] = m_Templates[k];
    return 1;
}

void CRadarEffect::Update(float time)
{
    // A time that is NaN, earlier than the last one or not below the duration leaves the last cut
    // in place. As m_fLastTime starts at 0, a duration of 0 or less never reaches the division
    // below.
    if (!m_nRunning || !(m_fLastTime <= time) || !(time < m_fDuration))
        return;
    const float f = m_nDirection ? time / m_fDuration : (m_fDuration - time) / m_fDuration;
    // The factor converts degrees to radians with the sign reversed, so x comes out positive on
    // the right half. At f = 0.125 the angle is -45 degrees, x and y are both about 1.41, and the
    // slope is 1: the top right corner.
    const float angle = f * 360.0f * -0.017453292f;
    const float x = -2.0f * std::sin(angle);
    const float y = 2.0f * std::cos(angle);
    const float slope = y / x;
    // Departure [radar-last-sector-bound]: f reaches 1 at the start of a backward sweep (and by
    // rounding just before the end), where sector 8 would lie past the table; it stands in sector 7.
    const int k = std::min(int(8.0f * f), 7);
    if (k != 0) {
        m_nCurrent = k;
        const CalcProc proc = m_Procs[k];
        (this->*proc)(slope, 1);
    } else {
        const CalcProc proc = m_Procs[m_nCurrent];
        (this->*proc)(slope, 0);
    }
    m_fLastTime = time;
}

void CRadarEffect::Sweep(int k, float p, bool horizontal, int complete)
{
    const int coordinate = horizontal ? m_nLeft + int(p * float(m_nWidth)) : m_nTop + int(p * float(m_nHeight));
    const float uv = horizontal ? m_fULeft + p * m_fUVWidth : m_fVTop + p * m_fUVHeight;
    // Fill moves the third point (the triangle grows from its first); erase the first.
    const int point = m_nFill ? 2 : 0;
    // The neighbour is the sector on the drawn side of the hand. It may still carry a partial cut
    // from an earlier update, so its swept point goes back to the full corner. Sector 0 in fill
    // and sector 7 in erase have no such neighbour.
    const int neighbour = m_nFill ? k - 1 : k + 1;
    if (complete && neighbour >= 0 && neighbour < 8) {
        TriSnapShot& n = m_Working[neighbour];
        const TriSnapShot& t = m_Templates[neighbour];
        // The neighbour's own orientation is used, since it can differ from that of k: sector 0
        // lies on the top edge, sector 1 on the right side.
        if (RadarHorizontal(neighbour)) {
            n.nX[point] = t.nX[point];
            n.fU[point] = t.fU[point];
        } else {
            n.nY[point] = t.nY[point];
            n.fV[point] = t.fV[point];
        }
    }
    TriSnapShot& w = m_Working[k];
    if (horizontal) {
        w.nX[point] = coordinate;
        w.fU[point] = uv;
    } else {
        w.nY[point] = coordinate;
        w.fV[point] = uv;
    }
}

void CRadarEffect::CalcProc0(float s, int complete)
{
    // On the top edge 1 / s is x / y, from -1 at the left corner to 1 at the right, rescaled to 0
    // to 1. A slope of 2 gives 0.75, so a sprite 40 wide is cut 30 pixels from its left.
    Sweep(0, (1.0f / s + 1.0f) * 0.5f, true, complete);
}
void CRadarEffect::CalcProc1(float s, int complete)
{
    // On the right side y grows downward while the slope falls: 1 at the top corner gives 0, and 0
    // at mid-height gives 0.5.
    Sweep(1, (1.0f - s) * 0.5f, false, complete);
}
void CRadarEffect::CalcProc2(float s, int complete)
{
    Sweep(2, (1.0f - s) * 0.5f, false, complete);
}
void CRadarEffect::CalcProc3(float s, int complete)
{
    // Below the centre y is negative, so the sign of 1 / s is turned: a slope of -2 gives 0.75,
    // right of the centre.
    Sweep(3, (1.0f - 1.0f / s) * 0.5f, true, complete);
}
void CRadarEffect::CalcProc4(float s, int complete)
{
    Sweep(4, (1.0f - 1.0f / s) * 0.5f, true, complete);
}
void CRadarEffect::CalcProc5(float s, int complete)
{
    Sweep(5, (1.0f + s) * 0.5f, false, complete);
}
void CRadarEffect::CalcProc6(float s, int complete)
{
    Sweep(6, (1.0f + s) * 0.5f, false, complete);
}
void CRadarEffect::CalcProc7(float s, int complete)
{
    Sweep(7, (1.0f / s + 1.0f) * 0.5f, true, complete);
}

void CRadarEffect::Render()
{
    if (!m_nRunning)
        return;
    CRectangle* clip = m_nClippingMode ? &m_rtClipping : nullptr;
    // Both loops include the cut triangle itself. With m_nCurrent at 2, fill draws 0 to 2 and
    // erase draws 7 down to 2.
    if (m_nFill) {
        for (int k = 0; k <= m_nCurrent; ++k)
            g_GuiRenderer.RenderBuffer(&m_Working[k], m_pTexture, clip);
    } else {
        for (int k = 7; k >= m_nCurrent; --k)
            g_GuiRenderer.RenderBuffer(&m_Working[k], m_pTexture, clip);
    }
}
} // namespace gui
