// A line's grammar: "@" goes to the game server untouched; "/" starts the
// automatic-battle command, a social action's word or a shortcut; anything
// else is said on the current channel, after the word filter.
#include "VyrClient/Client/Main/ui/chat/CChatSender.h"

#include <cwctype>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"
#include "VyrClient/Client/Main/ui/chat/CChatGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatReceiver.h"
#include "VyrClient/Client/Main/logic/VyrAutoBattle.h"
#include "VyrClient/Client/Main/logic/VyrConceptMessages.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobActionSkillAttr.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/ChatCommandTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

namespace cchatsender_detail {

// RegSocialAction keeps only actions whose table record carries this type.
constexpr std::uint8_t kSocialAction = 2;
constexpr unsigned int kPartyInviteAction = 0x10000;

// Gives null when the string manager does not exist, so callers need a fallback text.
const wchar_t* Display(const std::string& key)
{
    CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
    return strings ? strings->GetString(key) : nullptr;
}

// A shortcut is only a text the language files really hold.
const wchar_t* Shortcut(const std::string& key)
{
    CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
    return strings ? strings->FindString(key) : nullptr;
}

// An empty head has to be refused, because comparing zero characters would match every line. A
// line shorter than the head simply compares unequal, so no length check is needed first.
bool StartsWith(const std::wstring& line, const std::wstring& head)
{
    return !head.empty() && line.compare(0, head.size(), head) == 0;
}

// A command word of the text table of chat commands; empty when there is none.
std::wstring CommandWord(std::uint32_t textId)
{
    // Each step may be missing, and any gap leaves the word empty, which GetSocialActionHandle
    // takes as no match.
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* texts = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* commands = texts ? texts->GetTextTable(2) : nullptr;
    std::wstring word;
    if (commands)
        commands->GetText(textId, &word);
    return word;
}

} // namespace cchatsender_detail

namespace ccs = cchatsender_detail;

// The owner supplies the current channel and the whisper target. With a null owner lines go out as
// general chat and whispers are not sent.
bool CChatSender::Create(CChatGui* owner)
{
    m_pOwner = owner;
    return true;
}

void CChatSender::Destroy()
{
    UnregAllSocialAction();
}

// Only the map entries go; the actions and table records they point to are not owned here.
void CChatSender::UnregAllSocialAction()
{
    m_mapSocialAction.clear();
}

// Files a social action under its serial so that a typed word can find it. Missing attributes or
// table records raise an assertion and register nothing. The map stores plain pointers, so the
// action and its command record must outlive the entry.
void CChatSender::RegSocialAction(CQelSob* action)
{
    if (!action) {
        RWS_ASSERT(false, "invalid sob pointer");
        return;
    }
    const std::uint32_t serial = action->GetSerialID();
    // A serial already registered keeps its first entry, and a repeated call does nothing.
    if (m_mapSocialAction.count(serial))
        return;
    auto* attr = dynamic_cast<CQelSobActionSkillAttr*>(action->GetSobAttr());
    if (!attr) {
        RWS_ASSERT(false, "Not exist sob attr of handle : " << serial);
        return;
    }
    const sACTION_TBLDAT* record = attr->m_pActionTbl;
    if (!record) {
        RWS_ASSERT(false, "Not exist action table of sob handle : " << serial);
        return;
    }
    // Other action types are a normal case here, so they are skipped without an assertion.
    if (record->byAction_Type != ccs::kSocialAction)
        return;
    auto* command =
        SLFindTableRecord<sCHAT_COMMAND_TBLDAT>(CTableContainer::TABLE_CHAT_COMMAND, record->dwChat_Command_Index);
    if (!command) {
        RWS_ASSERT(false, "not exist chat command table of index : " << record->dwChat_Command_Index);
        return;
    }
    m_mapSocialAction.emplace(serial, SSocialAction{action, command});
}

