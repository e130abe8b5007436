/*
 * Builds chat, guild and broadcast bodies by filling the client's own packet structs and handing
 * them to Wire, and reads a say request back into its text. The builders share no state, so any
 * server thread may call them in any order. Layouts with a Body() are written through it, while
 * the broadcast struct goes to Wire as it stands.
 */
#include "tools/netpeer/ChatPackets.h"

#include "VyrShared/VyrWire/packets/VyrChatPackets.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include <algorithm>

namespace vyr::netpeer {

Bytes ChatMsgSay(std::uint32_t speaker, const std::u16string& name, const std::u16string& line)
{
    sTU_CHAT_MSG_SAY p;
    p.hSubject = speaker;
    p.awchSenderCharName.Set(name);
    // The line goes in one UTF-16 unit at a time, so a character outside the basic plane takes two
    // units.
    for (char16_t unit : line)
        p.awchMessage.Add(unit);
    return Wire(p.Body());
}

// The broadcast's layout is the game server's notices', not the chat's.
Bytes BroadMessageBegNfy(std::uint8_t showHide, std::uint32_t npcRow, std::uint32_t text, float seconds)
{
    sGU_BROAD_MESSAGE_BEG_NFY p;
    p.byUIDirType = 5; // no shake
    p.byUIShowHideDirType = showHide;
    p.byUIBalloonShapeType = 0; // plain balloon
    p.byUISpeechDirType = 0;    // the text at once
    p.byOwnerCondition = 0;
    p.byOwnerType = 0; // an NPC
    p.uiOwnerTblIdx = npcRow;
    p.uiQuestTextTblidx = text;
    p.fDisplayTime = seconds;
    return Wire(p);
}

Bytes GuildInfo(std::uint32_t id, const std::u16string& name, std::uint32_t master, const std::u16string& writer,
                const std::u16string& notice, std::uint64_t functions, std::uint32_t reputation,
                std::uint32_t reputationEver)
{
    sTU_GUILD_INFO p;
    sGUILD_INFO& info = p.guildInfo;
    info.guildId = id;
    info.wszName.Set(name);
    info.guildMaster = master;
    // Each second-master slot gets 0xFFFFFFFF, the mark for no character; a zero left there would
    // read as an id.
    info.guildSecondMaster.items.fill(0xFFFFFFFF);
    info.awchNoticeWriter.Set(writer);
    info.awchNotice.Set(notice);
    info.byGuildDogiColorIndex = info.byDojoDogiColorIndex = 255;
    info.qwGuildFunctionFlag = functions;
    info.dwGuildReputation = reputation;
    info.dwMaxGuildPointEver = reputationEver;
    return Wire(p.Body());
}

Bytes GuildMemberInfo(std::uint32_t charId, const std::u16string& name, std::uint8_t cls, std::uint8_t level,
                      bool online)
{
    sTU_GUILD_MEMBER_INFO p;
    sGUILD_MEMBER_INFO& member = p.guildMemberInfo;
    member.charId = charId;
    member.wszMemberName.Set(name);
    member.byClass = cls;
    member.byLevel = level;
    member.bIsOnline = online ? 1 : 0;
    return Wire(p.Body());
}

// A body is one when it reads back to itself: its count is the units it holds.
std::u16string SaidLine(const Bytes& body)
{
    sUT_CHAT_MESSAGE_SAY said;
    CQelBodyReader reader(body);
    // Comparing the rewritten body with the received one turns away leftover bytes and a count
    // that disagrees with the text. An empty result can therefore also be a valid request whose
    // line is empty.
    if (!said.Read(reader) || Wire(said.Body()) != body)
        return {};
    return {said.awchMessage.begin(), said.awchMessage.end()};
}

} // namespace vyr::netpeer
