// One request to run an object at another pace for a while.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelSobElapsedController
{
    QEL_DECLARE_FREELIST_BLOCK(CQelSobElapsedController, 10)
public:
    std::uint32_t m_hSerialId = 0xFFFFFFFF;
    float m_fElapsed = 0.0f; // in the object's own (weighted) time
    float m_fLifeTime = 0.0f;
    float m_fWeight = 1.0f;
    std::int32_t m_bFinish = 0;
};
