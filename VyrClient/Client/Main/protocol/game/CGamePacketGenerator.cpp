// The game server's requests.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"
#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"
#include "VyrShared/VyrWire/packets/VyrFreeBattlePackets.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrMailPackets.h"
#include "VyrShared/VyrWire/packets/VyrPartyPackets.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "VyrShared/VyrWire/packets/VyrTradePackets.h"
#include "VyrShared/VyrWire/packets/VyrTravelPackets.h"
#include "VyrShared/VyrWire/packets/VyrWarehousePackets.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelShortcutData.h"
#include "core/QelTimer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"

static_assert(kVyrShortcutRecords == QEL_MAX_SHORTCUT_RECORDS);

ESendResult CGamePacketGenerator::SendOpcode(std::uint16_t opcode)
{
    return SendResultOf(m_pNetSender && m_pNetSender->SendPacket(sizeof opcode, &opcode));
}

ESendResult CGamePacketGenerator::SendWire(const CQelBodyWriter& body)
{
    // The sender copies the bytes out; it never writes them.
    return SendResultOf(m_pNetSender && m_pNetSender->SendPacket(body.Size(), const_cast<std::uint8_t*>(body.Data())));
}

ESendResult CGamePacketGenerator::SendWireLocked(const CQelBodyWriter& body, int reply)
{
    return SendUnderLock(API_GetSLPacketLockManager(), reply, [&] { return SendWire(body); });
}

