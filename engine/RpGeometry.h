// Geometry: the engine's mesh object. Vertex-indexed triangles with prelit
// colours, up to eight texture-coordinate sets, morph targets of positions
// and normals, a material list and the meshes built from the triangles; the
// lock and unlock protocol that keeps the meshes in step with edits; and the
// geometry chunk.
#pragma once

#include <cstdint>

#include "engine/RpMaterial.h"
#include "engine/RwBase.h"
#include "engine/RwFrame.h"
#include "engine/RwPlugin.h"

struct RpMeshHeader;
struct RwResEntry;
struct RwStream;
struct RpGeometry;

struct RpTriangle {
    uint16_t vertIndex[3];
    uint16_t matIndex; // 0xFFFF: no material
};

struct RwTexCoords {
    float u;
    float v;
};

struct RpMorphTarget {
    RpGeometry* parentGeom;
    RwSphere boundingSphere;
    RwV3d* verts;
    RwV3d* normals;
};

struct RpGeometry {
    RwObject object;
    uint32_t flags;
    uint16_t lockedSinceLastInst;
    int16_t refCount;
    int32_t numTriangles;
    int32_t numVertices;
    int32_t numMorphTargets;
    int32_t numTexCoordSets;
    RpMaterialList matList;
    RpTriangle* triangles;
    RwRGBA* preLitLum;
    RwTexCoords* texCoords[8];
    RpMeshHeader* mesh;
    RwResEntry* repEntry;
    RpMorphTarget* morphTarget;
};

enum RpGeometryFlag : uint32_t {
    GeometryTriStrip = 0x00000001,
    GeometryPositions = 0x00000002,
    GeometryTextured = 0x00000004,
    GeometryPrelit = 0x00000008,
    GeometryNormals = 0x00000010,
    GeometryLight = 0x00000020,
    GeometryModulateMaterialColour = 0x00000040,
    GeometryTextured2 = 0x00000080,
    GeometryNative = 0x01000000,
    GeometryNativeInstance = 0x02000000,
};

// Bits other than these are carried for callers and pipelines.
enum RpGeometryLockMode : int32_t {
    GeometryLockTriangles = 0x001,
    GeometryLockPrelit = 0x008,
    GeometryLockTexCoords = 0x020,
    GeometryLockAll = 0xFFF,
};

enum : uint32_t {
    rwID_GEOMETRYMODULE = 0x503,
    rpGEOMETRYMAXTEXCOORDSETS = 8,
};
enum : uint8_t { rpGEOMETRY = 8 };

using RpMaterialCallBack = RpMaterial* (*)(RpMaterial* material, void* data);

extern RwPluginRegistry geometryTKList;

RpGeometry* RpGeometryCreate(int32_t numVerts, int32_t numTriangles, uint32_t format);
RpGeometry* RpGeometryCreateSpace(float radius);
int32_t RpGeometryDestroy(RpGeometry* geometry);
inline RpGeometry* RpGeometryAddRef(RpGeometry* geometry)
{
    ++geometry->refCount;
    return geometry;
}
int32_t RpGeometryAddMorphTargets(RpGeometry* geometry, int32_t mtcount);
RpGeometry* RpGeometryLock(RpGeometry* geometry, int32_t lockMode);
RpGeometry* RpGeometryUnlock(RpGeometry* geometry);
const RpMorphTarget* RpMorphTargetCalcBoundingSphere(const RpMorphTarget* morphTarget, RwSphere* boundingSphere);
const RpGeometry* RpGeometryTriangleSetVertexIndices(const RpGeometry* geometry, RpTriangle* triangle, uint16_t vert1,
                                                     uint16_t vert2, uint16_t vert3);
RpGeometry* RpGeometryTriangleSetMaterial(RpGeometry* geometry, RpTriangle* triangle, RpMaterial* material);
RpGeometry* RpGeometryForAllMaterials(RpGeometry* geometry, RpMaterialCallBack fpCallBack, void* pData);
// The texture-coordinate set count that format flags give.
int32_t _rpGeometryTexCoordSetCount(uint32_t format);
int32_t RpGeometryRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                                 RwPluginObjectDestructor destructor, RwPluginObjectCopy copy);
int32_t RpGeometryRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                       RwPluginDataChunkWriteCallBack writeCallback,
                                       RwPluginDataChunkGetSizeCallBack sizeCallback);
RpGeometry* RpGeometryStreamRead(RwStream* stream);

inline RpMorphTarget* RpGeometryGetMorphTarget(const RpGeometry* geometry, int32_t index)
{
    return &geometry->morphTarget[index];
}
inline int32_t RpGeometryGetNumMaterials(const RpGeometry* geometry)
{
    return geometry->matList.numMaterials;
}
inline RpMaterial* RpGeometryGetMaterial(const RpGeometry* geometry, int32_t index)
{
    return geometry->matList.materials[index];
}

// The mesh and native-data extensions of geometries (registered by the world plug-in).
int32_t _rpGeometryRegisterMeshAndNativeStreams();

constexpr int32_t rpGeometryModuleDataSize = sizeof(void*);
void* _rpGeometryOpen(void* instance, int32_t offset, int32_t size);
void* _rpGeometryClose(void* instance, int32_t offset, int32_t size);
