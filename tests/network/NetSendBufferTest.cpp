// The send buffer hands its bytes to the socket's buffer in order, whether
// that buffer is empty (traded whole) or still waiting (copied behind).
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
        {0, 0, 100},                                   // empty target: traded whole
        {0, 0, 3 * CNetSendBuffer::kBlockSize + 5},    // several blocks traded
        {1000, 10, 100},                               // a waiting target: copied behind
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

        pushed.MoveInto(socket);

        EXPECT_EQ(pushed.Unsent(), 0u);
        EXPECT_EQ(socket.Unsent(), c.waiting - sent + c.moved);
        EXPECT_EQ(SendBufferDrain(socket), SendBufferCounting(sent, c.waiting - sent + c.moved)) << c.waiting;
        // The emptied buffer takes pushes again.
        pushed.Append(second.data(), 1);
        EXPECT_EQ(pushed.Unsent(), 1u);
    }
}
