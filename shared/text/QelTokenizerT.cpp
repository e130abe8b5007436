// The shared scan of both tokenizers.
#include "shared/text/QelTokenizerT.h"

#include "core/RwsDebugStream.h"

// Splits a text into a queue of words, operators and quoted strings, then lets callers peek ahead
// and discard what they have used. Tokenize drives the scan through the virtual character tests,
// and IsRemark carries its state from one character to the next in m_bRemark. PeekNextToken moves
// an index along the queue without removing anything; PopToPeek drops the tokens passed so far.
template <class Ch>
bool CQelTokenizerT<Ch>::IsSpace(Ch c)
{
    return c == 0 || c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

template <class Ch>
bool CQelTokenizerT<Ch>::IsOperator(Ch c)
{
    static const char operators[] = ",=();{}<+-*/>";
    // The loop also visits the literal's closing zero, which the test below keeps from counting as
    // an operator.
    for (char o : operators)
        if (o != 0 && c == static_cast<Ch>(o))
            return true;
    return false;
}

template <class Ch>
bool CQelTokenizerT<Ch>::IsRemark(Ch c, int pos)
{
    if (!m_bRemark) {
        if (c == '#' || (c == '/' && pos + 1 < m_nLength && m_pText[pos + 1] == '/')) {
            m_bRemark = 1;
            return true;
        }
        return false;
    }
    // The newline ends the remark but still returns true as part of it, so the caller skips it and
    // counts the line.
    if (c == '\n')
        m_bRemark = 0;
    return true;
}

template <class Ch>
void CQelTokenizerT<Ch>::SetText(std::unique_ptr<Ch[]> text, int length)
{
    m_pText = std::move(text);
    m_nLength = length;
}

template <class Ch>
void CQelTokenizerT<Ch>::ResetScan()
{
    // The token queue is not emptied here, so a further Tokenize call would append to it.
    m_nPeekCount = 0;
    m_bRemark = 0;
}

// Reads the quoted string whose opening quote is at p; on success queues it
// and moves p past the closing quote.
template <class Ch>
bool CQelTokenizerT<Ch>::ReadString(int& p, int line)
{
    const int start = p + 1;
    int q = start;
    int count = 0;
    bool closed = false;
    while (q < m_nLength) {
        if (m_pText[q] == '"') {
            if (q + 1 < m_nLength && m_pText[q + 1] == '"') {
                // A doubled quote counts as one character, so the length limit applies to the text
                // after unescaping.
                ++count;
                q += 2;
                continue;
            }
            closed = true;
            break;
        }
        ++count;
        ++q;
    }
    if (!closed) {
        RWS_WARNING(false, "unterminated string at line " << line << " of '" << m_strName << "'");
        return false;
    }
    if (count > StringBufferSize - 1) {
        RWS_WARNING(false, "string longer than " << StringBufferSize - 1 << " characters at line " << line << " of '"
                                                 << m_strName << "'");
        return false;
    }
    String text;
    text.reserve(static_cast<std::size_t>(count));
    for (int i = start; i < q; ++i) {
        text.push_back(m_pText[i]);
        if (m_pText[i] == '"')
            ++i; // a doubled quote stands for one
    }
    const std::size_t nul = text.find(Ch(0));
    if (nul != String::npos)
        text.resize(nul);
    // The position stored for a string is the one just past its closing quote, while words and
    // operators store their first character.
    m_listToken.push_back(Token{std::move(text), q + 1, line});
    p = q + 1;
    return true;
}

template <class Ch>
void CQelTokenizerT<Ch>::Tokenize()
{
    int p = 0;
    int line = 0;
    while (p < m_nLength) {
        // IsRemark must be asked first: were IsSpace to accept the newline, IsRemark would not see
        // it and the remark would never end. Testing remarks before operators also keeps "//" from
        // becoming two "/" tokens.
        while (p < m_nLength && (IsRemark(m_pText[p], p) || IsSpace(m_pText[p]))) {
            if (m_pText[p] == '\n')
                ++line;
            ++p;
        }
        if (p >= m_nLength)
            break;

        const Ch c = m_pText[p];
        if (IsOperator(c)) {
            m_listToken.push_back(Token{String(1, c), p, line});
            ++p;
        } else if (c == '"') {
            // Departure [tokenizer-cut-fails]: a quoted string left open or longer than the buffer
            // ends the scan with a warning and clears the success flag, where the cut would pass
            // silently as a whole text and its caller would act on half a script.
            if (!ReadString(p, line)) {
                m_uiSuccess = 0;
                return;
            }
        } else {
            const int start = p;
            // In "abc#x" the "#" ends the word and already sets m_bRemark, so the next round skips
            // the rest of the line. A "/" stops the word as an operator before IsRemark is asked.
            // Quotes do not stop a word; they open a string only at the start of a token.
            while (p < m_nLength && !IsSpace(m_pText[p]) && !IsOperator(m_pText[p]) && !IsRemark(m_pText[p], start))
                ++p;
            m_listToken.push_back(Token{String(m_pText.get() + start, m_pText.get() + p), start, line});
        }
    }
}

template <class Ch>
typename CQelTokenizerT<Ch>::String CQelTokenizerT<Ch>::PeekNextToken(int* pos, int* line)
{
    // With no token left, pos and line keep whatever the caller had in them.
    if (m_nPeekCount >= static_cast<int>(m_listToken.size()))
        return String();
    const Token& t = m_listToken[static_cast<std::size_t>(m_nPeekCount++)];
    if (pos)
        *pos = t.m_nPos;
    if (line)
        *line = t.m_nLine;
    return t.m_strToken;
}

template <class Ch>
void CQelTokenizerT<Ch>::PopToPeek()
{
    // After three peeks into five tokens, three leave the front and the fourth becomes the next to
    // be peeked.
    for (; m_nPeekCount > 0 && !m_listToken.empty(); --m_nPeekCount)
        m_listToken.pop_front();
    m_nPeekCount = 0;
}

// The member bodies exist only in this source, so another character type needs its own
// instantiation here.
template class CQelTokenizerT<char>;
template class CQelTokenizerT<wchar_t>;
