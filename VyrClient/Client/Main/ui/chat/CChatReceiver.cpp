// Lines are formatted by the one language formatter, so a display string's
// conversions are checked against the arguments the line gives them.
#include "VyrClient/Client/Main/ui/chat/CChatReceiver.h"

#include <algorithm>
#include <wchar.h>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/ui/chat/CChatDisplayGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatGui.h"
#include "VyrClient/Client/Main/logic/VyrNameNotify.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "core/RwsDebugStream.h"
#include "shared/text/VyrTextFormat.h"

namespace cchatreceiver_detail {

// Turns chat, dice, skill and battle messages into lines of text for the chat displays.
// HandleEvents picks a handler by message id; the handler checks its data, builds the line and
// ends in Deliver, which logs it and then adds it to each registered display. Chat messages can
// also raise a balloon over the speaker, and a received whisper tells the owner who sent it.
// Create links the messages and Destroy unlinks them, while displays come and go through
// RegisterNotify and UnregisterNotify.
constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
// A plain or critical hit takes kOwnSide in the attacker's view and kOtherSide in the defender's.
// Results 1, 2, 3 and 9 swap the two.
constexpr unsigned int kOwnSide = 0xC1B8A7;
constexpr unsigned int kOtherSide = 0x7C6AF3;

// The units count includes a terminator, so 64 allows 63 characters; it must be at least 1, or the
// subtraction wraps. The arguments are only borrowed for the call, which lets callers pass c_str()
// of a temporary in the same expression.
std::wstring Format(std::wstring_view format, std::initializer_list<SVyrFormatArg> args, std::size_t units)
{
    std::wstring out;
    VyrFormatText(format, std::span<const SVyrFormatArg>(args.begin(), args.size()), out,
                  SVyrFormatOptions{.uiMaxLength = units - 1});
    return out;
}

// Gives an empty string, not null, for an unknown serial or a nameless object, so the result can
// go straight into a std::wstring.
const wchar_t* NameOf(std::uint32_t serial)
{
    CQelSob* sob = CQelSobManager::Find(serial);
    const wchar_t* name = sob ? Logic_GetName(sob) : nullptr;
    return name ? name : L"";
}

// The key and colour of a battle result seen from one side; null key: no line.
struct SBattleLine {
    const char* key;
    unsigned int colour;
    // Where a line takes one name, this picks it: true prints the defender, false the attacker.
    // Each side thus reads the name of its opponent.
    bool defenderFirst; // the arguments' order: the defender's name, then the attacker's
};

// Maps a result code and a point of view to a line. For example, result 2 in the defender's view
// gives the dodge line in kOwnSide with the attacker's name. Codes without a case, such as 4 to 8,
// give the null key.
SBattleLine BattleLine(std::uint32_t result, bool critical, bool attackerView)
{
    switch (result) {
    case 0:
        // The critical flag counts only for result 0; the other results ignore it.
        if (critical)
            return attackerView ? SBattleLine{"DST_SYSTEMMSG_CRITICAL_ATTACK_ATTACKER", kOwnSide, true}
                                : SBattleLine{"DST_SYSTEMMSG_CRITICAL_ATTACK_DEFENDER", kOtherSide, false};
        return attackerView ? SBattleLine{"DST_SYSTEMMSG_NORMAL_ATTACK_ATTACKER", kOwnSide, true}
                            : SBattleLine{"DST_SYSTEMMSG_NORMAL_ATTACK_DEFENDER", kOtherSide, false};
    case 1:
        return attackerView ? SBattleLine{"DST_SYSTEMMSG_BLOCK_ATTACK_ATTACKER", kOtherSide, true}
                            : SBattleLine{"DST_SYSTEMMSG_BLOCK_ATTACK_DEFENDER", kOwnSide, false};
    case 2:
        return attackerView ? SBattleLine{"DST_SYSTEMMSG_DODGE_ATTACK_ATTACKER", kOtherSide, true}
                            : SBattleLine{"DST_SYSTEMMSG_DODGE_ATTACK_DEFENDER", kOwnSide, false};
    case 3:
        // The knockdown line in the defender's view is the one that takes both names, defender
        // first.
        return attackerView ? SBattleLine{"DST_SYSTEMMSG_KNOCKDOWN_ATTACKER", kOtherSide, true}
                            : SBattleLine{"DST_SYSTEMMSG_KNOCKDOWN_DEFENDER", kOwnSide, true};
    case 9:
        return attackerView ? SBattleLine{"DST_SYSTEMMSG_RESISTED_ATTACK_ATTACKER", kOtherSide, true}
                            : SBattleLine{"DST_SYSTEMMSG_RESISTED_ATTACK_DEFENDER", kOwnSide, false};
    default: return {nullptr, 0, false};
    }
}

} // namespace cchatreceiver_detail

