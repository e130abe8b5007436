// The presentation entities of spawned objects, made within a time budget per
// frame. A flood of spawns creates its objects at once; their entities come
// over the next frames, oldest first, so no frame stalls on them.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

class CQelSobEntityQueue
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Clock = std::function<TimePoint()>;
    using Make = std::function<void()>;

    // A frame of 30 frames a second keeps most of its time for the rest.
    static constexpr std::chrono::microseconds kDefaultBudget{8000};
    // Made in every frame whatever they cost, so the queue always moves and
    // the few spawns of an ordinary frame never wait.
    static constexpr int kDefaultAlwaysPerFrame = 8;

    explicit CQelSobEntityQueue(Clock clock = {});
    CQelSobEntityQueue(const CQelSobEntityQueue&) = delete;
    CQelSobEntityQueue& operator=(const CQelSobEntityQueue&) = delete;

    void SetClock(Clock clock);
    void SetBudget(std::chrono::microseconds budget, int alwaysPerFrame);

    // Makes the owner's entities now when the frame has room and nothing waits
    // before them; else keeps them for a later frame. True when made now.
    bool MakeOrDefer(const void* owner, Make make);
    // The owner goes: what it waits for is never made.
    void Forget(const void* owner);
    bool IsPending(const void* owner) const { return m_mapPending.count(owner) != 0; }
    std::size_t GetPendingCount() const { return m_listPending.size(); }

    // A new frame: the budget starts again and what waits is made within it.
    void Update();
    void Clear();

private:
    bool HasRoom() const;
    void Run(Make& make);

    using Pending = std::list<std::pair<const void*, Make>>;
    Clock m_clock;
    std::chrono::microseconds m_budget = kDefaultBudget;
    int m_alwaysPerFrame = kDefaultAlwaysPerFrame;
    std::chrono::steady_clock::duration m_spent{};
    int m_madeThisFrame = 0;
    Pending m_listPending;
    std::unordered_map<const void*, Pending::iterator> m_mapPending;
};
