// The avatar's state in a time-machine quest run; its countdowns advance every frame.
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "core/RwsEventHandler.h"

class CQelVUR : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();
    void Update(float elapsed);
};
