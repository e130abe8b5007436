/*
 * Moves a cursor through the body that never passes its end; one failed read or skip sticks.
 */
#include "VyrShared/VyrWire/CQelBodyReader.h"

#include <algorithm>

CQelBodyReader::CQelBodyReader(const void* data, int length)
    : m_body(static_cast<const std::uint8_t*>(data), data && length > 0 ? static_cast<std::size_t>(length) : 0)
{}

bool CQelBodyReader::ReadBytes(void* out, std::size_t size)
{
    // Comparing with the bytes left avoids the overflow m_at + size could have: at 8 of 10, a size
    // of 3 fails.
    if (m_failed || size > m_body.size() - m_at) {
        m_failed = true;
        return false;
    }
    if (size)
        std::memcpy(out, m_body.data() + m_at, size);
    m_at += size;
    return true;
}

bool CQelBodyReader::Skip(std::size_t size)
{
    if (m_failed || size > m_body.size() - m_at) {
        m_failed = true;
        return false;
    }
    m_at += size;
    return true;
}

std::span<const std::uint8_t> CQelBodyReader::TakeRest(std::size_t most)
{
    // Remaining is 0 after a failure, so the span is then empty.
    const std::size_t size = std::min(most, Remaining());
    const auto taken = m_body.subspan(m_at, size);
    m_at += size;
    return taken;
}
