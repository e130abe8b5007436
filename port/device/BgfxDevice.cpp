// Device entry: the static device block, the system function's requests, and
// the start sequence that brings up the GPU layer in the state the engine
// expects.
#include "port/device/BgfxDevice.h"

#include <cstring>

#include <SDL3/SDL_video.h>

#include "port/device/BgfxCamera.h"
#include "port/device/BgfxD3D9Dds.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxIm2D.h"
#include "port/device/BgfxIm3D.h"
#include "port/device/BgfxPlatformPipelines.h"
#include "port/device/BgfxRasterAccess.h"
#include "port/device/BgfxSkin.h"
#include "port/device/BgfxToonPipeline.h"
#include "port/device/BgfxVertexBufferManager.h"
#include "port/device/BgfxVertexDeclaration.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"

namespace bgfxdevice_detail {

// The shell reaches the DDS reader through a weak reference, which does not
// pull an archive member by itself: the device entry keeps it linked.
[[gnu::used]] RwTexture* (*const kDdsReader)(const char*) = &RwD3D9DDSTextureRead;

// Settings gathered before the start request and read by start(): the window from request 0, the
// backend from RwBgfxSetBackend, the size from RwBgfxSetDisplaySize. stop() clears started alone,
// so a later start uses the same settings again.
struct DeviceState {
    bool started = false;
    void* window = nullptr;
    int32_t backend = 0;
    int32_t width = 640;
    int32_t height = 480;
    // 0 the window, 1 the same size full screen.
    int32_t mode = 0;
};

DeviceState& deviceState()
{
    static DeviceState s;
    return s;
}

// The single device block. It is initialised by position, so the entries must stay in the member
// order of RwEngineDevice.
RwEngineDevice& bloque()
{
    static RwEngineDevice b{1.0f,
                            &BgfxSystem,
                            0.0f,
                            1.0f,
                            &BgfxSetRenderState,
                            &BgfxGetRenderState,
                            &BgfxIm2DRenderLine,
                            &BgfxIm2DRenderTriangle,
                            &BgfxIm2DRenderPrimitive,
                            &BgfxIm2DRenderIndexedPrimitive,
                            nullptr,
                            nullptr,
                            nullptr,
                            nullptr};
    return b;
}

// Render states travel as unsigned values, so a float is passed by its bit pattern: 1.0f becomes
// 0x3F800000. memcpy avoids breaking the aliasing rules.
uint32_t deviceBits(float f)
{
    uint32_t v;
    std::memcpy(&v, &f, sizeof(v));
    return v;
}

// Puts the layer into a known state after rwgpuInit, which has to have succeeded first. Several
// features are switched off but still given working parameters, so turning on the enable state
// alone is enough to use them.
void defaultState()
{
    auto r = [](RwGpuRenderState id, unsigned v) { rwgpuSetState(RWGPU_KIND_RENDER, 0, id, v); };
    // Fog is off, yet its table mode is already linear, so enabling it later gives linear fog.
    r(RWGPU_RS_FOGENABLE, 0);
    r(RWGPU_RS_FOGTABLEMODE, RWGPU_FOG_LINEAR);
    r(RWGPU_RS_FOGVERTEXMODE, RWGPU_FOG_NONE);
    r(RWGPU_RS_FOGCOLOR, 0);
    r(RWGPU_RS_FOGDENSITY, deviceBits(1.0f));
    r(RWGPU_RS_SHADEMODE, RWGPU_SHADE_GOURAUD);
    r(RWGPU_RS_ZWRITEENABLE, 1);
    r(RWGPU_RS_ZFUNC, RWGPU_CMP_LESSEQUAL);
    r(RWGPU_RS_ZENABLE, 1);
    r(RWGPU_RS_STENCILENABLE, 0);
    r(RWGPU_RS_STENCILFAIL, RWGPU_STENCILOP_KEEP);
    r(RWGPU_RS_STENCILZFAIL, RWGPU_STENCILOP_KEEP);
    r(RWGPU_RS_STENCILPASS, RWGPU_STENCILOP_KEEP);
    r(RWGPU_RS_STENCILFUNC, RWGPU_CMP_ALWAYS);
    r(RWGPU_RS_STENCILREF, 0);
    r(RWGPU_RS_STENCILMASK, 0xFFFFFFFFu);
    r(RWGPU_RS_STENCILWRITEMASK, 0xFFFFFFFFu);
    // Eight stages match the texture and blend stage counts in the capability record.
    for (unsigned stage = 0; stage < 8; ++stage) {
        rwgpuSetTexture(stage, 0);
        rwgpuSetState(RWGPU_KIND_SAMPLER, stage, RWGPU_SAMP_MINFILTER, RWGPU_TEXF_LINEAR);
        rwgpuSetState(RWGPU_KIND_SAMPLER, stage, RWGPU_SAMP_MAGFILTER, RWGPU_TEXF_LINEAR);
        rwgpuSetState(RWGPU_KIND_SAMPLER, stage, RWGPU_SAMP_MIPFILTER, RWGPU_TEXF_NONE);
        rwgpuSetState(RWGPU_KIND_SAMPLER, stage, RWGPU_SAMP_ADDRESSU, RWGPU_TADDRESS_WRAP);
        rwgpuSetState(RWGPU_KIND_SAMPLER, stage, RWGPU_SAMP_ADDRESSV, RWGPU_TADDRESS_WRAP);
        rwgpuSetState(RWGPU_KIND_SAMPLER, stage, RWGPU_SAMP_BORDERCOLOR, 0xFF000000u);
        rwgpuSetState(RWGPU_KIND_SAMPLER, stage, RWGPU_SAMP_MAXANISOTROPY, 1);
        // Stage 0 is left out because BgfxSetImmediateStage0 sets it up further down; disabling it
        // here would be pointless.
        if (stage > 0) {
            rwgpuSetState(RWGPU_KIND_STAGE, stage, RWGPU_TSS_COLOROP, RWGPU_TOP_DISABLE);
            rwgpuSetState(RWGPU_KIND_STAGE, stage, RWGPU_TSS_ALPHAOP, RWGPU_TOP_DISABLE);
        }
    }
    // Source alpha over inverse source alpha is ordinary transparency, ready for when blending is
    // enabled.
    r(RWGPU_RS_SRCBLEND, RWGPU_BLEND_SRCALPHA);
    r(RWGPU_RS_DESTBLEND, RWGPU_BLEND_INVSRCALPHA);
    // With reference 0 the test, once enabled, drops just the pixels whose alpha is 0.
    r(RWGPU_RS_ALPHAFUNC, RWGPU_CMP_GREATER);
    r(RWGPU_RS_ALPHAREF, 0);
    r(RWGPU_RS_ALPHABLENDENABLE, 0);
    r(RWGPU_RS_ALPHATESTENABLE, 0);
    r(RWGPU_RS_LIGHTING, 0);
    r(RWGPU_RS_CULLMODE, RWGPU_CULL_CW);
    BgfxSetImmediateStage0(false);
    r(RWGPU_RS_DIFFUSEMATERIALSOURCE, RWGPU_MCS_MATERIAL);
    r(RWGPU_RS_SPECULARMATERIALSOURCE, RWGPU_MCS_MATERIAL);
    r(RWGPU_RS_AMBIENTMATERIALSOURCE, RWGPU_MCS_MATERIAL);
    r(RWGPU_RS_DITHERENABLE, 1);
    r(RWGPU_RS_SPECULARENABLE, 0);
    r(RWGPU_RS_LOCALVIEWER, 0);
    r(RWGPU_RS_AMBIENT, 0xFFFFFFFFu);
    r(RWGPU_RS_NORMALIZENORMALS, 0);
}

// Brings the layer up first, since the steps after it write states into it. If rwgpuInit fails,
// started stays false and none of the later steps run.
bool start()
{
    DeviceState& d = deviceState();
    // The first field is 3 when there is a window and 0 when there is none, so the device can also
    // be started without a window.
    RwGpuPlatform p{d.window ? 3u : 0u, d.window, nullptr, d.backend};
    if (!rwgpuInit(&p, d.width, d.height))
        return false;
    d.started = true;
    // A camera pointer left from an earlier run must not look like an update in progress.
    dgGGlobals().currentCamera = nullptr;
    BgfxZeroEngineRenderStates();
    defaultState();
    BgfxEngineShadowDefaults();
    RwBgfxD3D9Reset();
    _rwD3D9VertexBufferManagerOpen();
    _rwBgfxD3D9DeviceVivo(1);
    return true;
}

// Undoes start() from the end backwards: the vertex buffers and declarations are closed while the
// layer is still up, and rwgpuShutdown comes last. The started test makes a stop without a start,
// or a second stop, do nothing.
void stop()
{
    DeviceState& d = deviceState();
    if (!d.started)
        return;
    _rwBgfxD3D9DeviceVivo(0);
    _rwD3D9VertexBufferManagerClose();
    _rwBgfxVertexDeclarationsClose();
    rwgpuShutdown();
    d.started = false;
}

// Fills the engine's table of n standard functions; with n of 0 or less nothing is written.
void fillStandard(RwStandardFunc* tabla, int32_t n)
{
    // Each slot first gets the function that answers 0, so no slot is left null. With n = 40,
    // slots 29 to 39 keep it, as does a lower slot for which BgfxStandardFunction returns null.
    for (int32_t i = 0; i < n; ++i)
        tabla[i] = &BgfxNoStandard;
    // The camera and raster slots are filled by the device rasters and camera
    // functions as they are registered.
    for (int32_t i = 0; i < n && i < 29; ++i)
        if (RwStandardFunc f = BgfxStandardFunction(i))
            tabla[i] = f;
}

} // namespace bgfxdevice_detail

