// The image module's open, close and gamma value.
#include "engine/RwImage.h"

namespace rwimage_detail {
int32_t moduleOffset = -1;
int32_t moduleOpens = 0;
float gamma = 1.0f;
}  // namespace rwimage_detail

int32_t RwImageSetGamma(float gamma) {
    rwimage_detail::gamma = gamma;
    return 1;
}

float RwImageGetGamma() { return rwimage_detail::gamma; }

void* _rwImageOpen(void* instance, int32_t offset, int32_t size) {
    rwimage_detail::moduleOffset = offset;
    ++rwimage_detail::moduleOpens;
    return instance;
}

void* _rwImageClose(void* instance, int32_t offset, int32_t size) {
    --rwimage_detail::moduleOpens;
    return instance;
}
