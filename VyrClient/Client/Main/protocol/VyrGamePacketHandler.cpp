// The game server's entry replies: the game-enter reply opens the chat
// connection, the avatar information fills the simulation's avatar block
// (every count cut to the records present), the world information pauses
// the pump, and leaving for the character screen hands over its key.
#include "VyrClient/Client/Main/protocol/VyrPacketHandler.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/CPacketProc.h"
#include "VyrClient/Client/Main/protocol/VyrLoginPackets.h"
#include "VyrClient/Client/Main/protocol/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/VyrResultAlarm.h"
#include "VyrClient/Client/Main/shell/global/CLobbyManager.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"
#include "core/RwsDebugStream.h"
#include "network/QelClientNet.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <span>

namespace {

// Carries the player from the game server's enter reply into the world and back out to character
// selection. The enter reply sets up the chat connection, and the key reply then enters chat over
// it. The avatar replies fill the simulation, their end mark asks to enter the world, and the
// world information stops packet popping until the stage is ready. The handlers share the
// connection records and the server-move flag in CVyrGlobal. Bodies are read at fixed offsets,
// with the opcode in the first two bytes.
constexpr std::uint16_t kGameSuccess = 500;

// Views the body from an offset to its end without copying, so the span lasts only as long as the
// packet. An offset at or past the end gives an empty span instead of letting the subtraction
// wrap.
std::span<const std::uint8_t> Bytes(const void* data, int length, std::size_t from)
{
    const auto* body = static_cast<const std::uint8_t*>(data);
    const std::size_t size = static_cast<std::size_t>(length);
    return from < size ? std::span<const std::uint8_t>(body + from, size - from) : std::span<const std::uint8_t>();
}

// Only whole records count: 100 bytes of 30-byte records hold 3, so a claimed 5 becomes 3 and a
// claimed 2 stays 2. The record size must not be zero.
std::uint32_t CountPresent(std::uint32_t claimed, std::span<const std::uint8_t> records, std::size_t size)
{
    const auto present = static_cast<std::uint32_t>(records.size() / size);
    if (claimed > present)
        RWS_WARNING(false, "Record count " << claimed << " cut to the " << present << " present");
    return std::min(claimed, present);
}

// Null without the global object, and callers test the result before sending.
CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

// The socket is disconnected before its handle is overwritten, as the handle is needed for that.
// The sender is unlinked too, so it does not keep the closed handle; it must not be null.
void CloseConnection(CVyrGlobal& global, _SConnectRecord& record, CQelNetSender* sender)
{
    if (record.hSocket != _SConnectRecord::kNoHandle && global.GetNetwork())
        global.GetNetwork()->Disconnect(record.hSocket);
    record.byConnected = 0;
    record.hSocket = _SConnectRecord::kNoHandle;
    sender->SetData(_SConnectRecord::kNoHandle, nullptr, 0);
}

// The machine's clock in whole seconds since the Unix epoch, with no time zone applied.
std::int64_t LocalSeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

void PacketHandler_GSGameEnterRes(void* data, int length)
{
    const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != kGameSuccess) {
        Vyr_ShowResult(result, "GU_GAME_ENTER_RES");
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    // During a move between servers the lobby is not told to disconnect and its event is not
    // raised. PacketHandler_GSEnterWorldComplete clears the flag.
    if (!global->m_uiServerMove) {
        if (CLobbyPacketGenerator* lobby = global->GetLobbyPacketGenerator())
            lobby->SendCharDisconnectReq(true);
        CVyrEventGenerator::LobbyEvent(7);
    }
    _SConnectRecord& chat = global->GetConnectData().sChatCon;
    // One byte more than the 64 copied, zeroed beforehand, so an address that fills its whole
    // field still ends in a terminator.
    char address[65] = {};
    std::memcpy(address, static_cast<const std::uint8_t*>(data) + 4, 64);
    chat.SetAddress(address, Vyr_Read<std::uint16_t>(data, 69));
    // The offset is server time minus this machine's time: server 1000 and local 990 give 10, to
    // be added to local time.
    if (CQelSLGlobal* sl = CQelSLGlobal::GetInstance())
        sl->SetServerTimeOffset(Vyr_Read<std::int64_t>(data, 71) - LocalSeconds());
    // A live chat connection is kept; the stored address and the time offset have been refreshed
    // by then.
    if (chat.byConnected)
        return;
    CQelClientNet* net = global->GetNetwork();
    // The sender is cleared before the attempt, so a failed connection leaves it without an old
    // handle.
    global->GetChatNetSender()->SetData(_SConnectRecord::kNoHandle, nullptr, 0);
    unsigned long handle = _SConnectRecord::kNoHandle;
    // The record and the sender get the handle only once the connection succeeds, which keeps
    // byConnected and hSocket in step.
    if (net && net->Connect(chat.chAddress, chat.wPort, &handle, false, NETCLIENT_ENCODE_NONE, 0, 0)) {
        chat.hSocket = handle;
        chat.byConnected = 1;
        global->GetChatNetSender()->SetData(handle, net, 0);
    }
}

void PacketHandler_GSAuthKeyCommunityServerRes(void* data, int length)
{
    if (Vyr_Read<std::uint16_t>(data, 2) != kGameSuccess)
        return;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    // The key has to be stored before the request below, which reads it from this record.
    std::memcpy(global->GetConnectData().sChatCon.abyAuthKey, static_cast<const std::uint8_t*>(data) + 4, 16);
    if (CChatPacketGenerator* chat = global->GetChatPacketGenerator())
        chat->SendChatEnterReq();
}

void PacketHandler_GSAvatarCharInfo(void* data, int length)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    // The state's length is the server's: no more than the body holds.
    const std::size_t claimed = Vyr_Read<std::uint16_t>(data, 424);
    const std::span<const std::uint8_t> state = Bytes(data, length, 426);
    // A 526-byte body leaves 100 bytes after offset 426, so a claimed 120 is cut to 100. The
    // smaller value also keeps the later first(size) within the span.
    const std::size_t size = std::min(claimed, state.size());
    if (size < claimed)
        RWS_WARNING(false, "Character state of " << claimed << " bytes cut to the " << size << " present");
    sl->SetAvatarCharInfo(Vyr_Read<std::uint32_t>(data, 2), Bytes(data, length, 7).first(sizeof(sPC_PROFILE)),
                          state.first(size));
}

