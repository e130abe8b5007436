// The run parameter of every container run of a player trigger: the
// controller and its agency; none of the quests' flags.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSTRunParam.h"

struct sCTRUN_PARAM : sTRUN_PARAM {
    using sTRUN_PARAM::sTRUN_PARAM;
};
