// The game server's request builder. Each Send fills its request's layout
// and sends the body it writes through the game net sender.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelPacketGenerator.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

struct sSHOP_BUY_CART;
struct sSHOP_SELL_CART;

// Where an item lies: its handle, container and slot.
struct sITEM_POSITION_DATA {
    std::uint32_t hItem;
    std::uint8_t byPlace;
    std::uint8_t byPos;
};

class CQelBodyWriter;
struct sSHORTCUT_UPDATE_DATA;

class CGamePacketGenerator : public CQelPacketGenerator
{
public:
    explicit CGamePacketGenerator(CQelNetSender* sender) : CQelPacketGenerator(sender) {}

    ESendResult SendGameEnterReq(std::uint32_t accountId, std::uint32_t charId, const std::uint8_t* key, bool tutorial);
    ESendResult SendEnterWorld();
    // UG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ: asks the game server for the chat server's key.
    ESendResult SendAuthKeyCommunityServerReq();
    ESendResult SendCharReadyForCommunityServerNfy();
    ESendResult SendGameLeaveReq();
    ESendResult SendCharServerExitReq();
    ESendResult SendServerChangeReq();
    // The channel of the last change request sent; 255 before one.
    std::uint8_t GetRequestedChannel() const { return m_byRequestedChannel; }
    ESendResult SendChannelChangeReq(std::uint8_t channel);
    // UG_CHAR_KEY_UPDATE_REQ: the key bindings that differ from the server's, in an area
    // of QEL_MAX_SHORTCUT_RECORDS records.
    ESendResult SendCharKeyUpdateReq(std::uint8_t count, const sSHORTCUT_UPDATE_DATA* records);
    // Answers of the message boxes.
    ESendResult SendTeleportConfirmReq(bool accept, std::uint8_t proposalIndex);
    // UG_TUTORIAL_HINT_UPDATE_REQ: the help milestones met, one bit each.
    ESendResult SendTutorialHintUpdateReq(std::uint32_t flags);
    ESendResult SendTutorialPlayQuitReq();
    ESendResult SendBattleDungeonLeaveReq();
    ESendResult SendPartyResponseInvite(std::uint32_t response);
    ESendResult SendPartyCreate(const wchar_t* name);
    // UG_PARTY_INVITE_CHAR_NAME_REQ: invites a player by name; at most 16 units of it leave.
    ESendResult SendPartyInvite_Name(const wchar_t* name);
    ESendResult SendPartyInvite_CharID(std::uint32_t charId);
    ESendResult SendPartyKickOut(std::uint32_t memberHandle);
    ESendResult SendPartyChangeLeader(std::uint32_t memberHandle);
    ESendResult SendPartyKoldaDivision(std::uint8_t method);
    ESendResult SendPartyItemDivision(std::uint8_t method);
    ESendResult SendGuildInviteReq(std::uint32_t targetHandle);
    // A typed "@" line as it stands: its units (at most 255) and their terminator.
    ESendResult SendServerCommand(const wchar_t* command);
    ESendResult SendPartyLeave();
    ESendResult SendFreeBattleAcceptRes(std::uint8_t accept);
    ESendResult SendTradeOkReq(std::uint32_t requester, std::uint8_t accept);
    ESendResult SendGuildCreateReq(std::uint32_t npcHandle, const wchar_t* name);
    ESendResult SendGuildFunctionAddReq(std::uint32_t npcHandle, std::uint8_t function);
    ESendResult SendGuildGiveKolda(std::uint32_t npcHandle, std::uint32_t amount);
    ESendResult SendDojo_CreateReq(std::uint32_t npcHandle);
    ESendResult SendDojo_FunctionAddReq(std::uint32_t npcHandle, std::uint8_t function, std::uint8_t bag,
                                        std::uint8_t slot);
    ESendResult SendDojo_ScrambleReq(std::uint32_t npcHandle);
    ESendResult SendDojo_ScrambleResponseReq(bool accept);
    ESendResult SendPortalReq(std::uint32_t npcHandle, std::uint8_t portalIndex);
    // Held while an earlier registration awaits its reply.
    ESendResult SendPortalAddReq(std::uint32_t npcHandle);
    ESendResult SendBusWorldMapStatus(bool open);
    ESendResult SendWarFogUpdateReq(std::uint32_t warFogIndex);
    // The mailbox's object, or 0xFFFFFFFF when the mail opens without one.
    ESendResult SendMailStartReq(std::uint32_t handle);
    ESendResult SendBankBuy(std::uint32_t npcHandle, std::uint8_t first, std::uint8_t warehouseIndex);
    // The shop and warehouse openings send only when asked for the held flag:
    // without it they send nothing; with it they write 1 when held, 0 when not.
    ESendResult SendBankStart(std::uint32_t npcHandle, int* held);
    ESendResult SendNPCShopStartReq(std::uint32_t npcHandle, std::uint8_t shopKind, int* held);
    ESendResult SendEventItemShopStartReq(std::uint32_t npcHandle, int* held);
    ESendResult SendBankDeleteItem(std::uint8_t place, std::uint8_t pos, int* held);
    ESendResult SendBankMove(std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos,
                             std::uint8_t destPlace, std::uint8_t destPos);
    ESendResult SendGuildWarehouseMoveReq(std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos,
                                          std::uint8_t destPlace, std::uint8_t destPos);
    ESendResult SendBankMoveStack(std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos,
                                  std::uint8_t destPlace, std::uint8_t destPos, std::uint8_t count);
    ESendResult SendGuildWarehouseMoveStackReq(std::uint32_t npcHandle, std::uint8_t srcPlace, std::uint8_t srcPos,
                                               std::uint8_t destPlace, std::uint8_t destPos, std::uint8_t count);
    ESendResult SendBankKolda(std::uint32_t npcHandle, std::uint32_t amount, bool deposit);
    ESendResult SendGuildWarehouseKoldaReq(std::uint32_t npcHandle, std::uint32_t amount, int deposit);
    // The amount is the new total offered.
    ESendResult SendTradeKoldaUpdateReq(std::uint32_t targetHandle, std::uint32_t amount);

