// The registration table made from the handler list, and the stubs of the
// handlers still to be written.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "core/RwsDebugStream.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <iterator>

namespace {

constexpr SQelPacketHandlerEntry kPacketHandlers[] = {
#define VYR_PACKET(Op, Name, Min, Max) {Op, Min, &Name, Max},
#define VYR_PACKET_STUB(Op, Name) {Op, 2, &Name, 0},
#define VYR_PACKET_ALSO(Op, Name, Min, Max) {Op, Min, &Name, Max},
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandlerList.h"
#undef VYR_PACKET
#undef VYR_PACKET_STUB
#undef VYR_PACKET_ALSO
};
static_assert(std::size(kPacketHandlers) == 600);

constexpr std::uint16_t kStubOpcodes[] = {
#define VYR_PACKET(Op, Name, Min, Max)
#define VYR_PACKET_STUB(Op, Name) Op,
#define VYR_PACKET_ALSO(Op, Name, Min, Max)
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandlerList.h"
#undef VYR_PACKET
#undef VYR_PACKET_STUB
#undef VYR_PACKET_ALSO
    0};

VyrStubPacketObserver g_fnStubObserver = nullptr;
// Each stub opcode is logged once, so a busy one cannot flood the log.
std::bitset<65536> g_bsStubLogged;

// Unused once the list holds no stub line.
[[maybe_unused]] void StubPacket(void* data, int length)
{
    std::uint16_t opcode = 0;
    std::memcpy(&opcode, data, sizeof opcode);
    if (!g_bsStubLogged.test(opcode)) {
        g_bsStubLogged.set(opcode);
        RWS_WARNING(false, "Packet handler not built yet for wOpCode: " << opcode << " " << Vyr_OpcodeName(opcode));
    }
    if (g_fnStubObserver)
        g_fnStubObserver(opcode, length);
}

} // namespace

#define VYR_PACKET(Op, Name, Min, Max)
#define VYR_PACKET_STUB(Op, Name)                                                                                      \
    void Name(void* data, int length)                                                                                  \
    {                                                                                                                  \
        StubPacket(data, length);                                                                                      \
    }
#define VYR_PACKET_ALSO(Op, Name, Min, Max)
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandlerList.h"
#undef VYR_PACKET
#undef VYR_PACKET_STUB
#undef VYR_PACKET_ALSO

void RegisterPacketHandler()
{
    CQelPacketHandler::Register(Vyr_GetPacketHandlerTable());
}

void UnRegisterPacketHandler()
{
    CQelPacketHandler::UnRegister(Vyr_GetPacketHandlerTable());
}

std::span<const SQelPacketHandlerEntry> Vyr_GetPacketHandlerTable()
{
    return kPacketHandlers;
}

bool Vyr_IsStubPacketHandler(std::uint16_t opcode)
{
    const auto* end = std::end(kStubOpcodes) - 1;
    return std::find(std::begin(kStubOpcodes), end, opcode) != end;
}

void Vyr_SetStubPacketObserver(VyrStubPacketObserver observer)
{
    g_fnStubObserver = observer;
}
