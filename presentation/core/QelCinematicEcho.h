// Which cinematic node waits for a camera move or a flash to end: the scene's
// number and the node's, so that a node reused from its pool never takes
// the echo of the one before it.
#pragma once

#include <cstdint>

struct SQelCinematicEcho {
    std::uint32_t uiScene = 0;
    std::uint32_t uiNode = 0; // 0: nobody waits
    bool IsSet() const { return uiNode != 0; }
};
