#include "VyrClient/Client/Main/shell/VyrFixedFrame.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

float VyrFixedFrame_Read()
{
    const char* texto = std::getenv("VYR_FRAME_MS");
    if (!texto || !*texto)
        return 0.0f;
    char* fin = nullptr;
    errno = 0;
    const double ms = std::strtod(texto, &fin);
    // Up to a second a frame: longer frames would skip whole fades.
    if (errno != 0 || *fin != '\0' || !(ms > 0.0) || ms > 1000.0) {
        std::fprintf(stderr, "VYR_FRAME_MS=%s is not a frame time (milliseconds, from 0 to 1000); the real one is used\n",
                     texto);
        return 0.0f;
    }
    return static_cast<float>(ms / 1000.0);
}

std::int64_t VyrFixedFrame_Frames(std::int64_t ms, float frame)
{
    if (ms <= 0 || !(frame > 0.0f))
        return 0;
    // A float frame time is a hair off its milliseconds: 1650 ms of 16.5 ms frames are 100, not 101.
    const double frames = static_cast<double>(ms) / (static_cast<double>(frame) * 1000.0);
    return static_cast<std::int64_t>(std::ceil(frames - 1e-4));
}
