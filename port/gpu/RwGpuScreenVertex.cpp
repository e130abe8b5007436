// The screen-space vertex format every 2-D drawer shares.
#include "port/gpu/rwgpu.h"

extern "C" RwGpuVertexFormat rwgpuScreenVertexFormat(void)
{
    RwGpuVertexFormat f{};
    f.stride = 28;
    f.count = 3;
    f.elements[0] = {1, 0, 4, 0};  // transformed position
    f.elements[1] = {3, 3, 4, 16}; // colour 0, BGRA
    f.elements[2] = {5, 0, 2, 20}; // texture coordinates 0
    return f;
}
