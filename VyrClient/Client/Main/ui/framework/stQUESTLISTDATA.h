// One running quest as a quest list gives it: its key and the group it sorts under.
#pragma once

#include <cstdint>

#include "VyrShared/VyrTrigger/VyrTSDefine.h"

struct stQUESTLISTDATA {
    sTS_KEY sTSKey;
    std::uint32_t eSortType;
};
