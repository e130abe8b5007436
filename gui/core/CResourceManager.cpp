// Resource pages by file name and by short name, counted per file name.
#include "gui/core/CResourceManager.h"

#include "gui/core/CResourceManager_Generic.h"
#include "gui/core/CTextureManager.h"

#include <cstdint>

namespace gui {
CHyperTextBuilder CResourceManager::m_HypertextBuilder;

CResourceManager_Generic::~CResourceManager_Generic()
{
    Clear();
    g_TextureMgr.Terminate();
}

CResourceManager::CResourceManager() : m_pImpl(std::make_shared<CResourceManager_Generic>()) {}

CResourceManager::~CResourceManager() = default;

bool CResourceManager::AddPage(const std::string& file)
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    // A page added before with its textures waiting is whole for this caller too.
    m_pImpl->AddPage(file)->LoadTextures(SIZE_MAX);
    return true;
}

bool CResourceManager::AddPageLater(const std::string& file)
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    m_pImpl->AddPage(file, false);
    return true;
}

size_t CResourceManager::LoadPageTextures(const std::string& file, size_t count)
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    CResourcePage* page = m_pImpl->FindByFile(file);
    return page ? page->LoadTextures(count) : 0;
}

void CResourceManager::RemovePage(const std::string& file)
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    m_pImpl->RemovePage(file);
}

CTexture* CResourceManager::GetTextureHandle(const std::string& page, const std::string& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    CResourcePage* found = m_pImpl->FindByShortName(page);
    return found ? found->GetTextureHandle(name) : nullptr;
}

CTexture* CResourceManager::CreatureTexture(const std::string& file)
{
    return g_TextureMgr.CreateTexture(file.c_str());
}

CTextNode* CResourceManager::GetHyperText(const std::string& name)
{
    return m_HypertextBuilder.GetHyperText().GetText(name);
}

size_t CResourceManager::GetPageCount() const
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    return m_pImpl->m_stlPage.size();
}
} // namespace gui
