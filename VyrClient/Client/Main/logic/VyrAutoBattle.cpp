// The automatic battle's settings, command and potion choice.
#include "VyrClient/Client/Main/logic/VyrAutoBattle.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "port/basics/VyrConfig.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/UseItemTable.h"

#include <cwchar>
#include <cwctype>
#include <optional>
#include <sstream>

namespace vyrautobattle_detail {

// Keeps one copy of the settings in memory, loads it from the preference store on first use and
// writes it back whole after an accepted command. AutoBattle_Command edits that copy through the
// reference AutoBattle_Config returns, so a change takes effect before it is saved.
// AutoBattle_FindPotion reads none of the settings: it walks the bags, measures each usable item
// with HealOf and keeps the weakest healer. Whether potions are switched on, and at what
// percentage, is left to its caller.
const char* const kSection = "AutoBatalla";
constexpr std::int32_t kDefaultThreshold = 40;
constexpr unsigned int kLpRecovery = 56;
// With this type the effect value is a percentage of maximum LP; with any other type it counts as
// plain LP.
constexpr std::uint8_t kPercentValue = 2;

// Empty until the first AutoBattle_Config call. Forget empties it again, so a reference taken
// before Forget must not be used after it.
std::optional<SAutoBattleConfig> g_config;

// The same range check serves the stored value and the typed one; 0 and 100 are both refused.
bool IsThreshold(std::int32_t value)
{
    return value >= 1 && value <= 99;
}

const wchar_t* OnOff(std::int32_t on)
{
    return on ? L"ON" : L"OFF";
}

// The LP an item's use heals, by the first of its two effects that recovers LP.
double HealOf(const sUSE_ITEM_TBLDAT& use, std::uint32_t maxLp)
{
    const std::uint32_t effects[2] = {use.dwSystem_Effect_1, use.dwSystem_Effect_2};
    const std::uint8_t types[2] = {use.bySystem_Effect_Type_1, use.bySystem_Effect_Type_2};
    const double values[2] = {use.dSystem_Effect_Value_1, use.dSystem_Effect_Value_2};
    // The first LP effect decides alone: a second one is not added to it, even if the first has
    // the value 0.
    for (int i = 0; i < 2; ++i) {
        const auto* effect = SLFindTableRecord<sSYSTEM_EFFECT_TBLDAT>(CTableContainer::TABLE_SYSTEM_EFFECT, effects[i]);
        if (!effect || effect->effectCode != kLpRecovery)
            continue;
        // At maxLp 2000 a value of 25 heals 25 * 2000 / 100 = 500 LP as a percentage, but 25 LP as
        // a plain value.
        return types[i] == kPercentValue ? values[i] * maxLp / 100.0 : values[i];
    }
    // Zero stands for "no LP recovery"; AutoBattle_FindPotion drops such items.
    return 0.0;
}

} // namespace vyrautobattle_detail

SAutoBattleConfig& AutoBattle_Config()
{
    using namespace vyrautobattle_detail;
    if (g_config)
        return *g_config;
    // The old settings file stood beside the data, in the working folder.
    vyr_config::ImportarIni("autobatalla.ini", kSection);
    // GetInt answers its default for a missing key, so a separate Get is needed to learn whether
    // anything was stored. This one key speaks for the whole section: if it exists, other missing
    // keys get their defaults in memory but are not written here.
    std::string probe;
    const bool stored = vyr_config::Get(kSection, "Contraataque", probe);
    SAutoBattleConfig config;
    config.bContraataque = vyr_config::GetInt(kSection, "Contraataque", 1) != 0;
    config.bAutoLoot = vyr_config::GetInt(kSection, "AutoLoot", 1) != 0;
    config.bAutoPotion = vyr_config::GetInt(kSection, "AutoPocion", 1) != 0;
    config.iLifePotionPercent = vyr_config::GetInt(kSection, "PocionVida%", kDefaultThreshold);
    // A stored 0 or 150 becomes 40. The corrected number reaches an existing section at the next
    // save, not here.
    if (!IsThreshold(config.iLifePotionPercent))
        config.iLifePotionPercent = kDefaultThreshold;
    g_config = config;
    if (!stored)
        AutoBattle_Save(*g_config);
    return *g_config;
}