    // Items, quick slots, quick teleport, skills and buffs, the avatar's own
    // state. A request held by its reply's lock sends nothing; the two that
    // take an out flag also write 1 to it then, 0 otherwise.
    ESendResult SendItemMoveReq(std::uint8_t srcPlace, std::uint8_t srcPos, std::uint8_t destPlace,
                                std::uint8_t destPos);
    ESendResult SendItemStackMoveReq(std::uint8_t srcPlace, std::uint8_t srcPos, std::uint8_t destPlace,
                                     std::uint8_t destPos, std::uint8_t count);
    ESendResult SendItemDeleteReq(std::uint8_t place, std::uint8_t pos, int* held);
    // A third item of 255, 255: the upgrade dialog holds none.
    ESendResult SendItemUpgradeReq(std::uint32_t npcHandle, std::uint8_t itemPlace, std::uint8_t itemPos,
                                   std::uint8_t stonePlace, std::uint8_t stonePos, std::uint8_t thirdPlace,
                                   std::uint8_t thirdPos);
    // An option of 0xFFFF: none chosen.
    ESendResult SendItemChangeOptionReq(std::uint8_t itemPlace, std::uint8_t itemPos, std::uint8_t kitPlace,
                                        std::uint8_t kitPos, std::uint16_t option);
    ESendResult SendItemChangeBattleAttributeReq(std::uint32_t npcHandle, std::uint8_t itemPlace, std::uint8_t itemPos,
                                                 std::uint8_t additivePlace, std::uint8_t additivePos,
                                                 std::uint8_t attribute);
    ESendResult SendItemSealReq(std::uint8_t itemPlace, std::uint8_t itemPos, std::uint8_t sealPlace,
                                std::uint8_t sealPos);
    ESendResult SendItemSealExtractReq(std::uint8_t place, std::uint8_t pos);
    ESendResult SendItemRepair(std::uint32_t npcHandle, std::uint8_t place, std::uint8_t pos);
    ESendResult SendItemAllRepair(std::uint32_t npcHandle);
    ESendResult SendItemIdentification(std::uint8_t place, std::uint8_t pos);
    // Identification at an NPC shop.
    ESendResult SendItemIdentifyReq(std::uint32_t npcHandle, std::uint8_t place, std::uint8_t pos);
    ESendResult SendItemDisassembleReq(std::uint8_t place, std::uint8_t pos);
    ESendResult SendItemSocketInsertBeadReq(std::uint8_t beadPlace, std::uint8_t beadPos, std::uint8_t targetPlace,
                                            std::uint8_t targetPos);
    ESendResult SendItemSocketDestroyBeadReq(std::uint8_t place, std::uint8_t pos);
    ESendResult SendItemExchangeReq(std::uint32_t handle, std::uint8_t first, std::uint8_t second, std::uint8_t third);
    // A known world item or money pile is marked as asked for.
    ESendResult SendPickUpWorldItemReq(std::uint32_t itemHandle);
    ESendResult SendPickUpWorldKoldaReq(std::uint32_t koldaHandle);
    ESendResult SendQuestItemMoveReq(std::uint8_t srcSlot, std::uint8_t destSlot);
    ESendResult SendQuestItemDeleteReq(std::uint8_t slot, int* held);
    // Kind 0 item, 1 skill, 2 combo skill, 3 action skill; place and position
    // 255 for skills. An id past the four bars of 12 is reported and sent.
    ESendResult SendSetIconToQuickSlot(std::uint32_t tblidx, std::uint8_t slotId, std::uint8_t kind, std::uint8_t place,
                                       std::uint8_t pos);
    ESendResult SendUnsetIconFromQuickSlot(std::uint8_t slotId);
    ESendResult SendQuickTeleportLoadReq(std::uint8_t place, std::uint8_t pos);
    ESendResult SendQuickTeleportUpdateReq(std::uint32_t itemHandle, std::uint8_t slot);
    ESendResult SendQuickTeleportDelReq(std::uint32_t itemHandle, std::uint8_t slot);
    ESendResult SendQuickTeleportUseReq(std::uint32_t itemHandle, std::uint8_t slot);
    ESendResult SendSkillLearnReq(std::uint32_t skill);
    ESendResult SendSkillLearnByItemReq(std::uint8_t place, std::uint8_t pos);
    ESendResult SendSkillUpgradeReq(std::uint8_t skillSlot);
    ESendResult SendSkillRpBonusSettingReq(std::uint8_t skillSlot, std::uint8_t bonusType, int automatic);
    ESendResult SendBuffDropReq(std::uint8_t buffIndex, std::uint8_t buffType, std::uint32_t buffTblidx);
    ESendResult SendSkillInitReq(std::uint32_t npcHandle);
    ESendResult SendSkillResetPlusReq(std::uint8_t place, std::uint8_t pos);
    ESendResult SendCharRevivalReq(std::uint8_t type);
    // False while the revival reply is awaited; the request itself takes no lock.
    ESendResult SendCharCrescentTumoRevivalReq(std::uint8_t place, std::uint8_t pos);
    // The name goes out as at most 16 units.
    ESendResult SendCharRenameReq(const wchar_t* name, std::uint8_t place, std::uint8_t pos);
    ESendResult SendTransformCancelReq();
    ESendResult SendCharKnockDownReleaseNfy();
    ESendResult SendCharTitleSelectReq(std::uint32_t title);
    // The away switch (on or off), locked until its reply.
    ESendResult SendCharAwayReq(bool away);
    // The power-reading device's measurement of an object; no lock.
    ESendResult SendGaugelMeasure(std::uint32_t targetHandle);
    // An invitation of the player with this handle, locked until its reply.
    ESendResult SendPartyInvite(std::uint32_t targetHandle);

