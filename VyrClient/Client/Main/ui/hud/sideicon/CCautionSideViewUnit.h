// One caution line of the caution side view: its text box under the view's
// root, and how long it stays.
#pragma once
#include <memory>
#include <string>

namespace gui {
class CComponent;
class CStaticBox;
} // namespace gui

class CCautionSideViewUnit
{
public:
    CCautionSideViewUnit(gui::CComponent* pParent, const std::string& key, const wchar_t* pwcText, float fLifeTime);
    ~CCautionSideViewUnit();

    // Ages the line by the frame; false once its time is up.
    bool Update(float fElapsed);
    gui::CStaticBox* GetBox() const { return m_pBox.get(); }
    const std::string& GetKey() const { return m_strKey; }

private:
    std::string m_strKey;
    std::unique_ptr<gui::CStaticBox> m_pBox;
    float m_fLifeTime;
    float m_fShown = 0.0f;
    bool m_bAlive = true;
};
