// The handles of one frame-skip group.
#include "VyrClient/Lib/QelSimulation/core/QelFrameSkipGroup.h"

#include "core/RwsDebugStream.h"

void CQelFrameSkipGroup::AddHandle(int handle)
{
    if (!IsOwn(handle)) {
        RWS_ASSERT(false, "ListFrameSkipHandle::AddHandle");
        return;
    }
    // Slots count from the group's first handle: group 2 starts at 60, so handle 65 marks slot 5.
    m_abyUse[handle - m_iStartHandle] = 1;
    ++m_iCount;
}

void CQelFrameSkipGroup::RemoevHandle(int handle)
{
    if (!IsOwn(handle)) {
        RWS_ASSERT(false, "ListFrameSkipHandle::RemoevHandle");
        return;
    }
    m_abyUse[handle - m_iStartHandle] = 0;
    // Drops without looking at the mark, so the caller passes only handles in use.
    --m_iCount;
}

bool CQelFrameSkipGroup::IsUsed(int handle) const
{
    return IsOwn(handle) && m_abyUse[handle - m_iStartHandle] != 0;
}
