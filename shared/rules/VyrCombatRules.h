// Combat rules the client computes exactly as its servers do: the power level,
// upgraded offence and defence, battle-attribute effects, the active-type
// classes and the names of the system effect codes.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t kSystemEffectCodeCount = 331;

std::uint32_t Vyr_CalculatePowerLevel(std::uint16_t physicalOffence, std::uint16_t physicalDefence,
                                      std::uint16_t energyOffence, std::uint16_t energyDefence,
                                      std::uint16_t attackRate, std::uint16_t dodgeRate, std::uint16_t rating7,
                                      std::uint16_t rating8, std::uint16_t physicalCriticalRate,
                                      std::uint16_t energyCriticalRate, std::uint16_t attackSpeedRate,
                                      std::uint16_t maxLP, std::uint16_t maxEP, std::uint8_t level,
                                      std::uint8_t exponent);
std::uint16_t Vyr_GetFinalOffence(std::uint16_t base, std::uint8_t grade);
std::uint16_t Vyr_GetFinalDefence(std::uint16_t base, std::uint8_t grade);
std::uint32_t GetBattleAttributeEffectCode(std::uint8_t battleAttribute);
float GetBattleAttributeEffectApplyValue(std::uint8_t battleAttribute);
bool Vyr_IsForBlessBuff(std::uint8_t activeType);
bool Vyr_IsForCurseBuff(std::uint8_t activeType);
bool Vyr_IsHarmfulEffectType(std::uint8_t activeType);
// The name of an effect code; "NOT DEFINED CODE" above the last code.
const char* QelGetSystemEffectString(std::uint32_t code);
