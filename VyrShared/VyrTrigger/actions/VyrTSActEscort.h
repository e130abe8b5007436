// Starts or ends an escort; only quests may use it.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

// Holds the settings of one escort step. A new object has start and tsshare set, etype 0 and no
// table index, since 0xFFFFFFFF stands for an index that was not given.
class CVyrTSActEscort : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x2000001B;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    bool start = true;
    std::uint32_t etype = 0;
    bool tsshare = true;
    std::uint32_t tblidx = 0xFFFFFFFF;
};
