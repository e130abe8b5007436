// Device plug-ins of the world plug-in and the platform atomic and
// world-sector pipelines.
#include "port/device/BgfxPlatformPipelines.h"

#include <cstring>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldSector.h"
#include "engine/RwEngine.h"
#include "engine/RxPipeline.h"
#include "port/device/BgfxAtomicAllInOne.h"
#include "port/device/BgfxDeviceLights.h"
#include "port/device/BgfxTnl.h"
#include "port/device/BgfxWorldSectorAllInOne.h"

namespace bgfxplatformpipelines_detail {

constexpr uint32_t kUsageFlagsPluginId = 0x50F;
constexpr uint32_t kPipelinePluginId = 2;

// Both offsets stay -1 until their registration succeeds, and wordAt reads a negative offset as
// "not attached". Zero can't serve as that mark, because it passes the test in wordAt as a real
// offset.
struct Platform {
    int32_t geometryOffset = -1;
    int32_t sectorOffset = -1;
    int32_t moduleCount = 0;
};

Platform& platform()
{
    static Platform p;
    return p;
}

// Paired with moduleClose, so BgfxUsageFlagModuleCount returns to zero once every open has had its
// close.
void* moduleOpen(void* instance, int32_t, int32_t)
{
    ++platform().moduleCount;
    return instance;
}

void* moduleClose(void* instance, int32_t, int32_t)
{
    --platform().moduleCount;
    return instance;
}

// Registered as both constructor and destructor of the word, for geometry and for sectors alike.
// The offset counts bytes from the start of the object.
void* clearWord(void* object, int32_t offset, int32_t)
{
    std::memset(static_cast<char*>(object) + offset, 0, sizeof(uint32_t));
    return object;
}

void* copyWord(void* dst, const void* src, int32_t offset, int32_t)
{
    std::memcpy(static_cast<char*>(dst) + offset, static_cast<const char*>(src) + offset, sizeof(uint32_t));
    return dst;
}

// Builds a pipeline of one fragment holding one node; the null after the node ends the node list.
// If locking, adding or unlocking fails, the half-built pipeline is destroyed here, so the caller
// gets either a finished pipeline or null and has nothing to release.
RxPipeline* pipelineOf(RxNodeDefinition* node)
{
    RxPipeline* p = RxPipelineCreate();
    if (!p)
        return nullptr;
    p->pluginId = kPipelinePluginId;
    uint32_t first = 0;
    if (!RxPipelineLock(p) || !RxLockedPipeAddFragment(p, &first, node, nullptr) || !RxLockedPipeUnlock(p)) {
        _rxPipelineDestroy(p);
        return nullptr;
    }
    return p;
}

uint32_t* wordAt(void* object, int32_t offset)
{
    return object && offset >= 0 ? reinterpret_cast<uint32_t*>(static_cast<char*>(object) + offset) : nullptr;
}

// The slot is cleared before the default is reset, since resetting to none
// installs whatever the slot holds.
void dropPipeline(RxPipeline** slot, RxPipeline* (*setDefault)(RxPipeline*))
{
    // The pointer is saved first because clearing the slot would lose it. Destruction comes last,
    // after the default has been moved off this pipeline. An empty slot just resets the default.
    RxPipeline* p = *slot;
    *slot = nullptr;
    setDefault(nullptr);
    if (p)
        _rxPipelineDestroy(p);
}

} // namespace bgfxplatformpipelines_detail

using namespace bgfxplatformpipelines_detail;

uint32_t* BgfxGeometryUsageFlags(RpGeometry* g)
{
    return wordAt(g, platform().geometryOffset);
}

uint32_t* BgfxWorldSectorUsageFlags(RpWorldSector* sector)
{
    return wordAt(sector, platform().sectorOffset);
}

int32_t BgfxUsageFlagModuleCount()
{
    return platform().moduleCount;
}

extern "C" {

// Each offset is stored only after its own registration succeeds. If the sector step fails,
// sectorOffset is still -1 and BgfxWorldSectorUsageFlags keeps returning null.
int32_t _rpD3D9UsageFlagPluginAttach(void)
{
    if (RwEngineRegisterPlugin(0, kUsageFlagsPluginId, &moduleOpen, &moduleClose) < 0)
        return 0;
    const int32_t offset =
        RpGeometryRegisterPlugin(sizeof(uint32_t), kUsageFlagsPluginId, &clearWord, &clearWord, &copyWord);
    if (offset < 0)
        return 0;
    platform().geometryOffset = offset;
    const int32_t sectorOffset =
        RpWorldSectorRegisterPlugin(sizeof(uint32_t), kUsageFlagsPluginId, &clearWord, &clearWord, &copyWord);
    if (sectorOffset < 0)
        return 0;
    platform().sectorOffset = sectorOffset;
    return 1;
}

// The light plug-in goes first; when it fails, the usage-flags plug-in is not registered at all.
int32_t _rxWorldDevicePluginAttach(void)
{
    return _rpD3D9LightPluginAttach() && _rpD3D9UsageFlagPluginAttach();
}

// Zero also stands for a null geometry or an unattached plug-in, so a caller that must tell these
// from "no flags set" needs BgfxGeometryUsageFlags.
uint32_t RpD3D9GeometryGetUsageFlags(const RpGeometry* g)
{
    const uint32_t* w = BgfxGeometryUsageFlags(const_cast<RpGeometry*>(g));
    return w ? *w : 0;
}

uint32_t RpD3D9WorldSectorGetUsageFlags(const RpWorldSector* sector)
{
    const uint32_t* w = BgfxWorldSectorUsageFlags(const_cast<RpWorldSector*>(sector));
    return w ? *w : 0;
}

// There is nothing to build for materials, so this reports success and its destroy counterpart is
// empty.
int32_t _rpCreatePlatformMaterialPipelines(void)
{
    return 1;
}

void _rpDestroyPlatformMaterialPipelines(void) {}

int32_t _rpCreatePlatformAtomicPipelines(void)
{
    RxPipeline* p = pipelineOf(RxNodeDefinitionGetD3D9AtomicAllInOne());
    if (!p)
        return 0;
    *_rpWorldPlatformAtomicPipelineSlot() = p;
    RpAtomicSetDefaultPipeline(p);
    // The pipeline is already in the slot and set as the default by now, so a failure here has to
    // take both back before returning 0.
    if (!_rwD3D9LightsOpen() || !_rwBgfxTnlOpen()) {
        dropPipeline(_rpWorldPlatformAtomicPipelineSlot(), &RpAtomicSetDefaultPipeline);
        return 0;
    }
    return 1;
}

// Undoes the creation in reverse: transform-and-light layer, then lights, then the pipeline.
void _rpDestroyPlatformAtomicPipelines(void)
{
    _rwBgfxTnlClose();
    _rwD3D9LightsClose();
    dropPipeline(_rpWorldPlatformAtomicPipelineSlot(), &RpAtomicSetDefaultPipeline);
}

int32_t _rpCreatePlatformWorldSectorPipelines(void)
{
    RxPipeline* p = pipelineOf(RxNodeDefinitionGetD3D9WorldSectorAllInOne());
    if (!p)
        return 0;
    *_rpWorldPlatformSectorPipelineSlot() = p;
    RpWorldSetDefaultSectorPipeline(p);
    return 1;
}

void _rpDestroyPlatformWorldSectorPipelines(void)
{
    dropPipeline(_rpWorldPlatformSectorPipelineSlot(), &RpWorldSetDefaultSectorPipeline);
}

} // extern "C"
