// The rules both tokenizers share, over their character type: words,
// one-character operators and quoted strings, each with its line; "#" and
// "//" start a remark that runs to the end of the line.
#pragma once

#include <deque>
#include <memory>
#include <string>

// Loader callback: path in, a new[] buffer and its byte length out (the
// buffer pointer stays null when the file cannot be served).
typedef void (*QelTokenizerLoader)(const char*, void**, int*);

template <class Ch>
class CQelTokenizerT
{
public:
    typedef std::basic_string<Ch> String;

    struct Token {
        String m_strToken;
        int m_nPos;
        int m_nLine;
    };

    CQelTokenizerT() = default;
    virtual ~CQelTokenizerT() = default;
    CQelTokenizerT(const CQelTokenizerT&) = delete;
    CQelTokenizerT& operator=(const CQelTokenizerT&) = delete;

    virtual bool IsSpace(Ch c);
    virtual bool IsOperator(Ch c);
    virtual bool IsRemark(Ch c, int pos);

    // Fills the queue from the whole text. A quoted string that is not closed
    // or longer than 1023 characters ends it, is reported on the debug
    // stream and clears the success flag; the tokens before it stay.
    void Tokenize();

    bool IsSuccess() const { return m_uiSuccess != 0; }

    // The next token not yet peeked (empty when none is left).
    String PeekNextToken(int* pos = nullptr, int* line = nullptr);
    // Removes every peeked token.
    void PopToPeek();

protected:
    void SetText(std::unique_ptr<Ch[]> text, int length);
    void ResetScan();

    std::deque<Token> m_listToken;
    unsigned int m_uiSuccess = 0;
    int m_nPeekCount = 0;
    int m_bRemark = 0;
    std::unique_ptr<Ch[]> m_pText;
    int m_nLength = 0;
    std::string m_strName;

private:
    bool ReadString(int& p, int line);

    static constexpr int StringBufferSize = 1024;
};

extern template class CQelTokenizerT<char>;
extern template class CQelTokenizerT<wchar_t>;
