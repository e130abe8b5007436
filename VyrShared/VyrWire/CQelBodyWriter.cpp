/*
 * Appends raw bytes or zeros to a growing vector, so call order is wire order.
 */
#include "VyrShared/VyrWire/CQelBodyWriter.h"

void CQelBodyWriter::WriteBytes(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

void CQelBodyWriter::Zeros(std::size_t size)
{
    m_bytes.resize(m_bytes.size() + size, 0);
}
