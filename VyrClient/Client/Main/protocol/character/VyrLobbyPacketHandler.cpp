// The character server's replies that fill the lobbies, hand over the game
// server and close the connection. Every count is cut to the records the
// body holds and to the room of the lobby.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/character/VyrLobbyPackets.h"
#include "VyrClient/Client/Main/protocol/character/VyrLobbySelection.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Client/Main/shell/global/CLobbyManager.h"
#include "VyrClient/Client/Main/shell/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/shell/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "core/RwsDebugStream.h"
#include "network/QelClientNet.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// How many records of `size` bytes from `offset` the body holds, at most `room`.
std::size_t RecordsPresent(int length, std::size_t offset, std::size_t size, std::size_t claimed, std::size_t room)
{
    const std::size_t present = static_cast<std::size_t>(length) > offset ? (length - offset) / size : 0;
    const std::size_t count = std::min({claimed, present, room});
    if (count < claimed)
        RWS_WARNING(false, "Record count " << claimed << " cut to " << count);
    return count;
}

// The sender of the simulation's own requests, which leave by the game connection.
CQelNetSender* SimulationSender()
{
    CQelSLPacketGenerator* generator = API_GetSLPacketGenerator();
    return generator ? generator->GetNetSender() : nullptr;
}

constexpr std::size_t kFarmRecord = 2;
constexpr std::size_t kChannelCount = 2;
constexpr std::size_t kChannelRecords = 3;
constexpr std::size_t kDeleteWaits = 2;
constexpr std::size_t kCharacterCount = 66;
constexpr std::size_t kCharacterRecords = 67;

// A failed list reply: its alarm, then the first farm's road back to login or the selection screen.
void ListFailed(std::uint16_t result, const char* context)
{
    Vyr_ShowResult(result, context);
    CLobbyManager* manager = CLobbyManager::GetInstance();
    Vyr_CharStageChangeState(manager && manager->IsFistAcceptServer() ? CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_ENTER
                                                                      : CHAR_STAGE_STATE_SELECT_IDLE);
}

// A reply that returns to the character list: the lobby it changes when its
// result is a success, else null after the result's alarm.
CLobby* AcceptedOnTheCharacterList(void* data, const char* context)
{
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != kVyrCharSuccess) {
        Vyr_ShowResult(result, context);
        return nullptr;
    }
    return Vyr_SelectedLobby();
}

} // namespace

void PacketHandler_CSLoginRes(void* data, int length)
{
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (result == kVyrCharSuccess) {
        if (global) {
            global->m_byLastServerFarm = Vyr_Read<std::uint8_t>(data, 4);
            global->m_uiFunctionFlag = Vyr_Read<std::uint32_t>(data, 5);
        }
        const char* active = Vyr_ActiveStageName();
        CVyrEventGenerator::StageDelete(active ? active : "LogIn");
        CVyrEventGenerator::StageCreate("Character");
        return;
    }
    const char* active = Vyr_ActiveStageName();
    if (active && std::strcmp(active, "LogIn") == 0) {
        Vyr_LogInStageChangeState(LOGIN_STATE_CHAR_SERVER_LOGIN_FAIL);
        Vyr_ShowResult(result, "CU_LOGIN_RES");
        return;
    }
    Vyr_ShowResult(result, "CU_LOGIN_RES");
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_CHAR_SERVER_CONNECT_FAIL", 0);
}

void PacketHandler_CSCharServerListRes(void* data, int length)
{
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != kVyrCharSuccess) {
        ListFailed(result, "CU_CHARACTER_SERVERLIST_RES");
        return;
    }
    if (CLobbyManager* manager = CLobbyManager::GetInstance())
        manager->SetWaitServerInfo(0);
    if (Vyr_CharStageCurrentState() == CHAR_STAGE_STATE_SELECT_IDLE) {
        Vyr_CharStageReservateState(CHAR_STAGE_STATE_SERVER_ENTER);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_EXIT);
    } else {
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SERVER_ENTER);
    }
    CVyrEventGenerator::LobbyEvent(0);
}

void PacketHandler_CSCharServerListOneRes(void* data, int length)
{
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != kVyrCharSuccess) {
        ListFailed(result, "CU_CHARACTER_SERVERLIST_ONE_RES");
        return;
    }
    CVyrEventGenerator::LobbyEvent(0);
}