using namespace bgfxdevice_detail;

// The globals outlive a stop: start() clears the camera, while the memory functions stay until the
// next register request.
BgfxDeviceGlobals& dgGGlobals()
{
    static BgfxDeviceGlobals g;
    return g;
}

bool BgfxDeviceStarted()
{
    return deviceState().started;
}

extern "C" {

RwEngineDevice* _rwDeviceGetHandle(void)
{
    return &bloque();
}

// The answer 0 tells the engine that the standard function was not carried out.
int32_t BgfxNoStandard(void*, void*, int32_t)
{
    return 0;
}

// The backend is read when start() fills in the platform, so a call made while the device runs
// takes effect at the next start. The entry table is static because the engine is handed its
// address.
int32_t RwBgfxSetBackend(int32_t backend)
{
    deviceState().backend = backend;
    // The engine reaches its device through the entry it is given; the shell
    // calls this before the engine starts, so the device is in place then.
    static const RwDeviceEntry entryPoints{&_rwDeviceGetHandle,
                                       &_rwDeviceRegisterPlugin,
                                       &_rwIm3DCreatePlatformTransformPipeline,
                                       &_rwIm3DDestroyPlatformTransformPipeline,
                                       &_rwIm3DCreatePlatformRenderPipelines,
                                       &_rwIm3DDestroyPlatformRenderPipelines,
                                       &_rxWorldDevicePluginAttach,
                                       &_rpCreatePlatformMaterialPipelines,
                                       &_rpDestroyPlatformMaterialPipelines,
                                       &_rpCreatePlatformAtomicPipelines,
                                       &_rpDestroyPlatformAtomicPipelines,
                                       &_rpCreatePlatformWorldSectorPipelines,
                                       &_rpDestroyPlatformWorldSectorPipelines,
                                       &_rpSkinBgfxOpen,
                                       &_rpSkinBgfxClose,
                                       &RpSkinGetD3D9Pipeline,
                                       &BgfxToonAtomicPipelineCreate,
                                       &BgfxAtomicInstancedVertices,
                                       &BgfxToonWorldSectorPipelineCreate};
    _rwDeviceSetEntry(&entryPoints);
    return backend;
}

void RwBgfxSetDisplaySize(int32_t width, int32_t height)
{
    // Sizes below 1 are ignored and the previous size stays.
    if (width < 1 || height < 1)
        return;
    DeviceState& d = deviceState();
    d.width = width;
    d.height = height;
    // Before the start the size is just recorded and start() passes it to rwgpuInit; a running
    // device is resized at once.
    if (d.started)
        rwgpuResize(width, height);
}

void* RwBgfxCreateWindow(uint32_t properties)
{
    // SDL's GL attributes are global and apply to windows created afterwards, so the old values
    // are read here and put back after the creation. They are restored even when SDL returns null,
    // and the caller receives that null.
    int depth = 0, stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindowWithProperties(properties);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencil);
    return window;
}

