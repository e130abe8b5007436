// Draw calls per second: small 2-D quads through rwgpu to the no-op renderer
// and to the OpenGL renderer, against the same draws made with direct GL
// calls (functions fetched through SDL, one stream buffer per frame, one
// uniform and one draw per quad). The goal is rwgpu under 1.5 times the
// direct CPU time; the run ends by printing that ratio from the separate
// cases and from both sides drawn in alternating batches. Run headless with
// SDL_VIDEO_DRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <SDL3/SDL.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "port/bgfx/NoopLog.h"
#include "engine/types/RwIm2DVertex.h"
#include "port/gpu/rwgpu.h"
#include "bench/BenchPairs.h"
#include "tests/support/VyrTestPaths.h"

namespace {

constexpr int kDrawsPerFrame = 1000;

using V2d = RwIm2DVertex;

RwGpuVertexFormat format2d()
{
    return rwgpuScreenVertexFormat();
}

void quad(int i, V2d out[4])
{
    float x = float(i % 30) * 2, y = float((i / 30) % 30) * 2;
    uint32_t c = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    out[0] = {x, y, 0.5f, 1, c, 0, 0};
    out[1] = {x + 2, y, 0.5f, 1, c, 1, 0};
    out[2] = {x, y + 2, 0.5f, 1, c, 0, 1};
    out[3] = {x + 2, y + 2, 0.5f, 1, c, 1, 1};
}

void drawFrameRwGpu(const RwGpuVertexFormat& f)
{
    V2d v[4];
    rwgpuClear(3, 0xFF000000, 1.0f, 0);
    for (int i = 0; i < kDrawsPerFrame; ++i) {
        quad(i, v);
        rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &f, v, 4, nullptr, 0);
    }
    rwgpuPresent();
}

void BM_RwGpuNoop(benchmark::State& state)
{
    RwGpuPlatform p{0, nullptr, nullptr, RWGPU_BACKEND_NOOP};
    if (!rwgpuInit(&p, 64, 64)) {
        state.SkipWithError("no rwgpu");
        return;
    }
    RwGpuVertexFormat f = format2d();
    for (auto _ : state) {
        drawFrameRwGpu(f);
        bgfx::noopLogClear(); // the log would otherwise grow without end
    }
    state.SetItemsProcessed(state.iterations() * kDrawsPerFrame);
    rwgpuShutdown();
}
BENCHMARK(BM_RwGpuNoop)->Unit(benchmark::kMillisecond);

