// One Lua 5.3 interpreter state: run a script file or a string, register C
// functions as globals, read call arguments with defaults, push numbers, and
// route error messages to callbacks. Scripts come with the downloaded data,
// so the state has no way to start programs or load native code.
#pragma once

#include <vector>

struct lua_State;

class CQelLuaState
{
public:
    using ErrorHandler = void (*)(const char*);

    CQelLuaState();
    CQelLuaState(const CQelLuaState&) = delete;
    CQelLuaState& operator=(const CQelLuaState&) = delete;
    ~CQelLuaState();

    bool RunScript(const char* path);
    bool RunString(const char* text);
    bool AddFunction(const char* name, int (*function)(lua_State*));
    // Calls the global function of that name with no arguments; a name that
    // is not an identifier, or names no function, is refused.
    bool CallFunction(const char* name);

    const char* GetStringArgument(int index, const char* defaultValue);
    double GetNumberArgument(int index, double defaultValue);
    void PushNumber(int value);
    void PushNumber(unsigned int value);
    void PushNumber(float value);

    void LinkErrorHandler(ErrorHandler handler);

    // True for a Lua identifier that is not a reserved word: the only form a
    // name taken from data may have before it is put into a RunString text.
    static bool IsIdentifier(const char* name);

private:
    void Avisar(const char* mensaje);
    void Restringir();

    lua_State* m_pLuaState = nullptr;
    std::vector<ErrorHandler> m_errorHandlers;
};
