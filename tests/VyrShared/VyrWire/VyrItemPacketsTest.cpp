#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <vector>

namespace itempackets_test {

using wire_test::CheckLayout;
using wire_test::LittleEndian;
using wire_test::SField;
using wire_test::Written;

// The fields of a record that starts at `at` of a written body.
void ExpectFields(const std::vector<std::uint8_t>& bytes, std::size_t at, std::initializer_list<SField> fields)
{
    for (const SField& field : fields) {
        ASSERT_LE(at + field.offset + field.size, bytes.size()) << "field at " << at + field.offset;
        EXPECT_EQ(LittleEndian(bytes, at + field.offset, field.size), field.value) << "field at " << at + field.offset;
    }
}

template <std::size_t N>
void FillBytes(WireBytes<N>& block, std::uint8_t first)
{
    for (std::size_t i = 0; i < N; ++i)
        block.bytes[i] = static_cast<std::uint8_t>(first + i);
}

// A saved place whose 29 bytes run up from `first`.
sQUICK_TELEPORT_INFO FilledPlace(std::uint8_t first)
{
    WireBytes<sQUICK_TELEPORT_INFO::kBytes> bytes;
    FillBytes(bytes, first);
    sQUICK_TELEPORT_INFO place;
    EXPECT_TRUE(Vyr_ReadRecord(place, bytes.bytes));
    return place;
}

SItemData FilledItemData()
{
    SItemData d;
    d.itemTblidx = 0x11223344;
    d.byPlace = 3;
    d.byPosition = 7;
    d.byStackcount = 9;
    d.byRank = 2;
    d.byCurrentDurability = 88;
    d.bNeedToIdentify = 1;
    d.byGrade = 5;
    d.byBattleAttribute = 4;
    d.byRestrictState = 6;
    d.awchMaker.Set(u"Ze");
    FillBytes(d.abyOptionSet, 0xA0);
    d.byDurationType = 1;
    d.nUseStartTime = 0x0102030405060708;
    d.nUseEndTime = -2;
    return d;
}

// The item data record's table, the record at `at`.
void ExpectItemData(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    ExpectFields(bytes, at,
                 {{0, 8, 0},
                  {8, 4, 0x11223344},
                  {12, 4, 0},
                  {16, 1, 3},
                  {17, 1, 7},
                  {18, 1, 9},
                  {19, 1, 2},
                  {20, 1, 88},
                  {21, 1, 1},
                  {22, 1, 5},
                  {23, 1, 4},
                  {24, 1, 6},
                  {25, 2, u'Z'},
                  {27, 2, u'e'},
                  {29, 8, 0},
                  {51, 8, 0},
                  {59, 8, 0xA7A6A5A4A3A2A1A0},
                  {111, 4, 0xD7D6D5D4},
                  {115, 1, 1},
                  {116, 8, 0x0102030405060708},
                  {124, 8, 0xFFFFFFFFFFFFFFFE}});
}

SItemProfile FilledProfile(std::uint32_t handle)
{
    SItemProfile r;
    r.handle = handle;
    r.tblidx = 0x55667788;
    r.byPlace = 8;
    r.byPos = 12;
    r.byStackcount = 20;
    r.byRank = 3;
    r.byCurDur = 77;
    r.bNeedToIdentify = 1;
    r.byGrade = 9;
    r.byBattleAttribute = 2;
    r.byRestrictState = 4;
    r.awchMaker.Set(u"Yo");
    FillBytes(r.abyOptionSet, 0x30);
    r.byDurationType = 2;
    r.nUseStartTime = 0x1112131415161718;
    r.nUseEndTime = 0x2122232425262728;
    return r;
}

void ExpectProfile(const std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t handle)
{
    ExpectFields(bytes, at,
                 {{0, 4, handle},
                  {4, 4, 0x55667788},
                  {8, 1, 8},
                  {9, 1, 12},
                  {10, 1, 20},
                  {11, 1, 3},
                  {12, 1, 77},
                  {13, 1, 1},
                  {14, 1, 9},
                  {15, 1, 2},
                  {16, 1, 4},
                  {17, 2, u'Y'},
                  {19, 2, u'o'},
                  {51, 8, 0x3736353433323130},
                  {99, 8, 0x6766656463626160},
                  {107, 1, 2},
                  {108, 8, 0x1112131415161718},
                  {116, 8, 0x2122232425262728}});
}

SItemMove FilledMove()
{
    SItemMove m;
    m.hSrcItem = 0xA1A2A3A4;
    m.hDestItem = 0xB1B2B3B4;
    m.bySrcPlace = 1;
    m.bySrcPos = 2;
    m.byDestPlace = 6;
    m.byDestPos = 11;
    return m;
}

void ExpectMove(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    ExpectFields(bytes, at, {{0, 4, 0xA1A2A3A4}, {4, 4, 0xB1B2B3B4}, {8, 1, 1}, {9, 1, 2}, {10, 1, 6}, {11, 1, 11}});
}

TEST(VyrItemPackets, TheItemRecordsMatchTheirTables)
{
    const SItemData data = FilledItemData();
    CheckLayout(data, 132, {});
    ExpectItemData(Written(data), 0);

    const SItemProfile profile = FilledProfile(0xC1C2C3C4);
    CheckLayout(profile, 124, {});
    ExpectProfile(Written(profile), 0, 0xC1C2C3C4);

    const SItemMove move = FilledMove();
    CheckLayout(move, 12, {});
    ExpectMove(Written(move), 0);
}

// The notices that carry a whole item record.
TEST(VyrItemPackets, TheItemNoticesCarryTheirRecord)
{
    sGU_ITEM_CREATE create;
    create.hItem = 0x01020304;
    create.sItemData = FilledItemData();
    create.bIsNew = 1;
    CheckLayout(create, 139, {{0, 2, GU_ITEM_CREATE}, {2, 4, 0x01020304}, {138, 1, 1}});
    ExpectItemData(Written(create), 6);

    sGU_ITEM_REPLACE replace;
    replace.hOldItem = 0x0A0B0C0D;
    replace.hNewItem = 0x1A1B1C1D;
    replace.byOldPlace = 9;
    replace.byOldPos = 4;
    replace.sItemData = FilledItemData();
    replace.bIsNew = 1;
    CheckLayout(replace, 145,
                {{0, 2, GU_ITEM_REPLACE}, {2, 4, 0x0A0B0C0D}, {6, 4, 0x1A1B1C1D}, {10, 1, 9}, {11, 1, 4}, {144, 1, 1}});
    ExpectItemData(Written(replace), 12);

    sGU_ITEM_UPDATE update;
    update.hItem = 0x21222324;
    update.sItemData = FilledItemData();
    CheckLayout(update, 138, {{0, 2, GU_ITEM_UPDATE}, {2, 4, 0x21222324}});
    ExpectItemData(Written(update), 6);

    sGU_ITEM_IDENTIFY_RES identify;
    identify.hItem = 0x31323334;
    identify.wResultCode = 501;
    identify.sItemData = FilledItemData();
    CheckLayout(identify, 140, {{0, 2, GU_ITEM_IDENTIFY_RES}, {2, 4, 0x31323334}, {6, 2, 501}});
    ExpectItemData(Written(identify), 8);
}

TEST(VyrItemPackets, TheItemNoticesMatchTheirTables)
{
    sGU_ITEM_DELETE del;
    del.hItem = 0x41424344;
    del.byPlace = 2;
    del.byPos = 13;
    CheckLayout(del, 8, {{0, 2, GU_ITEM_DELETE}, {2, 4, 0x41424344}, {6, 1, 2}, {7, 1, 13}});

    sGU_ITEM_STACK_UPDATE stack;
    stack.hItem = 0x51525354;
    stack.byStack = 19;
    stack.bIsNew = 1;
    CheckLayout(stack, 8, {{0, 2, GU_ITEM_STACK_UPDATE}, {2, 4, 0x51525354}, {6, 1, 19}, {7, 1, 1}});

    sGU_ITEM_DUR_DOWN down;
    for (std::size_t i = 0; i < down.abyDur.size(); ++i)
        down.abyDur[i] = static_cast<std::uint8_t>(0x10 + i);
    CheckLayout(down, 19,
                {{0, 2, GU_ITEM_DUR_DOWN}, {2, 8, 0x1716151413121110}, {10, 8, 0x1F1E1D1C1B1A1918}, {18, 1, 0x20}});

    sGU_ITEM_DUR_UPDATE dur;
    dur.hItem = 0x61626364;
    dur.byDur = 42;
    CheckLayout(dur, 7, {{0, 2, GU_ITEM_DUR_UPDATE}, {2, 4, 0x61626364}, {6, 1, 42}});

    sGU_ITEM_UPGRADE_ALL_NFY grades;
    for (std::size_t i = 0; i < grades.abyGrade.size(); ++i)
        grades.abyGrade[i] = static_cast<std::uint8_t>(i + 1);
    CheckLayout(grades, 7, {{0, 2, GU_ITEM_UPGRADE_ALL_NFY}, {2, 5, 0x0504030201}});

    sGU_ITEM_LUCKY_DROP lucky;
    lucky.hObject = 0x71727374;
    CheckLayout(lucky, 6, {{0, 2, GU_ITEM_LUCKY_DROP}, {2, 4, 0x71727374}});

    sGU_ITEM_CASTING_CANCELED cancel;
    cancel.hUser = 0x81828384;
    cancel.wResultCode = 602;
    CheckLayout(cancel, 8, {{0, 2, GU_ITEM_CASTING_CANCELED}, {2, 4, 0x81828384}, {6, 2, 602}});
}

TEST(VyrItemPackets, TheItemRepliesMatchTheirTables)
{
    sGU_ITEM_DELETE_RES del;
    del.wResultCode = 501;
    del.byPlace = 3;
    del.byPos = 7;
    CheckLayout(del, 6, {{0, 2, GU_ITEM_DELETE_RES}, {2, 2, 501}, {4, 1, 3}, {5, 1, 7}});

    sGU_ITEM_MOVE_RES move;
    move.wResultCode = 502;
    move.sMove = FilledMove();
    CheckLayout(move, 16, {{0, 2, GU_ITEM_MOVE_RES}, {2, 2, 502}});
    ExpectMove(Written(move), 4);

    sGU_ITEM_MOVE_STACK_RES stack;
    stack.wResultCode = 503;
    stack.sMove = FilledMove();
    stack.bySrcStackCount = 14;
    stack.byDestStackCount = 15;
    CheckLayout(stack, 18, {{0, 2, GU_ITEM_MOVE_STACK_RES}, {2, 2, 503}, {16, 1, 14}, {17, 1, 15}});
    ExpectMove(Written(stack), 4);

    sGU_ITEM_REPAIR_RES repair;
    repair.wResultCode = 504;
    repair.hItem = 0x91929394;
    repair.dwSpendedKolda = 0x00ABCDEF;
    CheckLayout(repair, 16,
                {{0, 2, GU_ITEM_REPAIR_RES}, {2, 4, 0}, {6, 2, 504}, {8, 4, 0x91929394}, {12, 4, 0x00ABCDEF}});

    sGU_ITEM_EQUIP_REPAIR_RES all;
    all.wResultCode = 505;
    all.dwSpendedKolda = 0x00FEDCBA;
    CheckLayout(all, 12, {{0, 2, GU_ITEM_EQUIP_REPAIR_RES}, {2, 4, 0}, {6, 2, 505}, {8, 4, 0x00FEDCBA}});

    sGU_ITEM_USE_RES use;
    use.wResultCode = 506;
    use.tblidxItem = 0x0C0D0E0F;
    use.byPlace = 4;
    use.byPos = 10;
    CheckLayout(use, 10, {{0, 2, GU_ITEM_USE_RES}, {2, 2, 506}, {4, 4, 0x0C0D0E0F}, {8, 1, 4}, {9, 1, 10}});

    sGU_ITEM_UPGRADE_RES upgrade;
    upgrade.wResultCode = 507;
    upgrade.wResultMessageCode = 3;
    upgrade.byItemPlace = 1;
    upgrade.byItemPos = 2;
    upgrade.byItemGrade = 8;
    upgrade.byStonePlace = 4;
    upgrade.byStonePos = 5;
    upgrade.byStoneCount = 6;
    upgrade.byCorePlace = 255;
    upgrade.byCorePos = 254;
    upgrade.byCoreCount = 9;
    CheckLayout(upgrade, 15,
                {{0, 2, GU_ITEM_UPGRADE_RES},
                 {2, 2, 507},
                 {4, 2, 3},
                 {6, 1, 1},
                 {7, 1, 2},
                 {8, 1, 8},
                 {9, 1, 4},
                 {10, 1, 5},
                 {11, 1, 6},
                 {12, 1, 255},
                 {13, 1, 254},
                 {14, 1, 9}});

    sGU_ITEM_CHANGE_OPTION_RES option;
    option.wResultCode = 508;
    option.byItemPlace = 2;
    option.byItemPos = 3;
    FillBytes(option.sItemOptionSet, 0x40);
    option.byKitPlace = 5;
    option.byKitPos = 6;
    option.byKitRemainStack = 7;
    CheckLayout(option, 65,
                {{0, 2, GU_ITEM_CHANGE_OPTION_RES},
                 {2, 2, 508},
                 {4, 1, 2},
                 {5, 1, 3},
                 {6, 8, 0x4746454443424140},
                 {54, 8, 0x7776757473727170},
                 {62, 1, 5},
                 {63, 1, 6},
                 {64, 1, 7}});

    sGU_ITEM_CHANGE_BATTLE_ATTRIBUTE_RES attribute;
    attribute.wResultCode = 509;
    attribute.byItemPlace = 1;
    attribute.byItemPos = 4;
    attribute.byBattleAttribute = 5;
    CheckLayout(attribute, 7,
                {{0, 2, GU_ITEM_CHANGE_BATTLE_ATTRIBUTE_RES}, {2, 2, 509}, {4, 1, 1}, {5, 1, 4}, {6, 1, 5}});

    sGU_ITEM_SEAL_RES seal;
    seal.wResultCode = 510;
    seal.byItemPlace = 2;
    seal.byItemPos = 8;
    seal.byRestrictState = 3;
    seal.bySealPlace = 4;
    seal.bySealPos = 9;
    seal.bySealStack = 11;
    CheckLayout(
        seal, 10,
        {{0, 2, GU_ITEM_SEAL_RES}, {2, 2, 510}, {4, 1, 2}, {5, 1, 8}, {6, 1, 3}, {7, 1, 4}, {8, 1, 9}, {9, 1, 11}});

    sGU_ITEM_SEAL_EXTRACT_RES extract;
    extract.wResultCode = 511;
    extract.byItemPlace = 5;
    extract.byItemPos = 6;
    extract.byRestrictState = 0;
    CheckLayout(extract, 7, {{0, 2, GU_ITEM_SEAL_EXTRACT_RES}, {2, 2, 511}, {4, 1, 5}, {5, 1, 6}, {6, 1, 0}});

    sGU_ITEM_PICK_RES pick;
    pick.hItem = 0xE1E2E3E4;
    pick.wResultCode = 512;
    pick.byFlags = 1;
    CheckLayout(pick, 9, {{0, 2, GU_ITEM_PICK_RES}, {2, 4, 0xE1E2E3E4}, {6, 2, 512}, {8, 1, 1}});

    sGU_KOLDA_PICK_RES kolda;
    kolda.wResultCode = 513;
    kolda.bIsShare = 1;
    kolda.dwKolda = 0x01010101;
    kolda.dwOriginalKolda = 0x02020202;
    kolda.dwBonusKolda = 0x03030303;
    kolda.dwWholeKolda = 0x04040404;
    CheckLayout(kolda, 21,
                {{0, 2, GU_KOLDA_PICK_RES},
                 {2, 2, 513},
                 {4, 1, 1},
                 {5, 4, 0x01010101},
                 {9, 4, 0x02020202},
                 {13, 4, 0x03030303},
                 {17, 4, 0x04040404}});
}

TEST(VyrItemPackets, QuestItemAndQuickTeleportRepliesMatchTheirTables)
{
    sGU_QUEST_ITEM_CREATE_NFY create;
    create.byPos = 21;
    create.qItemTblidx = 0x0F0E0D0C;
    create.byCurCount = 3;
    CheckLayout(create, 8, {{0, 2, GU_QUEST_ITEM_CREATE_NFY}, {2, 1, 21}, {3, 4, 0x0F0E0D0C}, {7, 1, 3}});

    sGU_QUEST_ITEM_UPDATE_NFY update;
    update.byPos = 22;
    update.byCurCount = 4;
    CheckLayout(update, 4, {{0, 2, GU_QUEST_ITEM_UPDATE_NFY}, {2, 1, 22}, {3, 1, 4}});

    sGU_QUEST_ITEM_MOVE_RES move;
    move.wResultCode = 514;
    move.bySrcPos = 23;
    move.srcTblidx = 0x1F1E1D1C;
    move.byDestPos = 24;
    move.destTblidx = 0x2F2E2D2C;
    CheckLayout(
        move, 14,
        {{0, 2, GU_QUEST_ITEM_MOVE_RES}, {2, 2, 514}, {4, 1, 23}, {5, 4, 0x1F1E1D1C}, {9, 1, 24}, {10, 4, 0x2F2E2D2C}});

    sGU_QUEST_ITEM_DELETE_RES delRes;
    delRes.wResultCode = 515;
    delRes.byDeletePos = 25;
    CheckLayout(delRes, 5, {{0, 2, GU_QUEST_ITEM_DELETE_RES}, {2, 2, 515}, {4, 1, 25}});

    sGU_QUEST_ITEM_DELETE_NFY delNfy;
    delNfy.byDeletePos = 26;
    CheckLayout(delNfy, 3, {{0, 2, GU_QUEST_ITEM_DELETE_NFY}, {2, 1, 26}});

    sGU_QUICK_TELEPORT_UPDATE_RES update29;
    update29.wResultCode = 516;
    update29.asData = FilledPlace(0x50);
    CheckLayout(update29, 33,
                {{0, 2, GU_QUICK_TELEPORT_UPDATE_RES}, {2, 2, 516}, {4, 8, 0x5756555453525150}, {32, 1, 0x6C}});

    sGU_QUICK_TELEPORT_DEL_RES del;
    del.wResultCode = 517;
    del.bySlotNum = 7;
    CheckLayout(del, 5, {{0, 2, GU_QUICK_TELEPORT_DEL_RES}, {2, 2, 517}, {4, 1, 7}});

    sGU_QUICK_TELEPORT_USE_RES use;
    use.wResultCode = 518;
    use.bySlotNum = 8;
    CheckLayout(use, 5, {{0, 2, GU_QUICK_TELEPORT_USE_RES}, {2, 2, 518}, {4, 1, 8}});
}

// The counted lists: the head, then the records laid end to end.
TEST(VyrItemPackets, TheCountedListsMatchTheirTables)
{
    sGU_GAUGEL_EQUIP_CHECK_RES equipment;
    equipment.hTarget = 0x0B0B0B0B;
    equipment.wResultCode = 519;
    equipment.aItemProfile.Add(FilledProfile(0x8001));
    CheckLayout(equipment, 9 + 124, {{0, 2, GU_GAUGEL_EQUIP_CHECK_RES}, {2, 4, 0x0B0B0B0B}, {6, 2, 519}, {8, 1, 1}}, 9);
    ExpectProfile(Written(equipment), 9, 0x8001);

    sGU_CHAR_ACTION_ITEM action;
    action.hUser = 0x0C0C0C0C;
    action.wResultCode = 520;
    action.itemTblidx = 0x0D0D0D0D;
    WireBytes<vyr_items::kSkillResultBytes> result;
    FillBytes(result, 0x01);
    action.aSkillResult.Add(result);
    FillBytes(result, 0x80);
    action.aSkillResult.Add(result);
    CheckLayout(action, 17 + 2 * 90,
                {{0, 2, GU_CHAR_ACTION_ITEM},
                 {2, 4, 0x0C0C0C0C},
                 {6, 2, 520},
                 {8, 4, 0},
                 {12, 4, 0x0D0D0D0D},
                 {16, 1, 2},
                 {17, 4, 0x04030201},
                 {17 + 89, 1, 0x5A},
                 {17 + 90, 4, 0x83828180}},
                17);

    sGU_QUICK_TELEPORT_LOAD_RES places;
    places.wResultCode = 521;
    const sQUICK_TELEPORT_INFO place = FilledPlace(0x20);
    places.asData.Add(place);
    places.asData.Add(place);
    places.asData.Add(place);
    CheckLayout(places, 5 + 3 * 29,
                {{0, 2, GU_QUICK_TELEPORT_LOAD_RES}, {2, 2, 521}, {4, 1, 3}, {5, 4, 0x23222120}, {5 + 2 * 29, 1, 0x20}},
                5);
}

// A count is cut to the whole records that came and to the list's bound;
// a record cut short is not one.
TEST(VyrItemPackets, ACountedListHoldsOnlyTheWholeRecordsThatCame)
{
    using ReadCount = std::size_t (*)(CQelBodyReader&);
    const ReadCount equipment = [](CQelBodyReader& r) {
        sGU_GAUGEL_EQUIP_CHECK_RES p;
        return p.Read(r) ? p.aItemProfile.size() : 999;
    };
    const ReadCount action = [](CQelBodyReader& r) {
        sGU_CHAR_ACTION_ITEM p;
        return p.Read(r) ? p.aSkillResult.size() : 999;
    };
    const ReadCount places = [](CQelBodyReader& r) {
        sGU_QUICK_TELEPORT_LOAD_RES p;
        return p.Read(r) ? p.asData.size() : 999;
    };
    struct Case {
        const char* name;
        ReadCount read;
        std::size_t head, record;
        std::uint8_t claimed;
        std::size_t records, extra, expected;
    };
    const Case cases[] = {
        {"equipment view", equipment, 9, 124, 200, 1, 60, 1},
        {"item action, past its bound", action, 17, 90, 40, 40, 0, 32},
        {"item action, more claimed", action, 17, 90, 5, 3, 89, 3},
        {"quick teleport", places, 5, 29, 9, 2, 10, 2},
    };
    for (const Case& c : cases) {
        // The count is the byte before the records.
        std::vector<std::uint8_t> body(c.head + c.records * c.record + c.extra, 0);
        body[c.head - 1] = c.claimed;
        CQelBodyReader reader(body);
        EXPECT_EQ(c.read(reader), c.expected) << c.name;
    }
}

TEST(VyrItemPackets, EveryItemRequestMatchesItsTable)
{
    sUG_ITEM_MOVE_REQ move;
    move.bySrcPlace = 1;
    move.bySrcPos = 2;
    move.byDestPlace = 3;
    move.byDestPos = 4;
    CheckLayout(move, 6, {{0, 2, UG_ITEM_MOVE_REQ}, {2, 1, 1}, {3, 1, 2}, {4, 1, 3}, {5, 1, 4}});

    sUG_ITEM_MOVE_STACK_REQ stack;
    stack.bySrcPlace = 5;
    stack.bySrcPos = 6;
    stack.byDestPlace = 7;
    stack.byDestPos = 8;
    stack.byStackCount = 9;
    CheckLayout(stack, 7, {{0, 2, UG_ITEM_MOVE_STACK_REQ}, {2, 1, 5}, {3, 1, 6}, {4, 1, 7}, {5, 1, 8}, {6, 1, 9}});

    sUG_ITEM_UPGRADE_REQ upgrade;
    upgrade.hNpcHandle = 0x11223344;
    upgrade.byItemPlace = 1;
    upgrade.byItemPos = 2;
    upgrade.byStonePlace = 3;
    upgrade.byStonePos = 4;
    upgrade.byCorePlace = 255;
    upgrade.byCorePos = 254;
    CheckLayout(upgrade, 12,
                {{0, 2, UG_ITEM_UPGRADE_REQ},
                 {2, 4, 0x11223344},
                 {6, 1, 1},
                 {7, 1, 2},
                 {8, 1, 3},
                 {9, 1, 4},
                 {10, 1, 255},
                 {11, 1, 254}});

    sUG_ITEM_CHANGE_OPTION_REQ option;
    option.byItemPlace = 1;
    option.byItemPos = 2;
    option.byKitPlace = 3;
    option.byKitPos = 4;
    option.wOptionIndex = 0xFFFE;
    CheckLayout(option, 8,
                {{0, 2, UG_ITEM_CHANGE_OPTION_REQ}, {2, 1, 1}, {3, 1, 2}, {4, 1, 3}, {5, 1, 4}, {6, 2, 0xFFFE}});

    sUG_ITEM_CHAGE_BATTLE_ATTRIBUTE_REQ attribute;
    attribute.hNpcHandle = 0x21222324;
    attribute.byItemPlace = 1;
    attribute.byItemPos = 2;
    attribute.byBattleAttribute = 5;
    attribute.byAdditivePlace = 3;
    attribute.byAdditivePos = 4;
    CheckLayout(attribute, 11,
                {{0, 2, UG_ITEM_CHAGE_BATTLE_ATTRIBUTE_REQ},
                 {2, 4, 0x21222324},
                 {6, 1, 1},
                 {7, 1, 2},
                 {8, 1, 5},
                 {9, 1, 3},
                 {10, 1, 4}});

    sUG_ITEM_SEAL_REQ seal;
    seal.byItemPlace = 6;
    seal.byItemPos = 7;
    seal.bySealPlace = 8;
    seal.bySealPos = 9;
    CheckLayout(seal, 6, {{0, 2, UG_ITEM_SEAL_REQ}, {2, 1, 6}, {3, 1, 7}, {4, 1, 8}, {5, 1, 9}});

    sUG_ITEM_SOCKET_INSERT_BEAD_REQ bead;
    bead.byBeadPlace = 1;
    bead.byBeadPos = 3;
    bead.byItemPlace = 6;
    bead.byItemPos = 5;
    CheckLayout(bead, 6, {{0, 2, UG_ITEM_SOCKET_INSERT_BEAD_REQ}, {2, 1, 1}, {3, 1, 3}, {4, 1, 6}, {5, 1, 5}});

    sUG_ITEM_EXCHANGE_REQ exchange;
    exchange.hNpcHandle = 0x31323334;
    exchange.byMerchantTab = 2;
    exchange.byPos = 35;
    exchange.byStack = 4;
    CheckLayout(exchange, 9, {{0, 2, UG_ITEM_EXCHANGE_REQ}, {2, 4, 0x31323334}, {6, 1, 2}, {7, 1, 35}, {8, 1, 4}});

    sUG_ITEM_REPAIR_REQ repair;
    repair.hNpcHandle = 0x41424344;
    repair.byPlace = 6;
    repair.byPos = 3;
    CheckLayout(repair, 8, {{0, 2, UG_ITEM_REPAIR_REQ}, {2, 4, 0x41424344}, {6, 1, 6}, {7, 1, 3}});

    sUG_SHOP_ITEM_IDENTIFY_REQ identify;
    identify.hNpcHandle = 0x51525354;
    identify.byPlace = 2;
    identify.byPos = 9;
    CheckLayout(identify, 8, {{0, 2, UG_SHOP_ITEM_IDENTIFY_REQ}, {2, 4, 0x51525354}, {6, 1, 2}, {7, 1, 9}});

    sUG_ITEM_EQUIP_REPAIR_REQ repairAll;
    repairAll.hNpcHandle = 0x61626364;
    CheckLayout(repairAll, 6, {{0, 2, UG_ITEM_EQUIP_REPAIR_REQ}, {2, 4, 0x61626364}});

    sUG_ITEM_PICK_REQ pick;
    pick.handle = 0x71727374;
    CheckLayout(pick, 7, {{0, 2, UG_ITEM_PICK_REQ}, {2, 1, 0}, {3, 4, 0x71727374}});

    sUG_KOLDA_PICK_REQ kolda;
    kolda.handle = 0x81828384;
    CheckLayout(kolda, 7, {{0, 2, UG_KOLDA_PICK_REQ}, {2, 1, 0}, {3, 4, 0x81828384}});

    sUG_QUEST_ITEM_MOVE_REQ quest;
    quest.bySrcPos = 10;
    quest.byDestPos = 20;
    CheckLayout(quest, 4, {{0, 2, UG_QUEST_ITEM_MOVE_REQ}, {2, 1, 10}, {3, 1, 20}});

    sUG_QUEST_ITEM_DELETE_REQ questDel;
    questDel.byDeletePos = 14;
    CheckLayout(questDel, 3, {{0, 2, UG_QUEST_ITEM_DELETE_REQ}, {2, 1, 14}});
}

// The requests about one item at a place and position, one row each.
TEST(VyrItemPackets, EveryPlaceRequestMatchesItsTable)
{
    auto check = [](auto request, std::uint16_t opcode) {
        request.byPlace = 0x21;
        request.byPos = 0x43;
        CheckLayout(request, 4, {{0, 2, opcode}, {2, 1, 0x21}, {3, 1, 0x43}});
    };
    check(sUG_ITEM_DELETE_REQ{}, UG_ITEM_DELETE_REQ);
    check(sUG_ITEM_SEAL_EXTRACT_REQ{}, UG_ITEM_SEAL_EXTRACT_REQ);
    check(sUG_ITEM_IDENTIFY_REQ{}, UG_ITEM_IDENTIFY_REQ);
    check(sUG_ITEM_DISASSEMBLE_REQ{}, UG_ITEM_DISASSEMBLE_REQ);
    check(sUG_ITEM_SOCKET_DESTROY_BEAD_REQ{}, UG_ITEM_SOCKET_DESTROY_BEAD_REQ);
    check(sUG_QUICK_TELEPORT_LOAD_REQ{}, UG_QUICK_TELEPORT_LOAD_REQ);
    check(sUG_SKILL_LEARN_BY_ITEM_REQ{}, UG_SKILL_LEARN_BY_ITEM_REQ);
    check(sUG_SKILL_RESET_PLUS_REQ{}, UG_SKILL_RESET_PLUS_REQ);
    check(sUG_CHAR_CRESCENT_TUMO_REVIVAL_REQ{}, UG_CHAR_CRESCENT_TUMO_REVIVAL_REQ);
}

TEST(VyrItemPackets, QuickSlotTeleportSkillAndAvatarRequestsMatchTheirTables)
{
    sUG_QUICK_SLOT_UPDATE_REQ slot;
    slot.tblidx = 0x0102A0B0;
    slot.bySlotID = 47;
    slot.byType = 1;
    slot.byPlace = 255;
    slot.byPos = 254;
    CheckLayout(
        slot, 10,
        {{0, 2, UG_QUICK_SLOT_UPDATE_REQ}, {2, 4, 0x0102A0B0}, {6, 1, 47}, {7, 1, 1}, {8, 1, 255}, {9, 1, 254}});

    sUG_QUICK_SLOT_DEL_REQ unset;
    unset.bySlotID = 11;
    CheckLayout(unset, 3, {{0, 2, UG_QUICK_SLOT_DEL_REQ}, {2, 1, 11}});

    sGU_QUICK_SLOT_DEL_NFY emptied;
    emptied.bySlotID = 40;
    CheckLayout(emptied, 3, {{0, 2, GU_QUICK_SLOT_DEL_NFY}, {2, 1, 40}});

    auto teleport = [](auto request, std::uint16_t opcode) {
        request.hItem = 0x0A0B0C0D;
        request.bySlotNum = 6;
        CheckLayout(request, 7, {{0, 2, opcode}, {2, 4, 0x0A0B0C0D}, {6, 1, 6}});
    };
    teleport(sUG_QUICK_TELEPORT_UPDATE_REQ{}, UG_QUICK_TELEPORT_UPDATE_REQ);
    teleport(sUG_QUICK_TELEPORT_DEL_REQ{}, UG_QUICK_TELEPORT_DEL_REQ);
    teleport(sUG_QUICK_TELEPORT_USE_REQ{}, UG_QUICK_TELEPORT_USE_REQ);

    sUG_SKILL_LEARN_REQ learn;
    learn.skillTblidx = 0x11121314;
    CheckLayout(learn, 6, {{0, 2, UG_SKILL_LEARN_REQ}, {2, 4, 0x11121314}});

    sUG_SKILL_UPGRADE_REQ upgrade;
    upgrade.bySlotIndex = 5;
    CheckLayout(upgrade, 3, {{0, 2, UG_SKILL_UPGRADE_REQ}, {2, 1, 5}});

    sUG_SKILL_RP_BONUS_SETTING_REQ bonus;
    bonus.bySlotIndex = 6;
    bonus.byRpBonusType = 2;
    bonus.bIsRpBonusAuto = 1;
    CheckLayout(bonus, 5, {{0, 2, UG_SKILL_RP_BONUS_SETTING_REQ}, {2, 1, 6}, {3, 1, 2}, {4, 1, 1}});

    sUG_BUFF_DROP_REQ buff;
    buff.buffIndex = 3;
    buff.bySourceType = 1;
    buff.tblidx = 0x21222324;
    CheckLayout(buff, 8, {{0, 2, UG_BUFF_DROP_REQ}, {2, 1, 3}, {3, 1, 1}, {4, 4, 0x21222324}});

    sUG_SKILL_INIT_REQ init;
    init.hNpcHandle = 0x31323334;
    CheckLayout(init, 6, {{0, 2, UG_SKILL_INIT_REQ}, {2, 4, 0x31323334}});

    sUG_CHAR_REVIVAL_REQ revival;
    revival.byRevivalRequestType = 1;
    CheckLayout(revival, 3, {{0, 2, UG_CHAR_REVIVAL_REQ}, {2, 1, 1}});

    sUG_CHAR_RENAME_REQ rename;
    rename.byPlace = 2;
    rename.byPos = 8;
    rename.awchCharName.Set(u"Kael");
    CheckLayout(rename, 38,
                {{0, 2, UG_CHAR_RENAME_REQ},
                 {2, 1, 2},
                 {3, 1, 8},
                 {4, 2, u'K'},
                 {6, 2, u'a'},
                 {8, 2, u'e'},
                 {10, 2, u'l'},
                 {12, 8, 0},
                 {36, 2, 0}});

    sUG_CHARTITLE_SELECT_REQ title;
    title.tblidx = 0x41424344;
    CheckLayout(title, 6, {{0, 2, UG_CHARTITLE_SELECT_REQ}, {2, 4, 0x41424344}});

    CheckLayout(sUG_TRANSFORM_CANCEL_REQ{}, 2, {{0, 2, UG_TRANSFORM_CANCEL_REQ}});
    CheckLayout(sUG_CHAR_KNOCKDOWN_RELEASE_NFY{}, 2, {{0, 2, UG_CHAR_KNOCKDOWN_RELEASE_NFY}});
}

} // namespace itempackets_test