    ESendResult SendPartyShareTargetReq(std::uint8_t slot, std::uint32_t targetHandle);
    ESendResult SendPCInfoView(std::uint32_t targetHandle);
    ESendResult SendGuildChangeNameReq(const wchar_t* name, std::uint8_t place, std::uint8_t pos);
    // The cash shop's visit, purchases and gifts, and the cash-item store's
    // moves into the bag and uses in place; each locked until its reply.
    ESendResult SendCashItemMoveReq(std::uint64_t itemId);
    ESendResult SendCashItemUseReq(std::uint64_t itemId);
    ESendResult SendCashItemQMXShopStartReq();
    ESendResult SendCashItemQMXShopEndReq();
    ESendResult SendCashItemQMXShopRefreshReq();
    ESendResult SendCashItemQMXShopBuyReq(std::uint32_t productIndex);
    // The recipient goes out as at most 16 units.
    ESendResult SendCashItemQMXShopGiftReq(std::uint32_t productIndex, const wchar_t* recipient);
    // UG_CLIENT_INFO_NFY: the application time, the flag and a zero word.
    ESendResult SendClientInfoNfy(bool flag);
    // The item services: the renewal of a time-limited item (its serial and its record's index).
    ESendResult SendDurationRenewReq(std::uint32_t itemSerial, std::uint32_t itemIndex);

