// A connection's send buffer: framed bytes waiting for the socket, kept in
// blocks of one send call's size so that sent bytes can be given back while
// the rest waits, without moving anything. Sent blocks are kept for the
// pushes to come, as many as the last hand-over needed, so that steady
// traffic neither allocates nor touches fresh pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <span>
#include <vector>

class CNetSendBuffer
{
public:
    static constexpr std::size_t kBlockSize = 65536;
    // Blocks kept for reuse beside the ones in use, at least.
    static constexpr std::size_t kMinSpareBlocks = 2;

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
    // Room for `size` bytes at the back of the last block, which the caller
    // fills at once; null when they do not fit there.
    unsigned char* AppendInPlace(std::size_t size)
    {
        if (m_blocks.empty() || kBlockSize - m_blocks.back().used < size)
            return nullptr;
        SBlock& back = m_blocks.back();
        unsigned char* at = back.bytes.get() + back.used;
        back.used += size;
        m_unsent += size;
        return at;
    }
    // The unsent bytes at the front, at most one block.
    std::span<const unsigned char> Front() const;
    // `size` bytes of Front() were taken by the socket.
    void Consume(std::size_t size);
    void Clear();
    // Hands every unsent byte over to `target`, behind what it holds, and
    // takes the blocks `target` has sent for the next pushes: pushing and
    // sending then work on two buffers, so the socket is written without the
    // pushers' lock. Spare blocks beyond what this hand-over needed, or
    // beyond `maxBlocks` held by the two together, stay in `target` for
    // DropSpares, outside the lock.
    void MoveInto(CNetSendBuffer& target, std::size_t maxBlocks);
    // Blocks this buffer has sent go back to `pushers` at once, as far as
    // `maxBlocks` held by the two together allows: otherwise the pushes
    // until the next hand-over take fresh blocks while sent ones lie idle
    // here. The rest stay for DropSpares, outside the lock.
    void GiveSparesTo(CNetSendBuffer& pushers, std::size_t maxBlocks);
    void DropSpares() { m_spares.clear(); }

    std::uint64_t Unsent() const { return m_unsent; }
    std::uint64_t BytesHeld() const;
    // Bytes of the blocks that hold unsent bytes, spares left out.
    std::uint64_t BytesInUse() const { return m_blocks.size() * static_cast<std::uint64_t>(kBlockSize); }

private:
    using Bytes = std::unique_ptr<unsigned char[]>;

    void AppendInBlocks(const unsigned char* data, std::size_t size);
    void MoveFullBlocksInto(CNetSendBuffer& target);
    void Keep(Bytes bytes);

    struct SBlock {
        Bytes bytes;
        std::size_t used = 0;
    };

    std::deque<SBlock> m_blocks;
    std::vector<Bytes> m_spares;
    std::size_t m_sentInFront = 0;
    std::uint64_t m_unsent = 0;
};
