/*
 * Checks the layouts of the wish gem and dice packets by filling their members and comparing the
 * written bytes with rows of offset, width and value through CheckLayout. Members left unset are
 * expected as zeros where a row names them.
 */
#include "VyrShared/VyrWire/packets/VyrCollectionEventPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;

TEST(VyrCollectionEventPackets, TheScheduleMatchesItsTable)
{
    sGU_WISHGEM_SCHEDULE_INFO schedule;
    schedule.bySeason = 1;
    schedule.byValue = 2;
    schedule.tmStart = 0x0102030405060708;
    // A negative time shows that the field is a signed 64-bit value: -5 goes out as
    // 0xFFFFFFFFFFFFFFFB.
    schedule.tmEnd = -5;
    schedule.uiValue1 = 0x11223344;
    schedule.uiValue2 = 0x55667788;
    schedule.byValue3 = 9;
    CheckLayout(schedule, 29,
                {{0, 2, 5277},
                 {2, 1, 1},
                 {3, 1, 2},
                 {4, 8, 0x0102030405060708},
                 {12, 8, 0xFFFFFFFFFFFFFFFB},
                 {20, 4, 0x11223344},
                 {24, 4, 0x55667788},
                 {28, 1, 9}});
}

TEST(VyrCollectionEventPackets, TheAltarsAndTheDicesRepliesMatchTheirTables)
{
    // Shares the table of three packets made of opcode, object and one word. The caller sets that
    // word beforehand because its member is called wResultCode in two of them and wValue in the
    // third.
    const auto altar = [](auto reply, std::uint16_t opcode, std::uint16_t value) {
        SCOPED_TRACE(opcode);
        reply.hObject = 0x01020304;
        CheckLayout(reply, 8, {{0, 2, opcode}, {2, 4, 0x01020304}, {6, 2, value}});
    };
    sGU_WISHGEM_CHECK_RES check;
    check.wResultCode = 500;
    altar(check, 5274, 500);
    sGU_WISHGEM_REWARD_RES reward;
    reward.wResultCode = 501;
    altar(reward, 5275, 501);
    sGU_WISHGEM_COLLECT_NFY collect;
    collect.wValue = 3;
    altar(collect, 5276, 3);

    sGU_DICE_ROLL_RES roll;
    roll.wResultCode = 500;
    roll.byDice = 77;
    CheckLayout(roll, 5, {{0, 2, 5334}, {2, 2, 500}, {4, 1, 77}});
    sGU_DICE_ROLLED_NFY rolled;
    rolled.hPlayer = 0x11121314;
    rolled.byDice = 12;
    CheckLayout(rolled, 7, {{0, 2, 5335}, {2, 4, 0x11121314}, {6, 1, 12}});
}

TEST(VyrCollectionEventPackets, TheAltarsAndTheDicesRequestsMatchTheirTables)
{
    sUG_WISHGEM_CHECK_REQ check;
    check.hObject = 0x01020304;
    // Seven item records of 6 bytes follow the object, so record i starts at 6 + 6 * i. The last
    // starts at 42, its position byte is at 47 and the size is 6 + 42 = 48.
    for (std::size_t i = 0; i < 7; ++i) {
        check.asItems[i].hItem = static_cast<std::uint32_t>(0x10 + i);
        check.asItems[i].byPlace = 1;
        check.asItems[i].byPos = static_cast<std::uint8_t>(i);
    }
    CheckLayout(check, 48,
                {{0, 2, 4114}, {2, 4, 0x01020304}, {6, 4, 0x10}, {10, 1, 1}, {11, 1, 0}, {42, 4, 0x16}, {47, 1, 6}});
    sUG_WISHGEM_REWARD_REQ reward;
    reward.hObject = 0x01020304;
    reward.uiReward = 2;
    CheckLayout(reward, 10, {{0, 2, 4115}, {2, 4, 0x01020304}, {6, 4, 2}});
    // This request is its opcode alone, while the next one still sends its five bytes of fields as
    // zeros when nothing is set.
    CheckLayout(sUG_DICE_ROLL_REQ{}, 2, {{0, 2, 4161}});
    CheckLayout(sUG_ITEM_DICE_REQ{}, 7, {{0, 2, 4296}, {2, 4, 0}, {6, 1, 0}});
}
