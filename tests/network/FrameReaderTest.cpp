// The reading rules on a record's receive buffer, without sockets: length
// limits, sequence numbers, split and batched frames, the queue bound.
#include "network/ClientNetImp.h"
#include "network/QelPacket.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <gtest/gtest.h>

namespace {

using vyr::netpeer::Bytes;
using vyr::netpeer::EncodeFrame;
using vyr::netpeer::MakeBody;
using Result = CClientNetImp::STakeResult;

// Takes the place of a socket read: bytes go to the end of recvBuffer and nothing is parsed until
// TakeFrames runs.
void Feed(CClientNetImp::SConn& record, const Bytes& bytes)
{
    record.recvBuffer.insert(record.recvBuffer.end(), bytes.begin(), bytes.end());
}

TEST(FrameReader, LengthLimitsTable)
{
    // NEED_MORE is the good outcome here: whole frames were taken and the reader waits for further
    // bytes. The packet count is what shows that the frame got through.
    struct Case {
        int maxPacketSize;
        std::uint16_t lengthWord;
        Result::EKind kind;
    };
    const Case cases[] = {
        {4095, 4078, Result::NEED_MORE},  // 16 + 4078 = 4094, below the limit
        {4095, 4079, Result::BAD_LENGTH}, // 4095 is not below 4095
        {4095, 0, Result::BAD_LENGTH},      {4095, 1, Result::BAD_LENGTH},
        {4095, 2, Result::NEED_MORE},       {4095, 0x8000 | 10, Result::NEED_MORE}, // flag bit ignored
        {4095, 0x7FFF, Result::BAD_LENGTH}, {40000, 32767, Result::NEED_MORE},
        {100, 84, Result::BAD_LENGTH},      {100, 83, Result::NEED_MORE},
    };
    for (const Case& c : cases) {
        CClientNetImp::SConn record;
        record.maxPacketSize = c.maxPacketSize;
        const int length = c.lengthWord & 0x7FFF;
        // The body has as many bytes as the length word claims, so a refusal comes from the limit
        // and not from missing data. With a limit of 100, 16 + 83 = 99 passes and 16 + 84 = 100
        // does not.
        Feed(record, EncodeFrame(Bytes(length, 7), 0, c.lengthWord));
        const Result result = CClientNetImp::TakeFrames(record);
        EXPECT_EQ(result.kind, c.kind) << c.lengthWord;
        if (c.kind == Result::BAD_LENGTH)
            EXPECT_EQ(result.length, length);
        else
            EXPECT_EQ(record.recvPackets.size(), 1u) << c.lengthWord;
    }
}

TEST(FrameReader, SplitFramesAreAssembledByteByByte)
{
    CClientNetImp::SConn record;
    Bytes stream;
    for (std::uint32_t i = 0; i < 3; ++i) {
        Bytes frame = EncodeFrame(MakeBody(0x100 + i, i, 10 + i * 50), static_cast<std::uint16_t>(i));
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    // The frames are 26, 76 and 126 bytes long, so TakeFrames runs 228 times, mostly on a partial
    // header or body that it must leave in place.
    for (unsigned char byte : stream) {
        Feed(record, {byte});
        ASSERT_EQ(CClientNetImp::TakeFrames(record).kind, Result::NEED_MORE);
    }
    ASSERT_EQ(record.recvPackets.size(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i) {
        CQelPacket* packet = record.recvPackets[i];
        EXPECT_EQ(packet->GetPacketDataSize(), 10 + i * 50);
        EXPECT_EQ(vyr::netpeer::BodyTag({packet->GetPacketData(), packet->GetPacketDataSize()}), i);
    }
    EXPECT_TRUE(record.recvBuffer.empty());
    EXPECT_EQ(record.recvSequence, 3u);
}

TEST(FrameReader, WrongSequenceStopsAtTheFaultyFrame)
{
    CClientNetImp::SConn record;
    Feed(record, EncodeFrame(MakeBody(5, 0, 8), 0));
    Feed(record, EncodeFrame(MakeBody(5, 1, 8), 7));
    // Its number would be right had frame 1 arrived, yet it must stay unread behind the fault.
    Feed(record, EncodeFrame(MakeBody(5, 2, 8), 2));
    const Result result = CClientNetImp::TakeFrames(record);
    EXPECT_EQ(result.kind, Result::BAD_SEQUENCE);
    EXPECT_EQ(result.received, 7u);
    EXPECT_EQ(result.expected, 1u);
    EXPECT_EQ(record.recvPackets.size(), 1u);
}

TEST(FrameReader, SequenceWrapsAfter65535)
{
    CClientNetImp::SConn record;
    // recvSequence is the number expected next, so the test starts right at the wrap.
    record.recvSequence = 65535;
    Feed(record, EncodeFrame(MakeBody(5, 0, 8), 65535));
    Feed(record, EncodeFrame(MakeBody(5, 1, 8), 0));
    EXPECT_EQ(CClientNetImp::TakeFrames(record).kind, Result::NEED_MORE);
    EXPECT_EQ(record.recvPackets.size(), 2u);
    // After 65535 and 0 the reader expects 1, so a second 65535 is refused.
    Feed(record, EncodeFrame(MakeBody(5, 2, 8), 65535));
    EXPECT_EQ(CClientNetImp::TakeFrames(record).kind, Result::BAD_SEQUENCE);
}

TEST(FrameReader, FullQueueLeavesFramesInTheBuffer)
{
    CClientNetImp::SConn record;
    // A queued frame counts as its 16 + 10 bytes plus the packet object. Three of them reach the
    // bound exactly, and that already counts as full.
    record.recvBound = 3 * (26 + sizeof(CQelPacket));
    for (std::uint32_t i = 0; i < 5; ++i)
        Feed(record, EncodeFrame(MakeBody(5, i, 10), static_cast<std::uint16_t>(i)));
    Result result = CClientNetImp::TakeFrames(record);
    EXPECT_EQ(result.kind, Result::PAUSED);
    EXPECT_EQ(record.recvPackets.size(), 3u);
    EXPECT_EQ(record.recvBuffer.size(), 2u * 26);

    // Consumed: the rest is taken from the buffer, in order.
    delete record.recvPackets.front();
    record.recvPackets.pop_front();
    // Whoever takes a packet deletes it and lowers the count by what the frame added; without this
    // the queue would still look full and no further frame would be let in.
    record.recvQueuedBytes -= 26 + sizeof(CQelPacket);
    result = CClientNetImp::TakeFrames(record);
    // One freed place admits one frame, tag 3; the fifth still waits in the buffer, hence PAUSED
    // again.
    EXPECT_EQ(result.kind, Result::PAUSED);
    ASSERT_EQ(record.recvPackets.size(), 3u);
    EXPECT_EQ(vyr::netpeer::BodyTag({record.recvPackets.back()->GetPacketData(), 10}), 3u);
}

} // namespace
