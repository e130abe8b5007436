// What the answer functions share.
#include "VyrClient/Client/Main/ui/framework/answers/VyrAnswerSupport.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobby.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "core/RwsDebugStream.h"

namespace vyr_answers {

// Gives the answer functions their packet generators and their common checks. The three generator
// getters return null when there is no global object, so callers test the result before they send.
// Refused names and failed sends are both told to the player through the alarm, which leaves the
// caller only to stop.
CGamePacketGenerator* Game()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g ? g->GetGamePacketGenerator() : nullptr;
}

CChatPacketGenerator* Chat()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g ? g->GetChatPacketGenerator() : nullptr;
}

CLobbyPacketGenerator* Lobby()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g ? g->GetLobbyPacketGenerator() : nullptr;
}

void Alarm(const char* key)
{
    CAlarmManager::GetInstance()->AlarmMessage(key);
}

bool NameAccepted(const wchar_t* text, std::size_t least, std::size_t most, const char* ruleKey)
{
    // Null text is refused without an alarm, unlike the refusals below.
    if (!text)
        return false;
    const std::size_t n = std::wcslen(text);
    // Both limits are included: with 2 and 16, a length of 1 or 17 raises the rule's alarm, while
    // 2 and 16 go on to the word filter.
    if (n < least || n > most) {
        Alarm(ruleKey);
        return false;
    }
    if (GetChattingFilter()->IsAnyInvalidText(text)) {
        Alarm("DST_LOBBY_CAN_NOT_USE_THE_WORD");
        return false;
    }
    return true;
}

void SendChecked(ESendResult result, EHeldAnswer whileHeld)
{
    // A held request raises the alarm only if the caller passed EHeldAnswer::False; by default it
    // stays silent.
    if (result == ESendResult::Failed || (result == ESendResult::Held && whileHeld == EHeldAnswer::False))
        Alarm("DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND");
}

void EndNpcTalk()
{
    Logic_CancelNpcFacing();
}

std::uint32_t AskedNpc(const sMsgBoxData* data)
{
    return data ? data->hNPCHandle : 0xFFFFFFFF;
}

bool EqualsIgnoringCase(const wchar_t* text, std::wstring_view other)
{
    if (!text)
        return false;
    const std::wstring_view a(text);
    // The sizes must be compared first, because std::equal reads as many characters from other as
    // a has and would run past a shorter one.
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(static_cast<wint_t>(x)) == std::towlower(static_cast<wint_t>(y));
           });
}

void ReEnableIcon(const sMsgVyrItemInfo& item)
{
    CVyrEventGenerator::EnableItemIcon(1, item.ePlace, static_cast<std::uint32_t>(item.nSlotIdx), item.nPlaceIdx);
}

sLOBBY_CHARACTER* SelectedLobbyCharacter()
{
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    // Without a manager the farm is 255, and the assertion below then reports that number.
    const std::uint8_t farm = lobbies ? lobbies->GetSelectedServerHandle() : 255;
    CLobby* lobby = lobbies ? lobbies->GetLobby(farm) : nullptr;
    if (!lobby) {
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : " << int(farm));
        return nullptr;
    }
    const std::uint8_t index = lobby->GetSelectedCharacterIndex();
    // An index above 7 is never looked up. It ends in the same assertion and null as an empty
    // place, whose charId is 0xFFFFFFFF.
    sLOBBY_CHARACTER* character = index <= 7 ? lobby->GetCharacterByIndex(index) : nullptr;
    if (!character || character->tSummary.charId == 0xFFFFFFFF) {
        RWS_ASSERT(false, "Not exist character of index : " << int(index));
        return nullptr;
    }
    return character;
}

} // namespace vyr_answers
