// The Lua state wrapper. Scripts come with the downloaded data, so the state
// they run in is confined: the base, string, table, math and utf8 libraries
// and the clock functions of os only; text chunks only (bytecode is refused,
// never run); files only from the script folder; and each call from C has an
// instruction budget and the whole state a memory cap, so a runaway script
// ends with an error instead of taking the client with it.
// Departure [lua-library-narrowed]: the design opens every standard library; downloaded
// scripts get only these, so a script from a damaged or hostile pack reaches no files or programs.
#include "shared/lua/QelLuaState.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <lua.hpp>

namespace qelluastate_detail {

constexpr size_t kMaxMessage = 2048;
constexpr int kHookStep = 1000;
// Lua's pattern matcher backtracks in C, where the hook never runs: a find
// whose worst case passes this many steps is refused before it starts.
constexpr double kMaxPatternSteps = 1e9;
constexpr const char* kTextOnly = "t";
constexpr const char* kLoadedKey = "vyr.loaded";

const char* ErrorMessage(lua_State* L)
{
    const char* m = lua_tostring(L, -1);
    return m ? m : "(error object is not a string)";
}

CQelLuaState* EstadoDe(lua_State* L)
{
    return *static_cast<CQelLuaState**>(lua_getextraspace(L));
}

// load(chunk [, chunkname [, mode [, env]]]) with the mode held to text; the
// original load is upvalue 1. An env given (even nil) is passed on, an absent
// one is not, as load tells the two apart.
int LoadText(lua_State* L)
{
    const bool withEnv = lua_gettop(L) >= 4;
    lua_settop(L, 4);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 2);
    lua_pushstring(L, kTextOnly);
    if (withEnv)
        lua_pushvalue(L, 4);
    lua_call(L, withEnv ? 4 : 3, LUA_MULTRET);
    return lua_gettop(L) - 4;
}

constexpr size_t kMaxPath = 4096;

// The script-folder file a script names, copied to a buffer: Lua's errors
// jump past C++ destructors, so no string may be alive when one is raised.
bool Resolver(lua_State* L, const char* nombre, char (&ruta)[kMaxPath])
{
    std::string resolved;
    if (!EstadoDe(L)->ResolveScriptPath(nombre, resolved) || resolved.size() >= kMaxPath)
        return false;
    std::memcpy(ruta, resolved.c_str(), resolved.size() + 1);
    return true;
}

// loadfile(filename [, mode [, env]]): nil and the message on failure, as
// Lua's own does.
int LoadfileConfined(lua_State* L)
{
    const char* nombre = luaL_checkstring(L, 1);
    const bool withEnv = lua_gettop(L) >= 3;
    char ruta[kMaxPath];
    if (!Resolver(L, nombre, ruta)) {
        lua_pushnil(L);
        lua_pushfstring(L, "cannot open %s: not a file of the script folder", nombre);
        return 2;
    }
    if (luaL_loadfilex(L, ruta, kTextOnly) != LUA_OK) {
        lua_pushnil(L);
        lua_insert(L, -2);
        return 2;
    }
    if (withEnv) {
        lua_pushvalue(L, 3);
        if (!lua_setupvalue(L, -2, 1))
            lua_pop(L, 1);
    }
    return 1;
}

int DofileConfined(lua_State* L)
{
    const char* nombre = luaL_checkstring(L, 1);
    lua_settop(L, 1);
    char ruta[kMaxPath];
    if (!Resolver(L, nombre, ruta))
        return luaL_error(L, "cannot open %s: not a file of the script folder", nombre);
    if (luaL_loadfilex(L, ruta, kTextOnly) != LUA_OK)
        return lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

bool EsRegular(const char* ruta)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(ruta, ec);
}

// require(name): a dotted module name, found as name/with/slashes.lua in the
// script folder and run once.
int RequireConfined(lua_State* L)
{
    const char* modulo = luaL_checkstring(L, 1);
    lua_settop(L, 1);
    lua_getfield(L, LUA_REGISTRYINDEX, kLoadedKey);
    if (lua_getfield(L, 2, modulo) != LUA_TNIL)
        return 1;
    lua_pop(L, 1);
    char file[kMaxPath];
    size_t n = 0;
    for (const char* p = modulo; *p; ++p) {
        const char c = *p;
        const bool valid = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           (c == '.' && p != modulo && p[1] != '\0' && p[1] != '.');
        if (!valid || n + 5 >= kMaxPath)
            return luaL_error(L, "module '%s' not found: not a module name", modulo);
        file[n++] = c == '.' ? '/' : c;
    }
    if (n == 0)
        return luaL_error(L, "module '' not found: not a module name");
    std::memcpy(file + n, ".lua", 5);
    char ruta[kMaxPath];
    if (!Resolver(L, file, ruta) || !EsRegular(ruta))
        return luaL_error(L, "module '%s' not found: no file '%s' in the script folder", modulo, file);
    if (luaL_loadfilex(L, ruta, kTextOnly) != LUA_OK)
        return luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", modulo, file, lua_tostring(L, -1));
    lua_pushstring(L, modulo);
    lua_call(L, 1, 1);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_pushboolean(L, 1);
    }
    lua_pushvalue(L, -1);
    lua_setfield(L, 2, modulo);
    return 1;
}

