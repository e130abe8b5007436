// The character state State_OnBus: a passenger made invisible and carried
// by a bus until the server sets it down, then dropped from 2 above the
// ground with a short landing. An order to idle meanwhile is refused.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobProxySystemEffect;

class CQelFSMCharActOnBus : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActOnBus, 10)
public:
    CQelFSMCharActOnBus();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActOnBus; }
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;
    void SetRideOn(int on, int withEffect);

    std::uint8_t GetPhase() const { return m_byPhase; }

private:
    void RemoveAlphaEffect();

    // The bus by serial: it may leave the view while the passenger rides.
    std::uint32_t m_hBusSerialId = 0xFFFFFFFF;
    std::uint8_t m_byPhase = 0;
    RwV3d m_vFallPos{};
    float m_fFallSpeed = 0.0f;
    CQelSobProxySystemEffect* m_pAlphaEffect = nullptr;
};
