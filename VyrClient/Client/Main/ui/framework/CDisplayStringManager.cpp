// Display strings: the first text of a key wins, a missing key reads "String not found".
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"

#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/protocol/core/CDisplayParser.h"
#include "core/RwsDebugStream.h"
#include "shared/text/VyrMarcaAurelon.h"

namespace {
// Keeps display texts in two maps and hands out pointers into them. InsertOptions feeds a parser's
// entries to AddString; GetString and FindString read them back and differ only in their answer to
// a missing key. Creating the single instance also gives the logic layer ClientText, which reads
// table 0.
const wchar_t kStringNotFound[] = L"String not found";

// Uses FindString, not GetString, so a missing key comes back as null and can be told from a real
// text.
const wchar_t* ClientText(const char* key)
{
    return CDisplayStringManager::GetInstance()->FindString(key, 0);
}
} // namespace

CDisplayStringManager::CDisplayStringManager()
{
    // The logic layer's texts (units of durations) come from here.
    Logic_LinkDisplayText(&ClientText);
}

CDisplayStringManager* CDisplayStringManager::GetInstance()
{
    static CDisplayStringManager instance;
    return &instance;
}

void CDisplayStringManager::AddString(unsigned int table, const std::string& key, const std::wstring& text)
{
    std::wstring copy = text;
    VyrMarcaAurelon(copy);
    auto& map = Table(table);
    // A duplicate leaves the stored text untouched, so pointers handed out for it earlier stay
    // valid.
    if (map.count(key)) {
        RWS_ASSERT(false, "DisplayString Error: Duplicate ID - " << key);
        return;
    }
    map.emplace(key, std::move(copy));
}

const wchar_t* CDisplayStringManager::GetString(const std::string& key, unsigned int table) const
{
    const auto& map = Table(table);
    auto it = map.find(key);
    return it == map.end() ? kStringNotFound : it->second.c_str();
}

const wchar_t* CDisplayStringManager::FindString(const std::string& key, unsigned int table) const
{
    const auto& map = Table(table);
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.c_str();
}

void CDisplayStringManager::InsertOptions(const CDisplayParser& parser, unsigned int table)
{
    for (const auto& [key, text] : parser.GetDataMap())
        AddString(table, key, text);
}

void CDisplayStringManager::Clear()
{
    m_mapClient.clear();
    m_mapSync.clear();
}
