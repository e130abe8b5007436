// The servers' acts on the demo's guild road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// The guild's banker (row 220 of the NPC table) ahead of the avatar as it jumped, a little to the left,
// facing it; the guild warehouse he keeps holds a ring and potions on its first page, and kolda.
std::vector<Bytes> DemoRoadPeer::GuildBankerArrives()
{
    constexpr std::uint32_t kGuildBanker = 0x1400, kGuildBankerRow = 220;
    std::array<float, 3> at{}, way{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at = m_jumpedAt;
        way = m_jumpedFacing;
        m_guildBank = {.banker = kGuildBanker,
                       .kolda = 1200,
                       .items = {{.handle = 0x8400, .tblidx = kRing, .place = 12, .pos = 0},
                                 {.handle = 0x8401, .tblidx = kPotion, .place = 12, .pos = 5, .stack = 10}}};
        m_items.push_back(kGuildUniform);
    }
    const ObjectPlacement banker = Ahead(kGuildBanker, at, way, 4.5f, 1.8f);
    return {NpcCreate(banker, kGuildBankerRow), ItemCreate(kGuildUniform, false)};
}

std::vector<Bytes> DemoRoadPeer::GuildInvitation()
{
    Push(GuildInvitedNfy(u"Lobos"), Chat);
    return {};
}

std::vector<Bytes> DemoRoadPeer::GuildNotice()
{
    Push(GuildChangeNoticeNfy(u"Kael", u"Hoy cazamos en la colina."), Chat);
    return {};
}

std::vector<Bytes> DemoRoadPeer::FriendsArrive()
{
    PushAll(DemoFriendList(), Chat);
    return {};
}

DemoRoadPeer::Answers DemoRoadPeer::GuildAnswers(std::uint16_t opcode, const Bytes& body)
{
    // The guild warehouse at its banker; the banker leaves when the visit ends.
    if (Plays(DemoRoad::Guild)) {
        std::vector<Bytes> bank;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            bank = AnswerGuildBank(body, m_guildBank, m_items);
        }
        if (!bank.empty()) {
            if (opcode == UG_GUILD_BANK_END_REQ) {
                bank.push_back(ObjectDestroy(m_guildBank.banker));
                // The uniform goes with him: the bag is as the road found it.
                std::lock_guard<std::mutex> lock(m_mutex);
                if (std::erase_if(m_items, [](const ItemRecord& i) { return i.handle == kGuildUniform.handle; }))
                    bank.push_back(ItemDelete(kGuildUniform.handle, kGuildUniform.place, kGuildUniform.pos));
            }
            return bank;
        }
        if (std::vector<Bytes> emblem = AnswerGuildEmblem(body, kDemoGuildId); !emblem.empty())
            return emblem;
    }
    return std::nullopt;
}

} // namespace vyr::netpeer
