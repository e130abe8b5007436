// The description of a 2-D particle path: straight or spline, its control point
// and sample counts.
#pragma once

#include <cstdint>

namespace gui {
struct SPathInfo {
    int32_t nType = 0;
    float fTime = 0.0f;
    int32_t nCtrlNum = 1;
    int32_t nCurveSubNum = 1;
};
} // namespace gui
