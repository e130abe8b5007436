// The client's texts by DST_ key, in the client table (0) and the server-synchronised table (1).
#pragma once
#include <map>
#include <string>

class CDisplayParser;

class CDisplayStringManager
{
public:
    static CDisplayStringManager* GetInstance();

    void AddString(unsigned int table, const std::string& key, const std::wstring& text);
    // The stored text, or "String not found"; valid until the table changes.
    const wchar_t* GetString(const std::string& key, unsigned int table = 0) const;
    // The stored text, or null.
    const wchar_t* FindString(const std::string& key, unsigned int table = 0) const;
    void InsertOptions(const CDisplayParser& parser, unsigned int table);
    // Empties both tables (tests and a language reload).
    void Clear();

private:
    CDisplayStringManager();
    std::map<std::string, std::wstring>& Table(unsigned int table) { return table == 0 ? m_mapClient : m_mapSync; }
    const std::map<std::string, std::wstring>& Table(unsigned int table) const
    {
        return table == 0 ? m_mapClient : m_mapSync;
    }

    std::map<std::string, std::wstring> m_mapClient;
    std::map<std::string, std::wstring> m_mapSync;
};

// The client table's text of a key, or "String not found"; valid until the
// table changes, and empty before there is a table.
inline const wchar_t* DisplayString(const std::string& key)
{
    const CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
    return strings ? strings->GetString(key) : L"";
}

// The client table's text of a key, as a string of its own.
inline std::wstring DisplayText(const std::string& key)
{
    return DisplayString(key);
}

// The client table's text of a key, or an empty text when it has none.
inline const wchar_t* DisplayStringOrEmpty(const std::string& key)
{
    const wchar_t* text = CDisplayStringManager::GetInstance()->FindString(key);
    return text ? text : L"";
}
