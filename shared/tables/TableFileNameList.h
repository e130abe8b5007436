// File base names of the tables, by table id, in 8-bit, UTF-16 and wide form.
#pragma once

#include <string>

class CTableFileNameList
{
public:
    static constexpr unsigned kTableIds = 81;

    bool Create() { return true; }
    bool SetFileName(unsigned eTableId, const char* pszFileName);
    // The UTF-16 name ("" when never set), or null for an id above 80.
    const char16_t* GetFileNameW(unsigned eTableId) const;
    const char* GetFileName(unsigned eTableId) const;
    const wchar_t* GetFileNameWchar(unsigned eTableId) const;

private:
    std::string m_astrFileName[kTableIds];
    std::u16string m_awstrFileName[kTableIds];
    std::wstring m_awcsFileName[kTableIds];
};
