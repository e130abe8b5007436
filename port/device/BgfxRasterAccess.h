// What the device's state and immediate-mode code needs to know of a raster:
// its GPU-layer texture id and whether its pixels carry alpha. The device
// rasters fill these in; until a raster has a device extension both answer
// "none".
#pragma once

#include <cstdint>

unsigned BgfxRasterTextureIdOf(const void* raster);
bool BgfxRasterHasAlpha(const void* raster);
