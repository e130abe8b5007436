// The requests of the game-server builder that belong to other features,
// each in its request-only file.
#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrShared/VyrWire/packets/VyrDungeonEntryPackets.h"
#include "VyrShared/VyrWire/packets/VyrCashShopPackets.h"
#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"
#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"
#include "VyrShared/VyrWire/packets/VyrFreeBattlePackets.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrMailPackets.h"
#include "VyrShared/VyrWire/packets/VyrPartyPackets.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "VyrShared/VyrWire/packets/VyrTradePackets.h"
#include "VyrShared/VyrWire/packets/VyrTravelPackets.h"
#include "VyrShared/VyrWire/packets/VyrWarehousePackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;

// Each check gives the packet, its total size in bytes, and triples of offset, width and expected
// value. A value wider than one byte is read with its low byte first. The fields lie back to back
// after the two-byte opcode, so the sizes and offsets here follow from adding up the field widths.
TEST(VyrGameRequests, ThePartyRequestsMatchTheirTables)
{
    sUG_PARTY_RESPONSE_INVITATION answer;
    answer.byResponse = 1;
    CheckLayout(answer, 3, {{0, 2, 4073}, {2, 1, 1}});

    sUG_PARTY_CREATE_REQ create;
    create.awchPartyName.Set(u"ABCDEFGHIJ");
    CheckLayout(create, 20, {{0, 2, 4068}, {2, 2, u'A'}, {16, 2, u'H'}, {18, 2, 0}});

    // The name takes 52 bytes, or 26 units. "Ana" fills offsets 2 to 6, and the checks at 8 and 52
    // show that the first unit after the text and the last one of the field are both zero.
    sUG_PARTY_INVITE_CHAR_NAME_REQ byName;
    byName.awchTargetName.Set(u"Ana");
    CheckLayout(byName, 54, {{0, 2, 4072}, {2, 2, u'A'}, {6, 2, u'a'}, {8, 2, 0}, {52, 2, 0}});

    // Only the id is set. The 18 bytes after it are checked as 8 + 8 + 2 and must go out as zeros,
    // so a default-built request may not leave them uninitialised.
    sUG_PARTY_INVITE_CHARID_REQ byId;
    byId.targetCharId = 0x01020304;
    CheckLayout(byId, 24, {{0, 2, 4071}, {2, 4, 0x01020304}, {6, 8, 0}, {14, 8, 0}, {22, 2, 0}});

    sUG_PARTY_KICK_OUT_REQ kick;
    kick.hTargetMember = 0x05060708;
    CheckLayout(kick, 6, {{0, 2, 4075}, {2, 4, 0x05060708}});

    sUG_PARTY_CHANGE_LEADER_REQ leader;
    leader.hTargetMember = 0x090A0B0C;
    CheckLayout(leader, 6, {{0, 2, 4076}, {2, 4, 0x090A0B0C}});

    // The two looting requests have the same three-byte shape and differ only in opcode, 4077
    // against 4078. Using 2 in one and 3 in the other keeps their expectations distinct.
    sUG_PARTY_CHANGE_KOLDA_LOOTING_METHOD_REQ money;
    money.byLootingMethod = 2;
    CheckLayout(money, 3, {{0, 2, 4077}, {2, 1, 2}});

    sUG_PARTY_CHANGE_ITEM_LOOTING_METHOD_REQ items;
    items.byLootingMethod = 3;
    CheckLayout(items, 3, {{0, 2, 4078}, {2, 1, 3}});

    CheckLayout(sUG_PARTY_LEAVE_REQ{}, 2, {{0, 2, 4074}});

    // The one-byte slot puts the handle at the odd offset 3. Alignment padding before the handle
    // would move it and make the packet longer than 7 bytes.
    sUG_PARTY_SHARETARGET_REQ target;
    target.bySlot = 4;
    target.hTarget = 0x0D0E0F10;
    CheckLayout(target, 7, {{0, 2, 4156}, {2, 1, 4}, {3, 4, 0x0D0E0F10}});
}

