// The quest action that opens a server-counted objective: its kind and its
// event data block, which the quest controller copies when the event starts.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSAction.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"

class CVyrTSActSToCEvt : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000002;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }

    eSTOC_EVT_DATA_TYPE GetEvtDataType() const { return m_eEvtDataType; }
    void SetEvtDataType(eSTOC_EVT_DATA_TYPE type) { m_eEvtDataType = type; }
    const sSTOC_EVT_BLOCK& GetEvtBlock() const { return m_sEvtBlock; }
    sSTOC_EVT_BLOCK& GetEvtBlock() { return m_sEvtBlock; }

private:
    eSTOC_EVT_DATA_TYPE m_eEvtDataType = eSTOC_EVT_DATA_TYPE_INVALID;
    sSTOC_EVT_BLOCK m_sEvtBlock = MakeEmptySToCEvtBlock();
};
