// The path a 2-D particle emitter travels: control points sampled into straight
// segments or a Catmull-Rom spline, with times to follow.
#pragma once

#include <vector>

#include "engine/types/RwV2d.h"
#include "gui/core/SCtrlPoint.h"
#include "gui/widgets/SPathInfo.h"

namespace gui {
class CParticlePath
{
public:
    static constexpr int kMaxCtrlPoints = 64;
    static constexpr int kMaxCurveSub = 256;

    // Reads info's control point count of points, limited to 1..64 and to the array's own count.
    void SetPath(SPathInfo& info, SCtrlPoint* points, int available = kMaxCtrlPoints);
    // False when the path cannot place the emitter (no samples, or a loop of no length).
    bool FrameMove(float time, RwV2d* position, int loop) const;

    const std::vector<SCtrlPoint>& GetSamples() const { return m_Samples; }

    SPathInfo m_Info;
    std::vector<SCtrlPoint> m_Points;
    std::vector<SCtrlPoint> m_Samples;
};
} // namespace gui
