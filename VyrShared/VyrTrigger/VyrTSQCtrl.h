// The quest controller: the containers that count as the quest's saved
// position, its server-to-client event with the server's counters, the
// exception group to resume and its register-quest-info action; restored
// from the server's version-0 progress record.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "VyrShared/VyrTrigger/VyrTSTCtrl.h"

class CVyrTSQCtrl : public CVyrTSTCtrl
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    void MoveTSP(CQelTSCont* from, CQelTSCont* to, bool record) override;
    virtual void LoadQuestProgressInfo_V0(const sPROGRESS_QUEST_INFO::uDATA& data);

    // Binds the server event named by the record; without counters the
    // action's own counts stay.
    void SetSToCEvtDBData(const sSTOC_EVT_DB_DATA& data, bool withoutCounters);
    void SetExcCGroup(std::uint8_t groupId) { m_tgExcCGroup = groupId; }

    CQelTSCont* GetCurProgressCont() const { return m_pCurProgressCont; }
    CQelTSCont* GetPrevProgressCont() const { return m_pPrevProgressCont; }
    std::uint8_t GetSToCEvtContId() const { return m_tcSToCEvtId; }
    std::uint8_t GetSToCEvtActId() const { return m_taSToCEvtId; }
    eSTOC_EVT_DATA_TYPE GetSToCEvtDataType() const { return m_eSToCEvtDataType; }
    const sSTOC_EVT_BLOCK& GetSToCEvtBlock() const { return m_sSToCEvtBlock; }
    std::uint8_t GetExcCGroup() const { return m_tgExcCGroup; }
    std::uint8_t GetRegQInfoContId() const { return m_tcRegQInfo; }
    std::uint8_t GetRegQInfoActId() const { return m_taRegQInfo; }
    void SetRegQInfo(std::uint8_t containerId, std::uint8_t actionId);
    // The quest has a server event when both its container and action ids name one.
    bool IsSToCEvtBound() const { return m_tcSToCEvtId != 255 && m_taSToCEvtId != 255; }

protected:
    sSTOC_EVT_BLOCK& SToCEvtBlock() { return m_sSToCEvtBlock; }
    // The container of group 0, or none.
    static CQelTSCont* MainLineCont(CQelTSTrigger* trigger, std::uint8_t id);

private:
    bool HasSToCEvt() const { return m_tcSToCEvtId != 255 || m_taSToCEvtId != 255; }
    void UnbindSToCEvt();
    void ApplyServerCounters(const sSTOC_EVT_DB_DATA& data);

    CQelTSCont* m_pCurProgressCont = nullptr;
    CQelTSCont* m_pPrevProgressCont = nullptr;
    std::uint8_t m_tcSToCEvtId = 255;
    std::uint8_t m_taSToCEvtId = 255;
    eSTOC_EVT_DATA_TYPE m_eSToCEvtDataType = eSTOC_EVT_DATA_TYPE_INVALID;
    sSTOC_EVT_BLOCK m_sSToCEvtBlock = MakeEmptySToCEvtBlock();
    std::uint8_t m_tgExcCGroup = 255;
    std::uint8_t m_tcRegQInfo = 255;
    std::uint8_t m_taRegQInfo = 255;
};
