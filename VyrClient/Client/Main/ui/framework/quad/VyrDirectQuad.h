// One textured quad drawn straight through the engine's 2-D primitive as a
// strip of four: top-left, bottom-left, top-right, bottom-right, each corner
// half a pixel up and left so that texels meet pixels.
#pragma once
#include <cstdint>

#include "engine/types/RwIm2DVertex.h"
#include "gui/core/CRectangle.h"

struct PlaneSnapShot;

struct SVyrDirectQuad {
    RwIm2DVertex aVertex[4] = {};
};

// Colour with alpha in the top byte, then red, green, blue.
std::uint32_t Vyr_QuadColour(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
void Vyr_QuadPositions(SVyrDirectQuad& quad, const CRectangle& rect);
// Positions, UVs (v flipped when asked) and colour of a plane.
void Vyr_QuadFromPlane(SVyrDirectQuad& quad, const PlaneSnapShot& plane, bool flipV);
// The engine raster (or none) on stage 0, then the strip.
void Vyr_DrawQuad(const SVyrDirectQuad& quad, void* raster);
