// One control point of a 2-D particle path: an offset in pixels and a time in seconds.
#pragma once

namespace gui {
struct SCtrlPoint {
    float x = 0.0f;
    float y = 0.0f;
    float t = 0.0f;
};
} // namespace gui
