// The send buffer gives the socket every byte in the order it was appended,
// across block ends, while the pushing side takes back the blocks the socket
// is done with; and it does so with the two sides on two threads.
#include "network/NetSendBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kBlock = CNetSendBuffer::kBlockSize;

unsigned char SendBufferByteAt(std::uint64_t position)
{
    return static_cast<unsigned char>((position * 7) ^ (position >> 16));
}

std::vector<unsigned char> SendBufferCounting(std::uint64_t from, std::size_t count)
{
    std::vector<unsigned char> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = SendBufferByteAt(from + i);
    return bytes;
}

// Takes at most `room` bytes, in pieces of at most `piece`, as a socket would.
std::vector<unsigned char> SendBufferTake(CNetSendBuffer& buffer, std::size_t room, std::size_t piece)
{
    std::vector<unsigned char> out;
    while (room > 0) {
        const auto front = buffer.Front();
        if (front.empty())
            break;
        const std::size_t take = std::min({room, piece, front.size()});
        out.insert(out.end(), front.begin(), front.begin() + static_cast<std::ptrdiff_t>(take));
        buffer.Consume(take);
        room -= take;
    }
    return out;
}

} // namespace

TEST(NetSendBuffer, EveryByteComesOutInOrderAcrossBlockEnds)
{
    struct Case {
        const char* what;
        std::vector<std::size_t> appends; // header and body sizes, in turn
        std::size_t piece;                // most the socket takes a call
        std::size_t room;                 // taken between rounds of appends
    };
    const Case cases[] = {
        {"small frames, drained at once", {16, 100}, kBlock, 10 * kBlock},
        {"a frame across each block end", {16, kBlock - 20}, kBlock, 10 * kBlock},
        {"a header across a block end", {kBlock - 8, 0, 16, 40}, kBlock, 10 * kBlock},
        {"largest bodies, a slow socket", {16, 32767}, 1000, 20000},
        {"socket takes a byte at a time", {16, 300}, 1, 400},
        {"more than a block at once", {2 * kBlock + 5, 3}, 7000, kBlock},
    };
    for (const Case& c : cases) {
        CNetSendBuffer buffer;
        std::uint64_t written = 0;
        std::vector<unsigned char> out;
        for (int round = 0; round < 40; ++round) {
            for (std::size_t i = 0; i + 1 < c.appends.size(); i += 2) {
                const auto first = SendBufferCounting(written, c.appends[i]);
                const auto second = SendBufferCounting(written + first.size(), c.appends[i + 1]);
                ASSERT_TRUE(buffer.Append(first, second));
                written += first.size() + second.size();
            }
            ASSERT_EQ(buffer.Unsent(), written - out.size()) << c.what;
            const auto taken = SendBufferTake(buffer, c.room, c.piece);
            out.insert(out.end(), taken.begin(), taken.end());
        }
        const auto rest = SendBufferTake(buffer, ~std::size_t{0}, c.piece);
        out.insert(out.end(), rest.begin(), rest.end());
        EXPECT_TRUE(buffer.Drained()) << c.what;
        EXPECT_EQ(buffer.Unsent(), 0u) << c.what;
        EXPECT_EQ(out, SendBufferCounting(0, written)) << c.what;
    }
}

TEST(NetSendBuffer, BlocksTheSocketIsDoneWithServeTheNextPushes)
{
    // Rounds of `blocks` blocks pushed and all sent: from the second round on
    // the pushes write into the blocks sent before, as far as the limit lets
    // them be kept, so no round holds more than the one before; the blocks
    // held never exceed the limit beyond what the unsent bytes need, and a
    // trim leaves one spare.
    struct Case {
        std::size_t blocks, limit;
        bool reused;
    };
    const Case cases[] = {
        {1, 130, true},
        {5, 130, true},
        {20, 130, true},
        {20, 10, false}, // the limit lets go of what a burst took beyond it
    };
    for (const Case& c : cases) {
        CNetSendBuffer buffer;
        buffer.SetBlockLimit(c.limit);
        const auto bytes = SendBufferCounting(0, c.blocks * kBlock - 100);
        std::uint64_t before = 0;
        for (int round = 0; round < 5; ++round) {
            ASSERT_TRUE(buffer.Append(bytes));
            EXPECT_LE(buffer.BytesHeld(), std::max(c.limit, c.blocks + 2) * kBlock) << c.blocks;
            if (c.reused && round >= 2) {
                EXPECT_LE(buffer.BytesHeld(), before) << c.blocks << " round " << round;
            }
            before = buffer.BytesHeld();
            std::vector<unsigned char> out;
            for (auto front = buffer.Front(); !front.empty(); front = buffer.Front()) {
                out.insert(out.end(), front.begin(), front.end());
                buffer.Consume(front.size());
            }
            EXPECT_EQ(out, bytes);
        }
        // The next push takes back what the socket finished.
        ASSERT_TRUE(buffer.Append({bytes.data(), 1}));
        EXPECT_LE(buffer.BytesHeld(), std::min(c.limit, CNetSendBuffer::kMaxSpareBlocks + 2) * kBlock);
        buffer.TrimSpares();
        EXPECT_LE(buffer.BytesHeld(), (CNetSendBuffer::kIdleSpareBlocks + 2) * kBlock) << c.blocks;
    }
}

