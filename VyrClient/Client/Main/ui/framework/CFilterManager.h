// The client's word filter: replaces or detects the chatting filter table's
// forbidden words and checks names.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CFilterFlatTree.h"
#include "VyrClient/Client/Main/ui/framework/CFilterWord.h"

class CTable;
class CTextAllTable;

class CFilterManager
{
public:
    static CFilterManager* GetInstance();

    // Fills the tree once from the loaded tables; the result is not used.
    bool Create();
    // The same from a given filter table, with the replacement texts taken from `texts`.
    bool Create(CTable* pFilterTable, std::function<CTextAllTable*()> texts);
    // Forgets every word: the state before Create.
    void Destroy();

    std::wstring Filtering(const std::wstring& text);
    std::wstring Filtering(const wchar_t* text);
    bool IsSlang(const std::wstring& text);
    bool IsSlang(const wchar_t* text);
    bool IsAnyInvalidText(const wchar_t* text);

    bool IsEmpty() const { return m_iEmpty != 0; }

private:
    CFilterManager();
    ~CFilterManager();
    std::wstring ReplaceWords(const std::wstring& text);

    std::unique_ptr<CFilterWord<wchar_t>> m_pRoot;
    CFilterFlatTree m_flat;                          // the root's tree as matching reads it
    std::vector<CFilterFlatTree::SMatch> m_vecMatch; // reused by every line
    std::wstring m_wstrReplace = L"--";
    int m_iEmpty = 1;
    std::function<CTextAllTable*()> m_fnTexts;
};

CFilterManager* GetChattingFilter();
