// The avatar's view of its guild's warehouse while it is open at an NPC.
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "core/RwsEventHandler.h"

class CQelGuildWarehouse : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();
};
