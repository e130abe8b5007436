// CQelPLDummyWorld: a world from the resource manager, kept active while
// the entity lives.
#include "presentation/core/QelPLDummyWorld.h"

#include "core/RwsDebugStream.h"
#include "engine/RpWorld.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResource.h"
#include "presentation/core/QelPLResourceManager.h"

// Gets an RpWorld by one of two routes, loading it when a creation record is given and building an
// empty one otherwise, then registers it with CQelPLGlobal. Teardown follows the same split, with
// m_pResource telling which route was taken.
int CQelPLDummyWorld::Create(const _SPLEntityCreateParam* pParam)
{
    if (pParam != nullptr) {
        // The cast is unchecked, so a non-null pParam must point to a _SPLDummyWorldCreateParam.
        const auto* pWorldParam = static_cast<const _SPLDummyWorldCreateParam*>(pParam);
        m_bbox = pWorldParam->bbox;
        m_pResource =
            CQelPLResourceManager::GetInstance()->LoadWorld(pWorldParam->pWorldName, pWorldParam->pResourcePath);
        m_pWorld = m_pResource != nullptr ? static_cast<RpWorld*>(m_pResource->GetData()) : nullptr;
    } else {
        m_pWorld = RpWorldCreate(&m_bbox);
    }
    if (m_pWorld == nullptr) {
        RWS_ASSERT(false, "World create failed.");
        return 1;
    }
    CQelPLGlobal::SetActiveWorld(m_pWorld);
    return 1;
}

void CQelPLDummyWorld::Destroy()
{
    // A loaded world goes back through its resource; RpWorldDestroy is for the one built here.
    if (m_pResource != nullptr)
        CQelPLResourceManager::GetInstance()->UnLoad(m_pResource);
    else if (m_pWorld != nullptr)
        RpWorldDestroy(m_pWorld);
    m_pResource = nullptr;
    m_pWorld = nullptr;
    CQelPLGlobal::SetActiveWorld(nullptr);
}
