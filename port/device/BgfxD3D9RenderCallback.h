// The default lighting and render callbacks of the all-in-one nodes, and the
// small device functions that other layers' render callbacks share with them.
#pragma once

#include <cstdint>

struct RwResEntry;
struct RxD3D9VertexStream;

extern "C" {

void _rwD3D9AtomicDefaultLightingCallback(void* atomic);
void _rxD3D9DefaultRenderCallback(RwResEntry* entry, void* object, uint8_t type, uint32_t flags);
void _rwD3D9EnableClippingIfNeeded(void* object, uint8_t type);
void _rwD3D9SetStreams(const RxD3D9VertexStream* stream, int32_t useOffsets);
void _rwD3D9RenderStateVertexAlphaEnable(int32_t on);
int32_t _rwD3D9RenderStateIsVertexAlphaEnable(void);

} // extern "C"
