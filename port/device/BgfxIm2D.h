// Immediate-mode 2-D on the device: the four 2-D entries of the device block,
// drawing screen-space vertices through the GPU layer.
#pragma once

#include <cstdint>

#include "engine/types/RwIm2DVertex.h"

// The vertices the 2-D entries receive.
using BgfxIm2DVertex = RwIm2DVertex;

extern "C" {

int32_t BgfxIm2DRenderLine(void* vertices, int32_t numVertices, int32_t vert1, int32_t vert2);
int32_t BgfxIm2DRenderTriangle(void* vertices, int32_t numVertices, int32_t vert1, int32_t vert2, int32_t vert3);
int32_t BgfxIm2DRenderPrimitive(int32_t primType, void* vertices, int32_t numVertices);
int32_t BgfxIm2DRenderIndexedPrimitive(int32_t primType, void* vertices, int32_t numVertices, uint16_t* indices,
                                       int32_t numIndices);

} // extern "C"

// The 2-D vertex of the engine (stride 28: screen x, y, z and 1/w, a packed
// colour at 16, u and v at 20), the GPU layer's screen vertex.
struct RwGpuVertexFormat BgfxIm2DFormat();
// The sub-raster offset of the current camera's frame buffer; false without
// a camera or an offset.
bool BgfxCurrentCameraOffset(int32_t& x, int32_t& y);
