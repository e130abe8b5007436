// The concept of a scripted scene (direction, cinematic, narration): the
// avatar does nothing, nothing is culled and everything is drawn to the
// farthest distance while it runs.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

class CQelWorldConceptDirect : public CQelWorldConceptController
{
public:
    bool IsEnableAction(EAvatarAction) override { return false; }
    void ChangeState(int state) override;

    // The draw distance of an option's range index.
    static float RangeOfOption(int index);
};
