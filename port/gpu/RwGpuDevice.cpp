// The GPU layer's device side: start, end of frame, resize, suspend and
// resume, the rebuild of every GPU object from its CPU copy (or its owner's), deferred
// destruction and shutdown.
#include <cstdlib>
#include <cstring>

#include "port/gpu/RwGpuInternalState.h"
#include "port/gpu/RwGpuFfp.h"

namespace rwgpu {

// Runs the life of the GPU layer around one shared Estado. rwgpuInit starts bgfx and the built-in
// objects, rwgpuPresent closes each frame, and rwgpuShutdown releases everything and resets the
// state. While the layer is suspended, released handles are queued and size changes are only
// noted; rwgpuResume catches up on both. If resume brings a different window, bgfx is restarted
// and the GPU objects are made again from the records in Estado.
Estado& estado()
{
    static Estado e;
    return e;
}

// Kept outside Estado, so the reset in rwgpuShutdown does not clear it.
bool& externalMode()
{
    static bool v = false;
    return v;
}

bool& traceMode()
{
    static bool v = false;
    return v;
}

bool& pendingWarningGiven()
{
    static bool v = false;
    return v;
}

bgfx::RendererType::Enum renderer()
{
    return bgfx::getRendererType();
}

bool esGles()
{
    // The initialised test comes first, so bgfx is not asked for its renderer before the layer has
    // started.
    return estado().initialised && renderer() == bgfx::RendererType::OpenGLES;
}

namespace rwgpudevice_detail {

bgfx::RendererType::Enum rendererDeBackend(int32_t backend, bool& explicitOne)
{
    // Must cover the same numbers as the cases below. Backend 0 or 9 gives false and Count, which
    // lets bgfx choose; rwgpuInit uses the flag to decide whether a second attempt makes sense.
    explicitOne = backend >= 1 && backend <= 7;
    switch (backend) {
    case 1: return bgfx::RendererType::Noop;
    case 2: return bgfx::RendererType::Direct3D11;
    case 3: return bgfx::RendererType::Direct3D12;
    case 4: return bgfx::RendererType::Vulkan;
    case 5: return bgfx::RendererType::OpenGLES;
    case 6: return bgfx::RendererType::OpenGL;
    case 7: return bgfx::RendererType::Metal;
    default: return bgfx::RendererType::Count;
    }
}

// About three seconds of loading frames: the worker builds one pipeline in 40 to 90 ms.
constexpr uint32_t kPipelineWarmFrames = 90;

bool initBgfx(bgfx::RendererType::Enum tipo, const RwGpuPlatform* p, int width, int height, bool retry)
{
    traceMode() = std::getenv("RWGPU_BGFX_TRACE") != nullptr;
    // With an external bgfx, its owner has already started it, so only the trace setting is read
    // here.
    if (externalMode())
        return true;
    // Calling renderFrame before init tells bgfx not to create its own render thread, so rendering
    // happens on this one.
    bgfx::renderFrame(-1);
    bgfx::Init init;
    init.type = tipo;
    init.debug = false;
    init.fallback = false;
    init.callback = callback();
    bool hasWindow = p && p->windowKind != 0 && p->window;
    bool hasContext = p && p->context;
    init.platformData.nwh = (p && p->windowKind != 0) ? p->window : nullptr;
    init.platformData.context = p ? p->context : nullptr;
    // Negative sizes are clamped before use, since the cast would turn -1 into a huge number.
    uint32_t w = static_cast<uint32_t>(width < 0 ? 0 : width), h = static_cast<uint32_t>(height < 0 ? 0 : height);
    bool noTarget = !hasWindow && !hasContext;
    // With neither window nor context, 1280 by 720 becomes 0 by 0. The no-op renderer keeps its
    // requested size on the first attempt, but not on a retry.
    if (retry ? noTarget : (tipo != bgfx::RendererType::Noop && noTarget))
        w = h = 0;
    init.resolution.width = w;
    init.resolution.height = h;
    if (!bgfx::init(init))
        return false;
    // The world's pipelines, met under the loading page, are compiled by a worker before the frames draw them; a
    // pipeline the worker has not built after this many frames is built by the frame as before.
    bgfx::setPipelineWarming(kPipelineWarmFrames);
    return true;
}

// Must run while the bgfx instance that issued these handles is still alive. The lists hold bare
// indices, which bgfx reuses, so they are cleared at once: a stale one could destroy a newer
// object.
void destroyDeferred()
{
    Estado& e = estado();
    for (uint16_t i : e.deferredTextures)
        bgfx::destroy(bgfx::TextureHandle{i});
    for (uint16_t i : e.deferredVb)
        bgfx::destroy(bgfx::VertexBufferHandle{i});
    for (uint16_t i : e.deferredIb)
        bgfx::destroy(bgfx::IndexBufferHandle{i});
    for (uint16_t i : e.deferredShaders)
        bgfx::destroy(bgfx::ShaderHandle{i});
    e.deferredTextures.clear();
    e.deferredVb.clear();
    e.deferredIb.clear();
    e.deferredShaders.clear();
}

// Gives up every GPU handle of live objects; their CPU copies stay.
void releaseLiveHandles()
{
    Estado& e = estado();
    for (Textura& t : e.texturas) {
        if (!t.inUse)
            continue;
        release(t.gpu);
        release(t.sampling);
    }
    for (Buffer& b : e.buffers)
        if (b.inUse)
            releaseBuffer(b);
    for (Programa& p : e.programs)
        if (p.inUse)
            release(p.shader);
    for (Uniform& u : e.uniforms) {
        if (!u.inUse || !bgfx::isValid(u.handle))
            continue;
        if (running())
            bgfx::destroy(u.handle);
        u.handle = {kInvalid};
    }
    for (Lectura& l : e.readbacks)
        if (l.inUse)
            release(l.staging);
}

// Brings GPU objects in line with their records: a texture without a handle is created, one with a
// handle is uploaded again only if dirty, and missing shaders and uniforms are made. Buffers get
// no handles here. Running it twice is harmless, because the second pass finds valid handles.
void aplicarPendientes()
{
    Estado& e = estado();
    destroyDeferred();
    for (Textura& t : e.texturas) {
        if (!t.inUse)
            continue;
        if (!bgfx::isValid(t.gpu)) {
            crearTexturaGpu(t);
        } else if (t.isDirty) {
            uploadLevels(t);
        }
    }
    for (Programa& p : e.programs)
        if (p.inUse && !bgfx::isValid(p.shader))
            p.shader = crearShader(p);
    for (Uniform& u : e.uniforms)
        if (u.inUse && !bgfx::isValid(u.handle))
            u.handle = bgfx::createUniform(u.nombre.c_str(), bgfxType(u.tipo), static_cast<uint16_t>(u.count));
}

bool recrearTodo(const RwGpuPlatform& registro)
{
    Estado& e = estado();
    // The keys are copied out first because destroyBuiltins empties both caches.
    std::vector<std::vector<uint32_t>> framebufferKeys;
    for (auto& [clave, fb] : e.cacheFb)
        framebufferKeys.push_back(clave);
    std::vector<uint64_t> programKeys;
    for (auto& [clave, prog] : e.programCache)
        programKeys.push_back(clave);

    // The order matters: release() may queue handles instead of destroying them, so the queue is
    // emptied next, and all of it happens before bgfx::shutdown.
    releaseLiveHandles();
    destroyDeferred();
    destroyBuiltins();

    bool explicitOne;
    bgfx::RendererType::Enum tipo = rendererDeBackend(e.platform.backend, explicitOne);
    if (!externalMode()) {
        bgfx::shutdown();
        // Works on a copy with the new window and the old backend. The stored platform changes
        // only after bgfx and the built-in objects have started.
        RwGpuPlatform p = e.platform;
        p.windowKind = registro.windowKind;
        p.window = registro.window;
        p.context = registro.context;
        if (!initBgfx(tipo, &p, e.reqWidth, e.reqHeight, false))
            return false;
    }
    if (!createBuiltins())
        return false;
    e.platform.windowKind = registro.windowKind;
    e.platform.window = registro.window;
    e.platform.context = registro.context;
    e.platform.backend = registro.backend;
    e.bbWidth = e.reqWidth;
    e.bbHeight = e.reqHeight;
    // Needed before the caches are refilled, as framebuffers need the new textures and programs
    // need the new shaders.
    aplicarPendientes();

    for (const std::vector<uint32_t>& clave : framebufferKeys) {
        std::vector<bgfx::TextureHandle> texturas;
        for (uint32_t id : clave) {
            // Zero and the separator are not texture ids, so a key of 5, 0, separator, 7 attaches
            // textures 5 and 7.
            if (id == 0 || id == kSeparatorFb)
                continue;
            Textura* t = textura(id);
            if (t && bgfx::isValid(t->gpu))
                texturas.push_back(t->gpu);
        }
        // The false keeps the textures owned by their Textura records, not by the framebuffer.
        if (!texturas.empty())
            e.cacheFb[clave] = bgfx::createFrameBuffer(static_cast<uint8_t>(texturas.size()), texturas.data(), false);
    }
    for (uint64_t clave : programKeys) {
        // The upper half of the key names the vertex program and the lower half the pixel program:
        // 0x0000000300000005 means 3 and 5. Where the lookup gives null, the built-in shader takes
        // that place.
        Programa* pv = program(static_cast<unsigned>(clave >> 32));
        Programa* pp = program(static_cast<unsigned>(clave & 0xFFFFFFFFu));
        bgfx::ShaderHandle vs = pv ? pv->shader : e.vsFixed;
        bgfx::ShaderHandle fs = pp ? pp->shader : e.fsFixed;
        if (bgfx::isValid(vs) && bgfx::isValid(fs))
            e.programCache[clave] = bgfx::createProgram(vs, fs, false);
    }
    // The new bgfx instance has none of the earlier state, so all of it is marked for sending
    // again.
    markAllDirty();
    e.currentView = -1;
    return true;
}

} // namespace rwgpudevice_detail

using namespace rwgpudevice_detail;

// Destroys the texture at once while the layer runs, queues it for destroyDeferred when the layer
// is initialised but not running, and otherwise just forgets it. The handle is always left
// invalid, so a second release does nothing. The overloads below follow the same rule with their
// own queues.
void release(bgfx::TextureHandle& h)
{
    if (!bgfx::isValid(h))
        return;
    if (running())
        bgfx::destroy(h);
    else if (estado().initialised)
        estado().deferredTextures.push_back(h.idx);
    h = {kInvalid};
}

void release(bgfx::VertexBufferHandle& h)
{
    if (!bgfx::isValid(h))
        return;
    if (running())
        bgfx::destroy(h);
    else if (estado().initialised)
        estado().deferredVb.push_back(h.idx);
    h = {kInvalid};
}

void release(bgfx::IndexBufferHandle& h)
{
    if (!bgfx::isValid(h))
        return;
    if (running())
        bgfx::destroy(h);
    else if (estado().initialised)
        estado().deferredIb.push_back(h.idx);
    h = {kInvalid};
}

void release(bgfx::ShaderHandle& h)
{
    if (!bgfx::isValid(h))
        return;
    if (running())
        bgfx::destroy(h);
    else if (estado().initialised)
        estado().deferredShaders.push_back(h.idx);
    h = {kInvalid};
}

// One buffer can own several converted vertex buffers, one per key. The map is cleared too, so no
// invalid handle stays behind under a key.
void releaseBuffer(Buffer& b)
{
    release(b.indices);
    for (auto& [clave, vb] : b.conversions)
        release(vb);
    b.conversions.clear();
}

// Submits the frame and resets the per-frame view counters. Readbacks are finalised afterwards,
// when lastFrame already holds the new frame number.
void endFrame()
{
    Estado& e = estado();
    e.lastFrame = bgfx::frame(false);
    e.captureRequested = false;
    e.viewsFrame = 0;
    e.currentView = -1;
    e.viewDraws = 0;
    finalizarLecturas();
}

} // namespace rwgpu

