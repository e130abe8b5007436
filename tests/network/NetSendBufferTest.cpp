// The send buffer hands its bytes to the socket's buffer in order, whether
// that buffer is empty (traded whole) or still waiting (copied behind, or
// its blocks moved behind full ones).
#include "network/NetSendBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<unsigned char> SendBufferDrain(CNetSendBuffer& buffer)
{
    std::vector<unsigned char> out;
    while (buffer.Unsent() > 0) {
        const auto front = buffer.Front();
        out.insert(out.end(), front.begin(), front.end());
        buffer.Consume(front.size());
    }
    return out;
}

std::vector<unsigned char> SendBufferCounting(std::size_t from, std::size_t count)
{
    std::vector<unsigned char> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>((from + i) * 7);
    return bytes;
}

} // namespace

TEST(NetSendBuffer, MoveIntoKeepsTheOrderOfEveryByte)
{
    struct Case {
        std::size_t waiting, sentOfWaiting, moved;
    };
    const Case cases[] = {
        {0, 0, 100},                                // empty target: traded whole
        {0, 0, 3 * CNetSendBuffer::kBlockSize + 5}, // several blocks traded
        {1000, 10, 100},                            // a waiting target: copied behind
        {CNetSendBuffer::kBlockSize + 1, CNetSendBuffer::kBlockSize - 1, 2 * CNetSendBuffer::kBlockSize},
    };
    for (const Case& c : cases) {
        CNetSendBuffer socket;
        CNetSendBuffer pushed;
        const auto first = SendBufferCounting(0, c.waiting);
        socket.Append(first.data(), first.size());
        if (c.sentOfWaiting > 0)
            socket.Consume(std::min(c.sentOfWaiting, socket.Front().size()));
        const std::size_t sent = c.waiting - socket.Unsent();
        const auto second = SendBufferCounting(c.waiting, c.moved);
        pushed.Append(second.data(), second.size());

        pushed.MoveInto(socket, 64);

        EXPECT_EQ(pushed.Unsent() + socket.Unsent(), c.waiting - sent + c.moved);
        // Blocks wait behind a partly filled last block until it is sent.
        auto out = SendBufferDrain(socket);
        pushed.MoveInto(socket, 64);
        const auto rest = SendBufferDrain(socket);
        out.insert(out.end(), rest.begin(), rest.end());
        EXPECT_EQ(pushed.Unsent(), 0u);
        EXPECT_EQ(out, SendBufferCounting(sent, c.waiting - sent + c.moved)) << c.waiting;
        // The emptied buffer takes pushes again.
        pushed.Append(second.data(), 1);
        EXPECT_EQ(pushed.Unsent(), 1u);
    }
}

TEST(NetSendBuffer, SentBlocksComeBackForThePushesWithinTheBound)
{
    // Rounds of pushing `blocks` blocks, trading them and sending them all.
    // At a trade the pushers take back the blocks sent since the last one, as
    // many as the trade took (two at least) while both buffers stay within
    // `maxBlocks`: then two sets of blocks take turns, and from the third
    // round on no block is new. A trade of nothing leaves two.
    struct Case {
        std::size_t blocks, maxBlocks, heldAfterTrade;
        bool reused;
    };
    const Case cases[] = {
        {1, 64, 1 + 1, true},     // one block sent since the last trade
        {5, 64, 5 + 5, true},     // as many spares as the trade took
        {20, 30, 20 + 10, false}, // the bound leaves room for ten
        {5, 3, 5, false},         // nothing kept beyond the bound
    };
    const std::size_t block = CNetSendBuffer::kBlockSize;
    for (const Case& c : cases) {
        CNetSendBuffer pushed;
        CNetSendBuffer socket;
        const auto bytes = SendBufferCounting(0, c.blocks * block);
        std::vector<std::vector<const unsigned char*>> rounds;
        for (int round = 0; round < 4; ++round) {
            pushed.Append(bytes.data(), bytes.size());
            pushed.MoveInto(socket, c.maxBlocks);
            socket.DropSpares();
            if (round > 0) {
                EXPECT_EQ(pushed.BytesHeld() + socket.BytesHeld(), c.heldAfterTrade * block) << c.blocks;
            }
            std::vector<const unsigned char*> seen;
            std::vector<unsigned char> out;
            while (socket.Unsent() > 0) {
                const auto front = socket.Front();
                seen.push_back(front.data());
                out.insert(out.end(), front.begin(), front.end());
                socket.Consume(front.size());
            }
            EXPECT_EQ(out, bytes);
            if (round >= 2 && c.reused) {
                EXPECT_EQ(seen, rounds[round - 2]) << c.blocks << " round " << round;
            }
            rounds.push_back(seen);
        }
        pushed.MoveInto(socket, c.maxBlocks);
        socket.DropSpares();
        EXPECT_EQ(pushed.BytesHeld() + socket.BytesHeld(), 2 * block) << c.blocks;
    }
}

TEST(NetSendBuffer, ASlowSocketHoldsNoPartlyFilledBlockBetweenOthers)
{
    // Frames of 4,016 bytes pushed in rounds while the socket takes less than
    // was pushed: whatever the trades do, the blocks in use are the unsent
    // bytes rounded up to blocks and three more at most (a partly sent
    // front, a partly filled last block in each buffer), every byte arrives
    // in order, and sent blocks that go back to the pushers keep both
    // buffers within the bound.
    const std::size_t block = CNetSendBuffer::kBlockSize;
    const std::size_t maxBlocks = 40;
    const std::size_t frame = 4016;
    CNetSendBuffer pushed;
    CNetSendBuffer socket;
    std::vector<unsigned char> out;
    std::size_t written = 0;
    for (int round = 0; round < 400; ++round) {
        const std::size_t frames = 1 + (round * 7) % 23;
        for (std::size_t i = 0; i < frames && pushed.Unsent() + socket.Unsent() + frame <= 30 * block; ++i) {
            const auto bytes = SendBufferCounting(written, frame);
            pushed.Append(bytes.data(), bytes.size());
            written += frame;
        }
        pushed.MoveInto(socket, maxBlocks);
        socket.DropSpares();
        const std::uint64_t unsent = pushed.Unsent() + socket.Unsent();
        EXPECT_LE(pushed.BytesInUse() + socket.BytesInUse(), ((unsent + block - 1) / block + 3) * block)
            << "round " << round;
        // The socket takes a share that changes from round to round.
        std::size_t room = (round % 50 == 49) ? 40 * block : (1 + round % 3) * block / 4;
        while (room > 0 && socket.Unsent() > 0) {
            const auto front = socket.Front();
            const std::size_t take = std::min(room, front.size());
            out.insert(out.end(), front.begin(), front.begin() + static_cast<std::ptrdiff_t>(take));
            socket.Consume(take);
            room -= take;
        }
        socket.GiveSparesTo(pushed, maxBlocks);
        socket.DropSpares();
        EXPECT_LE(pushed.BytesHeld() + socket.BytesInUse(),
                  std::max<std::uint64_t>(maxBlocks * block, pushed.BytesInUse() + socket.BytesInUse()))
            << "round " << round;
    }
    pushed.MoveInto(socket, maxBlocks);
    while (socket.Unsent() > 0 || pushed.Unsent() > 0) {
        out.insert(out.end(), socket.Front().begin(), socket.Front().end());
        socket.Consume(socket.Front().size());
        if (socket.Unsent() == 0)
            pushed.MoveInto(socket, maxBlocks);
    }
    EXPECT_EQ(out, SendBufferCounting(0, written));
}
