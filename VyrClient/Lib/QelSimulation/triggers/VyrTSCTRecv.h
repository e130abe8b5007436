// The client's receiver of player triggers, handed to its agency by the
// trigger main: whether a container's event entity passes for the game event
// under test, whether its conditions hold for the avatar, and the actions of
// a container the server confirmed that have a client side, carried out
// through the trigger's controller. The rest is the server's and passes.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSTRecv.h"

class CVyrTSCTCtrl;
class CVyrTSTCtrl;

class CVyrTSCTRecv : public CVyrTSTRecv
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int Search(CQelTSEntity*, void*) override { return 0; }
    unsigned int Run(CQelTSEntity* entity, void* param) override;

private:
    static unsigned int RunCondition(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl);
    static unsigned int RunAction(CQelTSEntity& entity, CVyrTSCTCtrl& ctrl);
};
