// The base of the catalogue's action entities: an action id within its container.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntity.h"

class CQelTSAction : public CQelTSEntity
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return QELTS_ENTITY_TYPE_ACTION; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    unsigned char GetActionId() const { return m_byActionId; }
    void SetActionId(unsigned char id) { m_byActionId = id; }

private:
    unsigned char m_byActionId = QELTS_INVALID_ID;
};
