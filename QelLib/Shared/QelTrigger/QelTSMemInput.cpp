/*
 * Copies bytes out and moves a position forward; a null buffer counts as empty, and a refused read
 * leaves the position alone.
 */
#include "QelLib/Shared/QelTrigger/QelTSMemInput.h"

#include <cstring>

CQelTSMemInput::CQelTSMemInput(const char* buffer, int size) : m_pBuffer(buffer), m_nSize(buffer && size > 0 ? size : 0)
{}

bool CQelTSMemInput::Read(void* dst, int len)
{
    if (len < 0 || len > GetRemaining())
        return false;
    if (len == 0)
        return true;
    std::memcpy(dst, m_pBuffer + m_nPos, static_cast<size_t>(len));
    m_nPos += len;
    return true;
}
