// Light records from their free list, setters and the light chunk.
#include "engine/RpLight.h"

#include <cmath>
#include <cstring>

#include "engine/RpMaterial.h"
#include "engine/RwEngine.h"
#include "engine/RwStream.h"

// Creates, changes, reads and releases lights, whose records come from one free list. The registry
// starts from the size of RpLight rounded up to a multiple of 8, and plug-ins enlarge it through
// RpLightRegisterPlugin. _rpLightOpen then fixes the entry size from that total, so plug-ins have
// to be registered before it runs, and RpLightCreate returns nullptr until it has. Reading from a
// stream goes through RpLightCreate and RpLightSetColor, then lets the plug-ins read their own
// chunks. _rpLightClose releases lights still in use before it destroys the list.
RwPluginRegistry lightTKList = rwPluginRegistryMake(static_cast<int32_t>((sizeof(RpLight) + 7) & ~size_t{7}));

namespace rplight_detail {
RwFreeList* freeList = nullptr;
RwFreeList listRecord;

// Exact comparison of the three colour channels; alpha is not considered.
uint8_t greyFlag(const RwRGBAReal& c)
{
    return (c.red == c.green && c.green == c.blue) ? 1 : 0;
}

// Does the work of RpLightDestroy without returning the entry, because _rpLightClose destroys the
// whole list right after the walk.
void release(void* entry, void*)
{
    auto* light = static_cast<RpLight*>(entry);
    _rwPluginRegistryDeInitObject(&lightTKList, light);
    _rwObjectHasFrameReleaseFrame(light);
}
} // namespace rplight_detail

RpLight* RpLightCreate(int32_t type)
{
    if (rplight_detail::freeList == nullptr)
        return nullptr;
    auto* light = static_cast<RpLight*>(RwFreeListAlloc(rplight_detail::freeList, 0x30005));
    if (light == nullptr)
        return nullptr;
    std::memset(light, 0, sizeof(RpLight));
    light->object.object.type = rpLIGHT;
    // Only the low 8 bits of the type are kept, which is enough for RpLightType values up to 0x82.
    light->object.object.subType = static_cast<uint8_t>(type);
    light->object.object.objectFlags = LightLightsAtomics | LightLightsWorld;
    light->object.sync = &LightSync;
    rwLLLinkInitialize(&light->object.frameLink);
    light->color = RwRGBAReal{1, 1, 1, 1};
    // Holds the grey flag for the white colour set above, the same value RpLightSetColor would
    // work out.
    light->object.object.syncFlags = 1;
    rwLinkListInitialize(&light->WorldSectorsInLight);
    rwLLLinkInitialize(&light->inWorld);
    // One behind the engine's count, so a new light does not look already handled in the current
    // light frame. A count of 0 wraps to 65535.
    light->lightFrame = static_cast<uint16_t>(RwEngineInstance->lightFrameCount - 1);
    // Plug-in data is set up last, when the light's own fields are ready. On failure the entry
    // goes straight back to the list.
    if (_rwPluginRegistryInitObject(&lightTKList, light) == nullptr) {
        RwFreeListFree(rplight_detail::freeList, light);
        return nullptr;
    }
    return light;
}

int32_t RpLightDestroy(RpLight* light)
{
    _rwPluginRegistryDeInitObject(&lightTKList, light);
    _rwObjectHasFrameReleaseFrame(light);
    RwFreeListFree(rplight_detail::freeList, light);
    return 1;
}

RpLight* RpLightSetRadius(RpLight* light, float radius)
{
    light->radius = radius;
    // A new radius changes what the light reaches, so its frame is told to update the attached
    // objects. Without a frame the value is just stored.
    if (RwFrame* frame = RpLightGetFrame(light))
        RwFrameUpdateObjects(frame);
    return light;
}

