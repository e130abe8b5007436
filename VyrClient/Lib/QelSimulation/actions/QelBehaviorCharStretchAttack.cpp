/*
 * Stretches the attacker's arm bones towards a target, then shortens them again and leaves the
 * target in front of the attacker. Enter takes over the character's bone scaling, but nothing
 * moves until the stretch event reaches HandleEvents with its parameters. Update then goes through
 * three stages: reaching out, drawing back, and placing the target. Exit undoes the changes to the
 * bones and the animation state, also when the attack is interrupted.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharStretchAttack.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/types/RwMatrix.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/core/QelPLEvent.h"

#include <algorithm>
#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorCharStretchAttack)

namespace qelbehaviorcharstretchattack_detail {

// Beyond this the hand counts as arrived, wherever the target is.
constexpr float kMaxHandReach = 26.0f;
// The arm is drawn back while the gap to the target is within these.
constexpr float kNearGap = 1.0f;
constexpr float kFarGap = 30.0f;
// The arm aims at a point this share of the target's height above its position, so 1.6 for a
// target 2 units tall.
constexpr float kTargetHeightFactor = 0.8f;

float HorizontalDistance(const RwV3d& a, const RwV3d& b)
{
    return std::hypot(b.x - a.x, b.z - a.z);
}

float Distance(const RwV3d& a, const RwV3d& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

} // namespace qelbehaviorcharstretchattack_detail

namespace sa = qelbehaviorcharstretchattack_detail;

void CQelBehaviorCharStretchAttack::Enter()
{
    m_hTargetSerialId = Logic_GetActorTargetSerialId(m_pActor);
    if (m_hTargetSerialId == 0xFFFFFFFF) {
        m_bFinish = 1;
        return;
    }
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    m_pCharacter = proxy ? dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()) : nullptr;
    if (m_pCharacter) {
        // Taken before the stretch changes it, so that an exit before the event still restores it.
        m_bOrgBoneScale = m_pCharacter->GetOwnBoneData()->bBoneScale;
        m_pCharacter->GetOwnBoneData()->bBoneScale = 1;
        // Switched back on in Exit, which needs m_pCharacter for it.
        m_pCharacter->SetAnimUpdate(0);
    }
    CQelBehaviorBase::Enter();
}

int CQelBehaviorCharStretchAttack::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventAnimStretch || !msg.pData)
        return 1;
    const auto* anim = static_cast<const SQelPLEventAnimData*>(msg.pData);
    // Stretch events of other actors are passed over.
    if (anim->uiSerialId != m_pActor->GetSerialID() || !anim->pData)
        return 1;
    // Copied, because later updates and the effect on arrival still read these values after the
    // event has been handled.
    m_sStretch = *static_cast<const SEventStretch*>(anim->pData);
    m_bStretch = 1;
    m_fSpeed = m_sStretch.fStretchSpeed;
    CQelSob* target = CQelSobManager::Find(m_hTargetSerialId);
    if (!target || !m_pCharacter)
        return 1;
    m_vTargetPos = target->GetPosition();
    if (CQelSobProxy* proxy = target->GetSobProxy())
        m_vTargetPos.y += sa::kTargetHeightFactor * proxy->GetPLEntityHeight();
    m_pCharacter->SetSBoneStretchTargetPos(m_vTargetPos, m_sStretch.szAxisBone);
    const char* const names[kBones] = {m_sStretch.szBoneName[0], m_sStretch.szBoneName[1], m_sStretch.szScaleBone};
    // Entries 0 and 1 are the arm, entry 2 the bone that gets scaled. Their sizes are saved before
    // Update changes them, and a bone that is not found stays null and is skipped.
    for (int i = 0; i < kBones; ++i) {
        m_apBone[i] = m_pCharacter->GetBoneScaleEntry(names[i]);
        if (m_apBone[i])
            m_OrgBone[i] = {m_apBone[i]->fLength, m_apBone[i]->fWidth};
    }
    return 1;
}

float CQelBehaviorCharStretchAttack::Radius() const
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    return proxy ? std::max(proxy->GetPLEntityWidth(), proxy->GetPLEntityDepth()) : 0.0f;
}

void CQelBehaviorCharStretchAttack::PlaceTarget(CQelSob* target, RwV3d at)
{
    // The target is put on the ground at the given x and z; the given height stays only when no
    // ground height is found.
    float height = 0.0f;
    if (Logic_GetWorldHeight(&at, height, nullptr))
        at.y = height;
    target->SetPosition(&at);
}

void CQelBehaviorCharStretchAttack::Update(float elapsed)
{
    if (m_bFinish || !m_bStretch || !m_pCharacter)
        return;
    CQelSob* target = CQelSobManager::Find(m_hTargetSerialId);
    const RwMatrix* hand = m_pCharacter->GetBoneMatrix(m_sStretch.szScaleBone);
    if (!target || !hand)
        return;
    const RwV3d self = m_pActor->GetPosition();
    const RwV3d handPos = hand->pos;
    const float handDistance = sa::HorizontalDistance(self, handPos);
    const float radius = Radius();
    // The free space between the two, taking the attacker's radius for both. At a distance of 10
    // and a radius of 1 the gap is 8, so the hand arrives once it is 8 units away horizontally.
    const float gap = sa::Distance(self, target->GetPosition()) - 2.0f * radius;

    if (!m_bArrived && (handDistance > sa::kMaxHandReach || handDistance >= gap)) {
        m_bArrived = 1;
        // The way back starts from the event's speed again, not from the speed gained on the way
        // out.
        m_fSpeed = m_sStretch.fStretchSpeed;
        if (m_sStretch.szTargetEffect[0] != '\0')
            if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
                proxy->CreatePLChildEffect(m_sStretch.szTargetEffect, m_sStretch.szScaleBone, RwV3d{}, 0);
    }
    // Growth is in proportion to the current speed: 10 with an acceleration of 0.5 becomes 10.5
    // after 0.1 s.
    m_fSpeed += m_fSpeed * m_sStretch.fAccel * elapsed;

    STypeBoneEntry* const arm[2] = {m_apBone[0], m_apBone[1]};
    if (!m_bArrived) {
        for (STypeBoneEntry* entry : arm)
            if (entry) {
                entry->fLength += m_fSpeed * elapsed;
                entry->fWidth = m_sStretch.fWidth;
            }
        if (STypeBoneEntry* scale = m_apBone[2])
            scale->fLength = scale->fWidth = m_sStretch.fScaleSize;
        return;
    }
    // Also guarantees that both arm entries exist, which the shortening loop below relies on.
    const bool armOut = arm[0] && arm[1] && arm[0]->fLength > 0.0f && arm[1]->fLength > 0.0f;
    // Drawing back lasts until the gap is within 1 unit either way or an arm bone is down to zero
    // length. A gap above 30 or a missing arm bone goes straight to the final placing.
    if (std::fabs(gap) > sa::kNearGap && armOut && gap <= sa::kFarGap) {
        // Type 0 drags the target along with the hand; for other types only the arm moves until
        // the final placing.
        if (m_sStretch.eType == 0)
            PlaceTarget(target, handPos);
        for (STypeBoneEntry* entry : arm)
            entry->fLength -= m_fSpeed * elapsed;
        return;
    }
    // The direction comes from where the target stood at the stretch event, since dragging may
    // have moved it since.
    RwV3d ahead{m_vTargetPos.x - self.x, 0.0f, m_vTargetPos.z - self.z};
    const float length = std::hypot(ahead.x, ahead.z);
    if (length > 0.0f) {
        ahead.x /= length;
        ahead.z /= length;
    }
    // One unit beyond the attacker's radius, so a radius of 1 puts the target 2 units ahead.
    const float reach = radius + 1.0f;
    PlaceTarget(target, RwV3d{self.x + ahead.x * reach, self.y, self.z + ahead.z * reach});
    m_bFinish = 1;
}

void CQelBehaviorCharStretchAttack::Exit()
{
    if (!m_pCharacter)
        return;
    // Runs before m_pCharacter is cleared below. Clearing the entries and the character makes a
    // second Exit return at once, so the saved sizes are not written again.
    for (int i = 0; i < kBones; ++i)
        if (m_apBone[i]) {
            m_apBone[i]->fLength = m_OrgBone[i].fLength;
            m_apBone[i]->fWidth = m_OrgBone[i].fWidth;
            m_apBone[i] = nullptr;
        }
    m_bArrived = 0;
    m_pCharacter->SetAnimUpdate(1);
    m_pCharacter->GetOwnBoneData()->bBoneScale = m_bOrgBoneScale;
    m_pCharacter->SetSBoneStretchTargetPos(RwV3d{0.0f, 0.0f, 0.0f}, "");
    m_pCharacter = nullptr;
    m_bFinish = 1;
}
