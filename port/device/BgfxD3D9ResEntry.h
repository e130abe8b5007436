// The instanced data of an atomic or world sector, kept in a resource entry:
// a header with the index buffer, the vertex stream and the declaration, then
// one record per mesh; and the instancing that builds it from a mesh header.
#pragma once

#include <cstdint>

struct RwResEntry;
struct RpMeshHeader;
struct RpMaterial;

struct RxD3D9VertexStream {
    void* vertexBuffer;
    uint32_t offset;
    uint32_t stride;
    uint16_t geometryFlags;
    uint8_t managed;
    uint8_t dynamicLock;
};

struct RxD3D9ResEntryHeader {
    uint32_t serialNumber;
    uint32_t numMeshes;
    void* indexBuffer;
    uint32_t primType;
    RxD3D9VertexStream vertexStream[2];
    uint32_t useOffsets;
    void* vertexDeclaration;
    uint32_t totalNumIndex;
    uint32_t totalNumVertex;
};

struct RxD3D9InstanceData {
    uint32_t numIndex;
    uint32_t minVert;
    RpMaterial* material;
    uint32_t vertexAlpha;
    uintptr_t vertexShader;
    uint32_t baseIndex;
    uint32_t numVertices;
    uint32_t startIndex;
    uint32_t numPrimitives;
};

struct BgfxPipeCaps {
    uint32_t dynamicStreams;
    uint32_t streamOffsets;
    uint32_t declTypes;
};

using RxD3D9AllInOneInstanceCallBack = int32_t (*)(void* object, RxD3D9ResEntryHeader* header, int32_t reinstance);

extern "C" {

RwResEntry* _rxD3D9Instance(void* object, void* owner, uint8_t type, RwResEntry** slot, RpMeshHeader* meshHeader,
                            RxD3D9AllInOneInstanceCallBack instance, int32_t outsideArena);
uint32_t _rwD3D9ConvertToTriList(uint16_t* destination, const uint16_t* strip, uint32_t count, uint32_t base);
int SortTriangles(const void* a, const void* b);
void _rwD3D9ResourceEntryInstanceDataDestroy(RwResEntry* entry);
const BgfxPipeCaps* _rwBgfxPipeCaps(void);

} // extern "C"

inline RxD3D9ResEntryHeader* BgfxResEntryHeader(RwResEntry* entry)
{
    return reinterpret_cast<RxD3D9ResEntryHeader*>(reinterpret_cast<char*>(entry) + 48);
}
inline RxD3D9InstanceData* BgfxResEntryMeshes(RxD3D9ResEntryHeader* header)
{
    return reinterpret_cast<RxD3D9InstanceData*>(header + 1);
}
// Gives a stream's vertex buffer back to the manager it came from and clears
// the record.
void BgfxD3D9StreamDestroy(RxD3D9VertexStream& stream, uint32_t vertexCount);
// Frees an entry, in the arena or outside it (where the slot is cleared too).
void BgfxD3D9FreeResEntry(RwResEntry* entry, RwResEntry** slot);
