// The character state State_Despawn: the actor disappears, at once, with a
// short fade or through an NPC portal; the avatar then asks the server for
// its teleport. A wish creature fades out slowly and ends its summoning.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelSob;
class CQelSobProxySystemEffect;

class CQelFSMCharActDespawnState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActDespawnState, 10)
public:
    CQelFSMCharActDespawnState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActDespawnState; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

private:
    // A nod that never comes (no portal NPC, or no nod to play) is waited for
    // its clip and a margin at most.
    void UpdateNpcPortal(float elapsed);
    void UpdateWishgemNpcFadeOut(float elapsed);
    void WishgemNpcLeaves();
    void TeleportRequest();
    CQelSobProxySystemEffect* Fade(CQelSob* sob, float seconds, float lifeTime);

    std::uint8_t m_byMode = 0; // 0 plain, 1 fade, 2 wish creature, 3 portal
    std::uint8_t m_byStep = 0;
    CQelSobProxySystemEffect* m_pFadeEffect = nullptr;
    float m_fPortalWait = 0.0f;
};
