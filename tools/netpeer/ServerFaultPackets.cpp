/*
 * Builds a party information body whose count promises members that the body doesn't carry.
 */
#include "tools/netpeer/ServerFaultPackets.h"

#include "tools/netpeer/PartyPackets.h"

namespace vyr::netpeer {

Bytes PartyInfoCutAfterItsCount(std::uint8_t members)
{
    PartyInfoPacket party{.name = u"Lobos", .leader = 0x51};
    // An empty party's size marks where the member records would begin.
    const std::size_t head = PartyInfo(party).size();
    party.members.resize(members, PartyMemberRecord{.handle = 0x51, .name = u"Bea"});
    Bytes body = PartyInfo(party);
    body.resize(head);
    return body;
}

} // namespace vyr::netpeer
