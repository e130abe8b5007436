// The run parameter of every container run of a client quest: the controller
// and agency, and the flags of a shared quest's trial (which also tells the
// player why a condition fails) and of a quest-mark check (no action runs).
#pragma once

#include "VyrShared/VyrTrigger/VyrTSTRunParam.h"

class CVyrTSCQAgency;
class CVyrTSCQCtrl;

struct sQRUN_PARAM : sTRUN_PARAM {
    using sTRUN_PARAM::sTRUN_PARAM;
};

struct sCQRUN_PARAM : sQRUN_PARAM {
    sCQRUN_PARAM() = default;
    sCQRUN_PARAM(CVyrTSCQCtrl* ctrl, CVyrTSCQAgency* agency);
    void Init() override
    {
        sQRUN_PARAM::Init();
        pQCtrl = nullptr;
        pQAgency = nullptr;
        bQuestShare = bQuestShareOutMsg = bForCheckQuestMark = false;
    }
    bool IsQuestShare() const override { return bQuestShare; }
    void SetQuestShare(bool on) override { bQuestShare = on; }
    bool IsQuestShareOutMsg() const override { return bQuestShareOutMsg; }
    void SetQuestShareOutMsg(bool on) override { bQuestShareOutMsg = on; }
    bool IsForCheckQuestMark() const override { return bForCheckQuestMark; }
    void SetForCheckQuestMark(bool on) override { bForCheckQuestMark = on; }

    CVyrTSCQCtrl* pQCtrl = nullptr;
    CVyrTSCQAgency* pQAgency = nullptr;
    bool bQuestShare = false;
    bool bQuestShareOutMsg = false;
    bool bForCheckQuestMark = false;
};
