// A switch's probability: the branch of the enclosing switch container taken
// on success and the one taken on failure.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

class CVyrTSActSWProbSF : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x2000001E;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    float prob = 0.0f;
    std::uint32_t sbi = 0xFFFFFFFF;
    std::uint32_t fbi = 0xFFFFFFFF;
};
