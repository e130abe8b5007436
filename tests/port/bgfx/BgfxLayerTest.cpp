// The bgfx-shaped layer on its own: handle reuse, the no-op log, the order a
// frame runs in, and the GL renderer's clear, draw and texture readback.
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "port/bgfx/CallbackNoop.h"
#include "port/bgfx/NoopLog.h"
#include "port/bgfx/ShaderBinary.h"
#include "port/bgfx/bgfx.h"

namespace {

const bgfx::Memory* shaderMemory(bool fragment, const char* text)
{
    bgfx::ShaderBinary bin;
    bin.fragment = fragment;
    bin.source = text;
    std::vector<uint8_t> bytes = bgfx::writeShaderBinary(bin);
    return bgfx::copy(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

const char* kVs = "#version 330 core\nlayout(location=0) in vec4 a_position;\nlayout(location=4) in vec4 a_color0;\n"
                  "out vec4 v_color;\nvoid main(){ gl_Position = a_position; v_color = a_color0; }\n";
const char* kFs = "#version 330 core\nin vec4 v_color;\nuniform vec4 u_tint;\nout vec4 bgfx_FragColor;\n"
                  "void main(){ bgfx_FragColor = v_color * u_tint; }\n";

struct Vtx {
    float x, y, z, w;
    uint32_t abgr;
};

class BgfxNoop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bgfx::noopLogClear();
        bgfx::Init init;
        init.type = bgfx::RendererType::Noop;
        init.resolution.width = 64;
        init.resolution.height = 64;
        ASSERT_TRUE(bgfx::init(init));
    }
    void TearDown() override { bgfx::shutdown(); }
};

TEST_F(BgfxNoop, HandlesAreReusedLowestFirstAfterTheFrame)
{
    bgfx::TextureHandle a = bgfx::createTexture2D(4, 4, false, 1, bgfx::TextureFormat::RGBA8);
    bgfx::TextureHandle b = bgfx::createTexture2D(4, 4, false, 1, bgfx::TextureFormat::RGBA8);
    bgfx::TextureHandle c = bgfx::createTexture2D(4, 4, false, 1, bgfx::TextureFormat::RGBA8);
    EXPECT_EQ(a.idx, 0);
    EXPECT_EQ(b.idx, 1);
    EXPECT_EQ(c.idx, 2);
    bgfx::destroy(c);
    bgfx::destroy(a);
    // Not reusable before the destroy has run.
    EXPECT_EQ(bgfx::createTexture2D(4, 4, false, 1, bgfx::TextureFormat::RGBA8).idx, 3);
    bgfx::frame();
    EXPECT_EQ(bgfx::createTexture2D(4, 4, false, 1, bgfx::TextureFormat::RGBA8).idx, 0);
    EXPECT_EQ(bgfx::createTexture2D(4, 4, false, 1, bgfx::TextureFormat::RGBA8).idx, 2);
    EXPECT_FALSE(bgfx::isValid(bgfx::createTexture2D(0, 4, false, 1, bgfx::TextureFormat::RGBA8)));
}

TEST_F(BgfxNoop, LogsViewsInIdOrderAndSubmitsWithTheirState)
{
    bgfx::VertexLayout layout;
    layout.begin().add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float).end();
    bgfx::ProgramHandle prog =
        bgfx::createProgram(bgfx::createShader(shaderMemory(false, kVs)), bgfx::createShader(shaderMemory(true, kFs)));
    bgfx::setViewRect(3, 0, 0, 64, 64);
    bgfx::setViewClear(1, BGFX_CLEAR_COLOR, 0xff0000ff);
    bgfx::touch(1);
    for (bgfx::ViewId view : {3, 0}) {
        bgfx::TransientVertexBuffer tvb;
        bgfx::allocTransientVertexBuffer(&tvb, 3, layout);
        ASSERT_NE(tvb.data, nullptr);
        bgfx::setVertexBuffer(0, &tvb);
        bgfx::setState(BGFX_STATE_WRITE_RGB | view, 0xFFFFFFFF);
        bgfx::setStencil(0x123, 0);
        bgfx::submit(view, prog);
    }
    EXPECT_EQ(bgfx::frame(), 1u);
    const bgfx::NoopLog& log = bgfx::noopLog();
    ASSERT_EQ(log.views.size(), 3u);
    EXPECT_EQ(log.views[0].id, 0);
    EXPECT_EQ(log.views[1].id, 1);
    EXPECT_EQ(log.views[1].clearFlags, BGFX_CLEAR_COLOR);
    EXPECT_EQ(log.views[1].draws, 0u);
    EXPECT_EQ(log.views[2].id, 3);
    EXPECT_EQ(log.views[2].rect[2], 64);
    ASSERT_EQ(log.submits.size(), 2u);
    EXPECT_EQ(log.submits[0].view, 0);
    EXPECT_EQ(log.submits[0].state, BGFX_STATE_WRITE_RGB | 0);
    EXPECT_EQ(log.submits[1].view, 3);
    EXPECT_EQ(log.submits[1].stencilFront, 0x123u);
    EXPECT_EQ(log.submits[1].numVertices, 3u);
    EXPECT_EQ(log.submits[1].stride, 16);
    EXPECT_EQ(log.countCreates(bgfx::NoopResource::Shader), 2u);
    EXPECT_EQ(log.countCreates(bgfx::NoopResource::Program), 1u);
}

// A texture updated again in the same frame is uploaded once, however many
// other commands were recorded in between.
TEST_F(BgfxNoop, EachTextureIsUploadedOncePerFrame)
{
    std::vector<bgfx::TextureHandle> textures;
    for (int i = 0; i < 200; ++i)
        textures.push_back(bgfx::createTexture2D(2, 2, false, 1, bgfx::TextureFormat::RGBA8));
    const std::vector<uint8_t> pixels(16, 0x7F);
    for (int pass = 0; pass < 3; ++pass)
        for (bgfx::TextureHandle t : textures)
            bgfx::updateTexture2D(t, 0, 0, 0, 0, 2, 2, bgfx::copy(pixels.data(), 16));
    // Another rectangle of the first one is an upload of its own.
    bgfx::updateTexture2D(textures[0], 0, 0, 0, 0, 1, 1, bgfx::copy(pixels.data(), 4));
    bgfx::frame();
    EXPECT_EQ(bgfx::noopLog().textureUpdates, 201u);
    bgfx::updateTexture2D(textures[5], 0, 0, 0, 0, 2, 2, bgfx::copy(pixels.data(), 16));
    bgfx::frame();
    EXPECT_EQ(bgfx::noopLog().textureUpdates, 202u);
}

TEST_F(BgfxNoop, TransientBuffersRefuseWhatDoesNotFit)
{
    bgfx::VertexLayout layout;
    layout.begin().add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float).end();
    EXPECT_EQ(bgfx::getAvailTransientVertexBuffer(100, layout), 100u);
    EXPECT_LT(bgfx::getAvailTransientVertexBuffer(100000000, layout), 100000000u);
    bgfx::TransientIndexBuffer tib;
    bgfx::allocTransientIndexBuffer(&tib, 100000000);
    EXPECT_EQ(tib.data, nullptr);
}

// Calls handed a memory block own it even when no context exists: they refuse
// and release it (the leak check of the sanitizer build sees a lost block).
TEST(BgfxWithoutContext, CallsHandedMemoryReleaseItAndRefuse)
{
    const uint32_t pixel = 0xFFFFFFFFu;
    bgfx::VertexLayout layout;
    layout.begin().add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float).end();
    EXPECT_FALSE(bgfx::isValid(bgfx::createShader(shaderMemory(false, kVs))));
    EXPECT_FALSE(bgfx::isValid(bgfx::createVertexBuffer(bgfx::copy(&pixel, 4), layout)));
    EXPECT_FALSE(bgfx::isValid(bgfx::createIndexBuffer(bgfx::copy(&pixel, 4))));
    EXPECT_FALSE(bgfx::isValid(
        bgfx::createTexture2D(1, 1, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_NONE, bgfx::copy(&pixel, 4))));
    EXPECT_FALSE(bgfx::isValid(
        bgfx::createTextureCube(1, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_NONE, bgfx::copy(&pixel, 4))));
    bgfx::updateTexture2D({0}, 0, 0, 0, 0, 1, 1, bgfx::copy(&pixel, 4));
}

