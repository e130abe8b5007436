// Drawable records of the GUI renderer: a textured quad and a triangle.
#pragma once

#include <cstdint>

#include "gui/core/CRectangle.h"

struct PlaneSnapShot {
    CRectangle rtRect;
    uint8_t uRed = 255;
    uint8_t uGreen = 255;
    uint8_t uBlue = 255;
    uint8_t uAlpha = 255;
    float uvLeft = 0.0f;
    float uvTop = 0.0f;
    float uvRight = 1.0f;
    float uvBottom = 1.0f;
    int32_t nBlend = 0;
};

struct TriSnapShot {
    int32_t nX[3] = {0, 0, 0};
    int32_t nY[3] = {0, 0, 0};
    uint8_t uRed = 255;
    uint8_t uGreen = 255;
    uint8_t uBlue = 255;
    uint8_t uAlpha = 255;
    float fU[3] = {0.0f, 0.0f, 0.0f};
    float fV[3] = {0.0f, 0.0f, 0.0f};
};
