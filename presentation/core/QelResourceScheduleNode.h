// One queued model request of the scheduler, taken from its fixed pool.
#pragma once

struct SResourceScheduleNode {
    static constexpr int kTexPathSize = 1024;
    static constexpr int kModelPathSize = 64;
    unsigned int uiType = 16;
    char chTexPath[kTexPathSize] = {};
    char chModelPath[kModelPathSize] = {};
};