SDL_Window* sdlWindow()
{
    static SDL_Window* w = [] {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        return SDL_CreateWindow("bench", 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }();
    return w;
}

void BM_RwGpuOpenGL(benchmark::State& state)
{
    const std::string bundle = VYR_BUILD_DIR + "/bundle";
    SDL_setenv_unsafe("RWGPU_FFP_PS_DIR", bundle.c_str(), 1);
    RwGpuPlatform p{3, sdlWindow(), nullptr, RWGPU_BACKEND_GL};
    if (!p.window || !rwgpuInit(&p, 64, 64)) {
        state.SkipWithError("no GL");
        return;
    }
    rwgpuSetState(0, 0, 10, 1);
    RwGpuVertexFormat f = format2d();
    for (auto _ : state)
        drawFrameRwGpu(f);
    state.SetItemsProcessed(state.iterations() * kDrawsPerFrame);
    rwgpuShutdown();
}
BENCHMARK(BM_RwGpuOpenGL)->Unit(benchmark::kMillisecond);

// The same draws with GL called directly. GL's entry points come through
// SDL so no GL header is needed here.
using GLuint = unsigned;
using GLint = int;
using GLenum = unsigned;
using GLsizei = int;
using GLsizeiptr = long;
using GLintptr = long;
struct Gl {
    void (*Finish)();
    void (*GenBuffers)(GLsizei, GLuint*);
    void (*BindBuffer)(GLenum, GLuint);
    void (*BufferData)(GLenum, GLsizeiptr, const void*, GLenum);
    GLuint (*CreateShader)(GLenum);
    void (*ShaderSource)(GLuint, GLsizei, const char* const*, const GLint*);
    void (*CompileShader)(GLuint);
    GLuint (*CreateProgram)();
    void (*AttachShader)(GLuint, GLuint);
    void (*LinkProgram)(GLuint);
    void (*UseProgram)(GLuint);
    void (*GenVertexArrays)(GLsizei, GLuint*);
    void (*BindVertexArray)(GLuint);
    void (*VertexAttribPointer)(GLuint, GLint, GLenum, unsigned char, GLsizei, const void*);
    void (*EnableVertexAttribArray)(GLuint);
    void (*DrawArrays)(GLenum, GLint, GLsizei);
    GLint (*GetUniformLocation)(GLuint, const char*);
    void (*Uniform4fv)(GLint, GLsizei, const float*);
    void (*Viewport)(GLint, GLint, GLsizei, GLsizei);
    void (*ClearColor)(float, float, float, float);
    void (*Clear)(unsigned);
};

template <typename F>
void load(F& f, const char* nombre)
{
    f = reinterpret_cast<F>(SDL_GL_GetProcAddress(nombre));
}

// One context drawing the frames with direct GL calls.
class DirectGl
{
public:
    bool Open()
    {
        m_window = sdlWindow();
        m_ctx = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
        if (!m_ctx)
            return false;
        SDL_GL_MakeCurrent(m_window, m_ctx);
        SDL_GL_SetSwapInterval(0);
        Load();
        const char* vs =
            "#version 330 core\nlayout(location=0) in vec4 p;\nlayout(location=1) in vec4 c;\nuniform vec4 vp;\n"
            "out vec4 vc;\nvoid main(){ gl_Position = vec4(p.x / vp.z * 2.0 - 1.0, 1.0 - p.y / vp.w * 2.0, p.z, 1.0); "
            "vc = c; }\n";
        const char* fs = "#version 330 core\nin vec4 vc;\nout vec4 o;\nvoid main(){ o = vc; }\n";
        GLuint s1 = m_gl.CreateShader(0x8B31), s2 = m_gl.CreateShader(0x8B30), prog = m_gl.CreateProgram();
        m_gl.ShaderSource(s1, 1, &vs, nullptr);
        m_gl.CompileShader(s1);
        m_gl.ShaderSource(s2, 1, &fs, nullptr);
        m_gl.CompileShader(s2);
        m_gl.AttachShader(prog, s1);
        m_gl.AttachShader(prog, s2);
        m_gl.LinkProgram(prog);
        m_gl.UseProgram(prog);
        m_loc = m_gl.GetUniformLocation(prog, "vp");
        GLuint vao, vbo;
        m_gl.GenVertexArrays(1, &vao);
        m_gl.BindVertexArray(vao);
        m_gl.GenBuffers(1, &vbo);
        m_gl.BindBuffer(0x8892, vbo);
        m_gl.VertexAttribPointer(0, 4, 0x1406, 0, sizeof(V2d), nullptr);
        m_gl.VertexAttribPointer(1, 4, 0x1401, 1, sizeof(V2d), reinterpret_cast<const void*>(16));
        m_gl.EnableVertexAttribArray(0);
        m_gl.EnableVertexAttribArray(1);
        m_gl.Viewport(0, 0, 64, 64);
        m_all.resize(size_t(kDrawsPerFrame) * 4);
        return true;
    }
    void Close()
    {
        if (!m_ctx)
            return;
        SDL_GL_MakeCurrent(m_window, nullptr);
        SDL_GL_DestroyContext(m_ctx);
        m_ctx = nullptr;
    }
    void Frame()
    {
        // rwgpu makes its own context current in each frame; when both draw
        // in one run, this side does the same.
        if (SDL_GL_GetCurrentContext() != m_ctx)
            SDL_GL_MakeCurrent(m_window, m_ctx);
        const float vp[4] = {0, 0, 64, 64};
        m_gl.ClearColor(0, 0, 0, 1);
        m_gl.Clear(0x4000 | 0x100);
        for (int i = 0; i < kDrawsPerFrame; ++i)
            quad(i, &m_all[size_t(i) * 4]);
        m_gl.BufferData(0x8892, GLsizeiptr(m_all.size() * sizeof(V2d)), m_all.data(), 0x88E0);
        for (int i = 0; i < kDrawsPerFrame; ++i) {
            m_gl.Uniform4fv(m_loc, 1, vp);
            m_gl.DrawArrays(5, i * 4, 4);
        }
        // Swapping an offscreen surface draws nothing: without the finish the
        // driver's rasteriser threads would never run for this side, while
        // rwgpu's present makes them render its back buffer before the blit.
        m_gl.Finish();
        SDL_GL_SwapWindow(m_window);
    }

private:
    void Load()
    {
        load(m_gl.GenBuffers, "glGenBuffers");
        load(m_gl.BindBuffer, "glBindBuffer");
        load(m_gl.BufferData, "glBufferData");
        load(m_gl.CreateShader, "glCreateShader");
        load(m_gl.ShaderSource, "glShaderSource");
        load(m_gl.CompileShader, "glCompileShader");
        load(m_gl.CreateProgram, "glCreateProgram");
        load(m_gl.AttachShader, "glAttachShader");
        load(m_gl.LinkProgram, "glLinkProgram");
        load(m_gl.UseProgram, "glUseProgram");
        load(m_gl.GenVertexArrays, "glGenVertexArrays");
        load(m_gl.BindVertexArray, "glBindVertexArray");
        load(m_gl.VertexAttribPointer, "glVertexAttribPointer");
        load(m_gl.EnableVertexAttribArray, "glEnableVertexAttribArray");
        load(m_gl.DrawArrays, "glDrawArrays");
        load(m_gl.GetUniformLocation, "glGetUniformLocation");
        load(m_gl.Uniform4fv, "glUniform4fv");
        load(m_gl.Viewport, "glViewport");
        load(m_gl.ClearColor, "glClearColor");
        load(m_gl.Clear, "glClear");
        load(m_gl.Finish, "glFinish");
    }

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_ctx = nullptr;
    Gl m_gl{};
    GLint m_loc = -1;
    std::vector<V2d> m_all;
};

void BM_DirectOpenGL(benchmark::State& state)
{
    DirectGl direct;
    if (!direct.Open()) {
        state.SkipWithError("no GL");
        return;
    }
    for (auto _ : state)
        direct.Frame();
    state.SetItemsProcessed(state.iterations() * kDrawsPerFrame);
    direct.Close();
}
BENCHMARK(BM_DirectOpenGL)->Unit(benchmark::kMillisecond);

// The console output, plus the time per frame of each case kept for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.iterations > 0)
                m_times[r.benchmark_name()] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
    }
    void printRatio() const
    {
        auto gl = m_times.find("BM_RwGpuOpenGL"), direct = m_times.find("BM_DirectOpenGL");
        if (gl == m_times.end() || direct == m_times.end() || direct->second.first <= 0 || direct->second.second <= 0)
            return;
        std::printf("rwgpu on GL / direct GL: %.2fx real time, %.2fx CPU time (goal under 1.5x)\n",
                    gl->second.first / direct->second.first, gl->second.second / direct->second.second);
    }

