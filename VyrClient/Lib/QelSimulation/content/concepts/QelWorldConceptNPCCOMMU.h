// The concept of a conversation with an NPC: the avatar stands still and
// does nothing else while it lasts.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

class CQelWorldConceptNPCCOMMU : public CQelWorldConceptController
{
public:
    // The conversation's own states: while a shop, an NPC's service window or the warehouse runs.
    enum : int { STATE_SHOP = 4, STATE_SERVICE_WINDOW = 6, STATE_WAREHOUSE = 7 };

    bool IsEnableAction(EAvatarAction) override { return false; }
    void ChangeState(int state) override;
};
