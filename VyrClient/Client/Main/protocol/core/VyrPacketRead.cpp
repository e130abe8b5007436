#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"

#include "VyrShared/VyrWire/VyrOpcode.h"
#include "core/RwsDebugStream.h"

#include <bitset>

namespace {
std::bitset<65536> g_bsRefusedLogged;
}

void Vyr_LogRefusedPacket(std::uint16_t opcode, int length)
{
    if (g_bsRefusedLogged.test(opcode))
        return;
    g_bsRefusedLogged.set(opcode);
    RWS_WARNING(false, "Packet refused, its body does not fit its layout: " << opcode << " " << Vyr_OpcodeName(opcode)
                                                                               << ", " << length << " bytes");
}
