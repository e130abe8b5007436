// Engine render states set directly: cull mode, alpha test and vertex alpha.
#include "presentation/core/QelPLAtomicRenderState.h"

#include <cstdint>

#include "engine/RwRenderState.h"

namespace {

// Sets engine render states in Begin and End pairs around a draw. The End calls write fixed values
// and do not restore what was there before, so pairs for the same state cannot be nested.
enum : std::int32_t {
    kVertexAlpha = rwRENDERSTATEVERTEXALPHAENABLE,
    kCullMode = rwRENDERSTATECULLMODE,
    kAlphaFunc = rwRENDERSTATEALPHATESTFUNCTION,
    kAlphaRef = rwRENDERSTATEALPHATESTFUNCTIONREF,
};

void SetEngineState(std::int32_t state, std::uintptr_t value)
{
    // The engine takes the value itself in the pointer argument, not the address of it.
    RwRenderStateSet(static_cast<RwRenderState>(state), reinterpret_cast<void*>(value));
}

} // namespace

void BeginQelAtomicTwoSideState()
{
    SetEngineState(kCullMode, 1);
}

void EndQelAtomicTwoSideState()
{
    SetEngineState(kCullMode, 2);
}

void BeginQelAotmicAlphaTestState()
{
    SetEngineState(kAlphaRef, 0xD0);
    SetEngineState(kAlphaFunc, 7);
}

void BeginQelAotmicAlphaTestStateShadow()
{
    // Differs from the other alpha test only in its lower reference, 0x70 against 0xD0; the same
    // End call closes both.
    SetEngineState(kAlphaRef, 0x70);
    SetEngineState(kAlphaFunc, 7);
}

void EndQelAtomicAlphaTestState()
{
    SetEngineState(kAlphaRef, 0);
    SetEngineState(kAlphaFunc, 5);
}

void UpdateAlphaState(int bAlpha)
{
    SetEngineState(kVertexAlpha, bAlpha ? 1 : 0);
}
