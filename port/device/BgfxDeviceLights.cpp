// Device records of the engine's lights. Record indices are handed out once
// per light and returned when the light is destroyed; a commit rebuilds the
// device light set from the queue.
#include "port/device/BgfxDeviceLights.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

#include "engine/RpLight.h"
#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "port/device/BgfxD3D9Lights.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxD3D9Transforms.h"

// Collects the lights of a render pass and commits them to the device together. The global pass
// clears this ambient sum, adds the ambient lights to it and queues the directional ones;
// _rwD3D9LightLocalEnable queues point and spot lights. Queueing stores a filled light under the
// light's record index, and _rwD3D9LightsEnable then sends the queue to device slots, empties it
// and hands over the ambient sum. The plugin must be attached first, since each light's index and
// attenuation factors live in its plugin data.
float AmbientSaturated[4] = {0, 0, 0, 1};

namespace bgfxdevicelights_detail {

constexpr uint32_t kLightPluginId = 0x505;
constexpr uint32_t kDeviceLights = 8;
constexpr DWORD kLightsRsLighting = 137;
constexpr DWORD kLightsRsAmbient = 139;
constexpr float kLightsPi = 3.1415927f;

// State shared by the whole light path. records is addressed by record index, queue lists the
// indices chosen for the next commit, and previous is how many slots the last commit used.
struct Lights {
    int32_t pluginOffset = -1;
    std::vector<D3DLIGHT9> records;
    // Counts the indices handed out so far, including those now waiting in freed.
    int32_t allocated = 0;
    std::vector<int32_t> freed;
    std::vector<int32_t> queue;
    std::vector<int32_t> spare;
    uint32_t previous = 0;
    bool limitEight = false;
    D3DLIGHT9 directional{};
    D3DLIGHT9 local{};
};

Lights& lights()
{
    static Lights l;
    return l;
}

// Fills the starting values copied into each new record. The local template has no Type yet,
// because _rwD3D9LightLocalEnable picks it per light.
void resetTemplates()
{
    Lights& l = lights();
    l.directional = D3DLIGHT9{};
    l.directional.Type = 3;
    l.directional.Diffuse[3] = 1.0f;
    l.local = D3DLIGHT9{};
    l.local.Diffuse[3] = 1.0f;
    l.local.Falloff = 1.0f;
}

void resetAll()
{
    Lights& l = lights();
    // The plugin offset comes from the attach, not from opening, so it must survive; without it
    // BgfxLightDataOf returns null and no light can be enabled.
    const int32_t offset = l.pluginOffset;
    l = Lights{};
    l.pluginOffset = offset;
    AmbientSaturated[0] = AmbientSaturated[1] = AmbientSaturated[2] = 0.0f;
    AmbientSaturated[3] = 1.0f;
}

// Gives a light its index on first use, with -1 meaning none yet. The index returned last is
// reused first: with 2 and then 5 freed, the next light gets 5.
int32_t recordIndexOf(BgfxLightData& d)
{
    Lights& l = lights();
    if (d.index == -1) {
        if (!l.freed.empty()) {
            d.index = l.freed.back();
            l.freed.pop_back();
        } else {
            d.index = l.allocated++;
        }
    }
    return d.index;
}

void storeAndQueue(int32_t index, const D3DLIGHT9& record)
{
    Lights& l = lights();
    try {
        // Grows past the index in steps, so index 0 on an empty list makes 16 records.
        if (size_t(index) >= l.records.size())
            l.records.resize(size_t(index) + 16);
        l.records[size_t(index)] = record;
    } catch (const std::bad_alloc&) {
    }
    // If memory runs out the light is missing from this pass, and the exception does not reach the
    // engine.
    try {
        if (l.queue.size() == l.queue.capacity())
            l.queue.reserve(l.queue.capacity() + 8);
        l.queue.push_back(index);
    } catch (const std::bad_alloc&) {
    }
}

// Leaves Diffuse[3] alone, so the 1 from the template remains.
void colourOf(const RpLight* light, D3DLIGHT9& r)
{
    r.Diffuse[0] = light->color.red;
    r.Diffuse[1] = light->color.green;
    r.Diffuse[2] = light->color.blue;
}

void copy3(float* out, const RwV3d& v)
{
    out[0] = v.x, out[1] = v.y, out[2] = v.z;
}

void* constructLight(void* object, int32_t offset, int32_t)
{
    auto* d = reinterpret_cast<BgfxLightData*>(static_cast<char*>(object) + offset);
    *d = BgfxLightData{-1, 1.0f, 0.0f, 5.0f};
    return object;
}

void* copyLight(void* dst, const void* src, int32_t offset, int32_t)
{
    std::memcpy(static_cast<char*>(dst) + offset, static_cast<const char*>(src) + offset, sizeof(BgfxLightData));
    return dst;
}

void* destroyLight(void* object, int32_t offset, int32_t)
{
    auto* d = reinterpret_cast<BgfxLightData*>(static_cast<char*>(object) + offset);
    // A light that was never enabled has no index to give back.
    if (d->index == -1)
        return object;
    Lights& l = lights();
    // Tests whether other indices are still in use. With 3 allocated and 2 already freed, this is
    // the last one, so the list is released and numbering restarts at 0.
    if (int64_t(l.freed.size()) < int64_t(l.allocated) - 1) {
        try {
            if (l.freed.size() == l.freed.capacity())
                l.freed.reserve(l.freed.capacity() + 256);
            l.freed.push_back(d->index);
        } catch (const std::bad_alloc&) {
        }
    } else {
        std::vector<int32_t>().swap(l.freed);
        l.allocated = 0;
    }
    d->index = -1;
    return object;
}

} // namespace bgfxdevicelights_detail

