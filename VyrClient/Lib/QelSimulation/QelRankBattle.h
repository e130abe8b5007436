// The avatar's view of the rank battle.
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "core/RwsEventHandler.h"

class CQelRankBattle : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();
};
