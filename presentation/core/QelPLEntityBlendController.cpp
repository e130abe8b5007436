// CQelPLEntityBlendController: the blends run each update, finished ones
// dropped and their weights given back.
#include "presentation/core/QelPLEntityBlendController.h"

#include "presentation/core/QelPLEntity.h"

// Owns two lists of blends and applies their results to the entity that owns this controller.
// Whole-entity blends are multiplied into one weight, while atomic blends are kept to one per name
// and applied separately. Update advances both lists and erases finished blends, so a pointer
// returned by an Add or Find call is good only until its blend finishes.
CQelPLEntityBlendController::CQelPLEntityBlendController(CQelPLEntity* pEntity) : m_pEntity(pEntity) {}

CQelPLEntityBlendController::~CQelPLEntityBlendController() = default;

CQelPLEntityAlphaWeightBlend* CQelPLEntityBlendController::AddAlpha(float fWeightValue, float fLifeTime, int bLoop)
{
    auto pBlend = std::make_unique<CQelPLEntityAlphaWeightBlend>();
    pBlend->SetWeight(fWeightValue, fLifeTime, bLoop);
    m_listAlpha.push_back(std::move(pBlend));
    return m_listAlpha.back().get();
}

CQelPLAtomicAlphaWeightBlend* CQelPLEntityBlendController::AddAtomicAlpha(const char* pAtomicName, float fStartWeight,
                                                                          float fEndWeight, float fBlendTime,
                                                                          float fLifeTime, int bLoop)
{
    // A name that is still blending is refused and the running blend stays untouched; the name is
    // free again once that blend finishes.
    if (pAtomicName == nullptr || FindAtomicAlphaBlend(pAtomicName) != nullptr)
        return nullptr;
    auto pBlend = std::make_unique<CQelPLAtomicAlphaWeightBlend>();
    pBlend->m_strAtomicName = pAtomicName;
    pBlend->SetWeight(fStartWeight, fEndWeight, fBlendTime, fLifeTime, bLoop);
    m_listAtomicAlpha.push_back(std::move(pBlend));
    return m_listAtomicAlpha.back().get();
}

CQelPLAtomicAlphaWeightBlend* CQelPLEntityBlendController::FindAtomicAlphaBlend(const char* pAtomicName)
{
    if (pAtomicName == nullptr)
        return nullptr;
    for (const auto& pBlend : m_listAtomicAlpha)
        if (pBlend->m_strAtomicName == pAtomicName)
            return pBlend.get();
    return nullptr;
}

void CQelPLEntityBlendController::Update(float fElapsed)
{
    UpdateEntityAlpha(fElapsed);
    UpdateAtomicAlpha(fElapsed);
}

void CQelPLEntityBlendController::UpdateEntityAlpha(float fElapsed)
{
    // Without blends the entity's weight is left alone; going on would risk replacing a weight set
    // elsewhere.
    if (m_listAlpha.empty())
        return;
    bool bChanged = false;
    for (auto it = m_listAlpha.begin(); it != m_listAlpha.end();) {
        (*it)->Update(fElapsed);
        if ((*it)->IsFinish()) {
            it = m_listAlpha.erase(it);
            // A removal changes the product too, so the weight must be computed again even if no
            // remaining blend reports a value.
            bChanged = true;
            continue;
        }
        bChanged = bChanged || (*it)->IsCalcWeightValue() != 0;
        ++it;
    }
    if (!bChanged)
        return;
    // Starting from 1 makes the product right for an empty list. Blends of 0.5 and 0.8 give 0.4;
    // when the first finishes the entity goes to 0.8, and when the second does, to 1.
    float fWeight = 1.0f;
    for (const auto& pBlend : m_listAlpha)
        fWeight *= pBlend->GetWeightValue();
    m_pEntity->SetWeightAlpha(fWeight);
}

void CQelPLEntityBlendController::UpdateAtomicAlpha(float fElapsed)
{
    for (auto it = m_listAtomicAlpha.begin(); it != m_listAtomicAlpha.end();) {
        (*it)->Update(fElapsed);
        if ((*it)->IsFinish()) {
            // The atomic returns to full weight whatever end weight the blend had. This comes
            // before the erase because the name is stored in the blend.
            m_pEntity->SetAtomicWeightAlpha((*it)->m_strAtomicName.c_str(), 1.0f);
            it = m_listAtomicAlpha.erase(it);
            continue;
        }
        if ((*it)->IsCalcWeightValue() != 0)
            m_pEntity->SetAtomicWeightAlpha((*it)->m_strAtomicName.c_str(), (*it)->GetWeightValue());
        ++it;
    }
}
