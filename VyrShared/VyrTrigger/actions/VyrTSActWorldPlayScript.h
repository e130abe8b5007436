// Starts or stops a world-play script.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

// Holds the settings of a world-play script action and, through its overrides, lets code with only
// a base pointer learn the concrete type and load or save the fields.
class CVyrTSActWorldPlayScript : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x2000001D;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    bool start = true;
    bool uof = false;
    // Has 32 bits where sid in CVyrTSActWPSFD has 16, so a value such as 70000 fits here but not
    // there.
    std::uint32_t sid = 0xFFFFFFFF;
};
