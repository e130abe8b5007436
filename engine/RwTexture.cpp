// The texture module's open and close.
#include "engine/RwTexture.h"

namespace rwtexture_detail {
int32_t moduleOffset = -1;
int32_t moduleOpens = 0;
}  // namespace rwtexture_detail

void* _rwTextureOpen(void* instance, int32_t offset, int32_t size) {
    rwtexture_detail::moduleOffset = offset;
    ++rwtexture_detail::moduleOpens;
    return instance;
}

void* _rwTextureClose(void* instance, int32_t offset, int32_t size) {
    --rwtexture_detail::moduleOpens;
    return instance;
}
