// The texture module's place in the engine: its open and close. Textures and
// dictionaries are built on top of this.
#pragma once

#include <cstdint>

constexpr int32_t rwTextureModuleDataSize = 16;
void* _rwTextureOpen(void* instance, int32_t offset, int32_t size);
void* _rwTextureClose(void* instance, int32_t offset, int32_t size);
