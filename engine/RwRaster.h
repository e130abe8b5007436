// Rasters: the engine's small record around a device surface. Pixels,
// formats, locking and presentation are the device's, reached through the
// standard functions.
#pragma once

#include <cstdint>

#include "engine/RwPlugin.h"

struct RwRaster {
    RwRaster* parent;
    uint8_t* cpPixels;
    uint8_t* palette;
    int32_t width;
    int32_t height;
    int32_t depth;
    int32_t stride;
    int16_t nOffsetX;
    int16_t nOffsetY;
    uint8_t cType;
    uint8_t cFlags;
    uint8_t privateFlags;
    uint8_t cFormat;
    uint8_t* originalPixels;
    int32_t originalWidth;
    int32_t originalHeight;
    int32_t originalStride;
};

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
    rwRASTERFORMATAUTOMIPMAP = 0x1000,
    rwRASTERFORMATPAL8 = 0x2000,
    rwRASTERFORMATPAL4 = 0x4000,
    rwRASTERFORMATMIPMAP = 0x8000,
};

enum RwRasterLockMode : int32_t {
    rwRASTERLOCKWRITE = 0x1,
    rwRASTERLOCKREAD = 0x2,
    rwRASTERLOCKNOFETCH = 0x4,
};

extern RwPluginRegistry rasterTKList;

RwRaster* RwRasterCreate(int32_t width, int32_t height, int32_t depth, int32_t flags);
int32_t RwRasterDestroy(RwRaster* raster);
uint8_t* RwRasterLock(RwRaster* raster, uint8_t level, int32_t lockMode);
RwRaster* RwRasterUnlock(RwRaster* raster);
int32_t RwRasterGetNumLevels(RwRaster* raster);
RwRaster* RwRasterShowRaster(RwRaster* raster, void* deviceHandle, uint32_t flags);
int32_t RwRasterRegisterPlugin(int32_t size, uint32_t pluginID, RwPluginObjectConstructor constructCB,
                               RwPluginObjectDestructor destructCB, RwPluginObjectCopy copyCB);

constexpr int32_t rwRasterModuleDataSize = sizeof(void*);
void* _rwRasterOpen(void* instance, int32_t offset, int32_t size);
void* _rwRasterClose(void* instance, int32_t offset, int32_t size);
