// The base of every world concept's controller: its state (0 finished,
// 1 entered, 2 running, 3 ending), the time in it and its concept id.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelAvatarAction.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"

class CQelSobActor;
struct RwV3d;

namespace RWS {
class CMsg;
}

class CQelWorldConceptController
{
public:
    // The states every concept goes through; a concept adds its own from 4 on.
    enum eState : int { STATE_FINISHED = 0, STATE_ENTERED = 1, STATE_RUNNING = 2, STATE_ENDING = 3 };

    virtual ~CQelWorldConceptController() = default;
    virtual void Update(float dt);
    virtual bool IsEnableAction(EAvatarAction) { return true; }
    virtual void ChangeState(int state);
    virtual int GetState() const { return m_iState; }
    virtual void BeforeLoadingDirect() {}
    virtual void AfterLoadingDirect() {}
    virtual bool IsBeforeLoadingDirect() { return true; }
    virtual bool IsAfterLoadingDirect() { return true; }
    virtual bool IsMoveableArea(CQelSobActor*, const RwV3d*, const RwV3d*) { return true; }
    virtual bool IsVisiblePCInCinematic() { return false; }
    virtual bool CanUseSkill(unsigned int, unsigned int&) { return true; }
    virtual void HandleEvents(RWS::CMsg&) {}

    void SetConceptType(EWorldPlayConcept id) { m_eConceptType = id; }
    EWorldPlayConcept GetConceptType() const { return m_eConceptType; }
    float GetStateTime() const { return m_fStateTime; }

protected:
    float m_fStateTime = 0.0f;
    int m_iState = 0;
    EWorldPlayConcept m_eConceptType = WORLD_CONCEPT_FIRST_GRADE;
};