using namespace rwgpu;

extern "C" {

// Call it before rwgpuInit and leave it alone until after rwgpuShutdown. Both read the flag, and a
// change in between would make shutdown close a bgfx it did not start, or leave its own running.
int rwgpuBgfxExterno(int externo)
{
    externalMode() = externo != 0;
    return 1;
}

int rwgpuInit(const RwGpuPlatform* platform, int width, int height)
{
    Estado& e = estado();
    if (e.initialised)
        return 0;
    bool explicitOne = false;
    bgfx::RendererType::Enum tipo =
        platform ? rendererDeBackend(platform->backend, explicitOne) : bgfx::RendererType::Count;
    if (!initBgfx(tipo, platform, width, height, false)) {
        // Only an explicitly chosen real backend gets a second attempt, with bgfx picking the
        // renderer. For backend 0 the first attempt was already that choice.
        if (!explicitOne || tipo == bgfx::RendererType::Noop)
            return 0;
        if (!initBgfx(bgfx::RendererType::Count, platform, width, height, true))
            return 0;
    }
    e.initialised = 1;
    e.suspended = 0;
    if (platform)
        e.platform = *platform;
    e.reqWidth = width;
    e.reqHeight = height;
    if (platform) {
        e.bbWidth = width;
        e.bbHeight = height;
        // Without a window there is no back buffer, so its size is recorded as zero while the
        // requested size is kept.
        if (platform->windowKind == 0 || !platform->window)
            e.bbWidth = e.bbHeight = 0;
    }
    if (!createBuiltins()) {
        // Clears up whatever was created before the failure. The initialised flag is then dropped,
        // so rwgpuInit can be called again.
        destroyBuiltins();
        if (!externalMode())
            bgfx::shutdown();
        e.initialised = 0;
        return 0;
    }
    setDefaults(width, height);
    traducirRender();
    recomputePlanes();
    e.sampler0 = traducirSampler(0);
    traducirSucio();
    markAllDirty();
    return 1;
}

void rwgpuShutdown(void)
{
    Estado& e = estado();
    if (!e.initialised)
        return;
    releaseLiveHandles();
    destroyDeferred();
    destroyBuiltins();
    ffp::olvidar();
    if (!externalMode())
        bgfx::shutdown();
    // Must come last: release() reads the initialised flag from this state and would forget
    // handles instead of queueing them.
    e = Estado{};
}

void rwgpuResize(int width, int height)
{
    Estado& e = estado();
    // The request is stored even if it cannot be applied yet. A change from 800 by 600 to 1024 by
    // 768 during suspension leaves bbWidth and bbHeight alone, and rwgpuResume sees the difference
    // and resets bgfx.
    e.reqWidth = width;
    e.reqHeight = height;
    if (!running() || !e.platform.window)
        return;
    if (width == e.bbWidth && height == e.bbHeight)
        return;
    bgfx::reset(static_cast<uint32_t>(width), static_cast<uint32_t>(height), BGFX_RESET_NONE);
    e.bbWidth = width;
    e.bbHeight = height;
}

void rwgpuPresent(void)
{
    if (!running())
        return;
    endFrame();
}

unsigned rwgpuLastFrame(void)
{
    return estado().lastFrame;
}

void rwgpuSuspend(void)
{
    if (!running())
        return;
    endFrame();
    // Pushes one more frame with no new draws and gives pending readbacks another chance to finish
    // before the suspended flag goes up.
    estado().lastFrame = bgfx::frame(false);
    finalizarLecturas();
    estado().suspended = 1;
}

int rwgpuResume(const RwGpuPlatform* platform)
{
    Estado& e = estado();
    if (!e.initialised)
        return 0;
    if (!e.suspended)
        return 1;
    // A null platform or the same window keeps the existing bgfx instance and its objects; only a
    // different window causes the rebuild.
    if (platform && platform->window && platform->window != e.platform.window) {
        RwGpuPlatform registro = e.platform;
        registro.windowKind = platform->windowKind;
        registro.window = platform->window;
        registro.context = platform->context;
        // On failure the layer stays suspended and the caller gets 0.
        if (!recrearTodo(registro))
            return 0;
    }
    e.suspended = 0;
    // After a rebuild the two sizes already agree, so this applies only to a resize that arrived
    // while the old window was kept.
    if ((e.reqWidth != e.bbWidth || e.reqHeight != e.bbHeight) && e.platform.window) {
        bgfx::reset(static_cast<uint32_t>(e.reqWidth), static_cast<uint32_t>(e.reqHeight), BGFX_RESET_NONE);
        e.bbWidth = e.reqWidth;
        e.bbHeight = e.reqHeight;
    }
    aplicarPendientes();
    markAllDirty();
    e.currentView = -1;
    return 1;
}

int rwgpuRtOriginBottomLeft(void)
{
    // The capabilities are known only after bgfx has started, so 0 is returned before that.
    // Renderers of the OpenGL kind report a bottom-left origin.
    if (!estado().initialised)
        return 0;
    const bgfx::Caps* caps = bgfx::getCaps();
    return caps && caps->originBottomLeft ? 1 : 0;
}

} // extern "C"
