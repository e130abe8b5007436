// The referee node of a crowd direction controller: where the referee stands,
// how it moves, and the narrations and animations it plays.
#pragma once

#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENode.h"

#include <vector>

class CQelSob;

class CQelSLCENodeReferee : public CQelSLCENode
{
public:
    CQelSLCENodeReferee() : CQelSLCENode(NODE_REFEREE) {}
    ~CQelSLCENodeReferee() override = default;

    void Create() override;
    void Destory() override;
    bool Update(float dt) override;
    // The fields present depend on the file's version (the second of m_Version).
    bool Load(CQelSerializer& in) override;
    void Save(CQelSerializer& out) const override;
    void SetPosition(const RwV3d&) override {}
    // An animation end of the referee starts its next animation.
    void HandleEvents(RWS::CMsg& msg) override;
    bool SetNextAnim();
    void SetNextNarration();

    std::int32_t GetNarrationOrder() const { return m_iNarrationOrder; }
    const std::vector<std::uint32_t>& GetNarrations() const { return m_vecNarration; }
    std::int32_t GetAnimationOrder() const { return m_iAnimationOrder; }
    const std::vector<std::uint32_t>& GetAnimations() const { return m_vecAnimation; }
    const RwV3d& GetSpot() const { return m_vSpot; }
    float GetHeading() const { return m_fHeading; }
    std::int32_t GetMoveType() const { return m_iMoveType; }
    float GetMoveSpeed() const { return m_fMoveSpeed; }
    const RwV3d& GetDestination() const { return m_vDest; }
    CQelSob* GetReferee() const { return m_pReferee; }

    std::uint8_t GetCurNarration() const { return m_byCurNarration; }
    std::size_t GetCurAnimation() const { return m_uiCurAnimation; }
    bool IsAnimationRunning() const { return m_bAnimationRunning; }

private:
    static bool ReadIds(CQelSerializer& in, std::vector<std::uint32_t>& ids);
    void Move(float dt);
    void FollowAvatar(float dt);

    std::int32_t m_iNarrationOrder = 0;
    std::vector<std::uint32_t> m_vecNarration;
    std::uint8_t m_byCurNarration = 255;
    float m_fNarrationLength = 0.0f;
    float m_fNarrationTimer = 0.0f;
    std::int32_t m_iAnimationOrder = 0;
    std::vector<std::uint32_t> m_vecAnimation;
    std::size_t m_uiCurAnimation = 0;
    bool m_bAnimationRunning = false;
    RwV3d m_vSpot{0.0f, 0.0f, 0.0f};
    float m_fHeading = 0.0f;
    std::int32_t m_iMoveType = 0;
    float m_fMoveSpeed = 0.0f;
    RwV3d m_vDest{0.0f, 0.0f, 0.0f};
    float m_fFollowTimer = 0.0f;
    RwV3d m_vLastFollow{0.0f, 0.0f, 0.0f};
    CQelSob* m_pReferee = nullptr; // the manager's
};
