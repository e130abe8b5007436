// Plays the tutorial's sync groups one after another and skips through
// them when the tutorial allows it. The groups belong to the loader.
#pragma once

#include <cstddef>
#include <vector>

class CVyrTLSyncGroup;
namespace RWS {
class CMsg;
}

class CVyrTLController
{
public:
    void PushTLSyncGroup(CVyrTLSyncGroup* group) { m_Groups.push_back(group); }
    void Update(float dt);
    void HandleEvents(RWS::CMsg& msg);
    // Runs the enter and leave of every remaining group, nothing in between.
    void Skip();
    bool IsSkipping() const { return m_bSkipping; }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // The next group enters; past the last the timeline is over for good.
    bool MoveToNextGroup();

    std::vector<CVyrTLSyncGroup*> m_Groups;
    std::size_t m_Current = kNone;
    int m_bEnableSkip = 0;
    bool m_bSkipping = false;
};
