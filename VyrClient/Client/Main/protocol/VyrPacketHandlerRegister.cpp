// The registration table made from the handler list, and the reading entry
// of every row that names its layout.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"
#include "VyrShared/VyrWire/VyrCharacterOpcodes.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrLoginOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrAuctionHousePackets.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrCashShopPackets.h"
#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"
#include "VyrShared/VyrWire/packets/VyrChatContentPackets.h"
#include "VyrShared/VyrWire/packets/VyrChatPackets.h"
#include "VyrShared/VyrWire/packets/VyrCollectionEventPackets.h"
#include "VyrShared/VyrWire/packets/VyrDirectPlayPackets.h"
#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"
#include "VyrShared/VyrWire/packets/VyrDungeonEntryPackets.h"
#include "VyrShared/VyrWire/packets/VyrFreeBattlePackets.h"
#include "VyrShared/VyrWire/packets/VyrFriendPackets.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemServicePackets.h"
#include "VyrShared/VyrWire/packets/VyrLobbyPackets.h"
#include "VyrShared/VyrWire/packets/VyrLoginPackets.h"
#include "VyrShared/VyrWire/packets/VyrMailPackets.h"
#include "VyrShared/VyrWire/packets/VyrMovePackets.h"
#include "VyrShared/VyrWire/packets/VyrObjectPackets.h"
#include "VyrShared/VyrWire/packets/VyrObserverPackets.h"
#include "VyrShared/VyrWire/packets/VyrPartyPackets.h"
#include "VyrShared/VyrWire/packets/VyrPetitionPackets.h"
#include "VyrShared/VyrWire/packets/VyrPointShopPackets.h"
#include "VyrShared/VyrWire/packets/VyrPrivateShopPackets.h"
#include "VyrShared/VyrWire/packets/VyrQuestPackets.h"
#include "VyrShared/VyrWire/packets/VyrQuiboMixPackets.h"
#include "VyrShared/VyrWire/packets/VyrRankBattlePackets.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "VyrShared/VyrWire/packets/VyrSkillPackets.h"
#include "VyrShared/VyrWire/packets/VyrSoundPackets.h"
#include "VyrShared/VyrWire/packets/VyrStatusPackets.h"
#include "VyrShared/VyrWire/packets/VyrTimeQuestPackets.h"
#include "VyrShared/VyrWire/packets/VyrTolvarMatchPackets.h"
#include "VyrShared/VyrWire/packets/VyrTolvarPackets.h"
#include "VyrShared/VyrWire/packets/VyrTradePackets.h"
#include "VyrShared/VyrWire/packets/VyrTravelPackets.h"
#include "VyrShared/VyrWire/packets/VyrTriggerObjectPackets.h"
#include "VyrShared/VyrWire/packets/VyrVehiclePackets.h"
#include "VyrShared/VyrWire/packets/VyrWarehousePackets.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"

#include <iterator>