RpLight* RpLightSetColor(RpLight* light, const RwRGBAReal* color)
{
    light->color = *color;
    // The grey flag has to follow every colour change, so colours should be set here and not by
    // writing the field.
    light->object.object.syncFlags = rplight_detail::greyFlag(*color);
    return light;
}

RpLight* RpLightSetConeAngle(RpLight* light, float angle)
{
    // Accepts 0 up to a quarter turn in radians; outside that range the light keeps its old angle
    // and nullptr is returned.
    if (angle < 0.0f || angle > 1.5707964f)
        return nullptr;
    light->minusCosAngle = static_cast<float>(-std::cos(static_cast<double>(angle)));
    return light;
}

float RpLightGetConeAngle(const RpLight* light)
{
    // Undoes the stored form: an angle of 1.0472 is kept as about -0.5, and acos(0.5) gives 1.0472
    // again.
    return std::acos(-light->minusCosAngle);
}

RpLight* RpLightSetFrame(RpLight* light, RwFrame* frame)
{
    _rwObjectHasFrameSetFrame(light, frame);
    return light;
}

RwObjectHasFrame* LightSync(RwObjectHasFrame* light)
{
    return light;
}

int32_t RpLightRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                              RwPluginObjectDestructor destructor, RwPluginObjectCopy copy)
{
    return _rwPluginRegistryAddPlugin(&lightTKList, size, pluginId, constructor, destructor, copy);
}

int32_t RpLightRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                    RwPluginDataChunkWriteCallBack writeCallback,
                                    RwPluginDataChunkGetSizeCallBack sizeCallback)
{
    return _rwPluginRegistryAddPluginStream(&lightTKList, pluginId, readCallback, writeCallback, sizeCallback);
}

RpLight* RpLightStreamRead(RwStream* stream)
{
    uint32_t length = 0;
    if (!_rpStreamFindVersionedChunk(stream, rwID_STRUCT, &length))
        return nullptr;
    // A longer body is refused: its tail would be taken for the next chunk.
    if (length > 24)
        return nullptr;
    // Zeroed first, so a body shorter than 24 bytes leaves its missing tail as zeros.
    float body[6] = {};
    if (RwStreamRead(stream, body, length) != length)
        return nullptr;
    uint32_t word = 0;
    // The last four bytes are an integer, not a float, so their bits are copied. Bits 16 to 23
    // hold the type and the low 8 bits the flags: 0x00800003 gives type 0x80 (point) and flags 3.
    std::memcpy(&word, &body[5], 4);
    RpLight* light = RpLightCreate(static_cast<int32_t>((word >> 16) & 0xFF));
    if (light == nullptr)
        return nullptr;
    light->radius = body[0];
    const RwRGBAReal colour{body[1], body[2], body[3], 1.0f};
    RpLightSetColor(light, &colour);
    // The file holds the negated cosine itself, so it is stored without passing through
    // RpLightSetConeAngle.
    light->minusCosAngle = body[4];
    light->object.object.objectFlags = static_cast<uint8_t>(word & 0xFF);
    if (!_rwPluginRegistryReadDataChunks(&lightTKList, stream, light)) {
        RpLightDestroy(light);
        return nullptr;
    }
    return light;
}

void* _rpLightOpen(void* instance, int32_t offset, int32_t size)
{
    rplight_detail::freeList =
        RwFreeListCreateAndPreallocateSpace(lightTKList.sizeOfObject, 32, 4, 1, &rplight_detail::listRecord, 0x40005);
    return rplight_detail::freeList ? instance : nullptr;
}

void* _rpLightClose(void* instance, int32_t offset, int32_t size)
{
    if (rplight_detail::freeList) {
        // The destructors of plug-ins and the release from frames need live entries, so this walk
        // comes before the list is destroyed.
        RwFreeListForAllUsed(rplight_detail::freeList, &rplight_detail::release, nullptr);
        RwFreeListDestroy(rplight_detail::freeList);
    }
    rplight_detail::freeList = nullptr;
    return instance;
}
