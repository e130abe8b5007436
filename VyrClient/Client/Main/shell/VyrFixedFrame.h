// A fixed frame time for headless runs, so that fades and moves land on
// exact frames whatever the machine's speed: VYR_FRAME_MS milliseconds.
#pragma once

#include <cstdint>

// The fixed frame time in seconds; 0 when unset or not a positive number.
float VyrFixedFrame_Read();
// The frames of `frame` seconds that make at least `ms` milliseconds of game time.
std::int64_t VyrFixedFrame_Frames(std::int64_t ms, float frame);
