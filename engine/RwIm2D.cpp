/*
 * Forwards each 2-D draw to the matching function pointer of the running engine's device and
 * returns its result; without an engine, or when the device leaves that pointer null, a draw
 * returns 0.
 */
#include "engine/RwIm2D.h"

#include "engine/RwEngine.h"

int32_t RwIm2DRenderPrimitive(RwPrimitiveType primType, RwIm2DVertex* vertices, int32_t numVertices)
{
    if (RwEngineInstance == nullptr || RwEngineInstance->device.im2DRenderPrimitive == nullptr)
        return 0;
    return RwEngineInstance->device.im2DRenderPrimitive(primType, vertices, numVertices);
}

int32_t RwIm2DRenderIndexedPrimitive(RwPrimitiveType primType, RwIm2DVertex* vertices, int32_t numVertices,
                                     RwImVertexIndex* indices, int32_t numIndices)
{
    if (RwEngineInstance == nullptr || RwEngineInstance->device.im2DRenderIndexedPrimitive == nullptr)
        return 0;
    return RwEngineInstance->device.im2DRenderIndexedPrimitive(primType, vertices, numVertices, indices, numIndices);
}

// The 0.0f given without an engine looks the same as a real near depth of 0.
float RwIm2DGetNearScreenZ()
{
    return RwEngineInstance != nullptr ? RwEngineInstance->device.depthNear : 0.0f;
}
