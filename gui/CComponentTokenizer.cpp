// GUI script tokenizing: words, one-character operators, quoted strings with
// doubled quotes, and "#" or "//" comments to the end of the line.
#include "gui/CComponentTokenizer.h"

#include <cstdio>
#include <cstring>

#include "port/basics/QelFile.h"

namespace gui
{
// Reads a whole GUI script into a buffer and cuts it into a token queue during construction, so
// later calls work on the queue and not on the text. The bytes come from the linked pack loader,
// from disk, or from memory handed in. A reader looks ahead with PeekNextToken and then drops what
// it has accepted with PopToPeek. The loader pointer is global, so it has to be linked before
// building a tokenizer that should read from a pack.
GuiScriptLoader g_fnCallPack = nullptr;

void LinkGuiScriptLoad(GuiScriptLoader loader) { g_fnCallPack = loader; }

void UnLinkGuiScriptLoad() { g_fnCallPack = nullptr; }

namespace
{
// NUL counts as a blank, so a zero byte between tokens separates them instead of ending the
// script.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; }
} // namespace

CComponentTokenizer::CComponentTokenizer(const std::string& file, bool usePack)
{
    m_bSuccess = Load(file.c_str(), usePack);
    if (m_bSuccess)
    {
        m_strFile = file;
        m_bComment = false;
        m_nPeek = 0;
        Tokenize();
    }
}

CComponentTokenizer::CComponentTokenizer(ETextInMemory, const char* text, size_t length)
{
    m_nSize = int(length);
    m_pBuffer = std::make_unique<char[]>(length + 1);
    if (length)
        std::memcpy(m_pBuffer.get(), text, length);
    m_bSuccess = true;
    Tokenize();
}

CComponentTokenizer::~CComponentTokenizer() = default;

bool CComponentTokenizer::Load(const char* file, bool usePack)
{
    m_pBuffer.reset();
    m_nSize = 0;
    if (!file)
        return false;
    // With a loader linked and usePack set, the pack's answer is final: a miss fails here without
    // trying the disk.
    if (g_fnCallPack && usePack)
    {
        void* data = nullptr;
        unsigned int size = 0;
        g_fnCallPack(file, &data, &size);
        // A script in no pack is missing, not empty.
        if (!data)
            return false;
        // The tokenizer takes ownership and frees the block with delete[], so the loader must hand
        // over memory allocated with new[].
        m_pBuffer.reset(static_cast<char*>(data));
        m_nSize = int(size);
        return true;
    }
    FILE* stream = qel_fopen(file, "rb");
    if (!stream)
        return false;
    std::fseek(stream, 0, SEEK_END);
    const long size = std::ftell(stream);
    std::fseek(stream, 0, SEEK_SET);
    if (size < 0)
    {
        std::fclose(stream);
        return false;
    }
    m_pBuffer = std::make_unique<char[]>(size_t(size) + 1);
    const size_t got = std::fread(m_pBuffer.get(), 1, size_t(size), stream);
    std::fclose(stream);
    m_nSize = int(got);
    return true;
}

bool CComponentTokenizer::IsOperator(char c)
{
    return c == '\0' || std::strchr(",=();{}<+-*/>", c) != nullptr;
}

std::string CComponentTokenizer::PeekNextToken(int* pOffset)
{
    // At the end the result is empty and *pOffset keeps its old value. A quoted "" is also empty
    // but does set the offset, so a caller can tell the two apart by presetting it to -1.
    if (m_nPeek >= int(m_Tokens.size()))
        return std::string();
    const CToken& token = m_Tokens[size_t(m_nPeek++)];
    if (pOffset)
        *pOffset = token.nOffset;
    return token.strText;
}

void CComponentTokenizer::PopToPeek()
{
    // Drops as many tokens from the front as were peeked: after three peeks three go, and the next
    // peek starts at the fourth.
    for (; m_nPeek > 0 && !m_Tokens.empty(); --m_nPeek)
        m_Tokens.pop_front();
    m_nPeek = 0;
}

void CComponentTokenizer::Tokenize()
{
    const char* text = m_pBuffer.get();
    const int size = m_nSize;
    int line = 0;
    int i = 0;
    while (i < size)
    {
        // Blanks and comments.
        while (i < size)
        {
            const char c = text[i];
            if (m_bComment)
            {
                if (c == '\n')
                {
                    m_bComment = false;
                    ++line;
                }
                ++i;
                continue;
            }
            // Tested before operators, so that // opens a comment while a lone / becomes a token.
            if (c == '#' || (c == '/' && i + 1 < size && text[i + 1] == '/'))
            {
                m_bComment = true;
                ++i;
                continue;
            }
            if (IsBlank(c))
            {
                if (c == '\n')
                    ++line;
                ++i;
                continue;
            }
            break;
        }
        if (i >= size)
            return;
        const char c = text[i];
        if (IsOperator(c))
        {
            m_Tokens.push_back({std::string(1, c), i, line});
            ++i;
            continue;
        }
        if (c == '"')
        {
            std::string quoted;
            int j = i + 1;
            bool closed = false;
            while (j < size)
            {
                if (text[j] == '"')
                {
                    // A doubled quote stands for one quote mark and does not close the string:
                    // "a""b" yields a"b.
                    if (j + 1 < size && text[j + 1] == '"')
                    {
                        quoted.push_back('"');
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                quoted.push_back(text[j]);
                ++j;
            }
            // Length is judged first, so an overlong quote that is also unclosed is reported as
            // long. Either cut stops tokenizing but keeps the tokens already queued.
            if (quoted.size() > size_t(kMaxQuoted))
            {
                m_eTruncation = TRUNCATION_LONG_QUOTE;
                m_nTruncationLine = line;
                return;
            }
            if (!closed)
            {
                m_eTruncation = TRUNCATION_UNCLOSED_QUOTE;
                m_nTruncationLine = line;
                return;
            }
            const size_t nul = quoted.find('\0');
            if (nul != std::string::npos)
                quoted.resize(nul);
            // A quoted token's offset lies just past its closing quote, while other tokens carry
            // their start: in a="x" the offsets are 0, 1 and 5.
            m_Tokens.push_back({std::move(quoted), j + 1, line});
            i = j + 1;
            continue;
        }
        const int start = i;
        // The first character is known to be none of these stops, so a word takes at least one
        // character and the outer loop moves on. As - is an operator, -12 gives two tokens, - and
        // 12.
        while (i < size && !IsBlank(text[i]) && !IsOperator(text[i]) && text[i] != '#')
            ++i;
        m_Tokens.push_back({std::string(text + start, size_t(i - start)), start, line});
    }
}
} // namespace gui
