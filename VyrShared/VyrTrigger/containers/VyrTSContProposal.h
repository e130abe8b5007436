// A quest proposal: its texts, grade and sort, the reward container it
// previews, and the links for OK and cancel.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"

// Holds one proposal as plain private fields, filled by ApplyScriptDataForScript, written back by
// TakeScriptDataForScript and seen from outside through const getters. GetRTTI and GetEntityType
// tell the concrete type through a base pointer, so a class derived from this one needs its own
// overrides.
class CVyrTSContProposal : public CQelTSCont
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x30000008;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    bool IsDisplaySummary() const { return m_bDisplaySummary; }
    std::int32_t GetTitle() const { return m_nTitle; }
    std::int32_t GetArea() const { return m_nArea; }
    std::int32_t GetGoal() const { return m_nGoal; }
    std::int32_t GetGrade() const { return m_nGrade; }
    std::int32_t GetGradeType() const { return m_nGradeType; }
    std::int32_t GetSort() const { return m_nSort; }
    std::int32_t GetContents() const { return m_nContents; }
    std::uint8_t GetReward() const { return m_byReward; }
    std::uint8_t GetOkLink() const { return m_byOkLink; }
    std::uint8_t GetCancelLink() const { return m_byCancelLink; }

private:
    bool m_bDisplaySummary = true;
    // The signed fields start at -1 and the getters pass that on unchanged, so callers have to
    // expect it.
    std::int32_t m_nTitle = -1;
    std::int32_t m_nArea = -1;
    std::int32_t m_nGoal = -1;
    std::int32_t m_nGrade = -1;
    std::int32_t m_nGradeType = -1;
    std::int32_t m_nSort = -1;
    std::int32_t m_nContents = -1;
    // These three bytes start at 255, the value that AttachNextLink of the user-selection
    // container refuses as a link.
    std::uint8_t m_byReward = 255;
    std::uint8_t m_byOkLink = 255;
    std::uint8_t m_byCancelLink = 255;
};
