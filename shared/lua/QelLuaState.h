// One Lua 5.3 interpreter state: run a script file or a string, register C
// functions as globals, read call arguments with defaults, push numbers, and
// route error messages to callbacks. Scripts come with the downloaded data,
// so the state is confined: no files but the script folder's, no programs,
// no native code or bytecode, and a budget of instructions and memory.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct lua_State;
struct lua_Debug;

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

    // The folder dofile, loadfile and require read from; none at first, so
    // scripts read no files until one is given.
    void SetScriptFolder(const char* folder);
    // The file a script names, when it lies inside the script folder.
    bool ResolveScriptPath(const char* name, std::string& path) const;
    // Instructions one RunScript, RunString or CallFunction may run, and the
    // bytes the whole state may hold.
    void SetLimits(int instructionsPerCall, size_t memoryBytes);

    // Bytes the host keeps on the script's behalf (objects its calls made),
    // counted against the same cap; false, and nothing counted, when they
    // would pass it.
    bool ChargeMemory(size_t bytes);
    // Ends the running call of a glue function with Lua's own message for an
    // allocation the cap refused.
    [[noreturn]] static void RaiseOutOfMemory(lua_State* L);

    static constexpr int kDefaultInstructionsPerCall = 50'000'000;
    static constexpr size_t kDefaultMemoryBytes = size_t(64) << 20;

    // True for a Lua identifier that is not a reserved word: the only form a
    // name taken from data may have before it is put into a RunString text.
    static bool IsIdentifier(const char* name);

private:
    static void* Allocate(void* ud, void* ptr, size_t osize, size_t nsize);
    static void Count(lua_State* L, lua_Debug* ar);
    void Warn(const char* message);
    void Restrict();
    int CallWithBudget(int arguments, int results);

    size_t m_memory = 0;
    size_t m_memoryMax = kDefaultMemoryBytes;
    int m_instructionsMax = kDefaultInstructionsPerCall;
    int m_instructions = 0;
    std::string m_folder;
    lua_State* m_pLuaState = nullptr;
    std::vector<ErrorHandler> m_errorHandlers;
};
