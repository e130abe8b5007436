// The GUI script tokenizer's rules over wide text already in memory: the
// mark-up readers split the attribute text of one tag with it.
#pragma once

#include <deque>
#include <memory>
#include <string>

namespace gui {
class CComponentTokenizerW
{
public:
    struct CToken {
        std::wstring strText;
        int nOffset = 0;
        int nLine = 0;
    };

    CComponentTokenizerW(const wchar_t* text, int length);
    ~CComponentTokenizerW();
    CComponentTokenizerW(const CComponentTokenizerW&) = delete;
    CComponentTokenizerW& operator=(const CComponentTokenizerW&) = delete;

    bool IsSuccess() const { return true; }
    std::wstring PeekNextToken(int* pOffset = nullptr);
    void PopToPeek();
    size_t GetTokenCount() const { return m_Tokens.size(); }
    // True when a quoted string ran to the end or past its room.
    bool IsTruncated() const { return m_bTruncated; }

private:
    std::deque<CToken> m_Tokens;
    int m_nPeek = 0;
    std::unique_ptr<wchar_t[]> m_pText;
    int m_nLength = 0;
    bool m_bComment = false;
    bool m_bTruncated = false;
};
} // namespace gui