TEST(BgfxShaderBinary, RoundTripsAndRefusesDamage)
{
    bgfx::ShaderBinary bin;
    bin.fragment = true;
    bin.uniforms.push_back({"u_rwAlpha", bgfx::UniformType::Vec4, 1});
    bin.source = "void main(){}";
    std::vector<uint8_t> bytes = bgfx::writeShaderBinary(bin);
    bgfx::ShaderBinary back;
    ASSERT_TRUE(bgfx::parseShaderBinary(bytes.data(), bytes.size(), back));
    EXPECT_TRUE(back.fragment);
    ASSERT_EQ(back.uniforms.size(), 1u);
    EXPECT_EQ(back.uniforms[0].name, "u_rwAlpha");
    EXPECT_EQ(back.source, bin.source);
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_FALSE(bgfx::parseShaderBinary(bytes.data(), cut, back)) << cut;
    bytes.push_back(0);
    EXPECT_FALSE(bgfx::parseShaderBinary(bytes.data(), bytes.size(), back));
}

class BgfxGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        m_window = SDL_CreateWindow("bgfx", 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
        bgfx::Init init;
        init.type = bgfx::RendererType::OpenGL;
        init.platformData.nwh = m_window;
        init.resolution.width = 64;
        init.resolution.height = 64;
        ASSERT_TRUE(bgfx::init(init));
    }
    void TearDown() override
    {
        bgfx::shutdown();
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* m_window = nullptr;
};

TEST_F(BgfxGl, ReportsGlCapabilities)
{
    const bgfx::Caps* caps = bgfx::getCaps();
    ASSERT_NE(caps, nullptr);
    EXPECT_EQ(caps->rendererType, bgfx::RendererType::OpenGL);
    EXPECT_TRUE(caps->originBottomLeft);
    EXPECT_TRUE(caps->homogeneousDepth);
}

TEST_F(BgfxGl, DrawsIntoARenderTargetAndReadsItBack)
{
    bgfx::TextureHandle rt = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT);
    bgfx::FrameBufferHandle fb = bgfx::createFrameBuffer(1, &rt);
    bgfx::UniformHandle tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    bgfx::ProgramHandle prog =
        bgfx::createProgram(bgfx::createShader(shaderMemory(false, kVs)), bgfx::createShader(shaderMemory(true, kFs)));
    bgfx::VertexLayout layout;
    layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .end();
    bgfx::setViewFrameBuffer(0, fb);
    bgfx::setViewRect(0, 0, 0, 8, 8);
    bgfx::setViewClear(0, BGFX_CLEAR_COLOR, 0x0000ffff);
    // Left half: a triangle pair covering x < 0 in clip space.
    Vtx quad[4] = {
        {-1, -1, 0, 1, 0xff00ff00}, {0, -1, 0, 1, 0xff00ff00}, {-1, 1, 0, 1, 0xff00ff00}, {0, 1, 0, 1, 0xff00ff00}};
    bgfx::TransientVertexBuffer tvb;
    bgfx::allocTransientVertexBuffer(&tvb, 4, layout);
    std::memcpy(tvb.data, quad, sizeof(quad));
    bgfx::setVertexBuffer(0, &tvb);
    float half[4] = {1, 0.5f, 1, 1};
    bgfx::setUniform(tint, half);
    bgfx::setState(BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | BGFX_STATE_PT_TRISTRIP);
    bgfx::submit(0, prog);
    std::vector<uint8_t> pixels(8 * 8 * 4, 0xEE);
    uint32_t ready = bgfx::readTexture(rt, pixels.data());
    EXPECT_EQ(bgfx::frame(), ready);
    // Left: green scaled by 0.5; right: the clear colour (blue).
    EXPECT_EQ(pixels[0], 0);
    EXPECT_NEAR(pixels[1], 128, 1);
    EXPECT_EQ(pixels[2], 0);
    const uint8_t* right = &pixels[7 * 4];
    EXPECT_EQ(right[0], 0);
    EXPECT_EQ(right[1], 0);
    EXPECT_EQ(right[2], 255);
}

// Shaders a program was linked from serve a program made from them frames later, and the first still draws.
TEST_F(BgfxGl, AProgramMadeLaterFromLinkedShadersStillDraws)
{
    bgfx::TextureHandle rt = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT);
    bgfx::FrameBufferHandle fb = bgfx::createFrameBuffer(1, &rt);
    bgfx::UniformHandle tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    bgfx::ShaderHandle vs = bgfx::createShader(shaderMemory(false, kVs));
    bgfx::ShaderHandle fs = bgfx::createShader(shaderMemory(true, kFs));
    bgfx::ProgramHandle first = bgfx::createProgram(vs, fs);
    bgfx::VertexLayout layout;
    layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .end();
    bgfx::setViewFrameBuffer(0, fb);
    bgfx::setViewRect(0, 0, 0, 8, 8);
    bgfx::setViewClear(0, BGFX_CLEAR_COLOR, 0x0000ffff);
    auto draw = [&](bgfx::ProgramHandle prog, float green) {
        Vtx quad[4] = {{-1, -1, 0, 1, 0xff00ff00}, {1, -1, 0, 1, 0xff00ff00}, {-1, 1, 0, 1, 0xff00ff00},
                       {1, 1, 0, 1, 0xff00ff00}};
        bgfx::TransientVertexBuffer tvb;
        bgfx::allocTransientVertexBuffer(&tvb, 4, layout);
        std::memcpy(tvb.data, quad, sizeof(quad));
        bgfx::setVertexBuffer(0, &tvb);
        const float t[4] = {1, green, 1, 1};
        bgfx::setUniform(tint, t);
        bgfx::setState(BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | BGFX_STATE_PT_TRISTRIP);
        bgfx::submit(0, prog);
        std::vector<uint8_t> pixels(8 * 8 * 4, 0xEE);
        const uint32_t ready = bgfx::readTexture(rt, pixels.data());
        EXPECT_EQ(bgfx::frame(), ready);
        return std::vector<int>{pixels[0], pixels[1], pixels[2]};
    };
    EXPECT_EQ(draw(first, 1.0f), (std::vector<int>{0, 255, 0}));
    bgfx::ProgramHandle later = bgfx::createProgram(vs, fs);
    ASSERT_TRUE(bgfx::isValid(later));
    const std::vector<int> half = draw(later, 0.5f);
    EXPECT_EQ(half[0], 0);
    EXPECT_NEAR(half[1], 128, 1);
    EXPECT_EQ(draw(first, 1.0f), (std::vector<int>{0, 255, 0}));
}

// Of two updates of a texture in one frame, with others recorded between
// them, the later pixels are the ones uploaded.
TEST_F(BgfxGl, TheLastUpdateOfAFrameIsWhatTheTextureHolds)
{
    bgfx::TextureHandle first = bgfx::createTexture2D(1, 1, false, 1, bgfx::TextureFormat::RGBA8);
    std::vector<bgfx::TextureHandle> others;
    for (int i = 0; i < 100; ++i)
        others.push_back(bgfx::createTexture2D(1, 1, false, 1, bgfx::TextureFormat::RGBA8));
    const uint32_t early = 0x11223344u, late = 0xAABBCCDDu;
    bgfx::updateTexture2D(first, 0, 0, 0, 0, 1, 1, bgfx::copy(&early, 4));
    for (bgfx::TextureHandle t : others)
        bgfx::updateTexture2D(t, 0, 0, 0, 0, 1, 1, bgfx::copy(&early, 4));
    bgfx::updateTexture2D(first, 0, 0, 0, 0, 1, 1, bgfx::copy(&late, 4));
    uint32_t read = 0, other = 0;
    bgfx::readTexture(first, &read);
    const uint32_t ready = bgfx::readTexture(others.back(), &other);
    EXPECT_EQ(bgfx::frame(), ready);
    EXPECT_EQ(read, late);
    EXPECT_EQ(other, early);
}

