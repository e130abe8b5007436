// The word filter's tree building, matching and replacement.
#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"

#include <vector>

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "core/RwsDebugStream.h"
#include "shared/rules/VyrSmallRules.h"
#include "shared/tables/ChattingFilterTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/text/VyrText.h"

namespace {

// Text table category in which each word record's dwFiltering_Text_Index is looked up.
constexpr int kReplaceTextCategory = 21;

// Looks the container up afresh on each call, so the result is null while there is no container
// and becomes valid once there is one.
CTextAllTable* FilterTextsOfTheContainer()
{
    CTableContainer* tables = API_GetTableContainer();
    return tables ? tables->GetTextAllTable() : nullptr;
}

} // namespace

CFilterManager* CFilterManager::GetInstance()
{
    static CFilterManager instance;
    return &instance;
}

CFilterManager* GetChattingFilter()
{
    return CFilterManager::GetInstance();
}

// The root exists from construction on, so Create and Destroy can dereference m_pRoot without a
// check.
CFilterManager::CFilterManager() : m_pRoot(std::make_unique<CFilterWord<wchar_t>>()) {}

CFilterManager::~CFilterManager() = default;

// Without a table container a null table is passed on, and the overload below asserts and returns
// false.
bool CFilterManager::Create()
{
    CTableContainer* tables = API_GetTableContainer();
    return Create(tables ? tables->GetTable(CTableContainer::TABLE_CHATTING_FILTER) : nullptr,
                  &FilterTextsOfTheContainer);
}

// Words are added to whatever the tree already holds, so a second call merges the tables unless
// Destroy ran in between. The text source is stored before the table check and so is kept even
// when the call fails.
bool CFilterManager::Create(CTable* pFilterTable, std::function<CTextAllTable*()> texts)
{
    m_fnTexts = std::move(texts);
    if (pFilterTable == nullptr) {
        RWS_ASSERT(false, "CFilterManager: filter table pointer is NULL");
        return false;
    }
    for (auto it = pFilterTable->Begin(); it != pFilterTable->End(); ++it) {
        auto* record = static_cast<sCHAT_FILTER_TBLDAT*>(it->second);
        const std::wstring word = vyr_text::a_wstring(record->wszSlang_Text, 33);
        // An empty word would mark the root and match nothing real.
        if (word.empty())
            continue;
        // _AddText takes its numbers by reference and advances pos to the end of the word, so each
        // record needs fresh locals with pos at 0. If two records hold the same word, the later
        // one's replacement index wins.
        int index = static_cast<int>(it->first);
        int length = static_cast<int>(word.size());
        int pos = 0;
        int replaceIndex = static_cast<int>(record->dwFiltering_Text_Index);
        m_pRoot->_AddText(index, word.c_str(), length, pos, replaceIndex);
    }
    // A table without a usable word leaves m_iEmpty at 1, and Filtering and IsSlang then assert
    // instead of searching.
    if (m_pRoot->GetNumFilter() > 0)
        m_iEmpty = 0;
    // Searches read m_flat and not the node tree, so it has to be rebuilt after every change to
    // the tree.
    m_flat.Build(*m_pRoot);
    return true;
}

void CFilterManager::Destroy()
{
    m_pRoot = std::make_unique<CFilterWord<wchar_t>>();
    m_iEmpty = 1;
    m_fnTexts = nullptr;
    // Rebuilding from the fresh root takes the old words out of the searched copy as well.
    m_flat.Build(*m_pRoot);
}

std::wstring CFilterManager::Filtering(const std::wstring& text)
{
    if (m_iEmpty) {
        RWS_ASSERT(false, "CFilterManager:: Filter word is empty.");
        return text;
    }
    return ReplaceWords(text);
}

std::wstring CFilterManager::Filtering(const wchar_t* text)
{
    // Constructing a std::wstring from a null pointer is undefined, so null is turned into an
    // empty text first.
    return Filtering(std::wstring(text ? text : L""));
}

// Built front to back in one pass: the same text as replacing from the last
// match to the first, without moving the tail once per match.
std::wstring CFilterManager::ReplaceWords(const std::wstring& text)
{
    // The match list is a shared member, so it must be emptied here or matches of the previous
    // line would be replaced in this one. For the same reason two calls must not overlap.
    m_vecMatch.clear();
    m_flat.FindText(text.c_str(), static_cast<int>(text.size()), &m_vecMatch);
    // The table is asked for even without a match, so a missing one is reported on every line.
    CTextAllTable* all = m_fnTexts ? m_fnTexts() : nullptr;
    CTextTable* replaceTable = all ? all->GetTextTable(kReplaceTextCategory) : nullptr;
    if (replaceTable == nullptr) {
        RWS_ASSERT(false, "CFilterManager: Replace table pointer is NULL");
        return text;
    }
    if (m_vecMatch.empty())
        return text;
    std::wstring out;
    out.reserve(text.size());
    int copied = 0;
    for (const auto& match : m_vecMatch) {
        // Copies the untouched text between two matches, which relies on matches in ascending
        // order without overlap. For "ab bad cd" with a match from 3 to 5, it copies three
        // characters, adds the replacement, sets copied to 6, and the tail " cd" follows after the
        // loop.
        out.append(text, copied, match.iStart - copied);
        const auto* record =
            static_cast<sTEXT_TBLDAT*>(replaceTable->FindData(static_cast<TBLIDX>(match.iReplaceIndex)));
        // A replacement index without a record falls back to the fixed text "--".
        out += record ? record->wstrText : m_wstrReplace;
        copied = match.iEnd + 1;
    }
    // If the last match ends the text, copied equals its size, which append accepts and adds
    // nothing.
    out.append(text, copied, std::wstring::npos);
    return out;
}

bool CFilterManager::IsSlang(const std::wstring& text)
{
    if (m_iEmpty) {
        RWS_ASSERT(false, "CFilterManager: Filterword is empty.");
        return false;
    }
    // Only the count matters here, so no match list is passed and m_vecMatch stays untouched.
    return m_flat.FindText(text.c_str(), static_cast<int>(text.size()), nullptr) > 0;
}

bool CFilterManager::IsSlang(const wchar_t* text)
{
    return IsSlang(std::wstring(text ? text : L""));
}

// True if the text contains a filtered word or breaks the shared text rule. With an empty filter
// IsSlang asserts and returns false, so the rule alone decides.
bool CFilterManager::IsAnyInvalidText(const wchar_t* text)
{
    if (IsSlang(text))
        return true;
    const std::u16string utf16 = vyr_text::a_utf16(text ? text : L"", vyr_text::kNoLimit);
    return !Vyr_IsValidText(utf16.c_str());
}
