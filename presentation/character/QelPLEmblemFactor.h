// sEmblemFactor: a guild emblem as three part images, then their three
// palette colours; 255 as a part is no part.
#pragma once

#include <cstdint>

struct sEmblemFactor {
    std::uint8_t byTypeA;
    std::uint8_t byTypeB;
    std::uint8_t byTypeC;
    std::uint8_t byTypeAColor;
    std::uint8_t byTypeBColor;
    std::uint8_t byTypeCColor;
};
