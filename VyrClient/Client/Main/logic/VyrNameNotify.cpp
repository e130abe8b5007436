// The name notice of chat lines.
#include "VyrClient/Client/Main/logic/VyrNameNotify.h"

#include <string_view>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

int Logic_NameNotify(const wchar_t* text)
{
    if (!text)
        return 0;
    const std::wstring_view name = Logic_GetAvatarName();
    // Departure [name-notice-needs-a-name]: without an avatar its name is
    // empty and an empty name is in every line, so no line is announced
    // rather than all of them.
    if (name.empty() || std::wstring_view(text).find(name) == std::wstring_view::npos)
        return 0;
    CVyrEventGenerator::NameNotify(text);
    return 1;
}
