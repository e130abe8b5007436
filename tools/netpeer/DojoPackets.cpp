/*
 * Builds the demo dojo's packets and answers its information request. The manager's handle ties
 * them together: his NPC is created under it, and a request gets a reply only when it names it.
 * The brief and the information reply both state the dojo row and level 2, so change them
 * together.
 */
#include "tools/netpeer/DojoPackets.h"

#include <cmath>

#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/WorldEntryPackets.h"

namespace vyr::netpeer {

Bytes DojoBrief()
{
    sTU_DOJO_BRIEF_NFY p;
    p.guildId = kDojoOwnerGuild;
    p.dojoTblidx = kDemoDojoRow;
    p.byLevel = 2;
    return Wire(p.Body());
}

Bytes DojoManagerAhead(const std::array<float, 3>& at, const std::array<float, 3>& way)
{
    const float length = std::sqrt(way[0] * way[0] + way[2] * way[2]);
    // A way with no horizontal part has length 0, so +z stands in and nothing is divided by zero.
    // A way of (3, 0, 4) gives 0.6 and 0.8, which puts him at x + 4.14 and z + 2.52.
    const float fx = length > 0 ? way[0] / length : 0, fz = length > 0 ? way[2] / length : 1;
    // The left of one facing +z is +x.
    constexpr float kForward = 4.5f, kLeft = 1.8f;
    ObjectPlacement manager{.handle = kDojoManager, .direction = {-fx, 0, -fz}};
    manager.position[0] = at[0] + fx * kForward + fz * kLeft;
    manager.position[1] = at[1];
    manager.position[2] = at[2] + fz * kForward - fx * kLeft;
    return NpcCreate(manager, kDojoManagerRow);
}

Bytes DojoNpcInfoRes(std::uint16_t result)
{
    sGU_DOJO_NPC_INFO_RES p;
    p.wResultCode = result;
    sVYR_DOJO_NPC_INFO& info = p.sDojoData;
    info.dojoTblidx = kDemoDojoRow;
    info.wszName.Set(u"Osos");
    info.byLevel = 2;
    info.dwGuildReputation = 14000;
    info.dwMaxGuildPointEver = 20000;
    info.byPeaceStatus = 3;
    info.wszSeedCharName.Set(u"Kael");
    info.wszNoticeCharName.Set(u"Hoy");
    info.wszNotice.Set(u"Entrenamos al alba junto al vado.");
    info.wszChallengeName.Set(u"Lobos");
    info.wszChallengeLeaderName.Set(u"Rai");
    return Wire(p.Body());
}

namespace {
template <class Layout>
bool DojoReads(const Bytes& body, Layout& layout)
{
    // The size is tested first so that both opcode bytes, low byte first, exist before they are
    // read.
    return body.size() >= 2 && (body[0] | body[1] << 8) == Layout::kOpcode &&
           layout.Read(body.data(), static_cast<int>(body.size()));
}
} // namespace

std::vector<Bytes> AnswerDojo(const Bytes& body, std::uint16_t ok)
{
    if (sUG_DOJO_NPC_INFO_REQ info; DojoReads(body, info) && info.hNpcHandle == kDojoManager)
        return {DojoNpcInfoRes(ok)};
    return {};
}

} // namespace vyr::netpeer
