// A name of 2 to 16 characters that the word filter accepts; anything else
// raises the alarm naming the fault and is refused.
#include "VyrClient/Client/Main/dialogs/VyrNameLogic.h"

#include <cwchar>

#include "VyrClient/Client/Main/dialogs/CAlarmManager.h"
#include "VyrClient/Client/Main/dialogs/CFilterManager.h"

bool Logic_IsUsableCharacterName_with_WarningMessage(const wchar_t* name)
{
    const std::size_t length = name ? std::wcslen(name) : 0;
    const char* alarm = nullptr;
    if (length == 0)
        alarm = "DST_LOBBY_EMPTYNAME";
    else if (length == 1)
        alarm = "CHARACTER_TOO_SHORT_NAME";
    else if (length > 16)
        alarm = "CHARACTER_TOO_LONG_NAME";
    else if (GetChattingFilter()->IsAnyInvalidText(name))
        alarm = "DST_LOBBY_CAN_NOT_USE_THE_WORD";
    if (!alarm)
        return true;
    CAlarmManager::GetInstance()->AlarmMessage(alarm);
    return false;
}
