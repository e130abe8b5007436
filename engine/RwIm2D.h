// Immediate-mode 2-D: screen vertices drawn through the running engine's
// device (nothing is drawn without one), and the device's near screen depth.
#pragma once

#include <cstdint>

#include "engine/RwIm3D.h"
#include "engine/types/RwIm2DVertex.h"

int32_t RwIm2DRenderPrimitive(RwPrimitiveType primType, RwIm2DVertex* vertices, int32_t numVertices);
int32_t RwIm2DRenderIndexedPrimitive(RwPrimitiveType primType, RwIm2DVertex* vertices, int32_t numVertices,
                                     RwImVertexIndex* indices, int32_t numIndices);
float RwIm2DGetNearScreenZ();
