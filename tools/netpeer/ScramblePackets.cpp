/*
 * Builds the dojo scramble's packet bodies by filling layout structs and turning them into bytes
 * with Wire. ScrambleReady returns the opening bodies in sending order, brief, sides, then ready
 * state, and takes the last from ScrambleState. Later states and scores are single bodies that the
 * caller sends when it wants them. The three functions name the same dojo, kDemoScrambleDojo, and
 * keep nothing between calls.
 */
#include "tools/netpeer/ScramblePackets.h"

#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include <cstring>

namespace vyr::netpeer {

namespace scramblepackets_detail {
constexpr std::uint8_t kScrambleDojoLevel = 2;
constexpr std::uint8_t kStateReady = 5;

// No emblem: its three part types 255.
WireBytes<6> NoEmblem()
{
    WireBytes<6> emblem;
    emblem.bytes = {255, 0, 255, 0, 255, 0};
    return emblem;
}

// The challengers' emblem: each of its three parts the first of its kind, in its own palette colour.
WireBytes<6> ChallengersEmblem()
{
    WireBytes<6> emblem;
    emblem.bytes = {0, 2, 0, 5, 0, 9};
    return emblem;
}
} // namespace scramblepackets_detail

std::vector<Bytes> ScrambleReady(std::int64_t end)
{
    namespace spd = scramblepackets_detail;
    sTU_DOJO_BRIEF_NFY brief;
    brief.guildId = kDemoScrambleDefender;
    brief.dojoTblidx = kDemoScrambleDojo;
    brief.byLevel = spd::kScrambleDojoLevel;
    brief.abyEmblem.bytes = {255, 255, 255, 0, 0, 0};
    sTU_DOJO_SCRAMBLE_RECEIVE_INFO_NFY sides;
    sides.dojoTblidx = kDemoScrambleDojo;
    sides.defGuildId = kDemoScrambleDefender;
    sides.attGuildId = kDemoScrambleChallenger;
    sides.wszDefGuildName.Set(u"Lobos");
    sides.wszAttGuildName.Set(u"Halcones");
    sides.abyDefEmblem = spd::NoEmblem();
    sides.abyAttEmblem = spd::ChallengersEmblem();
    return {Wire(brief), Wire(sides), ScrambleState(spd::kStateReady, end)};
}

Bytes ScrambleState(std::uint8_t state, std::int64_t end)
{
    sTU_DOJO_SCRAMBLE_INFORM_NFY p;
    p.dojoTblidx = kDemoScrambleDojo;
    p.byState = state;
    // A negative end would become a huge unsigned time, so it goes out as 0.
    p.tmNextStepTime = static_cast<std::uint64_t>(end > 0 ? end : 0);
    return Wire(p);
}

Bytes ScramblePoints(const DemoScramblePoints& points)
{
    sTU_DOJO_SCRAMBLE_POINT_NFY p;
    p.dojoTblidx = kDemoScrambleDojo;
    auto& b = p.abyPoints.bytes;
    b[0] = points.members[0];
    b[1] = points.members[1];
    b[2] = points.seals[0];
    b[3] = points.seals[1];
    // The 32-bit pairs follow the four single bytes in host byte order: points at 4 and 8, charge
    // at 12 and 16.
    for (int i = 0; i < 2; ++i) {
        std::memcpy(&b[4 + 4 * i], &points.points[i], 4);
        std::memcpy(&b[12 + 4 * i], &points.charge[i], 4);
    }
    return Wire(p);
}

} // namespace vyr::netpeer
