// What the HUD's small quest panels ask of the quest list window: the quests
// it lists. The HUD stands below the quest windows and reaches them only
// through this.
#pragma once

#include <list>

#include "VyrClient/Client/Main/ui/framework/stQUESTLISTDATA.h"

class IQuestListSource
{
public:
    virtual ~IQuestListSource() = default;
    virtual void GetQuestList(std::list<stQUESTLISTDATA>& list) const = 0;
};
