// Splits a GUI script file into a queue of tokens that parsers read with a
// look-ahead: peek one or more, decide, then drop what was peeked.
#pragma once

#include <deque>
#include <memory>
#include <string>

namespace gui {
using GuiScriptLoader = void (*)(const char* file, void** data, unsigned int* size);

extern GuiScriptLoader g_fnCallPack;

void LinkGuiScriptLoad(GuiScriptLoader loader);
void UnLinkGuiScriptLoad();

class CComponentTokenizer
{
public:
    struct CToken {
        std::string strText;
        int nOffset = 0;
        int nLine = 0;
    };

    // Why the token stream ended before the end of the text.
    enum ETruncation {
        TRUNCATION_NONE = 0,
        TRUNCATION_UNCLOSED_QUOTE = 1,
        TRUNCATION_LONG_QUOTE = 2,
    };

    CComponentTokenizer(const std::string& file, bool usePack);
    // Tokenizes text already in memory (tools and fuzzing).
    enum ETextInMemory { TEXT_IN_MEMORY };
    CComponentTokenizer(ETextInMemory, const char* text, size_t length);
    ~CComponentTokenizer();
    CComponentTokenizer(const CComponentTokenizer&) = delete;
    CComponentTokenizer& operator=(const CComponentTokenizer&) = delete;

    bool Load(const char* file, bool usePack);
    bool IsSuccess() const { return m_bSuccess; }
    // After a failed load: empty when the file is missing, otherwise why it
    // is there but could not be read.
    const std::string& GetLoadProblem() const { return m_strLoadProblem; }
    // The 0-based line of the token peeked last.
    int GetPeekLine() const { return m_nPeekLine; }
    static bool IsOperator(char c);
    std::string PeekNextToken(int* pOffset = nullptr);
    void PopToPeek();

    ETruncation GetTruncation() const { return m_eTruncation; }
    int GetTruncationLine() const { return m_nTruncationLine; }
    // Tokens not yet popped: an empty quoted string is a token, the end is not.
    size_t GetTokenCount() const { return m_Tokens.size(); }

private:
    void Tokenize();

    std::deque<CToken> m_Tokens;
    int m_nPeek = 0;
    std::unique_ptr<char[]> m_pBuffer;
    int m_nSize = 0;
    std::string m_strFile;
    bool m_bSuccess = false;
    std::string m_strLoadProblem;
    int m_nPeekLine = 0;
    bool m_bComment = false;
    ETruncation m_eTruncation = TRUNCATION_NONE;
    int m_nTruncationLine = 0;
};
} // namespace gui