namespace ccr = cchatreceiver_detail;

// The owner is kept as a plain pointer and may be null; it is tested before use.
bool CChatReceiver::Create(CChatGui* owner)
{
    m_pOwner = owner;
    LinkMsg(g_EventSayMessage, nullptr, 0x8000);
    LinkMsg(g_EventDiceResultShow, nullptr, 0x8000);
    LinkMsg(g_EventSkillInfoText, nullptr, 0x8000);
    LinkMsg(g_EventSobBattleNotification, nullptr, 0x8000);
    m_bLinked = true;
    return true;
}

// Displays are only forgotten here, not destroyed. The flag lets a repeated call skip the
// unlinking.
void CChatReceiver::Destroy()
{
    m_listLog.clear();
    m_vecDisplay.clear();
    if (m_bLinked) {
        UnLinkMsg(g_EventSayMessage);
        UnLinkMsg(g_EventDiceResultShow);
        UnLinkMsg(g_EventSkillInfoText);
        UnLinkMsg(g_EventSobBattleNotification);
        m_bLinked = false;
    }
}

// The pointer is borrowed, so a display must unregister before it is destroyed. Lines logged
// earlier are not replayed to it, and a display registered twice gets each line twice.
void CChatReceiver::RegisterNotify(CChatDisplayGui* display)
{
    m_vecDisplay.push_back(display);
}

// Removes the first match only; an unknown display is ignored.
void CChatReceiver::UnregisterNotify(CChatDisplayGui* display)
{
    if (auto it = std::find(m_vecDisplay.begin(), m_vecDisplay.end(), display); it != m_vecDisplay.end())
        m_vecDisplay.erase(it);
}

// Drops the oldest entry before adding, which keeps the log at kMaxLog entries at most. A null
// text is stored as an empty one.
void CChatReceiver::Chatlog_Save(std::uint8_t kind, const wchar_t* text)
{
    if (m_listLog.size() >= kMaxLog)
        m_listLog.pop_front();
    m_listLog.push_back({text ? text : L"", kind});
}

std::wstring CChatReceiver::GetChannelString(std::uint8_t channel)
{
    // The cast gives the %d an int; channel 3 yields the channel word followed by " 3".
    return ccr::Format(L"%s %d", {DisplayString("DST_LOBBY_CHANNEL"), static_cast<int>(channel)}, 64);
}

// Builds the tag that stands before the speaker's name. Trade and party search carry the channel
// in it; general, system and unlisted kinds get an empty tag.
std::wstring CChatReceiver::GetMsgTypeString(std::uint8_t kind, std::uint8_t channel)
{
    switch (kind) {
    case CHAT_TYPE_TRADE:
        return ccr::Format(DisplayString("DST_CHAT_MODE_TRADE_EXTEND"), {GetChannelString(channel).c_str()}, 64);
    case CHAT_TYPE_FIND_PARTY:
        return ccr::Format(DisplayString("DST_CHAT_MODE_FIND_PARTY_EXTEND"), {GetChannelString(channel).c_str()}, 64);
    case CHAT_TYPE_GUILD: return DisplayString("DST_CHAT_MODE_GUILD");
    case CHAT_TYPE_PARTY: return DisplayString("DST_CHAT_MODE_PARTY");
    case CHAT_TYPE_WHISPER: return DisplayString("DST_CHAT_MODE_WHISPER");
    case CHAT_TYPE_SHOUT: return DisplayString("DST_CHAT_MODE_SHOUT");
    default: return {};
    }
}

void CChatReceiver::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSayMessage.GetRegisteredMsgs())
        SayMessage(msg.pData);
    else if (msg.Id == g_EventDiceResultShow.GetRegisteredMsgs())
        DiceResult(msg.pData);
    else if (msg.Id == g_EventSkillInfoText.GetRegisteredMsgs())
        SkillInfoText(msg.pData);
    else if (msg.Id == g_EventSobBattleNotification.GetRegisteredMsgs())
        BattleNotification(msg);
}

