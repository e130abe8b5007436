// What the answer functions share: the packet generators, the alarm, the
// checks of typed names and of sends, and the lobby's selected character.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketGenerator.h"

class CGamePacketGenerator;
class CChatPacketGenerator;
class CLobbyPacketGenerator;
struct sLOBBY_CHARACTER;

namespace vyr_answers {

CGamePacketGenerator* Game();
CChatPacketGenerator* Chat();
CLobbyPacketGenerator* Lobby();
void Alarm(const char* key);
// False (after the rule's alarm) when the typed name may not be sent.
bool NameAccepted(const wchar_t* text, std::size_t least, std::size_t most, const char* ruleKey);
// What a request held back by its lock answers: most answer true (the earlier
// one is on its way), a few answer false, and their callers tell it as a failure.
enum class EHeldAnswer { True, False };
// Tells the player of a request that answered false: a failed one, or one held
// back where its lock answers false.
void SendChecked(ESendResult result, EHeldAnswer whileHeld = EHeldAnswer::True);
// Ends the conversation pose with the NPC the question came from.
void EndNpcTalk();
// The NPC the question was about, captured in the record when it was asked.
std::uint32_t AskedNpc(const sMsgBoxData* data);
bool EqualsIgnoringCase(const wchar_t* text, std::wstring_view other);
void ReEnableIcon(const sMsgVyrItemInfo& item);
// The selected character of the current server farm's lobby, or null after its assertion.
sLOBBY_CHARACTER* SelectedLobbyCharacter();

} // namespace vyr_answers
