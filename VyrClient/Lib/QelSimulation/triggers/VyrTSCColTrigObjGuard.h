// The trigger objects the avatar touched lately: each touch counts once per
// half second however often the collision reports it.
#pragma once

#include <cstdint>
#include <map>

class CVyrTSCColTrigObjGuard
{
public:
    static constexpr std::uint32_t kHoldMs = 500;

    // Holds the handle from `now` on; a held one keeps its first time.
    void Attach(std::uint32_t handle, std::uint32_t now);
    bool IsGuarded(std::uint32_t handle) const { return m_mapColTrigObj.count(handle) != 0; }
    // Lets go of the handles held longer than the hold time.
    void Expire(std::uint32_t now);

private:
    struct sCOL_TRIG_OBJ_ENTRY {
        std::uint32_t uiHoldTime;
        std::uint32_t hHandle;
        std::uint32_t uiTimeStamp;
    };
    std::map<std::uint32_t, sCOL_TRIG_OBJ_ENTRY> m_mapColTrigObj;
};
