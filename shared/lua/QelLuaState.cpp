// The Lua state wrapper. Scripts come with the downloaded data, so every way
// in (RunScript, RunString, load, loadfile, dofile, require) takes Lua text
// only: precompiled bytecode is refused, never run.
#include "shared/lua/QelLuaState.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include <lua.hpp>

namespace qelluastate_detail {

constexpr size_t kMensajeMax = 2048;

const char* MensajeDeError(lua_State* L)
{
    const char* m = lua_tostring(L, -1);
    return m ? m : "(error object is not a string)";
}

void Quitar(lua_State* L, const char* tabla, const char* campo)
{
    if (lua_getglobal(L, tabla) == LUA_TTABLE) {
        lua_pushnil(L);
        lua_setfield(L, -2, campo);
    }
    lua_pop(L, 1);
}

constexpr const char* kSoloTexto = "t";

// load(chunk [, chunkname [, mode [, env]]]) with the mode held to text; the
// original load is upvalue 1. An env given (even nil) is passed on, an absent
// one is not, as load tells the two apart.
int LoadTexto(lua_State* L)
{
    const bool conEntorno = lua_gettop(L) >= 4;
    lua_settop(L, 4);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 2);
    lua_pushstring(L, kSoloTexto);
    if (conEntorno)
        lua_pushvalue(L, 4);
    lua_call(L, conEntorno ? 4 : 3, LUA_MULTRET);
    return lua_gettop(L) - 4;
}

// loadfile([filename [, mode [, env]]]), text only in the same way.
int LoadfileTexto(lua_State* L)
{
    const bool conEntorno = lua_gettop(L) >= 3;
    lua_settop(L, 3);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_pushstring(L, kSoloTexto);
    if (conEntorno)
        lua_pushvalue(L, 3);
    lua_call(L, conEntorno ? 3 : 2, LUA_MULTRET);
    return lua_gettop(L) - 3;
}

int DofileTexto(lua_State* L)
{
    const char* nombre = luaL_optstring(L, 1, nullptr);
    lua_settop(L, 1);
    if (luaL_loadfilex(L, nombre, kSoloTexto) != LUA_OK)
        return lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

// require's Lua-file searcher over package.path, loading text only; the
// package table is upvalue 1.
int BuscadorLuaTexto(lua_State* L)
{
    const char* modulo = luaL_checkstring(L, 1);
    lua_getfield(L, lua_upvalueindex(1), "searchpath");
    lua_pushstring(L, modulo);
    lua_getfield(L, lua_upvalueindex(1), "path");
    lua_call(L, 2, 2);
    if (lua_isnil(L, -2))
        return 1; // searchpath's message of the places tried
    lua_pop(L, 1);
    const char* archivo = lua_tostring(L, -1);
    if (luaL_loadfilex(L, archivo, kSoloTexto) != LUA_OK)
        return luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", modulo, archivo, lua_tostring(L, -1));
    lua_pushstring(L, archivo);
    return 2;
}

void CambiarPorTexto(lua_State* L, const char* nombre, lua_CFunction f)
{
    lua_getglobal(L, nombre);
    lua_pushcclosure(L, f, 1);
    lua_setglobal(L, nombre);
}

} // namespace qelluastate_detail

CQelLuaState::CQelLuaState() : m_pLuaState(luaL_newstate())
{
    luaL_openlibs(m_pLuaState);
    Restringir();
}

CQelLuaState::~CQelLuaState()
{
    if (m_pLuaState)
        lua_close(m_pLuaState);
}

void CQelLuaState::Restringir()
{
    lua_State* L = m_pLuaState;
    qelluastate_detail::Quitar(L, "os", "execute");
    qelluastate_detail::Quitar(L, "io", "popen");
    qelluastate_detail::Quitar(L, "package", "loadlib");
    // require keeps the preload and Lua-file searchers and loses the two C-library ones.
    if (lua_getglobal(L, "package") == LUA_TTABLE) {
        lua_pushstring(L, "");
        lua_setfield(L, -2, "cpath");
        if (lua_getfield(L, -1, "searchers") == LUA_TTABLE) {
            for (lua_Integer i = luaL_len(L, -1); i > 2; --i) {
                lua_pushnil(L);
                lua_seti(L, -2, i);
            }
            lua_pushvalue(L, -2);
            lua_pushcclosure(L, qelluastate_detail::BuscadorLuaTexto, 1);
            lua_seti(L, -2, 2);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    qelluastate_detail::CambiarPorTexto(L, "load", qelluastate_detail::LoadTexto);
    qelluastate_detail::CambiarPorTexto(L, "loadfile", qelluastate_detail::LoadfileTexto);
    lua_pushcfunction(L, qelluastate_detail::DofileTexto);
    lua_setglobal(L, "dofile");
}

void CQelLuaState::Avisar(const char* mensaje)
{
    for (ErrorHandler h : m_errorHandlers)
        h(mensaje);
}

bool CQelLuaState::RunScript(const char* path)
{
    lua_State* L = m_pLuaState;
    if (luaL_loadfilex(L, path, qelluastate_detail::kSoloTexto) != LUA_OK ||
        lua_pcall(L, 0, LUA_MULTRET, 0) != LUA_OK) {
        Avisar(qelluastate_detail::MensajeDeError(L));
        return false;
    }
    return true;
}

bool CQelLuaState::RunString(const char* text)
{
    lua_State* L = m_pLuaState;
    char mensaje[qelluastate_detail::kMensajeMax];
    if (!text)
        text = "";
    if (luaL_loadbufferx(L, text, std::strlen(text), nullptr, qelluastate_detail::kSoloTexto) != LUA_OK) {
        std::snprintf(mensaje, sizeof mensaje, "RunString(luaL_loadbuffer) Error - Error Message:%s",
                      qelluastate_detail::MensajeDeError(L));
        Avisar(mensaje);
        return false;
    }
    if (lua_pcall(L, 0, LUA_MULTRET, 0) != LUA_OK) {
        std::snprintf(mensaje, sizeof mensaje, "RunString(lua_pcall) Error - Error Message:%s",
                      qelluastate_detail::MensajeDeError(L));
        Avisar(mensaje);
        return false;
    }
    return true;
}

bool CQelLuaState::CallFunction(const char* name)
{
    lua_State* L = m_pLuaState;
    char mensaje[qelluastate_detail::kMensajeMax];
    if (!IsIdentifier(name)) {
        Avisar("CallFunction Error - Error Message:not a function name");
        return false;
    }
    if (lua_getglobal(L, name) != LUA_TFUNCTION) {
        lua_pop(L, 1);
        std::snprintf(mensaje, sizeof mensaje, "CallFunction Error - Error Message:%s is not a function", name);
        Avisar(mensaje);
        return false;
    }
    if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
        std::snprintf(mensaje, sizeof mensaje, "CallFunction(lua_pcall) Error - Error Message:%s",
                      qelluastate_detail::MensajeDeError(L));
        lua_pop(L, 1);
        Avisar(mensaje);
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
    auto letra = [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!letra(static_cast<unsigned char>(name[0])))
        return false;
    for (const char* p = name; *p; ++p)
        if (!letra(static_cast<unsigned char>(*p)) && !(*p >= '0' && *p <= '9'))
            return false;
    static constexpr std::string_view kReservadas[] = {
        "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
        "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};
    for (std::string_view r : kReservadas)
        if (r == name)
            return false;
    return true;
}