using namespace bgfxdevicelights_detail;

BgfxLightData* BgfxLightDataOf(RpLight* light)
{
    const int32_t offset = lights().pluginOffset;
    if (!light || offset < 0)
        return nullptr;
    return reinterpret_cast<BgfxLightData*>(reinterpret_cast<char*>(light) + offset);
}

// The pointer stays valid until the record list grows or is reset.
const D3DLIGHT9* BgfxDeviceLightRecord(int32_t index)
{
    const Lights& l = lights();
    return index >= 0 && size_t(index) < l.records.size() ? &l.records[size_t(index)] : nullptr;
}

namespace bgfxdevicelights_detail {

void resetAmbient()
{
    AmbientSaturated[0] = AmbientSaturated[1] = AmbientSaturated[2] = 0.0f;
    AmbientSaturated[3] = 1.0f;
}

// One global light of the pass: true when it counts.
bool globalStep(RpLight* light, uint32_t mask, bool directionals)
{
    if (!light || !(light->object.object.objectFlags & mask))
        return false;
    // A light in the global list that is not directional is treated as ambient.
    if (RpLightGetType(light) == LightDirectional) {
        if (!directionals)
            return false;
        _rwD3D9LightDirectionalEnable(light);
        return true;
    }
    // The sum is not clamped here: reds of 0.7 and 0.6 give 1.3.
    AmbientSaturated[0] += light->color.red;
    AmbientSaturated[1] += light->color.green;
    AmbientSaturated[2] += light->color.blue;
    return true;
}

int32_t globalResult(bool used)
{
    if (used)
        return 1;
    RwD3D9SetRenderState(kLightsRsAmbient, 0);
    return 0;
}

} // namespace bgfxdevicelights_detail

int32_t BgfxD3D9LightsGlobalEnableFrom(std::span<RpLight* const> globalLights, uint32_t mask)
{
    resetAmbient();
    bool used = false;
    // The step is called before the "or" with used, so a light is not skipped once an earlier one
    // has counted.
    for (RpLight* light : globalLights)
        used = globalStep(light, mask, true) || used;
    return globalResult(used);
}

int32_t BgfxD3D9LightsGlobalEnableIn(RpWorld* world, uint32_t mask, bool directionals)
{
    resetAmbient();
    bool used = false;
    // A null world counts as one without lights, so the ambient render state is cleared.
    if (world) {
        RwLinkList* list = &world->directionalLightList;
        // The links sit inside the lights, and the offset of inWorld leads from a link back to its
        // light.
        for (RwLLLink* k = rwLinkListGetFirstLLLink(list); k != rwLinkListGetTerminator(list); k = k->next)
            used = globalStep(rwLLLinkGetData<RpLight>(k, offsetof(RpLight, inWorld)), mask, directionals) || used;
    }
    return globalResult(used);
}

