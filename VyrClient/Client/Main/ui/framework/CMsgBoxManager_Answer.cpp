// The answers the message box manager gives itself: a key's yes or no turned
// into the matching server request, message or further question.
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"

#include <cstring>
#include <cwchar>
#include <string_view>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrNameLogic.h"
#include "VyrClient/Client/Main/logic/VyrConceptMessages.h"
#include "VyrClient/Client/Main/base/items/VyrInventorySearch.h"
#include "VyrClient/Client/Main/logic/VyrItemDelete.h"
#include "shared/tables/ItemTable.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"
#include "VyrClient/Client/Main/base/global/CLobby.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "core/RwsDebugStream.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"

#include <cwctype>

namespace {

// The views of the key data, read without alignment assumptions.
std::uint32_t KeyU32(const sMsgBoxData* data, int offset)
{
    // Stays 0 when there is no record, so a caller cannot tell a missing record from a stored 0.
    // The offset counts bytes: 12 reads bytes 12 to 15, and all four must lie inside acKeyData.
    std::uint32_t v = 0;
    if (data)
        std::memcpy(&v, data->acKeyData + offset, 4);
    return v;
}

std::uint8_t KeyByte(const sMsgBoxData* data, int offset)
{
    // A missing record reads as 0, which is also a valid index, so rows that depend on the byte
    // need their record.
    return data ? data->acKeyData[offset] : 0;
}

CGamePacketGenerator* Game()
{
    // Null as long as there is no global object, so callers test the result before sending.
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g ? g->GetGamePacketGenerator() : nullptr;
}

CLobbyPacketGenerator* Lobby()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g ? g->GetLobbyPacketGenerator() : nullptr;
}

void Alarm(const char* key)
{
    CAlarmManager::GetInstance()->AlarmMessage(key);
}

// The revival item (item kind 50) from the bags, or the alarm that there is none.
void ReviveWithTheCrescentTumo(CGamePacketGenerator* game)
{
    constexpr auto kCrescentTumo = static_cast<eITEM_TYPE>(50);
    // 255 is just the starting value; the two are used only after the search reports success.
    unsigned char bag = 255;
    unsigned char slot = 255;
    if (!Logic_FindInventoryItemByItemType(kCrescentTumo, &bag, &slot)) {
        Alarm("DST_COMMERCIAL_HAVE_NOT_CRESCENT_TUMO");
        return;
    }
    // The search gives a bag index, while the request names a container type, hence the
    // conversion. The slot goes out unchanged.
    if (game)
        game->SendCharCrescentTumoRevivalReq(Logic_ConvertBagIdxToContainerType(bag), slot);
}

// Name check: false (after the rule's alarm) when the typed name may not be sent.
bool NameAccepted(const wchar_t* text, std::size_t least, std::size_t most, const char* ruleKey)
{
    // A missing text is refused without an alarm, so the player sees nothing in that case.
    if (!text)
        return false;
    const std::size_t n = std::wcslen(text);
    // Both limits are allowed values and count wide characters. With 2 and 16, a name of 2 or 16
    // passes and one of 1 or 17 raises the alarm. Length is checked before the word filter, so a
    // refused name raises one alarm, not two.
    if (n < least || n > most) {
        Alarm(ruleKey);
        return false;
    }
    if (GetChattingFilter()->IsAnyInvalidText(text)) {
        Alarm("DST_LOBBY_CAN_NOT_USE_THE_WORD");
        return false;
    }
    return true;
}

// The selected character of the current server farm's lobby, or null after its assertion.
sLOBBY_CHARACTER* SelectedLobbyCharacter()
{
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    // Without a lobby manager the handle reads 255, which then appears in the assertion text
    // below.
    const std::uint8_t farm = lobbies ? lobbies->GetSelectedServerHandle() : 255;
    CLobby* lobby = lobbies ? lobbies->GetLobby(farm) : nullptr;
    if (!lobby) {
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : " << int(farm));
        return nullptr;
    }
    const std::uint8_t index = lobby->GetSelectedCharacterIndex();
    // Index 7 is the last one accepted, so an unset index such as 255 is not used for the lookup.
    // A slot whose id is 0xFFFFFFFF counts as empty. Callers must test for null in both cases.
    sLOBBY_CHARACTER* character = index <= 7 ? lobby->GetCharacterByIndex(index) : nullptr;
    if (!character || character->tSummary.charId == 0xFFFFFFFF) {
        RWS_ASSERT(false, "Not exist character of index : " << int(index));
        return nullptr;
    }
    return character;
}

