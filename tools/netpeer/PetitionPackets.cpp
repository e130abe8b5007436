#include "tools/netpeer/PetitionPackets.h"

#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes PetitionChatStartReq(std::uint32_t petition, bool ratingWanted, std::uint32_t gm, const std::u16string& name)
{
    Bytes b = WithOpcode(7066, 45);
    PutU32(b, 2, petition);
    b[6] = ratingWanted ? 1 : 0;
    PutU32(b, 7, gm);
    for (std::size_t i = 0; i < name.size() && i < 16; ++i)
        PutU16(b, 11 + 2 * i, static_cast<std::uint16_t>(name[i]));
    return b;
}

Bytes PetitionChatGMSayReq(std::uint32_t gm, const std::u16string& line)
{
    Bytes b = WithOpcode(7067, 8 + 2 * (line.size() + 1));
    PutU32(b, 2, gm);
    for (std::size_t i = 0; i < line.size(); ++i)
        PutU16(b, 8 + 2 * i, static_cast<std::uint16_t>(line[i]));
    return b;
}

Bytes PetitionChatUserSayRes(std::uint16_t result)
{
    Bytes b = WithOpcode(7068, 4);
    PutU16(b, 2, result);
    return b;
}

Bytes PetitionChatGMEndNfy()
{
    return WithOpcode(7069, 2);
}

} // namespace vyr::netpeer
