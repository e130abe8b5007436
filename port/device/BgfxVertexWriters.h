// Element writers that fill a locked vertex buffer, one element per vertex at
// a stride, in any Direct3D 9 element type, and the reader of one element.
#pragma once

#include <cstdint>

struct RwV3d;
struct RwV2d;
struct RwRGBA;
struct RxD3D9ResEntryHeader;

extern "C" {

uint32_t _rpD3D9VertexDeclarationInstV3d(uint32_t type, void* destination, const RwV3d* source, uint32_t count,
                                         uint32_t stride);
uint32_t _rpD3D9VertexDeclarationInstV3dComp(uint32_t type, void* destination, const void* source, uint32_t count,
                                             uint32_t stride);
uint32_t _rpD3D9VertexDeclarationInstV3dMorph(uint32_t type, void* destination, const RwV3d* start, const RwV3d* end,
                                              uint32_t count, uint32_t stride, float factor);
uint32_t _rpD3D9VertexDeclarationInstV2d(uint32_t type, void* destination, const RwV2d* source, uint32_t count,
                                         uint32_t stride);
uint32_t _rpD3D9VertexDeclarationInstWeights(uint32_t type, void* destination, const float* weights, uint32_t count,
                                             uint32_t stride);
int32_t _rpD3D9VertexDeclarationInstColor(void* destination, const RwRGBA* colours, uint32_t count, uint32_t stride);
// Tangents for the vertices of one instanced entry, from its index buffer and
// meshes, welded where position, normal and direction agree.
uint32_t _rpD3D9VertexDeclarationInstTangent(uint32_t type, void* destination, const RwV3d* positions,
                                             const RwV3d* normals, const void* compressedNormals, const RwV2d* uv,
                                             RxD3D9ResEntryHeader* header, uint32_t stride);
void _rpD3D9VertexDeclarationUnInstV3d(uint32_t type, RwV3d* out, const void* element);

} // extern "C"

// A float as the integer of a field: rounded to nearest even, 0 outside the
// 32-bit range, then cut to the field by the caller without clamping.
int32_t BgfxVertexFieldInt(float value);