ESendResult CGamePacketGenerator::SendGameEnterReq(std::uint32_t accountId, std::uint32_t charId,
                                                   const std::uint8_t* key, bool tutorial)
{
    sUG_GAME_ENTER_REQ p;
    p.accountId = accountId;
    p.charId = charId;
    if (key)
        std::copy_n(key, p.abyAuthKey.bytes.size(), p.abyAuthKey.bytes.begin());
    p.bTutorialMode = tutorial ? 1 : 0;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendEnterWorld()
{
    return SendWire(sUG_ENTER_WORLD{}.Body());
}

ESendResult CGamePacketGenerator::SendAuthKeyCommunityServerReq()
{
    return SendWire(sUG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ{}.Body());
}

ESendResult CGamePacketGenerator::SendCharReadyForCommunityServerNfy()
{
    return SendWire(sUG_CHAR_READY_FOR_COMMUNITY_SERVER_NFY{}.Body());
}

ESendResult CGamePacketGenerator::SendGameLeaveReq()
{
    return SendWire(sUG_GAME_LEAVE_REQ{}.Body());
}

ESendResult CGamePacketGenerator::SendCharServerExitReq()
{
    return SendWire(sUG_CHAR_EXIT_REQ{}.Body());
}

ESendResult CGamePacketGenerator::SendServerChangeReq()
{
    return SendWire(sUG_CHAR_SERVER_CHANGE_REQ{}.Body());
}

ESendResult CGamePacketGenerator::SendChannelChangeReq(std::uint8_t channel)
{
    sUG_CHAR_CHANNEL_CHANGE_REQ p;
    p.byServerChannelId = channel;
    if (SendWire(p.Body()) != ESendResult::Sent)
        return ESendResult::Failed;
    m_byRequestedChannel = channel;
    return ESendResult::Sent;
}

ESendResult CGamePacketGenerator::SendCharKeyUpdateReq(std::uint8_t count, const sSHORTCUT_UPDATE_DATA* records)
{
    sUG_CHAR_KEY_UPDATE_REQ p;
    p.byCount = std::min<std::uint8_t>(count, QEL_MAX_SHORTCUT_RECORDS);
    for (std::size_t i = 0; records && i < p.byCount; ++i) {
        p.asShortcutData[i].byType = records[i].byType;
        p.asShortcutData[i].wActionID = records[i].wActionID;
        p.asShortcutData[i].wKey = records[i].wKey;
    }
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendTeleportConfirmReq(bool accept, std::uint8_t proposalIndex)
{
    CQelPacketLockManager* locks = API_GetSLPacketLockManager();
    if (locks && locks->IsLock(GU_TELEPORT_CONFIRM_RES))
        return ESendResult::Held;
    if (locks)
        locks->Lock(GU_TELEPORT_CONFIRM_RES);
    sUG_TELEPORT_CONFIRM_REQ p;
    p.bTeleport = accept ? 1 : 0;
    p.byTeleportIndex = proposalIndex;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendTutorialHintUpdateReq(std::uint32_t flags)
{
    sUG_TUTORIAL_HINT_UPDATE_REQ p;
    p.dwTutorialHint = flags;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendTutorialPlayQuitReq()
{
    return SendWireLocked(sUG_TUTORIAL_PLAY_QUIT_REQ{}.Body(), GU_TUTORIAL_PLAY_QUIT_RES);
}

ESendResult CGamePacketGenerator::SendBattleDungeonLeaveReq()
{
    return SendWireLocked(sUG_BATTLE_DUNGEON_LEAVE_REQ{}.Body(), GU_BATTLE_DUNGEON_LEAVE_RES);
}

ESendResult CGamePacketGenerator::SendPartyResponseInvite(std::uint32_t response)
{
    sUG_PARTY_RESPONSE_INVITATION p;
    p.byResponse = static_cast<std::uint8_t>(response);
    return SendWireLocked(p.Body(), GU_PARTY_RESPONSE_INVITATION_RES);
}

ESendResult CGamePacketGenerator::SendPartyCreate(const wchar_t* name)
{
    // A name of at most eight characters and its terminator.
    sUG_PARTY_CREATE_REQ p;
    Vyr_ToWireText(p.awchPartyName.Span(), name);
    return SendWireLocked(p.Body(), GU_PARTY_CREATE_RES);
}

ESendResult CGamePacketGenerator::SendServerCommand(const wchar_t* command)
{
    sUG_SERVER_COMMAND p;
    Vyr_ToWireText(p.sCommand.awchCommand.Span(), command ? command : L"");
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendPartyInvite_Name(const wchar_t* name)
{
    // A 26-unit field that carries a 17-unit name.
    sUG_PARTY_INVITE_CHAR_NAME_REQ p;
    vyr_text::formatear(p.awchTargetName.units.data(), 17, L"%s", name ? name : L"");
    return SendWireLocked(p.Body(), GU_PARTY_INVITE_RES);
}

ESendResult CGamePacketGenerator::SendPartyInvite_CharID(std::uint32_t charId)
{
    sUG_PARTY_INVITE_CHARID_REQ p;
    p.targetCharId = charId;
    return SendWireLocked(p.Body(), GU_PARTY_INVITE_RES);
}

ESendResult CGamePacketGenerator::SendPartyKickOut(std::uint32_t memberHandle)
{
    sUG_PARTY_KICK_OUT_REQ p;
    p.hTargetMember = memberHandle;
    return SendWireLocked(p.Body(), GU_PARTY_KICK_OUT_RES);
}

ESendResult CGamePacketGenerator::SendPartyChangeLeader(std::uint32_t memberHandle)
{
    sUG_PARTY_CHANGE_LEADER_REQ p;
    p.hTargetMember = memberHandle;
    return SendWireLocked(p.Body(), GU_PARTY_CHANGE_LEADER_RES);
}

ESendResult CGamePacketGenerator::SendPartyKoldaDivision(std::uint8_t method)
{
    sUG_PARTY_CHANGE_KOLDA_LOOTING_METHOD_REQ p;
    p.byLootingMethod = method;
    return SendWireLocked(p.Body(), GU_PARTY_CHANGE_KOLDA_LOOTING_METHOD_RES);
}

ESendResult CGamePacketGenerator::SendPartyItemDivision(std::uint8_t method)
{
    sUG_PARTY_CHANGE_ITEM_LOOTING_METHOD_REQ p;
    p.byLootingMethod = method;
    return SendWireLocked(p.Body(), GU_PARTY_CHANGE_ITEM_LOOTING_METHOD_RES);
}

ESendResult CGamePacketGenerator::SendGuildInviteReq(std::uint32_t targetHandle)
{
    sUG_GUILD_INVITE_REQ p;
    p.hTarget = targetHandle;
    return SendWireLocked(p.Body(), GU_GUILD_INVITE_RES);
}

ESendResult CGamePacketGenerator::SendPartyLeave()
{
    return SendWireLocked(sUG_PARTY_LEAVE_REQ{}.Body(), GU_PARTY_LEAVE_RES);
}

ESendResult CGamePacketGenerator::SendFreeBattleAcceptRes(std::uint8_t accept)
{
    sUG_FREEBATTLE_ACCEPT_RES p;
    p.byAccept = accept;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendTradeOkReq(std::uint32_t requester, std::uint8_t accept)
{
    sUG_TRADE_OK_RES p;
    p.handle = requester;
    p.byOK = accept;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendGuildCreateReq(std::uint32_t npcHandle, const wchar_t* name)
{
    sUG_GUILD_CREATE_REQ p;
    p.hGuildManagerNpc = npcHandle;
    Vyr_ToWireText(p.wszGuildName.Span(), name);
    return SendWireLocked(p.Body(), GU_GUILD_CREATE_RES);
}

ESendResult CGamePacketGenerator::SendGuildFunctionAddReq(std::uint32_t npcHandle, std::uint8_t function)
{
    sUG_GUILD_FUNCTION_ADD_REQ p;
    p.hGuildManagerNpc = npcHandle;
    p.byFunction = function;
    return SendWireLocked(p.Body(), GU_GUILD_FUNCTION_ADD_RES);
}

ESendResult CGamePacketGenerator::SendGuildGiveKolda(std::uint32_t npcHandle, std::uint32_t amount)
{
    sUG_GUILD_GIVE_KOLDA p;
    p.hGuildManagerNpc = npcHandle;
    p.dwKolda = amount;
    return SendWireLocked(p.Body(), GU_GUILD_GIVE_KOLDA_RES);
}

ESendResult CGamePacketGenerator::SendDojo_CreateReq(std::uint32_t npcHandle)
{
    sUG_DOJO_CREATE_REQ p;
    p.hNpcHandle = npcHandle;
    return SendWireLocked(p.Body(), GU_DOJO_CREATE_RES);
}

ESendResult CGamePacketGenerator::SendDojo_FunctionAddReq(std::uint32_t npcHandle, std::uint8_t function,
                                                          std::uint8_t bag, std::uint8_t slot)
{
    sUG_DOJO_FUNCTION_ADD_REQ p;
    p.hNpcHandle = npcHandle;
    p.byFunction = function;
    p.byPlace = bag;
    p.byPos = slot;
    return SendWireLocked(p.Body(), GU_DOJO_FUNCTION_ADD_RES);
}

ESendResult CGamePacketGenerator::SendDojo_ScrambleReq(std::uint32_t npcHandle)
{
    sUG_DOJO_SCRAMBLE_REQ p;
    p.hNpcHandle = npcHandle;
    return SendWireLocked(p.Body(), GU_DOJO_SCRAMBLE_RES);
}

ESendResult CGamePacketGenerator::SendDojo_ScrambleResponseReq(bool accept)
{
    sUG_DOJO_SCRAMBLE_RESPONSE_REQ p;
    p.bIsAccept = accept ? 1 : 0;
    return SendWireLocked(p.Body(), GU_DOJO_SCRAMBLE_RESPONSE_RES);
}

ESendResult CGamePacketGenerator::SendPortalReq(std::uint32_t npcHandle, std::uint8_t portalIndex)
{
    sUG_PORTAL_REQ p;
    p.handle = npcHandle;
    p.byPoint = portalIndex;
    return SendWireLocked(p.Body(), GU_PORTAL_RES);
}

ESendResult CGamePacketGenerator::SendPortalAddReq(std::uint32_t npcHandle)
{
    sUG_PORTAL_ADD_REQ p;
    p.handle = npcHandle;
    return SendWireLocked(p.Body(), GU_PORTAL_ADD_RES);
}

ESendResult CGamePacketGenerator::SendBusWorldMapStatus(bool open)
{
    sUG_WORLD_MAP_STATUS p;
    p.bOpen = open ? 1 : 0;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendWarFogUpdateReq(std::uint32_t warFogIndex)
{
    sUG_WAR_FOG_UPDATE_REQ p;
    p.dwWarFogIndex = warFogIndex;
    return SendWireLocked(p.Body(), GU_WAR_FOG_UPDATE_RES);
}

ESendResult CGamePacketGenerator::SendMailStartReq(std::uint32_t handle)
{
    sUG_MAIL_START_REQ p;
    p.hObject = handle;
    return SendWireLocked(p.Body(), GU_MAIL_START_RES);
}

ESendResult CGamePacketGenerator::SendBankBuy(std::uint32_t npcHandle, std::uint8_t first, std::uint8_t warehouseIndex)
{
    sUG_BANK_BUY_REQ p;
    p.hNpcHandle = npcHandle;
    p.byMerchantTab = first;
    p.byPos = warehouseIndex;
    return SendWireLocked(p.Body(), GU_BANK_BUY_RES);
}

ESendResult CGamePacketGenerator::SendClientInfoNfy(bool flag)
{
    sUG_CLIENT_INFO_NFY p;
    p.fAppTime = CQelTimer::GetAppTime();
    p.byFlag = flag ? 1 : 0;
    return SendWire(p.Body());
}

namespace {
sWAREHOUSE_MOVE_DATA WarehouseMove(std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos,
                                   std::uint8_t destPlace, std::uint8_t destPos)
{
    sWAREHOUSE_MOVE_DATA move;
    move.handle = npcHandle;
    move.bySrcPlace = srcPlace;
    move.bySrcPos = srcPos;
    move.byDestPlace = destPlace;
    move.byDestPos = destPos;
    return move;
}
} // namespace

ESendResult CGamePacketGenerator::SendBankMove(std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos,
                                               std::uint8_t destPlace, std::uint8_t destPos)
{
    sUG_BANK_MOVE_REQ p;
    p.sMove = WarehouseMove(npcHandle, srcPlace, srcPos, destPlace, destPos);
    return SendWireLocked(p.Body(), GU_BANK_MOVE_RES);
}

ESendResult CGamePacketGenerator::SendGuildWarehouseMoveReq(std::uint32_t npcHandle, std::uint8_t srcPlace,
                                                            std::uint8_t srcPos, std::uint8_t destPlace,
                                                            std::uint8_t destPos)
{
    sUG_GUILD_BANK_MOVE_REQ p;
    p.sMove = WarehouseMove(npcHandle, srcPlace, srcPos, destPlace, destPos);
    return SendWireLocked(p.Body(), GU_GUILD_BANK_MOVE_RES);
}

ESendResult CGamePacketGenerator::SendBankMoveStack(std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos,
                                                    std::uint8_t destPlace, std::uint8_t destPos, std::uint8_t count)
{
    sUG_BANK_MOVE_STACK_REQ p;
    p.sMove = WarehouseMove(npcHandle, srcPlace, srcPos, destPlace, destPos);
    p.byStackCount = count;
    return SendWireLocked(p.Body(), GU_BANK_MOVE_STACK_RES);
}

ESendResult CGamePacketGenerator::SendGuildWarehouseMoveStackReq(std::uint32_t npcHandle, std::uint8_t srcPlace,
                                                                 std::uint8_t srcPos, std::uint8_t destPlace,
                                                                 std::uint8_t destPos, std::uint8_t count)
{
    sUG_GUILD_BANK_MOVE_STACK_REQ p;
    p.sMove = WarehouseMove(npcHandle, srcPlace, srcPos, destPlace, destPos);
    p.byStackCount = count;
    return SendWireLocked(p.Body(), GU_GUILD_BANK_MOVE_STACK_RES);
}

// The openings: nothing without the held flag, else the body under its lock.
ESendResult CGamePacketGenerator::SendOpening(const CQelBodyWriter& body, int reply, int* held)
{
    if (!held)
        return ESendResult::Held;
    return SendHeldFlagged(SendWireLocked(body, reply), held);
}

ESendResult CGamePacketGenerator::SendBankStart(std::uint32_t npcHandle, int* held)
{
    sUG_BANK_START_REQ p;
    p.handle = npcHandle;
    return SendOpening(p.Body(), GU_BANK_START_RES, held);
}

ESendResult CGamePacketGenerator::SendNPCShopStartReq(std::uint32_t npcHandle, std::uint8_t shopKind, int* held)
{
    sUG_SHOP_START_REQ p;
    p.handle = npcHandle;
    p.byType = shopKind;
    return SendOpening(p.Body(), GU_SHOP_START_RES, held);
}

ESendResult CGamePacketGenerator::SendEventItemShopStartReq(std::uint32_t npcHandle, int* held)
{
    sUG_SHOP_EVENTITEM_START_REQ p;
    p.handle = npcHandle;
    return SendOpening(p.Body(), GU_SHOP_EVENTITEM_START_RES, held);
}

ESendResult CGamePacketGenerator::SendBankDeleteItem(std::uint8_t place, std::uint8_t pos, int* held)
{
    sUG_BANK_ITEM_DELETE_REQ p;
    p.byPlace = place;
    p.byPos = pos;
    return SendHeldFlagged(SendWireLocked(p.Body(), GU_BANK_ITEM_DELETE_RES), held);
}

ESendResult CGamePacketGenerator::SendBankKolda(std::uint32_t npcHandle, std::uint32_t amount, bool deposit)
{
    sUG_BANK_KOLDA_REQ p;
    p.handle = npcHandle;
    p.dwKolda = amount;
    p.bIsSave = deposit ? 1 : 0;
    return SendWireLocked(p.Body(), GU_BANK_KOLDA_RES);
}

ESendResult CGamePacketGenerator::SendGuildWarehouseKoldaReq(std::uint32_t npcHandle, std::uint32_t amount, int deposit)
{
    sUG_GUILD_BANK_KOLDA_REQ p;
    p.handle = npcHandle;
    p.dwKolda = amount;
    p.bIsSave = deposit ? 1 : 0;
    return SendWireLocked(p.Body(), GU_GUILD_BANK_KOLDA_RES);
}

ESendResult CGamePacketGenerator::SendTradeKoldaUpdateReq(std::uint32_t targetHandle, std::uint32_t amount)
{
    sUG_TRADE_KOLDA_UPDATE_REQ p;
    p.hTarget = targetHandle;
    p.dwKolda = amount;
    return SendWireLocked(p.Body(), GU_TRADE_KOLDA_UPDATE_RES);
}

ESendResult CGamePacketGenerator::SendPartyShareTargetReq(std::uint8_t slot, std::uint32_t targetHandle)
{
    sUG_PARTY_SHARETARGET_REQ p;
    p.bySlot = slot;
    p.hTarget = targetHandle;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendPCInfoView(std::uint32_t targetHandle)
{
    sUG_GAUGEL_EQUIP_CHECK_REQ p;
    p.hTarget = targetHandle;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendGuildChangeNameReq(const wchar_t* name, std::uint8_t place, std::uint8_t pos)
{
    sUG_GUILD_CHANGE_NAME_REQ p;
    Vyr_ToWireText(p.wszGuildName.Span(), name);
    p.byPlace = place;
    p.byPos = pos;
    return SendWireLocked(p.Body(), GU_GUILD_CHANGE_NAME_RES);
}
