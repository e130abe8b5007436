// Wide GUI script tokenizing over a private copy of the text.
#include "gui/core/CComponentTokenizerW.h"

#include "gui/core/GuiScriptTokenize.h"

namespace gui {
// Copies wide text, splits the copy into a queue of tokens at once, and hands them out with a
// look-ahead. PeekNextToken moves only the read mark; PopToPeek then drops all that was peeked.
// The copy ends at length or at the first zero, and null text counts as empty.
CComponentTokenizerW::CComponentTokenizerW(const wchar_t* text, int length)
{
    int count = 0;
    while (text && count < length && text[count] != L'\0')
        ++count;
    m_nLength = count;
    // The extra element stays zero and ends the copy.
    m_pText = std::make_unique<wchar_t[]>(size_t(count) + 1);
    for (int i = 0; i < count; ++i)
        m_pText[size_t(i)] = text[i];
    int line = 0;
    m_bTruncated = TokenizeGuiScript(m_pText.get(), m_nLength, m_Tokens, m_bComment, line) != GUI_TOKENS_COMPLETE;
}

CComponentTokenizerW::~CComponentTokenizerW() = default;

std::wstring CComponentTokenizerW::PeekNextToken(int* pOffset)
{
    if (m_nPeek >= int(m_Tokens.size()))
        return std::wstring();
    const CToken& token = m_Tokens[size_t(m_nPeek++)];
    if (pOffset)
        *pOffset = token.nOffset;
    return token.strText;
}

void CComponentTokenizerW::PopToPeek()
{
    for (; m_nPeek > 0 && !m_Tokens.empty(); --m_nPeek)
        m_Tokens.pop_front();
    m_nPeek = 0;
}
} // namespace gui
