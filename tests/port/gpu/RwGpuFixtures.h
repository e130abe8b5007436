// Fixtures for the GPU layer's tests: the layer on the no-op renderer, and on
// the OpenGL renderer in a headless 64 x 64 SDL window, plus 2-D vertices.
#pragma once

#include "tests/support/VyrTestPaths.h"
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "port/bgfx/NoopLog.h"
#include "engine/types/RwIm2DVertex.h"
#include "port/gpu/rwgpu.h"

namespace rwgpu_test {

// The 2-D vertex of the immediate modes: screen x, y, z, 1/w; a Direct3D
// colour; u, v.
using V2d = RwIm2DVertex;

inline RwGpuVertexFormat format2d()
{
    return rwgpuScreenVertexFormat();
}

inline std::vector<V2d> quad(float x0, float y0, float x1, float y1, uint32_t argb, float z = 0.5f)
{
    // Clockwise on screen, as a strip.
    return {
        {x0, y0, z, 1, argb, 0, 0}, {x1, y0, z, 1, argb, 1, 0}, {x0, y1, z, 1, argb, 0, 1}, {x1, y1, z, 1, argb, 1, 1}};
}

class NoopGpu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bgfx::noopLogClear();
        RwGpuPlatform p{0, nullptr, nullptr, RWGPU_BACKEND_NOOP};
        ASSERT_EQ(rwgpuInit(&p, 64, 64), 1);
    }
    void TearDown() override { rwgpuShutdown(); }
};

class GlGpu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        m_window = SDL_CreateWindow("rwgpu", 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
        RwGpuPlatform p{3, m_window, nullptr, RWGPU_BACKEND_GL};
        ASSERT_EQ(rwgpuInit(&p, 64, 64), 1);
        rwgpuSetState(0, 0, 10, 1); // no culling unless a test asks
    }
    void TearDown() override
    {
        rwgpuShutdown();
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // The window's pixels as B, G, R, A rows, top row first.
    std::vector<uint8_t> readWindow()
    {
        std::vector<uint8_t> px(64 * 64 * 4, 0xCD);
        unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, px.data(), 0);
        EXPECT_NE(id, 0u);
        EXPECT_EQ(rwgpuReadbackWait(id), 1);
        return px;
    }
    static uint32_t pixel(const std::vector<uint8_t>& px, int x, int y, int width = 64)
    {
        const uint8_t* p = &px[(size_t(y) * width + x) * 4];
        return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0]; // back to A, R, G, B
    }
    SDL_Window* m_window = nullptr;
};

} // namespace rwgpu_test
