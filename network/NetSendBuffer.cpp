// Block-wise send buffer of one connection.
#include "network/NetSendBuffer.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

void CNetSendBuffer::AppendInBlocks(const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        if (m_blocks.empty() || m_blocks.back().used == kBlockSize) {
            SBlock block;
            if (!m_spares.empty()) {
                block.bytes = std::move(m_spares.back());
                m_spares.pop_back();
            } else {
                block.bytes.reset(new unsigned char[kBlockSize]);
            }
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

void CNetSendBuffer::Keep(Bytes bytes)
{
    try {
        m_spares.push_back(std::move(bytes));
    } catch (const std::bad_alloc&) {
        // Not kept: the block is freed with `bytes`.
    }
}

void CNetSendBuffer::Consume(std::size_t size)
{
    m_sentInFront += size;
    m_unsent -= size;
    SBlock& front = m_blocks.front();
    if (m_sentInFront < front.used)
        return;
    // A block that is full (more may follow) or the last one is done with.
    Keep(std::move(front.bytes));
    m_blocks.pop_front();
    m_sentInFront = 0;
}

void CNetSendBuffer::MoveInto(CNetSendBuffer& target, std::size_t maxBlocks)
{
    const std::size_t handed = m_blocks.size();
    if (target.m_unsent > 0 && m_unsent < kBlockSize / 2) {
        // A little behind a slow socket: copied into the target's last block.
        while (m_unsent > 0) {
            const std::span<const unsigned char> front = Front();
            target.Append(front.data(), front.size());
            Consume(front.size());
        }
    } else {
        // The blocks move, the bytes stay.
        if (m_sentInFront > 0) {
            const std::span<const unsigned char> front = Front();
            target.Append(front.data(), front.size());
            Consume(front.size());
        }
        MoveFullBlocksInto(target);
    }
    // The pushes to come get as many blocks as this hand-over took.
    const std::size_t inUse = m_blocks.size() + target.m_blocks.size();
    const std::size_t want = std::min(std::max(handed, kMinSpareBlocks), maxBlocks - std::min(maxBlocks, inUse));
    while (m_spares.size() < want && !target.m_spares.empty()) {
        m_spares.push_back(std::move(target.m_spares.back()));
        target.m_spares.pop_back();
    }
    while (m_spares.size() > want) {
        target.Keep(std::move(m_spares.back()));
        m_spares.pop_back();
    }
}

void CNetSendBuffer::MoveFullBlocksInto(CNetSendBuffer& target)
{
    // A partly filled block followed by others would hold memory for bytes
    // that never come, once per hand-over. So an empty target takes every
    // block; one whose last block is full takes the full blocks, and the last
    // stays for the pushes to come; one whose last block is partly filled
    // takes nothing until the socket has taken it.
    std::size_t moving = m_blocks.size();
    if (!target.m_blocks.empty()) {
        if (target.m_blocks.back().used < kBlockSize)
            moving = 0;
        else if (moving > 0 && m_blocks.back().used < kBlockSize)
            --moving;
    }
    const auto end = m_blocks.begin() + static_cast<std::ptrdiff_t>(moving);
    for (auto it = m_blocks.begin(); it != end; ++it) {
        target.m_unsent += it->used;
        m_unsent -= it->used;
        target.m_blocks.push_back(std::move(*it));
    }
    m_blocks.erase(m_blocks.begin(), end);
}

void CNetSendBuffer::GiveSparesTo(CNetSendBuffer& pushers, std::size_t maxBlocks)
{
    while (!m_spares.empty() && pushers.m_blocks.size() + pushers.m_spares.size() + m_blocks.size() < maxBlocks) {
        pushers.Keep(std::move(m_spares.back()));
        m_spares.pop_back();
    }
}

void CNetSendBuffer::Clear()
{
    m_blocks.clear();
    m_sentInFront = 0;
    m_unsent = 0;
}

std::uint64_t CNetSendBuffer::BytesHeld() const
{
    return (m_blocks.size() + m_spares.size()) * static_cast<std::uint64_t>(kBlockSize);
}
