// The registry of text converters by code-page number, created at start-up.
#pragma once

#include <cstdint>
#include <map>

#include "gui/core/CStringLocalConverter_LocalBase.h"

namespace gui {
class CStringLocalConverter
{
public:
    static void CreateInstance();
    static void DestroyInstance();
    static CStringLocalConverter* GetInstance() { return m_pInstance; }

    CStringLocalConverter_LocalBase* GetConverter(uint8_t codePage) const;

    static CStringLocalConverter* m_pInstance;

private:
    CStringLocalConverter() = default;
    ~CStringLocalConverter();

    std::map<uint8_t, CStringLocalConverter_LocalBase*> m_Converters;
};
} // namespace gui
