// CTableFileNameList: the base names the container loads.
#include "shared/tables/TableFileNameList.h"

#include "shared/text/VyrText.h"

bool CTableFileNameList::SetFileName(unsigned eTableId, const char* pszFileName)
{
    if (eTableId >= kTableIds || pszFileName == nullptr)
        return false;
    m_astrFileName[eTableId] = pszFileName;
    vyr_text::utf8_a_utf16(pszFileName, m_awstrFileName[eTableId]);
    vyr_text::utf16_a_wchar(m_awstrFileName[eTableId], m_awcsFileName[eTableId]);
    return true;
}

const char16_t* CTableFileNameList::GetFileNameW(unsigned eTableId) const
{
    return eTableId < kTableIds ? m_awstrFileName[eTableId].c_str() : nullptr;
}

const char* CTableFileNameList::GetFileName(unsigned eTableId) const
{
    return eTableId < kTableIds ? m_astrFileName[eTableId].c_str() : nullptr;
}

const wchar_t* CTableFileNameList::GetFileNameWchar(unsigned eTableId) const
{
    return eTableId < kTableIds ? m_awcsFileName[eTableId].c_str() : nullptr;
}
