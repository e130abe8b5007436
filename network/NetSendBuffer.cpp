// Block-wise send buffer of one connection.
#include "network/NetSendBuffer.h"

#include <algorithm>
#include <cstring>

void CNetSendBuffer::AppendInBlocks(const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        if (m_blocks.empty() || m_blocks.back().used == kBlockSize) {
            SBlock block;
            if (m_spare)
                block.bytes = std::move(m_spare);
            m_blocks.push_back(std::move(block));
        }
        SBlock& back = m_blocks.back();
        const std::size_t take = std::min(size, kBlockSize - back.used);
        std::memcpy(back.bytes.get() + back.used, data, take);
        back.used += take;
        data += take;
        size -= take;
        m_unsent += take;
    }
}

std::span<const unsigned char> CNetSendBuffer::Front() const
{
    if (m_blocks.empty())
        return {};
    const SBlock& front = m_blocks.front();
    return {front.bytes.get() + m_sentInFront, front.used - m_sentInFront};
}

void CNetSendBuffer::Consume(std::size_t size)
{
    m_sentInFront += size;
    m_unsent -= size;
    SBlock& front = m_blocks.front();
    if (m_sentInFront < front.used)
        return;
    // A block that is full (more may follow) or the last one is done with.
    if (!m_spare)
        m_spare = std::move(front.bytes);
    m_blocks.pop_front();
    m_sentInFront = 0;
}

void CNetSendBuffer::MoveInto(CNetSendBuffer& target)
{
    if (target.m_unsent == 0) {
        // The usual case, the socket took everything: trade buffers whole.
        std::swap(m_blocks, target.m_blocks);
        std::swap(m_sentInFront, target.m_sentInFront);
        std::swap(m_unsent, target.m_unsent);
        if (!m_spare)
            m_spare = std::move(target.m_spare);
        return;
    }
    // A slow socket: copy behind what waits, so the target stays packed.
    while (m_unsent > 0) {
        const std::span<const unsigned char> front = Front();
        target.Append(front.data(), front.size());
        Consume(front.size());
    }
    // Pushes wait behind a slow socket anyway: no spare block for them.
    m_spare.reset();
}

void CNetSendBuffer::Clear()
{
    m_blocks.clear();
    m_sentInFront = 0;
    m_unsent = 0;
}

std::uint64_t CNetSendBuffer::BytesHeld() const
{
    return (m_blocks.size() + (m_spare ? 1 : 0)) * static_cast<std::uint64_t>(kBlockSize);
}
