// The client's agency of the triggers of world objects: made by the client trigger main, updated by
// the avatar every frame and handed the avatar's messages.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSTAgency.h"
#include "core/RwsEventHandler.h"

class CVyrTSCObjAgency : public CVyrTSTAgency, public RWS::CEventHandler
{
public:
    static const CQelTSRTTI s_RTTI;

    ~CVyrTSCObjAgency() override;
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    void HandleEvents(RWS::CMsg& msg) override {}
};
