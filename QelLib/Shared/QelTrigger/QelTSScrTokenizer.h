// The trigger script tokenizer: the whole text is split into words,
// operators and quoted strings before parsing starts. A token keeps its kind,
// so that an empty quoted string is a value and not the end of the text.
#pragma once

#include <deque>
#include <string>
#include <vector>

class CQelTSScrTokenizer
{
public:
    enum eKIND { KIND_WORD, KIND_OPERATOR, KIND_STRING };

    struct CToken {
        std::string strToken;
        eKIND eKind = KIND_WORD;
        int nOffset = 0;
        int nLine = 0;
    };

    // A null buffer reads the file of that name; a buffer is borrowed.
    CQelTSScrTokenizer(const std::string& name, const char* buffer, int size);

    // The next token not yet peeked; null at the end.
    const CToken* PeekNextToken(int* offset = nullptr);
    // Drops every token peeked since the last pop.
    void PopToPeek();
    int GetCurLine() const { return m_nCurLine; }
    static bool IsOperator(char c);

private:
    bool LoadFile();
    bool Tokenize();
    // Scans the quoted string whose opening quote is at pos; false when it has no end.
    bool ReadQuoted(int& pos, int line);
    void Drop();

    std::string m_strName;
    const char* m_pText = nullptr;
    int m_nSize = 0;
    std::vector<char> m_vecFile;
    std::deque<CToken> m_queToken;
    size_t m_nPeeked = 0;
    bool m_bInComment = false;
    int m_nCurLine = 0;
};
