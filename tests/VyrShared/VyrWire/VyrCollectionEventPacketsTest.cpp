#include "VyrShared/VyrWire/packets/VyrCollectionEventPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;

TEST(VyrCollectionEventPackets, TheScheduleMatchesItsTable)
{
    sGU_WISHGEM_SCHEDULE_INFO schedule;
    schedule.bySeason = 1;
    schedule.byValue = 2;
    schedule.tmStart = 0x0102030405060708;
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
