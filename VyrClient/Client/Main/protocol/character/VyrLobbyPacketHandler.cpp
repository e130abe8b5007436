// The character server's replies that fill the lobbies, hand over the game
// server and close the connection. Every count is cut to the records the
// body holds and to the room of the lobby.
// Raises simulation messages for what the simulation keeps and client
// events for what only the windows show.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/character/VyrLobbySelection.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrShared/VyrWire/packets/VyrLobbyPackets.h"
#include "VyrShared/VyrWire/records/VyrPcSummaryRecords.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "core/RwsDebugStream.h"
#include "network/QelClientNet.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

namespace {

// The records a list kept of those its count claimed: no more than the body
// holds and than the lobby has room for.
// Departure [packet-body-checked]: a list's count is never trusted past the records received.
std::size_t RecordsKept(std::size_t claimed, std::size_t kept)
{
    // The claimed count serves only for the warning; the result is the number of records the
    // reader holds. A count of 10 with 8 records gives 8 and a warning, and the list is still
    // used.
    if (kept < claimed)
        RWS_WARNING(false, "Record count " << claimed << " cut to " << kept);
    return kept;
}

// The records as the lobby keeps them, filled field by field.
sVYR_GAME_SERVER_FARM_INFO Farm(const sGAME_SERVER_FARM_RECORD& r)
{
    // Copies the name units as they came, without adding a terminator.
    // PacketHandler_CSCharServerFarmInfo puts one in before the record is handed on.
    sVYR_GAME_SERVER_FARM_INFO kept;
    kept.serverFarmId = r.serverFarmId;
    std::copy(r.wszGameServerFarmName.units.begin(), r.wszGameServerFarmName.units.end(), kept.wszGameServerFarmName);
    kept.byServerStatus = r.byServerStatus;
    std::copy(r.abyReserved.bytes.begin(), r.abyReserved.bytes.end(), kept.reserved);
    kept.dwLoad = r.dwLoad;
    return kept;
}

// The window reads a channel's state, capacity and load from the bytes after
// its two ids, where the record has them.
sVYR_GAME_SERVER_CHANNEL_INFO Channel(const sGAME_SERVER_CHANNEL_RECORD& r)
{
    // Two id bytes plus the size of rest are taken, and the copy below starts behind the ids, so
    // rest is filled exactly. Changing the size of rest changes both together.
    const auto bytes = Vyr_RecordBytes<2 + sizeof(sVYR_GAME_SERVER_CHANNEL_INFO::rest)>(r);
    sVYR_GAME_SERVER_CHANNEL_INFO kept;
    kept.serverFarmId = r.serverFarmId;
    kept.serverChannelId = r.serverChannelId;
    std::copy(bytes.begin() + 2, bytes.end(), kept.rest);
    return kept;
}

// Works in two steps, because the record names its first fields but carries the remainder as raw
// bytes. Those are read through a second layout before the other fields can be filled.
sPC_SUMMARY Summary(const sPC_SUMMARY_RECORD& r)
{
    sPC_SUMMARY kept;
    kept.charId = r.charId;
    std::copy(r.awchName.units.begin(), r.awchName.units.end(), kept.awchName);
    kept.byRace = r.byRace;
    kept.byClass = r.byClass;
    kept.bIsAdult = r.bIsAdult;
    kept.byGender = r.byGender;
    kept.byFace = r.byFace;
    kept.byHair = r.byHair;
    kept.byHairColor = r.byHairColor;
    kept.bySkinColor = r.bySkinColor;
    kept.byLevel = r.byLevel;
    // Ties the raw tail to the layout that reads it: a change to one alone stops the build instead
    // of shifting every later field.
    static_assert(sizeof r.abyRest.bytes == SPcSummaryRestRecord::kBytes);
    SPcSummaryRestRecord rest;
    Vyr_ReadRecord(rest, r.abyRest.bytes);
    kept.dwMoney = rest.dwMoney;
    kept.bNeedNameChange = rest.bNeedNameChange;
    kept.bTutorialFlag = rest.bTutorialFlag;
    std::copy(rest.abyReserved1.bytes.begin(), rest.abyReserved1.bytes.end(), kept.reserved1);
    // The loop writes one kept item per equipment slot, so both sides must have the same number of
    // slots or it would overrun or leave some unset.
    static_assert(std::extent_v<decltype(sPC_SUMMARY::sItem)> == vyr_summary::kEquipSlots);
    for (std::size_t i = 0; i < vyr_summary::kEquipSlots; ++i)
        kept.sItem[i] = {rest.sItem[i].tblidx, rest.sItem[i].byRank, rest.sItem[i].byGrade,
                         rest.sItem[i].byBattleAttribute};
    kept.dwMapInfoIndex = rest.dwMapInfoIndex;
    std::copy(rest.abyReserved2.bytes.begin(), rest.abyReserved2.bytes.end(), kept.reserved2);
    kept.byDogiColor = rest.byDogiColor;
    kept.byGuildDogiColor = rest.byGuildDogiColor;
    std::copy(rest.abyReserved3.bytes.begin(), rest.abyReserved3.bytes.end(), kept.reserved3);
    return kept;
}

// The sender of the simulation's own requests, which leave by the game connection.
CQelNetSender* SimulationSender()
{
    // Null while the simulation has no packet generator, so callers test it before binding. It is
    // kept apart from the global object's game sender, and both must follow the game connection.
    CQelSLPacketGenerator* generator = API_GetSLPacketGenerator();
    return generator ? generator->GetNetSender() : nullptr;
}

// A failed list reply: its alarm, then the first farm's road back to login or the selection screen.
void ListFailed(std::uint16_t result, const char* context)
{
    // The alarm is shown before the stage changes. Without a lobby manager the && gives false and
    // the player stays on the selection screen.
    Vyr_ShowResult(result, context);
    CLobbyManager* manager = CLobbyManager::GetInstance();
    Vyr_CharStageChangeState(manager && manager->IsFistAcceptServer() ? CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_ENTER
                                                                      : CHAR_STAGE_STATE_SELECT_IDLE);
}

// A reply that returns to the character list: the lobby it changes when its
// result is a success, else null after the result's alarm.
CLobby* AcceptedOnTheCharacterList(std::uint16_t result, const char* context)
{
    // Done before the result is looked at, so a refusal leaves the screen usable again. Null can
    // also mean that no lobby is selected; callers simply stop in both cases.
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
    if (result != kVyrCharSuccess) {
        Vyr_ShowResult(result, context);
        return nullptr;
    }
    return Vyr_SelectedLobby();
}

} // namespace

