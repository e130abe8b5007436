// The log the no-op renderer keeps of what each frame asked for, so tests of
// the layers above can read state words, views, clears, submits and creates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "port/bgfx/bgfx.h"

namespace bgfx {

struct NoopLoggedSubmit {
    uint32_t frame;
    ViewId view;
    uint16_t program;
    uint64_t state;
    uint32_t rgba;
    uint32_t stencilFront;
    uint32_t stencilBack;
    bool scissor;
    uint16_t scissorRect[4];
    uint32_t numVertices;
    uint32_t numIndices; // 0 without an index buffer
    bool index32;
    uint16_t stride;
    std::vector<uint16_t> textures; // texture handle per bound stage, in binding order
};

struct NoopLoggedView {
    uint32_t frame;
    ViewId id;
    ViewMode::Enum mode;
    uint16_t frameBuffer;
    uint16_t rect[4];
    uint16_t clearFlags;
    uint32_t clearRgba;
    float clearDepth;
    uint8_t clearStencil;
    uint32_t draws;
};

enum class NoopResource : uint8_t { Texture, VertexBuffer, IndexBuffer, Shader, Program, Uniform, FrameBuffer };

struct NoopLoggedCreate {
    uint32_t frame;
    NoopResource kind;
    uint16_t idx;
    uint32_t width, height; // textures
    TextureFormat::Enum format;
    uint64_t flags;
    std::string name; // uniforms
};

struct NoopLoggedDestroy {
    uint32_t frame;
    NoopResource kind;
    uint16_t idx;
};

struct NoopLog {
    uint32_t frames = 0;
    std::vector<NoopLoggedSubmit> submits;
    std::vector<NoopLoggedView> views;
    std::vector<NoopLoggedCreate> creates;
    std::vector<NoopLoggedDestroy> destroys;
    uint32_t textureUpdates = 0;
    uint32_t blits = 0;
    uint32_t reads = 0;
    uint32_t screenShots = 0;

    size_t countCreates(NoopResource kind) const;
    size_t countDestroys(NoopResource kind) const;
};

// The log survives init and shutdown; tests clear it themselves.
const NoopLog& noopLog();
void noopLogClear();

} // namespace bgfx
