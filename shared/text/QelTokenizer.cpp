// 8-bit tokenizer: the bytes are the text.
#include "shared/text/QelTokenizer.h"

#include <climits>
#include <cstring>

#include "shared/text/QelTokenizerLoad.h"

// Loads 8-bit text from a path or copies it from memory, then splits it into tokens during
// construction. Tokenize can still clear the success flag that loading set, so IsSuccess covers
// both steps. Load by itself replaces only the text and leaves the token queue alone.
CQelTokenizer::CQelTokenizer(const char* path, QelTokenizerLoader loader)
{
    m_uiSuccess = Load(path, loader) ? 1 : 0;
    if (m_uiSuccess) {
        m_strName = path ? path : "";
        ResetScan();
        Tokenize();
    }
}

CQelTokenizer::CQelTokenizer(const char* text)
{
    const std::size_t len = text ? std::strlen(text) : 0;
    auto copy = std::make_unique<char[]>(len + 1);
    if (len)
        std::memcpy(copy.get(), text, len);
    SetText(std::move(copy), static_cast<int>(len));
    // Set before Tokenize, which only ever clears the flag; setting it afterwards would hide a
    // failed scan.
    m_uiSuccess = 1;
    Tokenize();
}

bool CQelTokenizer::Load(const char* path, QelTokenizerLoader loader)
{
    SetText(nullptr, 0);
    auto bytes = qeltokenizer_detail::FetchBytes(path, loader);
    // The length is kept as an int, so a size that would not fit is refused before the cast below.
    if (!bytes || bytes->size() >= static_cast<std::size_t>(INT_MAX))
        return false;
    auto text = std::make_unique<char[]>(bytes->size() + 1); // ends with a 0 byte
    if (!bytes->empty())
        std::memcpy(text.get(), bytes->data(), bytes->size());
    SetText(std::move(text), static_cast<int>(bytes->size()));
    return true;
}
