// The concept of a conversation with an NPC: the avatar stands still and
// does nothing else while it lasts.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

class CQelWorldConceptNPCCOMMU : public CQelWorldConceptController
{
public:
    bool IsEnableAction(EAvatarAction) override { return false; }
    void ChangeState(int state) override;
};