void PacketHandler_GSAvatarItemInfo(void* data, int length)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    // The records start after the two one-byte fields at offsets 2 and 3. The whole tail is passed
    // on, so the cut count is what tells how many records it holds.
    const std::span<const std::uint8_t> records = Bytes(data, length, 4);
    sl->SetAvatarItemInfo(Vyr_Read<std::uint8_t>(data, 2),
                          CountPresent(Vyr_Read<std::uint8_t>(data, 3), records, VYR_ITEM_PROFILE_SIZE), records);
}

void PacketHandler_GSAvatarSkillInfo(void* data, int length)
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    if (!sl)
        return;
    const std::span<const std::uint8_t> records = Bytes(data, length, 3);
    sl->SetAvatarSkillInfo(CountPresent(Vyr_Read<std::uint8_t>(data, 2), records, VYR_SKILL_INFO_SIZE), records);
}

// Marks the end of the avatar data, the point at which the client asks to enter the world.
void PacketHandler_GSAvatarInfoEnd(void* data, int length)
{
    if (CGamePacketGenerator* game = Game())
        game->SendEnterWorld();
}

void PacketHandler_GSAvatarWorldInfo(void* data, int length)
{
    // The game stage switches popping on once the world has loaded; what
    // arrives meanwhile waits in order.
    CPacketProc::GetInstance()->ActivePop(0);
    // Raised only after popping has stopped, so the stage change begins with the queue already
    // held.
    CVyrEventGenerator::EnterWorld();
}

// The move is over, so the next enter reply leaves the lobby in the usual way.
void PacketHandler_GSEnterWorldComplete(void* data, int length)
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_uiServerMove = 0;
}

void PacketHandler_GSCharServerExitRes(void* data, int length)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    // A refused exit keeps the player in the game: the connections stay.
    const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != kGameSuccess) {
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_CHAR_SERVER_CONNECT_FAIL", 0);
        return;
    }
    _SConnectData& connect = global->GetConnectData();
    CloseConnection(*global, connect.sChatCon, global->GetChatNetSender());
    CloseConnection(*global, connect.sGameCon, global->GetGameNetSender());
    // The record is reset before the key is copied in; the other order would wipe the new key.
    connect.sCharCon = _SConnectRecord{};
    std::memcpy(connect.sCharCon.abyAuthKey, static_cast<const std::uint8_t*>(data) + 4, 16);
    // The key takes offsets 4 to 19 and the count is at 20, so the entries begin at 21.
    const std::span<const std::uint8_t> entries = Bytes(data, length, 21);
    const std::uint32_t count = CountPresent(Vyr_Read<std::uint8_t>(data, 20), entries, sizeof(sVYR_CHARSERVER_ENTRY));
    // The reset comes before the loop, so the list is built from this reply's entries.
    connect.ResetCharacterServer();
    for (std::uint32_t i = 0; i < count; ++i) {
        sVYR_CHARSERVER_ENTRY entry;
        // Each entry is copied out because its place in the packed body need not suit the
        // structure's alignment.
        std::memcpy(&entry, entries.data() + i * sizeof entry, sizeof entry);
        // The last byte is overwritten with a terminator, so an address can use at most one
        // character less than its field.
        entry.achAddress[sizeof entry.achAddress - 1] = '\0';
        connect.AddCharacterServer(entry.achAddress, entry.wPort, entry.uiValue);
    }
    // The wait ends only after the key and the server list are in place.
    if (CLobbyManager* manager = CLobbyManager::GetInstance())
        manager->SetWaitCharacterInfo(0);
}
