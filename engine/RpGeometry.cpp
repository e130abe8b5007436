// Geometry records and their arrays, morph targets, locking, mesh building at
// unlock and the geometry chunk. Counts and indices from a stream are checked
// against the chunk and against each other before they are used.
#include "engine/RpGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/RpMesh.h"
#include "engine/RwError.h"
#include "engine/RwRaster.h"
#include "engine/RwResources.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"
#include "engine/RwVectorOps.h"

// Creates, fills, locks, reads and destroys reference-counted geometries. A geometry is one block
// holding the record, its plugin data and then the colour, coordinate and triangle arrays, while
// morph targets sit in a second block that can grow. Unlocking builds a mesh from the triangles
// and the material list when there is none, and locking the triangles drops it. A stream read goes
// through the same steps in order: create, fill the arrays, read materials, read plugin chunks,
// unlock. The registry's starting size is the record size rounded up to a multiple of 8, and
// creation places the arrays at the registry's current size.
RwPluginRegistry geometryTKList = rwPluginRegistryMake(static_cast<int32_t>((sizeof(RpGeometry) + 7) & ~size_t{7}));

namespace rpgeometry_detail {
int32_t opens = 0;

void reportSource2(int32_t code)
{
    RwError e{2, code};
    RwErrorSet(&e);
}

// Bits 16 to 23 hold an explicit set count that wins over the flags: 0x00030000 gives 3 whichever
// textured flag is set. With that field at zero the flags decide, and GeometryTextured2 is tested
// first, so a format with both flags gives 2. The result can be as high as 255, so it has to be
// checked before it indexes the coordinate slots.
int32_t texCoordSetCount(uint32_t format)
{
    const int32_t field = static_cast<int32_t>((format >> 16) & 0xFF);
    if (field)
        return field;
    if (format & GeometryTextured2)
        return 2;
    return (format & GeometryTextured) ? 1 : 0;
}

uint32_t storedFlags(uint32_t format, int32_t sets)
{
    // The mask drops the set count in bits 16 to 23, and a textured flag is then set from sets.
    // Three sets and two sets both end up as GeometryTextured2, so the exact number has to come
    // from numTexCoordSets.
    uint32_t flags = format & 0x0F00007Bu;
    if (sets == 1)
        flags |= GeometryTextured;
    else if (sets >= 2)
        flags |= GeometryTextured2;
    return flags;
}

bool native(const RpGeometry* g)
{
    return (g->flags & GeometryNative) != 0;
}

RwStream* meshRead(RwStream* stream, int32_t length, void* object, int32_t, int32_t)
{
    auto* g = static_cast<RpGeometry*>(object);
    // The reader is given the material list, so that list must be loaded before plugin chunks are
    // read, as RpGeometryStreamRead does.
    RpMeshHeader* header = _rpMeshRead(stream, native(g), &g->matList, static_cast<uint32_t>(g->numVertices));
    if (header == nullptr)
        return nullptr;
    // The old mesh goes only after the new one has been read, so a failed read leaves the geometry
    // with the mesh it had.
    if (g->mesh)
        _rpMeshDestroy(g->mesh);
    g->mesh = header;
    return stream;
}

RwStream* meshWrite(RwStream* stream, int32_t, const void* object, int32_t, int32_t)
{
    const auto* g = static_cast<const RpGeometry*>(object);
    return _rpMeshWrite(g->mesh, native(g), stream, &g->matList);
}

int32_t meshSize(const void* object, int32_t, int32_t)
{
    const auto* g = static_cast<const RpGeometry*>(object);
    // A geometry without a mesh reports 0 bytes, and _rpMeshSize gets no null header from here.
    return g->mesh ? _rpMeshSize(g->mesh, native(g)) : 0;
}

// Native data carries nothing on this platform; a chunk with content (data
// of another platform) is skipped rather than taken for the next header.
RwStream* nativeRead(RwStream* stream, int32_t length, void*, int32_t, int32_t)
{
    return length > 0 ? RwStreamSkip(stream, static_cast<uint32_t>(length)) : stream;
}
RwStream* nativeWrite(RwStream* stream, int32_t, const void*, int32_t, int32_t)
{
    return stream;
}
int32_t nativeSize(const void*, int32_t, int32_t)
{
    return 0;
}

// Bytes a memory stream still holds; other streams report no limit.
uint64_t bytesLeft(const RwStream* stream)
{
    // The largest value makes the length test in RpGeometryStreamRead pass for other stream types,
    // where a short stream shows up only when a read comes back short.
    if (stream->type != rwSTREAMMEMORY)
        return UINT64_MAX;
    return stream->Type.memory.nSize - stream->Type.memory.position;
}
} // namespace rpgeometry_detail

