// The controller of a character that the server drives. Its orders come
// with the states it drives; it lets every message through, and keeps an
// object the server reports as following its target following it here too.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMController.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMServerController : public CQelFSMController
{
    QEL_DECLARE_FREELIST(CQelFSMServerController)
public:
    CQelFSMServerController() : CQelFSMController(FSMCONTROLLER_SERVER) {}

    void Update(float elapsed) override;
    void UpdateServerFollowState(float elapsed);

    float GetFollowTime() const { return m_fFollowTime; }

private:
    float m_fFollowTime = 0.0f;
};
