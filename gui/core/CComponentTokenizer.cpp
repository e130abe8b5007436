// GUI script tokenizing: words, one-character operators, quoted strings with
// doubled quotes, and "#" or "//" comments to the end of the line.
#include "gui/core/CComponentTokenizer.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "gui/core/GuiScriptTokenize.h"
#include "port/basics/QelFile.h"
#include "port/basics/VyrRegularFile.h"

namespace gui {
GuiScriptLoader g_fnCallPack = nullptr;

void LinkGuiScriptLoad(GuiScriptLoader loader)
{
    g_fnCallPack = loader;
}

void UnLinkGuiScriptLoad()
{
    g_fnCallPack = nullptr;
}

CComponentTokenizer::CComponentTokenizer(const std::string& file, bool usePack)
{
    m_bSuccess = Load(file.c_str(), usePack);
    if (m_bSuccess) {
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
    m_strLoadProblem.clear();
    if (!file)
        return false;
    if (g_fnCallPack && usePack) {
        void* data = nullptr;
        unsigned int size = 0;
        g_fnCallPack(file, &data, &size);
        // Departure [pack-missing-script-reported]: a script in no pack fails to load, so its
        // reader says it is missing, rather than reading as an empty script that hides the fault.
        if (!data)
            return false;
        m_pBuffer.reset(static_cast<char*>(data));
        m_nSize = int(size);
        return true;
    }
    // Departure [unreadable-script-named]: a script that is there but cannot be read is told from a missing one,
    // with why, so a damaged file is not reported as absent.
    FILE* stream = qel_fopen(file, "rb");
    if (!stream) {
        if (errno == EISDIR)
            m_strLoadProblem = "it is not a file but a folder";
        else if (errno != ENOENT && errno != ENOTDIR)
            m_strLoadProblem = std::string("it cannot be opened (") + std::strerror(errno) + ")";
        return false;
    }
    const long long size = vyr_fs::RegularFileSize(stream, file);
    if (size < 0 || size >= INT_MAX) {
        m_strLoadProblem = size < 0 ? "it is not a file" : "it is larger than 2 GB";
        std::fclose(stream);
        return false;
    }
    // One byte past the size it claims: a file that cannot be read fails there even when it claims none.
    m_pBuffer = std::make_unique<char[]>(size_t(size) + 1);
    const size_t got = std::fread(m_pBuffer.get(), 1, size_t(size) + 1, stream);
    const bool failed = std::ferror(stream) != 0;
    std::fclose(stream);
    if (failed) {
        m_pBuffer.reset();
        m_strLoadProblem = "reading it failed";
        return false;
    }
    m_nSize = int(got > size_t(size) ? size_t(size) : got);
    return true;
}

bool CComponentTokenizer::IsOperator(char c)
{
    return IsGuiScriptOperator(c);
}

std::string CComponentTokenizer::PeekNextToken(int* pOffset)
{
    if (m_nPeek >= int(m_Tokens.size()))
        return std::string();
    const CToken& token = m_Tokens[size_t(m_nPeek++)];
    m_nPeekLine = token.nLine;
    if (pOffset)
        *pOffset = token.nOffset;
    return token.strText;
}

void CComponentTokenizer::PopToPeek()
{
    for (; m_nPeek > 0 && !m_Tokens.empty(); --m_nPeek)
        m_Tokens.pop_front();
    m_nPeek = 0;
}

void CComponentTokenizer::Tokenize()
{
    int line = 0;
    const EGuiTokenTruncation end = TokenizeGuiScript(m_pBuffer.get(), m_nSize, m_Tokens, m_bComment, line);
    m_eTruncation = end == GUI_TOKENS_LONG_QUOTE       ? TRUNCATION_LONG_QUOTE
                    : end == GUI_TOKENS_UNCLOSED_QUOTE ? TRUNCATION_UNCLOSED_QUOTE
                                                       : TRUNCATION_NONE;
    m_nTruncationLine = line;
}
} // namespace gui
