// The character state State_PrivateShop: a player seated behind its open
// shop, with its name tag, until the server stands it up.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobProxySystemEffect;

class CQelFSMCharActPrivateShopState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActPrivateShopState, 10)
public:
    CQelFSMCharActPrivateShopState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActPrivateShopState; }
    void Enter() override;
    void Exit() override;
    void Update(float) override {}
    int HandleEvents(RWS::CMsg& msg) override;

private:
    void PlaySeat(bool sitDown);

    std::uint8_t m_bCreateShop = 0;
    CQelSobProxySystemEffect* m_pAlphaEffect = nullptr;
};
