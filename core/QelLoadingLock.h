// Scoped lock of the loading controller's mutex.
#pragma once

#include "core/QelLoadingController.h"

// Locks the loading mutex when one exists and unlocks the same one, reading
// the pointer once.
class CQelLoadingLock
{
public:
    CQelLoadingLock() : m_pMutex(CQelLoadingController::GetInstance().GetMutex())
    {
        if (m_pMutex)
            m_pMutex->lock();
    }
    ~CQelLoadingLock()
    {
        if (m_pMutex)
            m_pMutex->unlock();
    }
    CQelLoadingLock(const CQelLoadingLock&) = delete;
    CQelLoadingLock& operator=(const CQelLoadingLock&) = delete;

private:
    std::recursive_mutex* m_pMutex;
};
