// Spreads the movement updates of many objects over several frames: handles
// are gathered in groups of 30 and every frame picks, round-robin, as many
// groups as a budget allows; the budget shrinks with the frame rate.
// Every group and list is made once, so taking and giving back handles and
// picking the frame's groups ask the heap for nothing.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelFrameSkipGroup.h"

#include <memory>
#include <vector>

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

    int GetGroupCount() const { return m_iActiveGroups; }

private:
    int FrameBudget(float fps) const;
    // The next group in use after `index`, wrapping; -1 when none is.
    int NextActive(int index) const;

    int m_iHandleCount = 2000;
    int m_iBudget = 200;
    // The free handles as a stack, the next one to hand out at the back.
    std::vector<int> m_vecFreeHandle;
    std::vector<std::unique_ptr<CQelFrameSkipGroup>> m_vecGroup;
    std::vector<std::uint8_t> m_vecActive;
    std::vector<std::uint8_t> m_vecPicked;
    int m_iActiveGroups = 0;
    int m_iCursor = -1;
};
