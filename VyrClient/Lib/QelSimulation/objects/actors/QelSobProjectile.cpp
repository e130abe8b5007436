// The projectile's launch, flight and hit delivery.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedControlManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "shared/maths/QelMath.h"

#include <cmath>
#include <cstring>

// Carries the hits of a ranged attack from shooter to target and hands them over once, when the
// flight ends. The creation event fixes the launch point, direction and target, then queues a
// behaviour obtained through the action-layer link. Update runs the behaviour at the front of the
// list, and DamageProc delivers the hits when that behaviour explodes or when the list is found
// empty. Hits must therefore be added through AddHit before either moment. A shot whose creation
// stops early has no behaviour, so its next Update finishes it and still delivers the hits.
QEL_DEFINE_FREELIST(CQelSobProjectile)

namespace {
constexpr std::uint32_t kProjectileFlags = 0xC1;
constexpr float kBeamPointBlank = 2.0f;
constexpr std::uint8_t kLaunchFromWeapon = 1, kLaunchFromSubWeapon = 2;
constexpr float kTimeWeightLow = 0.95f, kTimeWeightHigh = 1.05f, kTimeWeightLife = 100.0f;
constexpr std::uint64_t kHitResultMask = 0xF, kHitResultDodge = 2;

// Stays null until API_LinkProjectileShakeFactor is called, so each use checks it first.
ProjectileShakeFactorLink g_pfnShakeFactor = nullptr;
} // namespace

void API_LinkProjectileShakeFactor(ProjectileShakeFactorLink link)
{
    g_pfnShakeFactor = link;
}

void API_SetCameraShakeFactor(float factor, float maxHeight)
{
    if (g_pfnShakeFactor)
        g_pfnShakeFactor(factor, maxHeight);
}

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
    // The proxy knows its object: the shot's effect stands where the shot is.
    auto* proxy = new CQelSobProxy;
    proxy->SetSobObj(this);
    proxy->Create(0);
    AdoptSobProxy(proxy);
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
    // Behaviours are released through their own factory call, not with delete. The list is cleared
    // afterwards, so the destructor finds nothing left to release when Destroy has already run.
    for (CQelBehaviorProjectile* behavior : m_listBehavior)
        behavior->DestroyBehaviorFactory(behavior);
    m_listBehavior.clear();
}

void CQelSobProjectile::HandleEvents(RWS::CMsg& msg)
{
    CQelSobActor::HandleEvents(msg);
    // The payload is cast on the strength of the id alone: whoever sends g_EventSobCreate to a
    // projectile must attach a SQelEventSobProjectileCreate.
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
    // A shot at its own shooter gets no behaviour and keeps its default speed and handles; its
    // hits go out on the next Update.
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
    // A shot from a hidden source starts hidden too, so it does not give the source's place away.
    if (!source->IsVisible())
        EnableVisible(0);

    const RwV3d launch = LaunchPoint(*source, create);
    SetPosition(&launch);
    RwV3d aim = target->GetPosition();
    const float height = target->GetSobProxy() ? target->GetSobProxy()->GetPLEntityHeight() : 0.0f;
    // fTargetHeight is a fraction of the target's entity height: with a height of 2.0 and a
    // fraction of 0.7, the aim point lies 1.4 above the target's position.
    aim.y += height * create.fTargetHeight;
    RwV3d dir{aim.x - launch.x, aim.y - launch.y, aim.z - launch.z};
    if (create.uiBehavior == PROJECTILE_BEHAVIOR_BEAM) {
        const RwV3d at = target->GetPosition();
        // Closeness is measured to the target's own position, not to the raised aim point. From a
        // launch at (0, 1, 0) to a target at (1, 0, 1) the flat distance is about 1.41 and the
        // height difference 1, both below 2, so the beam follows the source's facing.
        const float flat = std::hypot(at.x - launch.x, at.z - launch.z);
        if (flat < kBeamPointBlank && std::fabs(at.y - launch.y) < kBeamPointBlank) {
            // Point blank: along the source's facing, at the launch height.
            dir = source->GetDirection();
            aim.y = launch.y;
        }
        // Only a beam stores its end point; for the other behaviours GetTargetPoint stays at the
        // origin.
        m_vTargetPoint = aim;
    }
    SetDirection(&dir);

    if (CQelBehaviorProjectile* behavior = MakeBehavior(create)) {
        // The behaviour must know its actor and projectile before Enter runs, since Enter may
        // already use them.
        behavior->SetActor(this);
        behavior->SetProjectile(this);
        m_listBehavior.push_back(behavior);
        behavior->Enter();
    }
    CQelSobElapsedControlManager* elapsed = CQelSobElapsedControlManager::GetInstance();
    // Weights from 0.95 to 1.05 count as normal time and need no controller: 1.02 is ignored,
    // while 0.8 gets one.
    if (create.fValue2 < kTimeWeightLow || create.fValue2 > kTimeWeightHigh)
        elapsed->CreateController(this, kTimeWeightLife, create.fValue2, 0.0f);
    if (create.bMultiUsesSecondName && create.uiBehavior != PROJECTILE_BEHAVIOR_MULTI_VORLANEX)
        if (CQelSobProxy* proxy = GetSobProxy())
            proxy->CreatePLChildEffect(create.chSecondName, 0);
    // A slowed attacker fires a slowed shot.
    elapsed->CreateController(this, source);
}