// The character server's answer to the login. Success replaces the running stage with the
// character stage; a refusal is shown in one of two ways, depending on whether the login stage is
// still active.
void PacketHandler_CSLoginRes(const sCU_LOGIN_RES& reply)
{
    const std::uint16_t result = reply.wResultCode;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (result == kVyrCharSuccess) {
        // A missing global object costs only these two values; the change of stage goes ahead
        // regardless.
        if (global) {
            global->m_byLastServerFarm = reply.lastServerFarmId;
            global->m_uiFunctionFlag = reply.dwFunctionFlag;
        }
        const char* active = Vyr_ActiveStageName();
        // The old stage is deleted before the new one is created. When no stage is reported as
        // active, the login stage is the one assumed.
        CVyrEventGenerator::StageDelete(active ? active : "LogIn");
        CVyrEventGenerator::StageCreate("Character");
        return;
    }
    const char* active = Vyr_ActiveStageName();
    // strcmp must not be given null, hence the test in front. On the login stage the state change
    // lets that stage deal with the refusal; on another stage a system message is added to the
    // alarm instead.
    if (active && std::strcmp(active, "LogIn") == 0) {
        Vyr_LogInStageChangeState(LOGIN_STATE_CHAR_SERVER_LOGIN_FAIL);
        Vyr_ShowResult(result, "CU_LOGIN_RES");
        return;
    }
    Vyr_ShowResult(result, "CU_LOGIN_RES");
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_CHAR_SERVER_CONNECT_FAIL", 0);
}