// Four quads in columns, each from its own transient vertices. Runs of them
// in one state go to GL as one draw; a uniform change between two draws and
// indices that several draws share (the last two reuse the second's) must still come out as drawn one by one.
TEST_F(BgfxGl, QuadsInOneStateDrawAsSubmitted)
{
    bgfx::TextureHandle rt = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT);
    bgfx::FrameBufferHandle fb = bgfx::createFrameBuffer(1, &rt);
    bgfx::UniformHandle tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    bgfx::ProgramHandle prog =
        bgfx::createProgram(bgfx::createShader(shaderMemory(false, kVs)), bgfx::createShader(shaderMemory(true, kFs)));
    bgfx::VertexLayout layout;
    layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .end();
    bgfx::setViewFrameBuffer(0, fb);
    bgfx::setViewRect(0, 0, 0, 8, 8);
    bgfx::setViewClear(0, BGFX_CLEAR_COLOR, 0x0000ffff);
    const uint16_t kQuad[6] = {0, 1, 2, 2, 1, 3};
    auto drawColumns = [&](bool shareIndices, const float(*tints)[4]) {
        bgfx::TransientIndexBuffer shared{};
        for (int i = 0; i < 4; ++i) {
            float x0 = -1.0f + 0.5f * i, x1 = x0 + 0.5f;
            Vtx quad[4] = {{x0, -1, 0, 1, 0xff00ff00},
                           {x1, -1, 0, 1, 0xff00ff00},
                           {x0, 1, 0, 1, 0xff00ff00},
                           {x1, 1, 0, 1, 0xff00ff00}};
            bgfx::TransientVertexBuffer tvb;
            bgfx::allocTransientVertexBuffer(&tvb, 4, layout);
            std::memcpy(tvb.data, quad, sizeof(quad));
            bgfx::TransientIndexBuffer tib;
            if (!shareIndices || i < 2) {
                bgfx::allocTransientIndexBuffer(&tib, 6);
                std::memcpy(tib.data, kQuad, sizeof(kQuad));
                shared = tib;
            }
            bgfx::setVertexBuffer(0, &tvb);
            bgfx::setIndexBuffer(shareIndices && i >= 2 ? &shared : &tib);
            bgfx::setUniform(tint, tints[i]);
            bgfx::setState(BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A);
            bgfx::submit(0, prog);
        }
    };
    auto greenOfColumns = [&]() {
        std::vector<uint8_t> pixels(8 * 8 * 4, 0xEE);
        uint32_t ready = bgfx::readTexture(rt, pixels.data());
        EXPECT_EQ(bgfx::frame(), ready);
        std::vector<int> green;
        for (int i = 0; i < 4; ++i)
            green.push_back(pixels[size_t(i) * 2 * 4 + 1]);
        return green;
    };
    const float kHalfLater[4][4] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 0.5f, 1, 1}, {1, 0.5f, 1, 1}};
    drawColumns(false, kHalfLater);
    std::vector<int> green = greenOfColumns();
    EXPECT_EQ(green[0], 255);
    EXPECT_EQ(green[1], 255);
    EXPECT_NEAR(green[2], 128, 1);
    EXPECT_NEAR(green[3], 128, 1);
    const float kFull[4][4] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
    drawColumns(true, kFull);
    EXPECT_EQ(greenOfColumns(), (std::vector<int>{255, 255, 255, 255}));
}

// Hidden draws (under a screen that covers them) on pipelines not met before run within a share of the frame,
// with none for them one a frame, so a loading screen's frames build the world's pipelines a few at a time; the
// others wait for a later frame. Hidden draws on pipelines built before, and shown draws, run every time.
TEST_F(BgfxGl, HiddenDrawsOnNewPipelinesRunAFewAFrame)
{
    bgfx::TextureHandle rt = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT);
    bgfx::FrameBufferHandle fb = bgfx::createFrameBuffer(1, &rt);
    bgfx::UniformHandle tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    bgfx::ProgramHandle prog =
        bgfx::createProgram(bgfx::createShader(shaderMemory(false, kVs)), bgfx::createShader(shaderMemory(true, kFs)));
    bgfx::VertexLayout layout;
    layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .end();
    bgfx::setViewFrameBuffer(0, fb);
    bgfx::setViewRect(0, 0, 0, 8, 8);
    bgfx::setViewClear(0, BGFX_CLEAR_COLOR, 0x0000ffff);
    bgfx::setHiddenBuildShare(0);
    // No frame's own time stops a build here: what runs depends on the share alone.
    bgfx::setHiddenBuildBudget(UINT64_MAX);
    // Column i of four, in a state of its own (its write mask and blend), hidden or shown.
    constexpr uint64_t kBlend = BGFX_STATE_BLEND_SRC_ALPHA | (BGFX_STATE_BLEND_INV_SRC_ALPHA << 4) |
                                (BGFX_STATE_BLEND_SRC_ALPHA << 8) | (BGFX_STATE_BLEND_INV_SRC_ALPHA << 12);
    const uint64_t kStates[4] = {BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A, BGFX_STATE_WRITE_RGB,
                                 BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | kBlend, BGFX_STATE_WRITE_RGB | kBlend};
    auto column = [&](int i, bool hidden) {
        const float x0 = -1.0f + 0.5f * i, x1 = x0 + 0.5f;
        Vtx quad[4] = {
            {x0, -1, 0, 1, 0xff00ff00}, {x1, -1, 0, 1, 0xff00ff00}, {x0, 1, 0, 1, 0xff00ff00}, {x1, 1, 0, 1, 0xff00ff00}};
        bgfx::TransientVertexBuffer tvb;
        bgfx::allocTransientVertexBuffer(&tvb, 4, layout);
        std::memcpy(tvb.data, quad, sizeof(quad));
        bgfx::setVertexBuffer(0, &tvb);
        const float full[4] = {1, 1, 1, 1};
        bgfx::setUniform(tint, full);
        bgfx::setState(kStates[i] | BGFX_STATE_PT_TRISTRIP);
        bgfx::setHiddenDraws(hidden);
        bgfx::submit(0, prog);
        bgfx::setHiddenDraws(false);
    };
    // Which columns came out green (drawn) rather than the clear colour's blue.
    auto drawn = [&] {
        std::vector<uint8_t> pixels(8 * 8 * 4, 0xEE);
        const uint32_t ready = bgfx::readTexture(rt, pixels.data());
        EXPECT_EQ(bgfx::frame(), ready);
        std::vector<int> columns;
        for (int i = 0; i < 4; ++i)
            columns.push_back(pixels[size_t(i) * 2 * 4 + 1] == 255 ? 1 : 0);
        return columns;
    };
    // Column 3's pipeline is met shown first.
    column(3, false);
    EXPECT_EQ(drawn(), (std::vector<int>{0, 0, 0, 1}));
    const std::vector<std::vector<int>> expected = {{1, 0, 0, 1}, {1, 1, 0, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
    for (const std::vector<int>& frame : expected) {
        for (int i = 0; i < 4; ++i)
            column(i, true);
        EXPECT_EQ(drawn(), frame);
    }
    // Shown, every draw runs whatever it built before.
    for (int i = 0; i < 4; ++i)
        column(i, false);
    EXPECT_EQ(drawn(), (std::vector<int>{1, 1, 1, 1}));
    bgfx::setHiddenBuildShare(10'000'000);
}

// A frame whose own time already reached its budget builds no new pipeline for a hidden draw, while hidden draws
// on pipelines built before and every shown draw still run; after two such frames in a row the third builds one all
// the same, and once frames fall under the budget again the builds go on.
TEST_F(BgfxGl, AFrameOverItsBudgetBuildsNoHiddenPipeline)
{
    bgfx::TextureHandle rt = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT);
    bgfx::FrameBufferHandle fb = bgfx::createFrameBuffer(1, &rt);
    bgfx::UniformHandle tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    bgfx::ProgramHandle prog =
        bgfx::createProgram(bgfx::createShader(shaderMemory(false, kVs)), bgfx::createShader(shaderMemory(true, kFs)));
    bgfx::VertexLayout layout;
    layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .end();
    bgfx::setViewFrameBuffer(0, fb);
    bgfx::setViewRect(0, 0, 0, 8, 8);
    bgfx::setViewClear(0, BGFX_CLEAR_COLOR, 0x0000ffff);
    bgfx::setHiddenBuildShare(0);
    constexpr uint64_t kBlend = BGFX_STATE_BLEND_SRC_ALPHA | (BGFX_STATE_BLEND_INV_SRC_ALPHA << 4) |
                                (BGFX_STATE_BLEND_SRC_ALPHA << 8) | (BGFX_STATE_BLEND_INV_SRC_ALPHA << 12);
    const uint64_t kStates[4] = {BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A, BGFX_STATE_WRITE_RGB,
                                 BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | kBlend, BGFX_STATE_WRITE_RGB | kBlend};
    auto column = [&](int i, bool hidden) {
        const float x0 = -1.0f + 0.5f * i, x1 = x0 + 0.5f;
        Vtx quad[4] = {
            {x0, -1, 0, 1, 0xff00ff00}, {x1, -1, 0, 1, 0xff00ff00}, {x0, 1, 0, 1, 0xff00ff00}, {x1, 1, 0, 1, 0xff00ff00}};
        bgfx::TransientVertexBuffer tvb;
        bgfx::allocTransientVertexBuffer(&tvb, 4, layout);
        std::memcpy(tvb.data, quad, sizeof(quad));
        bgfx::setVertexBuffer(0, &tvb);
        const float full[4] = {1, 1, 1, 1};
        bgfx::setUniform(tint, full);
        bgfx::setState(kStates[i] | BGFX_STATE_PT_TRISTRIP);
        bgfx::setHiddenDraws(hidden);
        bgfx::submit(0, prog);
        bgfx::setHiddenDraws(false);
    };
    auto drawn = [&] {
        std::vector<uint8_t> pixels(8 * 8 * 4, 0xEE);
        bgfx::markFrameStart();
        const uint32_t ready = bgfx::readTexture(rt, pixels.data());
        EXPECT_EQ(bgfx::frame(), ready);
        std::vector<int> columns;
        for (int i = 0; i < 4; ++i)
            columns.push_back(pixels[size_t(i) * 2 * 4 + 1] == 255 ? 1 : 0);
        return columns;
    };
    // A budget of nothing: every frame is over it.
    bgfx::setHiddenBuildBudget(0);
    column(1, false);
    EXPECT_EQ(drawn(), (std::vector<int>{0, 1, 0, 0}));
    const std::vector<std::vector<int>> overBudget = {
        {0, 1, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}};
    for (const std::vector<int>& frame : overBudget) {
        for (int i = 0; i < 4; ++i)
            column(i, true);
        EXPECT_EQ(drawn(), frame);
    }
    column(2, false);
    EXPECT_EQ(drawn(), (std::vector<int>{0, 0, 1, 0}));
    bgfx::setHiddenBuildBudget(UINT64_MAX);
    for (int i = 0; i < 4; ++i)
        column(i, true);
    EXPECT_EQ(drawn(), (std::vector<int>{1, 1, 1, 1}));
}

