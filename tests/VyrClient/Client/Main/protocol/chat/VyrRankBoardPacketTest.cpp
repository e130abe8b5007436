// The ranking board's replies: each frees its lock and reaches the board with
// no more records than its block's entry holds; a failed page raises nothing,
// a name not found is an answer, and the block's data size never reaches past
// the bytes that came.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrRankEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrRankEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <cstring>
#include <string>
#include <vector>

// Feeds hand-built reply bodies for opcodes 7051, 7052, 7053, 7059, 7060 and 5046 to the packet
// dispatch and checks what comes out: the events raised or, for 5046, the score kept in
// CQelSLGlobal. Block builds the variable tail of a reply and ListReply puts the fixed twelve
// bytes before it; a Recorder's callback then picks the values out of the event while the dispatch
// runs. The fixture swaps the global lock manager for its own, so a test can take a reply's lock
// first and see the reply free it.
extern CQelPacketLockManager* g_pPacketLocker;

namespace {

using vyr::netpeer::Bytes;

// The fixture owns the lock manager that the global points to for the length of a test. The base
// is set up before the swap and torn down after the old pointer is put back, so g_pPacketLocker no
// longer points at `locks` when the fixture is destroyed.
class RankBoardPacketTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        kept = g_pPacketLocker;
        g_pPacketLocker = &locks;
    }
    void TearDown() override
    {
        g_pPacketLocker = kept;
        ProtocolFixture::TearDown();
    }
    CQelPacketLockManager locks;
    CQelPacketLockManager* kept = nullptr;

    // memcpy writes at any offset without needing alignment: the compare-day reply has a u16 at
    // offset 11. Nothing checks the bounds, so the body must already be long enough.
    static void Put16(Bytes& b, std::size_t at, std::uint16_t v) { std::memcpy(b.data() + at, &v, 2); }
    static void Put32(Bytes& b, std::size_t at, std::uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

    // A variable block: u16 unread, u16 data size, one entry at offset 0 of
    // `entryBytes` bytes (its length written as the block writes it).
    static Bytes Block(std::size_t entryBytes, std::size_t present, std::uint16_t declaredSize = 0)
    {
        Bytes data;
        // Below 128 the length is one byte; from there it is two, the low seven bits with the top
        // bit set and then the rest. For 160 bytes that gives 128 + 32 = 160, then 1.
        if (entryBytes < 128) {
            data.push_back(static_cast<std::uint8_t>(entryBytes));
        } else {
            data.push_back(static_cast<std::uint8_t>(128 + entryBytes % 128));
            data.push_back(static_cast<std::uint8_t>(entryBytes / 128));
        }
        for (std::size_t i = 0; i < entryBytes; ++i)
            data.push_back(static_cast<std::uint8_t>(i));
        // `present` can cut the data but not pad it: Block(160, 100) keeps the 2 length bytes and
        // 98 of the 160 that follow.
        data.resize(std::min(data.size(), present));
        Bytes block(4, 0);
        // A declaredSize of 0 stands for the size that came, so a test can't declare 0 for a block
        // that has data.
        Put16(block, 2, declaredSize ? declaredSize : static_cast<std::uint16_t>(data.size()));
        block.insert(block.end(), data.begin(), data.end());
        return block;
    }
    static Bytes ListReply(std::uint16_t result, std::uint32_t page, std::uint8_t count, const Bytes& block)
    {
        Bytes b = prottest::Body(7051, 12);
        Put16(b, 2, result);
        Put32(b, 4, page);
        b[8] = 1;
        b[9] = count;
        Put16(b, 10, 0);
        b.insert(b.end(), block.begin(), block.end());
        return b;
    }
};