TEST(VyrGameRequests, TheGuildAndDojoRequestsMatchTheirTables)
{
    // The handle comes before the name here, so the text starts at 6. The name field is 34 bytes,
    // 17 units, which gives 2 + 4 + 34 = 40 and puts its last unit at 38.
    sUG_GUILD_CREATE_REQ create;
    create.hGuildManagerNpc = 0x01020304;
    create.wszGuildName.Set(u"Kai");
    CheckLayout(create, 40, {{0, 2, 4112}, {2, 4, 0x01020304}, {6, 2, u'K'}, {10, 2, u'i'}, {12, 2, 0}, {38, 2, 0}});

    sUG_GUILD_INVITE_REQ invite;
    invite.hTarget = 0x05060708;
    CheckLayout(invite, 6, {{0, 2, 4113}, {2, 4, 0x05060708}});

    sUG_GUILD_FUNCTION_ADD_REQ function;
    function.hGuildManagerNpc = 0x090A0B0C;
    function.byFunction = 5;
    CheckLayout(function, 7, {{0, 2, 4144}, {2, 4, 0x090A0B0C}, {6, 1, 5}});

    sUG_GUILD_GIVE_KOLDA give;
    give.hGuildManagerNpc = 0x11111111;
    give.dwKolda = 0x22222222;
    CheckLayout(give, 10, {{0, 2, 4145}, {2, 4, 0x11111111}, {6, 4, 0x22222222}});

    sUG_GUILD_BANK_START_REQ bank;
    bank.hNpcHandle = 0x12345678;
    CheckLayout(bank, 6, {{0, 2, 4146}, {2, 4, 0x12345678}});
    CheckLayout(sUG_GUILD_BANK_END_REQ{}, 2, {{0, 2, 4149}});

    // The mark is six raw bytes, compared as one six-byte number. As the first byte is the lowest,
    // {1, 2, 3, 4, 5, 6} reads as 0x060504030201. The change request uses the reverse order, so
    // the two expectations can't be confused.
    sUG_GUILD_CREATE_MARK_REQ createMark;
    createMark.sMark.bytes = {1, 2, 3, 4, 5, 6};
    CheckLayout(createMark, 8, {{0, 2, 4151}, {2, 6, 0x060504030201}});
    sUG_GUILD_CHANGE_MARK_REQ changeMark;
    changeMark.sMark.bytes = {6, 5, 4, 3, 2, 1};
    CheckLayout(changeMark, 8, {{0, 2, 4152}, {2, 6, 0x010203040506}});

    sUG_BANK_LOAD_REQ load;
    load.hNpcHandle = 0x0A0B0C0D;
    CheckLayout(load, 6, {{0, 2, 4154}, {2, 4, 0x0A0B0C0D}});

    sUG_TIMEQUEST_ENTER_REQ timeQuest;
    timeQuest.hNpcHandle = 0x0A0B0C0D;
    timeQuest.byDifficulty = 2;
    CheckLayout(timeQuest, 7, {{0, 2, 4116}, {2, 4, 0x0A0B0C0D}, {6, 1, 2}});

    sUG_ULTIMATE_DUNGEON_ENTER_REQ ultimate;
    ultimate.hNpcHandle = 0x01020304;
    ultimate.byDifficulty = 1;
    CheckLayout(ultimate, 7, {{0, 2, 4268}, {2, 4, 0x01020304}, {6, 1, 1}});

    sUG_BATTLE_DUNGEON_ENTER_REQ battle;
    battle.hNpcHandle = 0x01020304;
    battle.hItem = 0x05060708;
    CheckLayout(battle, 10, {{0, 2, 4285}, {2, 4, 0x01020304}, {6, 4, 0x05060708}});

    // The difficulty is four bytes wide in this request, while the two dungeon entry requests
    // above that carry a byDifficulty send it as a single byte. Narrowing it would shorten the
    // packet from 6 bytes to 3.
    sUG_PARTY_DIFF_CHANGE_REQ difficulty;
    difficulty.eDiff = 3;
    CheckLayout(difficulty, 6, {{0, 2, 4184}, {2, 4, 3}});

    CheckLayout(sUG_PARTY_DUNGEON_INIT_REQ{}, 2, {{0, 2, 4185}});

    sUG_PARTY_SELECT_STATE_REQ select;
    select.bySelectState = 1;
    CheckLayout(select, 3, {{0, 2, 4284}, {2, 1, 1}});

    // Unlike the create request, this one has no handle, so the name starts right after the
    // opcode. Its 34 bytes end at 36, where the place and position bytes follow.
    sUG_GUILD_CHANGE_NAME_REQ rename;
    rename.wszGuildName.Set(u"Ry");
    rename.byPlace = 1;
    rename.byPos = 2;
    CheckLayout(rename, 38, {{0, 2, 4155}, {2, 2, u'R'}, {4, 2, u'y'}, {6, 2, 0}, {36, 1, 1}, {37, 1, 2}});

    sUG_DOJO_CREATE_REQ dojo;
    dojo.hNpcHandle = 0x33333333;
    CheckLayout(dojo, 6, {{0, 2, 4204}, {2, 4, 0x33333333}});

    // 255 and 254 sit at the top of the byte range, so place and position must pass through as
    // full unsigned bytes. They also differ from each other, which exposes a swap of the two.
    sUG_DOJO_FUNCTION_ADD_REQ dojoFunction;
    dojoFunction.hNpcHandle = 0x44444444;
    dojoFunction.byFunction = 6;
    dojoFunction.byPlace = 255;
    dojoFunction.byPos = 254;
    CheckLayout(dojoFunction, 9, {{0, 2, 4206}, {2, 4, 0x44444444}, {6, 1, 6}, {7, 1, 255}, {8, 1, 254}});

    sUG_DOJO_SCRAMBLE_REQ scramble;
    scramble.hNpcHandle = 0x55555555;
    CheckLayout(scramble, 6, {{0, 2, 4211}, {2, 4, 0x55555555}});

    sUG_DOJO_SCRAMBLE_RESPONSE_REQ response;
    response.bIsAccept = 1;
    CheckLayout(response, 3, {{0, 2, 4212}, {2, 1, 1}});
}

