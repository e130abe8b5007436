// The avatar's party: its members, loot rules and shared targets; it follows the avatar's contents and is advanced
// every frame. The avatar creates it with its contents and destroys it with them.
#pragma once
#include "core/RwsEventHandler.h"

class CQelParty : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();
    void Update(float elapsed);
};