void AutoBattle_Save(const SAutoBattleConfig& config)
{
    using namespace vyrautobattle_detail;
    vyr_config::Set(kSection, "Contraataque", config.bContraataque ? "1" : "0");
    vyr_config::Set(kSection, "AutoLoot", config.bAutoLoot ? "1" : "0");
    vyr_config::Set(kSection, "AutoPocion", config.bAutoPotion ? "1" : "0");
    vyr_config::Set(kSection, "PocionVida%", std::to_string(config.iLifePotionPercent));
}

std::wstring AutoBattle_Command(const std::wstring& arguments)
{
    using namespace vyrautobattle_detail;
    std::wstring lowered = arguments;
    for (wchar_t& c : lowered)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    std::wistringstream words(lowered);
    std::wstring command, value;
    // Words after the second are ignored, so "loot on now" acts as "loot on"; a missing word
    // leaves its string empty and fails the tests below.
    words >> command >> value;
    SAutoBattleConfig& config = AutoBattle_Config();
    const bool isSwitch = value == L"on" || value == L"off";
    const std::int32_t on = value == L"on" ? 1 : 0;
    wchar_t* end = nullptr;
    const long number = value.empty() ? 0 : std::wcstol(value.c_str(), &end, 10);
    // The whole word must be a number: "50" ends at the terminator and passes, "50%" stops at the
    // percent sign and fails, and "100" is out of range.
    const bool isNumber = !value.empty() && end && *end == L'\0' && IsThreshold(static_cast<std::int32_t>(number));
    // An empty command keeps this true, which is how a bare "/auto" gets the status line instead
    // of the usage line.
    bool changed = true;
    if (command.empty())
        ;
    else if (command == L"contraataque" && isSwitch)
        config.bContraataque = on;
    else if (command == L"loot" && isSwitch)
        config.bAutoLoot = on;
    else if (command == L"pocion" && isSwitch)
        config.bAutoPotion = on;
    else if (command == L"pocion" && isNumber) {
        // Naming a percentage also switches potions on, while "pocion off" leaves the percentage
        // as it was for later.
        config.bAutoPotion = 1;
        config.iLifePotionPercent = static_cast<std::int32_t>(number);
    } else
        changed = false;
    if (!changed)
        return L"Uso: /auto  |  /auto contraataque on|off  |  /auto loot on|off  |  /auto pocion on|off|1-99";
    AutoBattle_Save(config);
    wchar_t line[256];
    std::swprintf(line, std::size(line), L"Auto-batalla: contraataque %ls | loot %ls | pocion %ls (%d%% vida)",
                  OnOff(config.bContraataque), OnOff(config.bAutoLoot), OnOff(config.bAutoPotion),
                  config.iLifePotionPercent);
    return line;
}

CQelSobItem* AutoBattle_FindPotion(std::uint32_t maxLp)
{
    using namespace vyrautobattle_detail;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return nullptr;
    CQelSobItem* best = nullptr;
    double least = 0.0;
    for (int bagIdx = 0; bagIdx < CQelInventory::kBagSlots; ++bagIdx) {
        // When no bag item is found here the pointer is null, and the inner loop's condition then
        // skips this bag.
        auto* bag = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(Avatar_Inventory()->GetBagItem(bagIdx)));
        for (int i = 0; bag && i < bag->GetChildCount(); ++i) {
            CQelSobItem* item = bag->GetChildItem(i);
            CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
            const sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
            const auto* use =
                record ? SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, record->dwUse_Item_Tblidx)
                       : nullptr;
            if (!use)
                continue;
            const double heal = HealOf(*use, maxLp);
            CQelSobIcon* icon = item->GetIcon();
            if (heal <= 0.0 || !icon || !icon->IsUsePossible())
                continue;
            // The first candidate enters through the null test, because least starts at 0 and no
            // heal is below that. The strict comparison keeps the earlier of two equal potions: of
            // 500, 200 and 200, the second is chosen.
            if (!best || heal < least) {
                best = item;
                least = heal;
            }
        }
    }
    return best;
}

void vyr_autobattle_detail::Forget()
{
    // Clears the memory copy alone; what was saved stays in the store and is read again on the
    // next use.
    vyrautobattle_detail::g_config.reset();
}
