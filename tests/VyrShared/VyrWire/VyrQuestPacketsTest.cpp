/*
 * Checks the quest and trigger-system packets against tables of offset, width and little-endian
 * value. The fixed packets are filled with distinct values and compared once. The server-event
 * update needs more care, because its event type at byte 6 decides how the data from byte 8 is
 * read, so that packet is also read back from bodies whose length and type disagree.
 */
#include "VyrShared/VyrWire/packets/VyrQuestPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <cstdint>
#include <vector>

using wire_test::CheckLayout;

TEST(VyrQuestPackets, TheTriggerSystemRepliesMatchTheirTables)
{
    sGU_TS_CONFIRM_STEP_RES confirm;
    confirm.byTsType = 1;
    confirm.wResultCode = 0x1234;
    confirm.tId = 0xABCD;
    confirm.tcCurId = 7;
    confirm.tcNextId = 9;
    // The fields are packed without padding: the one-byte type at 2 puts the two-byte result at
    // the odd offset 3.
    CheckLayout(confirm, 9, {{0, 2, 5187}, {2, 1, 1}, {3, 2, 0x1234}, {5, 2, 0xABCD}, {7, 1, 7}, {8, 1, 9}});

    sGU_TS_UPDATE_STATE state;
    state.byTsType = 1;
    state.tId = 0x0102;
    state.byType = 3;
    state.wTSState = 0x0405;
    state.dwParam = 0x06070809;
    CheckLayout(state, 12, {{0, 2, 5189}, {2, 1, 1}, {3, 2, 0x0102}, {5, 1, 3}, {6, 2, 0x0405}, {8, 4, 0x06070809}});

    sGU_TS_UPDATE_EVENT_NFY event;
    event.byTsType = 2;
    event.teid = 0xDEADBEEF;
    CheckLayout(event, 7, {{0, 2, 5190}, {2, 1, 2}, {3, 4, 0xDEADBEEF}});

    sGU_TS_EXCUTE_TRIGGER run;
    run.byTsType = 0;
    run.tId = 0x0A0B;
    CheckLayout(run, 5, {{0, 2, 5191}, {2, 1, 0}, {3, 2, 0x0A0B}});

    sGU_TS_SKIP_CONTAINER skip;
    skip.tId = 0x0C0D;
    skip.tcId = 4;
    CheckLayout(skip, 5, {{0, 2, 5195}, {2, 2, 0x0C0D}, {4, 1, 4}});
}

TEST(VyrQuestPackets, TheServerEventsMatchTheirTables)
{
    sGU_QUEST_SVREVT_START_NFY start;
    start.tId = 0x1122;
    start.tcId = 3;
    start.taId = 4;
    CheckLayout(start, 6, {{0, 2, 5167}, {2, 2, 0x1122}, {4, 1, 3}, {5, 1, 4}});

    sGU_QUEST_SVREVT_END_NFY end;
    end.tId = 0x3344;
    end.tcId = 5;
    end.taId = 6;
    CheckLayout(end, 6, {{0, 2, 5168}, {2, 2, 0x3344}, {4, 1, 5}, {5, 1, 6}});
}

// The update's event type chooses its data: a visit's (6) is a one-byte
// flag, every other type's a four-byte count, whatever the body's length.
TEST(VyrQuestPackets, AnUpdateCarriesACountOrAFlagByItsEventType)
{
    for (std::uint8_t type : {0, 1, 2, 3, 4, 5, 7, 255}) {
        SCOPED_TRACE(int{type});
        sGU_QUEST_SVREVT_UPDATE_NFY count;
        count.tId = 0x5566;
        count.tcId = 1;
        count.taId = 2;
        count.bySvrEvtType = type;
        count.bySlot = 4;
        // This member tells the in-memory form apart and has no byte of its own in the body: the
        // slot is at 7 and the data starts at 8. It has to agree with the type set above.
        count.uEvtData.bCount = true;
        count.uEvtData.nCurCount = 0x01020304;
        CheckLayout(count, 12,
                    {{0, 2, 5169}, {2, 2, 0x5566}, {4, 1, 1}, {5, 1, 2}, {6, 1, type}, {7, 1, 4}, {8, 4, 0x01020304}});
    }

    sGU_QUEST_SVREVT_UPDATE_NFY flag;
    flag.bySvrEvtType = kSvrEvtVisitType;
    flag.bySlot = 4;
    flag.uEvtData.bCount = false;
    flag.uEvtData.bCompleted = 1;
    // With one byte of data the body is 8 + 1 = 9 bytes, against 8 + 4 = 12 for a count.
    CheckLayout(flag, 9, {{0, 2, 5169}, {6, 1, 6}, {7, 1, 4}, {8, 1, 1}});

    // A visit's body of twelve bytes is still a flag, the rest not read; a
    // count's body of nine is refused rather than taken for a flag.
    std::vector<std::uint8_t> body = wire_test::Written(flag);
    // Three bytes bring the flag's body to twelve, exactly a count's length, so only the type can
    // tell the two apart.
    body.insert(body.end(), {0xEE, 0xEE, 0xEE});
    sGU_QUEST_SVREVT_UPDATE_NFY back;
    CQelBodyReader reader(body);
    ASSERT_TRUE(back.Read(reader));
    EXPECT_FALSE(back.uEvtData.bCount);
    EXPECT_EQ(back.uEvtData.bCompleted, 1);
    std::vector<std::uint8_t> shortCount = wire_test::Written(flag);
    // Byte 6 is the event type. Turning 6 into 3 asks for a four-byte count where one byte is
    // left, so the read must fail.
    shortCount[6] = 3;
    sGU_QUEST_SVREVT_UPDATE_NFY cut;
    CQelBodyReader cutReader(shortCount);
    EXPECT_FALSE(cut.Read(cutReader));
}

TEST(VyrQuestPackets, TheQuestNoticesMatchTheirTables)
{
    sGU_QUEST_GIVEUP_RES giveUp;
    giveUp.tId = 0x0102;
    giveUp.wResultCode = 0x0304;
    CheckLayout(giveUp, 6, {{0, 2, 5170}, {2, 2, 0x0102}, {4, 2, 0x0304}});

    sGU_QUEST_SHARE_NFY share;
    share.wResultCode = 0x0506;
    share.tId = 0x0708;
    share.hActor = 0x090A0B0C;
    CheckLayout(share, 10, {{0, 2, 5171}, {2, 2, 0x0506}, {4, 2, 0x0708}, {6, 4, 0x090A0B0C}});

    sGU_QUEST_RESET_NFY reset;
    reset.startResetQID = 11000;
    reset.endResetQID = 14000;
    CheckLayout(reset, 6, {{0, 2, 5172}, {2, 2, 11000}, {4, 2, 14000}});

    sGU_QUEST_FORCED_COMPLETION_NFY forced;
    forced.questId = 0x0D0E;
    CheckLayout(forced, 4, {{0, 2, 5174}, {2, 2, 0x0D0E}});
}
