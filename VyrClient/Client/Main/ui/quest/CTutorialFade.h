// The fade of a tutorial overlay: a show or hide message restarts it, and each
// frame gives the alpha between clear and opaque until the fade time is up.
#pragma once

namespace gui {
class CComponent;
}

class CTutorialFade
{
public:
    void Start(float seconds, bool showing)
    {
        m_fFadeTime = seconds;
        m_fElapsed = 0.0f;
        m_bShowing = showing ? 1 : 0;
    }
    // False while no fade runs; `alpha` the component's, `fadeOutEnded` once a fade-out is over.
    bool Advance(float elapsed, unsigned char& alpha, bool& fadeOutEnded);
    // Advances the fade on the component; true once a fade-out has ended.
    bool Apply(float elapsed, gui::CComponent& faded);
    bool IsShowing() const { return m_bShowing != 0; }
    float GetFadeTime() const { return m_fFadeTime; }

private:
    float m_fFadeTime = 0.0f;
    float m_fElapsed = 0.0f;
    int m_bShowing = 0;
};
