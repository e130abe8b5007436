// One network frame in memory: the transport's 16-byte frame header and the
// body behind it (opcode first). Only the transport sees the header.
#pragma once

#include <cstdint>

// The leading field of every packet body.
struct sQELPACKETHEADER {
    std::uint16_t wOpCode;
};

class CQelPacket
{
public:
    static constexpr int kHeaderSize = 16;
    static constexpr unsigned short kMaxBodyLength = 0x7FFF;
    static constexpr unsigned short kLengthMask = 0x7FFF;
    static constexpr unsigned short kFlagBit = 0x8000;

    // Sending form: frames a copy of `body`.
    CQelPacket(const unsigned char* body, unsigned short length);
    // Receiving form: a zeroed frame the received bytes are copied over.
    explicit CQelPacket(unsigned short length);
    virtual ~CQelPacket();

    CQelPacket(const CQelPacket&) = delete;
    CQelPacket& operator=(const CQelPacket&) = delete;

    // Describes a frame already in memory without taking it over.
    virtual void Attach(unsigned char* frame);
    virtual int GetHeaderSize() const;
    virtual void SetPacketLen(unsigned short length);
    virtual unsigned short GetPacketDataSize() const;

    bool IsValidPacket() const;
    // Makes a received packet a copy of `frame`, a whole frame of `length`
    // body bytes whose header says so: the buffer is kept when it fits,
    // replaced when not.
    bool Refill(const unsigned char* frame, unsigned short length);
    // What the packet costs against a connection's receive bound while queued.
    std::uint64_t GetQueuedCost() const { return m_wUsedSize + sizeof(CQelPacket); }
    static std::uint64_t QueuedCostOf(unsigned short length) { return kHeaderSize + length + sizeof(CQelPacket); }

    unsigned char* GetPacketBuffer() const { return m_pFrame; }
    unsigned char* GetPacketHeader() const { return m_pHeader; }
    unsigned char* GetPacketData() const { return m_pData; }
    unsigned char* GetPacketEnd() const { return m_pEnd; }
    unsigned short GetUsedSize() const { return m_wUsedSize; }
    unsigned char* GetReadPos() const { return m_pReadPos; }
    unsigned char* GetWritePos() const { return m_pWritePos; }

private:
    void Allocate(unsigned short total);
    void Describe(unsigned char* frame, unsigned short used);

    unsigned char* m_pOwned = nullptr;
    unsigned char* m_pFrame = nullptr;
    unsigned char* m_pEnd = nullptr;
    unsigned short m_wUsedSize = 0;
    unsigned short m_wCapacity = 0;
    unsigned char* m_pHeader = nullptr;
    unsigned char* m_pData = nullptr;
    unsigned char* m_pReadPos = nullptr;
    unsigned char* m_pWritePos = nullptr;
};
