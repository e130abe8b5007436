// The checked body reader.
#include "network/QelBodyReader.h"

// Peeks at the opcode without moving the read position, and lets copies and skips through one
// bounds check; a refused call latches the failure and leaves the position where it was.
std::uint16_t CQelBodyReader::GetOpCode() const
{
    if (m_nLength < 2)
        return 0;
    return static_cast<std::uint16_t>(m_pBody[0] | (m_pBody[1] << 8));
}

bool CQelBodyReader::ReadBytes(void* out, int count)
{
    if (m_bFailed || count < 0 || count > GetRemaining())
        return Fail();
    if (count > 0)
        std::memcpy(out, m_pBody + m_nPos, static_cast<std::size_t>(count));
    m_nPos += count;
    return true;
}

bool CQelBodyReader::Skip(int count)
{
    if (m_bFailed || count < 0 || count > GetRemaining())
        return Fail();
    m_nPos += count;
    return true;
}