CChatPacketGenerator* Chat()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g ? g->GetChatPacketGenerator() : nullptr;
}

std::uint64_t KeyU64(const sMsgBoxData* data)
{
    // Reads the first eight bytes of the key data, and gives 0 without a record.
    std::uint64_t v = 0;
    if (data)
        std::memcpy(&v, data->acKeyData, 8);
    return v;
}

// The NPC the question was about, captured in the record when it was asked.
std::uint32_t AskedNpc(const sMsgBoxData* data)
{
    // The fallback is 0xFFFFFFFF, unlike KeyU32, whose fallback is 0.
    return data ? data->hNPCHandle : 0xFFFFFFFF;
}

// A request held by its lock is already on its way; only a failed one is told.
void SendChecked(ESendResult result)
{
    if (result == ESendResult::Failed)
        Alarm("DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND");
}

sMsgVyrItemInfo ItemView(const sMsgBoxData* data)
{
    // Without a record the item keeps the values its type starts with. With one, the copy takes
    // the size of the whole structure, so the key data must be at least that long.
    sMsgVyrItemInfo item;
    if (data)
        std::memcpy(&item, data->acKeyData, sizeof item);
    return item;
}

// Ends the conversation pose with the NPC the question came from.
void EndNpcTalk()
{
    Logic_CancelNpcFacing();
}

bool EqualsIgnoringCase(const wchar_t* text, std::wstring_view other)
{
    if (!text)
        return false;
    const std::wstring_view a(text);
    // Sizes are compared first, which keeps the character comparison from reading past the shorter
    // text. Case is folded one character at a time, so "_btn" equals "_BTN".
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(static_cast<wint_t>(x)) == std::towlower(static_cast<wint_t>(y));
           });
}

void ReEnableIcon(const sMsgBoxData* data)
{
    // Place, slot and place index come from the record, so the icon that was disabled for this
    // question is the one that returns, even if the player has opened something else since.
    const sMsgVyrItemInfo item = ItemView(data);
    CVyrEventGenerator::EnableItemIcon(1, item.ePlace, static_cast<std::uint32_t>(item.nSlotIdx), item.nPlaceIdx);
}

// "Renew" on an expired item's delete question: the icon comes back and the renewal window opens for it.
void OfferRenewal(const sMsgBoxData* data)
{
    // The icon is restored first, so it comes back even if the item can no longer be found and no
    // renewal window opens.
    ReEnableIcon(data);
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    // A null object stays null through the cast, and an object that is not an item becomes null.
    // Either way the chain below ends quietly.
    auto* item = sobs ? dynamic_cast<CQelSobItem*>(sobs->GetSobObject(ItemView(data).hItem)) : nullptr;
    const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    if (const sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr)
        CVyrEventGenerator::OpenCommercialExtendGui(
            Logic_ItemGetGUI_EXTEND_MODEByCommonPointType(record->byCommon_Point_Type), record->tblidx);
}

// The dojo teleport offered during a scramble: the proposal the avatar's scramble record holds.
void AnswerScrambleTeleport(CGamePacketGenerator* game)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    // Without an avatar there is no scramble record worth reading, so this test comes before the
    // proposal is fetched.
    if (!avatar) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return;
    }
    const std::uint8_t proposal = Avatar_Dojo()->GetScramble()->byTeleportProposalIndex;
    // 255 means that no proposal is held, for example when it has gone by the time the player says
    // yes. Nothing is sent then.
    if (proposal == 255) {
        RWS_WARNING(false, "byTeleportProposalIndex is INVALID");
        return;
    }
    if (game)
        game->SendTeleportConfirmReq(true, proposal);
}

const CQelGuild* AvatarGuild()
{
    return Avatar_Guild();
}

