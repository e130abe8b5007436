// Social values: race, class, gender, adult flag and reputation.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBattleAttr.h"

class CQelSobSocialAttr : public CQelSobBattleAttr
{
public:
    std::uint8_t m_byRace = 0;
    std::uint32_t m_uiClassFlag = 0;
    std::uint8_t m_byClass = 0;
    std::uint8_t m_byGender = 0;
    std::int32_t m_bAdult = 0;
    std::uint32_t m_uiValue = 0;
    std::uint32_t m_uiReputation = 0;
};
