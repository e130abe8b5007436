// The recording no-op renderer: accepts everything, draws nothing, and logs
// what each frame asked for (noopLog) so tests can read it.
#include <algorithm>
#include <cstring>

#include "port/bgfx/BgfxFrame.h"
#include "port/bgfx/NoopLog.h"

namespace bgfx {

namespace renderernoop_detail {

// Holds the one log that every renderer instance and the free functions below share. It is built
// on first use and lives until the program ends, so a log can still be read after the renderer
// that filled it is gone.
NoopLog& mutableLog()
{
    static NoopLog log;
    return log;
}

// Maps a destroy command's kind to its log kind. Anything without its own case comes out as
// FrameBuffer, so execute() drops VertexLayout destroys before calling this; otherwise they would
// be counted as framebuffers.
NoopResource toLogged(ResourceKind kind)
{
    switch (kind) {
    case ResourceKind::Texture: return NoopResource::Texture;
    case ResourceKind::VertexBuffer: return NoopResource::VertexBuffer;
    case ResourceKind::IndexBuffer: return NoopResource::IndexBuffer;
    case ResourceKind::Shader: return NoopResource::Shader;
    case ResourceKind::Program: return NoopResource::Program;
    case ResourceKind::Uniform: return NoopResource::Uniform;
    default: return NoopResource::FrameBuffer;
    }
}

// What is remembered of a texture after its create command, so that a later read can work out how
// many bytes to fill.
struct TextureSize {
    uint16_t width = 0, height = 0;
    TextureFormat::Enum format = TextureFormat::Unknown;
};

class RendererNoop final : public RendererContextI
{
public:
    bool create(const Init& init, Caps& caps) override
    {
        // Starts from default caps, so the limits keep their declared defaults, such as 256 views
        // and a texture size of 16384.
        caps = Caps{};
        caps.rendererType = RendererType::Noop;
        caps.homogeneousDepth = false;
        caps.originBottomLeft = false;
        m_width = init.resolution.width;
        m_height = init.resolution.height;
        // Both tables are indexed directly by handle. With 65535 entries they cover indices 0 to
        // 65534, which is every value except kInvalidHandle, so a lookup by a valid handle needs
        // no bounds check. Assigning also wipes what an earlier create() left behind.
        m_textures.assign(kInvalidHandle, {});
        m_vertexStride.assign(kInvalidHandle, 0);
        return true;
    }
    void destroyContext() override {}
    void resize(uint32_t width, uint32_t height) override
    {
        // The size is used only for the dimensions of the blank screenshot.
        m_width = width;
        m_height = height;
    }
    void execute(Frame& frame, CallbackI* callback) override;

private:
    void logResource(const ResourceCommand& cmd, uint32_t frameNumber);
    uint32_t m_width = 0, m_height = 0;
    std::vector<TextureSize> m_textures;
    std::vector<uint16_t> m_vertexStride;
};

// Turns one resource command into a log entry and also records the texture sizes and vertex
// strides that execute() looks up later.
void RendererNoop::logResource(const ResourceCommand& cmd, uint32_t frameNumber)
{
    NoopLog& log = mutableLog();
    // The handle starts invalid and the sizes zero; each case fills in only what its resource has,
    // so width, height, format and flags are set for textures alone and the name for uniforms
    // alone.
    NoopLoggedCreate c{frameNumber, NoopResource::Texture, kInvalidHandle, 0, 0, TextureFormat::Unknown, 0, {}};
    switch (cmd.op) {
    case ResourceCommand::Op::CreateTexture:
        c.kind = NoopResource::Texture;
        c.idx = cmd.texture->idx;
        c.width = cmd.texture->width;
        c.height = cmd.texture->height;
        c.format = cmd.texture->format;
        c.flags = cmd.texture->flags;
        m_textures[c.idx] = {cmd.texture->width, cmd.texture->height, cmd.texture->format};
        break;
    // An update creates nothing, so it is only counted and returns before the push at the end.
    case ResourceCommand::Op::UpdateTexture: ++log.textureUpdates; return;
    case ResourceCommand::Op::CreateVertexBuffer:
        c.kind = NoopResource::VertexBuffer;
        c.idx = cmd.vertexBuffer->idx;
        m_vertexStride[c.idx] = cmd.vertexBuffer->layout.getStride();
        break;
    case ResourceCommand::Op::CreateIndexBuffer:
        c.kind = NoopResource::IndexBuffer;
        c.idx = cmd.indexBuffer->idx;
        break;
    case ResourceCommand::Op::CreateShader:
        c.kind = NoopResource::Shader;
        c.idx = cmd.shader->idx;
        break;
    case ResourceCommand::Op::CreateProgram:
        c.kind = NoopResource::Program;
        c.idx = cmd.program->idx;
        break;
    case ResourceCommand::Op::CreateUniform:
        c.kind = NoopResource::Uniform;
        c.idx = cmd.uniform->idx;
        c.name = cmd.uniform->name;
        break;
    case ResourceCommand::Op::CreateFrameBuffer:
        c.kind = NoopResource::FrameBuffer;
        c.idx = cmd.frameBuffer->idx;
        break;
    }
    log.creates.push_back(std::move(c));
}

// Processes one frame in a fixed order: resources, blit count, views, draws, reads, screenshot,
// destroys. Resources come first so that a draw or read can use a buffer or texture created in the
// same frame, and destroys come last for the same reason.
void RendererNoop::execute(Frame& frame, CallbackI* callback)
{
    NoopLog& log = mutableLog();
    ++log.frames;
    for (const ResourceCommand& cmd : frame.resources)
        logResource(cmd, frame.frameNumber);

    // Counted ahead of the view loop because a view's entry carries its number of draws. The view
    // id is used as the index, so it has to be below 256.
    std::array<uint32_t, 256> drawsPerView{};
    for (const DrawCall& d : frame.draws)
        ++drawsPerView[d.view];
    for (const BlitCall& b : frame.blits) {
        (void)b;
        ++log.blits;
    }
    for (uint32_t id = 0; id < 256; ++id) {
        // A view is logged if it was touched or has at least one draw. A touched view without
        // draws still gets an entry, with a count of 0.
        if (!frame.touched[id] && drawsPerView[id] == 0)
            continue;
        const ViewSetup& v = frame.views[id];
        log.views.push_back({frame.frameNumber,
                             static_cast<ViewId>(id),
                             v.mode,
                             v.frameBuffer,
                             {v.rect[0], v.rect[1], v.rect[2], v.rect[3]},
                             v.clearFlags,
                             v.clearRgba,
                             v.clearDepth,
                             v.clearStencil,
                             drawsPerView[id]});
    }
    // Views run in id order; draws keep their submission order inside a view.
    std::vector<const DrawCall*> ordered;
    // Sorting pointers leaves frame.draws itself in submission order. Draws for views 2, 0, 2 are
    // logged as 0, 2, 2, with the two draws of view 2 in their original order; a plain sort would
    // not promise that.
    ordered.reserve(frame.draws.size());
    for (const DrawCall& d : frame.draws)
        ordered.push_back(&d);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const DrawCall* a, const DrawCall* b) { return a->view < b->view; });
    for (const DrawCall* d : ordered) {
        NoopLoggedSubmit s{};
        s.frame = frame.frameNumber;
        s.view = d->view;
        s.program = d->program;
        s.state = d->state;
        s.rgba = d->rgba;
        s.stencilFront = d->stencilFront;
        s.stencilBack = d->stencilBack;
        s.scissor = d->scissor;
        std::memcpy(s.scissorRect, d->scissorRect, sizeof(s.scissorRect));
        s.numVertices = d->numVertices;
        // A transient stream finds its stride through the frame's layout list, a static one
        // through the table filled at buffer creation. With no vertex stream, or a layout index
        // past the list, the stride keeps its initial value.
        if (d->vertexKind == StreamKind::Transient && d->transientLayout < frame.layouts.size())
            s.stride = frame.layouts[d->transientLayout].getStride();
        else if (d->vertexKind == StreamKind::Static)
            s.stride = m_vertexStride[d->vertexBuffer];
        // Zero indices marks a draw without an index buffer, whatever count the call carries.
        s.numIndices = d->indexKind == StreamKind::None ? 0 : d->numIndices;
        s.index32 = d->index32;
        for (uint8_t i = 0; i < d->numTextures; ++i)
            s.textures.push_back(d->textures[i].texture);
        log.submits.push_back(std::move(s));
    }
    for (const ReadCall& r : frame.reads) {
        ++log.reads;
        const TextureSize& t = m_textures[r.texture];
        // Each mip level halves the size, but never below 1: a 64x32 texture read at mip 3 is 8x4,
        // and at mip 6 it is 1x1 because 32 >> 6 is 0.
        uint32_t w = std::max(1, t.width >> r.mip), h = std::max(1, t.height >> r.mip);
        // Reads return zeros. The caller's buffer must hold the whole mip level: 8x4 at 4 bytes
        // per pixel is 128 bytes. A format that reports 0 bytes per pixel is counted as 1.
        std::memset(r.data, 0, size_t(w) * h * std::max(1u, textureFormatBytesPerPixel(t.format)));
    }
    if (frame.screenShot) {
        // Counted even when there is no callback or the size is zero, in which case no image is
        // delivered.
        ++log.screenShots;
        if (callback && m_width && m_height) {
            // A black, fully transparent image of 4 bytes per pixel; 1280x720 gives a pitch of
            // 5120 and 3686400 bytes. It is freed after the callback returns, so the callback must
            // copy what it wants to keep.
            std::vector<uint8_t> pixels(size_t(m_width) * m_height * 4, 0);
            callback->screenShot(frame.screenShotName.c_str(), m_width, m_height, m_width * 4, TextureFormat::BGRA8,
                                 pixels.data(), static_cast<uint32_t>(pixels.size()), false);
        }
    }
    for (const DestroyCommand& d : frame.destroys) {
        if (d.kind == ResourceKind::VertexLayout)
            continue;
        log.destroys.push_back({frame.frameNumber, toLogged(d.kind), d.idx});
    }
}

} // namespace renderernoop_detail

std::unique_ptr<RendererContextI> createRendererNoop()
{
    return std::make_unique<renderernoop_detail::RendererNoop>();
}

const NoopLog& noopLog()
{
    return renderernoop_detail::mutableLog();
}

// Resets the log in place: a reference from noopLog() stays valid and sees the empty log, but
// references to single entries do not survive.
void noopLogClear()
{
    renderernoop_detail::mutableLog() = NoopLog{};
}

size_t NoopLog::countCreates(NoopResource kind) const
{
    return static_cast<size_t>(
        std::count_if(creates.begin(), creates.end(), [kind](const NoopLoggedCreate& c) { return c.kind == kind; }));
}

size_t NoopLog::countDestroys(NoopResource kind) const
{
    return static_cast<size_t>(
        std::count_if(destroys.begin(), destroys.end(), [kind](const NoopLoggedDestroy& c) { return c.kind == kind; }));
}

} // namespace bgfx
