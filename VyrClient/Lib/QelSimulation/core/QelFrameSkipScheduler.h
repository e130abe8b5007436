// Spreads the movement updates of many objects over several frames: handles
// are gathered in groups of 30 and every frame picks, round-robin, as many
// groups as a budget allows; the budget shrinks with the frame rate.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelFrameSkipGroup.h"

#include <list>
#include <map>
#include <memory>

class CQelFrameSkipScheduler
{
public:
    static constexpr int kNoHandle = -1;

    CQelFrameSkipScheduler();

    // kNoHandle when every handle is in use; its holder then never skips.
    int AddScheduler();
    void RemoveFrameSkip(int handle);
    void RemoveGroup(CQelFrameSkipGroup* group);
    bool IsFrameSkip(int handle) const;
    void Update(float fps);

    int GetGroupCount() const { return static_cast<int>(m_mapGroup.size()); }

private:
    using MapGroup = std::map<int, std::unique_ptr<CQelFrameSkipGroup>>;

    int FrameBudget(float fps) const;

    int m_iHandleCount = 2000;
    int m_iBudget = 200;
    std::list<int> m_listFreeHandle;
    MapGroup m_mapGroup;
    MapGroup::iterator m_itCursor;
    std::map<int, int> m_mapPicked;
};