// Without a colour the display's two-argument AddText is used; with one, that colour is passed on.
// The log keeps kind and text but not the colour.
void CChatReceiver::Deliver(std::uint8_t kind, const std::wstring& line, const unsigned int* colour)
{
    Chatlog_Save(kind, line.c_str());
    // AddText must not register or unregister a display, since changing the vector would
    // invalidate this loop.
    for (CChatDisplayGui* display : m_vecDisplay) {
        if (colour)
            display->AddText(kind, line.c_str(), *colour);
        else
            display->AddText(kind, line.c_str());
    }
}

void CChatReceiver::SayMessage(const void* data)
{
    const auto* say = static_cast<const SVyrEventSayMessage*>(data);
    if (!say)
        return;
    const std::uint8_t kind = say->byMsgType;
    const std::wstring prefix = GetMsgTypeString(kind, say->byChannel);
    const wchar_t* name = say->pwcUserName;
    const wchar_t* text = say->pwcMessage;
    std::wstring line;
    bool balloon = false;
    switch (kind) {
    // The text is passed as an argument, not as the format, so a percent sign in it prints as it
    // stands.
    case CHAT_TYPE_SYSTEM: line = ccr::Format(L"%s", {text}, kLineUnits); break;
    case CHAT_TYPE_TRADE:
    case CHAT_TYPE_FIND_PARTY:
        // The display string receives three strings in this order: tag, name, text. These two
        // kinds raise no balloon.
        line = ccr::Format(DisplayString("DST_CHAT_TYPE_GENERAL"), {prefix.c_str(), name, text}, kLineUnits);
        break;
    case CHAT_TYPE_GUILD:
    case CHAT_TYPE_PARTY:
    case CHAT_TYPE_SHOUT:
        line = ccr::Format(DisplayString("DST_CHAT_TYPE_GENERAL"), {prefix.c_str(), name, text}, kLineUnits);
        balloon = true;
        break;
    case CHAT_TYPE_WHISPER:
        // Serial 1 is the echo of the avatar's own whisper: the name is its receiver's.
        if (say->uiSerial == 1) {
            line = ccr::Format(DisplayString("DST_CHAT_TYPE_WHISPER_TARGET"), {prefix.c_str(), name, text}, kLineUnits);
        } else {
            line = ccr::Format(DisplayString("DST_CHAT_TYPE_WHISPER_AVATER"), {prefix.c_str(), name, text}, kLineUnits);
            // Set for received whispers only, so the echo of an own whisper does not replace the
            // last sender's name.
            if (m_pOwner)
                m_pOwner->SetLastRecieveWhisperName(name);
        }
        break;
    // General chat and unlisted kinds show the name and text without a tag.
    default:
        line = ccr::Format(L"%s: %s", {name, text}, kLineUnits);
        balloon = true;
        break;
    }
    const std::uint32_t avatar = Logic_GetAvatarHandle();
    // A line with kNoSerial has no speaker to hang a balloon on, but it is still delivered below.
    // A speaker that the object manager cannot find gets no balloon either.
    if (balloon && say->uiSerial != ccr::kNoSerial) {
        if (CBalloonManager* balloons = CBalloonManager::GetInstance()) {
            const int party = kind == CHAT_TYPE_PARTY ? 1 : 0;
            if (say->uiSerial == avatar)
                balloons->AddAvatarBalloon(text, party);
            else if (CQelSob* speaker = CQelSobManager::Find(say->uiSerial))
                balloons->AddPlayerBalloon(speaker, text, party);
        }
    }
    Deliver(kind, line);
    // The avatar's own lines raise no notice. The name is compared too, ignoring case, to catch
    // own lines that come with a different serial.
    if (say->uiSerial != avatar && wcscasecmp(name, Logic_GetAvatarName()) != 0)
        Logic_NameNotify(line.c_str());
}

// The work ID decides how hHandle is read and where the line goes: 0 looks up an object and uses
// general chat, 2 looks up a party member and uses party chat. Work ID 1 prints nothing.
void CChatReceiver::DiceResult(const void* data)
{
    const auto* dice = static_cast<const SVyrEventDiceResultShow*>(data);
    if (!dice)
        return;
    const int value = dice->byResultNum;
    switch (dice->byWorkID) {
    case 0: {
        CQelSob* sob = CQelSobManager::Find(dice->hHandle);
        if (!sob)
            return;
        const wchar_t* name = Logic_GetName(sob);
        Deliver(CHAT_TYPE_GENERAL, ccr::Format(L"%s : %d", {name ? name : L"", value}, kLineUnits));
        return;
    }
    case 1: return;
    case 2: {
        // The name comes from the party's own record, so the member need not be an object known to
        // CQelSobManager.
        CQelParty* party = Avatar_Party();
        sPartyMember* member = party ? party->GetMember(dice->hHandle) : nullptr;
        if (!member) {
            RWS_ASSERT(false, "Not exist party member of handle : " << dice->hHandle);
            return;
        }
        Deliver(CHAT_TYPE_PARTY, ccr::Format(L"%s : %d", {member->wszMemberName, value}, kLineUnits));
        return;
    }
    default: RWS_ASSERT(false, "Invalid dice work ID : " << static_cast<int>(dice->byWorkID)); return;
    }
}

