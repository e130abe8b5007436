// A direction indicator toward a table entry (dtype 0 or 1) or a position
// (dtype 2); the client only keeps it with the script.
#pragma once

#include <bit>
#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

class CVyrTSActDirIndicator : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000017;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    bool self = false;
    bool stype = true;
    std::uint8_t dtype = 0xFF;
    std::uint32_t tblidx = 0xFFFFFFFF;
    float x = std::bit_cast<float>(0xFFFFFFFFu);
    float y = std::bit_cast<float>(0xFFFFFFFFu);
    float z = std::bit_cast<float>(0xFFFFFFFFu);
};