// Opens the server screen once the list is in, and clears the wait flag that
// PacketHandler_CSCharExitRes sets.
void PacketHandler_CSCharServerListRes(const sCU_CHARACTER_SERVERLIST_RES& reply)
{
    if (reply.wResultCode != kVyrCharSuccess) {
        ListFailed(reply.wResultCode, "CU_CHARACTER_SERVERLIST_RES");
        return;
    }
    if (CLobbyManager* manager = CLobbyManager::GetInstance())
        manager->SetWaitServerInfo(0);
    // The idle selection screen is left through its exit state, with the server screen reserved
    // beforehand as the next one. From other states the server screen is entered directly.
    if (Vyr_CharStageCurrentState() == CHAR_STAGE_STATE_SELECT_IDLE) {
        Vyr_CharStageReservateState(CHAR_STAGE_STATE_SERVER_ENTER);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_EXIT);
    } else {
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SERVER_ENTER);
    }
    CVyrEventGenerator::LobbyEvent(0);
}

// Success only raises the lobby event that the full list raises too. The stage and the wait flag
// are left alone, so this reply can refresh a list without moving the player.
void PacketHandler_CSCharServerListOneRes(const sCU_CHARACTER_SERVERLIST_ONE_RES& reply)
{
    if (reply.wResultCode != kVyrCharSuccess) {
        ListFailed(reply.wResultCode, "CU_CHARACTER_SERVERLIST_ONE_RES");
        return;
    }
    CVyrEventGenerator::LobbyEvent(0);
}

// The connecting box goes first, whatever the result, so that neither path can leave it standing.
void PacketHandler_CSCharLoadRes(const sCU_CHARACTER_LOAD_RES& reply)
{
    Vyr_DeleteNetConnectBox();
    const std::uint16_t result = reply.wResultCode;
    CLobbyManager* manager = CLobbyManager::GetInstance();
    if (result != kVyrCharSuccess) {
        Vyr_ShowResult(result, "CU_CHARACTER_LOAD_RES");
        // The way back to login is reserved when the manager is missing or this is not the first
        // server accepted. It must come before the state change that follows.
        if (!manager || !manager->IsFistAcceptServer())
            Vyr_CharStageReservateState(CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_ENTER);
        // Stays on the selection screen: the list it shows is the one it had.
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
        // The lobby screens take every load reply, refused too, as the list being in.
        CVyrEventGenerator::LobbyEvent(1);
        // The wait is ended after a refusal as well: both events are raised and the flag is
        // cleared, just as on success, so that nothing goes on waiting for a list that will not
        // come.
        CVyrEventGenerator::LobbyEvent(4);
        if (manager)
            manager->SetWaitCharacterInfo(0);
        return;
    }
    CVyrEventGenerator::LobbyEvent(1);
    CVyrEventGenerator::LobbyEvent(4);
    if (manager)
        manager->SetWaitCharacterInfo(0);
    // Coming from the server list, that screen is closed first and the selection screen is
    // reserved to follow it. Otherwise the selection screen is entered at once.
    if (Vyr_CharStageCurrentState() == CHAR_STAGE_STATE_SELECT_INFOMATION_FROM_SERVER_LIST) {
        Vyr_CharStageReservateState(CHAR_STAGE_STATE_SELECT_ENTER);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SERVER_EXIT);
    } else {
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_ENTER);
    }
}

