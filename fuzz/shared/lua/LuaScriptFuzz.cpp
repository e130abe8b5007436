// Fuzz target of the Lua state wrapper running downloaded script text, with
// a registered function that reads its arguments through the wrapper. The
// harness bounds each run (instructions, memory, no file or process access)
// so that only faults of the wrapper and the interpreter surface.
#include <cstdint>
#include <string>

#include <lua.hpp>

#include "shared/lua/QelLuaState.h"

namespace luascriptfuzz_detail {

constexpr int kMaxInstructions = 200000;
constexpr int kMaxKilobytes = 32 * 1024;

CQelLuaState* g_state = nullptr;
int g_instructions = 0;

void Bound(lua_State* L, lua_Debug*)
{
    if (++g_instructions > kMaxInstructions || lua_gc(L, LUA_GCCOUNT, 0) > kMaxKilobytes)
        luaL_error(L, "fuzz bound reached");
}

// Installs the bound on the state the wrapper owns.
int Setup(lua_State* L)
{
    lua_sethook(L, Bound, LUA_MASKCOUNT, 1);
    return 0;
}

// echo(text, number): both read with defaults, the number pushed back.
int Echo(lua_State*)
{
    g_state->GetStringArgument(1, "");
    g_state->PushNumber(static_cast<float>(g_state->GetNumberArgument(2, 0.0)));
    return 1;
}

// No file or process access, and no single call that builds a huge string.
constexpr const char* kPrelude =
    "__fuzz_setup() __fuzz_setup = nil "
    "os = nil io = nil package = nil require = nil dofile = nil loadfile = nil "
    "local rep = string.rep "
    "string.rep = function(s, n, sep) "
    "  if type(n) == 'number' and n * (#tostring(s) + #tostring(sep or '')) > 1000000 then error('too large') end "
    "  return rep(s, n, sep) end";

void Ignore(const char*) {}

} // namespace luascriptfuzz_detail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace luascriptfuzz_detail;
    const std::string script(reinterpret_cast<const char*>(data), size);
    CQelLuaState state;
    g_state = &state;
    g_instructions = 0;
    state.LinkErrorHandler(Ignore);
    state.AddFunction("__fuzz_setup", Setup);
    state.AddFunction("echo", Echo);
    if (state.RunString(kPrelude))
        state.RunString(script.c_str());
    g_state = nullptr;
    return 0;
}
