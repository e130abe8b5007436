// A gauge that glides to its new value at 30 pixels of bar length a second,
// one step a frame, instead of jumping. Its owner keeps one per bar, keeps the
// bar's range itself and passes the same bar to both calls.
#pragma once

namespace gui {
class CProgressBar;
}

class CGaugeAnimation
{
public:
    CGaugeAnimation() = default;

    // `max` is the top of the bar's range; `immediate` non-zero skips the glide.
    void SetValue(int value, int max, gui::CProgressBar* bar, int immediate);
    void Update(float elapsed, gui::CProgressBar* bar);

    bool IsGliding() const { return m_fDuration != 0.0f; }
    float GetDuration() const { return m_fDuration; }

private:
    float m_fDuration = 0.0f; // 0: no glide is running
    float m_fElapsed = 0.0f;
    float m_fStart = 0.0f;
    float m_fTarget = 0.0f;
    float m_fSpeed = 30.0f; // pixels of bar length per second
};
