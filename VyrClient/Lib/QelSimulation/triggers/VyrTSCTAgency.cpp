#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"

constinit const CQelTSRTTI CVyrTSCTAgency::s_RTTI("CVyrTSCTAgency", &CVyrTSTAgency::s_RTTI);

CVyrTSCTAgency::~CVyrTSCTAgency()
{
    DeleteAllControllers();
}

void CVyrTSCTAgency::UT_UpdateAvatarPos(unsigned int worldTableId, float x, float z)
{
    if (worldTableId == 0xFFFFFFFF)
        return;
    m_uiAvatarWorld = worldTableId;
    m_fAvatarX = x;
    m_fAvatarZ = z;
}

