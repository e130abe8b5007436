// Resource pages parse their script and load its texture pages once.
#include "gui/core/CResourcePage.h"

#include "core/RwsDebugStream.h"
#include "gui/core/CTextureManager.h"

namespace gui {
namespace {
void Parse(CResourcePage& page)
{
    page.m_pParser = std::make_unique<CResourceFileParser>(page.m_strFile);
    // Departure [script-error-names-file]: the line of the error follows the parser's text.
    const std::string error = page.m_pParser->ErrorWithPlace();
    RWS_WARNING(error.empty(), "resource page " << page.m_strFile << ": " << error);
}
} // namespace

CResourcePage::CResourcePage(const std::string& file, bool loadTextures) : m_strFile(file)
{
    Parse(*this);
    for (const auto& [depth, entry] : m_pParser->m_stlDepth) {
        // A resource block without a file names no texture page.
        if (entry->strType != "resource" || !entry->options.Exists("file"))
            continue;
        m_stlWaiting.emplace_back(entry->strName, entry->options.GetValue("file", 0));
    }
    if (loadTextures)
        LoadTextures(m_stlWaiting.size());
}

size_t CResourcePage::LoadTextures(size_t count)
{
    for (; count > 0 && m_uNextWaiting < m_stlWaiting.size(); --count, ++m_uNextWaiting) {
        const auto& [name, file] = m_stlWaiting[m_uNextWaiting];
        m_stlTexture[name] = g_TextureMgr.CreateTexture(file.c_str());
    }
    if (m_uNextWaiting == m_stlWaiting.size()) {
        m_stlWaiting.clear();
        m_uNextWaiting = 0;
    }
    return m_stlWaiting.size() - m_uNextWaiting;
}

CResourcePage::~CResourcePage()
{
    for (auto& [name, texture] : m_stlTexture)
        g_TextureMgr.DeleteTexture(texture);
}

CTexture* CResourcePage::GetTextureHandle(const std::string& name) const
{
    auto it = m_stlTexture.find(name);
    return it == m_stlTexture.end() ? nullptr : it->second;
}
} // namespace gui
