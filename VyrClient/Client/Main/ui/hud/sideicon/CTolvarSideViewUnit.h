// One line of the tournament side view: its white text box under the view's
// root, and its five seconds.
#pragma once
#include <memory>

namespace gui {
class CComponent;
class CStaticBox;
} // namespace gui

class CTolvarSideViewUnit
{
public:
    static constexpr float kLifeTime = 5.0f;

    CTolvarSideViewUnit(gui::CComponent* pParent, const wchar_t* pwcText);
    ~CTolvarSideViewUnit();

    // Ages the line by the frame; false once its time is up.
    bool Update(float fElapsed);
    gui::CStaticBox* GetBox() const { return m_pBox.get(); }

private:
    std::unique_ptr<gui::CStaticBox> m_pBox;
    float m_fShown = 0.0f;
    bool m_bAlive = true;
};
