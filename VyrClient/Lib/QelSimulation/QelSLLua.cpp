// The simulation layer's Lua state.
#include "VyrClient/Lib/QelSimulation/QelSLLua.h"

#include "VyrClient/Lib/QelSimulation/QelSLQVTCrowdManager.h"
#include "core/RwsDebugStream.h"
#include "shared/lua/QelLuaState.h"

namespace {

// Keeps a single Lua state behind a file-local pointer. SLLua_Setup() builds it and registers the
// glue functions, and scripts run only between that call and SLLua_Release().
CQelLuaState* g_pLuaState = nullptr;

void LuaState_ErrorHandler(const char* text)
{
    RWS_WARNING(false, (text ? text : "(null)"));
}

} // namespace

void SLLua_Setup()
{
    // Releasing first makes a repeated setup delete the old state, so pointers taken earlier from
    // GetLuaState() become invalid.
    SLLua_Release();
    g_pLuaState = new CQelLuaState;
    g_pLuaState->LinkErrorHandler(&LuaState_ErrorHandler);
    g_pLuaState->AddFunction("LuaGlue_DTAddController", &LuaGlue_DTAddController);
    g_pLuaState->AddFunction("LuaGlue_DTRemoveController", &LuaGlue_DTRemoveController);
}

void SLLua_Release()
{
    delete g_pLuaState;
    // Clearing the pointer makes a second release harmless, since deleting null does nothing.
    g_pLuaState = nullptr;
}

CQelLuaState* GetLuaState()
{
    return g_pLuaState;
}

void LuaExec_DirectionStep(const char* text)
{
    if (text && g_pLuaState)
        g_pLuaState->RunString(text);
}
void LuaExec_SobCreate(CQelSob*) {}

void LuaExec_SobDestroy(CQelSob*) {}
