// The send buffer's block chain: appended and taken back on the pushing
// side, read on the sending side.
#include "network/NetSendBuffer.h"

#include "network/NetPrefetch.h"

#include <algorithm>
#include <cstring>
#include <new>

CNetSendBuffer::~CNetSendBuffer()
{
    for (SBlock* block = m_oldest; block;) {
        SBlock* next = block->next;
        delete block;
        block = next;
    }
    for (SBlock* block = m_spare; block;) {
        SBlock* next = block->next;
        delete block;
        block = next;
    }
}

CNetSendBuffer::SBlock* CNetSendBuffer::TakeBlock()
{
    if (m_spare) {
        SBlock* block = m_spare;
        m_spare = block->next;
        --m_spares;
        block->next = nullptr;
        return block;
    }
    // The bytes are left as they are: pushes write them before they are published.
    SBlock* block = new (std::nothrow) SBlock;
    if (block)
        ++m_blocksHeld;
    return block;
}

void CNetSendBuffer::Recycle(SBlock* block)
{
    if (m_spares < kMaxSpareBlocks && m_blocksHeld <= m_maxBlocks) {
        block->next = m_spare;
        m_spare = block;
        ++m_spares;
        return;
    }
    delete block;
    --m_blocksHeld;
}

void CNetSendBuffer::Reclaim()
{
    const std::uint64_t sent = m_sent.load(std::memory_order_acquire);
    while (m_oldest != m_tail && sent > m_oldestAt + kBlockSize) {
        SBlock* done = m_oldest;
        m_oldest = done->next;
        m_oldestAt += kBlockSize;
        Recycle(done);
    }
}

void CNetSendBuffer::TrimSpares()
{
    while (m_spares > kIdleSpareBlocks) {
        SBlock* block = m_spare;
        m_spare = block->next;
        --m_spares;
        delete block;
        --m_blocksHeld;
    }
}

bool CNetSendBuffer::Append(std::span<const unsigned char> first, std::span<const unsigned char> second)
{
    const std::uint64_t size = first.size() + second.size();
    if (size == 0)
        return true;
    Reclaim();
    // The blocks the bytes need beyond the tail's room are had first, so
    // that a push without memory writes nothing.
    const std::uint64_t room = m_tail ? m_tailAt + kBlockSize - m_writtenHere : 0;
    SBlock* added = nullptr;
    SBlock* addedLast = nullptr;
    for (std::uint64_t have = room; have < size; have += kBlockSize) {
        SBlock* block = TakeBlock();
        if (!block) {
            while (added) {
                SBlock* next = added->next;
                Recycle(added);
                added = next;
            }
            return false;
        }
        (addedLast ? addedLast->next : added) = block;
        addedLast = block;
    }
    if (added) {
        if (m_tail) {
            m_tail->next = added;
        } else {
            // The first block: the sending side starts from it.
            m_first = m_oldest = m_tail = added;
            m_oldestAt = m_tailAt = 0;
        }
    }
    Write(first);
    Write(second);
    m_written.store(m_writtenHere, std::memory_order_release);
    return true;
}

void CNetSendBuffer::Write(std::span<const unsigned char> data)
{
    while (!data.empty()) {
        if (m_writtenHere == m_tailAt + kBlockSize) {
            m_tail = m_tail->next;
            m_tailAt += kBlockSize;
        }
        const std::size_t at = static_cast<std::size_t>(m_writtenHere - m_tailAt);
        const std::size_t take = std::min(data.size(), kBlockSize - at);
        std::memcpy(m_tail->bytes + at, data.data(), take);
        PrefetchAhead(at + kWriteAhead, at + take + kWriteAhead);
        m_writtenHere += take;
        data = data.subspan(take);
    }
}

void CNetSendBuffer::PrefetchAhead(std::size_t from, std::size_t to) const
{
    // A block's lines were last read by the sending thread, in another
    // core's cache: a push writing them cold would wait at its lock's release
    // for each line to be taken back. So the lines the pushes will write
    // kWriteAhead bytes on are asked for as each push writes; past the
    // block's end they lie in the block the next push takes.
    const SBlock* next = m_tail->next ? m_tail->next : m_spare;
    std::size_t line = from & ~(kLine - 1);
    for (std::size_t n = 0; line < to && n < kWriteAheadLines; line += kLine, ++n) {
        if (line < kBlockSize)
            NetPrefetchForWrite(m_tail->bytes + line);
        else if (next)
            NetPrefetchForWrite(next->bytes + (line - kBlockSize));
    }
}

std::span<const unsigned char> CNetSendBuffer::Front(std::uint64_t written)
{
    if (written <= m_sentHere)
        return {};
    if (!m_head) {
        m_head = m_first;
        m_headAt = 0;
    }
    // Bytes lie beyond the block's end, so its link is published.
    while (m_sentHere >= m_headAt + kBlockSize) {
        m_head = m_head->next;
        m_headAt += kBlockSize;
    }
    const std::size_t at = static_cast<std::size_t>(m_sentHere - m_headAt);
    const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(written - m_sentHere, kBlockSize - at));
    return {m_head->bytes + at, size};
}

void CNetSendBuffer::Consume(std::size_t size)
{
    m_sentHere += size;
    m_sent.store(m_sentHere, std::memory_order_release);
}
