// The simulation layer's Lua state: its set-up, the script files it runs,
// the hook names the script registers and the hooks that call them.
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"

#include "VyrClient/Lib/QelSimulation/camera/lua/QelLuaGlueStack.h"
#include "VyrClient/Lib/QelSimulation/camera/lua/QelSLLuaGlue.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "core/QelLog.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "shared/lua/QelLuaState.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace sllua_detail {

// Owns the Lua state and turns game events into script calls. Setting up creates the state, adds
// the host functions and runs the main script, which calls the LuaGlue_Register functions to store
// function names in g_aszHook. These values index that table, so HOOK_COUNT must stay last. When
// an event arrives, its LuaExec function has RunHook write the stored name and the event's numbers
// into a line of Lua, which the state then runs. The shared state pointer is null before creation
// and after release, and the hooks that run script test it.
enum EHook {
    HOOK_SETUP,
    HOOK_SOB_CREATE,
    HOOK_SOB_DESTROY,
    HOOK_CHAR_STATE_ENTER,
    HOOK_CHAR_STATE_EXIT,
    HOOK_CHAR_BEHAVIOR_ENTER,
    HOOK_CHAR_BEHAVIOR_EXIT,
    HOOK_ATTACK,
    HOOK_HURT,
    HOOK_SKILL_CASTING_ENTER,
    HOOK_SKILL_CASTING_EXIT,
    HOOK_SKILL_ACTION_ENTER,
    HOOK_SKILL_ACTION_EXIT,
    HOOK_QZB_STEP_ENTER,
    HOOK_QZB_STEP_EXIT,
    HOOK_QZB_CAMERA_START,
    HOOK_DJINN_DN_ENTER,
    HOOK_EXPLOSION_CAMERA,
    HOOK_OBSERVER_CAMERA,
    HOOK_COUNT,
};

constexpr const char* kMainScript = "script\\sl.lua";
constexpr const char* kScriptFolder = "script";

// Owned here: SLLua_CreateState allocates it and SLLua_Release deletes it.
CQelLuaState* g_pLuaState = nullptr;
// Kept across a rebuilt state, as the script registered them.
char g_aszHook[HOOK_COUNT][128] = {};

// Stores the script's first argument as the function name for the hook. A later registration
// replaces an earlier one, and a null argument leaves the old name in place. The return value of 0
// tells Lua that no results were pushed.
int Register(EHook hook)
{
    if (!g_pLuaState)
        return 0;
    if (const char* given = g_pLuaState->GetStringArgument(1, nullptr)) {
        std::strncpy(g_aszHook[hook], given, sizeof g_aszHook[hook] - 1);
        // strncpy writes no terminator when the name fills the space, so the last byte is set by
        // hand; a 200-character name keeps its first 127.
        g_aszHook[hook][sizeof g_aszHook[hook] - 1] = '\0';
    }
    return 0;
}

// The registered function called with the numbers, as "name(a,b,...)".
template <class... Numbers>
void RunHook(EHook hook, const char* format, Numbers... numbers)
{
    // A hook the script did not register runs its bare argument list; the load error names the call.
    if (!g_pLuaState)
        return;
    // The largest call fits: 127 characters of name, two brackets, four numbers of up to 10 digits
    // and three commas make 172, plus the terminator.
    char call[256];
    // The placeholders after the name must match the numbers in count and type, as snprintf cannot
    // check them. A hook named OnCast with 7 and 42 becomes "OnCast(7,42)".
    std::snprintf(call, sizeof call, format, g_aszHook[hook], numbers...);
    g_pLuaState->RunString(call);
}

// Without a state no hook runs, so the stack the script edits stays as it was.
void ResetStack()
{
    if (!g_pLuaState)
        return;
    if (CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance())
        stack->Reset();
}

// A script name inside the script folder: no parent steps, no root, no drive.
bool IsPlainScriptName(const char* name)
{
    if (!name || !*name || name[0] == '\\' || name[0] == '/')
        return false;
    // The test above rules out an empty name, so name[1] is at worst the terminator. The cast is
    // needed because isalpha is undefined for negative char values.
    if (std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
        return false;
    // Two dots are refused anywhere, so "a..b.lua" is turned down as well as "..\a.lua".
    return std::strstr(name, "..") == nullptr;
}

// Dereferences the state without a test, so a caller must check it first, as SLLua_Compile and
// LuaGlue_RunScript do.
void RunScriptFile(const char* path)
{
    SLLua_RunFile(*g_pLuaState, path);
}

} // namespace sllua_detail

