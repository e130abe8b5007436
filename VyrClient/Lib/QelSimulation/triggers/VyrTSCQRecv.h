// The client's receiver of quests, handed to its agency by the trigger main:
// whether a quest container's event entity passes for the game event under
// test, and whether its conditions hold for the avatar. Actions are not
// carried out here yet and pass; the delivery and tournament-state conditions
// never pass yet.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSQRecv.h"

class CVyrTSTCtrl;

class CVyrTSCQRecv : public CVyrTSQRecv
{
public:
    static const CQelTSRTTI s_RTTI;
    // Results of a run.
    static constexpr unsigned int kPass = 0;
    static constexpr unsigned int kNotNow = 1;
    static constexpr unsigned int kNever = 2;
    static constexpr unsigned int kInvalid = 0x10000000;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int Run(CQelTSEntity* entity, void* param) override;

private:
    static unsigned int RunEvent(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl);
    static unsigned int RunCondition(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl, bool outMessage);
};
