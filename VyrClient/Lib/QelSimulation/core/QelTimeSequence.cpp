// CQelTimeSequence: the links of a key chain.
#include "VyrClient/Lib/QelSimulation/core/QelTimeSequence.h"

CQelTimeSequence::~CQelTimeSequence()
{
    if (m_pPrev)
        m_pPrev->m_pNext = m_pNext;
    if (m_pNext)
        m_pNext->m_pPrev = m_pPrev;
}

void CQelTimeSequence::Add(CQelTimeSequence* key)
{
    key->m_pPrev = this;
    key->m_pNext = m_pNext;
    if (m_pNext)
        m_pNext->m_pPrev = key;
    m_pNext = key;
}
