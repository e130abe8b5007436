// String converter registry.
#include "gui/core/CStringLocalConverter.h"

#include "gui/core/CStringLocalConverter_Korean.h"

namespace gui {
CStringLocalConverter* CStringLocalConverter::m_pInstance = nullptr;

void CStringLocalConverter::CreateInstance()
{
    if (m_pInstance)
        return;
    m_pInstance = new CStringLocalConverter();
    m_pInstance->m_Converters[0] = new CStringLocalConverter_Korean();
}

void CStringLocalConverter::DestroyInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

CStringLocalConverter::~CStringLocalConverter()
{
    for (auto& [page, converter] : m_Converters)
        delete converter;
}

CStringLocalConverter_LocalBase* CStringLocalConverter::GetConverter(uint8_t codePage) const
{
    auto it = m_Converters.find(codePage);
    return it == m_Converters.end() ? nullptr : it->second;
}
} // namespace gui