// Three outcomes: a success raises event 12, a full server moves the stage into its waiting state,
// and another result shows its alarm and returns to the idle selection screen. Waiting is not an
// error, so it shows no alarm.
void PacketHandler_CSCharConnectWaitCheckRes(const sCU_CONNECT_WAIT_CHECK_RES& reply)
{
    Vyr_DeleteNetConnectBox();
    const std::uint16_t result = reply.wResultCode;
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

// Continues the wait begun by the check reply. With 3 ahead the message is given 3 and the stage
// stays as it is; at 0 the box goes and the same event 12 is raised as for an immediate success.
void PacketHandler_CSCharConnectWaitCountNfy(const sCU_CONNECT_WAIT_COUNT_NFY& notice)
{
    const std::uint32_t ahead = notice.dwCountWaiting;
    if (ahead == 0) {
        Vyr_DeleteNetConnectBox();
        CVyrEventGenerator::LobbyEvent(12);
        return;
    }
    CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_LOBBY_WAIT_GAME_SERVER_CONNECT", 0, ahead);
}

// The player leaves the wait even if the server refuses the cancel; the refusal only adds its
// alarm.
void PacketHandler_CSCharConnectWaitCancelRes(const sCU_CONNECT_WAIT_CANCEL_RES& reply)
{
    Vyr_DeleteNetConnectBox();
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
    if (reply.wResultCode != kVyrCharSuccess)
        Vyr_ShowResult(reply.wResultCode, "CU_CONNECT_WAIT_CANCEL_RES");
}

// The server ends the wait itself. Reasons 6 and 3 give a message and go back to the idle
// selection screen, 2 gives a message without changing the state, and other values do nothing.
void PacketHandler_CSCharConnectWaitCancelNfy(const sCU_CONNECT_WAIT_CANCEL_NFY& notice)
{
    switch (notice.byReason) {
    case 6:
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_CHECKING_COMMUNITY_SERVER", 0);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
        break;
    case 3:
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_CHECKING_GAME_SERVER", 0);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
        break;
    case 2: CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_CHAR_SERVER_CONNECT_FAIL", 0); break;
    default: break;
    }
}

// A refusal goes back to the idle state of character making rather than to the list, so the player
// can try again from there.
void PacketHandler_CSCharAddRes(const sCU_CHARACTER_ADD_RES& reply)
{
    if (reply.wResultCode != kVyrCharSuccess) {
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_MAKE_IDLE);
        Vyr_ShowResult(reply.wResultCode, "CU_CHARACTER_ADD_RES");
        return;
    }
    CLobby* lobby = Vyr_SelectedLobby();
    if (!lobby)
        return;
    // Converted into a local because AddCharacter takes the lobby's own kind of record, not the
    // wire's.
    const sPC_SUMMARY summary = Summary(reply.sPcData);
    // Departure [full-lobby-keeps-selection]: only a character the lobby
    // took becomes the selected one; a full lobby keeps its selection, where
    // its last slot, which is not the new character, would be selected.
    if (lobby->AddCharacter(&summary))
        lobby->SetSelectedCharacterIndex(lobby->GetCharacterCount() - 1);
    CVyrEventGenerator::LobbyEvent(4);
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_MAKE_EXIT);
}

// The character is marked for deletion but stays in the list; PacketHandler_CSCharDelNfy is what
// removes it.
void PacketHandler_CSCharDelRes(const sCU_CHARACTER_DEL_RES& reply)
{
    CLobby* lobby = AcceptedOnTheCharacterList(reply.wResultCode, "CU_CHARACTER_DEL_RES");
    if (!lobby)
        return;
    // The division turns the server's ticks into the float the lobby takes: 5000 becomes 5.0. The
    // cast comes first, so fractions survive and 1500 gives 1.5.
    lobby->SetReserveDeleteCharacter(reply.charId, static_cast<float>(reply.dwRemainTick) / 1000.0f);
    if (lobby->GetCharacterCount() > 0) {
        lobby->SetSelectedCharacterIndex(0);
        // Event 6 carries the index of the selection, here the first character. The invalid index
        // in the other branch says that there is none.
        CVyrEventGenerator::LobbyEvent(6, 0.0f);
    } else {
        CVyrEventGenerator::LobbyEvent(6, VYR_LOBBY_INVALID_INDEX);
    }
    CVyrEventGenerator::LobbyEvent(4);
}