// Kind, colour and text all come from the message, and the text is delivered without formatting. A
// null text becomes an empty line.
void CChatReceiver::SkillInfoText(const void* data)
{
    const auto* info = static_cast<const SQelEventSobSkillInfoText*>(data);
    if (!info)
        return;
    const std::wstring text = info->pwcText ? info->pwcText : L"";
    Deliver(info->byMsgType, text, &info->uiColor);
}

// The message supplies only the serial; result, damage and defender are read from the behaviour
// data of that actor, and only from its first attack entry.
void CChatReceiver::BattleNotification(RWS::CMsg& msg)
{
    const auto* note = static_cast<const SQelEventSobBattleNotification*>(msg.pData);
    // The cast gives null for an object that is not an actor, which ends the handler just as an
    // unknown serial does.
    auto* actor = note ? dynamic_cast<CQelSobActor*>(CQelSobManager::Find(note->hSerialId)) : nullptr;
    CQelBeCharData* data = actor ? actor->GetBehaviorData() : nullptr;
    if (!data || data->sAttackData.byAttackStuffCount == 0)
        return;
    const SAttackStuff& attack = data->sAttackData.sAttackStuff[0];
    const std::uint32_t self = note->hSerialId;
    const std::uint32_t avatar = Logic_GetAvatarHandle();
    const std::uint32_t target = Logic_GetAvatarTargetHandle();
    // The avatar's own fights come first, then those of its target; fights with neither are
    // dropped. With avatar 7 and target 9, a blow from 9 on 12 is told in the attacker's view,
    // while blows from 12 on 9 or on 7 are told in the defender's.
    bool attackerView = false;
    if (self == avatar || attack.hDefenderSerialId == avatar)
        attackerView = attack.hAttackerSerialId == avatar;
    else if (self == target || attack.hDefenderSerialId == target)
        attackerView = attack.hAttackerSerialId == avatar || attack.hAttackerSerialId == target;
    else
        return;
    const std::uint32_t result = AttackResult(attack);
    // Codes from 10 up are reported as unknown, whereas 4 to 8 pass this test and end quietly at
    // the null key below.
    if (result >= 10) {
        RWS_WARNING(false, "Unknown bitResult: " << result);
        return;
    }
    // Bit 14 holds the critical flag: a word of 0x4000 gives 1, and 0x3FFF gives 0.
    const bool critical = (attack.uiResultWord >> 14) & 1;
    const ccr::SBattleLine battle = ccr::BattleLine(result, critical, attackerView);
    if (!battle.key)
        return;
    // The attacker is the actor the message named. Both names are copied, so the c_str() pointers
    // below stay valid while the line is built.
    const std::wstring attacker = ccr::NameOf(self);
    const std::wstring defender = ccr::NameOf(attack.hDefenderSerialId);
    std::wstring line;
    // A skill's hit is told by the skill's own lines.
    if (!(result == 0 && AttackKind(attack) == 1)) {
        // The arguments must fit the display string chosen by the key. A hit for 35 in the
        // attacker's view passes the defender's name and 35, a knockdown in the defender's view
        // passes two names, and the rest pass one.
        const wchar_t* format = DisplayString(battle.key);
        if (result == 0)
            line = ccr::Format(
                format,
                {battle.defenderFirst ? defender.c_str() : attacker.c_str(), static_cast<int>(attack.sDamage.iDamage)},
                256);
        else if (result == 3 && !attackerView)
            line = ccr::Format(format, {defender.c_str(), attacker.c_str()}, 256);
        else
            line = ccr::Format(format, {battle.defenderFirst ? defender.c_str() : attacker.c_str()}, 256);
    }
    // The colour is passed by address from a local, which is enough because Deliver reads it
    // before returning.
    Deliver(CHAT_TYPE_SYSTEM, line, &battle.colour);
}