// string.rep of nothing loops in C as many times as asked: give back the
// empty string at once. Anything else is bounded by the memory cap.
int BoundedRep(lua_State* L)
{
    size_t length = 0, separatorLength = 0;
    luaL_checklstring(L, 1, &length);
    luaL_checkinteger(L, 2);
    luaL_optlstring(L, 3, "", &separatorLength);
    if (length + separatorLength == 0) {
        lua_pushliteral(L, "");
        return 1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

// The worst case of Lua's matcher grows as the subject's length to the power
// of the pattern's repetitions (* + -), one more for gsub and gmatch, which
// try every position.
int BoundedPattern(lua_State* L)
{
    size_t length = 0, patternLength = 0;
    luaL_checklstring(L, 1, &length);
    const char* pattern = luaL_checklstring(L, 2, &patternLength);
    const bool plain = lua_toboolean(L, 4) && lua_tointeger(L, lua_upvalueindex(3)) != 0;
    int repetitions = static_cast<int>(lua_tointeger(L, lua_upvalueindex(2)));
    for (size_t i = 0; i < patternLength; ++i) {
        if (pattern[i] == '%') {
            ++i;
            continue;
        }
        if (pattern[i] == '*' || pattern[i] == '+' || pattern[i] == '-')
            ++repetitions;
    }
    double steps = 1.0;
    for (int i = 0; i < repetitions && steps <= kMaxPatternSteps; ++i)
        steps *= static_cast<double>(length) + 1.0;
    if (steps > kMaxPatternSteps && !plain)
        return luaL_error(L, "pattern too costly for a subject of %d bytes", static_cast<int>(length));
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// Puts f in place of string[field], the original as upvalue 1; a matcher also
// gets its extra repetitions (2) and whether a fourth argument means plain (3).
void WrapString(lua_State* L, const char* field, lua_CFunction f, int extra = -1, bool plainAllowed = false)
{
    lua_getglobal(L, LUA_STRLIBNAME);
    lua_getfield(L, -1, field);
    int upvalues = 1;
    if (extra >= 0) {
        lua_pushinteger(L, extra);
        lua_pushinteger(L, plainAllowed ? 1 : 0);
        upvalues = 3;
    }
    lua_pushcclosure(L, f, upvalues);
    lua_setfield(L, -2, field);
    lua_pop(L, 1);
}

// setmetatable refusing __gc: a finalizer runs at any allocation, also where
// no call is under way and no budget holds, so scripts get none.
int SetmetatableWithoutFinaliser(lua_State* L)
{
    if (lua_type(L, 2) == LUA_TTABLE && lua_getfield(L, 2, "__gc") != LUA_TNIL)
        return luaL_error(L, "finalizers (__gc) are not available to scripts");
    lua_settop(L, 2);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 2, 1);
    return 1;
}

void SetGlobalFunction(lua_State* L, const char* nombre, lua_CFunction f)
{
    lua_pushcfunction(L, f);
    lua_setglobal(L, nombre);
}

} // namespace qelluastate_detail

void* CQelLuaState::Allocate(void* ud, void* ptr, size_t osize, size_t nsize)
{
    auto* estado = static_cast<CQelLuaState*>(ud);
    const size_t before = ptr ? osize : 0;
    if (nsize == 0) {
        std::free(ptr);
        estado->m_memory -= before;
        return nullptr;
    }
    if (nsize > before && estado->m_memory - before + nsize > estado->m_memoryMax)
        return nullptr; // Lua raises "not enough memory"
    void* newValue = std::realloc(ptr, nsize);
    if (newValue)
        estado->m_memory = estado->m_memory - before + nsize;
    return newValue;
}

void CQelLuaState::Count(lua_State* L, lua_Debug*)
{
    CQelLuaState* estado = qelluastate_detail::EstadoDe(L);
    estado->m_instructions -= qelluastate_detail::kHookStep;
    if (estado->m_instructions > 0)
        return;
    // From now on every instruction fails, so a pcall in a loop cannot keep
    // the call alive.
    lua_sethook(L, &CQelLuaState::Count, LUA_MASKCOUNT, 1);
    luaL_error(L, "script stopped: it ran past its budget of %d instructions", estado->m_instructionsMax);
}

CQelLuaState::CQelLuaState()
{
    m_pLuaState = lua_newstate(&CQelLuaState::Allocate, this);
    if (m_pLuaState)
        Restrict();
}

CQelLuaState::~CQelLuaState()
{
    if (m_pLuaState)
        lua_close(m_pLuaState);
}

void CQelLuaState::Restrict()
{
    using namespace qelluastate_detail;
    lua_State* L = m_pLuaState;
    *static_cast<CQelLuaState**>(lua_getextraspace(L)) = this;
    lua_newtable(L);
    lua_setfield(L, LUA_REGISTRYINDEX, kLoadedKey);

    static constexpr luaL_Reg kLibraries[] = {{"_G", luaopen_base},
                                              {LUA_STRLIBNAME, luaopen_string},
                                              {LUA_TABLIBNAME, luaopen_table},
                                              {LUA_MATHLIBNAME, luaopen_math},
                                              {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const luaL_Reg& lib : kLibraries) {
        luaL_requiref(L, lib.name, lib.func, 1);
        lua_pop(L, 1);
    }
    // os keeps only its clock: time, clock and date.
    luaopen_os(L);
    lua_newtable(L);
    for (const char* field : {"time", "clock", "date"}) {
        lua_getfield(L, -2, field);
        lua_setfield(L, -2, field);
    }
    lua_setglobal(L, "os");
    lua_pop(L, 1);

    lua_getglobal(L, "load");
    lua_pushcclosure(L, LoadText, 1);
    lua_setglobal(L, "load");
    lua_getglobal(L, "setmetatable");
    lua_pushcclosure(L, SetmetatableWithoutFinaliser, 1);
    lua_setglobal(L, "setmetatable");
    SetGlobalFunction(L, "loadfile", LoadfileConfined);
    SetGlobalFunction(L, "dofile", DofileConfined);
    SetGlobalFunction(L, "require", RequireConfined);
    WrapString(L, "rep", BoundedRep);
    WrapString(L, "find", BoundedPattern, 0, true);
    WrapString(L, "match", BoundedPattern, 0);
    WrapString(L, "gmatch", BoundedPattern, 1);
    WrapString(L, "gsub", BoundedPattern, 1);
}

void CQelLuaState::SetScriptFolder(const char* folder)
{
    m_folder.clear();
    std::error_code ec;
    if (folder && *folder) {
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
        if (!ec)
            m_folder = canonical.string();
    }
}

bool CQelLuaState::ResolveScriptPath(const char* name, std::string& path) const
{
    namespace fs = std::filesystem;
    if (m_folder.empty() || !name || !*name || std::strlen(name) > 1024)
        return false;
    const fs::path relative(name);
    if (relative.is_absolute() || relative.has_root_name())
        return false;
    for (const fs::path& part : relative)
        if (part == "..")
            return false;
    std::error_code ec;
    // A link that leads out of the folder is out of the folder.
    const fs::path real = fs::weakly_canonical(fs::path(m_folder) / relative, ec);
    if (ec)
        return false;
    const std::string texto = real.string();
    if (texto.size() <= m_folder.size() || texto.compare(0, m_folder.size(), m_folder) != 0 ||
        texto[m_folder.size()] != '/')
        return false;
    path = texto;
    return true;
}

void CQelLuaState::SetLimits(int instructionsPerCall, size_t memoryBytes)
{
    m_instructionsMax = instructionsPerCall;
    m_memoryMax = memoryBytes;
}

bool CQelLuaState::ChargeMemory(size_t bytes)
{
    if (bytes > m_memoryMax || m_memory > m_memoryMax - bytes)
        return false;
    m_memory += bytes;
    return true;
}

void CQelLuaState::RaiseOutOfMemory(lua_State* L)
{
    lua_pushliteral(L, "not enough memory");
    lua_error(L);
    std::abort(); // lua_error does not return
}

int CQelLuaState::CallWithBudget(int arguments, int results)
{
    m_instructions = m_instructionsMax;
    lua_sethook(m_pLuaState, &CQelLuaState::Count, LUA_MASKCOUNT, qelluastate_detail::kHookStep);
    const int r = lua_pcall(m_pLuaState, arguments, results, 0);
    lua_sethook(m_pLuaState, nullptr, 0, 0);
    // A script may stop the collector for its own call, not for the state.
    // Restarting a running collector would move its next step forward.
    if (!lua_gc(m_pLuaState, LUA_GCISRUNNING, 0))
        lua_gc(m_pLuaState, LUA_GCRESTART, 0);
    return r;
}

void CQelLuaState::Warn(const char* message)
{
    for (ErrorHandler h : m_errorHandlers)
        h(message);
}

// Departure [lua-stack-restored]: a run leaves the stack as it found it, where the error message
// or the chunk's results would stay on it and every further run of the game's long-lived state
// would grow it until the interpreter overflows.
bool CQelLuaState::RunScript(const char* path)
{
    lua_State* L = m_pLuaState;
    const int base = lua_gettop(L);
    const bool done =
        luaL_loadfilex(L, path, qelluastate_detail::kTextOnly) == LUA_OK && CallWithBudget(0, 0) == LUA_OK;
    if (!done)
        Warn(qelluastate_detail::ErrorMessage(L));
    lua_settop(L, base);
    return done;
}

bool CQelLuaState::RunString(const char* text)
{
    lua_State* L = m_pLuaState;
    const int base = lua_gettop(L);
    char message[qelluastate_detail::kMaxMessage];
    if (!text)
        text = "";
    const char* phase = nullptr;
    if (luaL_loadbufferx(L, text, std::strlen(text), nullptr, qelluastate_detail::kTextOnly) != LUA_OK)
        phase = "luaL_loadbuffer";
    else if (CallWithBudget(0, 0) != LUA_OK)
        phase = "lua_pcall";
    if (phase) {
        std::snprintf(message, sizeof message, "RunString(%s) Error - Error Message:%s", phase,
                      qelluastate_detail::ErrorMessage(L));
        Warn(message);
    }
    lua_settop(L, base);
    return !phase;
}

bool CQelLuaState::CallFunction(const char* name)
{
    lua_State* L = m_pLuaState;
    char message[qelluastate_detail::kMaxMessage];
    if (!IsIdentifier(name)) {
        Warn("CallFunction Error - Error Message:not a function name");
        return false;
    }
    if (lua_getglobal(L, name) != LUA_TFUNCTION) {
        lua_pop(L, 1);
        std::snprintf(message, sizeof message, "CallFunction Error - Error Message:%s is not a function", name);
        Warn(message);
        return false;
    }
    if (CallWithBudget(0, 0) != LUA_OK) {
        std::snprintf(message, sizeof message, "CallFunction(lua_pcall) Error - Error Message:%s",
                      qelluastate_detail::ErrorMessage(L));
        lua_pop(L, 1);
        Warn(message);
        return false;
    }
    return true;
}

bool CQelLuaState::AddFunction(const char* name, int (*function)(lua_State*))
{
    lua_pushcclosure(m_pLuaState, function, 0);
    lua_setglobal(m_pLuaState, name);
    return true;
}

const char* CQelLuaState::GetStringArgument(int index, const char* defaultValue)
{
    return luaL_optlstring(m_pLuaState, index, defaultValue, nullptr);
}

double CQelLuaState::GetNumberArgument(int index, double defaultValue)
{
    return luaL_optnumber(m_pLuaState, index, defaultValue);
}

void CQelLuaState::PushNumber(int value)
{
    lua_pushnumber(m_pLuaState, lua_Number(value));
}
void CQelLuaState::PushNumber(unsigned int value)
{
    lua_pushnumber(m_pLuaState, lua_Number(value));
}
void CQelLuaState::PushNumber(float value)
{
    lua_pushnumber(m_pLuaState, lua_Number(value));
}

void CQelLuaState::LinkErrorHandler(ErrorHandler handler)
{
    m_errorHandlers.push_back(handler);
}

bool CQelLuaState::IsIdentifier(const char* name)
{
    if (!name || !*name)
        return false;
    auto letter = [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!letter(static_cast<unsigned char>(name[0])))
        return false;
    for (const char* p = name; *p; ++p)
        if (!letter(static_cast<unsigned char>(*p)) && !(*p >= '0' && *p <= '9'))
            return false;
    static constexpr std::string_view kReserved[] = {
        "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
        "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};
    for (std::string_view r : kReserved)
        if (r == name)
            return false;
    return true;
}
