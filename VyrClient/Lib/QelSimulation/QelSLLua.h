// The simulation layer's one Lua state: the script host's functions and the
// other parts of the client run their direction scripts in it.
#pragma once

class CQelLuaState;
class CQelSob;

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
