// The avatar's black list: the characters it blocks, by character id and
// name. The avatar creates it with its contents and destroys it with them.
#pragma once
#include "VyrClient/Lib/QelSimulation/state/QelSLCommunityGroup.h"
#include "core/RwsEventHandler.h"

class CQelSLBlackList : public CQelSLCommunityGroup, public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
    int Create() override;
    void Destroy() override;
    void Leave() override { ClearMember(); }
    bool IsHaveGroup() const override { return true; }
};