bool SLLua_RunFile(CQelLuaState& state, const char* path)
{
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    if (packs && (packs->GetActiveTypeFlags() & CQelPLResoucePackManager::kActiveScript)) {
        void* data = nullptr;
        int size = 0;
        packs->LoadScript(path, &data, &size);
        // Takes over the loaded buffer so that every return frees it. It is released with
        // delete[], so LoadScript has to allocate it with new char[].
        const std::unique_ptr<char[]> bytes(static_cast<char*>(data));
        if (!bytes) {
            RWS_ASSERT(false, "pBuffer Failed");
            return false;
        }
        // The copy supplies the terminator that RunString needs. A negative size counts as 0,
        // since cast to size_t it would become a huge length.
        const std::string text(bytes.get(), static_cast<std::size_t>(size > 0 ? size : 0));
        return state.RunString(text.c_str());
    }
    // Script paths are written with backslashes, which are not separators on every platform. The
    // pack lookup above gets the path unchanged.
    std::string file = path;
    for (char& c : file)
        if (c == '\\')
            c = '/';
    return state.RunScript(file.c_str());
}

void SLLua_Setup()
{
    SLLua_CreateState();
    SLLua_Compile();
}

// Releases the old state first, so at most one exists and pointers obtained earlier from
// GetLuaState become invalid. The host functions must be added before SLLua_Compile, because the
// main script calls them while it loads.
void SLLua_CreateState()
{
    using namespace sllua_detail;
    SLLua_Release();
    CQelSob::LinkScriptHooks(&LuaExec_SobCreate, &LuaExec_SobDestroy);
    g_pLuaState = new CQelLuaState;
    g_pLuaState->LinkErrorHandler(&LuaState_ErrorHandler);
    // dofile and require read only the script folder.
    g_pLuaState->SetScriptFolder(kScriptFolder);
    // The table ends at an entry with a null name; without that entry the loop would run past its
    // end.
    for (const SQelLuaGlue* glue = g_aLuaGlue; glue->pName; ++glue)
        g_pLuaState->AddFunction(glue->pName, glue->pFunction);
}

void SLLua_Compile()
{
    using namespace sllua_detail;
    if (!g_pLuaState)
        return;
    // Has to come before the hook, as this run registers the hook's name. Its result is not
    // checked, so after a failed load the hook still runs with whatever name is stored.
    RunScriptFile(kMainScript);
    RunHook(HOOK_SETUP, "%.127s(%u)", 1u);
}

void SLLua_Release()
{
    // Deleting null does nothing, so this may be called without a state or twice in a row.
    delete sllua_detail::g_pLuaState;
    sllua_detail::g_pLuaState = nullptr;
}

// The pointer is borrowed: callers must not delete it, nor keep it across a release or a new
// set-up.
CQelLuaState* GetLuaState()
{
    return sllua_detail::g_pLuaState;
}

void LuaState_ErrorHandler(const char* text)
{
    QelLogFilePrint(text ? text : "(null)");
}

void LuaExec_SobCreate(CQelSob*) {}
void LuaExec_SobDestroy(CQelSob*) {}
void LuaExec_CharStateEnter(unsigned int, CQelFSMStateBase*) {}
void LuaExec_CharStateExit(unsigned int, CQelFSMStateBase*) {}
void LuaExec_CharBehaviorEnter(unsigned int, CQelBehaviorBase*) {}
void LuaExec_CharBehaviorExit(unsigned int, CQelBehaviorBase*) {}
void LuaExec_Attack(unsigned int, unsigned int, const SHitStuff*) {}
void LuaExec_Hurt(unsigned int, unsigned int, const SHitStuff*) {}

void LuaExec_SkillCastingEnter(unsigned int actor, unsigned int skill)
{
    // The reset precedes the call, since afterwards it would wipe what the script had just put on
    // the stack. The other casting, action and step hooks keep the same order.
    sllua_detail::ResetStack();
    sllua_detail::RunHook(sllua_detail::HOOK_SKILL_CASTING_ENTER, "%.127s(%u,%u)", actor, skill);
}

void LuaExec_SkillCastingExit(unsigned int actor, unsigned int skill, unsigned int value)
{
    sllua_detail::ResetStack();
    sllua_detail::RunHook(sllua_detail::HOOK_SKILL_CASTING_EXIT, "%.127s(%u,%u,%u)", actor, skill, value);
}

void LuaExec_SkillActionEnter(unsigned int actor, unsigned int skill)
{
    sllua_detail::ResetStack();
    sllua_detail::RunHook(sllua_detail::HOOK_SKILL_ACTION_ENTER, "%.127s(%u,%u)", actor, skill);
}

void LuaExec_SkillActionExit(unsigned int actor, unsigned int skill)
{
    sllua_detail::ResetStack();
    sllua_detail::RunHook(sllua_detail::HOOK_SKILL_ACTION_EXIT, "%.127s(%u,%u)", actor, skill);
}

// The four numbers reach the script in parameter order, so reordering them here changes what
// existing script functions receive.
void LuaExec_QZBSkillStepEnter(unsigned int actor, unsigned int skill, unsigned int value, unsigned int step)
{
    sllua_detail::ResetStack();
    sllua_detail::RunHook(sllua_detail::HOOK_QZB_STEP_ENTER, "%.127s(%u,%u,%u,%u)", actor, skill, value, step);
}

