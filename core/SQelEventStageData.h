// Payload of the stage create and delete messages: the stage name.
#pragma once

#include <cstring>

struct SQelEventStageData {
    static constexpr int MAX_STAGE_NAME = 128;

    char chStageName[MAX_STAGE_NAME];

    // Copies at most 127 characters and zero-fills the rest.
    void SetName(const char* name)
    {
        std::memset(chStageName, 0, sizeof(chStageName));
        if (name)
            std::strncpy(chStageName, name, MAX_STAGE_NAME - 1);
    }
};
