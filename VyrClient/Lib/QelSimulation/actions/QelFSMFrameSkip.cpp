/*
 * Saves up the time of frames that the scheduler skips and pays it out on the next frame that
 * runs. The handle that Take obtains is given back in the destructor, and with no handle or no
 * scheduler Due lets the frame run.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelFSMFrameSkip.h"

#include "VyrClient/Lib/QelSimulation/core/QelFrameSkipScheduler.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

CQelFSMFrameSkip::~CQelFSMFrameSkip()
{
    if (m_iHandle != CQelFrameSkipScheduler::kNoHandle)
        if (CQelFrameSkipScheduler* scheduler = CQelSobManager::FindFrameSkipScheduler())
            scheduler->RemoveFrameSkip(m_iHandle);
}

void CQelFSMFrameSkip::Take(const CQelSobActor* actor)
{
    if (actor->GetFlags() & SLFLAG_CLIENT_CONTROLLED)
        return;
    if (CQelFrameSkipScheduler* scheduler = CQelSobManager::FindFrameSkipScheduler())
        m_iHandle = scheduler->AddScheduler();
}

bool CQelFSMFrameSkip::Due(float elapsed, float& time)
{
    m_fPendingTime += elapsed;
    if (m_iHandle != CQelFrameSkipScheduler::kNoHandle)
        if (CQelFrameSkipScheduler* scheduler = CQelSobManager::FindFrameSkipScheduler();
            scheduler && scheduler->IsFrameSkip(m_iHandle))
            return false;
    // Two skipped frames of 0.016 and a third that runs give 0.048 here.
    time = m_fPendingTime;
    m_fPendingTime = 0.0f;
    return true;
}
