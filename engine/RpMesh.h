// Meshes: a geometry's or world sector's triangles grouped per material into
// index lists behind one mesh header, built as tri-lists or tri-strips from
// a build mesh, and the mesh extension's stream form.
#pragma once

#include <cstdint>
#include <vector>

struct RpMaterial;
struct RpMaterialList;
struct RwStream;

enum RpMeshHeaderFlags : uint32_t {
    rpMESHHEADERTRISTRIP = 0x1,
    rpMESHHEADERTRIFAN = 0x2,
    rpMESHHEADERLINELIST = 0x4,
    rpMESHHEADERPOLYLINE = 0x8,
    rpMESHHEADERPOINTLIST = 0x10,
};

struct RpMesh {
    uint16_t* indices;
    uint32_t numIndices;
    RpMaterial* material;
};

struct RpMeshHeader {
    uint32_t flags;
    uint16_t numMeshes;
    uint16_t serialNum;
    uint32_t totalIndicesInMesh;
    uint32_t firstMeshOffset;
};

inline RpMesh* rpMeshHeaderGetMeshes(RpMeshHeader* header)
{
    return reinterpret_cast<RpMesh*>(header + 1);
}

struct RpBuildMeshTriangle {
    uint16_t vertIndex[3];
    RpMaterial* material;
    uint16_t matIndex;
    uint16_t textureIndex;
    uint16_t rasterIndex;
    uint16_t pipelineIndex;
};

struct RpBuildMesh {
    uint32_t triangleBufferSize;
    uint32_t numTriangles;
    RpBuildMeshTriangle* meshTriangles;
};

using RpMeshCallBack = RpMesh* (*)(RpMesh* mesh, RpMeshHeader* meshHeader, void* data);

enum : uint32_t {
    rwID_MESHMODULE = 0x502,
    rwID_BINMESHPLUGIN = 0x50E,
};

RpBuildMesh* _rpBuildMeshCreate(uint32_t bufferSize);
RpBuildMesh* _rpBuildMeshAddTriangle(RpBuildMesh* mesh, RpMaterial* material, int32_t vert1, int32_t vert2,
                                     int32_t vert3, uint16_t matIndex, uint16_t textureIndex, uint16_t rasterIndex,
                                     uint16_t pipelineIndex);
int32_t _rpBuildMeshDestroy(RpBuildMesh* mesh);
// The textures, rasters and pipelines met so far while an owner unlocks: a
// triangle's keys are their first-seen indices, which order its meshes.
struct rpBuildMeshKeys {
    std::vector<const void*> textures;
    std::vector<const void*> rasters;
    std::vector<const void*> pipelines;
};
RpBuildMesh* _rpBuildMeshAddKeyedTriangle(RpBuildMesh* mesh, rpBuildMeshKeys* keys, RpMaterial* material,
                                          const uint16_t vertIndex[3], uint16_t matIndex);
RpMeshHeader* _rpMeshOptimise(RpBuildMesh* buildMesh, uint32_t flags);
RpMeshHeader* RpBuildMeshGenerateDefaultTriStrip(RpBuildMesh* buildMesh, void* data);
// The strip generator: the strips of each material are joined into one.
RpMeshHeader* TriStripMeshGenerate(RpBuildMesh* buildMesh);
RpMeshHeader* _rpTriListMeshGenerate(RpBuildMesh* buildMesh);
RpMeshHeader* _rpMeshHeaderForAllMeshes(RpMeshHeader* meshHeader, RpMeshCallBack callBack, void* data);
int32_t _rpMeshDestroy(RpMeshHeader* meshHeader);
// The shared empty header of owners without triangles.
RpMeshHeader* _rpMeshGetEmptyHeader();

// The mesh extension of an owner: `native` owners carry no indices; every
// index read must name one of the owner's `numVertices` vertices.
RpMeshHeader* _rpMeshRead(RwStream* stream, bool native, const RpMaterialList* matList, uint32_t numVertices);
RwStream* _rpMeshWrite(const RpMeshHeader* meshHeader, bool native, RwStream* stream, const RpMaterialList* matList);
int32_t _rpMeshSize(const RpMeshHeader* meshHeader, bool native);

// The engine's primitive type for a mesh type, and back.
int32_t _rpMeshTypeToPrimType(uint32_t meshType);
uint32_t _rpMeshPrimTypeToMeshType(int32_t primType);

constexpr int32_t rpMeshModuleDataSize = sizeof(void*);
void* _rpMeshOpen(void* instance, int32_t offset, int32_t size);
void* _rpMeshClose(void* instance, int32_t offset, int32_t size);
