// Mark-up sources decoded to wide text, then one pass into runs and tags.
#include "gui/richtext/CHtmlTokenizer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "gui/richtext/HtmlTextCodec.h"
#include "port/basics/QelFile.h"

// Turns mark-up bytes or wide text into a queue of text runs and bracket tags. The text comes from
// the linked pack loader, a plain file or memory, and is split in one pass during construction, so
// callers only drain the queue with GetNextToken. The loader pointer is shared by all tokenizers
// and must be linked before one that should read from the packs is made.
HtmlScriptLoadFn g_fnHtmlCallPack = nullptr;

void LinkHtmlScriptLoad(HtmlScriptLoadFn loader)
{
    g_fnHtmlCallPack = loader;
}

void UnLinkHtmlScriptLoad()
{
    g_fnHtmlCallPack = nullptr;
}

namespace gui {
namespace {
bool HtmlReadFile(const char* file, std::vector<char>& bytes)
{
    FILE* f = qel_fopen(file, "rb");
    if (!f)
        return false;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(f);
    return true;
}

// Expects the two mark bytes at the front, which Load has checked; with fewer than two bytes the
// subtraction below would wrap.
std::wstring HtmlDecodeUtf16(const std::vector<char>& bytes)
{
    std::wstring out;
    const size_t units = (bytes.size() - 2) / 2;
    auto unit = [&](size_t i) {
        return unsigned(static_cast<unsigned char>(bytes[2 + 2 * i])) |
               unsigned(static_cast<unsigned char>(bytes[3 + 2 * i])) << 8;
    };
    for (size_t i = 0; i < units; ++i) {
        const unsigned high = unit(i);
        if (high >= 0xD800 && high <= 0xDBFF && i + 1 < units) {
            const unsigned low = unit(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // A surrogate pair becomes one character: D83D DE00 gives 10000 + F400 + 200 =
                // 1F600, all in hex.
                out.push_back(wchar_t(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00)));
                ++i;
                continue;
            }
        }
        out.push_back(wchar_t(high));
    }
    return out;
}

bool HtmlIsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r';
}

// A character the tokenizer treats otherwise than by adding it to the run.
bool HtmlIsSpecial(wchar_t c)
{
    return c == L'[' || c == L']' || c == L'\n' || HtmlIsBlank(c);
}
} // namespace

CHtmlTokenizer::CHtmlTokenizer(std::string const& file, bool usePack)
{
    if (Load(file.c_str(), usePack)) {
        m_strFile = file;
        Tokenize();
    }
}

CHtmlTokenizer::CHtmlTokenizer(wchar_t const* text, int count)
{
    int length = 0;
    // Stops at count or at the first null character; a null text counts as empty and still
    // succeeds.
    while (text && length < count && text[length] != L'\0')
        ++length;
    // Copied straight in: a long text is not held twice on the way.
    m_nLength = length;
    m_pText = std::make_unique_for_overwrite<wchar_t[]>(size_t(length) + 1);
    std::copy_n(text ? text : L"", length, m_pText.get());
    m_pText[size_t(length)] = L'\0';
    m_bSuccess = true;
    Tokenize();
}

void CHtmlTokenizer::SetText(const std::wstring& text)
{
    m_nLength = int(text.size());
    m_pText = std::make_unique<wchar_t[]>(text.size() + 1);
    text.copy(m_pText.get(), text.size());
    m_pText[text.size()] = L'\0';
}

bool CHtmlTokenizer::Load(char const* file, bool usePack)
{
    m_pText.reset();
    m_nLength = 0;
    m_bSuccess = false;
    if (!file)
        return false;
    if (g_fnHtmlCallPack && usePack) {
        void* buffer = nullptr;
        int size = 0;
        g_fnHtmlCallPack(file, &buffer, &size);
        // With a loader linked, a miss here fails the load; the disk is not tried.
        if (!buffer)
            return false;
        // The buffer is freed with delete[], so the loader must allocate it with new char[].
        std::unique_ptr<char[]> owned(static_cast<char*>(buffer));
        SetText(DecodeHtmlUtf8(owned.get(), size > 0 ? size_t(size) : 0));
        m_bSuccess = true;
        return true;
    }
    std::vector<char> bytes;
    if (!HtmlReadFile(file, bytes))
        return false;
    // FF FE marks little-endian UTF-16; anything else is decoded as UTF-8.
    const bool utf16 = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                       static_cast<unsigned char>(bytes[1]) == 0xFE;
    SetText(utf16 ? HtmlDecodeUtf16(bytes) : DecodeHtmlUtf8(bytes.data(), bytes.size()));
    m_bSuccess = true;
    return true;
}

// Taking a token also sets the type GetTokenType reports. An empty queue gives an empty string and
// leaves the type as it was.
std::wstring CHtmlTokenizer::GetNextToken()
{
    if (m_Tokens.empty())
        return std::wstring();
    CToken token = std::move(m_Tokens.front());
    m_Tokens.pop_front();
    m_nLastType = token.nType;
    // A member of a local is not moved by a plain return; without std::move the text would be
    // copied.
    return std::move(token.strText);
}

void CHtmlTokenizer::Tokenize()
{
    std::wstring run;
    bool inTag = false;
    int tagStart = 0;
    bool lastBlank = false;
    auto flushRun = [&] {
        if (!run.empty())
            m_Tokens.push_back({run, TOKEN_TEXT});
        run.clear();
    };
    const wchar_t* text = m_pText.get();
    const int n = m_nLength;
    for (int i = 0; i < n; ++i) {
        const wchar_t c = text[i];
        // A line feed leaves no blank behind, and since lastBlank is untouched, blanks on both
        // sides of it still shrink to one.
        if (c == L'\n')
            continue;
        // A second [ before any ] moves the start, so [a [b] yields only [b].
        if (c == L'[') {
            flushRun();
            inTag = true;
            tagStart = i;
            lastBlank = false;
        } else if (c == L']') {
            m_Tokens.push_back({std::wstring(text + tagStart, size_t(i - tagStart + 1)), TOKEN_TAG});
            run.clear();
            inTag = false;
            lastBlank = false;
        } else if (inTag) {
            continue;
        } else if (HtmlIsBlank(c)) {
            if (!lastBlank && run.size() < size_t(kMaxRun))
                run.push_back(L' ');
            lastBlank = true;
        } else {
            // The ordinary characters up to the next one with a meaning go in at once.
            int end = i + 1;
            while (end < n && !HtmlIsSpecial(text[end]))
                ++end;
            // Beyond kMaxRun characters the rest of a run is dropped, not carried into another
            // token.
            const size_t room = size_t(kMaxRun) - std::min(run.size(), size_t(kMaxRun));
            run.append(text + i, std::min(size_t(end - i), room));
            lastBlank = false;
            // The loop's own ++i then lands on the character that stopped the scan.
            i = end - 1;
        }
    }
    // Queues the text after the last tag; a tag still open at the end yields no token.
    flushRun();
}
} // namespace gui
