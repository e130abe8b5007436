// Reacts to the sound messages that concern the whole layer: BGM ducking,
// muting, knock-down slow motion and the 3-D distance rate.
#pragma once

#include "core/RwsEventHandler.h"

class CQelSoundEventHandler : public RWS::CEventHandler
{
public:
    bool Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;
};
