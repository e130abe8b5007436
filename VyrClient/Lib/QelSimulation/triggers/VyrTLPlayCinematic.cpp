/*
 * Runs its chunk on entry and finishes even when there is no Lua state, so the timeline is not
 * held up.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLPlayCinematic.h"

#include <utility>

#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "shared/lua/QelLuaState.h"

CVyrTLPlayCinematic::CVyrTLPlayCinematic(std::string lua)
{
    m_strLua = std::move(lua);
}

void CVyrTLPlayCinematic::Enter()
{
    if (CQelLuaState* lua = GetLuaState())
        lua->RunString(m_strLua.c_str());
    m_bFinish = true;
}
