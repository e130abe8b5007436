/*
 * Builds the game master's chat packets, each from its arguments alone, through the client's
 * layouts.
 */
#include "tools/netpeer/PetitionPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include "VyrShared/VyrWire/packets/VyrPetitionPackets.h"

namespace vyr::netpeer {

Bytes PetitionChatStartReq(std::uint32_t petition, bool ratingWanted, std::uint32_t gm, const std::u16string& name)
{
    sTU_PETITION_CHAT_START_REQ p;
    p.petitionID = petition;
    p.bNeedSatisfactionParam = ratingWanted ? 1 : 0;
    p.gmAccountID = gm;
    p.awchGMCharName.Set(name);
    return Wire(p.Body());
}

Bytes PetitionChatGMSayReq(std::uint32_t gm, const std::u16string& line)
{
    sTU_PETITION_CHAT_GM_SAY_REQ p;
    p.gmAccountID = gm;
    // The cut comes before the 0 unit, so the terminator always fits: a line of 300 units goes out
    // as 257 units, 514 bytes, and an empty one as the 0 unit alone.
    std::u16string units = line.substr(0, 256);
    units.push_back(u'\0');
    // Set takes bytes, hence twice the unit count.
    p.awchMessage.Set({reinterpret_cast<const std::uint8_t*>(units.data()), 2 * units.size()});
    return Wire(p.Body());
}

Bytes PetitionChatUserSayRes(std::uint16_t result)
{
    sTU_PETITION_CHAT_USER_SAY_RES p;
    p.wResultCode = result;
    return Wire(p.Body());
}

Bytes PetitionChatGMEndNfy()
{
    return Wire(sTU_PETITION_CHAT_GM_END_NFY{}.Body());
}

} // namespace vyr::netpeer