// A program is linked at its first draw; shaders destroyed before that still serve it.
// A program destroyed and made again takes the same handle, but the driver builds its pipelines anew: a hidden draw
// with it over the budget waits as on any new pipeline.
TEST_F(BgfxGl, AProgramMadeAgainOnItsHandleIsANewPipelineToAHiddenDraw)
{
    bgfx::TextureHandle rt = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT);
    bgfx::FrameBufferHandle fb = bgfx::createFrameBuffer(1, &rt);
    bgfx::UniformHandle tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    auto makeProgram = [] {
        return bgfx::createProgram(bgfx::createShader(shaderMemory(false, kVs)),
                                   bgfx::createShader(shaderMemory(true, kFs)), true);
    };
    bgfx::VertexLayout layout;
    layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .end();
    bgfx::setViewFrameBuffer(0, fb);
    bgfx::setViewRect(0, 0, 0, 8, 8);
    bgfx::setViewClear(0, BGFX_CLEAR_COLOR, 0x0000ffff);
    bgfx::setHiddenBuildShare(0);
    auto hiddenDrawShows = [&](bgfx::ProgramHandle prog) {
        Vtx quad[4] = {
            {-1, -1, 0, 1, 0xff00ff00}, {1, -1, 0, 1, 0xff00ff00}, {-1, 1, 0, 1, 0xff00ff00}, {1, 1, 0, 1, 0xff00ff00}};
        bgfx::TransientVertexBuffer tvb;
        bgfx::allocTransientVertexBuffer(&tvb, 4, layout);
        std::memcpy(tvb.data, quad, sizeof(quad));
        bgfx::setVertexBuffer(0, &tvb);
        const float full[4] = {1, 1, 1, 1};
        bgfx::setUniform(tint, full);
        bgfx::setState(BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | BGFX_STATE_PT_TRISTRIP);
        bgfx::setHiddenDraws(true);
        bgfx::submit(0, prog);
        bgfx::setHiddenDraws(false);
        std::vector<uint8_t> pixels(8 * 8 * 4, 0xEE);
        bgfx::markFrameStart();
        const uint32_t ready = bgfx::readTexture(rt, pixels.data());
        EXPECT_EQ(bgfx::frame(), ready);
        return pixels[1] == 255;
    };
    bgfx::setHiddenBuildBudget(UINT64_MAX);
    bgfx::ProgramHandle first = makeProgram();
    EXPECT_TRUE(hiddenDrawShows(first));
    bgfx::setHiddenBuildBudget(0);
    EXPECT_TRUE(hiddenDrawShows(first)); // built: over the budget it still runs
    bgfx::destroy(first);
    bgfx::frame();
    bgfx::ProgramHandle again = makeProgram();
    ASSERT_EQ(again.idx, first.idx);
    EXPECT_FALSE(hiddenDrawShows(again));
    bgfx::setHiddenBuildBudget(UINT64_MAX);
    EXPECT_TRUE(hiddenDrawShows(again));
    bgfx::destroy(again);
}

// A backdrop moved behind the opaque draws after it tests depth at the far plane, a pipeline the driver builds of
// its own: a hidden sky whose untested pipeline is built waits over the budget once it is moved there.
TEST_F(BgfxGl, ABackdropMovedToTheFarPlaneIsANewPipelineToAHiddenDraw)
{
    bgfx::TextureHandle colour = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT);
    bgfx::TextureHandle depth = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::D24S8, BGFX_TEXTURE_RT);
    bgfx::TextureHandle both[2] = {colour, depth};
    bgfx::FrameBufferHandle fb = bgfx::createFrameBuffer(2, both);
    bgfx::UniformHandle tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    bgfx::ProgramHandle prog =
        bgfx::createProgram(bgfx::createShader(shaderMemory(false, kVs)), bgfx::createShader(shaderMemory(true, kFs)));
    bgfx::VertexLayout layout;
    layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .end();
    auto quad = [&](float left, float right, uint32_t abgr, uint64_t state, bool hidden) {
        Vtx v[4] = {
            {left, -1, 0.5f, 1, abgr}, {right, -1, 0.5f, 1, abgr}, {left, 1, 0.5f, 1, abgr}, {right, 1, 0.5f, 1, abgr}};
        bgfx::TransientVertexBuffer tvb;
        bgfx::allocTransientVertexBuffer(&tvb, 4, layout);
        std::memcpy(tvb.data, v, sizeof(v));
        bgfx::setVertexBuffer(0, &tvb);
        const float full[4] = {1, 1, 1, 1};
        bgfx::setUniform(tint, full);
        bgfx::setState(BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | BGFX_STATE_PT_TRISTRIP | state);
        bgfx::setHiddenDraws(hidden);
        bgfx::submit(0, prog);
        bgfx::setHiddenDraws(false);
    };
    // Whether the right half, where only the sky draws, is red.
    auto skyShows = [&] {
        std::vector<uint8_t> pixels(8 * 8 * 4, 0xEE);
        bgfx::markFrameStart();
        const uint32_t ready = bgfx::readTexture(colour, pixels.data());
        EXPECT_EQ(bgfx::frame(), ready);
        return pixels[7 * 4] == 255;
    };
    const uint64_t opaque = BGFX_STATE_DEPTH_TEST_LESS | BGFX_STATE_WRITE_Z;
    bgfx::setViewFrameBuffer(0, fb);
    bgfx::setViewRect(0, 0, 0, 8, 8);
    bgfx::setHiddenBuildShare(0);
    bgfx::setHiddenBuildBudget(UINT64_MAX);
    // Without a depth clear the sky stays where it is, untested, and its pipeline is built.
    bgfx::setViewClear(0, BGFX_CLEAR_COLOR, 0x000000ff);
    quad(-1, 1, 0xff0000ff, 0, true);
    EXPECT_TRUE(skyShows());
    bgfx::setHiddenBuildBudget(0);
    quad(-1, 1, 0xff0000ff, 0, true);
    EXPECT_TRUE(skyShows()) << "built: over the budget it still runs";
    // With one, and the opaque left half after it, it moves to the far plane: a pipeline not built yet.
    bgfx::setViewClear(0, BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH, 0x000000ff, 1.0f);
    quad(-1, 1, 0xff0000ff, 0, true);
    quad(-1, 0, 0xff00ff00, opaque, false);
    EXPECT_FALSE(skyShows());
    bgfx::setHiddenBuildBudget(UINT64_MAX);
    quad(-1, 1, 0xff0000ff, 0, true);
    quad(-1, 0, 0xff00ff00, opaque, false);
    EXPECT_TRUE(skyShows());
    bgfx::setHiddenBuildShare(10'000'000);
}

