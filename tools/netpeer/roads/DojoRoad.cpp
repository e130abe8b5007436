// The servers' acts on the demo's dojo road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

std::vector<Bytes> DemoRoadPeer::DojoManagerArrives()
{
    // The avatar masters the Osos, who own the dojo (14) with their points for its upgrade.
    Push(GuildInfo(kDojoOwnerGuild, u"Osos", 101, u"Kael", u"", 1ull << 14, 14000, 20000), Chat);
    Push(GuildMemberInfo(101, u"Kael", 0, AvatarLevel(), true), Chat);
    Push(DojoBrief(), Chat);
    std::lock_guard<std::mutex> lock(m_mutex);
    return {DojoManagerAhead(m_jumpedAt, m_jumpedFacing)};
}

std::vector<Bytes> DemoRoadPeer::DojoManagerReturns()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {ObjectDestroy(kDojoManager), DojoManagerAhead(m_jumpedAt, m_jumpedFacing)};
}

std::vector<Bytes> DemoRoadPeer::DojoManagerLeaves()
{
    // In the whole demo the avatar is back in the Lobos, as the guild road left it, for the roads after.
    if (m_road == DemoRoad::Every) {
        PushAll(GuildRecords(AvatarLevel(), true), Chat);
        Push(GuildMemberInfo(kDemoGuildNewcomer, u"Ria", 0, 4, true), Chat);
    }
    return {ObjectDestroy(kDojoManager)};
}

DemoRoadPeer::Answers DemoRoadPeer::DojoAnswers(std::uint16_t, const Bytes& body)
{
    if (Plays(DemoRoad::Dojo))
        if (std::vector<Bytes> dojo = AnswerDojo(body, kVyrResultOk); !dojo.empty())
            return dojo;
    return std::nullopt;
}

} // namespace vyr::netpeer
