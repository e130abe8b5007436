/*
 * Builds pipelines on a worker thread with its own EGL context and records the outcome of each
 * under a 64-bit key. start() creates the context on the calling thread, then run() makes it
 * current on the worker and takes builds from the queue in the order offer() added them. One mutex
 * guards the queue, the states and the two flags, and is released while a build runs. stop() joins
 * the worker before it destroys the context.
 */
#include "port/bgfx/PipelineWarmer.h"

#include <memory>

namespace bgfx {

namespace {

constexpr int kEglNone = 0x3038, kEglWidth = 0x3057, kEglHeight = 0x3056, kEglOpenGlApi = 0x30A2;
constexpr int kEglMajor = 0x3098, kEglMinor = 0x30FB, kEglProfileMask = 0x30FD;
constexpr int kEglCoreProfile = 0x1, kEglCompatibilityProfile = 0x2;

} // namespace

// Entry points are looked up at run time and kept beside the display, surface and context they
// work on.
struct PipelineWarmer::Egl {
    using CreateContext = void*(SDLCALL*)(void*, void*, void*, const int*);
    using CreatePbuffer = void*(SDLCALL*)(void*, void*, const int*);
    using MakeCurrent = unsigned(SDLCALL*)(void*, void*, void*, void*);
    using Destroy = unsigned(SDLCALL*)(void*, void*);
    using BindApi = unsigned(SDLCALL*)(unsigned);
    using ReleaseThread = unsigned(SDLCALL*)();
    CreateContext createContext = nullptr;
    CreatePbuffer createPbuffer = nullptr;
    MakeCurrent makeCurrent = nullptr;
    Destroy destroyContext = nullptr, destroySurface = nullptr;
    BindApi bindApi = nullptr;
    ReleaseThread releaseThread = nullptr;
    void* display = nullptr;
    void* surface = nullptr;
    void* context = nullptr;
};

// Joins through stop(), since destroying a joinable std::thread ends the program.
PipelineWarmer::~PipelineWarmer()
{
    stop();
}

bool PipelineWarmer::start(SDL_Window* callerWindow, SDL_GLContext callerContext)
{
    // A worker that gave up in run() is still joinable, so stop() must come before another
    // start().
    if (m_thread.joinable() || !callerWindow || !callerContext)
        return false;
    // Only under EGL, where a pbuffer gives the worker a surface of its own: a second window, the way left under
    // GLX, took the client's shown window from the screen once it had been hidden and shown again.
    const bool made = SDL_EGL_GetCurrentDisplay() && makeEglContext();
    SDL_GL_MakeCurrent(callerWindow, callerContext);
    if (!made)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set before the thread exists: run() clears it when its context fails, and a later write
        // here would undo that.
        m_running = true;
        m_stopping = false;
    }
    m_thread = std::thread([this] { run(); });
    return true;
}

bool PipelineWarmer::makeEglContext()
{
    auto egl = std::make_unique<Egl>();
    auto look = [](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_EGL_GetProcAddress(name));
        return fn != nullptr;
    };
    if (!look(egl->createContext, "eglCreateContext") || !look(egl->createPbuffer, "eglCreatePbufferSurface") ||
        !look(egl->makeCurrent, "eglMakeCurrent") || !look(egl->destroyContext, "eglDestroyContext") ||
        !look(egl->destroySurface, "eglDestroySurface") || !look(egl->bindApi, "eglBindAPI") ||
        !look(egl->releaseThread, "eglReleaseThread"))
        return false;
    egl->display = SDL_EGL_GetCurrentDisplay();
    void* config = SDL_EGL_GetCurrentConfig();
    int major = 3, minor = 3, profile = SDL_GL_CONTEXT_PROFILE_CORE;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    const int profileBit = profile == SDL_GL_CONTEXT_PROFILE_COMPATIBILITY ? kEglCompatibilityProfile : kEglCoreProfile;
    const int contextAttributes[] = {kEglMajor, major, kEglMinor, minor, kEglProfileMask, profileBit, kEglNone};
    const int surfaceAttributes[] = {kEglWidth, 1, kEglHeight, 1, kEglNone};
    // The bound API is per-thread state and decides what kind of context eglCreateContext makes;
    // the worker binds it again in makeCurrent().
    if (!config || !egl->bindApi(kEglOpenGlApi))
        return false;
    // The null share context means no GL objects are shared with the caller's context.
    egl->context = egl->createContext(egl->display, config, nullptr, contextAttributes);
    egl->surface = egl->context ? egl->createPbuffer(egl->display, config, surfaceAttributes) : nullptr;
    if (!egl->surface) {
        if (egl->context)
            egl->destroyContext(egl->display, egl->context);
        return false;
    }
    // From here stop() owns the deletion.
    m_egl = egl.release();
    return true;
}

bool PipelineWarmer::makeCurrent(bool current)
{
    if (!m_egl)
        return false;
    if (!current) {
        m_egl->makeCurrent(m_egl->display, nullptr, nullptr, nullptr);
        m_egl->releaseThread();
        return true;
    }
    return m_egl->bindApi(kEglOpenGlApi) &&
           m_egl->makeCurrent(m_egl->display, m_egl->surface, m_egl->surface, m_egl->context);
}

void PipelineWarmer::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        // Builds handed over and not started are no longer coming.
        for (const auto& [key, build] : m_queue)
            m_states[key] = State::Failed;
        m_queue.clear();
    }
    // The join happens without the mutex, because the worker needs it to store its last result.
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = false;
    if (m_egl) {
        m_egl->destroySurface(m_egl->display, m_egl->surface);
        m_egl->destroyContext(m_egl->display, m_egl->context);
        delete m_egl;
        m_egl = nullptr;
    }

}

bool PipelineWarmer::offer(uint64_t key, Build build)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running || m_stopping)
            return false;
        // The insert doubles as the duplicate check. A key already Ready or Failed also returns
        // true, and its build is dropped without running.
        if (!m_states.emplace(key, State::Pending).second)
            return true;
        m_queue.emplace_back(key, std::move(build));
    }
    m_wake.notify_one();
    return true;
}

PipelineWarmer::State PipelineWarmer::state(uint64_t key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_states.find(key);
    return it == m_states.end() ? State::Unknown : it->second;
}

void PipelineWarmer::run()
{
    const bool current = makeCurrent(true);
    std::unique_lock<std::mutex> lock(m_mutex);
    // Clearing m_running makes later offers return false; those already queued turn Failed so that
    // none stays Pending.
    if (!current) {
        m_running = false;
        for (auto& [key, build] : m_queue)
            m_states[key] = State::Failed;
        m_queue.clear();
        return;
    }
    for (;;) {
        // The condition is checked before sleeping, so a build queued before the worker got here
        // is not missed.
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            break;
        auto [key, build] = std::move(m_queue.front());
        m_queue.pop_front();
        // Unlocked so that offer() and state() do not wait for a whole build.
        lock.unlock();
        const bool built = build();
        lock.lock();
        m_states[key] = built ? State::Ready : State::Failed;
    }
    lock.unlock();
    // Released on this thread so that stop() can destroy the context from its own.
    makeCurrent(false);
}

} // namespace bgfx