private:
    std::map<std::string, std::pair<double, double>> m_times;
};

// Both sides in one run, frames in alternating batches: CPU time of the
// whole process (the driver's worker threads included) and wall time.
void printPairedRatio()
{
    const std::string bundle = VYR_BUILD_DIR + "/bundle";
    SDL_setenv_unsafe("RWGPU_FFP_PS_DIR", bundle.c_str(), 1);
    RwGpuPlatform p{3, sdlWindow(), nullptr, RWGPU_BACKEND_GL};
    DirectGl direct;
    if (!p.window || !direct.Open())
        return;
    if (!rwgpuInit(&p, 64, 64)) {
        direct.Close();
        return;
    }
    rwgpuSetState(0, 0, 10, 1);
    const RwGpuVertexFormat f = format2d();
    auto viaRwGpu = [&f] { drawFrameRwGpu(f); };
    auto viaDirect = [&direct] { direct.Frame(); };
    const auto cpu = vyr_bench::MedianOfPairs<vyr_bench::ProcessCpuClock>(15, 20, viaDirect, viaRwGpu);
    const auto wall = vyr_bench::MedianOfPairs<vyr_bench::WallClock>(15, 20, viaDirect, viaRwGpu);
    vyr_bench::PrintRatio("rwgpu on GL / direct GL, process CPU time, paired", cpu, 1.5);
    vyr_bench::PrintRatio("rwgpu on GL / direct GL, wall time, paired", wall, 1.5);
    rwgpuShutdown();
    direct.Close();
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    printPairedRatio();
    benchmark::Shutdown();
    return 0;
}