void PacketHandler_CSCharLoadRes(void* data, int length)
{
    Vyr_DeleteNetConnectBox();
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    CLobbyManager* manager = CLobbyManager::GetInstance();
    if (result != kVyrCharSuccess) {
        Vyr_ShowResult(result, "CU_CHARACTER_LOAD_RES");
        if (!manager || !manager->IsFistAcceptServer())
            Vyr_CharStageReservateState(CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_ENTER);
        // Stays on the selection screen: the list it shows is the one it had.
        if (manager)
            manager->SetWaitCharacterInfo(0);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
        return;
    }
    CVyrEventGenerator::LobbyEvent(1);
    CVyrEventGenerator::LobbyEvent(4);
    if (manager)
        manager->SetWaitCharacterInfo(0);
    if (Vyr_CharStageCurrentState() == CHAR_STAGE_STATE_SELECT_INFOMATION_FROM_SERVER_LIST) {
        Vyr_CharStageReservateState(CHAR_STAGE_STATE_SELECT_ENTER);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SERVER_EXIT);
    } else {
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_ENTER);
    }
}

void PacketHandler_CSCharConnectWaitCheckRes(void* data, int)
{
    Vyr_DeleteNetConnectBox();
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result == kVyrCharSuccess) {
        CVyrEventGenerator::LobbyEvent(12);
        return;
    }
    if (result == kVyrCharConnectWait) {
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_WAIT_GAME_SERVER_CONNECT);
        return;
    }
    Vyr_ShowResult(result, "CU_CONNECT_WAIT_CHECK_RES");
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
}

void PacketHandler_CSCharConnectWaitCountNfy(void* data, int)
{
    const auto ahead = Vyr_Read<std::uint32_t>(data, 2);
    if (ahead == 0) {
        Vyr_DeleteNetConnectBox();
        CVyrEventGenerator::LobbyEvent(12);
        return;
    }
    CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_LOBBY_WAIT_GAME_SERVER_CONNECT", 0, ahead);
}

void PacketHandler_CSCharConnectWaitCancelRes(void* data, int)
{
    Vyr_DeleteNetConnectBox();
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != kVyrCharSuccess)
        Vyr_ShowResult(result, "CU_CONNECT_WAIT_CANCEL_RES");
}

void PacketHandler_CSCharConnectWaitCancelNfy(void* data, int)
{
    switch (Vyr_Read<std::uint8_t>(data, 2)) {
    case 6:
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_CHECKING_COMMUNITY_SERVER", 0);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
        break;
    case 3:
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_CHECKING_GAME_SERVER", 0);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
        break;
    case 2:
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_CHAR_SERVER_CONNECT_FAIL", 0);
        break;
    default:
        break;
    }
}

void PacketHandler_CSCharAddRes(void* data, int)
{
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != kVyrCharSuccess) {
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_MAKE_IDLE);
        Vyr_ShowResult(result, "CU_CHARACTER_ADD_RES");
        return;
    }
    CLobby* lobby = Vyr_SelectedLobby();
    if (!lobby)
        return;
    sPC_SUMMARY summary;
    std::memcpy(static_cast<void*>(&summary), static_cast<std::uint8_t*>(data) + 4, sizeof summary);
    // A full lobby keeps its selection: the last slot is not the new character.
    if (lobby->AddCharacter(&summary))
        lobby->SetSelectedCharacterIndex(lobby->GetCharacterCount() - 1);
    CVyrEventGenerator::LobbyEvent(4);
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_MAKE_EXIT);
}

void PacketHandler_CSCharDelRes(void* data, int)
{
    CLobby* lobby = AcceptedOnTheCharacterList(data, "CU_CHARACTER_DEL_RES");
    if (!lobby)
        return;
    const auto milliseconds = Vyr_Read<std::uint32_t>(data, 8);
    lobby->SetReserveDeleteCharacter(Vyr_Read<std::uint32_t>(data, 4), static_cast<float>(milliseconds) / 1000.0f);
    if (lobby->GetCharacterCount() > 0) {
        lobby->SetSelectedCharacterIndex(0);
        CVyrEventGenerator::LobbyEvent(6, 0.0f);
    } else {
        CVyrEventGenerator::LobbyEvent(6, VYR_LOBBY_INVALID_INDEX);
    }
    CVyrEventGenerator::LobbyEvent(4);
}