int32_t _rpGeometryTexCoordSetCount(uint32_t format)
{
    return rpgeometry_detail::texCoordSetCount(format);
}

RpGeometry* RpGeometryCreate(int32_t numVerts, int32_t numTriangles, uint32_t format)
{
    using namespace rpgeometry_detail;
    // Triangles name vertices with 16-bit indices, so 65535 vertices is the most accepted. This
    // case records an error, while negative counts just return null.
    if (numVerts >= 65536) {
        reportSource2(6);
        return nullptr;
    }
    if (numVerts < 0 || numTriangles < 0)
        return nullptr;
    const int32_t sets = texCoordSetCount(format);
    // Only eight coordinate slots exist.
    if (sets > static_cast<int32_t>(rpGEOMETRYMAXTEXCOORDSETS))
        return nullptr;
    const bool isNative = (format & GeometryNative) != 0;
    const bool prelit = (format & GeometryPrelit) != 0;
    size_t bytes = static_cast<size_t>(geometryTKList.sizeOfObject);
    // A native geometry gets no arrays here, and its array pointers stay null from the memset
    // below.
    if (!isNative) {
        if (prelit)
            bytes += static_cast<size_t>(numVerts) * 4;
        // A triangle takes 8 bytes and a coordinate pair 8 per vertex and set. Four prelit
        // vertices, two triangles and one set need 16 + 16 + 32 = 64 bytes after the object.
        bytes += static_cast<size_t>(numTriangles) * 8 + static_cast<size_t>(numVerts) * sets * 8;
    }
    auto* g = static_cast<RpGeometry*>(RwMalloc(bytes, 0x3000F));
    if (g == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        return nullptr;
    }
    // Only the record is cleared. Plugin data is left to the plugin constructors, and the arrays
    // hold undefined contents until they are filled. The material list must be initialised after
    // this, or the clear would wipe its state.
    std::memset(g, 0, sizeof(RpGeometry));
    _rpMaterialListInitialize(&g->matList);
    g->object.type = rpGEOMETRY;
    g->flags = storedFlags(format, sets);
    g->refCount = 1;
    g->numTriangles = numTriangles;
    g->numVertices = numVerts;
    g->numTexCoordSets = sets;
    if (!isNative) {
        // The arrays follow the object as colours, then coordinate sets, then triangles. The
        // cursor must advance by the same sizes that were added to bytes above, or the last array
        // would run past the block.
        auto* cursor = reinterpret_cast<uint8_t*>(g) + geometryTKList.sizeOfObject;
        if (prelit && numVerts > 0)
            g->preLitLum = reinterpret_cast<RwRGBA*>(cursor);
        if (prelit)
            cursor += static_cast<size_t>(numVerts) * 4;
        for (int32_t s = 0; s < sets; ++s) {
            if (numVerts > 0)
                g->texCoords[s] = reinterpret_cast<RwTexCoords*>(cursor);
            cursor += static_cast<size_t>(numVerts) * 8;
        }
        if (numTriangles > 0) {
            g->triangles = reinterpret_cast<RpTriangle*>(cursor);
            // 0xFFFF means no material, and RpGeometryUnlock leaves such triangles out of the
            // mesh. The vertex indices are not set here.
            for (int32_t t = 0; t < numTriangles; ++t)
                g->triangles[t].matIndex = 0xFFFF;
        }
    }
    // The target count is still 0, so success returns index 0 and only a negative value is a
    // failure. Every geometry created here therefore has morphTarget[0].
    if (RpGeometryAddMorphTargets(g, 1) < 0) {
        _rpMaterialListDeinitialize(&g->matList);
        RwFree(g);
        return nullptr;
    }
    // Plugin constructors run last, when the record, arrays and first morph target are in place.
    // Failure is undone by hand because RpGeometryDestroy would also run the plugin destructors.
    if (_rwPluginRegistryInitObject(&geometryTKList, g) == nullptr) {
        RwFree(g->morphTarget);
        _rpMaterialListDeinitialize(&g->matList);
        RwFree(g);
        return nullptr;
    }
    return g;
}

