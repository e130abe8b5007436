#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"

constinit const CQelTSRTTI CVyrTSCQAgency::s_RTTI("CVyrTSCQAgency", &CVyrTSQAgency::s_RTTI);

CVyrTSCQAgency::~CVyrTSCQAgency()
{
    DeleteAllControllers();
}

void CVyrTSCQAgency::UT_UpdateAvatarPos(unsigned int worldTableId, float x, float z)
{
    if (worldTableId == 0xFFFFFFFF)
        return;
    m_uiAvatarWorld = worldTableId;
    m_fAvatarX = x;
    m_fAvatarZ = z;
}

