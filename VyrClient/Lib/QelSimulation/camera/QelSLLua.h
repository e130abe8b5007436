// The simulation layer's one Lua state: the script host's functions and the
// other parts of the client run their direction scripts in it.
#pragma once

class CQelLuaState;
class CQelSob;
struct lua_State;

// Replaces any state with a new one whose errors go to the log.
void SLLua_Setup();
void SLLua_Release();
// The state, null while no simulation is set up.
CQelLuaState* GetLuaState();

// Runs a direction step's call text (the crowd direction's fixed table);
// nothing for a null text or without a state.
void LuaExec_DirectionStep(const char* text);
// An object finished its creation, an object is destroyed: the script keeps
// no hook for either, so nothing runs.
void LuaExec_SobCreate(CQelSob* sob);
void LuaExec_SobDestroy(CQelSob* sob);
// The explosion camera asks the script to fill its layers: runs the
// registered function with the explosion id; nothing before one is registered.
void LuaExec_ExplosionCamera(unsigned int explosionId);
// The script names its explosion camera function (at most 127 characters kept).
int LuaGlue_RegisterExplosionCamera(lua_State* L);
// The observer camera picks a scripted move by number: runs the registered
// function with it; nothing before one is registered.
void LuaExec_ObserverCamera(unsigned int index);
int LuaGlue_RegisterObserverCamera(lua_State* L);
// The script adds a damped sine on one axis to a layer of the queued explosion camera.
int LuaGlue_AddSinExplosionAlgorithm_XAxis(lua_State* L);
int LuaGlue_AddSinExplosionAlgorithm_YAxis(lua_State* L);
int LuaGlue_AddSinExplosionAlgorithm_ZAxis(lua_State* L);