RpGeometry* RpGeometryCreateSpace(float radius)
{
    RpGeometry* g = RpGeometryCreate(0, 0, 0);
    if (g == nullptr)
        return nullptr;
    // The radius has to be given, as there are no vertices to derive it from:
    // RpMorphTargetCalcBoundingSphere would yield radius 0 for this geometry.
    g->morphTarget[0].boundingSphere = RwSphere{{0, 0, 0}, radius};
    RpGeometryUnlock(g);
    return g;
}

int32_t RpGeometryDestroy(RpGeometry* geometry)
{
    // Drops one reference and frees only with the last. With a count of 3, two calls just lower it
    // and the third releases everything.
    if (geometry->refCount > 1) {
        --geometry->refCount;
        return 1;
    }
    if (geometry->repEntry)
        RwResourcesFreeResEntry(geometry->repEntry);
    geometry->lockedSinceLastInst |= GeometryLockAll;
    if (geometry->mesh)
        _rpMeshDestroy(geometry->mesh);
    geometry->mesh = nullptr;
    // Plugin destructors run while the morph targets and material list still exist, so those must
    // be released after this call.
    _rwPluginRegistryDeInitObject(&geometryTKList, geometry);
    if (geometry->morphTarget)
        RwFree(geometry->morphTarget);
    _rpMaterialListDeinitialize(&geometry->matList);
    // Colours, coordinates and triangles lie inside this block, so they need no free of their own.
    RwFree(geometry);
    return 1;
}

// Returns the index of the first new target, or -1 on failure or a count below 1. Adding 3 to a
// geometry with 2 returns 2 and leaves 5.
int32_t RpGeometryAddMorphTargets(RpGeometry* geometry, int32_t mtcount)
{
    if (mtcount <= 0)
        return -1;
    const bool isNative = rpgeometry_detail::native(geometry);
    const bool normals = (geometry->flags & GeometryNormals) != 0;
    // Bytes of vertex data per target: 12 per vertex, doubled with normals, so 100 vertices with
    // normals take 2400. Native geometries keep only the target records.
    const size_t arrays = isNative ? 0 : static_cast<size_t>(geometry->numVertices) * 12 * (normals ? 2 : 1);
    const size_t oldCount = static_cast<size_t>(geometry->numMorphTargets);
    const size_t newCount = oldCount + static_cast<size_t>(mtcount);
    const size_t bytes = newCount * (sizeof(RpMorphTarget) + arrays);
    auto* block = static_cast<uint8_t*>(geometry->morphTarget ? RwRealloc(geometry->morphTarget, bytes, 0x3000F)
                                                              : RwMalloc(bytes, 0x3000F));
    // The geometry's pointer and count are assigned only at the end, so this return leaves both
    // fields as they were.
    if (block == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        return -1;
    }
    // All target records come first, then all arrays, so a longer record table pushes the old
    // arrays up. The ranges can overlap, hence memmove, and it must run before the new records are
    // written over the place the arrays had.
    if (oldCount) {
        std::memmove(block + newCount * sizeof(RpMorphTarget), block + oldCount * sizeof(RpMorphTarget),
                     oldCount * arrays);
    }
    auto* targets = reinterpret_cast<RpMorphTarget*>(block);
    uint8_t* arrayPart = block + newCount * sizeof(RpMorphTarget);
    // Array pointers are rebuilt for old targets too, since the block may have moved and the
    // arrays have shifted. Pointers to targets, positions or normals that a caller took before
    // this call are no longer valid.
    for (size_t i = 0; i < newCount; ++i) {
        RpMorphTarget& mt = targets[i];
        if (i >= oldCount) {
            mt.parentGeom = geometry;
            mt.boundingSphere = RwSphere{{0, 0, 0}, 0};
        }
        if (isNative) {
            mt.verts = nullptr;
            mt.normals = nullptr;
            continue;
        }
        uint8_t* base = arrayPart + i * arrays;
        mt.verts = reinterpret_cast<RwV3d*>(base);
        mt.normals =
            normals ? reinterpret_cast<RwV3d*>(base + static_cast<size_t>(geometry->numVertices) * 12) : nullptr;
    }
    geometry->morphTarget = targets;
    geometry->numMorphTargets = static_cast<int32_t>(newCount);
    return static_cast<int32_t>(oldCount);
}

