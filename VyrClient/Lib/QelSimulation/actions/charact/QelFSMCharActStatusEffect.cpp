/*
 * Makes one presentation effect through an actor's proxy and remembers it, so that it can later be
 * removed through the scene manager; creating another deletes the one before, so at most one is
 * held.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStatusEffect.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

void CQelFSMCharActStatusEffect::Create(CQelSobActor* actor, const char* name, bool raise, bool attach)
{
    Delete();
    CQelSobProxy* proxy = actor ? actor->GetSobProxy() : nullptr;
    if (!proxy)
        return;
    const float height = proxy->GetPLEntityHeight();
    RwV3d pos = actor->GetPosition();
    if (raise)
        pos.y += height;
    m_pEffect = proxy->CreatePLEffect(name, &pos, 0);
    // The offset repeats the raise relative to the main entity: with a height of 1.8 a raised
    // effect is attached 1.8 above it, an unraised one at 0.
    if (m_pEffect && attach)
        if (CQelPLEntity* main = proxy->GetPLMainEntity())
            Helper_AttachWorldPos(main, m_pEffect, RwV3d{0.0f, raise ? height : 0.0f, 0.0f}, 0);
}

void CQelFSMCharActStatusEffect::Delete()
{
    if (!m_pEffect)
        return;
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->DeleteEntity(m_pEffect);
    m_pEffect = nullptr;
}