bool InAGuild()
{
    const CQelGuild* guild = AvatarGuild();
    // Both are needed: the guild object may exist while the avatar belongs to no guild.
    return guild && guild->IsHaveGroup();
}

// The member the question named is still in the guild; a member gone since is not acted on.
bool GuildMemberStays(std::uint32_t charId)
{
    const CQelGuild* guild = AvatarGuild();
    if (guild && guild->GetMemberbyKey(charId))
        return true;
    RWS_WARNING(false, "Not exist guild member of charID : " << charId);
    return false;
}

// Guild and dojo rows: ids come from the record the question carried (NPC view:
// handle then index byte; member rows: the member id first), never from the target of the moment.
bool AnswerGuildOrDojo(std::string_view key, bool ok, const sMsgBoxData* data, const wchar_t* text,
                       CGamePacketGenerator* game, CChatPacketGenerator* chat)
{
    // The name fits only some rows. In the add-function rows these four bytes are an NPC handle;
    // in the entrust, appoint, dismiss and kick rows they are the member's id.
    const std::uint32_t npc = KeyU32(data, 0);
    if (key == "DST_GUILD_DO_MAKE") {
        // The conversation ends on either answer, even if the name is then refused.
        EndNpcTalk();
        if (ok && NameAccepted(text, 2, 16, "DST_GUILD_NAME_RULE") && game)
            game->SendGuildCreateReq(AskedNpc(data), text);
    } else if (key == "DST_GUILD_DO_DISSOLVE") {
        EndNpcTalk();
        if (ok && chat)
            chat->SendGuild_Disband_Req();
    } else if (key == "DST_GUILD_INVITE_REQ") {
        // The invitation is answered both ways, 0 for yes and 1 for no, so a refusal reaches the
        // server too.
        if (chat)
            chat->SendGuild_Response_Invitation(ok ? 0 : 1);
    } else if (key == "DST_GUILD_ENTRUST_MASTER") {
        // The member is looked up again at answer time, because the guild may have changed while
        // the box was open.
        if (ok && chat && GuildMemberStays(npc))
            chat->SendGuild_Change_Guild_Master_Req(npc);
    } else if (key == "DST_GUILD_APPOINT_SECOND_MASTER") {
        if (ok && chat && GuildMemberStays(npc))
            chat->SendGuild_Appoint_Second_Master_Req(npc);
    } else if (key == "DST_GUILD_DISMISS_SECOND_MASTER_REQ") {
        if (ok && chat && GuildMemberStays(npc))
            chat->SendGuild_DIsmiss_Second_Master_Req(npc);
    } else if (key == "DST_GUILD_KICK_OUT") {
        if (ok && chat && GuildMemberStays(npc))
            chat->SendGuild_Kick_Out_Req(npc);
    } else if (key == "DST_GUILD_LEAVE_ASK") {
        if (ok && chat && InAGuild())
            chat->SendGuild_Leave_Req();
    } else if (key == "DST_GUILD_ADD_FUNCTION") {
        // A yes leaves the conversation pose alone, and only a no ends it here. The function index
        // is the byte right after the four-byte handle.
        if (ok && game)
            game->SendGuildFunctionAddReq(npc, KeyByte(data, 4));
        else if (!ok)
            EndNpcTalk();
    } else if (key == "DST_GUILD_CONTRIBUTION_KOLDA") {
        // In this row the first four bytes are the amount, so the NPC has to come from the
        // record's own handle field.
        if (ok && game)
            game->SendGuildGiveKolda(AskedNpc(data), KeyU32(data, 0));
        else if (!ok)
            EndNpcTalk();
    } else if (key == "DST_DOJO_ASK_ESTABLISHMENT") {
        if (!ok) {
            EndNpcTalk();
        } else if (Logic_GetNPCDataFromSob(AskedNpc(data))) {
            if (game)
                game->SendDojo_CreateReq(AskedNpc(data));
        } else {
            RWS_WARNING(false, "Not exist NPC table of handle : " << AskedNpc(data));
            EndNpcTalk();
        }
    } else if (key == "DST_DOJO_ASK_UPGRAGE_WITH_KOLDA_AND_QUIBO" || key == "DST_DOJO_ASK_UPGRAGE_WITH_KOLDA") {
        // Both questions share a row because only the last two arguments differ. With key bytes 3,
        // 1, 7 the variant with the item sends 3, 1, 7, and the other sends 3, 255, 255.
        const bool withItem = key == "DST_DOJO_ASK_UPGRAGE_WITH_KOLDA_AND_QUIBO";
        if (ok && game)
            game->SendDojo_FunctionAddReq(AskedNpc(data), KeyByte(data, 0), withItem ? KeyByte(data, 1) : 255,
                                          withItem ? KeyByte(data, 2) : 255);
        else if (!ok)
            CVyrEventGenerator::EnableItemIcon(1, 17, 0, -1);
    } else if (key == "DST_DOJO_ADD_FUNCTION") {
        // The layout differs from the upgrade rows: the handle fills bytes 0 to 3, so the function
        // index is byte 4 rather than byte 0.
        if (ok && game)
            game->SendDojo_FunctionAddReq(npc, KeyByte(data, 4), 255, 255);
        else if (!ok)
            EndNpcTalk();
    } else if (key == "DST_DOJO_SCRAMBLE_ACCEPT_CHALLENGE") {
        // Both answers go out, because the challenger needs the refusal as well.
        if (game)
            game->SendDojo_ScrambleResponseReq(ok);
    } else if (key == "DST_DOJO_SCRAMBLE_ASK_CHALLENGE") {
        if (ok && game)
            game->SendDojo_ScrambleReq(AskedNpc(data));
    } else if (key == "DST_GUILD_CHANGE_GUILD_NAME") {
        // The item view names the item used for the change. Its place index and slot are narrowed
        // to bytes for the request, so they must fit in 0 to 255.
        const sMsgVyrItemInfo item = ItemView(data);
        if (ok && NameAccepted(text, 2, 16, "DST_GUILD_NAME_RULE") && game)
            SendChecked(game->SendGuildChangeNameReq(text, static_cast<std::uint8_t>(item.nPlaceIdx),
                                                     static_cast<std::uint8_t>(item.nSlotIdx)));
        else if (!ok)
            EndNpcTalk();
    } else if (key == "DST_DOJO_SCRAMBLE_ASK_TELEPORT") {
        if (ok)
            AnswerScrambleTeleport(game);
    } else if (key == "DST_DOJO_ADD_VIRMEL_SEED") {
        // True although nothing is done: the key belongs here, and false would send it on to the
        // item rows.
        if (!ok)
            return true;
        // An empty field gets its own alarm. Otherwise it would fail the 2 to 16 length rule and
        // raise that message instead.
        if (!text || !*text)
            Alarm("DST_LOBBY_EMPTYNAME");
        else if (NameAccepted(text, 2, 16, "DST_CHARACTER_NAME_RULE") && chat)
            chat->SendDojo_TolvarSeedAddReq(text);
    } else
        return false;
    // True says that the key was recognised, not that a request went out. Answer stops at true and
    // tries the next group at false.
    return true;
}

