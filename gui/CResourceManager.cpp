// Resource pages by file name and by short name, counted per file name.
#include "gui/CResourceManager.h"

#include "gui/CResourceManager_Generic.h"
#include "gui/CTextureManager.h"
#include "gui/GuiPageName.h"

namespace gui {
// Keeps resource pages in two indexes: one by file name, which owns them, and one by short name,
// which only points at them for texture lookups. Adding and removing maintain both under one
// mutex. This hypertext builder is static, so all managers share it, outside that mutex.
CHyperTextBuilder CResourceManager::m_HypertextBuilder;

// The short-name index goes first because it points into the pages, and the texture manager ends
// last, after the pages have been destroyed.
CResourceManager_Generic::~CResourceManager_Generic()
{
    m_stlShortPage.clear();
    m_stlPage.clear();
    g_TextureMgr.Terminate();
}

// When the last holder of this shared state lets go, its destructor also terminates the global
// texture manager.
CResourceManager::CResourceManager() : m_pImpl(std::make_shared<CResourceManager_Generic>()) {}

CResourceManager::~CResourceManager() = default;

// A file already present only gains a reference; otherwise a page is created and entered in both
// indexes. Both paths return true.
bool CResourceManager::AddPage(const std::string& file)
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    auto it = m_pImpl->m_stlPage.find(file);
    if (it != m_pImpl->m_stlPage.end()) {
        ++it->second->m_nRef;
        return true;
    }
    auto page = std::make_unique<CResourcePage>(file);
    // The raw pointer must be taken before the move below, which leaves page empty.
    m_pImpl->m_stlShortPage.emplace(GuiPageShortName(file), page.get());
    m_pImpl->m_stlPage.emplace(file, std::move(page));
    return true;
}

// An unknown file is ignored. The count before the call decides: 2 drops to 1 and the page stays,
// 1 drops to 0 and the page is destroyed.
void CResourceManager::RemovePage(const std::string& file)
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    auto it = m_pImpl->m_stlPage.find(file);
    if (it == m_pImpl->m_stlPage.end())
        return;
    CResourcePage* page = it->second.get();
    const int before = page->m_nRef;
    if (page->m_nRef > 0)
        --page->m_nRef;
    if (before >= 2)
        return;
    // Another page may hold the short name; only our own entry goes.
    auto shortIt = m_pImpl->m_stlShortPage.find(GuiPageShortName(file));
    if (shortIt != m_pImpl->m_stlShortPage.end() && shortIt->second == page)
        m_pImpl->m_stlShortPage.erase(shortIt);
    // This destroys the page, so the short-name entry pointing at it had to go first.
    m_pImpl->m_stlPage.erase(it);
}

// Shortens the page name just as AddPage does for its keys, and returns null if no page has that
// short name. The lock is held through the page's own lookup.
CTexture* CResourceManager::GetTextureHandle(const std::string& page, const std::string& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    auto it = m_pImpl->m_stlShortPage.find(GuiPageShortName(page));
    return it == m_pImpl->m_stlShortPage.end() ? nullptr : it->second->GetTextureHandle(name);
}

// Goes straight to the global texture manager, so the texture is not tied to a page in these
// indexes.
CTexture* CResourceManager::CreatureTexture(const std::string& file)
{
    return g_TextureMgr.CreateTexture(file.c_str());
}

// Returns null for a name the shared model does not contain, and so for every name while that
// model is empty.
CTextNode* CResourceManager::GetHyperText(const std::string& name)
{
    return m_HypertextBuilder.GetHyperText().GetText(name);
}

// Counts distinct files, not references: a file added twice counts once.
size_t CResourceManager::GetPageCount() const
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    return m_pImpl->m_stlPage.size();
}
} // namespace gui
