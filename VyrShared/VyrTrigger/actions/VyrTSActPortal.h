// A portal to a world position and direction; a coordinate the script does
// not give holds the largest float.
#pragma once

#include <cfloat>
#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

class CVyrTSActPortal : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x2000000D;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint32_t type = 255;
    std::uint32_t widx = 0xFFFFFFFF;
    float px = FLT_MAX, py = FLT_MAX, pz = FLT_MAX;
    float dx = FLT_MAX, dy = FLT_MAX, dz = FLT_MAX;
};
