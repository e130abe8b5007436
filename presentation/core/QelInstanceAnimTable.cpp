// CQelInstanceAnimTable: the files come and go through the resource manager,
// so models of one kind share each animation.
#include "presentation/core/QelInstanceAnimTable.h"

#include <string>

#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelTypeAnimTable.h"

// Gives one model its own entry per animation id on top of a type table it does not own. Get asks
// the type table first, so an unknown id never creates an entry, then finds or adds the entry and
// loads the file if needed. A failed load leaves the entry with a null resource, which is what
// makes the next Get try again. Create has to supply the type table before Get, and Destroy
// returns the resources and frees the entries.
SInstanceAnimData* CQelInstanceAnimTable::Get(unsigned int uiKey)
{
    if (m_pTypeAnimTable == nullptr) {
        RWS_ASSERT(false, "m_pTypeAnimTable Failed");
        return nullptr;
    }
    STypeAnimData* pType = m_pTypeAnimTable->Get(uiKey);
    if (pType == nullptr)
        return nullptr;
    auto found = m_mapInstanceAnim.find(uiKey);
    SInstanceAnimData* pData = found != m_mapInstanceAnim.end() ? found->second : Add(uiKey);
    pData->pTypeAnimData = pType;
    // A type whose bLoaded is 0 forces a load even if this entry already holds a resource; the old
    // one is unloaded first, so each load keeps one matching unload.
    if (pData->pResource == nullptr || pType->bLoaded == 0) {
        const std::string path = m_pTypeAnimTable->GetAnimPath() + pType->strAnimName;
        CQelPLResourceManager* pManager = CQelPLResourceManager::GetInstance();
        if (pData->pResource != nullptr) {
            pManager->UnLoad(pData->pResource);
            pData->pResource = nullptr;
        }
        pData->pResource = pManager->LoadAnimation(path.c_str());
        if (pData->pResource == nullptr)
            return nullptr;
        pType->bLoaded = 1;
    }
    return pData;
}

SInstanceAnimData* CQelInstanceAnimTable::Add(unsigned int uiKey)
{
    // One call does both the search and the insert; a duplicate id asserts and hands back the
    // existing entry untouched.
    auto [at, inserted] = m_mapInstanceAnim.try_emplace(uiKey, nullptr);
    if (!inserted) {
        RWS_ASSERT(false, "m_mapInstanceAnim.find( uiKey ) == m_mapInstanceAnim.end() Failed");
        return at->second;
    }
    at->second = new SInstanceAnimData;
    return at->second;
}

void CQelInstanceAnimTable::Destroy()
{
    // The manager is fetched only when there are entries, so an empty table never touches the
    // singleton.
    CQelPLResourceManager* pManager = m_mapInstanceAnim.empty() ? nullptr : CQelPLResourceManager::GetInstance();
    for (auto& [key, pData] : m_mapInstanceAnim) {
        if (pData->pResource != nullptr)
            pManager->UnLoad(pData->pResource);
        delete pData;
    }
    m_mapInstanceAnim.clear();
}
