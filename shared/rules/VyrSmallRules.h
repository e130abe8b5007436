// Small rules shared with the servers: battle-dungeon boss stages, petition
// sub-categories, the characters allowed in names and trigger-object handles.
#pragma once

#include <cstdint>
#include <vector>

bool IsQWXJBossStage(std::uint8_t stage);
std::vector<std::int32_t> PetitionCategory1To2(std::int32_t category);
// Latin letters and digits only; false for a null text, true for an empty one.
bool Vyr_IsValidText(const char16_t* text);
std::uint32_t MakeTriggerObjectHandle(std::uint32_t baseHandle, std::uint32_t objectIndex);
