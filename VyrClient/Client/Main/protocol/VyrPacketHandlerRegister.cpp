// The registration table made from the handler list.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include <iterator>

namespace {

constexpr SQelPacketHandlerEntry kPacketHandlers[] = {
#define VYR_PACKET(Op, Name, Min, Max) {Op, Min, &Name, Max},
#define VYR_PACKET_ALSO(Op, Name, Min, Max) {Op, Min, &Name, Max},
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandlerList.h"
#undef VYR_PACKET
#undef VYR_PACKET_ALSO
};
static_assert(std::size(kPacketHandlers) == 600);

} // namespace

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
