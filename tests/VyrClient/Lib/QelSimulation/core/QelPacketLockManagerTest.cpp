// The packet locks: groups shared between reply opcodes, release by reply or
// by time-out on the caller's clock, and the individual locks.
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "tests/core/RwsTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(QelPacketLockManager, GroupsOverlapThroughTheirMasks)
{
    CQelPacketLockManager locks;
    EXPECT_EQ(locks.Lock(5102), 1);   // item move: items
    EXPECT_EQ(locks.IsLock(5110), 0); // money pick: money
    EXPECT_EQ(locks.IsLock(5096), 1); // item delete: items
    EXPECT_EQ(locks.Unlock(5096), 1); // any reply of the group frees it
    EXPECT_EQ(locks.IsLock(5102), 0);

    EXPECT_EQ(locks.Lock(5226), 1); // trade start: items, money, activity
    EXPECT_EQ(locks.IsLock(5110), 1);
    EXPECT_EQ(locks.IsLock(5141), 1);
    EXPECT_EQ(locks.IsLock(5297), 0); // mail
    EXPECT_EQ(locks.IsLockType(3), 1);
    EXPECT_EQ(locks.IsLockType(8), 0);
}

TEST(QelPacketLockManager, UnlockFreesOnlyTheGroupsOfItsOwnMask)
{
    CQelPacketLockManager locks;
    locks.Lock(5298);   // mail send: items, money, mail
    locks.Unlock(5043); // away state: mail
    EXPECT_EQ(locks.IsLockType(1), 1);
    EXPECT_EQ(locks.IsLockType(2), 1);
    EXPECT_EQ(locks.IsLockType(8), 0);
}

TEST(QelPacketLockManager, ALockWithoutReplyTimesOutAfterTenSeconds)
{
    CQelPacketLockManager locks;
    locks.Lock(5531);
    locks.Update(4.0f);
    locks.Update(4.0f);
    EXPECT_EQ(locks.IsLock(5531), 1);
    locks.Update(4.0f);
    EXPECT_EQ(locks.IsLock(5531), 0);

    // Locking again restarts the timer under the new opcode.
    locks.Lock(5531);
    locks.Update(9.0f);
    locks.Lock(5527); // shares the auction group
    locks.Update(9.0f);
    EXPECT_EQ(locks.IsLockType(64), 1);
    locks.Update(1.0f);
    EXPECT_EQ(locks.IsLockType(64), 0);
}

TEST(QelPacketLockManager, UnknownOpcodesLockNothingAndSayWhy)
{
    rwstest::ReportCapture reports;
    CQelPacketLockManager locks;
    EXPECT_EQ(locks.IsLock(5645), 0);
    EXPECT_NE(reports.Text().find("None Register lock packet 5645"), std::string::npos);
    EXPECT_EQ(locks.Lock(5645), 0);
    EXPECT_EQ(locks.IsLockType(0xFF), 0);
}

TEST(QelPacketLockManager, IndividualLocksDoNotRepeatOrTimeOut)
{
    rwstest::ReportCapture reports;
    CQelPacketLockManager locks;
    EXPECT_EQ(locks.IndividualLock(5355), 1);
    EXPECT_EQ(locks.IndividualLock(5355), 0);
    EXPECT_NE(reports.Text().find("This packet is already individual lock!"), std::string::npos);
    locks.Update(100.0f);
    EXPECT_EQ(locks.IsIndividualLock(5355), 1);
    EXPECT_EQ(locks.IsIndividualLock(5455), 0);
    EXPECT_EQ(locks.IndividualUnlock(5355), 1);
    EXPECT_EQ(locks.IndividualUnlock(5355), 0);
    EXPECT_NE(reports.Text().find("This packet isn't lock yet"), std::string::npos);
}

} // namespace
