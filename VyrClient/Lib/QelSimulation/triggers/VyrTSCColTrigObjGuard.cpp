/*
 * Remembers when each handle was first touched, so that repeated touches can be ignored until
 * Expire lets it go.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCColTrigObjGuard.h"

void CVyrTSCColTrigObjGuard::Attach(std::uint32_t handle, std::uint32_t now)
{
    m_mapColTrigObj.try_emplace(handle, sCOL_TRIG_OBJ_ENTRY{kHoldMs, handle, now});
}

void CVyrTSCColTrigObjGuard::Expire(std::uint32_t now)
{
    // Unsigned subtraction survives a clock wrap: stamp 0xFFFFFF9C and now 100 give 200. At
    // exactly 500 the handle is still held.
    std::erase_if(m_mapColTrigObj, [now](const auto& entry) { return now - entry.second.uiTimeStamp > kHoldMs; });
}