void CChatSender::InputText(const wchar_t* line)
{
    if (!line || !*line)
        return;
    // This branch comes before Process_Send, so a server command needs no avatar and never meets
    // the word filter or the slash parsing.
    if (*line == L'@') {
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
            game->SendServerCommand(line);
        return;
    }
    Process_Send(line);
}

// Parses the line, filters what the parser left in output, then picks a destination. Consumed
// lines leave early, because the parser has already acted on them.
void CChatSender::Process_Send(const wchar_t* line)
{
    if (!line) {
        RWS_ASSERT(false, "Text pointer id NULL");
        return;
    }
    // Checked before parsing, so without an avatar even slash commands have no effect.
    if (!CQelSLGlobal::FindAvatar())
        return;
    const int mode = m_pOwner ? m_pOwner->GetChatType() : CHAT_TYPE_GENERAL;
    unsigned char subKind = 0;
    std::wstring output;
    const int parsed = Process_Parsing(output, line, subKind);
    if (parsed == kParseConsumed)
        return;
    // Local help and automatic-battle answers pass through the filter too, since it works on
    // output whatever the parser returned.
    if (CFilterManager* filter = CFilterManager::GetInstance())
        output = filter->Filtering(output);
    if (output.empty())
        return;
    // Only a plain line follows the window's mode. With the mode at 3, "hello" parses as 13 and
    // goes to the guild, while "/auto" parses as 7 and is shown locally.
    const int channel = parsed == kParsePlain ? mode : parsed;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CChatPacketGenerator* chat = global ? global->GetChatPacketGenerator() : nullptr;
    const wchar_t* text = output.c_str();
    switch (channel) {
    case CHAT_TYPE_GENERAL:
        if (chat)
            chat->SendChatMsgSay(text);
        break;
    case CHAT_TYPE_TRADE:
        if (chat)
            chat->SendChatMsgTrade(text);
        break;
    case CHAT_TYPE_FIND_PARTY:
        if (chat)
            chat->SendChatMsgFindParty(text);
        break;
    case CHAT_TYPE_GUILD:
        // Process_Parsing sets subKind to 0 and no branch changes it, so guild and party lines are
        // sent with 0.
        if (chat && (subKind == 0 || subKind == 2))
            chat->SendChatMsgGuild(subKind, text);
        break;
    case CHAT_TYPE_PARTY:
        if (chat && (subKind == 0 || subKind == 1))
            chat->SendChatMsgParty(subKind, text);
        break;
    case CHAT_TYPE_WHISPER:
        if (chat && m_pOwner)
            chat->SendChatMsgWhisper(text, m_pOwner->GetWhisperTarget().c_str());
        break;
    case CHAT_TYPE_SHOUT:
        if (chat)
            chat->SendChatMsgShout(text);
        break;
    // A local answer has no packet to send: it is raised as a system say event under the avatar's
    // own name and handle.
    case kParseLocal:
        CVyrEventGenerator::SayMessage(CHAT_TYPE_SYSTEM, Logic_GetAvatarName(),
                                       static_cast<std::uint16_t>(output.size()), text, Logic_GetAvatarHandle(), 255);
        break;
    default: break;
    }
    // Reached by every line that got as far as the switch, local answers included. Consumed and
    // empty lines return earlier and leave the repeat check alone.
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->ResetRepeatCheck();
}

