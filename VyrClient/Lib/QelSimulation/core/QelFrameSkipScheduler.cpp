// The frame-skip scheduler.
#include "VyrClient/Lib/QelSimulation/core/QelFrameSkipScheduler.h"

#include "core/RwsDebugStream.h"

#include <algorithm>

CQelFrameSkipScheduler::CQelFrameSkipScheduler()
{
    m_vecFreeHandle.reserve(m_iHandleCount);
    // Pushed from the highest down, so handle 0 lies at the back and the first handles given out
    // fill group 0 before group 1 opens.
    for (int handle = m_iHandleCount - 1; handle >= 0; --handle)
        m_vecFreeHandle.push_back(handle);
    // Rounds up: 2000 handles in groups of 30 make 67 groups, the last only partly filled.
    const int groups = (m_iHandleCount + CQelFrameSkipGroup::kHandles - 1) / CQelFrameSkipGroup::kHandles;
    for (int index = 0; index < groups; ++index)
        m_vecGroup.push_back(std::make_unique<CQelFrameSkipGroup>(index));
    m_vecActive.assign(groups, 0);
    m_vecPicked.assign(groups, 0);
}

int CQelFrameSkipScheduler::AddScheduler()
{
    if (m_vecFreeHandle.empty())
        return kNoHandle;
    // The handle given back last is the first to go out again.
    const int handle = m_vecFreeHandle.back();
    m_vecFreeHandle.pop_back();
    const int index = handle / CQelFrameSkipGroup::kHandles;
    // A group joins the round with its first handle; the flag keeps it from being counted twice.
    if (!m_vecActive[index]) {
        m_vecActive[index] = 1;
        ++m_iActiveGroups;
    }
    m_vecGroup[index]->AddHandle(handle);
    return handle;
}

void CQelFrameSkipScheduler::RemoveFrameSkip(int handle)
{
    // An out-of-range handle becomes -1, which the next test catches before any list is indexed.
    const int index = handle >= 0 && handle < m_iHandleCount ? handle / CQelFrameSkipGroup::kHandles : -1;
    // Departure [unused-frame-skip-handle-not-freed]: a handle that is not in use only writes the
    // assertion and does not go back to the free handles, where it would; a second copy in the free
    // list would later be handed to two holders.
    if (index < 0 || !m_vecActive[index] || !m_vecGroup[index]->IsUsed(handle)) {
        RWS_ASSERT(false, "CQelFrameSkipScheduler::RemoveFrameSkip");
        return;
    }
    m_vecFreeHandle.push_back(handle);
    CQelFrameSkipGroup* group = m_vecGroup[index].get();
    group->RemoevHandle(handle);
    // An empty group only leaves the round; its object stays in the list for the next handle that
    // falls in it.
    if (group->m_iCount <= 0)
        RemoveGroup(group);
}

void CQelFrameSkipScheduler::RemoveGroup(CQelFrameSkipGroup* group)
{
    if (!group || group->m_iIndex < 0 || group->m_iIndex >= static_cast<int>(m_vecGroup.size()) ||
        m_vecGroup[group->m_iIndex].get() != group || !m_vecActive[group->m_iIndex])
        return;
    // The group leaves the round; the cursor moves on past it.
    if (m_iCursor == group->m_iIndex)
        m_iCursor = NextActive(group->m_iIndex);
    m_vecActive[group->m_iIndex] = 0;
    --m_iActiveGroups;
    // Still equal only when this was the sole active group, because the search above then came
    // back to it while its flag was set.
    if (m_iCursor == group->m_iIndex)
        m_iCursor = -1;
}

int CQelFrameSkipScheduler::NextActive(int index) const
{
    const int groups = static_cast<int>(m_vecGroup.size());
    // The step count includes a full turn, so the starting group is tried last and a lone active
    // group finds itself.
    for (int step = 1; step <= groups; ++step) {
        const int next = (index + step) % groups;
        if (m_vecActive[next])
            return next;
    }
    return -1;
}

bool CQelFrameSkipScheduler::IsFrameSkip(int handle) const
{
    // Covers kNoHandle too, so an object without a handle is updated every frame.
    if (handle < 0 || handle >= m_iHandleCount)
        return false;
    return !m_vecPicked[handle / CQelFrameSkipGroup::kHandles];
}

// From a budget of 200 this leaves 60 below 5 fps and 120 below 10; from 20 fps up it is whole.
int CQelFrameSkipScheduler::FrameBudget(float fps) const
{
    float factor = 1.0f;
    if (fps < 5.0f)
        factor = 0.3f;
    else if (fps < 10.0f)
        factor = 0.6f;
    else if (fps < 20.0f)
        factor = 0.9f;
    return static_cast<int>(factor * static_cast<float>(m_iBudget));
}

void CQelFrameSkipScheduler::Update(float fps)
{
    std::fill(m_vecPicked.begin(), m_vecPicked.end(), 0);
    if (m_iActiveGroups == 0)
        return;
    // Starting from the last index makes the search wrap and try group 0 first.
    if (m_iCursor < 0 || !m_vecActive[m_iCursor])
        m_iCursor = NextActive(static_cast<int>(m_vecGroup.size()) - 1);
    const int budget = FrameBudget(fps);
    const int start = m_iCursor;
    int sum = 0;
    for (int index = start;;) {
        m_vecPicked[index] = 1;
        sum += m_vecGroup[index]->m_iCount;
        // The group is already picked when the sum is tested. With full groups and a budget of
        // 200, six reach 180 and the seventh makes 210, so seven run and the seventh runs again
        // first next frame.
        if (sum > budget) {
            // The group that broke the budget opens the next frame's share.
            m_iCursor = index;
            return;
        }
        index = NextActive(index);
        // A full turn within the budget has picked every active group, and the cursor stays where
        // it was.
        if (index == start || index < 0)
            return;
    }
}
