// Frame construction and the header's length word.
#include "network/QelPacket.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace qelpacket_detail {

unsigned short ReadWord(const unsigned char* p)
{
    return static_cast<unsigned short>(p[0] | (p[1] << 8));
}

void WriteWord(unsigned char* p, unsigned short value)
{
    p[0] = static_cast<unsigned char>(value & 0xFF);
    p[1] = static_cast<unsigned char>(value >> 8);
}

} // namespace qelpacket_detail

CQelPacket::CQelPacket(const unsigned char* body, unsigned short length)
{
    // Departure [frame-body-over-15-bits]: a body above 15 bits gives an invalid
    // packet, where its header would tell the receiver a shorter body than the
    // bytes that follow and break the stream.
    if (length > kMaxBodyLength)
        return;
    const auto total = static_cast<unsigned short>(length + kHeaderSize);
    Allocate(total);
    if (!m_pFrame)
        return;
    SetPacketLen(length);
    if (length > 0 && body)
        std::memcpy(m_pData, body, length);
    m_pWritePos = m_pData + length;
}

CQelPacket::CQelPacket(unsigned short length)
{
    Allocate(static_cast<unsigned short>(length + kHeaderSize));
    if (m_pFrame)
        SetPacketLen(std::min(length, kMaxBodyLength));
}

CQelPacket::~CQelPacket()
{
    delete[] m_pOwned;
}

void CQelPacket::Allocate(unsigned short total)
{
    // Departure [frame-smaller-than-header]: a total that wraps below the header's 16 bytes
    // allocates nothing and the packet stays invalid, where the header's length word would be
    // written past a buffer too small to hold it.
    if (total < kHeaderSize)
        return;
    m_pOwned = new (std::nothrow) unsigned char[total]();
    if (!m_pOwned)
        return;
    m_wCapacity = total;
    Describe(m_pOwned, total);
}

bool CQelPacket::Refill(const unsigned char* frame, unsigned short length)
{
    if (length > kMaxBodyLength)
        return false;
    const auto total = static_cast<unsigned short>(length + kHeaderSize);
    // A buffer far larger than the frame would hold memory the receive bound
    // does not count.
    if (!m_pOwned || m_wCapacity < total || m_wCapacity / 2 > total) {
        auto* bytes = new (std::nothrow) unsigned char[total];
        if (!bytes)
            return false;
        delete[] m_pOwned;
        m_pOwned = bytes;
        m_wCapacity = total;
    }
    std::memcpy(m_pOwned, frame, total);
    Describe(m_pOwned, total);
    return true;
}

void CQelPacket::Describe(unsigned char* frame, unsigned short used)
{
    m_pFrame = frame;
    m_pHeader = frame;
    m_wUsedSize = used;
    m_pEnd = used ? frame + used - 1 : frame;
    m_pData = frame + GetHeaderSize();
    m_pReadPos = m_pData;
    m_pWritePos = m_pData;
}

void CQelPacket::Attach(unsigned char* frame)
{
    const unsigned short length = qelpacket_detail::ReadWord(frame) & kLengthMask;
    Describe(frame, static_cast<unsigned short>(length + GetHeaderSize()));
}

int CQelPacket::GetHeaderSize() const
{
    return kHeaderSize;
}

void CQelPacket::SetPacketLen(unsigned short length)
{
    if (!m_pHeader)
        return;
    const unsigned short old = qelpacket_detail::ReadWord(m_pHeader);
    const unsigned short bits = (length & kFlagBit) ? kLengthMask : length;
    qelpacket_detail::WriteWord(m_pHeader, static_cast<unsigned short>((old & kFlagBit) | bits));
}

unsigned short CQelPacket::GetPacketDataSize() const
{
    if (!m_pHeader)
        return 0;
    return qelpacket_detail::ReadWord(m_pHeader) & kLengthMask;
}

bool CQelPacket::IsValidPacket() const
{
    if (!m_pFrame)
        return false;
    const int header = GetHeaderSize();
    if (m_wUsedSize < header)
        return false;
    return m_wUsedSize >= static_cast<unsigned short>(header + GetPacketDataSize());
}
