// The client's receiver of quests, handed to its agency by the trigger main:
// whether a quest container's event entity passes for the game event under
// test, whether its conditions hold for the avatar, and the actions of a
// container the server confirmed, carried out through the quest controller.
// The delivery and tournament-state conditions never pass for a quest.
#pragma once

#include <cstdint>
#include <map>

#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCEntityCheck.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "VyrShared/VyrTrigger/VyrTSQRecv.h"

class CVyrTSTCtrl;

class CVyrTSCQRecv : public CVyrTSQRecv
{
public:
    static const CQelTSRTTI s_RTTI;
    // Results of a run.
    static constexpr unsigned int kPass = CVyrTSCEntityCheck::kPass;
    static constexpr unsigned int kNotNow = CVyrTSCEntityCheck::kNotNow;
    static constexpr unsigned int kNever = CVyrTSCEntityCheck::kNever;
    static constexpr unsigned int kInvalid = CVyrTSCEntityCheck::kInvalid;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int Run(CQelTSEntity* entity, void* param) override;

private:
    static unsigned int RunEvent(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl);
    static unsigned int RunCondition(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl, bool outMessage);
    static unsigned int RunAction(CQelTSEntity& entity, CVyrTSTCtrl& ctrl);
};

// A search-only visitor: indexes the receive-server-event entities of
// group 0 by their server event id.
class CEventSearch : public CQelTSRecv
{
public:
    struct sPARAM {
        std::uint16_t questId;
        std::multimap<std::uint32_t, sTS_KEY>* index;
    };
    unsigned int Search(CQelTSEntity* entity, void* param) override;
    unsigned int Run(CQelTSEntity*, void*) override { return 0; }
};
