// The item creation payload, apart from the other creations because it holds
// the whole option set: only the item code needs it.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemOptionSet.h"

#include <cstdint>

struct SQelEventSobItemCreate : SQelEventSobCreate {
    void* pParentSobObj; // the bag item that holds it, null for none
    std::uint32_t uiTblidx;
    sITEM_OPTION_SET sOptionSet;
    std::uint8_t byPlace;
    std::uint8_t bySlot;
    std::uint8_t byStackCount;
    std::uint8_t byRank;
    std::uint8_t byGrade;
    std::uint8_t byDurability;
    std::int32_t bNeedToIdentify;
    std::int32_t iValue;
    std::int32_t iBattleAttribute;
    std::uint8_t byRestrictState;
    const wchar_t* pwszMaker;
    std::uint8_t byDurationType;
    std::int64_t nUseStartTime;
    std::int64_t nUseEndTime;
};
