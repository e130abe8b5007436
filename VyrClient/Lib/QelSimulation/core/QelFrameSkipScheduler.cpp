// The frame-skip scheduler.
#include "VyrClient/Lib/QelSimulation/core/QelFrameSkipScheduler.h"

#include "core/RwsDebugStream.h"

CQelFrameSkipScheduler::CQelFrameSkipScheduler()
{
    for (int handle = 0; handle < m_iHandleCount; ++handle)
        m_listFreeHandle.push_back(handle);
    m_itCursor = m_mapGroup.begin();
}

int CQelFrameSkipScheduler::AddScheduler()
{
    if (m_listFreeHandle.empty())
        return kNoHandle;
    const int handle = m_listFreeHandle.front();
    m_listFreeHandle.pop_front();
    const int index = handle / CQelFrameSkipGroup::kHandles;
    auto& group = m_mapGroup[index];
    if (!group)
        group = std::make_unique<CQelFrameSkipGroup>(index);
    group->AddHandle(handle);
    return handle;
}

void CQelFrameSkipScheduler::RemoveFrameSkip(int handle)
{
    auto it = handle >= 0 ? m_mapGroup.find(handle / CQelFrameSkipGroup::kHandles) : m_mapGroup.end();
    // A handle not in use goes back nowhere: a second copy in the free list
    // would later be handed to two holders.
    if (it == m_mapGroup.end() || !it->second->IsUsed(handle)) {
        RWS_ASSERT(false, "CQelFrameSkipScheduler::RemoveFrameSkip");
        return;
    }
    m_listFreeHandle.push_front(handle);
    it->second->RemoevHandle(handle);
    if (it->second->m_iCount <= 0)
        RemoveGroup(it->second.get());
}

void CQelFrameSkipScheduler::RemoveGroup(CQelFrameSkipGroup* group)
{
    if (!group)
        return;
    auto it = m_mapGroup.find(group->m_iIndex);
    if (it == m_mapGroup.end() || it->second.get() != group)
        return;
    if (m_itCursor == it)
        ++m_itCursor;
    m_mapGroup.erase(it);
}

bool CQelFrameSkipScheduler::IsFrameSkip(int handle) const
{
    if (handle < 0)
        return false;
    return m_mapPicked.find(handle / CQelFrameSkipGroup::kHandles) == m_mapPicked.end();
}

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
    m_mapPicked.clear();
    if (m_itCursor == m_mapGroup.end())
        m_itCursor = m_mapGroup.begin();
    if (m_mapGroup.empty())
        return;
    const int budget = FrameBudget(fps);
    const auto start = m_itCursor;
    int sum = 0;
    for (auto it = start;;) {
        m_mapPicked[it->first] = it->first;
        sum += it->second->m_iCount;
        if (sum > budget) {
            // The group that broke the budget opens the next frame's share.
            m_itCursor = it;
            return;
        }
        if (++it == m_mapGroup.end())
            it = m_mapGroup.begin();
        if (it == start)
            return;
    }
}