// Lifts the mark set by the delete reply. The selection is not moved, so only event 4 follows.
void PacketHandler_CSCharDelCancelRes(const sCU_CHARACTER_DEL_CANCEL_RES& reply)
{
    CLobby* lobby = AcceptedOnTheCharacterList(reply.wResultCode, "CU_CHARACTER_DEL_CANCEL_RES");
    if (!lobby)
        return;
    lobby->CancelDeleteCharacter(reply.charId);
    CVyrEventGenerator::LobbyEvent(4);
}

// Finishes a rename on the client. The reply is used only for its result and the character's id;
// the new name is the one the lobby manager has kept as pending.
void PacketHandler_CSCharRenameRes(const sCU_CHARACTER_RENAME_RES& reply)
{
    Vyr_DeleteNetConnectBox();
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
    if (reply.wResultCode != kVyrCharSuccess) {
        Vyr_ShowResult(reply.wResultCode, "CU_CHARACTER_RENAME_RES");
        return;
    }
    const std::uint32_t charId = reply.charId;
    CLobby* lobby = Vyr_SelectedLobby();
    CLobbyManager* manager = CLobbyManager::GetInstance();
    // The id is looked up in the selected lobby only. If it is not there, the rename is not
    // applied and no message appears.
    sLOBBY_CHARACTER* character = lobby ? lobby->GetCharacter(charId) : nullptr;
    if (!character || !manager)
        return;
    // The old name has to be read before Rename overwrites it, as the message shows both. The cast
    // is needed because the converter takes the name as raw bytes, with the array's size in bytes.
    const std::wstring oldName = Vyr_FromWireText(std::span(
        reinterpret_cast<const std::uint8_t*>(character->tSummary.awchName), sizeof character->tSummary.awchName));
    const std::wstring newName = manager->GetPendingRename();
    CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_LOBBY_COMPLETE_RENAME", 0, oldName, newName);
    lobby->Rename(charId, newName.c_str());
    // Cleared only after its last use, so that a later rename does not pick up this name. newName
    // is a string of its own and is not affected.
    manager->SetPendingRename(L"");
    CVyrEventGenerator::LobbyEvent(5, 0.0f, charId);
}

// Hands one farm at a time to the lobby manager; a lobby need not be selected for this, unlike for
// the channel list.
void PacketHandler_CSCharServerFarmInfo(const sCU_SERVER_FARM_INFO& info)
{
    sVYR_GAME_SERVER_FARM_INFO record = Farm(info.sFarm);
    // Farm copies the name as received, so its last unit may be anything. This ends it after at
    // most 32 units.
    record.wszGameServerFarmName[32] = u'\0';
    if (CLobbyManager* manager = CLobbyManager::GetInstance())
        manager->SetServerInfo(&record);
}

// Replaces the selected lobby's channels. Without a selected lobby the list is dropped.
void PacketHandler_CSCharServerChannelInfo(const sCU_SERVER_CHANNEL_INFO& info)
{
    CLobby* lobby = Vyr_SelectedLobby();
    if (!lobby)
        return;
    // The layout and the lobby must have room for the same number of channels. As the reader holds
    // no more than that, the loop below cannot run past records.
    static_assert(std::tuple_size_v<decltype(info.aChannel.items)> == VYR_MAX_SERVER_CHANNEL);
    const std::size_t count = RecordsKept(info.byCount, info.aChannel.size());
    sVYR_GAME_SERVER_CHANNEL_INFO records[VYR_MAX_SERVER_CHANNEL];
    for (std::size_t i = 0; i < count; ++i)
        records[i] = Channel(info.aChannel[i]);
    // Only the first count entries were filled, so the count has to be passed along with the
    // array.
    lobby->SetChannelInfo(static_cast<std::uint8_t>(count), records);
}

