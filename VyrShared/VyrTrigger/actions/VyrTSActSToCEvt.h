// The quest action that opens a server-counted objective: its kind and its
// event data block (the kind's slots, then the condition and sub-condition),
// which the quest controller copies when the event starts.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"

class CVyrTSActSToCEvt : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000002;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    eSTOC_EVT_DATA_TYPE GetEvtDataType() const { return eitype; }
    void SetEvtDataType(eSTOC_EVT_DATA_TYPE type) { eitype = type; }
    const sSTOC_EVT_BLOCK& GetEvtBlock() const { return evtData; }
    sSTOC_EVT_BLOCK& GetEvtBlock() { return evtData; }

    std::uint32_t etype = 0;
    bool apptype = false;
    eSTOC_EVT_DATA_TYPE eitype = eSTOC_EVT_DATA_TYPE_INVALID;
    sSTOC_EVT_BLOCK evtData = MakeEmptySToCEvtBlock();

private:
    void ReadEvtData(const CQelTSScrProperty& properties);
    void WriteEvtData(CQelTSScrProperty& properties) const;
};