    // The NPC conversation menu's requests.
    ESendResult SendGuildWarehouseStart_Req(std::uint32_t npcHandle);
    ESendResult SendBankLoadReq(std::uint32_t npcHandle);
    ESendResult SendTolvarTrevikInfoReq();
    ESendResult SendShopGambleBuyReq(std::uint32_t npcHandle);
    // The mailbox: the mail text is cut to 128 units and sent without its
    // unused rest; no item sends zeros; the days are kept between 1 and 10.
    ESendResult SendMailSendReq(std::uint32_t mailbox, const wchar_t* recipient, const wchar_t* text,
                                std::uint8_t mailType, const sITEM_POSITION_DATA* item, std::uint32_t kolda,
                                std::uint8_t days);
    ESendResult SendMailReadReq(std::uint32_t mailbox, std::uint32_t mailId);
    ESendResult SendMailDelReq(std::uint32_t mailbox, std::uint32_t mailId);
    ESendResult SendMailReturnReq(std::uint32_t mailbox, std::uint32_t mailId);
    ESendResult SendMailReloadReq(std::uint32_t mailbox);
    ESendResult SendMailItemReceiveReq(std::uint32_t mailbox, std::uint32_t mailId);
    ESendResult SendMailLockReq(std::uint32_t mailbox, std::uint32_t mailId, bool lock);
    // At most 6 ids, the ones checked on one page of the box.
    ESendResult SendMailMultiDelReq(std::uint32_t mailbox, std::uint8_t count, const std::uint32_t* mailIds);

    // The guild's emblem (layer and colour of each of its three parts, in
    // that order) and the guild warehouse's closing.
    ESendResult SendGuildCreateEmblemReq(const std::uint8_t (&emblem)[6]);
    ESendResult SendGuildChangeEmblemReq(const std::uint8_t (&emblem)[6]);
    ESendResult SendGuildWarehouseEnd();
    // The NPC boards' entries and the party dungeon's choices.
    ESendResult SendTimeQuestEnterReq(std::uint32_t npcHandle, std::uint8_t difficulty);
    ESendResult SendUltimateDungeonEnterReq(std::uint32_t npcHandle, std::uint8_t difficulty);
    ESendResult SendBattleDungeonEnterReq(std::uint32_t npcHandle, std::uint32_t itemHandle);
    ESendResult SendPartyDungeonChangeReq(std::uint32_t difficulty);
    ESendResult SendPartyDungeonInitReq();
    ESendResult SendPartySelectStateReq(std::uint8_t choice);
    // The rank battle: the arena board (0 individual, 1 party), joining the
    // board's entry and leaving the joined one.
    ESendResult SendRBInfoReq(std::uint8_t battleMode);
    ESendResult SendRBJoinReq(std::uint32_t npcHandle, std::uint32_t entry);
    ESendResult SendRBLeaveReq(std::uint32_t entry);

    // The game master's tournament tools; each fails, sending nothing, for a
    // character that is no game master.
    ESendResult SendGMTolvarServerEnterReq();
    ESendResult SendGMTolvarServerLeaveReq();
    // 1 the team matches, 0 the individual ones.
    ESendResult SendGMTolvarMatchProgressInfoReq(std::uint8_t matchType);
    ESendResult SendGMTolvarMatchArenaEnterReq(std::uint8_t matchType, std::uint8_t stage1, std::uint8_t stage2,
                                               std::uint8_t matchIndex);
    ESendResult SendGMTolvarMatchArenaLeaveReq();

    // The tournament's entries (a team's name is cut to 20 units) and the
    // prize winners' names; the names' requests wait one at a time for their reply.
    ESendResult SendTolvarJoinIndividualReq();
    ESendResult SendTolvarJoinTeamInfoReq();
    ESendResult SendTolvarJoinTeamReq(const wchar_t* teamName);
    ESendResult SendTolvarPrizeWinnerNameReq();
    ESendResult SendTolvarPrizeTeamWinnerNameReq();
    // One craft of a recipe at the object that offered it, with the bag
    // positions (container type, slot) of its registered materials; at most
    // five pairs are sent.
    ESendResult SendQuiboMixItemCreateReq(std::uint32_t objectSerial, std::uint32_t recipeIdx,
                                          std::uint8_t materialCount, const std::uint8_t (*pairs)[2]);

    // The auction house: a list site of the sales that match the filters (255:
    // none), of all sales (list kind 0) or of the avatar's own (1); the search
    // text is cut to 64 units.
    ESendResult SendAuctionHouseListReq(std::uint32_t charId, const wchar_t* name, std::uint8_t classFilter,
                                        std::uint8_t categoryFilter, std::uint8_t itemTypeFilter, std::uint8_t minLevel,
                                        std::uint8_t maxLevel, std::uint8_t rankFilter, std::uint32_t site,
                                        std::uint8_t sortType, std::uint8_t page);
    // The place is the bag's index among the avatar's bags plus 1.
    ESendResult SendAuctionHouseSellReq(std::uint32_t price, std::uint8_t place, std::uint8_t position,
                                        std::uint8_t count, std::uint8_t period);
    ESendResult SendAuctionHouseSellCancelReq(std::uint64_t auctionId);
    ESendResult SendAuctionHouseBuyReq(std::uint64_t auctionId);

