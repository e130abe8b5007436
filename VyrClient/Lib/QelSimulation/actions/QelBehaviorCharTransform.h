// A monster's transformation: its animation, then its new idle, until the
// server's transformation message arrives.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

// Has no Update of its own and sets m_bFinish only in HandleEvents, so it is events that carry it
// forward.
class CQelBehaviorCharTransform : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharTransform)
public:
    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharTransform; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    // Starts no animation and does not call the base class's Enter.
    void Enter() override {}
    int HandleEvents(RWS::CMsg& msg) override;

    // Needs to be called before the animation ends, since HandleEvents compares against the first
    // key and plays the second.
    void SetAnimation(unsigned int transform, unsigned int following)
    {
        m_uiTransformAnim = transform;
        m_uiFollowingAnim = following;
    }

private:
    std::uint32_t m_uiTransformAnim = 0xFFFF;
    std::uint32_t m_uiFollowingAnim = 0xFFFF;
};
