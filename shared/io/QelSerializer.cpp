// Growth, writes and reads of the memory serializer. Counts that are
// negative or would take the buffer past 2^31 - 1 bytes are refused.
#include "shared/io/QelSerializer.h"

#include <cstring>
#include <algorithm>
#include <bit>
#include <limits>

namespace qelserializer_detail {

// Holds one block of memory with two positions: writes append at m_end, reads advance m_readPos,
// and the bytes between them are the unread data. Writes ask Grow for room first; fixed-size reads
// ask CheckOutBuffer, and the string read looks for its 0 byte. A refused operation still returns
// the object, so a chain carries on without a sign. Growth replaces the block, which ends pointers
// into the old one.
constexpr int kInitialSize = 1024;

std::unique_ptr<unsigned char[]> Allocate(int size)
{
    auto b = std::make_unique<unsigned char[]>(size_t(size > 0 ? size : 0));
    return b; // value-initialised: zero-filled
}

} // namespace qelserializer_detail

CQelSerializer::CQelSerializer()
    : CQelSerializer(qelserializer_detail::kInitialSize, qelserializer_detail::kInitialSize)
{}

// A step of zero or less falls back to the size, then to 1024, so Grow can divide by it. With (0,
// 0) the block is empty but not null, and the first write enlarges it.
CQelSerializer::CQelSerializer(int size, int growStep)
    : m_buffer(qelserializer_detail::Allocate(size)), m_size(size > 0 ? size : 0),
      m_growStep(growStep > 0 ? growStep : (size > 0 ? size : qelserializer_detail::kInitialSize))
{}

CQelSerializer::~CQelSerializer() = default;

bool CQelSerializer::CheckInBuffer(int count)
{
    return Grow(count, false);
}

bool CQelSerializer::MakeRoomToFill(int count)
{
    return Grow(count, true);
}

// Makes room for count bytes after m_end and leaves m_end to the caller. On false the block and
// positions are unchanged.
bool CQelSerializer::Grow(int count, bool filled)
{
    if (!m_buffer || count < 0)
        return false;
    if (count == 0)
        return true;
    int64_t needed = int64_t(m_end) + count;
    // An exact fit goes on to a new block too; only with a byte to spare does the old one stay.
    if (needed < m_size)
        return true;
    constexpr int64_t kMaximum = std::numeric_limits<int>::max();
    if (needed > kMaximum)
        return false;
    // Rounds up to whole steps: with a step of 1024 and 1100 bytes needed, 1099 / 1024 + 1 = 2
    // steps, so 2048 bytes. Near the int limit the cap applies, still no less than needed.
    int64_t newValue = std::min(kMaximum, int64_t(m_growStep) * ((needed - 1) / m_growStep + 1));
    if (filled) {
        // Only what the copy and the caller's write leave is zeroed: a whole file's buffer is written once.
        auto buffer = std::make_unique_for_overwrite<unsigned char[]>(size_t(newValue));
        std::memcpy(buffer.get(), m_buffer.get(), size_t(m_end));
        std::memset(buffer.get() + needed, 0, size_t(newValue - needed));
        m_buffer = std::move(buffer);
    } else {
        auto buffer = qelserializer_detail::Allocate(int(newValue));
        std::memcpy(buffer.get(), m_buffer.get(), size_t(m_end));
        m_buffer = std::move(buffer);
    }
    m_size = int(newValue);
    return true;
}

CQelSerializer& CQelSerializer::In(const void* data, int count)
{
    if (count <= 0 || !data || !CheckInBuffer(count))
        return *this;
    std::memmove(m_buffer.get() + m_end, data, size_t(count));
    m_end += count;
    return *this;
}

template <class T>
CQelSerializer& CQelSerializer::Write(T v)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    // The stored order is the same on either kind of host: 32-bit 1 becomes 01 00 00 00.
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes, bytes + sizeof(T));
    return In(bytes, int(sizeof(T)));
}

template <class T>
CQelSerializer& CQelSerializer::Read(T& v)
{
    unsigned char bytes[sizeof(T)];
    if (!CheckOutBuffer(int(sizeof(T))))
        return *this;
    std::memcpy(bytes, m_buffer.get() + m_readPos, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes, bytes + sizeof(T));
    std::memcpy(&v, bytes, sizeof(T));
    m_readPos += int(sizeof(T));
    return *this;
}

