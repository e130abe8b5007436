// Sets a world object's main state and its two sub-states; 255 leaves one
// as it is. The older "osh" form is read, never written.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

class CVyrTSActObjState : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x2000000E;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint32_t widx = 0xFFFFFFFF;
    std::uint32_t oidx = 0xFFFFFFFF;
    std::uint32_t mstate = 255;
    std::uint32_t osh_sh = 255;
    std::uint32_t osh_uc = 255;
};
