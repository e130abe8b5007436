/*
 * Builds one notice line as a text box under the given parent and adds up its shown time, so that
 * the owner learns when to drop it.
 */
#include "VyrClient/Client/Main/ui/hud/sideicon/CTolvarSideViewUnit.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/widgets/CStaticBox.h"

CTolvarSideViewUnit::CTolvarSideViewUnit(gui::CComponent* pParent, const wchar_t* pwcText)
{
    m_pBox = std::make_unique<gui::CStaticBox>(CRectangle(0, 0, 230, 15), pParent,
                                               CQelPLGuiManager::GetInstance()->GetSurfaceManager(), 0, 0);
    m_pBox->SetTextColor(0xFFFFFF, 0);
    // A null text gives an empty line.
    m_pBox->SetText(pwcText ? pwcText : L"");
}

CTolvarSideViewUnit::~CTolvarSideViewUnit() = default;

bool CTolvarSideViewUnit::Update(float fElapsed)
{
    m_fShown += fElapsed;
    // At exactly 5.0 seconds the line still lives; once dead it stays dead.
    if (m_fShown > kLifeTime)
        m_bAlive = false;
    return m_bAlive;
}
