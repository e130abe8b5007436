// Wide tokenizer: UTF-16 LE after a byte-order mark, otherwise lenient UTF-8.
#include "shared/text/QelTokenizerW.h"
#include "port/basics/VyrUtf16.h"

#include <climits>
#include <cwchar>

#include "shared/text/QelTokenizerLoad.h"
#include "shared/text/QelUtf8.h"

namespace qeltokenizerw_detail {
// An unpaired surrogate is kept as its own character instead of failing, so bad UTF-16 still gives
// a text.
std::wstring DecodeUtf16Le(const unsigned char* b, std::size_t length)
{
    std::wstring out;
    // An odd last byte is dropped: 5 bytes give 2 units.
    const std::size_t units = length / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const unsigned unit = b[2 * i] | (b[2 * i + 1] << 8);
        // Testing i + 1 < units first keeps the read of the low half inside the buffer.
        if (vyr_utf16::IsHighSurrogate(unit) && i + 1 < units) {
            const unsigned low = b[2 * i + 2] | (b[2 * i + 3] << 8);
            if (vyr_utf16::IsLowSurrogate(low)) {
                // For example D83D DE00 becomes the one character 0x1F600, and the extra ++i steps
                // over its low half.
                out.push_back(static_cast<wchar_t>(vyr_utf16::Combine(unit, low)));
                ++i;
                continue;
            }
        }
        out.push_back(static_cast<wchar_t>(unit));
    }
    return out;
}
} // namespace qeltokenizerw_detail

CQelTokenizerW::CQelTokenizerW(const char* path, QelTokenizerLoader loader)
{
    m_uiSuccess = Load(path, loader) ? 1 : 0;
    if (m_uiSuccess) {
        m_strName = path ? path : "";
        ResetScan();
        Tokenize();
    }
}

CQelTokenizerW::CQelTokenizerW(const wchar_t* text)
{
    const std::size_t len = text ? std::wcslen(text) : 0;
    // make_unique zeroes the array, so the terminator is already in place, also for a null or
    // empty text.
    auto copy = std::make_unique<wchar_t[]>(len + 1);
    if (len)
        std::wmemcpy(copy.get(), text, len);
    SetText(std::move(copy), static_cast<int>(len));
    m_uiSuccess = 1;
    Tokenize();
}

bool CQelTokenizerW::Load(const char* path, QelTokenizerLoader loader)
{
    SetText(nullptr, 0);
    auto bytes = qeltokenizer_detail::FetchBytes(path, loader);
    // Decoding gives at most one character per byte, so this bound also keeps the int length
    // passed to SetText in range.
    if (!bytes || bytes->size() >= static_cast<std::size_t>(INT_MAX))
        return false;
    const unsigned char* b = bytes->data();
    const std::size_t n = bytes->size();
    const std::wstring decoded = (n >= 2 && b[0] == 0xFF && b[1] == 0xFE)
                                     ? qeltokenizerw_detail::DecodeUtf16Le(b + 2, n - 2)
                                     : qel_utf8::DecodeLenient(b, n);
    auto text = std::make_unique<wchar_t[]>(decoded.size() + 1);
    // The extra element copies the terminator; the counted copy also carries zeros inside the
    // text.
    std::wmemcpy(text.get(), decoded.c_str(), decoded.size() + 1);
    SetText(std::move(text), static_cast<int>(decoded.size()));
    return true;
}