// A typed row's entry: reads its layout and hands it to the handler the way the row's kind says.
#define VYR_TYPED_ENTRY(Op, Layout, Name, Handle, ...)                                                                 \
    static_assert(Layout::kOpcode == Op, #Name " reads the layout of its own opcode");                                 \
    void Name(const Layout& p);                                                                                        \
    void Name(void* data, int length)                                                                                  \
    {                                                                                                                  \
        Handle<Layout, &Name __VA_OPT__(, ) __VA_ARGS__>(data, length);                                                \
    }
// The handler list is expanded twice: here it yields the entry functions, further down the table
// rows. Each typed name gets two overloads, one taking the layout and one taking raw bytes; &Name
// picks between them by the type expected where it stands. The overload taking the layout is only
// declared here, so a typed row without a written handler fails at link time.
#define VYR_PACKET(Op, Layout, Name) VYR_TYPED_ENTRY(Op, Layout, Name, Vyr_HandlePacket)
// Replies pass through another template than plain packets, with no alarm function given. The kind
// of a row changes only this entry; its table row is built the same way as a plain packet's.
#define VYR_REPLY(Op, Layout, Name) VYR_TYPED_ENTRY(Op, Layout, Name, Vyr_HandleReply)
// The extra argument lands after &Name in the template's argument list. __VA_OPT__ writes the
// comma before it only when there is one, so the same entry macro serves rows with and without an
// alarm.
#define VYR_REPLY_ALARM(Op, Layout, Name) VYR_TYPED_ENTRY(Op, Layout, Name, Vyr_HandleReply, Vyr_ShowResult)
#define VYR_REPLY_UNCHECKED(Op, Layout, Name) VYR_TYPED_ENTRY(Op, Layout, Name, Vyr_HandleUnlockedReply)
// Emits nothing: such a handler takes the raw bytes and is written by hand. It must be declared
// before the table below, which takes its address.
#define VYR_PACKET_BYTES(Op, Name, Min)
// Also empty, so a row of this kind can point at a handler that another row already uses without
// defining it twice.
#define VYR_PACKET_ALSO(Op, Name, Min)
// Defines the handler with an empty body, so the packet has a row and is dropped without effect.
// Writing a real handler for such a name means changing the row's kind too, or the function is
// defined twice.
#define VYR_PACKET_IGNORED(Op, Name, Min)                                                                              \
    void Name(void*, int) {}
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandlerList.h"
#undef VYR_PACKET
#undef VYR_REPLY
#undef VYR_REPLY_ALARM
#undef VYR_REPLY_UNCHECKED
#undef VYR_PACKET_BYTES
#undef VYR_PACKET_ALSO
#undef VYR_PACKET_IGNORED
#undef VYR_TYPED_ENTRY

namespace {

// The second expansion turns each line of the list into one row: opcode, smallest body, entry and
// a zero. Typed rows take the smallest body from their layout at compile time, so it follows a
// change of the layout; the other kinds use the number written in the list and must be kept right
// by hand. The macros had to be undefined first, as they get new meanings here.
constexpr SQelPacketHandlerEntry kPacketHandlers[] = {
#define VYR_PACKET(Op, Layout, Name) {Op, static_cast<std::uint16_t>(Vyr_WireMinBody<Layout>()), &Name, 0},
#define VYR_REPLY(Op, Layout, Name) VYR_PACKET(Op, Layout, Name)
#define VYR_REPLY_ALARM(Op, Layout, Name) VYR_PACKET(Op, Layout, Name)
#define VYR_REPLY_UNCHECKED(Op, Layout, Name) VYR_PACKET(Op, Layout, Name)
#define VYR_PACKET_BYTES(Op, Name, Min) {Op, Min, &Name, 0},
#define VYR_PACKET_ALSO(Op, Name, Min) {Op, Min, &Name, 0},
#define VYR_PACKET_IGNORED(Op, Name, Min) {Op, Min, &Name, 0},
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandlerList.h"
#undef VYR_PACKET
#undef VYR_REPLY
#undef VYR_REPLY_ALARM
#undef VYR_REPLY_UNCHECKED
#undef VYR_PACKET_BYTES
#undef VYR_PACKET_ALSO
#undef VYR_PACKET_IGNORED
};
// Adding or removing a line in the handler list stops the build until this count is changed with
// it, so a row cannot vanish or slip in unnoticed.
static_assert(std::size(kPacketHandlers) == 600);

} // namespace

// Runs last in Vyr_CreatePacketGenerators, once the four request builders are in place for
// handlers that send through them.
void RegisterPacketHandler()
{
    CQelPacketHandler::Register(Vyr_GetPacketHandlerTable());
}

// Names the same table as the registration, so exactly the rows that were added are the ones given
// back.
void UnRegisterPacketHandler()
{
    CQelPacketHandler::UnRegister(Vyr_GetPacketHandlerTable());
}

// A view, not a copy. The array has static storage, so the span stays valid for the whole run and
// may be kept by whoever registers it.
std::span<const SQelPacketHandlerEntry> Vyr_GetPacketHandlerTable()
{
    return kPacketHandlers;
}
