/*
 * Splits a whole trigger script into words, one-character operators and quoted strings while the
 * object is being constructed. The text is either a borrowed buffer or a file read into m_vecFile,
 * and one scanner serves both. A parser then looks ahead with PeekNextToken() and commits what it
 * has read with PopToPeek(). When loading or scanning fails, Drop() empties the queue, so a failed
 * script looks like an empty one: the first peek returns null.
 */
#include "QelLib/Shared/QelTrigger/QelTSScrTokenizer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "port/basics/QelFile.h"

namespace {
bool IsWhitespace(char c)
{
    // Tokenize() asks this before IsOperator(), so a NUL in the text is a gap and never becomes an
    // operator token.
    return c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == ' ';
}
} // namespace

CQelTSScrTokenizer::CQelTSScrTokenizer(const std::string& name, const char* buffer, int size) : m_strName(name)
{
    // A non-null buffer with size 0 is an empty script; it does not fall back to the file.
    if (buffer) {
        m_pText = buffer;
        m_nSize = size > 0 ? size : 0;
    } else if (!LoadFile()) {
        Drop();
        return;
    }
    if (!Tokenize())
        Drop();
}

bool CQelTSScrTokenizer::IsOperator(char c)
{
    return c == '\0' || std::strchr(",=();{}<+-*/>", c) != nullptr;
}

const CQelTSScrTokenizer::CToken* CQelTSScrTokenizer::PeekNextToken(int* offset)
{
    if (m_nPeeked >= m_queToken.size())
        return nullptr;
    const CToken& token = m_queToken[m_nPeeked++];
    m_nCurLine = token.nLine;
    if (offset)
        *offset = token.nOffset;
    // Points into the queue, so it is valid only until PopToPeek() drops this token.
    return &token;
}

void CQelTSScrTokenizer::PopToPeek()
{
    for (; m_nPeeked > 0 && !m_queToken.empty(); --m_nPeeked)
        m_queToken.pop_front();
    m_nPeeked = 0;
}

bool CQelTSScrTokenizer::LoadFile()
{
    FILE* raw = nullptr;
    if (qel_fopen_s(&raw, m_strName.c_str(), "rb") != 0 || !raw) {
        std::printf("Can not open the file. Info[%s]. [%s]", m_strName.c_str(), QelTSLocation().c_str());
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(raw, &std::fclose);
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), raw)) > 0) {
        // The script's size is a 32-bit count: a longer file is refused, not cut.
        if (m_vecFile.size() + got > static_cast<size_t>(INT32_MAX)) {
            std::printf("Allocating a memory is failed. Info[%llu]. [%s]",
                        static_cast<unsigned long long>(m_vecFile.size() + got), QelTSLocation().c_str());
            return false;
        }
        m_vecFile.insert(m_vecFile.end(), chunk, chunk + got);
    }
    // fread returns 0 both at the end and on an error; ferror tells them apart, and the caller
    // then drops the partial text.
    if (std::ferror(raw))
        return false;
    m_pText = m_vecFile.data();
    m_nSize = static_cast<int>(m_vecFile.size());
    return true;
}

bool CQelTSScrTokenizer::Tokenize()
{
    int line = 0;
    int pos = 0;
    while (pos < m_nSize) {
        const char c = m_pText[pos];
        if (m_bInComment) {
            if (c == '\n') {
                ++line;
                m_bInComment = false;
            }
            ++pos;
        } else if (IsWhitespace(c)) {
            if (c == '\n')
                ++line;
            ++pos;
        } else if (c == '/' && pos + 1 < m_nSize && m_pText[pos + 1] == '/') {
            // Two slashes open a comment that runs to the newline. A single slash goes on to the
            // operator branch, so a/b gives a, / and b.
            m_bInComment = true;
            pos += 2;
        } else if (IsOperator(c)) {
            m_queToken.push_back(CToken{std::string(1, c), KIND_OPERATOR, pos, line});
            ++pos;
        } else if (c == '"') {
            if (!ReadQuoted(pos, line))
                return false;
        } else {
            const int start = pos;
            // Operators end a word even without spaces: id=-5 gives id, =, - and 5. A quote does
            // not end one; it opens a string only at the start of a token.
            while (pos < m_nSize && !IsWhitespace(m_pText[pos]) && !IsOperator(m_pText[pos]))
                ++pos;
            m_queToken.push_back(CToken{std::string(m_pText + start, size_t(pos - start)), KIND_WORD, start, line});
        }
    }
    return true;
}

bool CQelTSScrTokenizer::ReadQuoted(int& pos, int line)
{
    std::string content;
    int i = pos + 1;
    // A doubled quote stands for one quote character: "a""b" yields a"b, and i stops on the
    // closing quote at index 5.
    for (; i < m_nSize; ++i) {
        if (m_pText[i] != '"') {
            content += m_pText[i];
        } else if (i + 1 < m_nSize && m_pText[i + 1] == '"') {
            content += '"';
            ++i;
        } else {
            break;
        }
    }
    if (i >= m_nSize) {
        std::printf("Parsing the string is failed. Info[%d]. [%s]", m_nSize, QelTSLocation().c_str());
        return false;
    }
    // The token is cut at its first NUL byte.
    content.resize(std::strlen(content.c_str()));
    // pos moves past the closing quote first, so a string token's offset is its end, while words
    // and operators keep the offset of their first character.
    pos = i + 1;
    m_queToken.push_back(CToken{std::move(content), KIND_STRING, pos, line});
    return true;
}

void CQelTSScrTokenizer::Drop()
{
    m_queToken.clear();
    m_nPeeked = 0;
    m_vecFile.clear();
    m_pText = nullptr;
    m_nSize = 0;
}
