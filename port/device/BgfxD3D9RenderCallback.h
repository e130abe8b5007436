// The default lighting and render callbacks of the all-in-one nodes, and the
// small device functions that other layers' render callbacks share with them.
#pragma once

#include <cstdint>

struct RwResEntry;
struct RwTexture;
struct RxD3D9VertexStream;
struct RxD3D9ResEntryHeader;
struct RxD3D9InstanceData;

// What another layer's all-in-one render callback changes in the default drawing.
struct BgfxD3D9MeshDrawing {
    // Bound instead of every material's texture.
    RwTexture* overrideTexture = nullptr;
    // Drawn neither lit nor prelit: 1 every textured mesh keeps its texture's cut-out alpha, 0 none,
    // -1 those whose texture has an alpha format.
    int32_t cutOut = -1;
    // Stage 0 modulates texture and vertex colour before every mesh, not only on a change of mode.
    bool stage0EveryMesh = false;
    // While this points at true, the caller holds stage 1 for the next mesh (a projected shadow looked up by
    // position): a textured material's colour, which the texture factor brings in, then goes on stage 2.
    const bool* stage1Held = nullptr;
    // Called after each lit or prelit mesh is drawn.
    void (*afterDraw)(const RxD3D9ResEntryHeader* header, const RxD3D9InstanceData* mesh, void* data) = nullptr;
    void* data = nullptr;
};

extern "C" {

void _rwD3D9AtomicDefaultLightingCallback(void* atomic);
void _rxD3D9DefaultRenderCallback(RwResEntry* entry, void* object, uint8_t type, uint32_t flags);
// The default render callback with another layer's changes.
void _rxD3D9RenderMeshes(RwResEntry* entry, void* object, uint8_t type, uint32_t flags,
                         const BgfxD3D9MeshDrawing* drawing);
// One mesh drawn with its vertex shader and the bound state.
void _rxD3D9DrawMesh(const RxD3D9ResEntryHeader* header, const RxD3D9InstanceData* mesh);
void _rwD3D9EnableClippingIfNeeded(void* object, uint8_t type);
void _rwD3D9SetStreams(const RxD3D9VertexStream* stream, int32_t useOffsets);
void _rwD3D9RenderStateVertexAlphaEnable(int32_t on);
int32_t _rwD3D9RenderStateIsVertexAlphaEnable(void);

} // extern "C"
