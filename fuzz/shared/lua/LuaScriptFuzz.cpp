// Fuzz target of the Lua state wrapper running downloaded script text, with
// a registered function that reads its arguments through the wrapper. The
// state's own confinement bounds each run; the limits are only lowered so a
// run stays short.
#include <cstdint>
#include <string>

#include <lua.hpp>

#include "shared/lua/QelLuaState.h"

namespace luascriptfuzz_detail {

constexpr int kMaxInstructions = 200000;
constexpr size_t kMaxBytes = size_t(32) << 20;

CQelLuaState* g_state = nullptr;

// echo(text, number): both read with defaults, the number pushed back.
int Echo(lua_State*)
{
    g_state->GetStringArgument(1, "");
    g_state->PushNumber(static_cast<float>(g_state->GetNumberArgument(2, 0.0)));
    return 1;
}

void Ignore(const char*) {}

} // namespace luascriptfuzz_detail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace luascriptfuzz_detail;
    const std::string script(reinterpret_cast<const char*>(data), size);
    CQelLuaState state;
    g_state = &state;
    state.SetLimits(kMaxInstructions, kMaxBytes);
    state.LinkErrorHandler(Ignore);
    state.AddFunction("echo", Echo);
    state.RunString(script.c_str());
    g_state = nullptr;
    return 0;
}
