// Dump target: grows in steps of 1024 characters until the text fits.
#include "core/QelDumpTarget.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace qeldumptarget_detail {
constexpr int GrowthStep = 1024;
}

CQelDumpTarget::CQelDumpTarget(int capacity) : m_nCapacity(0), m_nLength(0)
{
    // Without a positive capacity the buffer stays null, and Append then drops all text instead of
    // growing.
    if (capacity > 0) {
        m_pBuffer = std::make_unique<char[]>(static_cast<std::size_t>(capacity)); // zero-filled
        m_nCapacity = capacity;
    }
}

CQelDumpTarget::~CQelDumpTarget() = default;

void CQelDumpTarget::Flush() {}

void CQelDumpTarget::Append(const char* text)
{
    if (!m_pBuffer || !text)
        return;
    const std::size_t len = std::strlen(text);
    // Keeps one growth step in reserve, so neither the new length nor the enlarged capacity can
    // pass INT_MAX.
    if (len > static_cast<std::size_t>(INT_MAX - qeldumptarget_detail::GrowthStep - m_nLength))
        return; // would overflow the 32-bit counts
    const int textLen = static_cast<int>(len);
    // The >= leaves a byte for the terminator: at capacity 1024 and length 1000, 23 more
    // characters fit, while 24 grow the buffer to 2048.
    if (m_nLength + textLen >= m_nCapacity) {
        int capacity = m_nCapacity;
        while (m_nLength + textLen >= capacity)
            capacity += qeldumptarget_detail::GrowthStep;
        // The new block is zero-filled, so the byte after the text is already the terminator and
        // the copy below need not write one.
        auto grown = std::make_unique<char[]>(static_cast<std::size_t>(capacity));
        std::memcpy(grown.get(), m_pBuffer.get(), static_cast<std::size_t>(m_nLength));
        m_pBuffer = std::move(grown);
        m_nCapacity = capacity;
    }
    std::memcpy(m_pBuffer.get() + m_nLength, text, len);
    m_nLength += textLen;
}

CQelDumpTarget& CQelDumpTarget::operator<<(unsigned int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u", value);
    Append(text);
    return *this;
}

CQelDumpTarget& CQelDumpTarget::operator<<(char* text)
{
    Append(text);
    return *this;
}

CQelDumpTarget& CQelDumpTarget::operator<<(const char* text)
{
    Append(text);
    return *this;
}
