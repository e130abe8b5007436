// The character state State_Die: the body lies and, from two seconds on, fades
// out over three; an object created dead lies at once and does not fade.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActDieState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActDieState, 10)
public:
    CQelFSMCharActDieState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActDieState; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

    void UpdateFadeOut(float elapsed);
    bool IsCreateDead() const { return m_bCreateDead != 0; }
    bool IsNoFade() const { return m_bNoFade != 0; }

private:
    std::int32_t m_bCreateDead = 0;
    std::uint8_t m_bNoFade = 0;
};
