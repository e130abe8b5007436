// Splits a bracket mark-up text into text runs and tags, read from the packs
// through the loading hook, from a file or from memory.
#pragma once

#include <deque>
#include <memory>
#include <string>

using HtmlScriptLoadFn = void (*)(char const* file, void** buffer, int* size);

// The pack loader the application links; null until linked.
extern HtmlScriptLoadFn g_fnHtmlCallPack;
void LinkHtmlScriptLoad(HtmlScriptLoadFn loader);
void UnLinkHtmlScriptLoad();

namespace gui {
class CHtmlTokenizer
{
public:
    enum ETokenType { TOKEN_TEXT = 0, TOKEN_TAG = 1 };
    static constexpr int kMaxRun = 100000;

    struct CToken {
        std::wstring strText;
        int nType = TOKEN_TEXT;
    };

    CHtmlTokenizer(std::string const& file, bool usePack);
    CHtmlTokenizer(wchar_t const* text, int count);
    ~CHtmlTokenizer() = default;
    CHtmlTokenizer(const CHtmlTokenizer&) = delete;
    CHtmlTokenizer& operator=(const CHtmlTokenizer&) = delete;

    bool Load(char const* file, bool usePack);
    bool IsEmpty() const { return m_Tokens.empty(); }
    std::wstring GetNextToken();
    int GetTokenType() const { return m_nLastType; }
    bool IsSuccess() const { return m_bSuccess; }
    const std::string& GetFileName() const { return m_strFile; }
    size_t GetTokenCount() const { return m_Tokens.size(); }

private:
    void Tokenize();
    void SetText(const std::wstring& text);

    std::unique_ptr<wchar_t[]> m_pText;
    int m_nLength = 0;
    std::deque<CToken> m_Tokens;
    int m_nLastType = TOKEN_TEXT;
    bool m_bSuccess = false;
    std::string m_strFile;
};
} // namespace gui
