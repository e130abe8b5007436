// The icon of a quest item: dragged to the quick slots, never used.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobQuestItemIcon : public CQelSobIcon
{
    QEL_DECLARE_FREELIST(CQelSobQuestItemIcon)
public:
    CQelSobQuestItemIcon();

    void HandleEvents(RWS::CMsg& msg) override;
    int IsDragAndDropPossible() override { return 1; }
};
