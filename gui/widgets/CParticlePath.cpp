// Path sampling and the position at a time along the samples.
#include "gui/widgets/CParticlePath.h"

#include <algorithm>
#include <cmath>

namespace gui {
// Turns control points into timed samples and finds the position at a given time between two
// neighbouring samples. SetPath must come first; FrameMove changes nothing, so the caller keeps
// the clock.
void CParticlePath::SetPath(SPathInfo& info, SCtrlPoint* points, int available)
{
    m_Info = info;
    m_Points.clear();
    m_Samples.clear();
    const int n = std::clamp(std::min(info.nCtrlNum, available), 1, kMaxCtrlPoints);
    const int m = std::clamp(info.nCurveSubNum, 1, kMaxCurveSub);
    // The samples are already cleared, so a rejected path makes FrameMove return false.
    if (!points || available < 1 || (info.nType != 0 && info.nType != 1))
        return;
    m_Points.assign(points, points + n);
    // Indices past either end give the end point, which lets the loops below look beyond the
    // array.
    auto P = [&](int j) -> const SCtrlPoint& { return m_Points[size_t(std::clamp(j, 0, n - 1))]; };
    // Each segment gives m samples and the last point adds one: 3 points with m = 4 make 9.
    const size_t total = size_t(n - 1) * size_t(m) + 1;
    m_Samples.reserve(total);
    if (info.nType == 0) {
        for (int j = 0; j < n && m_Samples.size() < total; ++j)
            for (int k = 0; k < m && m_Samples.size() < total; ++k) {
                const float f = float(k) / float(m);
                m_Samples.push_back({P(j).x + (P(j + 1).x - P(j).x) * f, P(j).y + (P(j + 1).y - P(j).y) * f, 0.0f});
            }
    } else {
        // Each pass draws the stretch from b to c. Starting at -1 makes b the first point, with a
        // repeating it as the missing neighbour.
        for (int i = -1; i <= n - 2 && m_Samples.size() < total; ++i)
            for (int k = 0; k < m && m_Samples.size() < total; ++k) {
                const float s = float(k) / float(m);
                const float s2 = s * s;
                const float s3 = s2 * s;
                // The four weights sum to 1. At s = 0 they are 0, 1, 0, 0, so the curve passes
                // through b.
                const float w0 = (-s3 + 2.0f * s2 - s) * 0.5f;
                const float w1 = (3.0f * s3 - 5.0f * s2 + 2.0f) * 0.5f;
                const float w2 = (-3.0f * s3 + 4.0f * s2 + s) * 0.5f;
                const float w3 = (s3 - s2) * 0.5f;
                const SCtrlPoint& a = P(std::max(i, 0));
                const SCtrlPoint& b = P(i + 1);
                const SCtrlPoint& c = P(i + 2);
                const SCtrlPoint& d = P(i + 3);
                m_Samples.push_back(
                    {w0 * a.x + w1 * b.x + w2 * c.x + w3 * d.x, w0 * a.y + w1 * b.y + w2 * c.y + w3 * d.y, 0.0f});
            }
    }
    // Both walks fill every sample; this only guards the count.
    while (m_Samples.size() < total)
        m_Samples.push_back(P(n - 1));
    size_t index = 0;
    for (int j = 0; j < n && index < total; ++j)
        for (int k = 0; k < m && index < total; ++k)
            m_Samples[index++].t = P(j).t + (P(j + 1).t - P(j).t) * float(k) / float(m);
    m_Samples.back().t = P(n - 1).t;
}

bool CParticlePath::FrameMove(float time, RwV2d* position, int loop) const
{
    if (m_Samples.empty() || !position)
        return false;
    const float last = m_Samples.back().t;
    if (loop) {
        // A zero length would make fmodf return NaN.
        if (!(last > 0.0f))
            return false;
        time = fmodf(time, last);
    }
    if (time >= last) {
        *position = {m_Samples.back().x, m_Samples.back().y};
        return true;
    }
    // Finds the first sample later than time; the one before it starts the segment.
    size_t c = 0;
    while (c < m_Samples.size() && !(m_Samples[c].t > time))
        ++c;
    if (c == m_Samples.size())
        c = m_Samples.size() - 1;
    const SCtrlPoint& to = m_Samples[c];
    const SCtrlPoint& from = m_Samples[c == 0 ? 0 : c - 1];
    // Equal times would divide by zero below. This also covers a time before the first sample,
    // where both ends are sample 0.
    if (from.t == to.t) {
        *position = {from.x, from.y};
        return true;
    }
    const float f = (time - from.t) / (to.t - from.t);
    *position = {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
    return true;
}
} // namespace gui
