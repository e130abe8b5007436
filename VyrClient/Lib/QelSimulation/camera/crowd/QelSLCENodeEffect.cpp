// Effect node: the arena's crowd effects, never in the minor-match arena.
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENodeEffect.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/io/QelSerializer.h"

namespace {
constexpr unsigned char kMinorMatchArena = 8;
}

CQelSLCENodeEffect::~CQelSLCENodeEffect()
{
    Destory();
}

// Shows the loaded effect at the stored position. It needs an active world and a loaded name; in
// the minor-match arena it leaves quietly before the name is looked at.
void CQelSLCENodeEffect::Create()
{
    if (!Logic_GetActiveWorldInfo()) {
        RWS_ASSERT(false, "Not exist active world");
        return;
    }
    if (Logic_GetActiveWorldRuleType() == kMinorMatchArena)
        return;
    if (m_strEffectName.empty()) {
        RWS_ASSERT(false, "[CENodeEffect] Not Load Data");
        return;
    }
    // Create can run twice in a row, as it does under the manager's ChangeStep, so the former
    // entity goes first; otherwise its pointer would be lost and the entity left in the scene.
    Destory();
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!scene)
        return;
    m_pEntity = scene->CreateEntity(PLENTITY_EFFECT, m_strEffectName.c_str(), nullptr);
    if (m_pEntity)
        m_pEntity->SetPosition(&m_vPos);
}

void CQelSLCENodeEffect::Destory()
{
    if (!m_pEntity)
        return;
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->DeleteEntity(m_pEntity);
    m_pEntity = nullptr;
}

bool CQelSLCENodeEffect::Load(CQelSerializer& in)
{
    // An entity made under the old name must not outlive it.
    Destory();
    return CQelSLCENode::Load(in) && Read(in, m_strEffectName);
}

void CQelSLCENodeEffect::Save(CQelSerializer& out) const
{
    CQelSLCENode::Save(out);
    out << m_strEffectName.c_str();
}

void CQelSLCENodeEffect::SetPosition(const RwV3d& pos)
{
    // The controller sets the position while loading, before an entity exists; Create places the
    // entity from this stored copy.
    m_vPos = pos;
    if (m_pEntity)
        m_pEntity->SetPosition(&m_vPos);
}
