// A worker thread with a GL context of its own that builds pipelines before the drawing thread meets them. The
// software driver compiles a pipeline at its first draw on the thread that draws, and keeps the code in its disk
// cache: built first on the worker, the same pipeline costs the drawing thread a cache look-up, not a compile.
#pragma once

#include <SDL3/SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

namespace bgfx {

class PipelineWarmer
{
public:
    enum class State { Unknown, Pending, Ready, Failed };
    // Runs on the worker with its context current; false when the build met a GL error.
    using Build = std::function<bool()>;

    PipelineWarmer() = default;
    PipelineWarmer(const PipelineWarmer&) = delete;
    PipelineWarmer& operator=(const PipelineWarmer&) = delete;
    ~PipelineWarmer();

    // Makes the worker's context, of the GL version SDL is asked for, on the calling thread (SDL's main one) while
    // the caller's context is current, makes that current again and starts the worker. False, with nothing left
    // running, when any of it fails or the caller's context is not an EGL one.
    bool start(SDL_Window* callerWindow, SDL_GLContext callerContext);
    // Lets the build under way finish, drops the others and ends the worker; its context goes with it.
    void stop();
    // Hands the build for key to the worker unless it had one before. False when no worker runs (never started,
    // stopped, or its context would not become current there): the caller then builds as it would without it.
    bool offer(uint64_t key, Build build);
    State state(uint64_t key) const;

private:
    bool makeEglContext();
    bool makeCurrent(bool current);
    void run();

    // A pbuffer of the caller's config, so that SDL's choice of config for its windows stays the caller's.
    struct Egl;
    Egl* m_egl = nullptr;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<uint64_t, Build>> m_queue;
    std::unordered_map<uint64_t, State> m_states;
    bool m_running = false;
    bool m_stopping = false;
};

} // namespace bgfx
