// The race panel follows the make message's race byte.
#include "VyrClient/Client/Main/ui/lobby/CRaceExplainGui.h"

#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"

// The texts are fixed here; the overrides below tie the panel to the race byte.
CRaceExplainGui::CRaceExplainGui(const char* name)
    : CCharExplainGui(name, "gui\\CharCreate_Race.frm", "DST_RACE", false)
{}

std::uint8_t CRaceExplainGui::ValueOf(const SVyrEventCharMake& make) const
{
    return make.byRace;
}

std::wstring CRaceExplainGui::NameOf(std::uint8_t value) const
{
    return Logic_GetPlayerRaceName(value);
}

const char* CRaceExplainGui::DescriptionKeyOf(std::uint8_t value) const
{
    // Indexed by the race byte, so the order must match the race values.
    static const char* const kKeys[3] = {"DST_LOBBY_HUMAN_EXPLAIN", "DST_LOBBY_VUREVO_EXPLAIN",
                                         "DST_LOBBY_GUMERI_EXPLAIN"};
    // A byte of 3 or more gives null instead of reading past the table.
    return value < 3 ? kKeys[value] : nullptr;
}