RpGeometry* RpGeometryLock(RpGeometry* geometry, int32_t lockMode)
{
    // Lock bits add up over successive calls, and unlocking does not clear them.
    geometry->lockedSinceLastInst = static_cast<uint16_t>(geometry->lockedSinceLastInst | lockMode);
    // The mesh was built from the old triangles, so it is dropped here for the next unlock to
    // rebuild. Other lock modes keep it.
    if ((lockMode & GeometryLockTriangles) && geometry->mesh) {
        _rpMeshDestroy(geometry->mesh);
        geometry->mesh = nullptr;
    }
    return geometry;
}

RpGeometry* RpGeometryUnlock(RpGeometry* geometry)
{
    // An existing mesh, whether built earlier or read from a stream, is kept. Triangle edits made
    // without GeometryLockTriangles therefore do not reach it.
    if (geometry->mesh)
        return geometry;
    RpBuildMesh* build = _rpBuildMeshCreate(static_cast<uint32_t>(geometry->numTriangles));
    if (build == nullptr)
        return nullptr;
    const RpMaterialList& list = geometry->matList;
    // With no materials or no triangles the build stays empty but is still turned into a header
    // below.
    if (list.numMaterials > 0 && geometry->triangles) {
        rpBuildMeshKeys keys;
        for (int32_t t = 0; t < geometry->numTriangles; ++t) {
            const RpTriangle& tri = geometry->triangles[t];
            // A triangle without a material (or with an index past the list) draws nothing.
            if (tri.matIndex >= list.numMaterials)
                continue;
            if (!_rpBuildMeshAddKeyedTriangle(build, &keys, list.materials[tri.matIndex], tri.vertIndex,
                                              tri.matIndex)) {
                _rpBuildMeshDestroy(build);
                return nullptr;
            }
        }
    }
    RpMeshHeader* header = _rpMeshOptimise(build, geometry->flags);
    // The build is released here only when optimising fails; after success this function no longer
    // touches it.
    if (header == nullptr) {
        _rpBuildMeshDestroy(build);
        return nullptr;
    }
    geometry->mesh = header;
    return geometry;
}