void PacketHandler_CSCharDelCancelRes(void* data, int)
{
    CLobby* lobby = AcceptedOnTheCharacterList(data, "CU_CHARACTER_DEL_CANCEL_RES");
    if (!lobby)
        return;
    lobby->CancelDeleteCharacter(Vyr_Read<std::uint32_t>(data, 4));
    CVyrEventGenerator::LobbyEvent(4);
}

void PacketHandler_CSCharRenameRes(void* data, int)
{
    Vyr_DeleteNetConnectBox();
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
    const auto result = Vyr_Read<std::uint16_t>(data, 6);
    if (result != kVyrCharSuccess) {
        Vyr_ShowResult(result, "CU_CHARACTER_RENAME_RES");
        return;
    }
    const auto charId = Vyr_Read<std::uint32_t>(data, 2);
    CLobby* lobby = Vyr_SelectedLobby();
    CLobbyManager* manager = CLobbyManager::GetInstance();
    sLOBBY_CHARACTER* character = lobby ? lobby->GetCharacter(charId) : nullptr;
    if (!character || !manager)
        return;
    const std::wstring oldName = Vyr_FromWireText(std::span(
        reinterpret_cast<const std::uint8_t*>(character->tSummary.awchName), sizeof character->tSummary.awchName));
    const std::wstring newName = manager->GetPendingRename();
    CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_LOBBY_COMPLETE_RENAME", 0, oldName, newName);
    lobby->Rename(charId, newName.c_str());
    manager->SetPendingRename(L"");
    CVyrEventGenerator::LobbyEvent(5, 0.0f, charId);
}

void PacketHandler_CSCharServerFarmInfo(void* data, int length)
{
    static_assert(sizeof(sVYR_GAME_SERVER_FARM_INFO) == 76);
    sVYR_GAME_SERVER_FARM_INFO record;
    std::memcpy(static_cast<void*>(&record), static_cast<std::uint8_t*>(data) + kFarmRecord, sizeof record);
    record.wszGameServerFarmName[32] = u'\0';
    if (CLobbyManager* manager = CLobbyManager::GetInstance())
        manager->SetServerInfo(&record);
}

void PacketHandler_CSCharServerChannelInfo(void* data, int length)
{
    CLobby* lobby = Vyr_SelectedLobby();
    if (!lobby)
        return;
    const std::size_t count = RecordsPresent(length, kChannelRecords, sizeof(sVYR_GAME_SERVER_CHANNEL_INFO),
                                             Vyr_Read<std::uint8_t>(data, kChannelCount), VYR_MAX_SERVER_CHANNEL);
    sVYR_GAME_SERVER_CHANNEL_INFO records[VYR_MAX_SERVER_CHANNEL];
    std::memcpy(static_cast<void*>(records), static_cast<std::uint8_t*>(data) + kChannelRecords,
                count * sizeof records[0]);
    lobby->SetChannelInfo(static_cast<std::uint8_t>(count), records);
}

void PacketHandler_CSCharInfo(void* data, int length)
{
    CLobby* lobby = Vyr_SelectedLobby();
    if (!lobby)
        return;
    const std::size_t count = RecordsPresent(length, kCharacterRecords, sizeof(sPC_SUMMARY),
                                             Vyr_Read<std::uint8_t>(data, kCharacterCount), VYR_MAX_LOBBY_CHARACTER);
    sPC_SUMMARY summaries[VYR_MAX_LOBBY_CHARACTER];
    std::memcpy(static_cast<void*>(summaries), static_cast<std::uint8_t*>(data) + kCharacterRecords,
                count * sizeof summaries[0]);
    lobby->SetCharacterInfo(static_cast<std::uint8_t>(count), summaries);
    sDELETE_WAIT_CHARACTER_INFO waits[VYR_MAX_LOBBY_CHARACTER];
    std::memcpy(static_cast<void*>(waits), static_cast<std::uint8_t*>(data) + kDeleteWaits, sizeof waits);
    lobby->SetDeletingCharcterInfo(waits);
}

void PacketHandler_CSCharServerFarmInfoRefreshNfy(void* data, int length)
{
    CLobby* lobby = Vyr_SelectedLobby();
    if (!lobby)
        return;
    lobby->RefreshServerInfo(Vyr_Read<std::uint8_t>(data, 3), Vyr_Read<std::uint32_t>(data, 8));
    CVyrEventGenerator::LobbyEvent(2, 0.0f, Vyr_Read<std::uint8_t>(data, 2));
}

