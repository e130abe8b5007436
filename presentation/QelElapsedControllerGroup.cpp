// CQelElapsedControllerGroup: timed weights on an entity's update time.
#include "presentation/QelElapsedControllerGroup.h"

#include "presentation/QelPLEntity.h"

// Speeds up or slows down an entity's update time for a limited period. Each live controller
// multiplies its factor into the entity's weight, and EndController divides it out again once
// Update finds the lifetime used up. Destruction ends the controllers still running, so the entity
// must outlive the group.
CQelElapsedControllerGroup::~CQelElapsedControllerGroup()
{
    for (int i = 0; i < kMaxController; ++i)
        if (m_pController[i])
            EndController(i);
}

int CQelElapsedControllerGroup::CreateController(float fLifeTime, float fWeightValue)
{
    // A zero weight could never be divided back out.
    if (m_pControlEntity == nullptr || fWeightValue == 0.0f)
        return 0;
    for (auto& slot : m_pController) {
        if (slot)
            continue;
        slot = std::make_unique<SElapsedController>();
        slot->pEntity = m_pControlEntity;
        slot->fLifeTime = fLifeTime;
        slot->fWeightValue = fWeightValue;
        // Factors combine: two of 0.5 give a weight of 0.25, and ending one brings it back to 0.5.
        m_pControlEntity->SetWeightElapsedTime(m_pControlEntity->GetWeightElapsedTime() * fWeightValue);
        m_pControlEntity->EnableWeightElapsedTime(1);
        ++m_byCount;
        return 1;
    }
    // Every slot is taken; the entity's weight is left unchanged.
    return 0;
}

void CQelElapsedControllerGroup::EndController(int iSlot)
{
    // The slot must hold a controller; both callers test that first.
    SElapsedController& controller = *m_pController[iSlot];
    controller.pEntity->SetWeightElapsedTime(controller.pEntity->GetWeightElapsedTime() / controller.fWeightValue);
    m_pController[iSlot].reset();
    --m_byCount;
    if (m_byCount == 0) {
        // Sets exactly 1 because repeated multiplying and dividing can leave a rounding error.
        m_pControlEntity->SetWeightElapsedTime(1.0f);
        m_pControlEntity->EnableWeightElapsedTime(0);
    }
}

bool CQelElapsedControllerGroup::Update(float fElapsed)
{
    for (int i = 0; i < kMaxController; ++i) {
        if (!m_pController[i])
            continue;
        m_pController[i]->fElapsedTime += fElapsed;
        if (m_pController[i]->fElapsedTime >= m_pController[i]->fLifeTime)
            EndController(i);
    }
    // Also true when no controller was ever created.
    return m_byCount == 0;
}