RwV3d CQelSobProjectile::LaunchPoint(CQelSob& source, const SQelEventSobProjectileCreate& create) const
{
    CQelSobProxy* proxy = source.GetSobProxy();
    if (!proxy)
        return source.GetPosition();
    if (create.byStartKind == kLaunchFromSubWeapon)
        return proxy->GetSubWeaponBonePosition(create.chBoneName);
    // Only a staff launches from its weapon bone. With other weapons the shot leaves from the
    // source's position, and the bone name is not used.
    if (create.byStartKind == kLaunchFromWeapon) {
        if (Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(&source)))
            return proxy->GetWeaponBonePosition(create.chBoneName);
        return source.GetPosition();
    }
    if (create.chBoneName[0] != '\0')
        return proxy->GetBonePosition(create.chBoneName);
    return source.GetPosition();
}

void CQelSobProjectile::UpdateEffectMatrix()
{
    CQelSobProxy* proxy = GetSobProxy();
    if (!proxy)
        return;
    const RwV3d pos = GetPosition(), dir = GetDirection();
    CQelMath::MathRwMatrixAssign(&m_matEffect, &pos, &dir, nullptr);
    proxy->TransformPLChildEntity(&m_matEffect);
}

void CQelSobProjectile::Update(float elapsed)
{
    // At most one behaviour is updated per call. When the last one finishes the list becomes
    // empty, and the hits are delivered by the following Update, not by this one.
    CQelSobActor::Update(elapsed);
    if (m_listBehavior.empty()) {
        m_bFinish = 1;
        DamageProc();
        return;
    }
    CQelBehaviorProjectile* behavior = m_listBehavior.front();
    behavior->Update(elapsed);
    // An exploding behaviour stays in the list, so this branch can be taken again on later
    // updates; m_bDamageProc keeps the hits from going out twice.
    if (behavior->IsExplosion()) {
        DamageProc();
        return;
    }
    if (!behavior->IsFinish()) {
        UpdateEffectMatrix();
        return;
    }
    behavior->Exit();
    m_listBehavior.pop_front();
    behavior->DestroyBehaviorFactory(behavior);
    if (!m_listBehavior.empty()) {
        m_listBehavior.front()->Enter();
        UpdateEffectMatrix();
    }
}

void CQelSobProjectile::AddHit(const SHitStuff& hit)
{
    // The first hit alone decides the height that GetHitTargetHeight reports; without hits it
    // stays at 0.7.
    if (m_listHit.empty())
        m_fHitTargetHeight = hit.fTargetHeight;
    m_listHit.push_back(hit);
}

void CQelSobProjectile::DamageProc()
{
    if (m_bDamageProc)
        return;
    // Set before the loop, so that a call arriving while the hits are being raised returns at
    // once.
    m_bDamageProc = 1;
    for (const SHitStuff& hit : m_listHit) {
        CQelSob* attacker = Sob_Find(hit.hAttackerSerialId);
        // The low four bits of the hit word hold the result: 0x12 gives 2, a dodge, which never
        // shakes the camera. The attacker is needed only for the shake; the hit itself is
        // delivered even when the attacker is gone.
        if (attacker && (hit.uiHitWord & kHitResultMask) != kHitResultDodge && hit.bCameraShake &&
            (attacker->GetFlags() & SLFLAG_CAMERA_SHAKE)) {
            if (g_pfnShakeFactor)
                g_pfnShakeFactor(hit.fShakeFactor, hit.fShakeMaxHeight);
            CQelSLEventGenerator::CameraShake(hit.hAttackerSerialId, 1);
        }
        CQelSLEventGenerator::SobHit(hit.hTargetSerialId, &hit);
    }
}
