// The game server's requests.
#include "VyrClient/Client/Main/protocol/CGamePacketGenerator.h"

#include "VyrClient/Client/Main/protocol/VyrOpcodes.h"
#include "VyrClient/Lib/QelSimulation/QelNetSender.h"

#include <cstdint>

bool CGamePacketGenerator::SendAuthKeyCommunityServerReq()
{
    std::uint16_t opcode = UG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ;
    return m_pNetSender && m_pNetSender->SendPacket(sizeof opcode, &opcode);
}
