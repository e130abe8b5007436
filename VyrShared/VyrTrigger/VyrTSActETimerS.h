// The action that starts an exception timer: one-shot (sort 0, the trigger's time limit) or repeating, and the exception group it starts.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

class CVyrTSActETimerS : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x2000000B;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;
    std::uint32_t GetTimerSort() const { return m_uiSort; }
    void SetTimerSort(std::uint32_t value) { m_uiSort = value; }
    std::uint32_t GetTime() const { return m_uiTime; }
    void SetTime(std::uint32_t value) { m_uiTime = value; }
    std::uint8_t GetTGId() const { return m_tgID; }
    void SetTGId(std::uint8_t value) { m_tgID = value; }

private:
    std::uint32_t m_uiSort = 0;
    std::uint32_t m_uiTime = 0xFFFFFFFF;
    std::uint8_t m_tgID = 255;
};
