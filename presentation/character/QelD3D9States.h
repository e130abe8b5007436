// The Direct3D 9 render and texture-stage state numbers the character
// pipes set, the engine render states they save around a pass, and reading
// and writing those through the engine's device.
#pragma once
#include "engine/RwEngine.h"

#include <cstdint>

namespace qeld3d9 {

enum : std::uint32_t {
    kZWriteEnable = 14,
    kTextureFactor = 60,
    kColorOp = 1,
    kColorArg1 = 2,
    kColorArg2 = 3,
    kAlphaOp = 4,
    kAlphaArg1 = 5,
    kAlphaArg2 = 6,
    kTexCoordIndex = 11,
    kTextureTransformFlags = 24,
    kResultArg = 28,
    kTexture0Transform = 16,
    kCount2 = 2,
};
enum : std::int32_t { kEngineZWrite = 8, kEngineSrcBlend = 10, kEngineDestBlend = 11, kEngineVertexAlpha = 12 };
constexpr std::intptr_t kBlendOne = 2;

inline std::intptr_t GetEngineState(std::int32_t state)
{
    std::uint32_t value = 0;
    if (RwEngineInstance != nullptr && RwEngineInstance->device.renderStateGet != nullptr)
        RwEngineInstance->device.renderStateGet(state, &value);
    return static_cast<std::intptr_t>(value);
}

inline void SetEngineState(std::int32_t state, std::intptr_t value)
{
    if (RwEngineInstance != nullptr && RwEngineInstance->device.renderStateSet != nullptr)
        RwEngineInstance->device.renderStateSet(state, reinterpret_cast<void*>(value));
}

} // namespace qeld3d9
