// Registers client timings of a quest (or clears them all): one bit of
// "flags" per timing, with the data the timings 0 to 4 match against, and
// what a matched timing runs (execution type 0, a mini narration).
#pragma once

#include <bit>
#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

// The client timings, bit n of the flags selecting timing n.
enum eREG_C_TIMING : std::uint32_t {
    eREG_C_TIMING_MOB_CLICK = 0,
    eREG_C_TIMING_NPC_CLICK = 1,
    eREG_C_TIMING_OBJ_CLICK = 2,
    eREG_C_TIMING_ENTER_RGN = 3,
    eREG_C_TIMING_GET_QITEM = 4,
    eREG_C_TIMING_QUEST_TITLE_CLICK = 5,
    eREG_C_TIMING_ACCEPT_CLICK = 6,
    eREG_C_TIMING_SUCCESS_QUEST = 7,
    eREG_C_TIMING_PRE_REWARD = 8,
    eREG_C_TIMING_POST_REWARD = 9,
};

enum eREG_C_TIMING_EXCUTE_TYPE : std::uint32_t { eREG_C_TIMING_EXCUTE_TYPE_MINI_NARRATION = 0 };

class CVyrTSActRegCTiming : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000029;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    bool rtype = true;
    std::uint32_t flags = 0;
    std::uint32_t midx0 = 0xFFFFFFFF;
    std::uint32_t nidx1 = 0xFFFFFFFF;
    std::uint32_t widx2 = 0xFFFFFFFF;
    std::uint32_t oidx2 = 0xFFFFFFFF;
    std::uint32_t widx3 = 0xFFFFFFFF;
    float minx3 = std::bit_cast<float>(0xFFFFFFFFu);
    float minz3 = std::bit_cast<float>(0xFFFFFFFFu);
    float maxx3 = std::bit_cast<float>(0xFFFFFFFFu);
    float maxz3 = std::bit_cast<float>(0xFFFFFFFFu);
    std::uint32_t qidx4 = 0xFFFFFFFF;
    std::uint32_t etype = eREG_C_TIMING_EXCUTE_TYPE_MINI_NARRATION;
    std::uint32_t ntidx = 0xFFFFFFFF;
};
