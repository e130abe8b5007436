// The effects come from the scene manager and go back to it.
#include "presentation/character/QelPLLinkEffect.h"

#include <cstring>

#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelTypeAnimData.h"

namespace {

// Keeps the effects hung on one model. AttachLinkEffect creates an effect through the scene
// manager, hangs it on the owner and lists it; SetVisible passes a change on to the listed
// effects, and the destructor hides them and hands them back through this function. The list holds
// raw pointers, so a listed effect must not be deleted elsewhere while this object lives.
void DeleteLinked(CQelPLAttach* pEffect)
{
    pEffect->SetVisible(0);
    if (CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance())
        pScene->DeleteEntity(pEffect);
}

} // namespace

CQelPLLinkEffect::~CQelPLLinkEffect()
{
    for (CQelPLAttach* pEffect : m_vecLinkEffect)
        DeleteLinked(pEffect);
}

CQelPLAttach* CQelPLLinkEffect::AttachLinkEffect(CQelPLAttach* pOwner, SEventLinkEffect* pRecord)
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    if (pOwner == nullptr || pRecord == nullptr || pScene == nullptr)
        return nullptr;
    auto* pEffect = dynamic_cast<CQelPLAttach*>(pScene->CreateEntity(PLENTITY_EFFECT, pRecord->chEffectName, nullptr));
    if (pEffect == nullptr)
        return nullptr;
    // One that ends by itself would leave a dangling entry behind.
    if (pEffect->IsAutoDelete()) {
        DeleteLinked(pEffect);
        return nullptr;
    }
    int bAttached = 0;
    if (pRecord->bAttachBone) {
        _SPLAttachAttr attr;
        attr.vOffsetPos = pRecord->vOffsetPos;
        bAttached = pOwner->AttachBone(pEffect, pRecord->chBoneName, &attr);
    } else {
        bAttached = pOwner->AttachWorldPosAndRotate(pEffect, pRecord->vOffsetPos);
    }
    // An effect that could not be hung is deleted before it reaches the list, so the list holds
    // attached effects only.
    if (!bAttached) {
        pScene->DeleteEntity(pEffect);
        return nullptr;
    }
    // Later changes arrive through SetVisible, so a new effect has to start from the owner's
    // present visibility.
    pEffect->SetVisible(pOwner->IsVisible(0xFFFFFFFFu));
    m_vecLinkEffect.push_back(pEffect);
    return pEffect;
}

void CQelPLLinkEffect::SetVisible(int bVisible)
{
    for (CQelPLAttach* pEffect : m_vecLinkEffect)
        pEffect->SetVisible(bVisible);
}
