// Immediate-mode 3-D on the device: the transform pipeline (one node that
// records the engine's transform data) and the render pipeline (one submit
// node that draws it through the GPU layer), filled into the engine's slots.
#pragma once

#include <cstdint>

#include "engine/RwDevice.h"

struct RxPipelineNode;
struct RxPipelineNodeParam;

extern "C" {

int32_t _rwIm3DCreatePlatformTransformPipeline(RxPipeline** out);
void _rwIm3DDestroyPlatformTransformPipeline(RxPipeline** slot);
int32_t _rwIm3DCreatePlatformRenderPipelines(rwIm3DRenderPipelines* slots);
void _rwIm3DDestroyPlatformRenderPipelines(rwIm3DRenderPipelines* slots);
int32_t _rwD3D9Im3DRenderOpen(void);
void _rwD3D9Im3DRenderClose(void);
int32_t D3D9ImmInstanceNode(RxPipelineNode* self, const RxPipelineNodeParam* params);
int32_t rxD3D9SubmitNode(RxPipelineNode* self, const RxPipelineNodeParam* params);

} // extern "C"
