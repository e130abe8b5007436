// The game server's requests.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrOpcode.h"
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

bool CGamePacketGenerator::SendOpcode(std::uint16_t opcode)
{
    return m_pNetSender && m_pNetSender->SendPacket(sizeof opcode, &opcode);
}

bool CGamePacketGenerator::SendBytes(std::uint8_t* packet, int size, std::uint16_t opcode)
{
    std::memcpy(packet, &opcode, 2);
    return m_pNetSender && m_pNetSender->SendPacket(size, packet);
}

ESendResult CGamePacketGenerator::SendLockedBytes(std::uint8_t* packet, int size, std::uint16_t opcode, int reply)
{
    return SendUnderLock(API_GetSLPacketLockManager(), reply, [&] { return SendBytes(packet, size, opcode); });
}

bool CGamePacketGenerator::SendGameEnterReq(std::uint32_t accountId, std::uint32_t charId, const std::uint8_t* key,
                                            bool tutorial)
{
    std::uint8_t packet[27] = {};
    const std::uint16_t opcode = UG_GAME_ENTER_REQ;
    std::memcpy(packet, &opcode, 2);
    std::memcpy(packet + 2, &accountId, 4);
    std::memcpy(packet + 6, &charId, 4);
    if (key)
        std::memcpy(packet + 10, key, 16);
    packet[26] = tutorial ? 1 : 0;
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CGamePacketGenerator::SendEnterWorld()
{
    return SendOpcode(UG_ENTER_WORLD);
}

bool CGamePacketGenerator::SendAuthKeyCommunityServerReq()
{
    return SendOpcode(UG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ);
}

bool CGamePacketGenerator::SendCharReadyForCommunityServerNfy()
{
    return SendOpcode(UG_CHAR_READY_FOR_COMMUNITY_SERVER_NFY);
}

bool CGamePacketGenerator::SendGameLeaveReq()
{
    return SendOpcode(UG_GAME_LEAVE_REQ);
}

bool CGamePacketGenerator::SendCharServerExitReq()
{
    return SendOpcode(UG_CHAR_EXIT_REQ);
}

bool CGamePacketGenerator::SendServerChangeReq()
{
    return SendOpcode(UG_CHAR_SERVER_CHANGE_REQ);
}

bool CGamePacketGenerator::SendChannelChangeReq(std::uint8_t channel)
{
    std::uint8_t packet[3] = {};
    const std::uint16_t opcode = UG_CHAR_CHANNEL_CHANGE_REQ;
    std::memcpy(packet, &opcode, 2);
    packet[2] = channel;
    if (!m_pNetSender || !m_pNetSender->SendPacket(sizeof packet, packet))
        return false;
    m_byRequestedChannel = channel;
    return true;
}

bool CGamePacketGenerator::SendCharKeyUpdateReq(std::uint8_t count, const sSHORTCUT_UPDATE_DATA* records)
{
    std::uint8_t packet[3 + sizeof(sSHORTCUT_UPDATE_DATA) * QEL_MAX_SHORTCUT_RECORDS] = {};
    const std::uint16_t opcode = UG_CHAR_KEY_UPDATE_REQ;
    std::memcpy(packet, &opcode, 2);
    count = std::min<std::uint8_t>(count, QEL_MAX_SHORTCUT_RECORDS);
    packet[2] = count;
    if (records)
        std::memcpy(packet + 3, records, sizeof(sSHORTCUT_UPDATE_DATA) * count);
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CGamePacketGenerator::SendTeleportConfirmReq(bool accept, std::uint8_t proposalIndex)
{
    constexpr int kReply = 5377;
    CQelPacketLockManager* locks = API_GetSLPacketLockManager();
    if (locks && locks->IsLock(kReply))
        return false;
    if (locks)
        locks->Lock(kReply);
    std::uint8_t packet[4] = {};
    packet[2] = accept ? 1 : 0;
    packet[3] = proposalIndex;
    return SendBody(packet, UG_TELEPORT_CONFIRM_REQ);
}

bool CGamePacketGenerator::SendTutorialHintUpdateReq(std::uint32_t flags)
{
    std::uint8_t packet[6] = {};
    PutAt(packet, 2, flags);
    return SendBody(packet, UG_TUTORIAL_HINT_UPDATE_REQ);
}

bool CGamePacketGenerator::SendTutorialPlayQuitReq()
{
    return SendOpcode(UG_TUTORIAL_PLAY_QUIT_REQ);
}

bool CGamePacketGenerator::SendBattleDungeonLeaveReq()
{
    return SendOpcode(UG_BATTLE_DUNGEON_LEAVE_REQ);
}

bool CGamePacketGenerator::SendPartyResponseInvite(std::uint32_t response)
{
    std::uint8_t packet[3] = {};
    packet[2] = static_cast<std::uint8_t>(response);
    return SendBody(packet, UG_PARTY_RESPONSE_INVITATION);
}

bool CGamePacketGenerator::SendPartyCreate(const wchar_t* name)
{
    // Nine 16-bit units: a name of at most eight characters and its terminator.
    std::uint8_t packet[20] = {};
    char16_t units[9] = {};
    Vyr_ToWireText(units, name);
    std::memcpy(packet + 2, units, sizeof units);
    return SendBody(packet, UG_PARTY_CREATE_REQ);
}

bool CGamePacketGenerator::SendServerCommand(const wchar_t* command)
{
    char16_t units[256] = {};
    Vyr_ToWireText(units, command ? command : L"");
    const auto count = static_cast<std::uint16_t>(std::char_traits<char16_t>::length(units));
    std::uint8_t packet[4 + sizeof units] = {};
    std::memcpy(packet + 2, &count, 2);
    std::memcpy(packet + 4, units, 2 * std::size_t{count});
    return SendBytes(packet, 6 + 2 * count, UG_SERVER_COMMAND);
}

ESendResult CGamePacketGenerator::SendPartyInvite_Name(const wchar_t* name)
{
    // A 26-unit field that carries a 17-unit name.
    std::uint8_t packet[54] = {};
    char16_t units[26] = {};
    vyr_text::formatear(units, 17, L"%s", name ? name : L"");
    std::memcpy(packet + 2, units, sizeof units);
    return SendLocked(packet, UG_PARTY_INVITE_CHAR_NAME_REQ, 5156);
}

ESendResult CGamePacketGenerator::SendPartyInvite_CharID(std::uint32_t charId)
{
    std::uint8_t packet[24] = {};
    PutAt(packet, 2, charId);
    return SendLocked(packet, UG_PARTY_INVITE_CHARID_REQ, 5156);
}

ESendResult CGamePacketGenerator::SendPartyKickOut(std::uint32_t memberHandle)
{
    return SendU32Locked(UG_PARTY_KICK_OUT_REQ, memberHandle, 5148);
}

ESendResult CGamePacketGenerator::SendPartyChangeLeader(std::uint32_t memberHandle)
{
    return SendU32Locked(UG_PARTY_CHANGE_LEADER_REQ, memberHandle, 5150);
}

ESendResult CGamePacketGenerator::SendPartyKoldaDivision(std::uint8_t method)
{
    std::uint8_t packet[3] = {0, 0, method};
    return SendLocked(packet, UG_PARTY_CHANGE_KOLDA_LOOTING_METHOD_REQ, 5116);
}

ESendResult CGamePacketGenerator::SendPartyItemDivision(std::uint8_t method)
{
    std::uint8_t packet[3] = {0, 0, method};
    return SendLocked(packet, UG_PARTY_CHANGE_ITEM_LOOTING_METHOD_REQ, 5118);
}

ESendResult CGamePacketGenerator::SendGuildInviteReq(std::uint32_t targetHandle)
{
    return SendU32Locked(UG_GUILD_INVITE_REQ, targetHandle, 5243);
}

bool CGamePacketGenerator::SendPartyLeave()
{
    return SendOpcode(UG_PARTY_LEAVE_REQ);
}

bool CGamePacketGenerator::SendFreeBattleAcceptRes(std::uint8_t accept)
{
    std::uint8_t packet[3] = {};
    packet[2] = accept;
    return SendBody(packet, UG_FREEBATTLE_ACCEPT_RES);
}

bool CGamePacketGenerator::SendTradeOkReq(std::uint32_t requester, std::uint8_t accept)
{
    std::uint8_t packet[7] = {};
    std::memcpy(packet + 2, &requester, 4);
    packet[6] = accept;
    return SendBody(packet, UG_TRADE_OK_REQ);
}

bool CGamePacketGenerator::SendGuildCreateReq(std::uint32_t npcHandle, const wchar_t* name)
{
    std::uint8_t packet[40] = {};
    PutAt(packet, 2, npcHandle);
    char16_t units[17] = {};
    Vyr_ToWireText(units, name);
    std::memcpy(packet + 6, units, sizeof units);
    return SendBody(packet, UG_GUILD_CREATE_REQ);
}

bool CGamePacketGenerator::SendGuildFunctionAddReq(std::uint32_t npcHandle, std::uint8_t function)
{
    std::uint8_t packet[7] = {};
    PutAt(packet, 2, npcHandle);
    packet[6] = function;
    return SendBody(packet, UG_GUILD_FUNCTION_ADD_REQ);
}

bool CGamePacketGenerator::SendGuildGiveKolda(std::uint32_t npcHandle, std::uint32_t amount)
{
    std::uint8_t packet[10] = {};
    PutAt(packet, 2, npcHandle);
    PutAt(packet, 6, amount);
    return SendBody(packet, UG_GUILD_GIVE_ZENNY);
}

bool CGamePacketGenerator::SendDojo_CreateReq(std::uint32_t npcHandle)
{
    std::uint8_t packet[6] = {};
    PutAt(packet, 2, npcHandle);
    return SendBody(packet, UG_DOJO_CREATE_REQ);
}

bool CGamePacketGenerator::SendDojo_FunctionAddReq(std::uint32_t npcHandle, std::uint8_t function, std::uint8_t bag,
                                                   std::uint8_t slot)
{
    std::uint8_t packet[9] = {};
    PutAt(packet, 2, npcHandle);
    packet[6] = function;
    packet[7] = bag;
    packet[8] = slot;
    return SendBody(packet, UG_DOJO_FUNCTION_ADD_REQ);
}

bool CGamePacketGenerator::SendDojo_ScrambleReq(std::uint32_t npcHandle)
{
    std::uint8_t packet[6] = {};
    PutAt(packet, 2, npcHandle);
    return SendBody(packet, UG_DOJO_SCRAMBLE_REQ);
}

bool CGamePacketGenerator::SendDojo_ScrambleResponseReq(bool accept)
{
    std::uint8_t packet[3] = {};
    packet[2] = accept ? 1 : 0;
    return SendBody(packet, UG_DOJO_SCRAMBLE_RESPONSE_REQ);
}

bool CGamePacketGenerator::SendPortalReq(std::uint32_t npcHandle, std::uint8_t portalIndex)
{
    std::uint8_t packet[7] = {};
    PutAt(packet, 2, npcHandle);
    packet[6] = portalIndex;
    return SendBody(packet, UG_PORTAL_REQ);
}

ESendResult CGamePacketGenerator::SendWarFogUpdateReq(std::uint32_t warFogIndex)
{
    return SendU32Locked(UG_WAR_FOG_UPDATE_REQ, warFogIndex, 5500);
}

ESendResult CGamePacketGenerator::SendU32Locked(std::uint16_t opcode, std::uint32_t value, int reply)
{
    std::uint8_t packet[6] = {};
    PutAt(packet, 2, value);
    return SendLocked(packet, opcode, reply);
}

ESendResult CGamePacketGenerator::SendMailStartReq(std::uint32_t handle)
{
    return SendU32Locked(UG_MAIL_START_REQ, handle, 5297);
}

bool CGamePacketGenerator::SendBankBuy(std::uint32_t npcHandle, std::uint8_t first, std::uint8_t warehouseIndex)
{
    std::uint8_t packet[8] = {};
    PutAt(packet, 2, npcHandle);
    packet[6] = first;
    packet[7] = warehouseIndex;
    return SendBody(packet, UG_BANK_BUY_REQ);
}

bool CGamePacketGenerator::SendCashItemMoveReq(std::uint64_t itemId)
{
    std::uint8_t packet[10] = {};
    PutAt(packet, 2, itemId);
    return SendBody(packet, UG_CASHITEM_MOVE_REQ);
}

bool CGamePacketGenerator::SendCashItemUseReq(std::uint64_t itemId)
{
    std::uint8_t packet[10] = {};
    PutAt(packet, 2, itemId);
    return SendBody(packet, UG_CASHITEM_USE_REQ);
}
bool CGamePacketGenerator::SendClientInfoNfy(bool flag)
{
    std::uint8_t packet[11] = {};
    const std::uint16_t opcode = 4325;
    const float appTime = CQelTimer::GetAppTime();
    std::memcpy(packet, &opcode, 2);
    std::memcpy(packet + 2, &appTime, 4);
    packet[6] = flag ? 1 : 0;
    return m_pNetSender && m_pNetSender->SendPacket(sizeof packet, packet);
}

namespace {
// NPC handle, then the two positions and, for a stack, the count.
template <std::size_t N>
void PutWarehouseMove(std::uint8_t (&packet)[N], std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos,
                      std::uint8_t destPlace, std::uint8_t destPos)
{
    std::memcpy(packet + 2, &npcHandle, sizeof npcHandle);
    packet[6] = srcPlace;
    packet[7] = srcPos;
    packet[8] = destPlace;
    packet[9] = destPos;
}
} // namespace

ESendResult CGamePacketGenerator::SendBankMove(std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos,
                                               std::uint8_t destPlace, std::uint8_t destPos)
{
    std::uint8_t packet[10] = {};
    PutWarehouseMove(packet, npcHandle, srcPlace, srcPos, destPlace, destPos);
    return SendLocked(packet, UG_BANK_MOVE_REQ, 5179);
}

ESendResult CGamePacketGenerator::SendGuildWarehouseMoveReq(std::uint32_t npcHandle, std::uint8_t srcPlace,
                                                            std::uint8_t srcPos, std::uint8_t destPlace,
                                                            std::uint8_t destPos)
{
    std::uint8_t packet[10] = {};
    PutWarehouseMove(packet, npcHandle, srcPlace, srcPos, destPlace, destPos);
    return SendLocked(packet, UG_GUILD_BANK_MOVE_REQ, 5508);
}

ESendResult CGamePacketGenerator::SendBankMoveStack(std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos,
                                                    std::uint8_t destPlace, std::uint8_t destPos, std::uint8_t count)
{
    std::uint8_t packet[11] = {};
    PutWarehouseMove(packet, npcHandle, srcPlace, srcPos, destPlace, destPos);
    packet[10] = count;
    return SendLocked(packet, UG_BANK_MOVE_STACK_REQ, 5180);
}

ESendResult CGamePacketGenerator::SendGuildWarehouseMoveStackReq(std::uint32_t npcHandle, std::uint8_t srcPlace,
                                                                 std::uint8_t srcPos, std::uint8_t destPlace,
                                                                 std::uint8_t destPos, std::uint8_t count)
{
    std::uint8_t packet[11] = {};
    PutWarehouseMove(packet, npcHandle, srcPlace, srcPos, destPlace, destPos);
    packet[10] = count;
    return SendLocked(packet, UG_GUILD_BANK_MOVE_STACK_REQ, 5509);
}

// The openings: nothing without the held flag, else a body with the NPC's handle.
ESendResult CGamePacketGenerator::SendOpening(std::uint16_t opcode, int reply, std::uint32_t npcHandle,
                                              const std::uint8_t* kind, int* held)
{
    if (!held)
        return ESendResult::Held;
    std::uint8_t packet[7] = {};
    PutAt(packet, 2, npcHandle);
    if (kind)
        packet[6] = *kind;
    return SendHeldFlagged(SendLockedBytes(packet, kind ? 7 : 6, opcode, reply), held);
}

ESendResult CGamePacketGenerator::SendBankStart(std::uint32_t npcHandle, int* held)
{
    return SendOpening(UG_BANK_START_REQ, 5178, npcHandle, nullptr, held);
}

ESendResult CGamePacketGenerator::SendNPCShopStartReq(std::uint32_t npcHandle, std::uint8_t shopKind, int* held)
{
    return SendOpening(UG_SHOP_START_REQ, 5141, npcHandle, &shopKind, held);
}

ESendResult CGamePacketGenerator::SendEventItemShopStartReq(std::uint32_t npcHandle, int* held)
{
    return SendOpening(UG_SHOP_EVENTITEM_START_REQ, 5363, npcHandle, nullptr, held);
}

ESendResult CGamePacketGenerator::SendBankDeleteItem(std::uint8_t place, std::uint8_t pos, int* held)
{
    return SendHeldFlagged(SendPlaceLocked(UG_BANK_ITEM_DELETE_REQ, place, pos, 5186), held);
}

ESendResult CGamePacketGenerator::SendBankKolda(std::uint32_t npcHandle, std::uint32_t amount, bool deposit)
{
    std::uint8_t packet[11] = {};
    PutAt(packet, 2, npcHandle);
    PutAt(packet, 6, amount);
    packet[10] = deposit ? 1 : 0;
    return SendLocked(packet, UG_BANK_KOLDA_REQ, 5184);
}

ESendResult CGamePacketGenerator::SendGuildWarehouseKoldaReq(std::uint32_t npcHandle, std::uint32_t amount, int deposit)
{
    std::uint8_t packet[11] = {};
    PutAt(packet, 2, npcHandle);
    PutAt(packet, 6, amount);
    packet[10] = deposit ? 1 : 0;
    return SendLocked(packet, UG_GUILD_BANK_KOLDA_REQ, 5513);
}

ESendResult CGamePacketGenerator::SendTradeKoldaUpdateReq(std::uint32_t targetHandle, std::uint32_t amount)
{
    std::uint8_t packet[10] = {};
    PutAt(packet, 2, targetHandle);
    PutAt(packet, 6, amount);
    return SendLocked(packet, UG_TRADE_KOLDA_UPDATE_REQ, 5235);
}

bool CGamePacketGenerator::SendPartyShareTargetReq(std::uint8_t slot, std::uint32_t targetHandle)
{
    std::uint8_t packet[7] = {0, 0, slot};
    PutAt(packet, 3, targetHandle);
    return SendBody(packet, UG_PARTY_SHARETARGET_REQ);
}

bool CGamePacketGenerator::SendPCInfoView(std::uint32_t targetHandle)
{
    std::uint8_t packet[6] = {};
    PutAt(packet, 2, targetHandle);
    return SendBody(packet, UG_GAUGEL_EQUIP_CHECK_REQ);
}

ESendResult CGamePacketGenerator::SendGuildChangeNameReq(const wchar_t* name, std::uint8_t place, std::uint8_t pos)
{
    std::uint8_t packet[38] = {};
    char16_t units[17] = {};
    Vyr_ToWireText(units, name);
    std::memcpy(packet + 2, units, sizeof units);
    packet[36] = place;
    packet[37] = pos;
    return SendLocked(packet, UG_GUILD_CHANGE_NAME_REQ, 5519);
}
