// The automatic battle's three switches (counter-attack, loot after a fight,
// a potion below a share of maximum LP), kept in the preference store and
// changed by the "/auto" command words.
#pragma once
#include <cstdint>
#include <string>

class CQelSobItem;

struct SAutoBattleConfig {
    std::int32_t bContraataque = 1;
    std::int32_t bAutoLoot = 1;
    std::int32_t bAutoPotion = 1;
    std::int32_t iLifePotionPercent = 40; // percent of maximum LP, 1 to 99
};

// Loaded from the store on first use; written back whole when the store had none.
SAutoBattleConfig& AutoBattle_Config();
void AutoBattle_Save(const SAutoBattleConfig& config);
// The reply to the words after "/auto": the status line after a change (or
// none asked), the usage line for anything else.
std::wstring AutoBattle_Command(const std::wstring& arguments);
// Of the usable LP potions in the bags, the one that heals least; null for none.
CQelSobItem* AutoBattle_FindPotion(std::uint32_t maxLp);

namespace vyr_autobattle_detail {
// Forgets the loaded settings, as a new process would; for tests.
void Forget();
} // namespace vyr_autobattle_detail
