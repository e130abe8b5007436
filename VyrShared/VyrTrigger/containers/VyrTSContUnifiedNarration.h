// A narration built from a row of the quest narration table, with the links
// for OK, cancel and a quest restored at login.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"

class CVyrTSContUnifiedNarration : public CQelTSCont
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x3000000A;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::int32_t GetNarrationIdx() const { return m_nNarrationIdx; }
    std::uint8_t GetOkLink() const { return m_byOkLink; }
    std::uint8_t GetCancelLink() const { return m_byCancelLink; }
    std::uint8_t GetLogInLink() const { return m_byLogInLink; }

private:
    std::int32_t m_nNarrationIdx = -1;
    std::uint8_t m_byOkLink = 255;
    std::uint8_t m_byCancelLink = 255;
    std::uint8_t m_byLogInLink = 255;
};
