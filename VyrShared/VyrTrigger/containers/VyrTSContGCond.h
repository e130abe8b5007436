// The general-condition container: where its group goes when its conditions
// hold (yes) or not (no), and whether it is the quest's reward step.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"

class CVyrTSContGCond : public CQelTSCont
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x30000001;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint8_t GetYesLinkID() const { return m_byYesLink; }
    void SetYesLinkID(std::uint8_t value) { m_byYesLink = value; }
    std::uint8_t GetNoLinkID() const { return m_byNoLink; }
    void SetNoLinkID(std::uint8_t value) { m_byNoLink = value; }
    bool IsRewardMark() const { return m_bRewardMark; }

private:
    std::uint8_t m_byYesLink = 255;
    std::uint8_t m_byNoLink = 255;
    bool m_bRewardMark = false;
};