// Tries the slash forms in a fixed order: automatic battle, social action, help, party invitation.
// The first match wins, so a social word equal to a later shortcut hides it. The result tells
// Process_Send whether output is a plain line, a local answer or nothing to send.
int CChatSender::Process_Parsing(std::wstring& output, const wchar_t* line, unsigned char& subKind)
{
    subKind = 0;
    output.clear();
    if (!line || !*line)
        return kParsePlain;
    std::wstring text = line;
    if (text[0] != L'/') {
        output = text;
        return kParsePlain;
    }
    // The word must end the line or be followed by a space, so "/autorun" falls through to the
    // later forms. The command receives everything after the fifth character: "/auto on" passes "
    // on" with its space, and "/auto" passes an empty text.
    if (text.compare(0, 5, L"/auto") == 0 && (text.size() == 5 || text[5] == L' ')) {
        output = AutoBattle_Command(text.substr(5));
        return kParseLocal;
    }
    // The action is used at once and the line is consumed, so the command word is not said in
    // chat.
    if (const std::uint32_t serial = GetSocialActionHandle(text); serial != kNone) {
        Logic_UseProc(serial, 255, 0xFFFFFFFF, false);
        return kParseConsumed;
    }
    std::wstring rest;
    if (HaveShortCut(rest, text, "DST_CHAT_SHORT_CUT_HELP", "")) {
        const wchar_t* help = ccs::Display("DST_CHAT_HELP_TEXT");
        output = help ? help : L"";
        return kParseLocal;
    }
    // The invitation key is given as the second key, so it matches only in the case the language
    // file uses. The rest of the line is taken as the name exactly as typed, including any space
    // the shortcut itself does not cover.
    if (HaveShortCut(rest, text, "", "DST_CHAT_SHORT_CUT_INVITE_PARTY")) {
        output = rest;
        // When an invitation is not possible the player gets a warning instead, and either way the
        // line is consumed.
        if (Logic_CanPartyInvite()) {
            CVyrGlobal* global = CVyrGlobal::GetInstance();
            if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
                game->SendPartyInvite_Name(rest.c_str());
        } else {
            Logic_WarnningWorldConceptActionMessage(ccs::kPartyInviteAction);
        }
        return kParseConsumed;
    }
    // output is still empty for a slash line nothing recognised. That is how Process_Send comes to
    // drop it at its empty check instead of saying it.
    return kParsePlain;
}

// Compares everything after the first character with each command word, exactly and with case: if
// "bow" is a word, "/bow" matches but "/bow now" does not. The caller has already checked the
// slash. If two actions share a word, the lower serial wins, because the map is walked in key
// order.
std::uint32_t CChatSender::GetSocialActionHandle(std::wstring& command)
{
    // A lone slash has no word to look up.
    if (command.size() < 2)
        return kNone;
    const std::wstring typed = command.substr(1);
    for (const auto& [serial, action] : m_mapSocialAction)
        for (std::uint32_t textId : action.pCommand->adwChat_Command) {
            // This value marks a slot of the command record that holds no text.
            if (textId == kNone)
                continue;
            const std::wstring word = ccs::CommandWord(textId);
            if (!word.empty() && typed == word)
                return serial;
        }
    return kNone;
}

// Looks for either shortcut at the start of the line and puts what follows it in rest. An empty
// key skips its half, and rest is left unchanged when nothing matches. The first key is also tried
// in capitals, the second is not.
bool CChatSender::HaveShortCut(std::wstring& rest, std::wstring& line, std::string firstKey, std::string secondKey)
{
    if (!firstKey.empty()) {
        if (const wchar_t* found = ccs::Shortcut(firstKey); found && *found) {
            const std::wstring shortcut = found;
            if (ccs::StartsWith(line, shortcut)) {
                rest = line.substr(shortcut.size());
                return true;
            }
            // The capital form is made from at most 63 characters. A shortcut "/help" therefore
            // also accepts "/HELP", but "/Help" matches neither form.
            std::wstring upper = shortcut.substr(0, 63);
            for (wchar_t& c : upper)
                c = static_cast<wchar_t>(std::towupper(c));
            if (ccs::StartsWith(line, upper)) {
                rest = line.substr(upper.size());
                return true;
            }
        }
    }
    if (!secondKey.empty()) {
        if (const wchar_t* found = ccs::Shortcut(secondKey); found && *found) {
            const std::wstring shortcut = found;
            if (ccs::StartsWith(line, shortcut)) {
                rest = line.substr(shortcut.size());
                return true;
            }
        }
    }
    return false;
}
