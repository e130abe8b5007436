// The game server's request builder. Each Send builds its packed body and
// sends it through the game net sender.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelPacketGenerator.h"

#include <cstdint>

struct sSHORTCUT_UPDATE_DATA;

class CGamePacketGenerator : public CQelPacketGenerator
{
public:
    explicit CGamePacketGenerator(CQelNetSender* sender) : CQelPacketGenerator(sender) {}

    bool SendGameEnterReq(std::uint32_t accountId, std::uint32_t charId, const std::uint8_t* key, bool tutorial);
    bool SendEnterWorld();
    // 4040: asks the game server for the chat server's key.
    bool SendAuthKeyCommunityServerReq();
    bool SendCharReadyForCommunityServerNfy();
    bool SendGameLeaveReq();
    bool SendCharServerExitReq();
    bool SendServerChangeReq();
    // The channel of the last change request sent; 255 before one.
    std::uint8_t GetRequestedChannel() const { return m_byRequestedChannel; }
    bool SendChannelChangeReq(std::uint8_t channel);
    // 4240: the key bindings that differ from the server's, in a 100-record area.
    bool SendCharKeyUpdateReq(std::uint8_t count, const sSHORTCUT_UPDATE_DATA* records);
    // Answers of the message boxes.
    bool SendCharRevivalReq(std::uint8_t type);
    // False while the revival reply is awaited; the request itself takes no lock.
    bool SendCharCrescentTumoRevivalReq(std::uint8_t place, std::uint8_t pos);
    // False while the reply is awaited; sending takes its lock.
    bool SendTeleportConfirmReq(bool accept, std::uint8_t proposalIndex);
    bool SendTutorialPlayQuitReq();
    bool SendBattleDungeonLeaveReq();
    bool SendPartyResponseInvite(std::uint32_t response);
    bool SendPartyCreate(const wchar_t* name);
    bool SendPartyLeave();
    bool SendFreeBattleAcceptRes(std::uint8_t accept);
    bool SendTradeOkReq(std::uint32_t requester, std::uint8_t accept);
    bool SendGuildCreateReq(std::uint32_t npcHandle, const wchar_t* name);
    bool SendGuildFunctionAddReq(std::uint32_t npcHandle, std::uint8_t function);
    bool SendGuildGiveKolda(std::uint32_t npcHandle, std::uint32_t amount);
    bool SendDojo_CreateReq(std::uint32_t npcHandle);
    bool SendDojo_FunctionAddReq(std::uint32_t npcHandle, std::uint8_t function, std::uint8_t bag, std::uint8_t slot);
    bool SendDojo_ScrambleReq(std::uint32_t npcHandle);
    bool SendDojo_ScrambleResponseReq(bool accept);
    bool SendPortalReq(std::uint32_t npcHandle, std::uint8_t portalIndex);
    ESendResult SendWarFogUpdateReq(std::uint32_t warFogIndex);
    bool SendBankBuy(std::uint32_t npcHandle, std::uint8_t first, std::uint8_t warehouseIndex);
    bool SendSkillInitReq(std::uint32_t npcHandle);
    bool SendSkillResetPlusReq(std::uint8_t bag, std::uint8_t slot);
    bool SendItemSealExtractReq(std::uint8_t bag, std::uint8_t slot);
    bool SendItemSocketDestroyBeadReq(std::uint8_t bag, std::uint8_t slot);
    ESendResult SendItemMoveReq(std::uint8_t srcPlace, std::uint8_t srcPos, std::uint8_t destPlace, std::uint8_t destPos);
    ESendResult SendBankMove(std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos, std::uint8_t destPlace,
                      std::uint8_t destPos);
    ESendResult SendGuildWarehouseMoveReq(std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos,
                                   std::uint8_t destPlace, std::uint8_t destPos);
    ESendResult SendItemStackMoveReq(std::uint8_t srcPlace, std::uint8_t srcPos, std::uint8_t destPlace, std::uint8_t destPos,
                              std::uint8_t count);
    ESendResult SendBankMoveStack(std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos, std::uint8_t destPlace,
                           std::uint8_t destPos, std::uint8_t count);
    ESendResult SendGuildWarehouseMoveStackReq(std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos,
                                        std::uint8_t destPlace, std::uint8_t destPos, std::uint8_t count);
    ESendResult SendQuestItemMoveReq(std::uint8_t srcSlot, std::uint8_t destSlot);
    ESendResult SendBankKolda(std::uint32_t npcHandle, std::uint32_t amount, bool deposit);
    ESendResult SendGuildWarehouseKoldaReq(std::uint32_t npcHandle, std::uint32_t amount, int deposit);
    // The amount is the new total offered.
    ESendResult SendTradeKoldaUpdateReq(std::uint32_t targetHandle, std::uint32_t amount);
    bool SendPartyShareTargetReq(std::uint8_t slot, std::uint32_t targetHandle);
    bool SendPCInfoView(std::uint32_t targetHandle);
    ESendResult SendItemExchangeReq(std::uint32_t handle, std::uint8_t first, std::uint8_t second, std::uint8_t third);
    ESendResult SendGuildChangeNameReq(const wchar_t* name, std::uint8_t place, std::uint8_t pos);
    bool SendCashItemMoveReq(std::uint64_t itemId);
    bool SendCashItemUseReq(std::uint64_t itemId);
    // 4325: the application time, the flag and a zero word.
    bool SendClientInfoNfy(bool flag);

private:
    std::uint8_t m_byRequestedChannel = 255;
    bool SendOpcode(std::uint16_t opcode);
    template <std::size_t N>
    bool SendBody(std::uint8_t (&packet)[N], std::uint16_t opcode);
    template <std::size_t N>
    ESendResult SendLocked(std::uint8_t (&packet)[N], std::uint16_t opcode, int reply);
};
