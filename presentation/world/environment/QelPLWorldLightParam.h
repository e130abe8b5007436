// SPLWorldLightCreateParam: what a world light is made from. Its user data
// points to the light's kind (1 sphere, 2 box), which the factory reads.
#pragma once

#include "engine/types/RwRGBA.h"
#include "presentation/core/QelPLEntity.h"

struct SPLWorldLightCreateParam : public _SPLEntityCreateParam {
    // The fourth byte is carried, not used.
    RwRGBA sColor{0, 0, 0, 0};
    float fRadius = 0.0f;
    RwV3d vRotate{0.0f, 0.0f, 0.0f};
    RwV3d vScale{1.0f, 1.0f, 1.0f};
};