int32_t RwD3D9ChangeVideoMode(int32_t index)
{
    BrwInit();
    DeviceState& d = deviceState();
    // A mode the device does not list is counted as an error and changes
    // nothing; the answer is true either way.
    if (index < 0 || index > 1) {
        BgfxD3D9AddError();
        return 1;
    }
    // The mode is remembered even without a window, and request 10 reports it.
    d.mode = index;
    // The engine's display is the SDL window: the exclusive mode is its full screen.
    if (d.window)
        SDL_SetWindowFullscreen(static_cast<SDL_Window*>(d.window), index == 1);
    return 1;
}

// Answers 1 for a request that was carried out or accepted and 0 for one refused or unknown. In
// many requests a null out just skips the write and still answers 1; requests 6 and 14 refuse it.
int32_t BgfxSystem(int32_t request, void* out, void* in, int32_t number)
{
    DeviceState& d = deviceState();
    switch (request) {
    // in points to a variable holding the window pointer, not to the window itself. This must come
    // before request 2, because start() reads the stored window.
    case 0: d.window = in ? *static_cast<void**>(in) : nullptr; return 1;
    case 1: d.window = nullptr; return 1;
    case 2: return start() ? 1 : 0;
    case 3: stop(); return 1;
    case 4:
        // The engine gets a copy of the block, so changes it makes there do not reach the static
        // one.
        if (out)
            std::memcpy(out, &bloque(), sizeof(RwEngineDevice));
        // Recorded even when out is null.
        dgGGlobals().memoryFunctions = in;
        return 1;
    // Departure [device-fullscreen-mode]: the device lists two video modes, the
    // window (0) and the same size in full screen (1, flags bit 0 exclusive),
    // and remembers the one in use, so the client on a desktop can switch to
    // full screen; the ruling of issue 179 keeps both.
    case 5:
        if (out)
            *static_cast<int32_t*>(out) = 2;
        return 1;
    case 6:
        if (number < 0 || number > 1 || !out)
            return 0;
        *static_cast<RwVideoMode*>(out) = RwVideoMode{d.width, d.height, 32, uint32_t(number), 60, 0x600};
        return 1;
    case 7:
        if (number < 0 || number > 1)
            return 0;
        // Records the mode without touching the window; RwD3D9ChangeVideoMode is the call that
        // also switches the window.
        d.mode = number;
        return 1;
    case 8:
    case 9: return 1;
    case 10:
        if (out)
            *static_cast<int32_t*>(out) = d.mode;
        return 1;
    case 11:
        // For this request number is the length of the table behind out.
        if (out)
            fillStandard(static_cast<RwStandardFunc*>(out), number);
        return 1;
    case 13:
        // Requests 13 to 16 agree on one subsystem with index 0: the count is 1, the current one
        // is 0, and another index is refused.
        if (out)
            *static_cast<int32_t*>(out) = 1;
        return 1;
    case 14:
        if (number != 0 || !out)
            return 0;
        // strncpy fills the rest of the name with zeros, which also ends the string.
        std::strncpy(static_cast<RwSubSystemInfo*>(out)->name, "rwgpu", sizeof(RwSubSystemInfo::name));
        return 1;
    case 15:
        if (out)
            *static_cast<int32_t*>(out) = 0;
        return 1;
    case 16: return number == 0;
    case 17:
    case 18: return 1;
    case 20:
        if (out)
            std::memset(out, 0, 8);
        return 1;
    case 22:
        // Writes 16 bits, unlike the 32-bit answers above, so the upper half of a wider variable
        // would keep its old contents.
        if (out)
            *static_cast<uint16_t*>(out) = 4;
        return 1;
    default: return 0; // 12, 19, 21, 23 and above
    }
}

} // extern "C"