// Centres the sphere on the bounding box and reaches to the farthest vertex, which need not be the
// smallest sphere possible. The result goes to the caller's sphere, and the one stored in the
// morph target is not updated.
const RpMorphTarget* RpMorphTargetCalcBoundingSphere(const RpMorphTarget* morphTarget, RwSphere* boundingSphere)
{
    const int32_t count = morphTarget->parentGeom->numVertices;
    const RwV3d* points = morphTarget->verts;
    if (count <= 0 || points == nullptr) {
        *boundingSphere = RwSphere{{0, 0, 0}, 0};
        return morphTarget;
    }
    RwBBox box;
    RwBBoxCalculate(&box, points, count);
    const RwV3d centre{(box.sup.x + box.inf.x) / 2, (box.sup.y + box.inf.y) / 2, (box.sup.z + box.inf.z) / 2};
    float largest = 0;
    for (int32_t i = 0; i < count; ++i) {
        const float dx = points[i].x - centre.x, dy = points[i].y - centre.y, dz = points[i].z - centre.z;
        // Comparing squared distances leaves a single square root for the end, where 0.1 percent
        // is added to the radius. Vertices at x = 0 and x = 4 give centre 2, largest 4 and radius
        // 2.002.
        largest = std::max(largest, dx * dx + dy * dy + dz * dz);
    }
    *boundingSphere = RwSphere{centre, std::sqrt(largest) * 1.001f};
    return morphTarget;
}

const RpGeometry* RpGeometryTriangleSetVertexIndices(const RpGeometry* geometry, RpTriangle* triangle, uint16_t vert1,
                                                     uint16_t vert2, uint16_t vert3)
{
    // The indices are stored as given, so the caller must keep them below numVertices.
    triangle->vertIndex[0] = vert1;
    triangle->vertIndex[1] = vert2;
    triangle->vertIndex[2] = vert3;
    return geometry;
}

RpGeometry* RpGeometryTriangleSetMaterial(RpGeometry* geometry, RpTriangle* triangle, RpMaterial* material)
{
    if (material == nullptr) {
        triangle->matIndex = 0xFFFF;
        return geometry;
    }
    // Looking the material up first lets triangles with the same material share one list entry. If
    // appending fails, the triangle keeps its old index.
    int32_t index = _rpMaterialListFindMaterialIndex(&geometry->matList, material);
    if (index < 0)
        index = _rpMaterialListAppendMaterial(&geometry->matList, material);
    if (index < 0)
        return nullptr;
    triangle->matIndex = static_cast<uint16_t>(index);
    return geometry;
}

RpGeometry* RpGeometryForAllMaterials(RpGeometry* geometry, RpMaterialCallBack fpCallBack, void* pData)
{
    // The count is read again on each pass, so materials appended by the callback are visited too.
    // A null result ends the walk, but the return value does not show that.
    for (int32_t i = 0; i < geometry->matList.numMaterials; ++i)
        if (fpCallBack(geometry->matList.materials[i], pData) == nullptr)
            break;
    return geometry;
}

int32_t RpGeometryRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                                 RwPluginObjectDestructor destructor, RwPluginObjectCopy copy)
{
    return _rwPluginRegistryAddPlugin(&geometryTKList, size, pluginId, constructor, destructor, copy);
}

int32_t RpGeometryRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                       RwPluginDataChunkWriteCallBack writeCallback,
                                       RwPluginDataChunkGetSizeCallBack sizeCallback)
{
    return _rwPluginRegistryAddPluginStream(&geometryTKList, pluginId, readCallback, writeCallback, sizeCallback);
}

int32_t _rpGeometryRegisterMeshAndNativeStreams()
{
    using namespace rpgeometry_detail;
    // The streams ride on data entries of size 0.
    RpGeometryRegisterPlugin(0, rwID_BINMESHPLUGIN, nullptr, nullptr, nullptr);
    RpGeometryRegisterPlugin(0, 0x510, nullptr, nullptr, nullptr);
    // The size-0 entries above come first because the stream callbacks attach to them. Both
    // registrations are attempted even if the first one fails.
    const bool mesh = RpGeometryRegisterPluginStream(rwID_BINMESHPLUGIN, meshRead, meshWrite, meshSize) >= 0;
    const bool nativeData = RpGeometryRegisterPluginStream(0x510, nativeRead, nativeWrite, nativeSize) >= 0;
    return mesh && nativeData;
}

