// One text converter of the string converter registry.
#pragma once

namespace gui {
class CStringLocalConverter_LocalBase
{
public:
    virtual ~CStringLocalConverter_LocalBase() = default;
    virtual void LocalStringCovert(wchar_t* dst, const wchar_t* src) = 0;
};
} // namespace gui
