// Component pages by handle, and widgets by type name through the registry.
#include "gui/core/CComponentManager.h"

#include "gui/core/CComponentManager_Generic.h"
#include "gui/core/CComponentType.h"

namespace gui {
// Keeps component pages in a list guarded by a recursive mutex and gives callers each page's
// address, as an integer, for a handle. Handles are looked up in that list before use, so an
// unknown one ends in null, false or no action. Creating a widget by type name is separate: it
// reads this static map, shared by all managers, without the lock.
std::map<std::string, CComponentType*> CComponentManager::m_stlCompType;

// Takes no lock itself, so callers hold m_Mutex. The handle is only compared, never turned back
// into a pointer.
CComponentPage* CComponentManager_Generic::Find(unsigned long handle) const
{
    for (const auto& page : m_listPage)
        if (reinterpret_cast<unsigned long>(page.get()) == handle)
            return page.get();
    return nullptr;
}

CComponentManager::CComponentManager() : m_pImpl(std::make_shared<CComponentManager_Generic>()) {}

CComponentManager::~CComponentManager() = default;

unsigned long CComponentManager::AddPage(const std::string& file)
{
    auto page = std::make_unique<CComponentPage>(file);
    // Read before the move below, which leaves page null; the object itself stays at this address.
    const unsigned long handle = reinterpret_cast<unsigned long>(page.get());
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    m_pImpl->m_listPage.push_back(std::move(page));
    return handle;
}

void CComponentManager::RemovePage(unsigned long& handle)
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    CComponentPage* page = handle ? m_pImpl->Find(handle) : nullptr;
    if (!page)
        return;
    // Cleared only once the page is found; an unknown handle keeps its value.
    handle = 0;
    m_pImpl->m_listPage.remove_if([page](const std::unique_ptr<CComponentPage>& p) { return p.get() == page; });
}

bool CComponentManager::CreateComponents(unsigned long handle, CComponent* parent, CSurfaceManager* surfaceMgr)
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    // The lock stays held while the page builds; being recursive, it lets the same thread call the
    // manager again meanwhile.
    if (CComponentPage* page = m_pImpl->Find(handle))
        page->CreateComponents(parent, surfaceMgr);
    return true;
}

void CComponentManager::DestroyComponents(unsigned long& handle)
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    CComponentPage* page = handle ? m_pImpl->Find(handle) : nullptr;
    // Unlike RemovePage, this leaves the page listed and its handle valid.
    if (page && page->IsCreate())
        page->DestroyComponents();
}

bool CComponentManager::IsPageRead(unsigned long handle) const
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    const CComponentPage* page = handle ? m_pImpl->Find(handle) : nullptr;
    return page && !page->HasReadError();
}

CComponent* CComponentManager::GetComponent(unsigned long handle, const std::string& name) const
{
    std::lock_guard<std::recursive_mutex> lock(m_pImpl->m_Mutex);
    const CComponentPage* page = m_pImpl->Find(handle);
    return page ? page->GetComponent(name) : nullptr;
}

CComponent* CComponentManager::CreateComponent(const std::string& type, CComponent* parent, CSurfaceManager* surfaceMgr)
{
    // find, because operator[] would insert a null entry for an unknown type.
    auto it = m_stlCompType.find(type);
    return it == m_stlCompType.end() ? nullptr : it->second->CreateComponent(parent, surfaceMgr);
}
} // namespace gui
