// The base of the skills that move their user or target to a final place
// when the skill's animation sends its trigger; the behaviour then ends.
// A clip without its trigger moves them once it has played, and a margin:
// the server has already put them there, and the skill must not hold the
// character for good.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "engine/types/RwV3d.h"

class CQelSob;

class CQelBehaviorCharSkillMove : public CQelBehaviorBase
{
public:
    int HandleEvents(RWS::CMsg& msg) override;
    void Update(float elapsed) override;
    void SetFinalLoc(const RwV3d& loc) { m_vFinalLoc = loc; }

protected:
    // The actor's target, or null when it has left.
    virtual void OnTrigger(CQelSob* target) = 0;

    RwV3d m_vFinalLoc{};

private:
    void Trigger();

    float m_fWaited = 0.0f;
    // Negative until the first update reads the clip's length.
    float m_fWaitLimit = -1.0f;
};
