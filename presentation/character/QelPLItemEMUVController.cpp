// The glow's sweep: each on step starts from the start matrix and scrolls v.
#include "presentation/character/QelPLItemEMUVController.h"

#include <utility>

#include "presentation/character/QelPLItemEMUV_Upgrade03Lvl.h"
#include "presentation/character/QelPLItemEMUV_Upgrade04Lvl.h"
#include "presentation/core/QelPLResourceManager.h"

CQelPLItemEMUVController::CQelPLItemEMUVController(const char* pTextureName, std::vector<SStep> steps)
    : m_vecStep(std::move(steps))
{
    m_pTexture = CQelPLResourceManager::GetInstance()->LoadTexture(pTextureName, ".\\texture\\effect\\");
    ResetMatrix();
}

CQelPLItemEMUVController::~CQelPLItemEMUVController()
{
    // Departure [glow-texture-released]: the glow texture goes back to the resource manager that loaded it
    // instead of being destroyed under it, which would leave the manager's entry pointing at a freed texture.
    if (m_pTexture != nullptr)
        CQelPLResourceManager::GetInstance()->UnLoadTexture(m_pTexture);
}

void CQelPLItemEMUVController::SetActiveController(CQelPLItemEMUVController*& pController, int iGrade)
{
    delete pController;
    pController = nullptr;
    if (iGrade >= 6 && iGrade <= 10)
        pController = new CQelPLItemEMUV_Upgrade03Lvl;
    else if (iGrade >= 11 && iGrade <= 15)
        pController = new CQelPLItemEMUV_Upgrade04Lvl;
    if (pController != nullptr)
        pController->m_iGrade = iGrade;
}

// [-1, 1] onto [0, 1], v mirrored.
void CQelPLItemEMUVController::ResetMatrix()
{
    m_matTexture = RwMatrix{};
    m_matTexture.right = {0.5f, 0.0f, 0.0f};
    m_matTexture.up = {0.0f, -0.5f, 0.0f};
    m_matTexture.at = {0.0f, 0.0f, 1.0f};
    m_matTexture.pos = {0.5f, 0.5f, 0.0f};
}

void CQelPLItemEMUVController::Advance(float fElapsed)
{
    if (m_vecStep.empty())
        return;
    m_fElapsed += fElapsed;
    if (m_fElapsed > m_vecStep[static_cast<std::size_t>(m_iStep)].fDuration) {
        m_fElapsed = 0.0f;
        m_iStep = (m_iStep + 1) % static_cast<int>(m_vecStep.size());
        m_bRestart = m_vecStep[static_cast<std::size_t>(m_iStep)].bOn;
    }
    if (m_bRestart) {
        ResetMatrix();
        m_bRestart = 0;
    }
    if (m_vecStep[static_cast<std::size_t>(m_iStep)].bOn == 1)
        m_matTexture.pos.y += m_fSpeed * fElapsed;
}
