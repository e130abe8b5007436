// Dojo entries made on first write; a refresh reaches every placed dojo through the visual manager.
#include "presentation/world/object/QelPLDojoContainer.h"
#include "presentation/core/QelPLSceneManager.h"

#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLRenderGroup.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/object/QelPLDojo.h"

void CQelPLDojoContainer::SetDojo(int id, int level, sEmblemFactor* emblem)
{
    // The report names the operation and its line; the entry is stored all the same.
    RWS_ASSERT(id >= 0, "[ASSERT] iID >= 0 Failed");
    Write(id).iLevel = level;
    Emblem(id, emblem);
}

void CQelPLDojoContainer::SetDojo_Level(int id, int level)
{
    RWS_ASSERT(id >= 0, "[ASSERT] iID >= 0 Failed");
    Write(id).iLevel = level;
}

void CQelPLDojoContainer::SetDojo_Emblem(int id, sEmblemFactor* emblem)
{
    RWS_ASSERT(id >= 0, "[ASSERT] iID >= 0 Failed");
    Emblem(id, emblem);
}

bool CQelPLDojoContainer::GetDojo(int id, SQelPLDojoProp* prop) const
{
    const auto it = m_mapDojo.find(id < 0 ? kDojoWorld : id);
    if (it == m_mapDojo.end())
        return false;
    if (prop)
        *prop = it->second;
    return true;
}

void CQelPLDojoContainer::RefreshDojo()
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLRenderGroup* pGroup = pScene != nullptr ? pScene->FindInstanceGroup(PLENTITY_DOJO) : nullptr;
    if (pGroup == nullptr)
        return;
    for (const auto& [pEntity, pSame] : pGroup->GetEntities())
        static_cast<CQelPLDojo*>(pEntity)->RefreshDojo();
}
