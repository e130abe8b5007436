// The give-up question's view of a box's key data: the quest's trigger key and
// the title it was asked with.
#pragma once
#include <cstdint>
#include <tuple>

#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"

struct sQuestGiveUpView {
    sTS_KEY sKey;
    std::uint32_t uiTitle = 0xFFFFFFFF;
    static auto Fields(auto& v) { return std::tie(v.sKey, v.uiTitle); }
    static sQuestGiveUpView Read(const sMsgBoxData* data) { return VyrReadKeyView<sQuestGiveUpView>(data); }
    void Write(sMsgBoxData& data) const { VyrWriteKeyView(*this, data); }
};
