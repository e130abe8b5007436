// A short-lived child of an actor's influence that holds a presentation
// back: the base finishes once it is the only status left.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobSyncStatus : public CQelSob
{
    QEL_DECLARE_FREELIST(CQelSobSyncStatus)
public:
    static constexpr std::uint32_t kClassId = 15;

    CQelSobSyncStatus();
    ~CQelSobSyncStatus() override;

    int Create() override;
    void Destroy() override;
    void Update(float elapsed) override;
    int IsFinish() override;
    // What the status held back, raised when the influence lets it go.
    virtual void EventGenerator();

    // Set by the influence when no other status is left.
    void SetLastOne(int last) { m_bLastOne = last; }
    int IsLastOne() const { return m_bLastOne; }

protected:
    std::int32_t m_bLastOne = 0;
    std::int32_t m_bFinish = 0;
};
