// The image module's place in the engine: its open and close and the gamma
// that RwEngineStart hands it. Images themselves are built on top of this.
#pragma once

#include <cstdint>

int32_t RwImageSetGamma(float gamma);
float RwImageGetGamma();

constexpr int32_t rwImageModuleDataSize = 16;
void* _rwImageOpen(void* instance, int32_t offset, int32_t size);
void* _rwImageClose(void* instance, int32_t offset, int32_t size);