void LuaExec_QZBSkillStepExit(unsigned int actor, unsigned int skill, unsigned int value, unsigned int step)
{
    sllua_detail::ResetStack();
    sllua_detail::RunHook(sllua_detail::HOOK_QZB_STEP_EXIT, "%.127s(%u,%u,%u,%u)", actor, skill, value, step);
}

void LuaExec_QZBCameraStart(unsigned int attacker, unsigned int target, unsigned int step)
{
    // Tested here as well as in RunHook, because otherwise the serials would be changed with no
    // script to use them.
    if (!sllua_detail::g_pLuaState)
        return;
    // The serials go through the stack object and must be set before the call, which passes only
    // the step. The stack is not reset here.
    if (CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance())
        stack->SetSkillSerials(attacker, target);
    sllua_detail::RunHook(sllua_detail::HOOK_QZB_CAMERA_START, "%.127s(%u)", step);
}

void LuaExec_DjinnDNEnter()
{
    // With no numbers to pass, the format holds just the name and an empty pair of brackets.
    sllua_detail::RunHook(sllua_detail::HOOK_DJINN_DN_ENTER, "%.127s()");
}

void LuaExec_ExplosionCamera(unsigned int explosionId)
{
    sllua_detail::RunHook(sllua_detail::HOOK_EXPLOSION_CAMERA, "%.127s(%u)", explosionId);
}

void LuaExec_ObserverCamera(unsigned int index)
{
    sllua_detail::RunHook(sllua_detail::HOOK_OBSERVER_CAMERA, "%.127s(%u)", index);
}

// The text is run as given, without a registered name or the length limit of RunHook.
void LuaExec_DirectionStep(const char* text)
{
    if (text && sllua_detail::g_pLuaState)
        sllua_detail::g_pLuaState->RunString(text);
}

// Lets a running script load another one into the same state. The argument is read through
// g_pLuaState, so the lua_State parameter is not used.
int LuaGlue_RunScript(lua_State*)
{
    using namespace sllua_detail;
    if (!g_pLuaState)
        return 0;
    const char* name = g_pLuaState->GetStringArgument(1, nullptr);
    // The name reaches no file outside the script folder.
    // Departure [lua-library-narrowed]: a name that would climb out of it is refused and logged.
    if (!IsPlainScriptName(name)) {
        // A null name is refused too and is logged as a word, since passing null for %s is
        // undefined.
        QelLogFilePrintArgs("LuaGlue_RunScript - refused script name(%s)", name ? name : "NULL");
        return 0;
    }
    char path[256];
    // The prefix takes 7 characters and the name at most 247, so with the terminator 255 of the
    // 256 bytes are used; a longer name is cut.
    std::snprintf(path, sizeof path, "script\\%.247s", name);
    RunScriptFile(path);
    return 0;
}

// Each registration must use the same hook value as its LuaExec counterpart, or an event would
// call another event's function.
int LuaGlue_RegisterSLSetupData(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_SETUP);
}
int LuaGlue_RegisterSobCreate(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_SOB_CREATE);
}
int LuaGlue_RegisterSobDestroy(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_SOB_DESTROY);
}
int LuaGlue_RegisterCharStateEnter(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_CHAR_STATE_ENTER);
}
int LuaGlue_RegisterCharStateExit(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_CHAR_STATE_EXIT);
}
int LuaGlue_RegisterCharBehaviorEnter(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_CHAR_BEHAVIOR_ENTER);
}
int LuaGlue_RegisterCharBehaviorExit(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_CHAR_BEHAVIOR_EXIT);
}
int LuaGlue_RegisterAttack(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_ATTACK);
}
int LuaGlue_RegisterHurt(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_HURT);
}
int LuaGlue_RegisterSkillCastingEnter(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_SKILL_CASTING_ENTER);
}
// The function named here is called with three numbers: actor, skill and value.
int LuaGlue_RegisterSkillCastingExit(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_SKILL_CASTING_EXIT);
}
int LuaGlue_RegisterSkillActionEnter(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_SKILL_ACTION_ENTER);
}
int LuaGlue_RegisterSkillActionExit(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_SKILL_ACTION_EXIT);
}
int LuaGlue_RegisterQZBSkillStepEnter(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_QZB_STEP_ENTER);
}
int LuaGlue_RegisterQZBSkillStepExit(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_QZB_STEP_EXIT);
}
// The function named here gets only the step; attacker and target are handed to CQelLuaGlueStack
// before the call.
int LuaGlue_RegisterQZBCameraStart(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_QZB_CAMERA_START);
}
// The function named here is called without arguments.
int LuaGlue_RegisterDjinnDNEnter(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_DJINN_DN_ENTER);
}
int LuaGlue_RegisterExplosionCamera(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_EXPLOSION_CAMERA);
}
// The function named here receives the observer index as its one argument.
int LuaGlue_RegisterObserverCamera(lua_State*)
{
    return sllua_detail::Register(sllua_detail::HOOK_OBSERVER_CAMERA);
}