extern "C" {

int32_t _rwD3D9LightsGlobalEnable(uint32_t mask)
{
    return BgfxD3D9LightsGlobalEnableIn(
        RwEngineInstance ? static_cast<RpWorld*>(RwEngineInstance->currentWorld) : nullptr, mask, true);
}

int32_t _rpD3D9LightPluginAttach(void)
{
    const int32_t offset = RpLightRegisterPlugin(int32_t(sizeof(BgfxLightData)), kLightPluginId, &constructLight,
                                                 &destroyLight, &copyLight);
    lights().pluginOffset = offset;
    return offset >= 0;
}

int32_t _rwD3D9LightsOpen(void)
{
    resetAll();
    // resetAll turns the limit off and blanks the templates, so both must be set after it.
    lights().limitEight = true;
    resetTemplates();
    return 1;
}

void _rwD3D9LightsClose(void)
{
    resetAll();
}

int32_t _rwD3D9LightDirectionalEnable(RpLight* light)
{
    BgfxLightData* d = BgfxLightDataOf(light);
    if (!d)
        return 0;
    const int32_t index = recordIndexOf(*d);
    D3DLIGHT9 r = lights().directional;
    colourOf(light, r);
    // Without a frame the direction stays at the template's zero.
    if (RwFrame* f = RpLightGetFrame(light))
        copy3(r.Direction, RwFrameGetLTM(f)->at);
    storeAndQueue(index, r);
    return 1;
}

int32_t _rwD3D9LightLocalEnable(RpLight* light)
{
    BgfxLightData* d = BgfxLightDataOf(light);
    if (!d)
        return 0;
    const int32_t index = recordIndexOf(*d);
    const float radius = light->radius;
    // A zero radius would divide by zero below, so the light is not queued, though it keeps its
    // index.
    if (radius == 0.0f)
        return 0;
    D3DLIGHT9 r = lights().local;
    colourOf(light, r);
    RwMatrix* ltm = RpLightGetFrame(light) ? RwFrameGetLTM(RpLightGetFrame(light)) : nullptr;
    if (ltm)
        copy3(r.Position, ltm->pos);
    r.Range = radius;
    // The factors are scaled so the falloff follows the radius. With constant 1, linear 0,
    // quadratic 5 and radius 10 the terms are 1, 0 and 0.05, which leaves 1/6 of the light at
    // distance 10.
    r.Attenuation0 = d->constant;
    r.Attenuation1 = d->linear / radius;
    r.Attenuation2 = d->quadratic / (radius * radius);
    switch (RpLightGetType(light)) {
    case LightPoint: r.Type = 1; break;
    case LightSpot:
        r.Type = 2;
        // The engine's cone angle is measured from the axis, while Direct3D's Phi spans the full
        // cone, hence the doubling.
        r.Phi = 2.0f * RpLightGetConeAngle(light);
        // An inner cone equal to the outer gives a hard edge; from pi upwards it is kept slightly
        // smaller. The soft spot below leaves Theta at 0, so it fades from the axis outwards.
        r.Theta = r.Phi < kLightsPi ? r.Phi : r.Phi - 0.001f;
        break;
    case LightSoftSpot:
        r.Type = 2;
        r.Phi = 2.0f * RpLightGetConeAngle(light);
        break;
    default: return 0;
    }
    if (r.Type == 2 && ltm)
        copy3(r.Direction, ltm->at);
    storeAndQueue(index, r);
    return 1;
}

void _rwD3D9LightsEnable(int32_t enable, int32_t)
{
    if (!enable) {
        RwD3D9SetRenderState(kLightsRsLighting, 0);
        return;
    }
    Lights& l = lights();
    uint32_t count = uint32_t(l.queue.size());
    // With ten lights queued, the first eight are sent and the last two dropped.
    if (l.limitEight && count > kDeviceLights)
        count = kDeviceLights;
    // Turns off slots left over from the last commit: with 5 used before and 2 now, slots 2, 3 and
    // 4.
    for (uint32_t i = count; i < l.previous; ++i)
        RwD3D9EnableLight(i, 0);
    // The device slot is the position in the queue, not the record index.
    for (uint32_t i = 0; i < count; ++i) {
        if (const D3DLIGHT9* r = BgfxDeviceLightRecord(l.queue[i])) {
            RwD3D9SetLight(i, r);
            RwD3D9EnableLight(i, 1);
        }
    }
    // clear keeps the capacity, so later passes can reuse both buffers without allocating.
    l.queue.swap(l.spare);
    l.previous = count;
    l.queue.clear();
    l.spare.clear();
    // Must come before the surfaces are set, as RwD3D9SetSurfaceProperties multiplies this colour
    // into the material.
    RwBgfxD3D9SetAmbientSaturated(AmbientSaturated);
    RwD3D9SetRenderState(kLightsRsLighting, 1);
}

} // extern "C"
