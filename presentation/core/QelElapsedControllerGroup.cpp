// CQelElapsedControllerGroup: timed weights on an entity's update time.
#include "presentation/core/QelElapsedControllerGroup.h"

#include "presentation/core/QelPLEntity.h"

// Sets the weight straight to 1 rather than dividing out the controllers still running. The entity
// is used here, so it must outlive the group or be detached with SetControlEntity(nullptr).
CQelElapsedControllerGroup::~CQelElapsedControllerGroup()
{
    if (m_pControlEntity == nullptr)
        return;
    m_pControlEntity->EnableWeightElapsedTime(0);
    m_pControlEntity->SetWeightElapsedTime(1.0f);
}

int CQelElapsedControllerGroup::CreateController(float fLifeTime, float fWeightValue)
{
    // Departure [elapsed-weight-zero-refused]: a weight of 0 makes no controller,
    // since dividing it back out when it ends would leave the entity's update
    // time weight infinite.
    if (m_pControlEntity == nullptr || fWeightValue == 0.0f)
        return 0;
    const bool bWasEmpty = m_byCount <= 0;
    // When all slots are taken one is ended first, which divides its weight out and frees the slot
    // that the loop below fills.
    if (m_byCount > 2) {
        int iVictim = 0;
        if (m_pController[2] && m_pController[2]->fElapsedTime >= 0.0f)
            iVictim = 2;
        else if (m_pController[1] && m_pController[1]->fElapsedTime >= 0.0f)
            iVictim = 1;
        EndController(iVictim);
    }
    for (auto& slot : m_pController) {
        if (slot)
            continue;
        slot = std::make_unique<SElapsedController>();
        slot->pEntity = m_pControlEntity;
        slot->fLifeTime = fLifeTime;
        slot->fWeightValue = fWeightValue;
        // Weights multiply: two controllers of 0.5 bring a weight of 1 down to 0.25, and ending
        // one divides it back to 0.5.
        m_pControlEntity->SetWeightElapsedTime(m_pControlEntity->GetWeightElapsedTime() * fWeightValue);
        if (bWasEmpty)
            m_pControlEntity->EnableWeightElapsedTime(1);
        ++m_byCount;
        return 1;
    }
    return 0;
}

// The slot must be filled. The weight is restored on the entity stored at creation, so a later
// SetControlEntity does not redirect it.
void CQelElapsedControllerGroup::EndController(int iSlot)
{
    SElapsedController& controller = *m_pController[iSlot];
    controller.pEntity->SetWeightElapsedTime(controller.pEntity->GetWeightElapsedTime() / controller.fWeightValue);
    m_pController[iSlot].reset();
    --m_byCount;
}

bool CQelElapsedControllerGroup::Update(float fElapsed)
{
    for (int i = 0; i < kMaxController; ++i) {
        if (!m_pController[i])
            continue;
        m_pController[i]->fElapsedTime += fElapsed;
        // A life time of 0 therefore ends at the first Update, and bFinish ends a controller
        // early.
        if (m_pController[i]->fElapsedTime >= m_pController[i]->fLifeTime || m_pController[i]->bFinish != 0)
            EndController(i);
    }
    return IsFinish();
}