// Moves into the equipment (container 6) that waited for the activation question (move view:
// handle, source container, source slot, destination slot, bank flag, guild warehouse flag; NPC in word 3).
void AnswerActivationMove(const sMsgBoxData* data, CGamePacketGenerator* game)
{
    // The generator must not be null here; the caller tests it.
    constexpr std::uint8_t kEquipment = 6;
    const std::uint8_t from = KeyByte(data, 4);
    const std::uint8_t fromSlot = KeyByte(data, 5);
    const std::uint8_t toSlot = KeyByte(data, 6);
    const std::uint32_t npc = KeyU32(data, 12);
    // The bank flag is tested first and wins if both flags are set. With source 1, slot 5,
    // destination 2 and no flag set, the plain move sends 1, 5, 6, 2. The NPC handle matters only
    // to the two warehouse moves.
    if (KeyByte(data, 7) == 1)
        SendChecked(game->SendBankMove(npc, from, fromSlot, kEquipment, toSlot));
    else if (KeyByte(data, 8) == 1)
        SendChecked(game->SendGuildWarehouseMoveReq(npc, from, fromSlot, kEquipment, toSlot));
    else
        SendChecked(game->SendItemMoveReq(from, fromSlot, kEquipment, toSlot));
}

// Item and paid-service rows (item view: handle, place, bag index, slot; cash view: a 64-bit serial).
bool AnswerItemOrService(std::string_view key, bool ok, const sMsgBoxData* data, CGamePacketGenerator* game)
{
    // Read before the key is known, so these three values mean something only in the rows whose
    // question stored an item view. The others read the same bytes in their own way.
    const sMsgVyrItemInfo item = ItemView(data);
    const auto bag = static_cast<std::uint8_t>(item.nPlaceIdx);
    const auto slot = static_cast<std::uint8_t>(item.nSlotIdx);
    if (key == "DST_PORTAL_CONFIRM") {
        // The handle is in bytes 0 to 3 and the byte after it completes the choice.
        if (ok && game)
            SendChecked(game->SendPortalReq(KeyU32(data, 0), KeyByte(data, 4)));
    } else if (key == "DST_NPC_SKILL_POINT_RESET_MSG") {
        if (ok && game)
            SendChecked(game->SendSkillInitReq(KeyU32(data, 0)));
    } else if (key == "DST_COMMERCIAL_SKILL_POINT_RESET_PLUS_MSG") {
        if (ok && game)
            SendChecked(game->SendSkillResetPlusReq(bag, slot));
    } else if (key == "DST_SEALING_EXTRACT_CONFIRM_BOX") {
        if (ok && game)
            game->SendItemSealExtractReq(bag, slot);
    } else if (key == "DST_ITEM_BEAD_DESTROY_CONFIR_MESSAGE") {
        if (ok && game)
            SendChecked(game->SendItemSocketDestroyBeadReq(bag, slot));
    } else if (key == "DST_WAREHOUSE_WANT_YOU_BUY") {
        if (ok && game)
            game->SendBankBuy(KeyU32(data, 0), 0, KeyByte(data, 4));
        // Outside the condition, so the conversation ends whether or not the player buys.
        EndNpcTalk();
    } else if (key == "DST_WAREHOUSE_WANT_YOU_BUY_COMMON") {
        // Unlike the row above, the last argument is fixed at 3, and only the NPC handle comes
        // from the record.
        if (ok && game)
            game->SendBankBuy(KeyU32(data, 0), 0, 3);
        EndNpcTalk();
    } else if (key == "DST_VELMAR_MB_GET_ITEM") {
        if (ok && game)
            game->SendCashItemMoveReq(KeyU64(data));
    } else if (key == "DST_VELMAR_MB_ITEM_USE_QMX_ITEM_TYPE_DEFAULT") {
        if (ok && game)
            game->SendCashItemUseReq(KeyU64(data));
    } else if (key == "DST_STACKITEM_CONFIRM_DROP_ON_REMOTE_SELL") {
    } else if (key == "DST_ITEM_OPTION_RESTRUCTURE_CONFIRM_MESSAGE") {
        if (ok)
            CVyrEventGenerator::ItemChangeOptionConfirmation();
    } else if (key == "DST_REVERTED_MB_CONFIRM_ACTIVATE") {
        // The test on the generator is needed here because AnswerActivationMove uses it without
        // one.
        if (ok && game)
            AnswerActivationMove(data, game);
    } else if (key == "DST_NPCSHOP_ITEMSWAP_BUY_CONFIRM" || key == "DST_NPCSHOP_FREE_ITEMSWAP_BUY_CONFIRM") {
        // Swap view: the request swaps its first two bytes back, so the wire carries the cart's bytes in order.
        if (ok && game)
            SendChecked(
                game->SendItemExchangeReq(AskedNpc(data), KeyByte(data, 1), KeyByte(data, 0), KeyByte(data, 2)));
    } else
        return false;
    // Also reached by the remote sell question, whose row is empty: the key is claimed and neither
    // answer does anything.
    return true;
}

} // namespace