TEST_F(RankBoardPacketTest, ARankListNamesNoMoreRecordsThanItsEntryHolds)
{
    struct Case {
        const char* name;
        std::uint16_t result;
        std::uint8_t claimed;
        Bytes block;
        int events;
        std::uint8_t count;
    };
    // A list record takes 16 bytes, so an entry of 160 holds ten and one of 48 holds three,
    // whatever count is claimed. With its length bytes the first needs 162 bytes and the second
    // 49.
    const Case cases[] = {
        {"an empty page", 300, 0, Block(0, 1), 1, 0},
        {"a full page of ten records", 300, 10, Block(160, 162), 1, 10},
        {"a count past the body: three records came", 300, 10, Block(48, 49), 1, 3},
        {"an entry cut short reads as none", 300, 10, Block(160, 100), 1, 0},
        {"no block at all", 300, 4, Bytes{}, 1, 0},
        {"a failed page raises nothing", 301, 10, Block(160, 162), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_pPacketLocker->Lock(7051);
        // A new recorder for each case starts its count at zero, so the expected number of events
        // is that of one reply.
        sltest::Recorder pages({&g_EventRankBattleRankListRes});
        SVyrEventRankBattleRankListRes seen{};
        // The event is copied inside the callback, so the checks below don't depend on pData
        // staying valid after the dispatch.
        pages.onMessage = [&](RWS::CMsg& msg) { seen = *static_cast<SVyrEventRankBattleRankListRes*>(msg.pData); };
        prottest::DispatchExact(ListReply(c.result, 2, c.claimed, c.block));
        EXPECT_FALSE(g_pPacketLocker->IsLock(7051)) << "the lock is freed either way";
        ASSERT_EQ(pages.Count(g_EventRankBattleRankListRes), c.events);
        if (c.events) {
            EXPECT_EQ(seen.wResultCode, 300);
            EXPECT_EQ(seen.dwPage, 2u);
            EXPECT_EQ(seen.byCompareDay, 1);
            EXPECT_EQ(seen.byInfoCount, c.count);
        }
    }
}

// The board reads the entry by the block's data size: one larger than the
// bytes that came is cut to them.
TEST_F(RankBoardPacketTest, ABlockClaimingMoreDataThanCameIsCutToWhatCame)
{
    sltest::Recorder pages({&g_EventRankBattleRankListRes});
    std::uint16_t size = 0;
    pages.onMessage = [&](RWS::CMsg& msg) {
        const auto& page = *static_cast<SVyrEventRankBattleRankListRes*>(msg.pData);
        std::memcpy(&size, static_cast<const std::uint8_t*>(page.pData) + 2, 2);
    };
    prottest::DispatchExact(ListReply(300, 0, 1, Block(16, 17, 0xFFFF)));
    ASSERT_EQ(pages.Count(g_EventRankBattleRankListRes), 1);
    // One length byte and 16 entry bytes came, so the declared 65535 reads as 17 at offset 2 of
    // the block.
    EXPECT_EQ(size, 17);
}

TEST_F(RankBoardPacketTest, TheCompareDayCarriesItsCountTwiceAndNoMoreRanksThanCame)
{
    struct Case {
        const char* name;
        std::uint8_t fullList;
        std::uint8_t claimed;
        std::size_t entryBytes;
        std::uint8_t count;
    };
    // The record size depends on bIsFullList: a compare rank takes 4 bytes (12 bytes hold 3), a
    // whole record 16. In the last case 40 bytes hold two whole records, and the 8 left over don't
    // count as a third.
    const Case cases[] = {
        {"five compare ranks", 0, 5, 20, 5},
        {"more ranks claimed than came", 0, 9, 12, 3},
        {"whole records", 1, 2, 32, 2},
        {"whole records claimed past the entry", 1, 4, 40, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sltest::Recorder replies({&g_EventRankBattleRankCompareDayRes});
        SVyrEventRankBattleRankCompareDayRes seen{};
        replies.onMessage = [&](RWS::CMsg& msg) {
            seen = *static_cast<SVyrEventRankBattleRankCompareDayRes*>(msg.pData);
        };
        Bytes b = prottest::Body(7053, 13);
        Put16(b, 2, 300);
        Put32(b, 4, 3);
        b[8] = 2;
        b[9] = c.fullList;
        b[10] = c.claimed;
        Put16(b, 11, 0);
        const Bytes block = Block(c.entryBytes, c.entryBytes + 1);
        b.insert(b.end(), block.begin(), block.end());
        prottest::DispatchExact(b);
        ASSERT_EQ(replies.Count(g_EventRankBattleRankCompareDayRes), 1);
        EXPECT_EQ(seen.dwPage, 3u);
        EXPECT_EQ(seen.byCompareDay, 2);
        EXPECT_EQ(seen.bIsFullList, c.fullList);
        EXPECT_EQ(seen.byInfoCount, c.count);
        EXPECT_EQ(seen.wCount, 0);
    }
    // The u16 count goes to both of the event's counts: the second is the one the board reads.
    sltest::Recorder replies({&g_EventRankBattleRankCompareDayRes});
    std::uint16_t count = 0;
    replies.onMessage = [&](RWS::CMsg& msg) {
        count = static_cast<SVyrEventRankBattleRankCompareDayRes*>(msg.pData)->wCount;
    };
    // Here the body is the fixed 13 bytes with no block behind them; the count at offset 11 still
    // arrives.
    Bytes b = prottest::Body(7053, 13);
    Put16(b, 2, 300);
    Put16(b, 11, 5);
    prottest::DispatchExact(b);
    EXPECT_EQ(count, 5);
}

TEST_F(RankBoardPacketTest, ANameNotFoundIsAnAnswerAndOtherFailuresShowTheirResult)
{
    sltest::Recorder replies({&g_EventRankBattleRankFindCharacterRes, &g_EventSysMsg});
    std::vector<std::pair<std::uint16_t, std::wstring>> answers;
    replies.onMessage = [&](RWS::CMsg& msg) {
        // The recorder hears two events with different payloads, so the id is checked before pData
        // is cast.
        if (msg.Id == g_EventRankBattleRankFindCharacterRes) {
            const auto& a = *static_cast<SVyrEventRankBattleRankFindCharacterRes*>(msg.pData);
            answers.emplace_back(a.wResultCode, a.pwsCharName);
        }
    };
    // 300 and 344 must each raise the find reply, 345 must not: hence two answers from three
    // packets.
    for (const std::uint16_t result : {300, 344, 345}) {
        Bytes b = prottest::Body(7052, 46);
        Put16(b, 2, result);
        const std::u16string name = u"Kai";
        std::memcpy(b.data() + 9, name.data(), 2 * name.size());
        prottest::DispatchExact(b);
    }
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], (std::pair<std::uint16_t, std::wstring>{300, L"Kai"}));
    EXPECT_EQ(answers[1].first, 344);
}

TEST_F(RankBoardPacketTest, TheTimeMachineRecordsAndTheScoreRecordReachTheirOwners)
{
    sltest::Recorder replies({&g_EventVURRecordListRes, &g_EventVURMemberListRes});
    for (const std::uint16_t opcode : {7059, 7060}) {
        Bytes b = prottest::Body(opcode, 10);
        Put16(b, 2, 300);
        prottest::DispatchExact(b);
    }
    EXPECT_EQ(replies.Count(g_EventVURRecordListRes), 1);
    EXPECT_EQ(replies.Count(g_EventVURMemberListRes), 1);

    // The score is dispatched without naming its target, so this object has to exist before the
    // packet is handled.
    CQelSLGlobal sl;
    Bytes score = prottest::Body(5046, 26);
    for (std::size_t i = 0; i < 24; ++i)
        score[2 + i] = static_cast<std::uint8_t>(i + 1);
    prottest::DispatchExact(score);
    EXPECT_EQ(sl.GetRankBattleScore()[0], 1);
    EXPECT_EQ(sl.GetRankBattleScore()[23], 24);
}

} // namespace
