// DDS textures read by the device itself: any pixel format the software
// decoders know becomes a 32-bit texture raster, with all its mip levels.
#pragma once

#include <cstdint>

struct RwRaster;
struct RwStream;
struct RwTexture;
struct texload_texture;

extern "C" {

// Reads one DDS file from a stream positioned at its start; a new texture raster or null.
RwRaster* RwD3D9RasterStreamReadDDS(RwStream* stream);
// Finds name + ".dds" along the image path; a new texture or null.
RwTexture* RwD3D9DDSTextureRead(const char* name);

} // extern "C"

bool BrwDdsConAlpha(const texload_texture* decoded, uint32_t pixelFormatFlags, uint32_t alphaMask);
RwTexture* BrwDdsLeerArchivo(const char* textureName, const char* fileName);
