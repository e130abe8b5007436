// The lock table (reply opcode to group mask) and the group timers.
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"

#include "VyrShared/VyrWire/VyrOpcode.h"
#include "core/RwsDebugStream.h"

namespace {

struct SLockEntry {
    std::int32_t iOpCode;
    std::int32_t iMask;
};

// Groups: 1 items, 2 money, 4 NPC/party/dungeon/activity, 8 mail, 16 skills,
// 32 community, 64 auction house, 128 cash shop.
constexpr SLockEntry kLockTable[] = {
    // items
    {GU_ITEM_DELETE_RES, 1},
    {GU_ITEM_IDENTIFY_RES, 1},
    {GU_ITEM_MOVE_STACK_RES, 1},
    {GU_ITEM_UPGRADE_RES, 1},
    {GU_ITEM_MOVE_RES, 1},
    {GU_ITEM_USE_RES, 1},
    {GU_ITEM_PICK_RES, 1},
    {GU_PARTY_CHANGE_ITEM_LOOTING_METHOD_RES, 1},
    {GU_QUEST_ITEM_MOVE_RES, 1},
    {GU_QUEST_ITEM_DELETE_RES, 1},
    {GU_BANK_MOVE_RES, 1},
    {GU_BANK_MOVE_STACK_RES, 1},
    {GU_BANK_ITEM_DELETE_RES, 1},
    {GU_TRADE_ADD_RES, 1},
    {GU_TRADE_DEL_RES, 1},
    {GU_TRADE_MODIFY_RES, 1},
    {GU_PRIVATESHOP_ITEM_INSERT_RES, 1},
    {GU_PRIVATESHOP_ITEM_DELETE_RES, 1},
    {GU_SHOP_GAMBLE_BUY_RES, 1},
    {GU_QUIBO_MIX_ITEM_MAKE_RES, 1},
    {GU_ITEM_DISASSEMBLE_RES, 1},
    {GU_DURATION_ITEM_BUY_RES, 1},
    {GU_DURATION_RENEW_RES, 1},
    {GU_CASHITEM_MOVE_RES, 1},
    {GU_CASHITEM_USE_RES, 1},
    {GU_QUICK_TELEPORT_LOAD_RES, 1},
    {GU_QUICK_TELEPORT_UPDATE_RES, 1},
    {GU_QUICK_TELEPORT_DEL_RES, 1},
    {GU_QUICK_TELEPORT_USE_RES, 1},
    {GU_GUILD_BANK_MOVE_RES, 1},
    {GU_GUILD_BANK_MOVE_STACK_RES, 1},
    {GU_ITEM_EXCHANGE_RES, 1},
    {GU_ITEM_SEAL_RES, 1},
    {GU_ITEM_SEAL_EXTRACT_RES, 1},
    {GU_ITEM_SOCKET_INSERT_BEAD_RES, 1},
    {GU_ITEM_SOCKET_DESTROY_BEAD_RES, 1},
    {GU_ITEM_CHANGE_BATTLE_ATTRIBUTE_RES, 1},
    // money
    {GU_KOLDA_PICK_RES, 2},
    {GU_PARTY_CHANGE_KOLDA_LOOTING_METHOD_RES, 2},
    {GU_BANK_KOLDA_RES, 2},
    {GU_TRADE_KOLDA_UPDATE_RES, 2},
    {GU_DOJO_FUNCTION_ADD_RES, 2},
    {GU_GUILD_GIVE_KOLDA_RES, 2},
    {GU_GUILD_BANK_KOLDA_RES, 2},
    // items and money
    {GU_ITEM_EQUIP_REPAIR_RES, 3},
    {GU_ITEM_REPAIR_RES, 3},
    {GU_SHOP_SELL_RES, 3},
    {GU_SHOP_BUY_RES, 3},
    {GU_BANK_BUY_RES, 3},
    {GU_WISHGEM_REWARD_RES, 3},
    {GU_PRIVATESHOP_ITEM_BUYING_RES, 3},
    {GU_SHOP_EVENTITEM_BUY_RES, 3},
    {GU_DOGI_CREATE_RES, 3},
    {GU_DOGI_CHANGE_RES, 3},
    {GU_GUILD_DOGI_CREATE_RES, 3},
    {GU_GUILD_DOGI_CHANGE_RES, 3},
    {GU_SHOP_ITEM_IDENTIFY_RES, 3},
    // NPC, party, dungeon and activity
    {GU_SHOP_START_RES, 4},
    {GU_SHOP_END_RES, 4},
    {GU_PARTY_CREATE_RES, 4},
    {GU_PARTY_DISBAND_RES, 4},
    {GU_PARTY_RESPONSE_INVITATION_RES, 4},
    {GU_PARTY_KICK_OUT_RES, 4},
    {GU_PARTY_CHANGE_LEADER_RES, 4},
    {GU_PARTY_LEAVE_RES, 4},
    {GU_PARTY_INVITE_RES, 4},
    {GU_BANK_START_RES, 4},
    {GU_BANK_END_RES, 4},
    {GU_FREEBATTLE_CHALLENGE_RES, 4},
    {GU_TRADE_DENY_RES, 4},
    {GU_RANKBATTLE_INFO_RES, 4},
    {GU_RANKBATTLE_JOIN_RES, 4},
    {GU_RANKBATTLE_LEAVE_RES, 4},
    {GU_TUTORIAL_PLAY_QUIT_RES, 4},
    {GU_WISHGEM_CHECK_RES, 4},
    {GU_PRIVATESHOP_CREATE_RES, 4},
    {GU_PRIVATESHOP_EXIT_RES, 4},
    {GU_PRIVATESHOP_OPEN_RES, 4},
    {GU_PRIVATESHOP_CLOSE_RES, 4},
    {GU_PRIVATESHOP_ENTER_RES, 4},
    {GU_PRIVATESHOP_LEAVE_RES, 4},
    {GU_DICE_ROLL_RES, 4},
    {GU_TOLVAR_GM_TOLVAR_SERVER_ENTER_RES, 4},
    {GU_TOLVAR_GM_TOLVAR_SERVER_LEAVE_RES, 4},
    {GU_GM_TOLVAR_MATCH_PROGRESS_INFO_REQ, 4},
    {GU_GM_TOLVAR_MATCH_ARENA_ENTER_REQ, 4},
    {GU_GM_TOLVAR_MATCH_ARENA_LEAVE_REQ, 4},
    {GU_SHOP_EVENTITEM_START_RES, 4},
    {GU_SHOP_EVENTITEM_END_RES, 4},
    {GU_PARTY_DUNGEON_DIFF_RES, 4},
    {GU_PARTY_DUNGEON_INIT_RES, 4},
    {GU_TELEPORT_CONFIRM_RES, 4},
    {GU_DOJO_SCRAMBLE_RES, 4},
    {GU_DOJO_SCRAMBLE_RESPONSE_RES, 4},
    {GU_DOJO_NPC_INFO_RES, 4},
    {GU_PORTAL_INFO, 4},
    {GU_PORTAL_ADD_RES, 4},
    {GU_PORTAL_RES, 4},
    {GU_WAR_FOG_UPDATE_RES, 4},
    {GU_GUILD_FUNCTION_ADD_RES, 4},
    {GU_GUILD_BANK_START_RES, 4},
    {GU_GUILD_BANK_END_RES, 4},
    {GU_BANK_LOAD_RES, 4},
    {GU_AVATAR_CHAR_TITLE_SELECT_RES, 4},
    {GU_PARTY_SELECT_STATE_RES, 4},
    {GU_ULTIMATE_DUNGEON_ENTER_RES, 4},
    {GU_BATTLE_DUNGEON_LEAVE_RES, 4},
    // items and activity
    {GU_TIMEQUEST_ENTER_RES, 5},
    {GU_VEHICLE_END_RES, 5},
    {GU_SHOP_ZINTORITEM_START_RES, 5},
    {GU_SHOP_ZINTORITEM_BUY_RES, 5},
    {GU_SHOP_ZINTORITEM_END_RES, 5},
    {GU_CHAR_CRESCENT_TUMO_REVIVAL_RES, 5},
    {GU_GUILD_CHANGE_NAME_RES, 5},
    {GU_BATTLE_DUNGEON_ENTER_RES, 5},
    {GU_VEHICLE_FUEL_INSERT_RES, 5},
    // items, money and activity
    {GU_TRADE_START_RES, 7},
    {GU_TRADE_END_RES, 7},
    {GU_TRADE_CANCEL_RES, 7},
    {GU_DOJO_CREATE_RES, 7},
    // mail
    {GU_CHAR_AWAY_RES, 8},
    {GU_MAIL_START_RES, 8},
    {GU_MAIL_READ_RES, 8},
    {GU_MAIL_DEL_RES, 8},
    {GU_MAIL_RETURN_RES, 8},
    {GU_MAIL_RELOAD_RES, 8},
    {GU_MAIL_LOAD_RES, 8},
    {GU_MAIL_LOCK_RES, 8},
    {GU_MAIL_MULTI_DEL_RES, 8},
    // mail with items and money
    {GU_MAIL_SEND_RES, 11},
    {GU_MAIL_ITEM_RECEIVE_RES, 11},
    // skills
    {GU_SKILL_LEARN_RES, 16},
    {GU_SKILL_LEARN_BY_ITEM_RES, 16},
    {GU_SKILL_RP_BONUS_SETTING_RES, 16},
    {GU_SKILL_UPGRADE_RES, 16},
    {GU_SKILL_INIT_RES, 16},
    {GU_SKILL_RESET_PLUS_RES, 17},
    // community
    {GU_GUILD_CREATE_RES, 32},
    {GU_GUILD_INVITE_RES, 32},
    {GU_TOLVAR_JOIN_INDIVIDUAL_RES, 32},
    {GU_TOLVAR_LEAVE_INDIVIDUAL_RES, 32},
    {GU_TOLVAR_JOIN_TEAM_INFO_RES, 32},
    {GU_TOLVAR_JOIN_TEAM_RES, 32},
    {GU_TOLVAR_LEAVE_TEAM_RES, 32},
    {GU_TOLVAR_LEAVE_TEAM_MEMBER_RES, 32},
    {GU_TOLVAR_JOIN_INFO_RES, 32},
    {GU_TOLVAR_JOIN_STATE_RES, 32},
    {GU_TOLVAR_TREVIK_INFO_RES, 32},
    {GU_TOLVAR_TREVIK_TELEPORT_RES, 32},
    {GU_GMT_UPDATE_RES, 32},
    {GU_GUILD_CREATE_MARK_RES, 32},
    {GU_GUILD_CHANGE_MARK_RES, 32},
    {GU_RIDE_OFF_BUS_RES, 32},
    {TU_GUILD_DISBAND_RES, 32},
    {TU_GUILD_DISBAND_CANCEL_RES, 32},
    {TU_GUILD_RESPONSE_INVITATION_RES, 32},
    {TU_GUILD_LEAVE_RES, 32},
    {TU_GUILD_KICK_OUT_RES, 32},
    {TU_GUILD_APPOINT_SECOND_MASTER_RES, 32},
    {TU_GUILD_DISMISS_SECOND_MASTER_RES, 32},
    {TU_GUILD_CHANGE_GUILD_MASTER_RES, 32},
    {TU_FRIEND_ADD_RES, 32},
    {TU_FRIEND_DEL_RES, 32},
    {TU_FRIEND_MOVE_RES, 32},
    {TU_FRIEND_BLACK_ADD_RES, 32},
    {TU_FRIEND_BLACK_DEL_RES, 32},
    {TU_RANK_BATTLE_RANK_LIST_RES, 32},
    {TU_RANK_BATTLE_RANK_FIND_CHARACTER_RES, 32},
    {TU_RANK_BATTLE_RANK_COMPARE_DAY_RES, 32},
    {TU_GUILD_CHANGE_NOTICE_RES, 32},
    {TU_TMQ_RECORD_LIST_RES, 32},
    {TU_TMQ_MEMBER_LIST_RES, 32},
    {TU_TOLVAR_TOURNAMENT_INDIVIDUAL_LIST_RES, 32},
    {TU_TOLVAR_TOURNAMENT_INDIVIDUAL_INFO_RES, 32},
    {TU_TOLVAR_TOURNAMENT_TEAM_LIST_RES, 32},
    {TU_TOLVAR_TOURNAMENT_TEAM_INFO_RES, 32},
    {TU_PETITION_USER_INSERT_RES, 32},
    {TU_PETITION_MODIFY_RES, 32},
    {TU_PETITION_USER_CANCEL_RES, 32},
    {TU_DOJO_ADD_TOLVAR_SEED_ADD_RES, 32},
    {TU_DOJO_NOTICE_CHANGE_RES, 32},
    {GU_CHAR_RENAME_RES, 33},
    {GU_RIDE_ON_BUS_RES, 34},
    // auction house
    {GU_AUCTION_HOUSE_LIST_RES, 64},
    {GU_AUCTION_HOUSE_SELL_RES, 67},
    {GU_AUCTION_HOUSE_SELL_CANCEL_RES, 72},
    {GU_AUCTION_HOUSE_BUY_RES, 72},
    // cash shop
    {GU_CASHITEM_QMXSHOP_START_RES, 128},
    {GU_CASHITEM_QMXSHOP_END_RES, 128},
    {GU_CASHITEM_QMXSHOP_REFRESH_RES, 128},
    {GU_CASHITEM_BUY_RES, 128},
    {GU_CASHITEM_SEND_GIFT_RES, 128},
};
static_assert(std::size(kLockTable) == 192);

} // namespace

