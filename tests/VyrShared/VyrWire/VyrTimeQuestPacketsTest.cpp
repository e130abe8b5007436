/*
 * Checks the bytes written for the time quest notices, from the entry direction to the game time.
 * CheckLayout gets each packet's total size and its expected values by offset, starting with the
 * opcode at 0.
 */
#include "VyrShared/VyrWire/packets/VyrTimeQuestPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;

TEST(VyrTimeQuestPackets, TheStartAndLeaveNoticesMatchTheirTables)
{
    sGU_TIMEQUEST_ENTER_DIRECTION_NFY direction;
    direction.tmqTblidx = 0x01020304;
    CheckLayout(direction, 6, {{0, 2, 5197}, {2, 4, 0x01020304}});

    sGU_TIMEQUEST_START_EXCEPTION_NFY exception;
    exception.wResultCode = 0x0506;
    CheckLayout(exception, 4, {{0, 2, 5199}, {2, 2, 0x0506}});

    sGU_TIMEQUEST_LEAVE_NFY leave;
    leave.handle = 0xFFFFFFFF;
    leave.wResultCode = 0x0708;
    CheckLayout(leave, 8, {{0, 2, 5200}, {2, 4, 0xFFFFFFFF}, {6, 2, 0x0708}});

    // The values follow each other without filler: the one-byte trigger type at 2 puts the two
    // four-byte values at 3 and 7, and the flags at 11 end the body.
    sGU_TIMEQUEST_REWARD_NFY reward;
    reward.byTriggerType = 1;
    reward.teid = 0x0A0B0C0D;
    reward.dwValue = 0x11223344;
    reward.byFlags = 2;
    CheckLayout(reward, 12, {{0, 2, 5202}, {2, 1, 1}, {3, 4, 0x0A0B0C0D}, {7, 4, 0x11223344}, {11, 1, 2}});
}

TEST(VyrTimeQuestPackets, TheCountersAndTheGameStateMatchTheirTables)
{
    sGU_TIMEQUEST_COUNTDOWN_NFY countdown;
    // A value above 1 shows that the byte is carried whole and not reduced to true or false.
    countdown.bCountDown = 3;
    CheckLayout(countdown, 3, {{0, 2, 5201}, {2, 1, 3}});

    sGU_TIMEQUEST_INFORMATION_NFY information;
    information.byInfoType = 4;
    CheckLayout(information, 3, {{0, 2, 5203}, {2, 1, 4}});

    sGU_TIMEQUEST_UPDATE_GAME_STATE state;
    state.byGameState = 5;
    state.byStage = 6;
    CheckLayout(state, 4, {{0, 2, 5204}, {2, 1, 5}, {3, 1, 6}});

    sGU_TIMEQUEST_UPDATE_COUPON_COUNT coupons;
    coupons.byCouponCount = 7;
    CheckLayout(coupons, 3, {{0, 2, 5206}, {2, 1, 7}});

    sGU_TIMEQUEST_UPDATE_VUR_POINT points;
    points.wVURPoint = 0x0809;
    CheckLayout(points, 4, {{0, 2, 5207}, {2, 2, 0x0809}});

    // The time starts at 6, not at 2: the four bytes before it aren't set here and must be written
    // as zero.
    sGU_TIMEQUEST_UPDATE_GAME_TIME time;
    time.dwGameTime = 0x0A0B0C0D;
    CheckLayout(time, 10, {{0, 2, 5208}, {2, 4, 0}, {6, 4, 0x0A0B0C0D}});
}
