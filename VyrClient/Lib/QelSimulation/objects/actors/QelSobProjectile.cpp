// The projectile's launch, flight and hit delivery.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"

#include <cmath>
#include <cstring>

QEL_DEFINE_FREELIST(CQelSobProjectile)

namespace {
constexpr std::uint32_t kProjectileFlags = 0xC1;
constexpr float kBeamPointBlank = 2.0f;
} // namespace

CQelSobProjectile::CQelSobProjectile()
{
    m_uiFlags = kProjectileFlags;
}

CQelSobProjectile::~CQelSobProjectile()
{
    DeleteBehaviors();
}

int CQelSobProjectile::Create()
{
    SetSobProxy(new CQelSobProxy);
    SetClassName("Sob_Projectile");
    return CQelSobActor::Create();
}

void CQelSobProjectile::Destroy()
{
    DeleteBehaviors();
    CQelSobActor::Destroy();
}

void CQelSobProjectile::DeleteBehaviors()
{
    for (CQelBehaviorProjectile* behavior : m_listBehavior)
        behavior->DestroyBehaviorFactory(behavior);
    m_listBehavior.clear();
}

void CQelSobProjectile::HandleEvents(RWS::CMsg& msg)
{
    CQelSobActor::HandleEvents(msg);
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(*static_cast<const SQelEventSobProjectileCreate*>(msg.pData));
}

CQelBehaviorProjectile* CQelSobProjectile::MakeBehavior(const SQelEventSobProjectileCreate& create) const
{
    const SQelSobActionLink& actions = API_GetSobActions();
    return actions.pfnCreateProjectileBehavior ? actions.pfnCreateProjectileBehavior(create) : nullptr;
}

void CQelSobProjectile::CreateEventHandler(const SQelEventSobProjectileCreate& create)
{
    if (create.hShooterSerialId == create.hTargetSerialId)
        return;
    m_hOwnerSerialId = create.hShooterSerialId;
    m_hTargetSerialId = create.hTargetSerialId;
    m_fSpeed = create.fValue;
    m_uiCreateOption = static_cast<std::uint32_t>(create.iValue);
    CQelSob* source = Sob_Find(m_hOwnerSerialId);
    CQelSob* target = Sob_Find(m_hTargetSerialId);
    if (!source || !target)
        return;
    if (!source->IsVisible())
        EnableVisible(0);

    // The presentation's bones stand at the owner in this layer: the source's position.
    const RwV3d launch = source->GetPosition();
    SetPosition(&launch);
    RwV3d aim = target->GetPosition();
    const float height = target->GetSobProxy() ? target->GetSobProxy()->GetPLEntityHeight() : 0.0f;
    aim.y += height * create.fTargetHeight;
    RwV3d dir{aim.x - launch.x, aim.y - launch.y, aim.z - launch.z};
    if (create.uiBehavior == PROJECTILE_BEHAVIOR_BEAM) {
        const RwV3d at = target->GetPosition();
        const float flat = std::hypot(at.x - launch.x, at.z - launch.z);
        if (flat < kBeamPointBlank && std::fabs(at.y - launch.y) < kBeamPointBlank) {
            // Point blank: along the source's facing, at the launch height.
            dir = source->GetDirection();
            aim.y = launch.y;
        }
        m_vTargetPoint = aim;
    }
    SetDirection(&dir);

    CQelBehaviorProjectile* behavior = MakeBehavior(create);
    if (!behavior)
        return;
    behavior->SetActor(this);
    behavior->SetProjectile(this);
    m_listBehavior.push_back(behavior);
    behavior->Enter();
}

void CQelSobProjectile::Update(float elapsed)
{
    CQelSobActor::Update(elapsed);
    if (m_listBehavior.empty()) {
        m_bFinish = 1;
        DamageProc();
        return;
    }
    CQelBehaviorProjectile* behavior = m_listBehavior.front();
    behavior->Update(elapsed);
    if (behavior->IsExplosion()) {
        DamageProc();
        return;
    }
    if (!behavior->IsFinish())
        return;
    behavior->Exit();
    m_listBehavior.pop_front();
    behavior->DestroyBehaviorFactory(behavior);
    if (!m_listBehavior.empty())
        m_listBehavior.front()->Enter();
}

void CQelSobProjectile::AddHit(const SHitStuff& hit)
{
    m_listHit.push_back(hit);
}

void CQelSobProjectile::DamageProc()
{
    if (m_bDamageProc)
        return;
    m_bDamageProc = 1;
    for (const SHitStuff& hit : m_listHit)
        CQelSLEventGenerator::SobHit(m_hTargetSerialId, &hit);
}
