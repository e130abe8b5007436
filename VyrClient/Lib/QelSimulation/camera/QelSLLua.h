// The simulation layer's one Lua state, where "script\sl.lua" runs: at load
// the script registers, by name, the functions the game calls at certain
// moments (skill casting and action, combo steps, the djinn sky, the
// explosion and observer cameras), and the hooks below call them. Other
// parts of the client run their own script text in the same state.
#pragma once

class CQelBehaviorBase;
class CQelFSMStateBase;
class CQelLuaState;
class CQelSob;
struct SHitStuff;
struct lua_State;

// Replaces any state with a new one, registers the glue and runs the script.
void SLLua_Setup();
void SLLua_CreateState();
void SLLua_Compile();
void SLLua_Release();
// Runs a script of the data: from the resource packs when they hold the
// scripts (a zero-terminated copy run as a string), else the file itself.
bool SLLua_RunFile(CQelLuaState& state, const char* path);
// The state, null while no simulation is set up.
CQelLuaState* GetLuaState();
void LuaState_ErrorHandler(const char* text);

// The hooks; each does nothing without a state.
void LuaExec_SobCreate(CQelSob* sob);
void LuaExec_SobDestroy(CQelSob* sob);
void LuaExec_CharStateEnter(unsigned int serial, CQelFSMStateBase* state);
void LuaExec_CharStateExit(unsigned int serial, CQelFSMStateBase* state);
void LuaExec_CharBehaviorEnter(unsigned int serial, CQelBehaviorBase* behavior);
void LuaExec_CharBehaviorExit(unsigned int serial, CQelBehaviorBase* behavior);
void LuaExec_Attack(unsigned int attacker, unsigned int target, const SHitStuff* hit);
void LuaExec_Hurt(unsigned int attacker, unsigned int target, const SHitStuff* hit);
void LuaExec_SkillCastingEnter(unsigned int actor, unsigned int skill);
void LuaExec_SkillCastingExit(unsigned int actor, unsigned int skill, unsigned int value);
void LuaExec_SkillActionEnter(unsigned int actor, unsigned int skill);
void LuaExec_SkillActionExit(unsigned int actor, unsigned int skill);
void LuaExec_QZBSkillStepEnter(unsigned int actor, unsigned int skill, unsigned int value, unsigned int step);
void LuaExec_QZBSkillStepExit(unsigned int actor, unsigned int skill, unsigned int value, unsigned int step);
void LuaExec_QZBCameraStart(unsigned int attacker, unsigned int target, unsigned int step);
void LuaExec_DjinnDNEnter();
void LuaExec_ExplosionCamera(unsigned int explosionId);
void LuaExec_ObserverCamera(unsigned int index);
// Runs a direction step's call text; nothing for a null text.
void LuaExec_DirectionStep(const char* text);

// Script functions of the host: another script of the script folder, and
// the registration of the script's hook functions (at most 127 characters kept).
int LuaGlue_RunScript(lua_State* L);
int LuaGlue_RegisterSLSetupData(lua_State* L);
int LuaGlue_RegisterSobCreate(lua_State* L);
int LuaGlue_RegisterSobDestroy(lua_State* L);
int LuaGlue_RegisterCharStateEnter(lua_State* L);
int LuaGlue_RegisterCharStateExit(lua_State* L);
int LuaGlue_RegisterCharBehaviorEnter(lua_State* L);
int LuaGlue_RegisterCharBehaviorExit(lua_State* L);
int LuaGlue_RegisterAttack(lua_State* L);
int LuaGlue_RegisterHurt(lua_State* L);
int LuaGlue_RegisterSkillCastingEnter(lua_State* L);
int LuaGlue_RegisterSkillCastingExit(lua_State* L);
int LuaGlue_RegisterSkillActionEnter(lua_State* L);
int LuaGlue_RegisterSkillActionExit(lua_State* L);
int LuaGlue_RegisterQZBSkillStepEnter(lua_State* L);
int LuaGlue_RegisterQZBSkillStepExit(lua_State* L);
int LuaGlue_RegisterQZBCameraStart(lua_State* L);
int LuaGlue_RegisterDjinnDNEnter(lua_State* L);
int LuaGlue_RegisterExplosionCamera(lua_State* L);
int LuaGlue_RegisterObserverCamera(lua_State* L);
