// A behaviour that runs its children one after the other: the next one
// enters in the frame the one before it finishes.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <list>

class CQelBehaviorFrame : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorFrame)
public:
    ~CQelBehaviorFrame() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorFrame; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;
    void Dump(CQelDumpTarget& target) override;
    void SetActor(const CQelSobActor* actor) override;

    // The frame owns the child from then on.
    void AddChild(CQelBehaviorBase* child) { m_listChild.push_back(child); }

private:
    std::list<CQelBehaviorBase*> m_listChild;
};
