// A character holding at a trigger object it operates, playing the object's
// animation and facing it, until the server reports it standing again.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelFSMCharActTriggerOperateState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActTriggerOperateState, 10)
public:
    CQelFSMCharActTriggerOperateState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActTriggerOperateState; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

    std::uint32_t GetOperatedSerial() const { return m_hOperated; }

private:
    void SetAnim();

    std::uint32_t m_hOperated = 0xFFFFFFFF;
};
