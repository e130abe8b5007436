// A connection's send buffer: framed bytes waiting for the socket, kept in
// blocks of one send call's size so that sent bytes can be given back while
// the rest waits, without moving anything. Its memory stays within what it
// holds unsent plus two blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <span>

class CNetSendBuffer
{
public:
    static constexpr std::size_t kBlockSize = 65536;

    // Bytes that fit the last block, the common push, are copied in place.
    void Append(const unsigned char* data, std::size_t size)
    {
        if (!m_blocks.empty() && kBlockSize - m_blocks.back().used >= size) {
            SBlock& back = m_blocks.back();
            std::memcpy(back.bytes.get() + back.used, data, size);
            back.used += size;
            m_unsent += size;
            return;
        }
        AppendInBlocks(data, size);
    }
    // The unsent bytes at the front, at most one block.
    std::span<const unsigned char> Front() const;
    // `size` bytes of Front() were taken by the socket.
    void Consume(std::size_t size);
    void Clear();
    // Hands every unsent byte over to `target`, behind what it holds:
    // pushing and sending then work on two buffers, so the socket is written
    // without the pushers' lock.
    void MoveInto(CNetSendBuffer& target);

    std::uint64_t Unsent() const { return m_unsent; }
    std::uint64_t BytesHeld() const;

private:
    void AppendInBlocks(const unsigned char* data, std::size_t size);

    struct SBlock {
        std::unique_ptr<unsigned char[]> bytes{new unsigned char[kBlockSize]};
        std::size_t used = 0;
    };

    std::deque<SBlock> m_blocks;
    std::unique_ptr<unsigned char[]> m_spare;
    std::size_t m_sentInFront = 0;
    std::uint64_t m_unsent = 0;
};