CQelPacketLockManager::CQelPacketLockManager()
{
    for (const SLockEntry& entry : kLockTable)
        m_mapLockTable.emplace(entry.iOpCode, entry.iMask);
    for (std::size_t i = 0; i < m_aGroups.size(); ++i)
        m_aGroups[i] = SLockGroup{1 << i, 0, 0.0f};
}

const std::int32_t* CQelPacketLockManager::FindMask(int opcode) const
{
    auto it = m_mapLockTable.find(opcode);
    if (it == m_mapLockTable.end()) {
        RWS_ASSERT(false, "None Register lock packet " << opcode);
        return nullptr;
    }
    return &it->second;
}

int CQelPacketLockManager::IsLock(int opcode)
{
    const std::int32_t* mask = FindMask(opcode);
    return mask ? IsLockType(*mask) : 0;
}

int CQelPacketLockManager::Lock(int opcode)
{
    const std::int32_t* mask = FindMask(opcode);
    if (!mask)
        return 0;
    for (SLockGroup& group : m_aGroups)
        if (group.iGroupBit & *mask)
            group = SLockGroup{group.iGroupBit, opcode, 0.0f};
    return 1;
}

int CQelPacketLockManager::Unlock(int opcode)
{
    const std::int32_t* mask = FindMask(opcode);
    if (!mask)
        return 0;
    for (SLockGroup& group : m_aGroups)
        if (group.iGroupBit & *mask)
            group = SLockGroup{group.iGroupBit, 0, 0.0f};
    return 1;
}

int CQelPacketLockManager::IsLockType(int mask)
{
    for (const SLockGroup& group : m_aGroups)
        if ((group.iGroupBit & mask) && group.iLockOpCode != 0)
            return 1;
    return 0;
}

int CQelPacketLockManager::IndividualLock(int opcode)
{
    if (!m_setIndividualLock.insert(opcode).second) {
        RWS_ASSERT(false, "This packet is already individual lock!" << opcode);
        return 0;
    }
    return 1;
}

int CQelPacketLockManager::IndividualUnlock(int opcode)
{
    if (m_setIndividualLock.erase(opcode) == 0) {
        RWS_ASSERT(false, "This packet isn't lock yet");
        return 0;
    }
    return 1;
}

int CQelPacketLockManager::IsIndividualLock(int opcode)
{
    return m_setIndividualLock.count(opcode) ? 1 : 0;
}

void CQelPacketLockManager::Update(float elapsedSeconds)
{
    for (SLockGroup& group : m_aGroups) {
        if (group.iLockOpCode == 0)
            continue;
        group.fTime += elapsedSeconds;
        if (group.fTime >= kLockTimeOut)
            group = SLockGroup{group.iGroupBit, 0, 0.0f};
    }
}