// Fills the selected lobby with its characters and then with those waiting for deletion. Both
// arrays have the same fixed room, which the assertions hold to the lobby's own.
void PacketHandler_CSCharInfo(const sCU_CHARACTER_INFO& info)
{
    CLobby* lobby = Vyr_SelectedLobby();
    if (!lobby)
        return;
    static_assert(std::tuple_size_v<decltype(info.asPcData.items)> == VYR_MAX_LOBBY_CHARACTER);
    static_assert(decltype(info.asDelData)::size() == VYR_MAX_LOBBY_CHARACTER);
    const std::size_t count = RecordsKept(info.byCount, info.asPcData.size());
    sPC_SUMMARY summaries[VYR_MAX_LOBBY_CHARACTER];
    for (std::size_t i = 0; i < count; ++i)
        summaries[i] = Summary(info.asPcData[i]);
    lobby->SetCharacterInfo(static_cast<std::uint8_t>(count), summaries);
    sDELETE_WAIT_CHARACTER_INFO waits[VYR_MAX_LOBBY_CHARACTER];
    // Runs over all slots rather than count: this list has no count of its own, and the lobby is
    // handed the whole array.
    for (std::size_t i = 0; i < VYR_MAX_LOBBY_CHARACTER; ++i) {
        waits[i].charId = info.asDelData[i].charId;
        waits[i].dwPastTick = info.asDelData[i].dwPastTick;
    }
    lobby->SetDeletingCharcterInfo(waits);
}

// With no lobby selected there is nothing to update, and the event is not raised either.
void PacketHandler_CSCharServerFarmInfoRefreshNfy(const sCU_SERVER_FARM_INFO_REFRESHED_NFY& notice)
{
    CLobby* lobby = Vyr_SelectedLobby();
    if (!lobby)
        return;
    lobby->RefreshServerInfo(notice.byServerStatus, notice.dwLoad);
    // The farm rides in the message's value, where the farm list reads it.
    CVyrEventGenerator::LobbyEvent(2, notice.serverFarmId);
}

// Looks for the channel by its id and replaces the whole record, its farm id included. The first
// match ends the search; an id the lobby does not know changes nothing and raises no event.
void PacketHandler_CSCharChannelFarmInfoRefreshNfy(const sCU_SERVER_CHANNEL_INFO_REFRESHED_NFY& notice)
{
    CLobby* lobby = Vyr_SelectedLobby();
    if (!lobby)
        return;
    const sVYR_GAME_SERVER_CHANNEL_INFO record = Channel(notice.sChannel);
    for (std::uint8_t i = 0; i < VYR_MAX_SERVER_CHANNEL; ++i) {
        sVYR_GAME_SERVER_CHANNEL_INFO* channel = lobby->GetChannel(i);
        if (channel->serverChannelId != record.serverChannelId)
            continue;
        *channel = record;
        CVyrEventGenerator::LobbyEvent(3, record.serverFarmId, record.serverChannelId);
        return;
    }
}

// Takes a character out of the list for good and keeps the selection on the same character where
// that is still possible.
void PacketHandler_CSCharDelNfy(const sCU_CHARACTER_DEL_NFY& notice)
{
    CLobby* lobby = Vyr_SelectedLobby();
    if (!lobby)
        return;
    // Read before the removal, since the index has to be compared as it stood in the old list.
    const std::uint8_t selected = lobby->GetSelectedCharacterIndex();
    const std::uint8_t removed = lobby->RemoveCharacter(notice.charId);
    // The id was not in this lobby, so the list has not changed and the windows need no event.
    if (removed == VYR_LOBBY_INVALID_INDEX)
        return;
    // If the selected character itself went, the first one left takes its place.
    if (removed == selected) {
        if (lobby->GetCharacterCount() > 0)
            lobby->SetSelectedCharacterIndex(0);
    } else if (removed < selected && selected >= 1 && selected <= VYR_MAX_LOBBY_CHARACTER) {
        // The characters behind the removed one move up by one place. With 3 selected and 1
        // removed, the same character is now at 2; a removal behind the selection needs no change.
        lobby->SetSelectedCharacterIndex(selected - 1);
    }
    CVyrEventGenerator::LobbyEvent(4);
    CVyrEventGenerator::LobbyEvent(6, lobby->GetSelectedCharacterIndex());
}

