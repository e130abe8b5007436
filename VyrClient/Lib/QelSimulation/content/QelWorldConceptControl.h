// What the concepts and the rank battle record ask of the concept list: a
// running concept's controller, and whether the running fight concepts make a
// target the avatar's enemy. The list implements it; null while none stands.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"

class CQelSob;
class CQelSobActor;
class CQelWorldConceptController;

class CQelWorldConceptControl
{
public:
    static CQelWorldConceptControl* GetInstance() { return m_pInstance; }

    // The running controller of exactly that concept, or null.
    virtual CQelWorldConceptController* GetWorldConceptController(EWorldPlayConcept id) const = 0;
    virtual bool IsEnemyTargetFromAvatarActor(CQelSobActor* actor, CQelSob* target) const = 0;

protected:
    CQelWorldConceptControl() { m_pInstance = this; }
    virtual ~CQelWorldConceptControl()
    {
        if (m_pInstance == this)
            m_pInstance = nullptr;
    }

private:
    static inline CQelWorldConceptControl* m_pInstance = nullptr;
};
