/*
 * Runs a fresh parser over the buffer, or by name alone when the buffer is null or its size 0;
 * loaded roots are appended to m_vecObj.
 */
#include "QelLib/Shared/QelTrigger/QelTSScrStream.h"

#include "QelLib/Shared/QelTrigger/QelTSScrParser.h"

CQelTSScrStream::CQelTSScrStream(CQelTSScrFactory* factory, const std::string& name, const char* buffer, int size)
    : m_pFactory(factory), m_strName(name), m_pBuffer(buffer), m_nSize(size)
{}

bool CQelTSScrStream::Load()
{
    CQelTSScrParser parser(m_pFactory);
    if (m_pBuffer && m_nSize != 0)
        return parser.Parsing(m_strName, m_pBuffer, m_nSize, m_vecObj);
    return parser.Parsing(m_strName, m_vecObj);
}