// Moves the player from the character server to the game server: it fills the game record from the
// reply, connects, binds the senders and leaves the selection screen. A failed connect unbinds the
// senders and returns to the idle list.
void PacketHandler_CSCharSelectRes(const sCU_CHARACTER_SELECT_RES& reply)
{
    Vyr_DeleteNetConnectBox();
    if (reply.wResultCode != kVyrCharSuccess) {
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
        Vyr_ShowResult(reply.wResultCode, "CU_CHARACTER_SELECT_RES");
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    _SConnectRecord& game = global->GetConnectData().sGameCon;
    // Starts from a fresh record so that no handle or flag of an earlier game connection stays. It
    // must come before the key and address are written.
    game = _SConnectRecord{};
    static_assert(sizeof reply.abyAuthKey.bytes == sizeof game.abyAuthKey);
    std::copy(reply.abyAuthKey.bytes.begin(), reply.abyAuthKey.bytes.end(), game.abyAuthKey);
    // A copy, because the reply is const. Its last character is overwritten to make sure the text
    // ends, even if the server filled the whole field.
    auto address = reply.achGameServerIP.chars;
    address.back() = '\0';
    game.SetAddress(address.data(), reply.wGameServerPort);
    CQelClientNet* net = global->GetNetwork();
    unsigned long handle = _SConnectRecord::kNoHandle;
    if (net && net->Connect(game.chAddress, game.wPort, &handle, false, NETCLIENT_ENCODE_NONE, 0, 0)) {
        game.hSocket = handle;
        // Set here because OnGame does not set it on a connected event. Without it, a later loss
        // of the game connection would not be announced.
        game.byConnected = 1;
        global->GetGameNetSender()->SetData(handle, net, 0);
        // The simulation sends its own requests through a separate sender, which needs the same
        // handle or those requests would not reach this connection.
        if (CQelNetSender* sl = SimulationSender())
            sl->SetData(handle, net, 0);
        // Reserved before the exit state begins, so the stage knows where to go once the selection
        // screen has closed.
        Vyr_CharStageReservateState(global->m_bEnterTutorial ? CHAR_STAGE_STATE_READY_ENTER_TUTORIAL
                                                             : CHAR_STAGE_STATE_SUCCESS_ENTER_GAME);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_EXIT);
        return;
    }
    // Reached when the connect fails and also when there is no network object. All three senders
    // lose their handles, so none keeps pointing at an earlier connection.
    global->GetGameNetSender()->SetData(_SConnectRecord::kNoHandle, nullptr, 0);
    global->GetChatNetSender()->SetData(_SConnectRecord::kNoHandle, nullptr, 0);
    if (CQelNetSender* sl = SimulationSender())
        sl->SetData(_SConnectRecord::kNoHandle, nullptr, 0);
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_GAME_SERVER_CONNECT_FAIL", 0);
}

// Closes the connection after the server has agreed to the exit. If the record is not marked as
// connected, nothing happens, so a repeated reply does not close it twice.
void PacketHandler_CSCharExitRes(const sCU_CHARACTER_EXIT_RES&)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    _SConnectRecord& record = global->GetConnectData().sCharCon;
    if (record.byConnected != 1)
        return;
    global->CloseConnection(record);
    if (CLobbyManager* manager = CLobbyManager::GetInstance()) {
        // Marks both lists as awaited again for the next visit; the list and load replies set
        // these back to 0.
        manager->SetWaitServerInfo(1);
        manager->SetWaitCharacterInfo(1);
    }
}

// Shows the reason and marks the record, but does not close the connection; OnCharacter handles
// the disconnect itself when its event arrives.
void PacketHandler_CSCharDisconnectedNfy(const sCU_DISCONNECTED_NFY& notice)
{
    Vyr_ShowResult(notice.wResultCode, "CU_DISCONNECTED_NFY");
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->GetConnectData().sCharCon.bDisconnectNotified = 1;
}
