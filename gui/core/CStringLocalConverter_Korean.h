// The converter of code page 0: the text passes through unchanged.
#pragma once

#include "gui/core/CStringLocalConverter_LocalBase.h"

namespace gui {
class CStringLocalConverter_Korean : public CStringLocalConverter_LocalBase
{
public:
    void LocalStringCovert(wchar_t* dst, const wchar_t* src) override;
};
} // namespace gui
