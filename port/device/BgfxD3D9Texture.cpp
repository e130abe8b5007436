// The Direct3D 9 texture entry: stage 0 goes through the engine's texture
// raster, filter and address states; the other stages keep a small cache of
// their sampler states and bind the raster's GPU texture.
#include <array>

#include "engine/RwTexture.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxRasterAccess.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"

namespace bgfxd3d9texture_detail {

// The last sampler values sent for one stage. bindOtherStage sends only differences, so the
// starting values must match what the GPU layer holds after a reset. Entry 0 of the array goes
// unused, because stage 0 compares against the engine shadow.
struct StageCache {
    uint32_t addressU = 1, addressV = 1, filter = 2;
};

std::array<StageCache, 8>& stageCache()
{
    static std::array<StageCache, 8> c;
    return c;
}

// A refused read yields 0. Use it for integer states only: state 1 would write a whole pointer
// into these 32 bits.
uint32_t engineState(int32_t state)
{
    uint32_t v = 0;
    BgfxGetRenderState(state, &v);
    return v;
}

void setEngineIfDifferent(int32_t state, uint32_t value)
{
    if (engineState(state) != value)
        BgfxSetRenderState(state, reinterpret_cast<void*>(uintptr_t(value)));
}

void bindStage0(const RwTexture& t)
{
    // Filter in the low byte, then four bits each for U and V: 0x3106 means filter 6, U 1, V 3. An
    // out-of-range value is refused by the setter and the previous one stays.
    const uint32_t fa = t.filterAddressing;
    setEngineIfDifferent(3, (fa >> 8) & 0xF);
    setEngineIfDifferent(4, (fa >> 12) & 0xF);
    setEngineIfDifferent(9, fa & 0xFF);
    // Has to precede the check below, because binding the raster recomputes the blend state that
    // the check reads.
    BgfxSetRenderState(1, t.raster);
    if (g_DXT1AlphaChecker && t.raster && rwgpuGetShadow()->render[RWGPU_RS_ALPHABLENDENABLE] == 0) {
        // Goes straight to the GPU layer and leaves the engine flags alone, so the next
        // BgfxUpdateAlpha replaces it.
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_ALPHABLENDENABLE, 1);
        rwgpuSetState(RWGPU_KIND_RENDER, 0, RWGPU_RS_ALPHATESTENABLE, engineState(29) != 8 ? 1 : 0);
    }
}

void bindOtherStage(DWORD stage, const RwTexture& t)
{
    static const uint32_t pairs[7][2] = {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 1}, {1, 2}, {2, 2}};
    StageCache& c = stageCache()[stage];
    const uint32_t fa = t.filterAddressing;
    const uint32_t u = (fa >> 8) & 0xF, v = (fa >> 12) & 0xF, filter = fa & 0xFF;
    if (u != c.addressU) {
        c.addressU = u;
        rwgpuSetState(RWGPU_KIND_SAMPLER, stage, RWGPU_SAMP_ADDRESSU, u);
    }
    if (v != c.addressV) {
        c.addressV = v;
        rwgpuSetState(RWGPU_KIND_SAMPLER, stage, RWGPU_SAMP_ADDRESSV, v);
    }
    // The range test keeps the table index in bounds; any other filter leaves the stage's current
    // one in force.
    if (filter >= 1 && filter <= 6 && filter != c.filter) {
        c.filter = filter;
        rwgpuSetState(RWGPU_KIND_SAMPLER, stage, RWGPU_SAMP_MINFILTER, pairs[filter][0]);
        rwgpuSetState(RWGPU_KIND_SAMPLER, stage, RWGPU_SAMP_MAGFILTER, pairs[filter][0]);
        rwgpuSetState(RWGPU_KIND_SAMPLER, stage, RWGPU_SAMP_MIPFILTER, pairs[filter][1]);
    }
    rwgpuSetTexture(stage, t.raster ? BgfxRasterTextureIdOf(t.raster) : 0);
}

} // namespace bgfxd3d9texture_detail

using namespace bgfxd3d9texture_detail;

void BgfxD3D9TextureCacheReset()
{
    stageCache() = {};
}

// Returns 0 only for a stage above 7. A null texture unbinds: on stage 0 through render state 1,
// so the raster and texture alpha in the engine shadow are cleared too, on other stages directly,
// keeping their cached sampler values.
extern "C" int RwD3D9SetTexture(void* texture, DWORD stage)
{
    BrwInit();
    if (stage > 7) {
        BgfxD3D9AddError();
        return 0;
    }
    if (_rwBgfxD3D9DispatchSetTexture(stage, texture))
        return 1;
    const auto* t = static_cast<const RwTexture*>(texture);
    if (stage == 0) {
        if (t)
            bindStage0(*t);
        else
            BgfxSetRenderState(1, nullptr);
    } else if (t) {
        bindOtherStage(stage, *t);
    } else {
        rwgpuSetTexture(stage, 0);
    }
    return 1;
}
