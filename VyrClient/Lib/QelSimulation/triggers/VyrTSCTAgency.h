// The client's agency of the avatar's player triggers: made by the client trigger main, updated by
// the avatar every frame and handed the avatar's messages.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSTAgency.h"
#include "core/RwsEventHandler.h"

class CVyrTSCTAgency : public CVyrTSTAgency, public RWS::CEventHandler
{
public:
    static const CQelTSRTTI s_RTTI;

    ~CVyrTSCTAgency() override;
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    void HandleEvents(RWS::CMsg& msg) override {}
    // The avatar's place, every frame; a world of 0xFFFFFFFF is no world.
    void UT_UpdateAvatarPos(unsigned int worldTableId, float x, float z);
    unsigned int GetAvatarWorld() const { return m_uiAvatarWorld; }
    float GetAvatarX() const { return m_fAvatarX; }
    float GetAvatarZ() const { return m_fAvatarZ; }

private:
    unsigned int m_uiAvatarWorld = 0xFFFFFFFF;
    float m_fAvatarX = 0.0f;
    float m_fAvatarZ = 0.0f;
};
