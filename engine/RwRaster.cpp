// Raster records from a free list; every pixel operation goes to the device.
#include "engine/RwRaster.h"

#include <cstring>

#include "engine/RwEngine.h"
#include "engine/RwResources.h"

// The base size is rounded up to 8 so that plug-in data starts aligned: a record of 60 bytes would
// put the first plug-in at 64.
RwPluginRegistry rasterTKList = rwPluginRegistryMake(static_cast<int32_t>((sizeof(RwRaster) + 7) & ~size_t{7}));

namespace rwraster_detail {
// The raster module's part of the engine instance, found through moduleOffset.
struct RasterModule {
    RwFreeList* rasterFreeList;
};
int32_t moduleOffset = -1;
int32_t moduleOpens = 0;
RwFreeList rasterListRecord;

// Valid only between open and close, since the offset is set by _rwRasterOpen.
RwFreeList* freeList()
{
    return rwEngineModuleData<RasterModule>(moduleOffset)->rasterFreeList;
}
} // namespace rwraster_detail

RwRaster* RwRasterCreate(int32_t width, int32_t height, int32_t depth, int32_t flags)
{
    auto* raster = static_cast<RwRaster*>(RwFreeListAlloc(rwraster_detail::freeList(), 0x30407));
    if (raster == nullptr)
        return nullptr;
    // Clears the base record alone; the bytes behind it belong to the plug-ins, whose constructors
    // run further down.
    std::memset(raster, 0, sizeof(RwRaster));
    raster->width = width;
    raster->height = height;
    raster->depth = depth;
    // A new raster is its own parent, so the parent pointer is not null here.
    raster->parent = raster;
    // The low three bits are kept as the type: 0x84 gives 4, a texture. The device still receives
    // the full flags.
    raster->type = static_cast<uint8_t>(flags & rwRASTERTYPEMASK);
    // The device goes before the plug-ins, so when it refuses, returning the record undoes
    // everything.
    if (!rwStandardFunction(rwSTANDARDRASTERCREATE, nullptr, raster, flags)) {
        RwFreeListFree(rwraster_detail::freeList(), raster);
        return nullptr;
    }
    _rwPluginRegistryInitObject(&rasterTKList, raster);
    return raster;
}

// Undoes creation backwards: the plug-ins' destructors run while the device surface still exists.
int32_t RwRasterDestroy(RwRaster* raster)
{
    _rwPluginRegistryDeInitObject(&rasterTKList, raster);
    rwStandardFunction(rwSTANDARDRASTERDESTROY, nullptr, raster, 0);
    RwFreeListFree(rwraster_detail::freeList(), raster);
    return 1;
}

uint8_t* RwRasterLock(RwRaster* raster, uint8_t level, int32_t lockMode)
{
    uint8_t* pixels = nullptr;
    // The level travels in the bits above the lock mode: level 2 with mode 0x2 gives 0x202.
    if (!rwStandardFunction(rwSTANDARDRASTERLOCK, &pixels, raster, lockMode + static_cast<int32_t>(level) * 256)) {
        return nullptr;
    }
    return pixels;
}

RwRaster* RwRasterUnlock(RwRaster* raster)
{
    rwStandardFunction(rwSTANDARDRASTERUNLOCK, nullptr, raster, 0);
    return raster;
}

int32_t RwRasterGetNumLevels(RwRaster* raster)
{
    // Without the mipmap bit there is one level and the device is not asked. A failed query gives
    // -1, so callers must not use the result as a count unchecked.
    if (!(raster->format & 0x80))
        return 1;
    int32_t levels = 0;
    if (!rwStandardFunction(rwSTANDARDRASTERGETMIPLEVELS, &levels, raster, 0))
        return -1;
    return levels;
}

// The purge marks a frame boundary for the resource arena: entries used until now become the older
// ones, evicted first. It happens even if the device then fails to show the raster.
RwRaster* RwRasterShowRaster(RwRaster* raster, void* deviceHandle, uint32_t flags)
{
    _rwResourcesPurge();
    if (!rwStandardFunction(rwSTANDARDRASTERSHOWRASTER, raster, deviceHandle, static_cast<int32_t>(flags))) {
        return nullptr;
    }
    return raster;
}

int32_t RwRasterRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                               RwPluginObjectDestructor destructor, RwPluginObjectCopy copy)
{
    return _rwPluginRegistryAddPlugin(&rasterTKList, size, pluginId, constructor, destructor, copy);
}

void* _rwRasterOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rwraster_detail;
    moduleOffset = offset;
    auto* module = reinterpret_cast<RasterModule*>(static_cast<char*>(instance) + offset);
    // The record size is read here, so every raster plug-in must have registered before the engine
    // opens this module.
    module->rasterFreeList =
        RwFreeListCreateAndPreallocateSpace(rasterTKList.sizeOfObject, 128, 4, 1, &rasterListRecord, 0x40407);
    if (module->rasterFreeList == nullptr)
        return nullptr;
    ++moduleOpens;
    return instance;
}

void* _rwRasterClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rwraster_detail;
    auto* module = reinterpret_cast<RasterModule*>(static_cast<char*>(instance) + offset);
    if (module->rasterFreeList)
        RwFreeListDestroy(module->rasterFreeList);
    module->rasterFreeList = nullptr;
    --moduleOpens;
    return instance;
}
