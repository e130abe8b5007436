// Combat values: abilities, offence and defence, attack range and the
// percentage bonuses on skill timings.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobMoveableAttr.h"

// Adds plain public combat numbers to the movement values and holds no logic itself; the creation
// handlers of players, monsters, NPCs and pets write the ones their message carries, and the rest
// stay 0.
class CQelSobBattleAttr : public CQelSobMoveableAttr
{
public:
    std::uint16_t m_wStr = 0;
    std::uint16_t m_wCon = 0;
    std::uint16_t m_wFoc = 0;
    std::uint16_t m_wDex = 0;
    std::uint16_t m_wSol = 0;
    std::uint16_t m_wEng = 0;
    // The creation handlers derive the attack animation speed as 1000 / rate, so 500 gives 2.0; a
    // rate of 0 skips the division.
    std::uint16_t m_wAttackSpeedRate = 0;
    std::uint16_t m_wPhysicalOffence = 0;
    std::uint16_t m_wPhysicalDefence = 0;
    std::uint16_t m_wEnergyOffence = 0;
    std::uint16_t m_wEnergyDefence = 0;
    // Shown by the status window.
    std::uint16_t m_wAttackRate = 0;
    std::uint16_t m_wDodgeRate = 0;
    std::uint16_t m_wPhysicalCriticalRate = 0;
    std::uint16_t m_wEnergyCriticalRate = 0;
    float m_fAttackRange = 0.0f;
    float m_fCastingTimeChangePercent = 0.0f;
    float m_fCoolingTimeChangePercent = 0.0f;
    float m_fKeepingTimeChangePercent = 0.0f;
    float m_fDotValueChangePercent = 0.0f;
    float m_fDotTimeChangeAbsolute = 0.0f;
    float m_fRequiredEpChangePercent = 0.0f;
};