TEST_F(BgfxGl, AProgramWhoseShadersWentBeforeItsFirstDrawStillDraws)
{
    bgfx::TextureHandle rt = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT);
    bgfx::FrameBufferHandle fb = bgfx::createFrameBuffer(1, &rt);
    bgfx::UniformHandle tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    bgfx::ShaderHandle vs = bgfx::createShader(shaderMemory(false, kVs));
    bgfx::ShaderHandle fs = bgfx::createShader(shaderMemory(true, kFs));
    bgfx::ProgramHandle prog = bgfx::createProgram(vs, fs);
    bgfx::destroy(vs);
    bgfx::destroy(fs);
    bgfx::frame();
    // The handles go to new shaders before the program's draw: one that paints red would show in its place.
    const char* red = "#version 330 core\nout vec4 bgfx_FragColor;\nvoid main(){ bgfx_FragColor = vec4(1, 0, 0, 1); }\n";
    bgfx::ShaderHandle otherVs = bgfx::createShader(shaderMemory(false, kVs));
    bgfx::ShaderHandle otherFs = bgfx::createShader(shaderMemory(true, red));
    bgfx::frame();
    bgfx::VertexLayout layout;
    layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .end();
    bgfx::setViewFrameBuffer(0, fb);
    bgfx::setViewRect(0, 0, 0, 8, 8);
    bgfx::setViewClear(0, BGFX_CLEAR_COLOR, 0x0000ffff);
    Vtx quad[4] = {
        {-1, -1, 0, 1, 0xff00ff00}, {1, -1, 0, 1, 0xff00ff00}, {-1, 1, 0, 1, 0xff00ff00}, {1, 1, 0, 1, 0xff00ff00}};
    bgfx::TransientVertexBuffer tvb;
    bgfx::allocTransientVertexBuffer(&tvb, 4, layout);
    std::memcpy(tvb.data, quad, sizeof(quad));
    bgfx::setVertexBuffer(0, &tvb);
    const float full[4] = {1, 1, 1, 1};
    bgfx::setUniform(tint, full);
    bgfx::setState(BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | BGFX_STATE_PT_TRISTRIP);
    bgfx::submit(0, prog);
    std::vector<uint8_t> pixels(8 * 8 * 4, 0xEE);
    const uint32_t ready = bgfx::readTexture(rt, pixels.data());
    EXPECT_EQ(bgfx::frame(), ready);
    EXPECT_EQ((std::vector<int>{pixels[0], pixels[1], pixels[2]}), (std::vector<int>{0, 255, 0}));
    bgfx::destroy(otherVs);
    bgfx::destroy(otherFs);
}

// RWGPU_FRAGMENTS counts what each drawn frame wrote: half an 8 x 8 target without a depth test, then the
// whole 64 x 64 back buffer with one, then the copy of the back buffer into the window (made with no stencil,
// so the frame is not drawn straight into it).
class BgfxGlFragments : public BgfxGl
{
protected:
    void SetUp() override
    {
        ::setenv("RWGPU_FRAGMENTS", m_path.c_str(), 1);
        BgfxGl::SetUp();
        ::unsetenv("RWGPU_FRAGMENTS");
    }
    void TearDown() override
    {
        BgfxGl::TearDown();
        std::remove(m_path.c_str());
    }
    const std::string m_path = testing::TempDir() + "bgfx_fragments.txt";
};

TEST_F(BgfxGlFragments, EachFrameWritesItsFragmentsByTargetAndDepthTest)
{
    bgfx::TextureHandle rt = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT);
    bgfx::FrameBufferHandle fb = bgfx::createFrameBuffer(1, &rt);
    bgfx::UniformHandle tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    bgfx::ProgramHandle prog =
        bgfx::createProgram(bgfx::createShader(shaderMemory(false, kVs)), bgfx::createShader(shaderMemory(true, kFs)));
    bgfx::VertexLayout layout;
    layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .end();
    const float full[4] = {1, 1, 1, 1};
    auto quad = [&](bgfx::ViewId view, float right, uint64_t depth) {
        Vtx v[4] = {{-1, -1, 0, 1, 0xff00ff00},
                    {right, -1, 0, 1, 0xff00ff00},
                    {-1, 1, 0, 1, 0xff00ff00},
                    {right, 1, 0, 1, 0xff00ff00}};
        bgfx::TransientVertexBuffer tvb;
        bgfx::allocTransientVertexBuffer(&tvb, 4, layout);
        std::memcpy(tvb.data, v, sizeof(v));
        bgfx::setVertexBuffer(0, &tvb);
        bgfx::setUniform(tint, full);
        bgfx::setState(BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | BGFX_STATE_PT_TRISTRIP | depth);
        bgfx::submit(view, prog);
    };
    bgfx::setViewFrameBuffer(0, fb);
    bgfx::setViewRect(0, 0, 0, 8, 8);
    bgfx::setViewRect(1, 0, 0, 64, 64);
    bgfx::setViewClear(1, BGFX_CLEAR_DEPTH, 0, 1.0f);
    quad(0, 0.0f, 0);
    quad(1, 1.0f, BGFX_STATE_DEPTH_TEST_LESS);
    const uint32_t frame = bgfx::frame();
    std::ifstream in(m_path);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line.substr(line.find(' ') + 1), "8224 screen:4096/0 targets:0/32 copy:4096 blend:0") << frame;
}

// A backdrop drawn first without a depth test (the sky) is shaded only where the opaque draws after it leave
// the depth clear, and the picture stays what drawing it first gives, uniforms and all. A see-through draw
// after it keeps it where it was.
TEST_F(BgfxGlFragments, ABackdropIsShadedOnlyWhereOpaqueDrawsLeaveItInView)
{
    bgfx::TextureHandle colour = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT);
    bgfx::TextureHandle depth = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::D24S8, BGFX_TEXTURE_RT);
    bgfx::TextureHandle both[2] = {colour, depth};
    bgfx::FrameBufferHandle fb = bgfx::createFrameBuffer(2, both);
    bgfx::UniformHandle tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    bgfx::ProgramHandle prog =
        bgfx::createProgram(bgfx::createShader(shaderMemory(false, kVs)), bgfx::createShader(shaderMemory(true, kFs)));
    bgfx::VertexLayout layout;
    layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .end();
    auto quad = [&](float left, float right, uint32_t abgr, const float(&t)[4], uint64_t state) {
        Vtx v[4] = {
            {left, -1, 0.5f, 1, abgr}, {right, -1, 0.5f, 1, abgr}, {left, 1, 0.5f, 1, abgr}, {right, 1, 0.5f, 1, abgr}};
        bgfx::TransientVertexBuffer tvb;
        bgfx::allocTransientVertexBuffer(&tvb, 4, layout);
        std::memcpy(tvb.data, v, sizeof(v));
        bgfx::setVertexBuffer(0, &tvb);
        bgfx::setUniform(tint, t);
        bgfx::setState(BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | BGFX_STATE_PT_TRISTRIP | state);
        bgfx::submit(0, prog);
    };
    const float full[4] = {1, 1, 1, 1}, half[4] = {1, 0.5f, 1, 0.5f};
    const uint64_t opaque = BGFX_STATE_DEPTH_TEST_LESS | BGFX_STATE_WRITE_Z;
    const uint64_t seeThrough = BGFX_STATE_DEPTH_TEST_LESS | BGFX_STATE_BLEND_SRC_ALPHA |
                                (BGFX_STATE_BLEND_INV_SRC_ALPHA << 4) | BGFX_STATE_BLEND_SRC_ALPHA << 8 |
                                (BGFX_STATE_BLEND_INV_SRC_ALPHA << 12);
    bgfx::setViewFrameBuffer(0, fb);
    bgfx::setViewRect(0, 0, 0, 8, 8);
    bgfx::setViewClear(0, BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH, 0x000000ff, 1.0f);
    std::ifstream in(m_path);
    auto frame = [&](std::vector<uint8_t>& pixels) {
        pixels.assign(8 * 8 * 4, 0xEE);
        const uint32_t ready = bgfx::readTexture(colour, pixels.data());
        EXPECT_EQ(bgfx::frame(), ready);
        std::string line;
        EXPECT_TRUE(std::getline(in, line));
        return line.substr(line.find(' ') + 1);
    };
    std::vector<uint8_t> pixels;
    // Red sky, then the left half green at half strength: the sky is shaded on the right half alone.
    quad(-1, 1, 0xff0000ff, full, 0);
    quad(-1, 0, 0xff00ff00, half, opaque);
    EXPECT_EQ(frame(pixels), "4160 screen:0/0 targets:32/32 copy:4096 blend:0");
    EXPECT_EQ((std::vector<int>{pixels[0], pixels[1], pixels[2]}), (std::vector<int>{0, 128, 0}));
    EXPECT_EQ((std::vector<int>{pixels[7 * 4], pixels[7 * 4 + 1], pixels[7 * 4 + 2]}), (std::vector<int>{255, 0, 0}));
    // A see-through left half first: the sky must be under it, so all of it is drawn before; its 32 fragments
    // are the blended ones.
    quad(-1, 1, 0xff0000ff, full, 0);
    quad(-1, 0, 0xff00ff00, half, seeThrough);
    quad(0, 1, 0xff00ff00, full, opaque);
    EXPECT_EQ(frame(pixels), "4224 screen:0/0 targets:64/64 copy:4096 blend:32");
    EXPECT_NEAR(pixels[0], 128, 1);
    EXPECT_NEAR(pixels[1], 64, 1);
    EXPECT_EQ((std::vector<int>{pixels[7 * 4], pixels[7 * 4 + 1], pixels[7 * 4 + 2]}), (std::vector<int>{0, 255, 0}));
}

