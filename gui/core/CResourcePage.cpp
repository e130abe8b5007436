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

CResourcePage::CResourcePage(const std::string& file) : m_strFile(file)
{
    Parse(*this);
    for (const auto& [depth, entry] : m_pParser->m_stlDepth) {
        // A resource block without a file names no texture page.
        if (entry->strType != "resource" || !entry->options.Exists("file"))
            continue;
        m_stlTexture[entry->strName] = g_TextureMgr.CreateTexture(entry->options.GetValue("file", 0).c_str());
    }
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
