// Dialog moving locked or let go.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <cstdint>

class CVyrTLDialogMove : public CVyrTLEntity
{
public:
    CVyrTLDialogMove() = default;
    CVyrTLDialogMove(std::int32_t flag);
    void Enter() override;

private:
    std::int32_t m_bFlag = 0;
};
