// The avatar's view of its guild; the avatar passes it the guild messages.
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "core/RwsEventHandler.h"

class CQelGuild : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();
};
