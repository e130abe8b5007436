// The move correction a server sends for a moving object; the records the
// other messages carry whole have headers of their own.
#pragma once
#include "engine/types/RwV3d.h"

#include <cstdint>

// A server correction of a moving object: where it is and faces; the receiver writes the object's direction
// key into the first byte of the last field.
struct SQelEventSobMoveSync {
    std::uint32_t hSerialId;
    RwV3d vLoc;
    RwV3d vDir;
    std::uint32_t uiMoveFlags;
};
