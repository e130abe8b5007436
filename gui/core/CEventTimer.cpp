// The event timer's lists and tick.
#include "gui/core/CEventTimer.h"

#include <algorithm>

#include "core/QelTimer.h"

std::list<CEventTimerSlot*> CEventTimer::m_CallbackTimer;
std::list<CTimerHandle> CEventTimer::m_RemoveTimer;

namespace {
uint32_t PlatformClock()
{
    return uint32_t(vyr_time_detail::real_ns() / 1000000 + 3600000);
}

uint32_t (*g_pClock)() = PlatformClock;
uint64_t g_uNextGeneration = 1;
// Departure [timer-remove-all-in-tick]: a callback may remove every timer (a stage created
// from a timer does); the running tick then only marks them, and the next tick deletes them.
bool g_bTicking = false;

// Timers still listed when the program ends (removed after the last tick, or
// never removed) are freed with the lists.
struct SLeftoverTimers {
    ~SLeftoverTimers()
    {
        for (CEventTimerSlot* slot : CEventTimer::m_CallbackTimer)
            delete slot;
        CEventTimer::m_CallbackTimer.clear();
        CEventTimer::m_RemoveTimer.clear();
    }
} g_LeftoverTimers;

std::list<CEventTimerSlot*>::iterator Find(const CTimerHandle& handle)
{
    return std::find_if(CEventTimer::m_CallbackTimer.begin(), CEventTimer::m_CallbackTimer.end(),
                        [&](CEventTimerSlot* slot) { return slot->m_uGeneration == handle.m_uGeneration; });
}
} // namespace

int32_t CEventTimer::Now()
{
    return int32_t(g_pClock());
}

void CEventTimer::SetClock(uint32_t (*clock)())
{
    g_pClock = clock ? clock : PlatformClock;
}

CTimerHandle CEventTimer::Add(CEventTimerSlot* slot)
{
    slot->m_uGeneration = g_uNextGeneration++;
    m_CallbackTimer.push_back(slot);
    CTimerHandle handle;
    handle.m_bValid = 1;
    handle.m_Position = std::prev(m_CallbackTimer.end());
    handle.m_uGeneration = slot->m_uGeneration;
    return handle;
}

void CEventTimer::RemoveTimer(CTimerHandle& handle)
{
    if (handle.m_bValid) {
        auto it = Find(handle);
        if (it != m_CallbackTimer.end() && !(*it)->m_bRemoved) {
            (*it)->m_bRemoved = true;
            m_RemoveTimer.push_back(handle);
        }
    }
    handle.m_bValid = 0;
}

void CEventTimer::ApplyRemovals()
{
    for (const CTimerHandle& handle : m_RemoveTimer) {
        auto it = Find(handle);
        if (it == m_CallbackTimer.end())
            continue;
        delete *it;
        m_CallbackTimer.erase(it);
    }
    m_RemoveTimer.clear();
}

void CEventTimer::KeepAlive()
{
    ApplyRemovals();
    // A timer added by a callback joins the end of the list and is reached in this tick; the
    // list's nodes stay put while a tick only marks removals.
    g_bTicking = true;
    for (auto it = m_CallbackTimer.begin(); it != m_CallbackTimer.end(); ++it)
        // Departure [timer-removed-skipped-in-tick]: a timer removed earlier in the tick is not
        // called; whoever removed it may have destroyed its owner with it.
        if (!(*it)->m_bRemoved)
            (*it)->Call();
    g_bTicking = false;
}

void CEventTimer::RemoveAll()
{
    if (g_bTicking) {
        for (CEventTimerSlot* slot : m_CallbackTimer)
            if (!slot->m_bRemoved) {
                slot->m_bRemoved = true;
                CTimerHandle handle;
                handle.m_bValid = 1;
                handle.m_uGeneration = slot->m_uGeneration;
                m_RemoveTimer.push_back(handle);
            }
        return;
    }
    ApplyRemovals();
    for (CEventTimerSlot* slot : m_CallbackTimer)
        delete slot;
    m_CallbackTimer.clear();
}