// A refused delete re-enables the icon; one still waiting for its reply keeps its box open for another try.
void CMsgBoxManager::DeleteItemProc(const char* key, const sMsgBoxData* data)
{
    // A local copy, because the delete routine takes a pointer it may write through and the record
    // is const.
    sMsgVyrItemInfo item = ItemView(data);
    int pending = 0;
    // On a refusal the item stays, so its icon must be usable again. On success the icon is left
    // as it is.
    if (!Logic_ItemDeleteProc(&item, &pending)) {
        ReEnableIcon(data);
        return;
    }
    if (!pending)
        return;
    // Several boxes can share this key when duplicates are allowed, so the key alone does not
    // identify the one that was answered.
    std::list<CMsgBoxGui*> boxes;
    GetMsgBox(key, &boxes);
    for (CMsgBoxGui* box : boxes)
        if (ItemView(&box->GetData()).hItem == item.hItem) {
            // If boxes for items 7 and 9 are open and 9 was answered, only the box for 9 loses its
            // answered mark. The search stops there, as one answer concerns one box.
            box->DoNotHide();
            break;
        }
}

// Compares the key with the rows from top to bottom, and a matching row returns, so no two rows
// act on one answer. A key that matches nowhere falls out at the end without effect. A box that
// went unanswered arrives as a no, so the no branches must also suit a box nobody clicked.
void CMsgBoxManager::Answer(const SVyrEventMsgBoxResult& result)
{
    if (!result.pcKey)
        return;
    // A view of the caller's string, so comparing it many times copies nothing. It must not be
    // kept beyond this call.
    const std::string_view key = result.pcKey;
    const bool ok = result.iResult == 1;
    const sMsgBoxData* data = result.pData;
    const wchar_t* text = data ? data->pwcText : nullptr;
    CGamePacketGenerator* game = Game();

    if (key == "DST_SERVER_DISCONNECT") {
        if (ok)
            Vyr_ReturnToLogin();
        return;
    }
    // Claimed with no action, whichever answer arrives.
    if (key == "DST_LOBBY_NO_RELPY_SERVER")
        return;
    if (key == "DST_GAME_EXIT") {
        // VyrSesion_Olvidar runs before the return to the login, a step the disconnect row does
        // not take.
        if (ok) {
            VyrSesion_Olvidar();
            Vyr_ReturnToLogin();
        }
        return;
    }
    if (key == "DST_CHAR_SERVER_EXIT") {
        if (ok && game)
            game->SendCharServerExitReq();
        return;
    }
    if (key == "DST_REGEN_PLAYER_QWXJ" || key == "DST_REGEN_PLAYER_DOJO" || key == "DST_REGEN_PLAYER_MAINWORLD" ||
        key == "DST_REGEN_PLAYER_PARTY_DUNGEON" || key == "DST_REGEN_PLAYER_VUR") {
        // A no sends nothing, so the player simply stays as they are until another choice comes.
        if (ok && game)
            game->SendCharRevivalReq(0);
        return;
    }
    // Here the no is a choice of its own: yes sends 1 and no sends 0.
    if (key == "DST_REGEN_PLAYER_ZQH") {
        if (game)
            game->SendCharRevivalReq(ok ? 1 : 0);
        return;
    }
    // The text carries the pressed button's name rather than typed words. A yes naming the stone
    // button asks for revival type 0, a yes with another button's text uses the item, and a no
    // does nothing.
    if (key == "DST_REGEN_PLAYER_MAINWORLD_WITH_TUMO") {
        // Its definition gives it custom buttons only: the move to the revival stone, or the revival item.
        if (ok && game && EqualsIgnoringCase(text, L"DST_REGEN_MB_MAINWORLD_MOVE_TO_TUMOSTONE_BTN"))
            game->SendCharRevivalReq(0);
        else if (ok)
            ReviveWithTheCrescentTumo(game);
        return;
    }
    if (key == "DST_TUTORIAL_ASK_END") {
        if (ok && game)
            game->SendTutorialPlayQuitReq();
        return;
    }
    if (key == "DST_QWXJ_LEAVE_QWXJ") {
        if (ok && game)
            game->SendBattleDungeonLeaveReq();
        return;
    }
    if (key == "DST_BUS_ASK_GET_ON" || key == "DST_BUS_ASK_GET_OFF" || key == "DST_VEHICLE_ASK_GET_OFF") {
        // These requests go through the simulation library's own packet generator, so the game
        // generator fetched above plays no part here.
        CQelSLPacketGenerator* sl = API_GetSLPacketGenerator();
        if (!ok || !sl)
            return;
        // Bus view: the bus's serial, taken when the question was asked.
        if (key == "DST_BUS_ASK_GET_ON")
            sl->SendRideOnBus(KeyU32(data, 0));
        else if (key == "DST_BUS_ASK_GET_OFF")
            sl->SendRideOffBus();
        else
            sl->SendVehicle_EndReq();
        return;
    }
    if (key == "DST_ASK_CHANGE_CHANNEL") {
        if (!ok)
            return;
        CLobbyManager* lobbies = CLobbyManager::GetInstance();
        // Farm 255 is the fallback without a manager. The lobby is tested too, because the current
        // channel is read from it below.
        const std::uint8_t farm = lobbies ? lobbies->GetSelectedServerHandle() : 255;
        if (!lobbies || !lobbies->GetLobby(farm)) {
            RWS_ASSERT(false, "Not exist lobby infomation of server handle : " << int(farm));
            return;
        }
        // The channel asked about is the one sent: the question carried it.
        const std::uint8_t channel = KeyByte(data, 4);
        // The player may have picked the channel they are already on. That is told by an alarm and
        // no request is made.
        if (channel == lobbies->GetLobby(farm)->GetCurrentChannel()) {
            CAlarmManager::GetInstance()->AlarmMessage("DST_ALREADY_SAME_CHANNEL");
            return;
        }
        if (game)
            game->SendChannelChangeReq(channel);
        return;
    }
    // 0 accepts and 1 declines, the reverse of the free battle row below, where 1 accepts.
    if (key == "DST_PARTY_PARTY_INVITE") {
        if (game)
            game->SendPartyResponseInvite(ok ? 0 : 1);
        return;
    }
    if (key == "DST_FREEPVP_CHALLENGE") {
        CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
        // Only a yes is checked against the current world state. If that forbids it, the player
        // gets the warning and no reply is sent by this branch; a no skips the check and goes out
        // directly.
        if (ok && concepts && !concepts->IsEnableAction(E_ACTION_CAN_COMMUNICATION, 0))
            Logic_WarnningWorldConceptActionMessage(WORLD_PLAY_FREEBATTLE);
        else if (game)
            game->SendFreeBattleAcceptRes(ok ? 1 : 0);
        return;
    }
    if (key == "DST_PARTY_CREATE") {
        // Party names are held to 2 to 8 characters, shorter than the 16 allowed for guilds.
        if (ok && NameAccepted(text, 2, 8, "DST_PARTY_NAME_RULE") && game)
            game->SendPartyCreate(text);
        return;
    }
    if (key == "DST_PARTY_LEAVE_ASK") {
        if (ok && game)
            game->SendPartyLeave();
        return;
    }
    if (key == "DST_TRADE_ACCEPT_TRADE") {
        // The asker the box was shown for; a box shown without one answers the stored asker.
        CVyrGlobal* g = CVyrGlobal::GetInstance();
        // A handle of 0 counts as no asker and falls back to the stored one. The record comes
        // first because another requester may have replaced the stored one since the box opened.
        std::uint32_t asker = KeyU32(data, 0);
        if (!asker && g)
            asker = g->m_hTradeRequester;
        constexpr std::uint8_t kAccepted = 1, kDeclined = 0, kClosedOtherwise = 2;
        // A yes gives 1 whatever the mark says. A no gives 2 when the record says nobody answered,
        // as for a request that was refused unshown, and 0 when the player declined.
        const std::uint8_t answer = ok ? kAccepted : data && data->byWithoutAnswer ? kClosedOtherwise : kDeclined;
        if (game && asker)
            game->SendTradeOkReq(asker, answer);
        return;
    }
    // These two groups report whether the key was theirs, which is why they are called as
    // conditions. The rows below see only keys that neither group claimed.
    if (AnswerGuildOrDojo(key, ok, data, text, game, Chat()))
        return;
    if (AnswerItemOrService(key, ok, data, game))
        return;
    if (key == "DST_STACKITEM_CONFIRM_DROP" || key == "DST_ITEM_CONFIRM_DROP") {
        // The icon was disabled while the question was open. A no restores it here, and a yes
        // leaves that decision to DeleteItemProc.
        if (ok)
            DeleteItemProc(result.pcKey, data);
        else
            ReEnableIcon(data);
        return;
    }
    if (key == "DST_COMMERCIAL_MB_DELETE_TERM_LIMETED_ITEM_MSG") {
        // The question has two kinds of yes, told apart by the button's name in the text. The
        // renewal name must match exactly, including case; another text, or none, deletes the
        // item.
        if (!ok)
            ReEnableIcon(data);
        else if (text && std::wstring_view(text) == L"DST_COMMERCIAL_MB_UPDATE_TERM_LIMETED_ITEM_BTN")
            OfferRenewal(data);
        else
            DeleteItemProc(result.pcKey, data);
        return;
    }
    if (key == "DST_TUTORIAL_ASK_BEGIN") {
        // Stored before the event is raised, so whatever handles the event finds the choice in
        // place. Both answers raise it, as the lobby has to go on either way.
        if (CVyrGlobal* g = CVyrGlobal::GetInstance())
            g->m_bTutorialChoice = ok ? 1 : 0;
        CVyrEventGenerator::LobbyEvent(11, 0, 0);
        return;
    }
    if (key == "DST_LOBBY_ADD_CHARACTER") {
        if (ok)
            CVyrEventGenerator::LobbyEvent(10, 0, 0);
        return;
    }
    if (key == "DST_LOBBY_DEL_CHARACTER" || key == "DST_LOBBY_RECOVERY_CHAR") {
        if (key == "DST_LOBBY_DEL_CHARACTER")
            RWS_WARNING(false, "ABC");
        // A yes without any text ends quietly, while an empty text gets an alarm, since there the
        // player left the field blank.
        if (!ok || !text)
            return;
        if (!*text) {
            Alarm("DST_LOBBY_EMPTYNAME");
            return;
        }
        // The selection is read when the answer arrives. Without a valid character this has
        // already asserted, so the null test below only has to leave.
        sLOBBY_CHARACTER* character = SelectedLobbyCharacter();
        CLobbyPacketGenerator* lobby = Lobby();
        if (!character || !lobby)
            return;
        const bool deleting = key == "DST_LOBBY_DEL_CHARACTER";
        // Deleting and recovering send the same two things, the character's id and the typed text,
        // so they share these checks and differ only in the request and the state that follows.
        const ESendResult sent = deleting ? lobby->SendCharDelReq(character->tSummary.charId, text)
                                          : lobby->SendCharDelCancelReq(character->tSummary.charId, text);
        // The screen waits for the reply only when the request went out.
        if (sent == ESendResult::Sent)
            Vyr_CharStageChangeState(deleting ? CHAR_STAGE_STATE_SELECT_DEL_CHAR
                                              : CHAR_STAGE_STATE_SELECT_RECOVERY_CHAR);
        return;
    }
    if (key == "DST_LOBBY_WAIT_GAME_SERVER_CONNECT") {
        // Here the no is the active answer: it cancels the wait for the game server. A yes changes
        // nothing.
        if (ok || !Lobby())
            return;
        // The cancel names the channel selected on the character screen, narrowed to a byte. The
        // state changes after the request has been made.
        Lobby()->SendCharConnectGameServer_WaitCancelReq(static_cast<std::uint8_t>(Vyr_CharStageSelectedChannel()));
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_CANCEL_WAIT_GAME_SERVER_CONNECT);
        return;
    }
    if (key == "DST_LOBBY_ASK_RENAME") {
        // This check shows its own warning for a bad name, so nothing more is reported here. It
        // runs only for a yes with a text.
        if (!ok || !text || !Logic_IsUsableCharacterName_with_WarningMessage(text))
            return;
        sLOBBY_CHARACTER* character = SelectedLobbyCharacter();
        if (!character || !Lobby())
            return;
        Lobby()->SendCharRenameReq(character->tSummary.charId, 65001, text);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_RENAME_REQ);
        // The new name is kept because the request has only just gone out. The manager needs no
        // null test, as SelectedLobbyCharacter could not have returned a character without it.
        CLobbyManager::GetInstance()->SetPendingRename(text);
        return;
    }
}
