#include "tools/netpeer/GuildPackets.h"

#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes GuildInvitedNfy(const std::u16string& guild)
{
    sTU_GUILD_INVITED_NFY p;
    p.wszName.Set(guild);
    return Wire(p.Body());
}

Bytes GuildResponseInvitationRes(std::uint16_t result)
{
    sTU_GUILD_RESPONSE_INVITATION_RES p;
    p.wResultCode = result;
    return Wire(p.Body());
}

Bytes GuildMemberJoinedNfy(std::uint32_t charId, const std::u16string& name, std::uint8_t level, bool online)
{
    sTU_GUILD_MEMBER_JOINED_NFY p;
    sGUILD_MEMBER_INFO& member = p.guildMemberInfo;
    member.charId = charId;
    member.wszMemberName.Set(name);
    member.byLevel = level;
    member.bIsOnline = online ? 1 : 0;
    return Wire(p.Body());
}

Bytes GuildChangeNoticeNfy(const std::u16string& writer, const std::u16string& notice)
{
    sTU_GUILD_CHANGE_NOTICE_NFY p;
    p.awchCharName.Set(writer);
    for (char16_t unit : notice)
        p.awchNotice.Add(unit);
    return Wire(p.Body());
}

bool IsGuildInvitationAnswer(const Bytes& body, bool* accepted)
{
    sUT_GUILD_RESPONSE_INVITATION answer;
    CQelBodyReader reader(body);
    if (!answer.Read(reader) || Wire(answer.Body()) != body)
        return false;
    if (accepted)
        *accepted = answer.byResponse == 0;
    return true;
}

} // namespace vyr::netpeer