void PacketHandler_CSCharChannelFarmInfoRefreshNfy(void* data, int length)
{
    CLobby* lobby = Vyr_SelectedLobby();
    if (!lobby)
        return;
    sVYR_GAME_SERVER_CHANNEL_INFO record;
    std::memcpy(static_cast<void*>(&record), static_cast<std::uint8_t*>(data) + 2, sizeof record);
    for (std::uint8_t i = 0; i < VYR_MAX_SERVER_CHANNEL; ++i) {
        sVYR_GAME_SERVER_CHANNEL_INFO* channel = lobby->GetChannel(i);
        if (channel->serverChannelId != record.serverChannelId)
            continue;
        *channel = record;
        CVyrEventGenerator::LobbyEvent(3, record.serverFarmId, record.serverChannelId);
        return;
    }
}

void PacketHandler_CSCharDelNfy(void* data, int length)
{
    CLobby* lobby = Vyr_SelectedLobby();
    if (!lobby)
        return;
    const std::uint8_t selected = lobby->GetSelectedCharacterIndex();
    const std::uint8_t removed = lobby->RemoveCharacter(Vyr_Read<std::uint32_t>(data, 2));
    if (removed == VYR_LOBBY_INVALID_INDEX)
        return;
    if (removed == selected) {
        if (lobby->GetCharacterCount() > 0)
            lobby->SetSelectedCharacterIndex(0);
    } else if (removed < selected && selected >= 1 && selected <= VYR_MAX_LOBBY_CHARACTER) {
        lobby->SetSelectedCharacterIndex(selected - 1);
    }
    CVyrEventGenerator::LobbyEvent(4);
    CVyrEventGenerator::LobbyEvent(6, lobby->GetSelectedCharacterIndex());
}

void PacketHandler_CSCharSelectRes(void* data, int length)
{
    Vyr_DeleteNetConnectBox();
    sCU_CHARACTER_SELECT_RES reply;
    std::memcpy(static_cast<void*>(&reply), data, sizeof reply);
    if (reply.wResultCode != kVyrCharSuccess) {
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
        Vyr_ShowResult(reply.wResultCode, "CU_CHARACTER_SELECT_RES");
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    _SConnectRecord& game = global->GetConnectData().sGameCon;
    game = _SConnectRecord{};
    std::memcpy(game.abyAuthKey, reply.abyAuthKey, sizeof game.abyAuthKey);
    reply.achGameServerIP[sizeof reply.achGameServerIP - 1] = '\0';
    game.SetAddress(reply.achGameServerIP, reply.wGameServerPort);
    CQelClientNet* net = global->GetNetwork();
    unsigned long handle = _SConnectRecord::kNoHandle;
    if (net && net->Connect(game.chAddress, game.wPort, &handle, false, NETCLIENT_ENCODE_NONE, 0, 0)) {
        game.hSocket = handle;
        game.byConnected = 1;
        global->GetGameNetSender()->SetData(handle, net, 0);
        if (CQelNetSender* sl = SimulationSender())
            sl->SetData(handle, net, 0);
        Vyr_CharStageReservateState(global->m_bEnterTutorial ? CHAR_STAGE_STATE_READY_ENTER_TUTORIAL
                                                             : CHAR_STAGE_STATE_SUCCESS_ENTER_GAME);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_EXIT);
        return;
    }
    global->GetGameNetSender()->SetData(_SConnectRecord::kNoHandle, nullptr, 0);
    global->GetChatNetSender()->SetData(_SConnectRecord::kNoHandle, nullptr, 0);
    if (CQelNetSender* sl = SimulationSender())
        sl->SetData(_SConnectRecord::kNoHandle, nullptr, 0);
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_GAME_SERVER_CONNECT_FAIL", 0);
}

void PacketHandler_CSCharExitRes(void* data, int length)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    _SConnectRecord& record = global->GetConnectData().sCharCon;
    if (record.byConnected != 1)
        return;
    global->CloseConnection(record);
    if (CLobbyManager* manager = CLobbyManager::GetInstance()) {
        manager->SetWaitServerInfo(1);
        manager->SetWaitCharacterInfo(1);
    }
}

void PacketHandler_CSCharDisconnectedNfy(void* data, int length)
{
    Vyr_ShowResult(Vyr_Read<std::uint16_t>(data, 2), "CU_DISCONNECTED_NFY");
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->GetConnectData().sCharCon.bDisconnectNotified = 1;
}
