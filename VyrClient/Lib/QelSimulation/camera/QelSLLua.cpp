// The simulation layer's Lua state.
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLQVTCrowdManager.h"
#include "core/RwsDebugStream.h"
#include "shared/lua/QelLuaState.h"

#include <cstdio>
#include <cstring>

namespace {

CQelLuaState* g_pLuaState = nullptr;
// Kept across a rebuilt state, as the script registered it.
char g_szExplosionCamera[128] = {};
char g_szObserverCamera[128] = {};

void RegisterName(char (&name)[128])
{
    if (const char* given = g_pLuaState->GetStringArgument(1, nullptr)) {
        std::strncpy(name, given, sizeof name - 1);
        name[sizeof name - 1] = '\0';
    }
}

void RunRegistered(const char* name, unsigned int value)
{
    if (!g_pLuaState || name[0] == '\0')
        return;
    char call[256];
    std::snprintf(call, sizeof call, "%s(%u)", name, value);
    g_pLuaState->RunString(call);
}

void LuaState_ErrorHandler(const char* text)
{
    RWS_WARNING(false, (text ? text : "(null)"));
}

using ExplosionAxisFn = void (CQelGameCameraManager::*)(unsigned int, float, float, float, float, float);

int AddSinExplosion(ExplosionAxisFn add)
{
    CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance();
    if (!g_pLuaState || !camera)
        return 0;
    const auto number = [](int index) { return static_cast<float>(g_pLuaState->GetNumberArgument(index, 0.0)); };
    const auto layer = static_cast<unsigned int>(g_pLuaState->GetNumberArgument(1, 0.0));
    (camera->*add)(layer, number(2), number(3), number(4), number(5), number(6));
    return 0;
}

} // namespace

void SLLua_Setup()
{
    SLLua_Release();
    CQelSob::LinkScriptHooks(&LuaExec_SobCreate, &LuaExec_SobDestroy);
    g_pLuaState = new CQelLuaState;
    g_pLuaState->LinkErrorHandler(&LuaState_ErrorHandler);
    g_pLuaState->AddFunction("LuaGlue_DTAddController", &LuaGlue_DTAddController);
    g_pLuaState->AddFunction("LuaGlue_DTRemoveController", &LuaGlue_DTRemoveController);
    g_pLuaState->AddFunction("LuaGlue_RegisterExplosionCamera", &LuaGlue_RegisterExplosionCamera);
    g_pLuaState->AddFunction("LuaGlue_RegisterObserverCamera", &LuaGlue_RegisterObserverCamera);
    g_pLuaState->AddFunction("LuaGlue_AddSinExplosionAlgorithm_XAxis", &LuaGlue_AddSinExplosionAlgorithm_XAxis);
    g_pLuaState->AddFunction("LuaGlue_AddSinExplosionAlgorithm_YAxis", &LuaGlue_AddSinExplosionAlgorithm_YAxis);
    g_pLuaState->AddFunction("LuaGlue_AddSinExplosionAlgorithm_ZAxis", &LuaGlue_AddSinExplosionAlgorithm_ZAxis);
}

void SLLua_Release()
{
    delete g_pLuaState;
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

void LuaExec_ExplosionCamera(unsigned int explosionId)
{
    RunRegistered(g_szExplosionCamera, explosionId);
}

void LuaExec_ObserverCamera(unsigned int index)
{
    RunRegistered(g_szObserverCamera, index);
}

int LuaGlue_RegisterExplosionCamera(lua_State*)
{
    if (g_pLuaState)
        RegisterName(g_szExplosionCamera);
    return 0;
}

int LuaGlue_RegisterObserverCamera(lua_State*)
{
    if (g_pLuaState)
        RegisterName(g_szObserverCamera);
    return 0;
}

int LuaGlue_AddSinExplosionAlgorithm_XAxis(lua_State*)
{
    return AddSinExplosion(&CQelGameCameraManager::AddSinExplosionAlgorithm_XAxis);
}

int LuaGlue_AddSinExplosionAlgorithm_YAxis(lua_State*)
{
    return AddSinExplosion(&CQelGameCameraManager::AddSinExplosionAlgorithm_YAxis);
}

int LuaGlue_AddSinExplosionAlgorithm_ZAxis(lua_State*)
{
    return AddSinExplosion(&CQelGameCameraManager::AddSinExplosionAlgorithm_ZAxis);
}
