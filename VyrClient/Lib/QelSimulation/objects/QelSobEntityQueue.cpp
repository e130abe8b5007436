/*
 * Runs entity-making callbacks at once while a frame has room and keeps the rest in a list, oldest
 * first, with a map from owner to list entry. MakeOrDefer and Update both go through HasRoom and
 * Run, so they share one time budget and one count per frame. Update must run once a frame, since
 * it alone resets both.
 */
#include "VyrClient/Lib/QelSimulation/objects/QelSobEntityQueue.h"

namespace {
CQelSobEntityQueue::TimePoint SteadyNow()
{
    return std::chrono::steady_clock::now();
}
} // namespace

CQelSobEntityQueue::CQelSobEntityQueue(Clock clock)
{
    SetClock(std::move(clock));
}

void CQelSobEntityQueue::SetClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(SteadyNow);
}

void CQelSobEntityQueue::SetBudget(std::chrono::microseconds budget, int alwaysPerFrame)
{
    m_budget = budget;
    m_alwaysPerFrame = alwaysPerFrame < 1 ? 1 : alwaysPerFrame;
}

bool CQelSobEntityQueue::HasRoom() const
{
    // With the defaults, the ninth callback of a frame runs only if the first eight took under
    // 8000 microseconds together.
    return m_madeThisFrame < m_alwaysPerFrame || m_spent < m_budget;
}

void CQelSobEntityQueue::Run(Make& make)
{
    const TimePoint start = m_clock();
    make();
    m_spent += m_clock() - start;
    ++m_madeThisFrame;
}

bool CQelSobEntityQueue::MakeOrDefer(const void* owner, Make make)
{
    if (!make)
        return false;
    // An owner has at most one entry: a new request replaces the old one and goes to the back.
    Forget(owner);
    if (m_listPending.empty() && HasRoom()) {
        Run(make);
        return true;
    }
    m_listPending.emplace_back(owner, std::move(make));
    m_mapPending[owner] = std::prev(m_listPending.end());
    return false;
}

void CQelSobEntityQueue::Forget(const void* owner)
{
    auto it = m_mapPending.find(owner);
    if (it == m_mapPending.end())
        return;
    m_listPending.erase(it->second);
    m_mapPending.erase(it);
}

void CQelSobEntityQueue::Update()
{
    m_spent = {};
    m_madeThisFrame = 0;
    while (!m_listPending.empty() && HasRoom()) {
        // Off the queue before it runs: making it may forget or queue others.
        Make make = std::move(m_listPending.front().second);
        m_mapPending.erase(m_listPending.front().first);
        m_listPending.pop_front();
        Run(make);
    }
}

void CQelSobEntityQueue::Clear()
{
    m_listPending.clear();
    m_mapPending.clear();
}