// One move record is filled once and then copied into four requests, so its values must stay as
// set until the last of them is checked.
TEST(VyrGameRequests, TheWarehouseRequestsMatchTheirTables)
{
    sUG_BANK_START_REQ start;
    start.handle = 0x01020304;
    CheckLayout(start, 6, {{0, 2, 4079}, {2, 4, 0x01020304}});

    // The record is checked alone first. It has no opcode, so its handle starts at 0 and it takes
    // 8 bytes. Inside a request each offset grows by 2: byDestPos goes from 7 to 9.
    sWAREHOUSE_MOVE_DATA move;
    move.handle = 0x05060708;
    move.bySrcPlace = 1;
    move.bySrcPos = 2;
    move.byDestPlace = 3;
    move.byDestPos = 4;
    CheckLayout(move, 8, {{0, 4, 0x05060708}, {4, 1, 1}, {5, 1, 2}, {6, 1, 3}, {7, 1, 4}});

    sUG_BANK_MOVE_REQ bankMove;
    bankMove.sMove = move;
    CheckLayout(bankMove, 10, {{0, 2, 4080}, {2, 4, 0x05060708}, {6, 1, 1}, {7, 1, 2}, {8, 1, 3}, {9, 1, 4}});

    sUG_GUILD_BANK_MOVE_REQ guildMove;
    guildMove.sMove = move;
    CheckLayout(guildMove, 10, {{0, 2, 4147}, {2, 4, 0x05060708}, {6, 1, 1}, {9, 1, 4}});

    // The stack count is appended after the whole move record, at 2 + 8 = 10. Only the ends of the
    // record are checked again, because the plain bank move has already covered the bytes between
    // them.
    sUG_BANK_MOVE_STACK_REQ bankStack;
    bankStack.sMove = move;
    bankStack.byStackCount = 5;
    CheckLayout(bankStack, 11, {{0, 2, 4081}, {2, 4, 0x05060708}, {9, 1, 4}, {10, 1, 5}});

    sUG_GUILD_BANK_MOVE_STACK_REQ guildStack;
    guildStack.sMove = move;
    guildStack.byStackCount = 6;
    CheckLayout(guildStack, 11, {{0, 2, 4148}, {2, 4, 0x05060708}, {9, 1, 4}, {10, 1, 6}});

    // Handle, amount and direction flag add up to 2 + 4 + 4 + 1 = 11 bytes. The guild request
    // below has the same shape with other values, so both must be kept in step with their own
    // opcodes.
    sUG_BANK_KOLDA_REQ money;
    money.handle = 0x090A0B0C;
    money.dwKolda = 0x0D0E0F10;
    money.bIsSave = 1;
    CheckLayout(money, 11, {{0, 2, 4083}, {2, 4, 0x090A0B0C}, {6, 4, 0x0D0E0F10}, {10, 1, 1}});

    sUG_GUILD_BANK_KOLDA_REQ guildMoney;
    guildMoney.handle = 0x11121314;
    guildMoney.dwKolda = 0x15161718;
    guildMoney.bIsSave = 1;
    CheckLayout(guildMoney, 11, {{0, 2, 4150}, {2, 4, 0x11121314}, {6, 4, 0x15161718}, {10, 1, 1}});

    sUG_BANK_BUY_REQ buy;
    buy.hNpcHandle = 0x191A1B1C;
    buy.byMerchantTab = 0;
    buy.byPos = 7;
    CheckLayout(buy, 8, {{0, 2, 4084}, {2, 4, 0x191A1B1C}, {6, 1, 0}, {7, 1, 7}});

    sUG_BANK_ITEM_DELETE_REQ remove;
    remove.byPlace = 9;
    remove.byPos = 4;
    CheckLayout(remove, 4, {{0, 2, 4085}, {2, 1, 9}, {3, 1, 4}});
}

