// One queued life-point change ({handle, change, 0}) or the server's final
// report of an attack ({sync id, life points, maximum}).
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelSobStatusAnimSyncUnit
{
    QEL_DECLARE_FREELIST(CQelSobStatusAnimSyncUnit)
public:
    CQelSobStatusAnimSyncUnit(std::uint32_t id, std::int32_t value, std::int32_t maxValue)
        : m_uiId(id), m_iValue(value), m_iMaxValue(maxValue)
    {}

    std::uint32_t m_uiId;
    std::int32_t m_iValue;
    std::int32_t m_iMaxValue;
};
