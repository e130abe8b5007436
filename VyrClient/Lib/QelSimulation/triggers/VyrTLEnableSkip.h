// Whether the tutorial may be skipped from here.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <cstdint>

class CVyrTLEnableSkip : public CVyrTLEntity
{
public:
    CVyrTLEnableSkip() = default;
    CVyrTLEnableSkip(std::int32_t flag);
    void Enter() override;

private:
    std::int32_t m_bFlag = 0;
};
