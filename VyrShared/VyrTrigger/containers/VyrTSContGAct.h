// The action container: its actions run, then its group goes to the next
// link, or to the error link when the step fails.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"

class CVyrTSContGAct : public CQelTSCont
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x30000003;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint8_t GetNextLinkID() const { return m_byNextLink; }
    void SetNextLinkID(std::uint8_t value) { m_byNextLink = value; }
    std::uint8_t GetErrorLinkID() const { return m_byErrorLink; }

private:
    std::uint8_t m_byNextLink = 255;
    std::uint8_t m_byErrorLink = 255;
};