CQelSerializer& CQelSerializer::operator<<(char v)
{
    return Write(v);
}
CQelSerializer& CQelSerializer::operator<<(unsigned char v)
{
    return Write(v);
}
CQelSerializer& CQelSerializer::operator<<(unsigned short v)
{
    return Write(uint16_t(v));
}
CQelSerializer& CQelSerializer::operator<<(int v)
{
    return Write(int32_t(v));
}
CQelSerializer& CQelSerializer::operator<<(unsigned int v)
{
    return Write(uint32_t(v));
}
// unsigned long is 8 bytes on 64-bit Linux and 4 on Windows; the cast keeps one layout and drops
// higher bits.
CQelSerializer& CQelSerializer::operator<<(unsigned long v)
{
    return Write(uint32_t(v));
}
CQelSerializer& CQelSerializer::operator<<(float v)
{
    return Write(v);
}
CQelSerializer& CQelSerializer::operator<<(const char* s)
{
    return *this << const_cast<char*>(s);
}

CQelSerializer& CQelSerializer::operator<<(char* s)
{
    size_t n = s ? std::strlen(s) : 0;
    if (n > size_t(std::numeric_limits<int>::max()))
        return *this;
    if (n > 0)
        In(s, int(n));
    // This 0 byte is what the string read searches for. "ab" takes three bytes, and a null pointer
    // is stored as an empty string.
    return *this << char(0);
}

CQelSerializer& CQelSerializer::operator>>(char& v)
{
    return Read(v);
}
CQelSerializer& CQelSerializer::operator>>(unsigned char& v)
{
    return Read(v);
}
CQelSerializer& CQelSerializer::operator>>(unsigned short& v)
{
    return Read(v);
}
CQelSerializer& CQelSerializer::operator>>(int& v)
{
    return Read(v);
}
CQelSerializer& CQelSerializer::operator>>(unsigned int& v)
{
    return Read(v);
}
CQelSerializer& CQelSerializer::operator>>(float& v)
{
    return Read(v);
}

CQelSerializer& CQelSerializer::operator>>(std::string& s)
{
    const unsigned char* inicio = m_buffer.get() + m_readPos;
    const void* zero = std::memchr(inicio, 0, size_t(m_end - m_readPos));
    if (!zero) {
        m_readPos = m_end;
        return *this;
    }
    size_t n = size_t(static_cast<const unsigned char*>(zero) - inicio);
    s.assign(reinterpret_cast<const char*>(inicio), n);
    m_readPos += int(n) + 1;
    return *this;
}

CQelSerializer& CQelSerializer::Out(void* data, int count)
{
    if (count <= 0 || !data)
        return *this;
    if (!CheckOutBuffer(count))
        return *this;
    std::memcpy(data, m_buffer.get() + m_readPos, size_t(count));
    m_readPos += count;
    return *this;
}

// With the object as its own target, the first count unread bytes move to the back: "abcd" with a
// count of 2 then reads "cdab".
CQelSerializer& CQelSerializer::Out(CQelSerializer& target, int count)
{
    if (count <= 0)
        return *this;
    // The source is tested first, so a short source does not grow the target; if the target lacks
    // room, the source keeps its read position.
    if (!CheckOutBuffer(count) || !target.CheckInBuffer(count))
        return *this;
    // Growing the target first keeps the source address valid when both are the same object.
    std::memmove(target.m_buffer.get() + target.m_end, m_buffer.get() + m_readPos, size_t(count));
    target.m_end += count;
    m_readPos += count;
    return *this;
}

void CQelSerializer::Refresh()
{
    m_readPos = m_end = 0;
}

// More than a query: a count above the unread size also skips what is left, so the reads that
// follow find nothing.
bool CQelSerializer::CheckOutBuffer(int count)
{
    if (count < 0)
        return false;
    if (int64_t(m_end) - m_readPos >= count)
        return true;
    m_readPos = m_end;
    return false;
}

// Accounts for bytes the caller put straight into the block. A count that would pass m_size is
// ignored without notice.
void CQelSerializer::IncrementEndPointer(int count)
{
    if (count >= 1 && int64_t(m_end) + count <= m_size)
        m_end += count;
}
