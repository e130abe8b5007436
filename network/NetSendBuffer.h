// A connection's send buffer: framed bytes waiting for the socket, in a chain
// of blocks of one send call's size, written by the pushing side and read by
// the sending side (the I/O thread) without a lock between them.
//
// The bytes form one stream; the block at stream position k x kBlockSize
// holds positions [k x kBlockSize, (k + 1) x kBlockSize). The pushing side
// publishes how far it has written (m_written), the sending side how far the
// socket has taken (m_sent); each only ever raises its own count.
//
// Ordering: the pusher writes the bytes, and links a new block before it
// writes into it, then stores m_written with release; the sender loads
// m_written with acquire, so every byte and link below it is visible. The
// sender stores m_sent with release only after its send call has read the
// bytes below it and after it has stepped off every block below it; the
// pusher loads m_sent with acquire before it takes such a block back, so the
// sender never reads a block that is being written again. A block is taken
// back once m_sent is past its end (not merely at it: at the end the sender
// may still have to read its link to the next block).
//
// One pushing thread at a time (the caller serialises pushers with a lock of
// its own) and one sending thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

class CNetSendBuffer
{
public:
    static constexpr std::size_t kBlockSize = 65536;
    // Blocks the socket is done with are kept for the pushes to come, so that
    // steady traffic neither allocates nor touches fresh pages: at most this
    // many, and fewer where they would bring the blocks held above the limit.
    static constexpr std::size_t kMaxSpareBlocks = 64;
    // What TrimSpares leaves.
    static constexpr std::size_t kIdleSpareBlocks = 1;

    CNetSendBuffer() = default;
    ~CNetSendBuffer();
    CNetSendBuffer(const CNetSendBuffer&) = delete;
    CNetSendBuffer& operator=(const CNetSendBuffer&) = delete;

    // Pushing side. Writes `first` and then `second` behind everything
    // appended so far and publishes both at once; false (and nothing
    // written) without memory for a new block.
    bool Append(std::span<const unsigned char> first, std::span<const unsigned char> second = {});
    // Bytes appended and not yet taken by the socket.
    std::uint64_t Unsent() const { return m_writtenHere - m_sent.load(std::memory_order_acquire); }
    // Takes back the blocks the socket is done with; every Append does it too.
    void Reclaim();
    // Blocks held never exceed `maxBlocks` unless the unsent bytes need them.
    void SetBlockLimit(std::size_t maxBlocks) { m_maxBlocks = maxBlocks; }
    // Frees the spare blocks beyond kIdleSpareBlocks.
    void TrimSpares();
    std::uint64_t BytesHeld() const { return m_blocksHeld * static_cast<std::uint64_t>(kBlockSize); }

    // Sending side. How far the pushes have published: the bytes below it
    // may be read.
    std::uint64_t Published() const { return m_written.load(std::memory_order_acquire); }
    // The next unsent bytes below `published` (a value Published() gave), up
    // to the end of their block; empty when all of them have been taken.
    std::span<const unsigned char> Front(std::uint64_t published);
    std::span<const unsigned char> Front() { return Front(Published()); }
    // The socket took `size` bytes of Front().
    void Consume(std::size_t size);
    bool Drained() const { return m_written.load(std::memory_order_acquire) == m_sentHere; }

private:
    static constexpr std::size_t kLine = 64;
    static constexpr std::size_t kWriteAhead = 4096;
    // Most lines asked for by one write: the rest of a long one is written cold.
    static constexpr std::size_t kWriteAheadLines = 16;

    struct SBlock {
        SBlock* next = nullptr;
        unsigned char bytes[kBlockSize];
    };

    SBlock* TakeBlock();
    void Recycle(SBlock* block);
    void Write(std::span<const unsigned char> data);
    void PrefetchAhead(std::size_t from, std::size_t to) const;

    // Pushing side: the oldest block not yet taken back and its stream
    // position, the block being written and the stream position written to.
    alignas(64) SBlock* m_oldest = nullptr;
    std::uint64_t m_oldestAt = 0;
    SBlock* m_tail = nullptr;
    std::uint64_t m_writtenHere = 0;
    std::uint64_t m_tailAt = 0;
    SBlock* m_spare = nullptr;
    std::size_t m_spares = 0;
    std::size_t m_blocksHeld = 0;
    std::size_t m_maxBlocks = ~std::size_t{0};
    // Set by the first Append, before its bytes are published.
    SBlock* m_first = nullptr;

    alignas(64) std::atomic<std::uint64_t> m_written{0};
    alignas(64) std::atomic<std::uint64_t> m_sent{0};

    // Sending side: the block holding the stream position m_headAt on (null
    // before the first bytes) and the position the socket has taken up to.
    alignas(64) SBlock* m_head = nullptr;
    std::uint64_t m_headAt = 0;
    std::uint64_t m_sentHere = 0;
};
