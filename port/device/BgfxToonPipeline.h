// The toon plug-in's atomic and world-sector pipelines on the device: the
// all-in-one node without lighting, whose render callback binds the
// instanced buffers and lets the toon body draw each mesh record; and the
// read-back of the positions an atomic's buffer holds, which the outlines
// follow.
#pragma once

#include <cstdint>

struct RxPipeline;
struct RpAtomic;
struct RwV3d;
struct RxD3D9InstanceData;

// Draws one instanced mesh of the entry with the pipeline's own vertex program.
using BgfxToonMeshDrawer = void (*)(void* resEntryHeader, const RxD3D9InstanceData* mesh);

extern "C" {

// A new toon atomic pipeline (plug-in id 0x12E), or null.
RxPipeline* BgfxToonAtomicPipelineCreate(void);
// A new toon world-sector pipeline (plug-in id 0x12E), or null.
RxPipeline* BgfxToonWorldSectorPipelineCreate(void);
// Reads back the first `count` positions (and normals, when the entry has
// them and `normals` is given) of an atomic's instanced vertex buffer; 0
// when the atomic has no entry or the buffer cannot be read.
int32_t BgfxAtomicInstancedVertices(RpAtomic* atomic, RwV3d* positions, RwV3d* normals, int32_t count);
// Draws one mesh record of the object the toon body is drawing, with the
// stages and textures as they stand (the material render callbacks' draw).
void BgfxToonDrawMesh(void* resEntryHeader, const void* meshRecord);
// Draws an atomic's toon body (its meshes in its paint's mode, through the
// materials' render callbacks) from another pipeline's render callback, whose
// buffers are bound; each mesh drawn by `draw`, as skinning draws it.
void BgfxToonRenderBody(void* resEntryHeader, RpAtomic* atomic, uint32_t flags, BgfxToonMeshDrawer draw);

} // extern "C"