TEST(VyrGameRequests, TheShopTradeAndMailRequestsMatchTheirTables)
{
    sUG_SHOP_START_REQ shop;
    shop.handle = 0x01020304;
    shop.byType = 1;
    CheckLayout(shop, 7, {{0, 2, 4064}, {2, 4, 0x01020304}, {6, 1, 1}});

    sUG_SHOP_EVENTITEM_START_REQ eventShop;
    eventShop.handle = 0x05060708;
    CheckLayout(eventShop, 6, {{0, 2, 4180}, {2, 4, 0x05060708}});

    sUG_SHOP_GAMBLE_BUY_REQ gamble;
    gamble.handle = 0x0A0B0C0D;
    CheckLayout(gamble, 6, {{0, 2, 4183}, {2, 4, 0x0A0B0C0D}});

    // The answer is 2 rather than 0 or 1, so a field that squeezed it into a boolean would fail
    // the check.
    sUG_TRADE_OK_RES ok;
    ok.handle = 0x090A0B0C;
    ok.byOK = 2;
    CheckLayout(ok, 7, {{0, 2, 4104}, {2, 4, 0x090A0B0C}, {6, 1, 2}});
    // The answer to a trade ask goes under the name the server logs it by.
    EXPECT_STREQ(Vyr_OpcodeName(4104), "UG_TRADE_OK_RES");

    sUG_TRADE_KOLDA_UPDATE_REQ offer;
    offer.hTarget = 0x0D0E0F10;
    offer.dwKolda = 0x11121314;
    CheckLayout(offer, 10, {{0, 2, 4108}, {2, 4, 0x0D0E0F10}, {6, 4, 0x11121314}});

    // All 32 bits of the handle are set, and the value must arrive unchanged as four bytes of
    // 0xFF.
    sUG_MAIL_START_REQ mail;
    mail.hObject = 0xFFFFFFFF;
    CheckLayout(mail, 6, {{0, 2, 4133}, {2, 4, 0xFFFFFFFF}});

    // Product ids are eight bytes and start at offset 2. The eight bytes of the value all differ,
    // so a truncated id or a wrong byte order shows up.
    sUG_CASHITEM_MOVE_REQ cashMove;
    cashMove.qwProductId = 0x0102030405060708;
    CheckLayout(cashMove, 10, {{0, 2, 4197}, {2, 8, 0x0102030405060708}});

    sUG_CASHITEM_USE_REQ cashUse;
    cashUse.qwProductId = 0x1112131415161718;
    CheckLayout(cashUse, 10, {{0, 2, 4198}, {2, 8, 0x1112131415161718}});
}

TEST(VyrGameRequests, TheOtherRequestsMatchTheirTables)
{
    CheckLayout(sUG_TOLVAR_TREVIK_INFO_REQ{}, 2, {{0, 2, 4164}});
    CheckLayout(sUG_TOLVAR_JOIN_INDIVIDUAL_REQ{}, 2, {{0, 2, 4178}});
    CheckLayout(sUG_TOLVAR_JOIN_TEAM_INFO_REQ{}, 2, {{0, 2, 4174}});
    // The name is filled unit by unit instead of through Set, so no call writes a terminator. The
    // zeros at 6 and 42 must come from the field's own initial state. The field has 21 units: 2 +
    // 42 = 44 bytes.
    sUG_TOLVAR_JOIN_TEAM_REQ team;
    team.awchTeamName.units[0] = u'Z';
    team.awchTeamName.units[1] = u'a';
    CheckLayout(team, 44, {{0, 2, 4175}, {2, 2, u'Z'}, {4, 2, u'a'}, {6, 2, 0}, {42, 2, 0}});
    CheckLayout(sUG_TOLVAR_PRIZEWINNER_NAME_REQ{}, 2, {{0, 2, 4168}});
    CheckLayout(sUG_TOLVAR_PRIZEWINNER_TEAM_NAME_REQ{}, 2, {{0, 2, 4222}});

    sUG_FREEBATTLE_ACCEPT_RES accept;
    accept.byAccept = 2;
    CheckLayout(accept, 3, {{0, 2, 4099}, {2, 1, 2}});

    // The flag and the index are neighbouring single bytes, and their different values, 1 and 9,
    // reveal a swapped order.
    sUG_TELEPORT_CONFIRM_REQ teleport;
    teleport.bTeleport = 1;
    teleport.byTeleportIndex = 9;
    CheckLayout(teleport, 4, {{0, 2, 4192}, {2, 1, 1}, {3, 1, 9}});

    sUG_PORTAL_REQ portal;
    portal.handle = 0x01020304;
    portal.byPoint = 3;
    CheckLayout(portal, 7, {{0, 2, 4121}, {2, 4, 0x01020304}, {6, 1, 3}});

    sUG_GAUGEL_EQUIP_CHECK_REQ look;
    look.hTarget = 0x05060708;
    CheckLayout(look, 6, {{0, 2, 4087}, {2, 4, 0x05060708}});

    CheckLayout(sUG_BATTLE_DUNGEON_LEAVE_REQ{}, 2, {{0, 2, 4286}});
}
