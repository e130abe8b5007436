// The switch container: branches in script order, each a next container and
// the branch number that a switch-probability action names.
#pragma once

#include <cstdint>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"

class CVyrTSContSwitch : public CQelTSCont
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x30000009;
    static constexpr int MAX_BRANCH = 10;

    struct sBRANCH {
        std::uint8_t byNextLink;
        std::uint32_t uiBranchId;
    };

    ~CVyrTSContSwitch() override;
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    const std::vector<sBRANCH>& GetBranches() const { return m_vecBranch; }
    bool HasBranchId(std::uint32_t branchId) const;

private:
    std::vector<sBRANCH> m_vecBranch;
};
