/*
 * Stores where an effect belongs, waits out the delay, creates the effect and registers it with
 * the manager, which removes it later. SetData must come first, as it picks the kind that
 * CreatePLEffect branches on. Without a delay Enter creates the effect and the first Update only
 * finishes; with one, Update does both.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicPLEffectNode.h"

#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicControl.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEntityType.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

QEL_DEFINE_FREELIST(CQelDTCinematicPLEffectNode)

void CQelDTCinematicPLEffectNode::SetData(unsigned id, const char* effect, unsigned owner, const char* bone,
                                          float delay)
{
    m_byKind = KIND_BONE;
    m_uiEffectId = id;
    // A std::string must not be built from a null pointer, so null becomes an empty name.
    m_strEffect = effect ? effect : "";
    m_hOwner = owner;
    m_strBone = bone ? bone : "";
    m_fDelay = delay;
}

void CQelDTCinematicPLEffectNode::SetData(unsigned id, const char* effect, unsigned owner, RwV3d offset, float delay)
{
    m_byKind = KIND_OFFSET;
    m_uiEffectId = id;
    m_strEffect = effect ? effect : "";
    m_hOwner = owner;
    m_vOffset = offset;
    m_fDelay = delay;
}

void CQelDTCinematicPLEffectNode::SetData(unsigned id, const char* effect, RwV3d position, float delay)
{
    m_byKind = KIND_WORLD;
    m_uiEffectId = id;
    m_strEffect = effect ? effect : "";
    m_vWorldPos = position;
    m_fDelay = delay;
}

void CQelDTCinematicPLEffectNode::CreatePLEffect() const
{
    CQelPLEntity* entity = nullptr;
    const bool attached = m_byKind == KIND_BONE || m_byKind == KIND_OFFSET;
    if (attached) {
        // Looked up now and not in SetData, because the owner may appear or vanish during the
        // delay.
        CQelSob* owner = CQelSobManager::Find(m_hOwner);
        if (CQelSobProxy* proxy = owner ? owner->GetSobProxy() : nullptr)
            entity = m_byKind == KIND_BONE ? proxy->CreatePLChildEffect(m_strEffect.c_str(), m_strBone.c_str(),
                                                                        RwV3d{0.0f, 0.0f, 0.0f}, 0)
                                           : proxy->CreatePLChildEffect(m_strEffect.c_str(), m_vOffset, 0, 0);
    } else if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance()) {
        entity = scene->CreateEntity(PLENTITY_EFFECT, m_strEffect.c_str(), nullptr);
        if (entity)
            entity->SetPosition(&m_vWorldPos);
    }
    CQelDTCinematicControl* manager = CQelDTCinematicControl::GetInstance();
    // A failed creation leaves nothing to register, and the node still finishes.
    if (entity && manager)
        manager->RegisterPLEntity(m_uiEffectId, attached ? 1 : 0, attached ? m_hOwner : 0xFFFFFFFF, entity);
}

void CQelDTCinematicPLEffectNode::Enter()
{
    if (m_fDelay <= 0.0f)
        CreatePLEffect();
}

void CQelDTCinematicPLEffectNode::Update(float time)
{
    // Tests the same limit as Enter, so only one of them creates the effect. With a delay of 1.0
    // and ticks of 0.4 it appears on the third tick, at 1.2.
    if (m_fDelay > 0.0f) {
        if (!DelayPassed(m_fElapsed, time, m_fDelay))
            return;
        CreatePLEffect();
    }
    Finish();
}
