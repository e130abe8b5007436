// Rasters: the engine's small record around a device surface. Pixels,
// formats, locking and presentation are the device's, reached through the
// standard functions.
#pragma once

#include <cstdint>

#include "engine/RwPlugin.h"

// The base record; plug-in data follows it in the same allocation at offsets from rasterTKList.
struct RwRaster {
    RwRaster* parent;
    uint8_t* pixels;
    uint8_t* palette;
    int32_t width;
    int32_t height;
    int32_t depth;
    int32_t stride;
    int16_t offsetX;
    int16_t offsetY;
    uint8_t type;
    uint8_t flags;
    uint8_t privateFlags;
    // One byte, in which bit 0x80 says that the raster has mip levels; this is
    // rwRASTERFORMATMIPMAP shifted down by 8.
    uint8_t format;
    uint8_t* basePixels;
    int32_t baseWidth;
    int32_t baseHeight;
    int32_t baseStride;
};

// Types occupy the bits of rwRASTERTYPEMASK. rwRASTERDONTALLOCATE lies outside it, so it reaches
// the device in the creation flags but is not kept in the raster's type.
enum RwRasterType : int32_t {
    rwRASTERTYPENORMAL = 0,
    rwRASTERTYPEZBUFFER = 1,
    rwRASTERTYPECAMERA = 2,
    rwRASTERTYPETEXTURE = 4,
    rwRASTERTYPECAMERATEXTURE = 5,
    rwRASTERTYPEMASK = 0x7,
    rwRASTERDONTALLOCATE = 0x80,
};

enum RwRasterFormat : int32_t {
    rwRASTERFORMAT8888 = 0x0500,
    rwRASTERFORMAT888 = 0x0600,
    rwRASTERFORMATAUTOMIPMAP = 0x1000,
    rwRASTERFORMATPAL8 = 0x2000,
    rwRASTERFORMATPAL4 = 0x4000,
    rwRASTERFORMATMIPMAP = 0x8000,
};

// Bits that can be combined. They must stay below 0x100, where the mip level begins.
enum RwRasterLockMode : int32_t {
    rwRASTERLOCKWRITE = 0x1,
    rwRASTERLOCKREAD = 0x2,
    rwRASTERLOCKNOFETCH = 0x4,
};

extern RwPluginRegistry rasterTKList;

RwRaster* RwRasterCreate(int32_t width, int32_t height, int32_t depth, int32_t flags);
int32_t RwRasterDestroy(RwRaster* raster);
// Returns null if the device refuses the lock.
uint8_t* RwRasterLock(RwRaster* raster, uint8_t level, int32_t lockMode);
RwRaster* RwRasterUnlock(RwRaster* raster);
int32_t RwRasterGetNumLevels(RwRaster* raster);
RwRaster* RwRasterShowRaster(RwRaster* raster, void* deviceHandle, uint32_t flags);
int32_t RwRasterRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                               RwPluginObjectDestructor destructor, RwPluginObjectCopy copy);

// Must match the module's data in the engine instance, which is a single pointer.
constexpr int32_t rwRasterModuleDataSize = sizeof(void*);
void* _rwRasterOpen(void* instance, int32_t offset, int32_t size);
void* _rwRasterClose(void* instance, int32_t offset, int32_t size);
