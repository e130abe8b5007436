// The class panel follows the make message's class byte.
#include "VyrClient/Client/Main/ui/lobby/CClassExplainGui.h"

#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"

// Adapts the shared explanation panel to classes by telling it which byte of the make message to
// follow and which name and description belong to that byte.
CClassExplainGui::CClassExplainGui(const char* name)
    : CCharExplainGui(name, "gui\\CharCreate_Class.frm", "DST_LOBBY_CHAR_CLASS", true)
{}

std::uint8_t CClassExplainGui::ValueOf(const SVyrEventCharMake& make) const
{
    return make.byClass;
}

std::wstring CClassExplainGui::NameOf(std::uint8_t value) const
{
    return Logic_GetClassName(value);
}

const char* CClassExplainGui::DescriptionKeyOf(std::uint8_t value) const
{
    // The position in the table is the class byte, so 3 gives DST_LOBBY_VUREVO_FIGHTER. Values
    // from 7 up give null, which callers must expect.
    static const char* const kKeys[7] = {
        "DST_LOBBY_HUMAN_FIGHTER", "DST_LOBBY_HUMAN_MYSTIC",  "DST_LOBBY_HUMAN_ENGINEER", "DST_LOBBY_VUREVO_FIGHTER",
        "DST_LOBBY_VUREVO_MYSTIC", "DST_LOBBY_MIGHTY_GUMERI", "DST_LOBBY_WONDER_GUMERI"};
    return value < 7 ? kKeys[value] : nullptr;
}
