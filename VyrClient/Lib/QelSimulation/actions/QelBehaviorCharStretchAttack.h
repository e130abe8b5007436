// An arm stretched out to the target at a growing speed, an effect on the
// hand when it gets there, then drawn back, dragging the target along when
// the stretch asks for it; the target ends just in front of the attacker.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"
#include "presentation/core/QelTypeAnimData.h"

#include <cstdint>

class CQelPLCharacter;
class CQelSob;
struct STypeBoneEntry;

class CQelBehaviorCharStretchAttack : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharStretchAttack)
public:
    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharStretchAttack; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

    float GetSpeed() const { return m_fSpeed; }
    int IsArrived() const { return m_bArrived; }

private:
    // Length and width of the three bones the stretch changes, in the event's order.
    struct SBoneScale {
        float fLength = 1.0f;
        float fWidth = 1.0f;
    };
    static constexpr int kBones = 3;

    void PlaceTarget(CQelSob* target, RwV3d at);
    float Radius() const;

    CQelPLCharacter* m_pCharacter = nullptr;
    std::uint32_t m_hTargetSerialId = 0xFFFFFFFF;
    RwV3d m_vTargetPos{};
    std::int32_t m_bArrived = 0;
    // A copy: the event's record belongs to the model's property.
    SEventStretch m_sStretch;
    std::int32_t m_bStretch = 0;
    float m_fSpeed = 0.0f;
    std::int32_t m_bOrgBoneScale = 0;
    SBoneScale m_OrgBone[kBones];
    // The event's two arm bones and its hand in the character's own table,
    // found once when the event arrives; null for a bone the model lacks.
    STypeBoneEntry* m_apBone[kBones] = {};
};