    // The NPC shop, the event-item shop, a trade between players and the
    // warehouse's closing. A cart of 12 lines skips its absent and empty lines;
    // a cart without a line sends nothing and reports sent.
    ESendResult SendNPCShopBuy(std::uint32_t npcHandle, const sSHOP_BUY_CART* const (&lines)[12]);
    ESendResult SendNPCShopSell(std::uint32_t npcHandle, const sSHOP_SELL_CART* const (&lines)[12]);
    ESendResult SendNPCShopClose();
    ESendResult SendEventItemShopBuyReq(std::uint32_t npcHandle, const sSHOP_BUY_CART* const (&lines)[12]);
    ESendResult SendEventItemShopEndReq();
    ESendResult SendTradeStartReq(std::uint32_t targetHandle);
    ESendResult SendTradeAddReq(std::uint32_t targetHandle, std::uint32_t itemHandle, std::uint8_t count);
    ESendResult SendTradeDelReq(std::uint32_t targetHandle, std::uint32_t itemHandle);
    ESendResult SendTradeUpdateItem(std::uint32_t targetHandle, std::uint32_t itemHandle, std::uint8_t count);
    // The counter is the trade cart's; the flag confirms (1) or takes the confirmation back (0).
    ESendResult SendTradeEndReq(std::uint32_t targetHandle, std::uint32_t counter, bool confirm);
    ESendResult SendTradeCancelReq(std::uint32_t targetHandle);
    ESendResult SendBankEnd();
    // The free battle: a challenge to the player of that handle.
    ESendResult SendFreeBattleChallengeReq(std::uint32_t targetHandle);
    // The collection event's altar (its seven items, the reward chosen), the
    // dice, and the dojo NPC's information.
    ESendResult SendZRXCheckReq(std::uint32_t altarHandle, const sITEM_POSITION_DATA (&items)[7]);
    ESendResult SendZRXRewardReq(std::uint32_t altarHandle, std::uint32_t reward);
    ESendResult SendRoolReq();
    ESendResult SendItemDiceReq(std::uint32_t handle, std::uint8_t value);
    ESendResult SendDojo_NPCInfoReq(std::uint32_t npcHandle);

    // The private shops: the own shop's opening (name cut to 32 units, notice to 64 and sent without its
    // unused rest), closing and leaving, its slots and prices; another's shop visited, its slots chosen
    // (1 select, 2 let go) and bought (the slots other than 255 leave packed to the front).
    ESendResult SendPrivateShopExitReq();
    ESendResult SendPrivateShopOpenReq(const wchar_t* name, const wchar_t* notice, bool away);
    ESendResult SendPrivateShopCloseReq();
    ESendResult SendPrivateShopEnterReq(std::uint32_t ownerHandle);
    ESendResult SendPrivateShopLeaveReq(std::uint32_t ownerHandle);
    ESendResult SendPrivateShopItemInsertReq(std::uint8_t shopSlot, std::uint8_t place, std::uint8_t pos);
    ESendResult SendPrivateShopItemUpdateReq(std::uint8_t shopSlot, std::uint32_t price);
    ESendResult SendPrivateShopItemDeleteReq(std::uint8_t shopSlot);
    ESendResult SendPrivateShopItemSelectReq(std::uint32_t ownerHandle, std::uint8_t shopSlot, std::uint8_t select);
    ESendResult SendPrivateShopItemBuyingReq(std::uint32_t ownerHandle, const std::uint8_t (&shopSlots)[12]);
    // The point shop's cart: the first count lines (at most 12) of the caller's array.
    ESendResult SendShopZinTorItemBuyReq(std::uint8_t count, const sSHOP_BUY_CART* lines);
    ESendResult SendShopZinTorItemEndReq();

private:
    std::uint8_t m_byRequestedChannel = 255;
    ESendResult SendOpcode(std::uint16_t opcode);
    // A request's body as its layout wrote it, with or without its reply's lock.
    ESendResult SendWire(const CQelBodyWriter& body);
    ESendResult SendWireLocked(const CQelBodyWriter& body, int reply);
    static ESendResult SendHeldFlagged(ESendResult result, int* held);
    ESendResult SendOpening(const CQelBodyWriter& body, int reply, int* held);
};
