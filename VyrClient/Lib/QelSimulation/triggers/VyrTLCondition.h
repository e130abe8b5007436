// Waits for what the tutorial asked the player to do: its condition type, and
// for type 21 its parameter too; a check point (type 1) is also met when the
// direction mark reports it reached.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <cstdint>

class CVyrTLCondition : public CVyrTLEntity
{
public:
    static constexpr std::uint32_t kCheckPoint = 1, kQuestCleared = 21;

    CVyrTLCondition() = default;
    CVyrTLCondition(std::uint32_t type, std::int32_t param) : m_uiType(type), m_iParam(param) {}
    void HandleEvents(RWS::CMsg& msg) override;

private:
    std::uint32_t m_uiType = 0;
    std::int32_t m_iParam = 0;
};
