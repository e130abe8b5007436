// The language file parser: a key token, "=", and a value on the line of the "=".
#include "VyrClient/Client/Main/protocol/core/CDisplayParser.h"

#include "presentation/core/QelPLResoucePackManager.h"
#include "shared/text/QelTokenizerW.h"

namespace {

constexpr std::size_t kMaxKey = 1023;

std::string NarrowKey(const std::wstring& token)
{
    std::string key;
    const std::size_t n = std::min(token.size(), kMaxKey);
    key.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        key.push_back(static_cast<char>(token[i] & 0xFF));
    return key;
}

QelTokenizerLoader LanguageLoader()
{
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    if (packs && (packs->GetActiveTypeFlags() & CQelPLResoucePackManager::kActiveLanguage))
        return &LanguagePackLoad;
    return nullptr;
}

} // namespace

CDisplayParser::CDisplayParser(const std::string& fileName)
{
    ParseUnicodeData(fileName);
}

bool CDisplayParser::ParseUnicodeData(const std::string& fileName)
{
    CQelTokenizerW tokenizer(fileName.c_str(), LanguageLoader());
    if (!tokenizer.IsSuccess())
        return false;
    m_mapData.clear();
    Parse(tokenizer);
    return true;
}

void CDisplayParser::ParseText(const wchar_t* text)
{
    CQelTokenizerW tokenizer(text);
    m_mapData.clear();
    Parse(tokenizer);
}

template <class Tokenizer>
void CDisplayParser::Parse(Tokenizer& tokenizer)
{
    std::string key;
    int lastLine = 0;
    bool afterEquals = false;
    for (;;) {
        int line = 0;
        int pos = -1;
        // Departure [empty-language-text-loads]: an empty quoted text is a
        // token too and only a missing one ends the file, where an empty
        // token would end it: every text after an empty one would be lost.
        const std::wstring token = tokenizer.PeekNextToken(&pos, &line);
        if (pos < 0)
            break;
        if (line == lastLine && afterEquals)
            m_mapData[key] = token;
        else if (token == L"=")
            afterEquals = true;
        else {
            key = NarrowKey(token);
            afterEquals = false;
        }
        tokenizer.PopToPeek();
        lastLine = line;
    }
}
