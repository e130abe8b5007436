// The run parameter handed to every container run of a controller: the
// controller and its agency, and flags that the quest layer keeps for real.
#pragma once

class CVyrTSTAgency;
class CVyrTSTCtrl;

struct sTRUN_PARAM {
    sTRUN_PARAM() = default;
    sTRUN_PARAM(CVyrTSTCtrl* ctrl, CVyrTSTAgency* agency) : pTCtrl(ctrl), pTAgency(agency) {}
    virtual ~sTRUN_PARAM() = default;

    virtual void Init()
    {
        pTCtrl = nullptr;
        pTAgency = nullptr;
    }
    virtual bool IsQuestShare() const { return false; }
    virtual void SetQuestShare(bool) {}
    virtual bool IsQuestShareOutMsg() const { return false; }
    virtual void SetQuestShareOutMsg(bool) {}
    virtual bool IsForCheckQuestMark() const { return false; }
    virtual void SetForCheckQuestMark(bool) {}
    virtual bool IsSkipContainer() const { return false; }
    virtual void SetSkipContainer(bool) {}

    CVyrTSTCtrl* pTCtrl = nullptr;
    CVyrTSTAgency* pTAgency = nullptr;
};