TEST(NetSendBuffer, ASlowSocketHoldsTheUnsentBytesInBlocksAndTwoMore)
{
    // Frames of 4,016 bytes while the socket takes less than was pushed, and
    // now and then all: the blocks held stay within the unsent bytes rounded
    // up to blocks, one partly sent in front and one just finished, plus the
    // limit's spares.
    const std::size_t frame = 4016;
    const std::size_t capacity = 30 * kBlock;
    const std::size_t limit = capacity / kBlock + 2;
    CNetSendBuffer buffer;
    buffer.SetBlockLimit(limit);
    std::vector<unsigned char> out;
    std::uint64_t written = 0;
    for (int round = 0; round < 400; ++round) {
        const std::size_t frames = 1 + (round * 7) % 23;
        for (std::size_t i = 0; i < frames && buffer.Unsent() + frame <= capacity; ++i) {
            const auto bytes = SendBufferCounting(written, frame);
            ASSERT_TRUE(buffer.Append({bytes.data(), 16}, {bytes.data() + 16, frame - 16}));
            written += frame;
            EXPECT_LE(buffer.BytesHeld(),
                      std::max<std::uint64_t>(limit, (buffer.Unsent() + kBlock - 1) / kBlock + 2) * kBlock)
                << "round " << round;
        }
        const std::size_t room = (round % 50 == 49) ? 40 * kBlock : (1 + round % 3) * kBlock / 4;
        const auto taken = SendBufferTake(buffer, room, kBlock);
        out.insert(out.end(), taken.begin(), taken.end());
    }
    const auto rest = SendBufferTake(buffer, ~std::size_t{0}, kBlock);
    out.insert(out.end(), rest.begin(), rest.end());
    EXPECT_EQ(out, SendBufferCounting(0, written));
}

TEST(NetSendBuffer, APushingAndASendingThreadPassEveryByteInOrder)
{
    // The pushing thread appends frames of changing sizes (a header and a
    // body, some across block ends) while at most `window` bytes are unsent;
    // the sending thread takes them in changing pieces and checks each byte
    // against its stream position. Neither waits on the clock: each yields
    // while the other has work to do.
    const std::uint64_t total = 40 * kBlock + 12345;
    const std::uint64_t window = 3 * kBlock;
    CNetSendBuffer buffer;
    buffer.SetBlockLimit(window / kBlock + 2);
    std::uint64_t wrong = 0;
    std::uint64_t received = 0;
    std::thread sender([&] {
        std::size_t piece = 1;
        while (received < total) {
            const auto front = buffer.Front();
            if (front.empty()) {
                std::this_thread::yield();
                continue;
            }
            piece = piece * 5 % 9001 + 1;
            const std::size_t take = std::min(front.size(), piece);
            for (std::size_t i = 0; i < take; ++i)
                wrong += front[i] != SendBufferByteAt(received + i) ? 1 : 0;
            buffer.Consume(take);
            received += take;
        }
    });
    std::uint64_t written = 0;
    std::size_t size = 2;
    std::vector<unsigned char> frame;
    while (written < total) {
        size = size * 3 % 7001 + 2;
        const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(16 + size, total - written));
        while (buffer.Unsent() + length > window)
            std::this_thread::yield();
        frame = SendBufferCounting(written, length);
        const std::size_t header = std::min<std::size_t>(16, length);
        ASSERT_TRUE(buffer.Append({frame.data(), header}, {frame.data() + header, length - header}));
        written += length;
        EXPECT_LE(buffer.BytesHeld(), (window / kBlock + 3) * kBlock);
    }
    sender.join();
    EXPECT_EQ(received, total);
    EXPECT_EQ(wrong, 0u);
    EXPECT_TRUE(buffer.Drained());
}
