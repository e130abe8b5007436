// Draw calls per second: small 2-D quads through rwgpu to the no-op renderer
// and to the OpenGL renderer, against the same draws made with direct GL
// calls (functions fetched through SDL, one stream buffer per frame, one
// uniform and one draw per quad). Compare items_per_second of the GL cases:
// the goal is rwgpu under 1.5 times the direct cost; the run ends by printing
// that ratio from its own measurements. Run headless with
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

namespace {

constexpr int kDrawsPerFrame = 1000;

using V2d = RwIm2DVertex;

RwGpuVertexFormat formato2d()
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
    RwGpuVertexFormat f = formato2d();
    for (auto _ : state) {
        drawFrameRwGpu(f);
        bgfx::noopLogClear(); // the log would otherwise grow without end
    }
    state.SetItemsProcessed(state.iterations() * kDrawsPerFrame);
    rwgpuShutdown();
}
BENCHMARK(BM_RwGpuNoop)->Unit(benchmark::kMillisecond);

SDL_Window* ventana()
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
    const char* bundle = VYR_BUILD_DIR "/bundle";
    SDL_setenv_unsafe("RWGPU_FFP_PS_DIR", bundle, 1);
    RwGpuPlatform p{3, ventana(), nullptr, RWGPU_BACKEND_GL};
    if (!p.window || !rwgpuInit(&p, 64, 64)) {
        state.SkipWithError("no GL");
        return;
    }
    rwgpuSetState(0, 0, 10, 1);
    RwGpuVertexFormat f = formato2d();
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
void cargar(F& f, const char* nombre)
{
    f = reinterpret_cast<F>(SDL_GL_GetProcAddress(nombre));
}

void BM_DirectOpenGL(benchmark::State& state)
{
    SDL_Window* w = ventana();
    SDL_GLContext ctx = w ? SDL_GL_CreateContext(w) : nullptr;
    if (!ctx) {
        state.SkipWithError("no GL");
        return;
    }
    SDL_GL_MakeCurrent(w, ctx);
    SDL_GL_SetSwapInterval(0);
    Gl gl{};
    cargar(gl.GenBuffers, "glGenBuffers");
    cargar(gl.BindBuffer, "glBindBuffer");
    cargar(gl.BufferData, "glBufferData");
    cargar(gl.CreateShader, "glCreateShader");
    cargar(gl.ShaderSource, "glShaderSource");
    cargar(gl.CompileShader, "glCompileShader");
    cargar(gl.CreateProgram, "glCreateProgram");
    cargar(gl.AttachShader, "glAttachShader");
    cargar(gl.LinkProgram, "glLinkProgram");
    cargar(gl.UseProgram, "glUseProgram");
    cargar(gl.GenVertexArrays, "glGenVertexArrays");
    cargar(gl.BindVertexArray, "glBindVertexArray");
    cargar(gl.VertexAttribPointer, "glVertexAttribPointer");
    cargar(gl.EnableVertexAttribArray, "glEnableVertexAttribArray");
    cargar(gl.DrawArrays, "glDrawArrays");
    cargar(gl.GetUniformLocation, "glGetUniformLocation");
    cargar(gl.Uniform4fv, "glUniform4fv");
    cargar(gl.Viewport, "glViewport");
    cargar(gl.ClearColor, "glClearColor");
    cargar(gl.Clear, "glClear");
    const char* vs =
        "#version 330 core\nlayout(location=0) in vec4 p;\nlayout(location=1) in vec4 c;\nuniform vec4 vp;\n"
        "out vec4 vc;\nvoid main(){ gl_Position = vec4(p.x / vp.z * 2.0 - 1.0, 1.0 - p.y / vp.w * 2.0, p.z, 1.0); vc = "
        "c; }\n";
    const char* fs = "#version 330 core\nin vec4 vc;\nout vec4 o;\nvoid main(){ o = vc; }\n";
    GLuint s1 = gl.CreateShader(0x8B31), s2 = gl.CreateShader(0x8B30), prog = gl.CreateProgram();
    gl.ShaderSource(s1, 1, &vs, nullptr);
    gl.CompileShader(s1);
    gl.ShaderSource(s2, 1, &fs, nullptr);
    gl.CompileShader(s2);
    gl.AttachShader(prog, s1);
    gl.AttachShader(prog, s2);
    gl.LinkProgram(prog);
    gl.UseProgram(prog);
    GLint loc = gl.GetUniformLocation(prog, "vp");
    GLuint vao, vbo;
    gl.GenVertexArrays(1, &vao);
    gl.BindVertexArray(vao);
    gl.GenBuffers(1, &vbo);
    gl.BindBuffer(0x8892, vbo);
    gl.VertexAttribPointer(0, 4, 0x1406, 0, sizeof(V2d), nullptr);
    gl.VertexAttribPointer(1, 4, 0x1401, 1, sizeof(V2d), reinterpret_cast<const void*>(16));
    gl.EnableVertexAttribArray(0);
    gl.EnableVertexAttribArray(1);
    gl.Viewport(0, 0, 64, 64);
    std::vector<V2d> todo(size_t(kDrawsPerFrame) * 4);
    float vp[4] = {0, 0, 64, 64};
    for (auto _ : state) {
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(0x4000 | 0x100);
        for (int i = 0; i < kDrawsPerFrame; ++i)
            quad(i, &todo[size_t(i) * 4]);
        gl.BufferData(0x8892, GLsizeiptr(todo.size() * sizeof(V2d)), todo.data(), 0x88E0);
        for (int i = 0; i < kDrawsPerFrame; ++i) {
            gl.Uniform4fv(loc, 1, vp);
            gl.DrawArrays(5, i * 4, 4);
        }
        SDL_GL_SwapWindow(w);
    }
    state.SetItemsProcessed(state.iterations() * kDrawsPerFrame);
    SDL_GL_MakeCurrent(w, nullptr);
    SDL_GL_DestroyContext(ctx);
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

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