// The picture a screenshot gets: BGRA rows, bottom first.
class ScreenShotKeeper : public bgfx::CallbackNoop
{
public:
    void screenShot(const char*, uint32_t width, uint32_t height, uint32_t, bgfx::TextureFormat::Enum, const void* data,
                    uint32_t size, bool) override
    {
        m_width = width;
        m_height = height;
        m_pixels.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    }

    // The colour of each quarter across the middle row, as 0xRRGGBB.
    std::vector<uint32_t> quarters() const
    {
        std::vector<uint32_t> out;
        for (uint32_t q = 0; q < 4 && !m_pixels.empty(); ++q) {
            const uint8_t* p = &m_pixels[(size_t(m_height / 2) * m_width + m_width * (2 * q + 1) / 8) * 4];
            out.push_back(uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
        }
        return out;
    }
    uint32_t m_width = 0, m_height = 0;
    std::vector<uint8_t> m_pixels;
};

// A draw on the screen samples a render target as it was last drawn, whether it was cleared, drawn into, blitted
// into or made again, in this frame before or after the back buffer's first draw, or in a frame before.
TEST(BgfxGlTarget, TheScreenSamplesATargetAsItWasLastDrawn)
{
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("bgfx", 32, 32, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    ScreenShotKeeper shots;
    bgfx::Init init;
    init.type = bgfx::RendererType::OpenGL;
    init.platformData.nwh = window;
    init.resolution.width = 32;
    init.resolution.height = 32;
    init.callback = &shots;
    ASSERT_TRUE(bgfx::init(init));
    const char* sampledVs = "#version 330 core\nlayout(location=0) in vec4 a_position;\nout vec2 v_uv;\n"
                            "void main(){ gl_Position = a_position; v_uv = a_position.xy * 0.5 + 0.5; }\n";
    const char* sampledFs = "#version 330 core\nin vec2 v_uv;\nuniform sampler2D s_tex;\nout vec4 bgfx_FragColor;\n"
                            "void main(){ bgfx_FragColor = texture(s_tex, v_uv); }\n";
    bgfx::UniformHandle tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    bgfx::UniformHandle sampler = bgfx::createUniform("s_tex", bgfx::UniformType::Sampler);
    bgfx::ProgramHandle flat =
        bgfx::createProgram(bgfx::createShader(shaderMemory(false, kVs)), bgfx::createShader(shaderMemory(true, kFs)));
    bgfx::ProgramHandle sampled = bgfx::createProgram(bgfx::createShader(shaderMemory(false, sampledVs)),
                                                      bgfx::createShader(shaderMemory(true, sampledFs)));
    bgfx::VertexLayout layout;
    layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .end();
    auto makeTarget = [] { return bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT); };
    bgfx::TextureHandle target = makeTarget();
    bgfx::FrameBufferHandle fb = bgfx::createFrameBuffer(1, &target);
    const std::vector<uint32_t> yellowTexels(64, 0xff00ffffu);
    bgfx::TextureHandle yellow =
        bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, 0, bgfx::copy(yellowTexels.data(), 256));
    auto quad = [&](bgfx::ViewId view, bgfx::ProgramHandle prog, uint32_t abgr) {
        Vtx v[4] = {{-1, -1, 0, 1, abgr}, {1, -1, 0, 1, abgr}, {-1, 1, 0, 1, abgr}, {1, 1, 0, 1, abgr}};
        bgfx::TransientVertexBuffer tvb;
        bgfx::allocTransientVertexBuffer(&tvb, 4, layout);
        std::memcpy(tvb.data, v, sizeof(v));
        bgfx::setVertexBuffer(0, &tvb);
        const float full[4] = {1, 1, 1, 1};
        bgfx::setUniform(tint, full);
        if (prog.idx == sampled.idx)
            bgfx::setTexture(0, sampler, target);
        bgfx::setState(BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | BGFX_STATE_PT_TRISTRIP);
        bgfx::submit(view, prog);
    };
    auto onTarget = [&](bgfx::ViewId view) {
        bgfx::setViewFrameBuffer(view, fb);
        bgfx::setViewRect(view, 0, 0, 8, 8);
    };
    auto clearTarget = [&](bgfx::ViewId view, uint32_t rgba) {
        onTarget(view);
        bgfx::setViewClear(view, BGFX_CLEAR_COLOR, rgba);
        bgfx::touch(view);
    };
    // The screen: cleared grey by its first view, then the target over all of it.
    auto show = [&](bgfx::ViewId view, bool first) {
        bgfx::setViewFrameBuffer(view, bgfx::FrameBufferHandle{bgfx::kInvalidHandle});
        bgfx::setViewRect(view, 0, 0, 32, 32);
        bgfx::setViewClear(view, first ? BGFX_CLEAR_COLOR : 0, 0x808080ff);
        quad(view, sampled, 0);
    };
    auto frame = [&] {
        bgfx::requestScreenShot(bgfx::FrameBufferHandle{bgfx::kInvalidHandle}, "frame");
        bgfx::frame();
        std::vector<uint32_t> q = shots.quarters();
        for (int v = 0; v < 8; ++v) {
            bgfx::setViewClear(bgfx::ViewId(v), 0);
            bgfx::setViewFrameBuffer(bgfx::ViewId(v), bgfx::FrameBufferHandle{bgfx::kInvalidHandle});
        }
        return q.empty() ? 0u : q[0];
    };
    clearTarget(0, 0xff0000ff);
    show(1, true);
    EXPECT_EQ(frame(), 0xff0000u) << "cleared before the screen";
    clearTarget(0, 0x00ff00ff);
    show(1, true);
    EXPECT_EQ(frame(), 0x00ff00u) << "cleared again in the next frame";
    show(0, true);
    EXPECT_EQ(frame(), 0x00ff00u) << "not drawn in this frame";
    show(0, true);
    clearTarget(1, 0x0000ffff);
    show(2, false);
    EXPECT_EQ(frame(), 0x0000ffu) << "cleared after the screen's first draw";
    show(0, true);
    EXPECT_EQ(frame(), 0x0000ffu) << "not drawn since it was cleared after the screen's first draw";
    onTarget(0);
    quad(0, flat, 0xffff00ffu);
    show(1, true);
    EXPECT_EQ(frame(), 0xff00ffu) << "drawn into";
    bgfx::blit(0, target, 0, 0, 0, 0, yellow);
    bgfx::touch(0);
    show(1, true);
    EXPECT_EQ(frame(), 0xffff00u) << "blitted into";
    bgfx::destroy(fb);
    bgfx::destroy(target);
    bgfx::frame();
    target = makeTarget();
    fb = bgfx::createFrameBuffer(1, &target);
    clearTarget(0, 0xffffffff);
    show(1, true);
    EXPECT_EQ(frame(), 0xffffffu) << "made again";
    bgfx::shutdown();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A clear of depth and colour leaves the stencil as it was: marked by a draw, filled by a clear of the whole
// buffer or of a part of it, or uploaded, on a render target and on the screen.
TEST(BgfxGlStencil, ADepthClearLeavesTheStencilAsItWas)
{
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("bgfx", 32, 32, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    ScreenShotKeeper shots;
    bgfx::Init init;
    init.type = bgfx::RendererType::OpenGL;
    init.platformData.nwh = window;
    init.resolution.width = 32;
    init.resolution.height = 32;
    init.callback = &shots;
    ASSERT_TRUE(bgfx::init(init));
    bgfx::UniformHandle tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    bgfx::ProgramHandle prog =
        bgfx::createProgram(bgfx::createShader(shaderMemory(false, kVs)), bgfx::createShader(shaderMemory(true, kFs)));
    bgfx::VertexLayout layout;
    layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .end();
    bgfx::TextureHandle textures[2] = {
        bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT),
        bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::D24S8, BGFX_TEXTURE_RT)};
    bgfx::FrameBufferHandle target = bgfx::createFrameBuffer(2, textures);
    auto op = [](uint32_t code) { return code << BGFX_STENCIL_OP_FAIL_S_SHIFT; };
    const uint32_t keep = op(BGFX_STENCIL_OPCODE_KEEP) * 0x111;
    auto quad = [&](bgfx::ViewId view, float right, uint32_t abgr, uint32_t stencilWord) {
        Vtx v[4] = {{-1, -1, 0, 1, abgr}, {right, -1, 0, 1, abgr}, {-1, 1, 0, 1, abgr}, {right, 1, 0, 1, abgr}};
        bgfx::TransientVertexBuffer tvb;
        bgfx::allocTransientVertexBuffer(&tvb, 4, layout);
        std::memcpy(tvb.data, v, sizeof(v));
        bgfx::setVertexBuffer(0, &tvb);
        const float full[4] = {1, 1, 1, 1};
        bgfx::setUniform(tint, full);
        bgfx::setState(BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | BGFX_STATE_PT_TRISTRIP);
        bgfx::setStencil(stencilWord);
        bgfx::submit(view, prog);
    };
    enum class Mark { Draw, WholeClear, PartClear, Upload };
    struct Case {
        const char* name;
        Mark mark;
        bool onScreen;
        uint8_t ref;          // the stencil value the last draw shows where it holds
        uint32_t left, right; // 0xRRGGBB
    };
    const Case cases[] = {
        {"marked by a draw on the target", Mark::Draw, false, 1, 0xffffff, 0x0000ff},
        {"marked by a draw on the screen", Mark::Draw, true, 1, 0xffffff, 0x0000ff},
        {"cleared whole to 5 on the target", Mark::WholeClear, false, 5, 0xffffff, 0xffffff},
        {"cleared whole to 5 on the screen", Mark::WholeClear, true, 5, 0xffffff, 0xffffff},
        {"cleared in part to 2 on the target", Mark::PartClear, false, 2, 0xffffff, 0x0000ff},
        {"cleared in part to 2 on the screen", Mark::PartClear, true, 2, 0xffffff, 0x0000ff},
        {"uploaded on the target", Mark::Upload, false, 3, 0xffffff, 0x0000ff},
    };
    for (const Case& c : cases) {
        const bgfx::FrameBufferHandle fb = c.onScreen ? bgfx::FrameBufferHandle{bgfx::kInvalidHandle} : target;
        const uint16_t size = c.onScreen ? 32 : 8;
        for (bgfx::ViewId view = 0; view < 3; ++view) {
            bgfx::setViewFrameBuffer(view, fb);
            bgfx::setViewRect(view, 0, 0, size, size);
            bgfx::setViewClear(view, 0);
        }
        // The stencil starts whole at one value; then the left half is given another.
        bgfx::setViewClear(0, BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH | BGFX_CLEAR_STENCIL, 0x000000ff, 1.0f,
                           c.mark == Mark::WholeClear ? 5 : 0);
        bgfx::touch(0);
        if (c.mark == Mark::Draw)
            quad(0, 0, 0xff00ff00, BGFX_STENCIL_TEST_ALWAYS | 1 | 0xFF00 | op(BGFX_STENCIL_OPCODE_REPLACE) * 0x111);
        if (c.mark == Mark::PartClear) {
            bgfx::setViewRect(1, 0, 0, size / 2, size);
            bgfx::setViewClear(1, BGFX_CLEAR_STENCIL, 0, 1.0f, 2);
            bgfx::touch(1);
        }
        if (c.mark == Mark::Upload) {
            bgfx::frame();
            const std::vector<uint32_t> depthAndStencil(4 * 8, 0xffffff03u);
            bgfx::updateTexture2D(textures[1], 0, 0, 0, 0, 4, 8,
                                  bgfx::copy(depthAndStencil.data(), uint32_t(depthAndStencil.size() * 4)));
        }
        bgfx::setViewClear(2, BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH, 0x0000ffff);
        quad(2, 1, 0xffffffff, BGFX_STENCIL_TEST_EQUAL | c.ref | 0xFF00 | keep);
        std::vector<uint8_t> pixels(8 * 8 * 4, 0);
        if (c.onScreen)
            bgfx::requestScreenShot(fb, "frame");
        else
            bgfx::readTexture(textures[0], pixels.data());
        bgfx::frame();
        uint32_t left = 0, right = 0;
        if (c.onScreen) {
            const std::vector<uint32_t> q = shots.quarters();
            ASSERT_EQ(q.size(), 4u) << c.name;
            left = q[0];
            right = q[3];
        } else {
            const uint8_t* l = &pixels[(4 * 8 + 1) * 4];
            const uint8_t* r = &pixels[(4 * 8 + 6) * 4];
            left = uint32_t(l[0]) << 16 | uint32_t(l[1]) << 8 | l[2];
            right = uint32_t(r[0]) << 16 | uint32_t(r[1]) << 8 | r[2];
        }
        EXPECT_EQ(left, c.left) << c.name << ": left half";
        EXPECT_EQ(right, c.right) << c.name << ": right half";
    }
    bgfx::shutdown();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A window whose buffer has the back buffer's size, a 24-bit depth and an 8-bit stencil takes the frame straight
// into that buffer; one of another size (resized, or an offscreen one that keeps its first size) gets it through a
// buffer of the back buffer's size. Whichever it is as the window and the back buffer change size, the screenshot
// holds the whole picture, depth- and stencil-tested.
TEST(BgfxGlWindow, TheFrameIsTheSameDrawnIntoTheWindowOrThroughABufferOfItsOwn)
{
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
    int depth = 0, stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("bgfx", 32, 32, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencil);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    ScreenShotKeeper shots;
    bgfx::Init init;
    init.type = bgfx::RendererType::OpenGL;
    init.platformData.nwh = window;
    init.resolution.width = 32;
    init.resolution.height = 32;
    init.callback = &shots;
    ASSERT_TRUE(bgfx::init(init));
    bgfx::UniformHandle tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    bgfx::ProgramHandle prog =
        bgfx::createProgram(bgfx::createShader(shaderMemory(false, kVs)), bgfx::createShader(shaderMemory(true, kFs)));
    bgfx::VertexLayout layout;
    layout.begin()
        .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .end();
    auto quad = [&](float left, float right, float z, uint32_t abgr, uint64_t state, uint32_t stencilWord) {
        Vtx v[4] = {{left, -1, z, 1, abgr}, {right, -1, z, 1, abgr}, {left, 1, z, 1, abgr}, {right, 1, z, 1, abgr}};
        bgfx::TransientVertexBuffer tvb;
        bgfx::allocTransientVertexBuffer(&tvb, 4, layout);
        std::memcpy(tvb.data, v, sizeof(v));
        bgfx::setVertexBuffer(0, &tvb);
        const float full[4] = {1, 1, 1, 1};
        bgfx::setUniform(tint, full);
        bgfx::setState(BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | BGFX_STATE_PT_TRISTRIP | state);
        bgfx::setStencil(stencilWord);
        bgfx::submit(0, prog);
    };
    auto op = [](uint32_t code) { return code << BGFX_STENCIL_OP_FAIL_S_SHIFT; };
    const uint32_t keep = op(BGFX_STENCIL_OPCODE_KEEP) * 0x111;
    // Green on the left half marks the stencil; red behind it shows on the right alone; white, tested against
    // the mark, only where the second quarter has it.
    auto frame = [&](uint16_t width, uint16_t height) {
        bgfx::setViewRect(0, 0, 0, width, height);
        bgfx::setViewClear(0, BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH | BGFX_CLEAR_STENCIL, 0x0000ffff, 1.0f, 0);
        quad(-1, 0, 0.0f, 0xff00ff00, BGFX_STATE_WRITE_Z | BGFX_STATE_DEPTH_TEST_LESS,
             BGFX_STENCIL_TEST_ALWAYS | 1 | 0xFF00 | op(BGFX_STENCIL_OPCODE_REPLACE) * 0x111);
        quad(-1, 1, 0.5f, 0xff0000ff, BGFX_STATE_DEPTH_TEST_LESS, BGFX_STENCIL_NONE);
        quad(-0.5f, 0.5f, 0.9f, 0xffffffff, 0, BGFX_STENCIL_TEST_EQUAL | 1 | 0xFF00 | keep);
        bgfx::requestScreenShot(bgfx::FrameBufferHandle{bgfx::kInvalidHandle}, "frame");
        bgfx::frame();
        return shots.quarters();
    };
    const std::vector<uint32_t> picture{0x00ff00, 0xffffff, 0xff0000, 0xff0000};
    EXPECT_EQ(frame(32, 32), picture) << "the window as made";
    SDL_SetWindowSize(window, 48, 40);
    EXPECT_EQ(frame(32, 32), picture) << "the window resized";
    EXPECT_EQ(shots.m_width, 32u);
    bgfx::reset(48, 40);
    EXPECT_EQ(frame(48, 40), picture) << "the back buffer resized as well";
    EXPECT_EQ(shots.m_width, 48u);
    bgfx::shutdown();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Pipeline warming: the GL renderer's worker builds a hidden draw's new pipeline in a context of its own first.
class BgfxGlWarming : public BgfxGl
{
protected:
    void SetUp() override
    {
        BgfxGl::SetUp();
        SetUpHandles();
        bgfx::setHiddenBuildShare(0);
        bgfx::setHiddenBuildBudget(UINT64_MAX);
    }
    void SetUpHandles()
    {
        m_rt = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT);
        m_fb = bgfx::createFrameBuffer(1, &m_rt);
        m_tint = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
        m_layout.begin()
            .add(bgfx::Attrib::Position, 4, bgfx::AttribType::Float)
            .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
            .end();
    }
    void TearDown() override
    {
        bgfx::setPipelineWarming(0);
        bgfx::setHiddenBuildShare(10'000'000);
        bgfx::setHiddenBuildBudget(20'000'000);
        BgfxGl::TearDown();
    }
    static bgfx::ProgramHandle makeProgram()
    {
        return bgfx::createProgram(bgfx::createShader(shaderMemory(false, kVs)),
                                   bgfx::createShader(shaderMemory(true, kFs)), true);
    }
    // Column i of four, green at half alpha, in a state of its own.
    void column(bgfx::ProgramHandle prog, int i, bool hidden)
    {
        constexpr uint64_t kBlend = BGFX_STATE_BLEND_SRC_ALPHA | (BGFX_STATE_BLEND_INV_SRC_ALPHA << 4) |
                                    (BGFX_STATE_BLEND_SRC_ALPHA << 8) | (BGFX_STATE_BLEND_INV_SRC_ALPHA << 12);
        const uint64_t states[4] = {BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A, BGFX_STATE_WRITE_RGB,
                                    BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | kBlend, BGFX_STATE_WRITE_RGB | kBlend};
        const float x0 = -1.0f + 0.5f * i, x1 = x0 + 0.5f;
        Vtx quad[4] = {{x0, -1, 0, 1, 0x8000ff00},
                       {x1, -1, 0, 1, 0x8000ff00},
                       {x0, 1, 0, 1, 0x8000ff00},
                       {x1, 1, 0, 1, 0x8000ff00}};
        bgfx::TransientVertexBuffer tvb;
        bgfx::allocTransientVertexBuffer(&tvb, 4, m_layout);
        std::memcpy(tvb.data, quad, sizeof(quad));
        bgfx::setVertexBuffer(0, &tvb);
        const float full[4] = {1, 1, 1, 1};
        bgfx::setUniform(m_tint, full);
        bgfx::setState(states[i] | BGFX_STATE_PT_TRISTRIP);
        bgfx::setHiddenDraws(hidden);
        bgfx::submit(0, prog);
        bgfx::setHiddenDraws(false);
    }
    std::vector<uint8_t> picture()
    {
        bgfx::setViewFrameBuffer(0, m_fb);
        bgfx::setViewRect(0, 0, 0, 8, 8);
        bgfx::setViewClear(0, BGFX_CLEAR_COLOR, 0x0000ffff);
        std::vector<uint8_t> pixels(8 * 8 * 4, 0xEE);
        const uint32_t ready = bgfx::readTexture(m_rt, pixels.data());
        EXPECT_EQ(bgfx::frame(), ready);
        return pixels;
    }
    // Which columns came out green (drawn) rather than the clear colour's blue.
    static std::vector<int> drawn(const std::vector<uint8_t>& pixels)
    {
        std::vector<int> columns;
        for (int i = 0; i < 4; ++i)
            columns.push_back(pixels[size_t(i) * 2 * 4 + 2] == 255 ? 0 : 1);
        return columns;
    }
    bgfx::TextureHandle m_rt;
    bgfx::FrameBufferHandle m_fb;
    bgfx::UniformHandle m_tint;
    bgfx::VertexLayout m_layout;
};

// A hidden draw on a new pipeline waits while the worker builds it, at the least through the frame that hands it
// over, and then draws the pixels it draws without the worker. Its wait has no end but the worker here, so it is
// the worker that let it draw.
TEST_F(BgfxGlWarming, AHiddenDrawWaitsForTheWorkerThenDrawsTheSamePixels)
{
    bgfx::ProgramHandle first = makeProgram();
    for (int i = 0; i < 4; ++i)
        column(first, i, false);
    const std::vector<uint8_t> expected = picture();
    ASSERT_EQ(drawn(expected), (std::vector<int>{1, 1, 1, 1}));
    // The same program made again is a new pipeline to every draw.
    bgfx::destroy(first);
    bgfx::frame();
    bgfx::ProgramHandle again = makeProgram();
    bgfx::setPipelineWarming(UINT32_MAX);
    for (int i = 0; i < 4; ++i)
        column(again, i, true);
    EXPECT_EQ(drawn(picture()), (std::vector<int>{0, 0, 0, 0})) << "handed to the worker, none draws";
    std::vector<uint8_t> pixels;
    for (int frame = 0; frame < 20000 && (pixels.empty() || drawn(pixels) != std::vector<int>{1, 1, 1, 1}); ++frame) {
        SDL_Delay(1);
        for (int i = 0; i < 4; ++i)
            column(again, i, true);
        pixels = picture();
    }
    EXPECT_EQ(pixels, expected);
    bgfx::destroy(again);
}

// Shut down with builds handed to the worker and not done, the renderer ends the worker and a new one starts clean.
TEST_F(BgfxGlWarming, ShutdownWithBuildsPendingEndsCleanly)
{
    bgfx::ProgramHandle prog = makeProgram();
    bgfx::setPipelineWarming(UINT32_MAX);
    for (int i = 0; i < 4; ++i)
        column(prog, i, true);
    EXPECT_EQ(drawn(picture()), (std::vector<int>{0, 0, 0, 0}));
    bgfx::shutdown();
    bgfx::Init init;
    init.type = bgfx::RendererType::OpenGL;
    init.platformData.nwh = m_window;
    init.resolution.width = 64;
    init.resolution.height = 64;
    ASSERT_TRUE(bgfx::init(init));
    SetUpHandles();
    prog = makeProgram();
    for (int i = 0; i < 4; ++i)
        column(prog, i, false);
    EXPECT_EQ(drawn(picture()), (std::vector<int>{1, 1, 1, 1}));
}

// A worker whose context cannot be made leaves hidden draws to build a few a frame as without warming.
TEST_F(BgfxGlWarming, AWorkerThatCannotStartLeavesTheBuildsAsBefore)
{
    bgfx::ProgramHandle prog = makeProgram();
    // No driver makes a context of this version, so the worker's fails.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 99);
    bgfx::setPipelineWarming(UINT32_MAX);
    const std::vector<std::vector<int>> expected = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}};
    for (const std::vector<int>& frame : expected) {
        for (int i = 0; i < 4; ++i)
            column(prog, i, true);
        EXPECT_EQ(drawn(picture()), frame);
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
}

} // namespace
