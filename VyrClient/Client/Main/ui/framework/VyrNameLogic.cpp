// A name of 2 to 16 characters that the word filter accepts; anything else
// raises the alarm naming the fault and is refused.
#include "VyrClient/Client/Main/ui/framework/VyrNameLogic.h"

#include <cwchar>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"

namespace vyrnamelogic_detail {

// What is wrong with the name, or null when nothing is.
const char* NameAlarm(const wchar_t* name)
{
    const std::size_t length = name ? std::wcslen(name) : 0;
    if (length == 0)
        return "DST_LOBBY_EMPTYNAME";
    if (length == 1)
        return "CHARACTER_TOO_SHORT_NAME";
    if (length > 16)
        return "CHARACTER_TOO_LONG_NAME";
    if (GetChattingFilter()->IsAnyInvalidText(name))
        return "DST_LOBBY_CAN_NOT_USE_THE_WORD";
    return nullptr;
}

} // namespace vyrnamelogic_detail

bool Logic_IsUsableCharacterName(const wchar_t* name)
{
    return vyrnamelogic_detail::NameAlarm(name) == nullptr;
}

bool Logic_IsUsableCharacterName_with_WarningMessage(const wchar_t* name)
{
    const char* alarm = vyrnamelogic_detail::NameAlarm(name);
    if (!alarm)
        return true;
    CAlarmManager::GetInstance()->AlarmMessage(alarm);
    return false;
}
