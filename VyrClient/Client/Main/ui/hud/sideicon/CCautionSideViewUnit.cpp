/*
 * Builds a red text box for one line and counts the time it has been shown until its lifetime is
 * exceeded.
 */
#include "VyrClient/Client/Main/ui/hud/sideicon/CCautionSideViewUnit.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/widgets/CStaticBox.h"

namespace ccautionsideviewunit_detail {
// Red sits in the lowest byte: 0xFF is 255, 0x47 is 71 and 0x39 is 57.
constexpr unsigned int kCautionRed = 0x3947FF; // RGB(255, 71, 57)
} // namespace ccautionsideviewunit_detail

CCautionSideViewUnit::CCautionSideViewUnit(gui::CComponent* pParent, const std::string& key, const wchar_t* pwcText,
                                           float fLifeTime)
    : m_strKey(key), m_fLifeTime(fLifeTime)
{
    m_pBox = std::make_unique<gui::CStaticBox>(CRectangle(0, 0, 230, 15), pParent,
                                               CQelPLGuiManager::GetInstance()->GetSurfaceManager(), 0, 0);
    m_pBox->SetTextColor(ccautionsideviewunit_detail::kCautionRed, 0);
    m_pBox->SetText(pwcText ? pwcText : L"");
}

CCautionSideViewUnit::~CCautionSideViewUnit() = default;

bool CCautionSideViewUnit::Update(float fElapsed)
{
    m_fShown += fElapsed;
    // A line with a lifetime of 2 still lives at exactly 2 and ends on the first update past it.
    if (m_fShown > m_fLifeTime)
        m_bAlive = false;
    return m_bAlive;
}