RpGeometry* RpGeometryStreamRead(RwStream* stream)
{
    using namespace rpgeometry_detail;
    uint32_t length = 0;
    if (!_rpStreamFindVersionedChunk(stream, rwID_STRUCT, &length))
        return nullptr;
    int32_t head[4];
    // The 16 bytes of the header must be there, which also keeps length - 16 below from wrapping.
    if (length < sizeof head || RwStreamRead(stream, head, sizeof head) != sizeof head)
        return nullptr;
    const auto format = static_cast<uint32_t>(head[0]);
    const int32_t numTriangles = head[1], numVertices = head[2], numMorphTargets = head[3];
    if (numTriangles < 0 || numVertices < 0 || numVertices >= 65536 || numMorphTargets < 0)
        return nullptr;
    // Every array the counts promise must fit in the struct chunk, and the
    // chunk in what the stream holds, before anything is allocated for it.
    // Departure [geometry-stream-bounds]: counts beyond the chunk, triangles naming a
    // vertex past the count and material indexes past the list fail the read, where
    // taking them would allocate what the file asks and index past the arrays.
    const int32_t sets = texCoordSetCount(format);
    const bool isNative = (format & GeometryNative) != 0;
    const uint64_t v = static_cast<uint64_t>(numVertices);
    // The 16 is the header, and each morph target adds 24: a 16-byte sphere and two 4-byte flags.
    // Four prelit vertices with positions, one coordinate set, two triangles and one target need
    // 16 + 24 + 16 + 32 + 16 + 48 = 152 bytes. The sum is 64-bit so that large counts cannot wrap
    // it.
    uint64_t needed = 16 + 24 * static_cast<uint64_t>(numMorphTargets);
    if (!isNative && v > 0)
        needed += ((format & GeometryPrelit) ? 4 * v : 0) + 8 * v * static_cast<uint64_t>(sets) +
                  8 * static_cast<uint64_t>(numTriangles);
    // A geometry with positions stores them for every morph target: without
    // that bound a few bytes could ask for arrays of hundreds of megabytes.
    if (!isNative && v > 0 && (format & GeometryPositions))
        needed += 12 * v * static_cast<uint64_t>(numMorphTargets);
    // Triangles name vertices: a geometry with triangles and no vertices has
    // no triangle data in the stream yet would allocate room for them.
    if (!isNative && v == 0 && numTriangles > 0)
        return nullptr;
    if (needed > length || length - 16 > bytesLeft(stream))
        return nullptr;

    RpGeometry* g = RpGeometryCreate(numVertices, numTriangles, format);
    if (g == nullptr)
        return nullptr;
    // From here on a failure has to release the geometry. Its reference count is 1, so one destroy
    // call frees it with whatever has been read so far.
    auto fail = [g]() -> RpGeometry* {
        RpGeometryDestroy(g);
        return nullptr;
    };
    // RpGeometryCreate has already made one target, so only the rest are added.
    if (numMorphTargets >= 2 && RpGeometryAddMorphTargets(g, numMorphTargets - 1) < 0)
        return fail();
    // Tracks how much of the struct chunk has been used, starting after the 16-byte header.
    uint32_t consumed = 16;
    auto readRaw = [&](void* out, uint32_t bytes) {
        consumed += bytes;
        return bytes == 0 || RwStreamRead(stream, out, bytes) == bytes;
    };
    auto readReals = [&](void* out, uint32_t bytes) {
        consumed += bytes;
        return bytes == 0 || RwStreamReadReal(stream, static_cast<float*>(out), bytes) != nullptr;
    };
    // This is a number of vertices, which each use multiplies by the bytes per vertex.
    const auto vertexBytes = static_cast<uint32_t>(numVertices);
    if (!isNative && numVertices > 0) {
        if ((g->flags & GeometryPrelit) && !readRaw(g->preLitLum, 4 * vertexBytes))
            return fail();
        for (int32_t s = 0; s < g->numTexCoordSets; ++s)
            if (!readReals(g->texCoords[s], 8 * vertexBytes))
                return fail();
        if (numTriangles > 0) {
            if (!readRaw(g->triangles, 8 * static_cast<uint32_t>(numTriangles)))
                return fail();
            for (int32_t t = 0; t < numTriangles; ++t) {
                uint32_t words[2];
                std::memcpy(words, &g->triangles[t], 8);
                // The stream packs two 16-bit values per word with the first in the high half.
                // Words 0x00050007 and 0x00090002 become vertices 5, 7 and 9 with material 2.
                const uint16_t indices[4] = {static_cast<uint16_t>(words[0] >> 16), static_cast<uint16_t>(words[0]),
                                             static_cast<uint16_t>(words[1] >> 16), static_cast<uint16_t>(words[1])};
                std::memcpy(&g->triangles[t], indices, 8);
                // Only the three vertex indices can be checked now; the material index waits until
                // the list is loaded.
                for (int k = 0; k < 3; ++k)
                    if (indices[k] >= numVertices)
                        return fail();
            }
        }
    }
    for (int32_t m = 0; m < numMorphTargets; ++m) {
        RpMorphTarget& mt = g->morphTarget[m];
        int32_t has[2];
        if (!readReals(&mt.boundingSphere, 16) || !readRaw(has, 8))
            return fail();
        if (has[0]) {
            // The earlier size check counted positions only when the format flag was set, and
            // normals not at all. These per-target flags can ask for more, so the room is checked
            // again.
            if (consumed + 12 * vertexBytes > length)
                return fail();
            if (mt.verts ? !readReals(mt.verts, 12 * vertexBytes)
                         : (vertexBytes && !RwStreamSkip(stream, 12 * vertexBytes)))
                return fail();
            // readReals has already counted its bytes, but a skip has not, so it is added here.
            if (!mt.verts)
                consumed += 12 * vertexBytes;
        }
        if (has[1]) {
            if (consumed + 12 * vertexBytes > length)
                return fail();
            // The normals pointer is null when the geometry is native or lacks GeometryNormals;
            // the data is then skipped to keep the stream in step.
            if (mt.normals ? !readReals(mt.normals, 12 * vertexBytes)
                           : (vertexBytes && !RwStreamSkip(stream, 12 * vertexBytes)))
                return fail();
            if (!mt.normals)
                consumed += 12 * vertexBytes;
        }
    }
    if (consumed > length)
        return fail();
    // Skipping the unused rest of the struct chunk leaves the stream at the material list that
    // follows.
    if (consumed < length && !RwStreamSkip(stream, length - consumed))
        return fail();

    if (!_rpStreamFindVersionedChunk(stream, rwID_MATLIST, &length))
        return fail();
    if (!_rpMaterialListStreamRead(stream, &g->matList))
        return fail();
    // With 3 materials, indices 0 to 2 and the no-material value 0xFFFF pass, while 3 fails the
    // read.
    for (int32_t t = 0; g->triangles && t < numTriangles; ++t) {
        const uint16_t mat = g->triangles[t].matIndex;
        if (mat != 0xFFFF && mat >= g->matList.numMaterials)
            return fail();
    }
    // A mesh chunk read here sets the geometry's mesh, so the unlock that follows builds one only
    // if the stream supplied none.
    if (!_rwPluginRegistryReadDataChunks(&geometryTKList, stream, g))
        return fail();
    if (!RpGeometryUnlock(g))
        return fail();
    return g;
}

void* _rpGeometryOpen(void* instance, int32_t offset, int32_t size)
{
    // _rpGeometryClose takes this one off again, so paired calls bring the counter back to where
    // it was.
    ++rpgeometry_detail::opens;
    return instance;
}

void* _rpGeometryClose(void* instance, int32_t offset, int32_t size)
{
    --rpgeometry_detail::opens;
    return instance;
}
