// Geometry, meshes, materials and lights built by code: creation flags and
// arrays, morph targets and spheres, locking, the strip and list builders,
// material lists and their references, light setters.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <cstring>
#include <vector>

#include "engine/RpGeometry.h"
#include "engine/RpLight.h"
#include "engine/RpMaterial.h"
#include "engine/RpMesh.h"
#include "engine/RwTexture.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

using Geometry = SceneEngine;

// Copies the indices of one mesh, so the result stays usable after the geometry is destroyed. The
// geometry must have been unlocked, since g->mesh is followed without a null check, and mesh must
// be below numMeshes.
std::vector<uint16_t> meshIndices(RpGeometry* g, int mesh = 0)
{
    RpMesh& m = rpMeshHeaderGetMeshes(g->mesh)[mesh];
    return std::vector<uint16_t>(m.indices, m.indices + m.numIndices);
}

// A geometry of the given triangles, all in one new material.
RpGeometry* withTriangles(uint32_t flags, int32_t vertices, const std::vector<std::array<uint16_t, 3>>& triangles,
                          RpMaterial* material)
{
    // The geometry is still being edited at this point: triangles are filled in first, and the
    // meshes appear only with the unlock below.
    RpGeometry* g = RpGeometryCreate(vertices, static_cast<int32_t>(triangles.size()), flags);
    if (g == nullptr)
        return nullptr;
    for (size_t i = 0; i < triangles.size(); ++i) {
        RpGeometryTriangleSetVertexIndices(g, &g->triangles[i], triangles[i][0], triangles[i][1], triangles[i][2]);
        // The first call puts the material in the geometry's list with a reference of its own;
        // later calls find it there. The caller therefore keeps, and must still destroy, the
        // reference it passed in with.
        RpGeometryTriangleSetMaterial(g, &g->triangles[i], material);
    }
    // Unlocking sorts the triangles into meshes, as a strip or a list depending on the creation
    // flags.
    return RpGeometryUnlock(g) ? g : nullptr;
}

TEST_F(Geometry, CreationFlagsSetTheCoordinateSets)
{
    // Coordinate sets can be asked for as a count in bits 16 and up, or by the flags 0x04 (one
    // set) and 0x80 (two). The stored flags lose the count: 0x00030000 gives three sets and keeps
    // 0x80, 0x00010000 gives one set and keeps 0x04.
    struct Case {
        uint32_t flags;
        int32_t sets;
        uint32_t stored;
    } cases[] = {{0x00030000, 3, 0x00000080},
                 {0x00010000, 1, 0x00000004},
                 {0x84, 2, 0x80},
                 {0x04, 1, 0x04},
                 {0x00, 0, 0x00},
                 {0x01000000 | 0x00080000, 8, 0x01000080}};
    for (const Case& c : cases) {
        RpGeometry* g = RpGeometryCreate(3, 1, c.flags);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->numTexCoordSets, c.sets);
        EXPECT_EQ(g->flags, c.stored);
        // With the native bit the set count is still recorded, eight in the last case, but no
        // coordinate arrays are allocated.
        const bool native = c.flags & 0x01000000;
        for (int32_t s = 0; s < 8; ++s)
            EXPECT_EQ(g->texCoords[s] != nullptr, !native && s < c.sets);
        RpGeometryDestroy(g);
    }
    EXPECT_EQ(RpGeometryCreate(3, 1, 0x00090000), nullptr) << "only eight sets exist";
    // The refusal above may have left an error behind. Clearing it makes sure that RwErrorGet
    // below reports the one raised for the vertex count.
    clearEngineError();
    // Vertex indices are 16 bits wide, and 65536 vertices is one past the largest value such an
    // index can hold.
    EXPECT_EQ(RpGeometryCreate(65536, 1, 0), nullptr);
    RwError e{};
    RwErrorGet(&e);
    EXPECT_EQ(e.pluginId, 2);
    EXPECT_EQ(e.errorCode, 6);
    EXPECT_EQ(RpGeometryCreate(-1, 1, 0), nullptr);
}

TEST_F(Geometry, AnEmptyGeometryHasOneZeroMorphTargetAndTheSharedEmptyMeshes)
{
    // Normals and prelit colours are requested on purpose: with zero vertices there is nothing to
    // allocate, so preLitLum stays null in spite of the flag.
    RpGeometry* g = RpGeometryCreate(0, 0, GeometryNormals | GeometryPrelit);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->numMorphTargets, 1);
    EXPECT_EQ(g->morphTarget[0].boundingSphere.radius, 0);
    EXPECT_EQ(g->preLitLum, nullptr);
    ASSERT_EQ(RpGeometryUnlock(g), g);
    // The comparison is by pointer. Geometries without triangles share one header instead of
    // allocating their own, so code that releases meshes must not free it.
    EXPECT_EQ(g->mesh, _rpMeshGetEmptyHeader());
    RpGeometryDestroy(g);
    // A space geometry carries only a bounding sphere. It has the shared empty header from the
    // start and needs no unlock.
    RpGeometry* space = RpGeometryCreateSpace(4.5f);
    EXPECT_FLOAT_EQ(space->morphTarget[0].boundingSphere.radius, 4.5f);
    EXPECT_EQ(space->mesh, _rpMeshGetEmptyHeader());
    RpGeometryDestroy(space);
}

TEST_F(Geometry, MorphTargetsKeepTheirArraysWhenMoreAreAdded)
{
    RpGeometry* g = RpGeometryCreate(2, 0, GeometryNormals);
    g->morphTarget[0].verts[1] = RwV3d{2, 0, 0};
    g->morphTarget[0].normals[1] = RwV3d{0, 0, 1};
    // The return value is the index of the first new target: one exists already, so adding two
    // returns 1 and leaves three. The checks go through g->morphTarget again because adding may
    // move the array, which makes older element pointers unusable.
    EXPECT_EQ(RpGeometryAddMorphTargets(g, 2), 1);
    EXPECT_EQ(g->numMorphTargets, 3);
    EXPECT_FLOAT_EQ(g->morphTarget[0].verts[1].x, 2);
    EXPECT_FLOAT_EQ(g->morphTarget[0].normals[1].z, 1);
    EXPECT_EQ(g->morphTarget[2].parentGeom, g);
    // Targets added in the same call must not share vertex storage.
    EXPECT_NE(g->morphTarget[2].verts, g->morphTarget[1].verts);
    RwSphere sphere{};
    // Vertex 0 was not set before, and the sphere needs both points defined.
    g->morphTarget[0].verts[0] = RwV3d{0, 0, 0};
    // The points (0,0,0) and (2,0,0) give centre x = 1 and a true radius of 1, which is enlarged
    // slightly to 1.001. The result goes only to the sphere passed in.
    RpMorphTargetCalcBoundingSphere(&g->morphTarget[0], &sphere);
    EXPECT_FLOAT_EQ(sphere.center.x, 1);
    EXPECT_FLOAT_EQ(sphere.radius, 1.001f);
    EXPECT_EQ(g->morphTarget[0].boundingSphere.radius, 0) << "the morph target itself is unchanged";
    // With two references the first destroy just drops one and reports success, so refCount may
    // still be read. The last destroy frees the geometry.
    RpGeometryAddRef(g);
    EXPECT_EQ(RpGeometryDestroy(g), 1);
    EXPECT_EQ(g->refCount, 1);
    RpGeometryDestroy(g);
}

TEST_F(Geometry, TwoTrianglesSharingAnEdgeMakeOneStripOfFour)
{
    RpMaterial* material = RpMaterialCreate();
    // The triangles share the edge 1-2. In the expected strip 3, 2, 1, 0 the first triangle is
    // (3,2,1), a rotation of (2,1,3). The second sits at an odd position, so its first two indices
    // swap to (1,2,0), a rotation of (0,1,2).
    RpGeometry* g = withTriangles(GeometryTriStrip, 4, {{0, 1, 2}, {2, 1, 3}}, material);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->mesh->flags, rpMESHHEADERTRISTRIP);
    ASSERT_EQ(g->mesh->numMeshes, 1);
    // The second triangle is met first (the newest at the front of its bin).
    EXPECT_EQ(meshIndices(g), (std::vector<uint16_t>{3, 2, 1, 0}));
    EXPECT_EQ(rpMeshHeaderGetMeshes(g->mesh)[0].material, material);
    RpGeometryDestroy(g);

    // Disjoint triangles need two strips joined by repeated indices, in the pattern a b c c d d d
    // e f. Three extra indices instead of two put the second strip at an even position, which
    // keeps its winding; starting at 5 would flip it.
    g = withTriangles(GeometryTriStrip, 6, {{0, 1, 2}, {3, 4, 5}}, material);
    ASSERT_NE(g, nullptr);
    const std::vector<uint16_t> joined = meshIndices(g);
    ASSERT_EQ(joined.size(), 9u);
    EXPECT_EQ(joined[3], joined[2]) << "the first strip's last vertex";
    EXPECT_EQ(joined[4], joined[6]);
    EXPECT_EQ(joined[5], joined[6]) << "the second strip starts at position 6";
    RpGeometryDestroy(g);
    // Both geometries have given back their references by now, so this drops the one from
    // RpMaterialCreate.
    RpMaterialDestroy(material);
}

TEST_F(Geometry, StripsCoverEveryTriangleOfAGridWithItsWinding)
{
    // Twelve by twelve cells make 13 * 13 = 169 vertices and 288 triangles, which would take 864
    // indices as a plain list.
    constexpr int n = 12;
    std::vector<std::array<uint16_t, 3>> triangles;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Vertices are numbered row by row, 13 to a row. The first cell gives (0,1,13) and
            // (13,1,14), which share the diagonal 1-13 and wind the same way.
            const auto v = [](int cx, int cy) { return static_cast<uint16_t>(cy * (n + 1) + cx); };
            triangles.push_back({v(x, y), v(x + 1, y), v(x, y + 1)});
            triangles.push_back({v(x, y + 1), v(x + 1, y), v(x + 1, y + 1)});
        }
    RpMaterial* material = RpMaterialCreate();
    RpGeometry* g = withTriangles(GeometryTriStrip, (n + 1) * (n + 1), triangles, material);
    ASSERT_NE(g, nullptr);
    const std::vector<uint16_t> strip = meshIndices(g);
    EXPECT_LT(strip.size(), triangles.size() * 3) << "strips share vertices";
    // Every non-degenerate triangle of the strip, with the winding restored,
    // is one of the grid's triangles, and each appears.
    auto canonical = [](std::array<uint16_t, 3> t) {
        // Rotates until the smallest index comes first, so (13,1,14) becomes (1,14,13). Rotation
        // keeps the winding; sorting would make a flipped triangle look correct.
        while (t[0] > t[1] || t[0] > t[2])
            t = {t[1], t[2], t[0]};
        return t;
    };
    std::set<std::array<uint16_t, 3>> wanted, seen;
    for (const auto& t : triangles)
        wanted.insert(canonical(t));
    for (size_t i = 2; i < strip.size(); ++i) {
        // Winding alternates along a strip, so triangles ending at an odd position have their
        // first two indices swapped back.
        std::array<uint16_t, 3> t = (i % 2 == 0) ? std::array<uint16_t, 3>{strip[i - 2], strip[i - 1], strip[i]}
                                                 : std::array<uint16_t, 3>{strip[i - 1], strip[i - 2], strip[i]};
        // Triangles with a repeated index come from the joins between strips and cover no area.
        if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2])
            continue;
        EXPECT_TRUE(wanted.count(canonical(t))) << "strip triangle at " << i << " is not in the grid";
        seen.insert(canonical(t));
    }
    // Each strip triangle was checked to be a wanted one, so equal set sizes mean that no grid
    // triangle was left out.
    EXPECT_EQ(seen.size(), wanted.size());
    RpGeometryDestroy(g);
    RpMaterialDestroy(material);
}

TEST_F(Geometry, ListsSpreadTrianglesAndSortTranslucentMaterialsLast)
{
    RpMaterial* material = RpMaterialCreate();
    // The second triangle shares vertex 2 with the first. The list builder places the unrelated
    // (5,6,7) between them, hence the order 0 1 2, 5 6 7, 2 3 4.
    RpGeometry* g = withTriangles(0, 8, {{0, 1, 2}, {2, 3, 4}, {5, 6, 7}}, material);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(meshIndices(g), (std::vector<uint16_t>{0, 1, 2, 5, 6, 7, 2, 3, 4}));
    // Copied now because locking the triangles drops the header. The cast in the later comparison
    // lets the 16-bit serial wrap from 65535 to 0.
    const uint16_t serial = g->mesh->serialNum;
    RpGeometryLock(g, GeometryLockTexCoords);
    EXPECT_NE(g->mesh, nullptr) << "only the triangle bit drops the meshes";
    RpGeometryLock(g, GeometryLockTriangles);
    EXPECT_EQ(g->mesh, nullptr);
    RpGeometryUnlock(g);
    ASSERT_NE(g->mesh, nullptr);
    EXPECT_EQ(g->mesh->serialNum, static_cast<uint16_t>(serial + 1));
    RpGeometryDestroy(g);

    RpMaterial* glass = RpMaterialCreate();
    // One step below full opacity is already enough to count as translucent. Glass is assigned
    // first, so only the sorting can place its mesh last.
    glass->color.alpha = 254;
    RpGeometry* mixed = RpGeometryCreate(6, 2, 0);
    RpGeometryTriangleSetVertexIndices(mixed, &mixed->triangles[0], 0, 1, 2);
    RpGeometryTriangleSetMaterial(mixed, &mixed->triangles[0], glass);
    RpGeometryTriangleSetVertexIndices(mixed, &mixed->triangles[1], 3, 4, 5);
    RpGeometryTriangleSetMaterial(mixed, &mixed->triangles[1], material);
    ASSERT_EQ(RpGeometryUnlock(mixed), mixed);
    ASSERT_EQ(mixed->mesh->numMeshes, 2);
    EXPECT_EQ(rpMeshHeaderGetMeshes(mixed->mesh)[0].material, material);
    EXPECT_EQ(rpMeshHeaderGetMeshes(mixed->mesh)[1].material, glass);
    // One reference from creation and one from the geometry's material list.
    EXPECT_EQ(glass->refCount, 2);
    RpGeometryTriangleSetMaterial(mixed, &mixed->triangles[0], glass);
    EXPECT_EQ(glass->refCount, 2) << "a listed material takes no second reference";
    // A triangle without a material draws nothing.
    RpGeometryLock(mixed, GeometryLockTriangles);
    // A null material is stored as index 0xFFFF. The rebuild skips that triangle, which leaves
    // only the opaque mesh.
    RpGeometryTriangleSetMaterial(mixed, &mixed->triangles[0], nullptr);
    EXPECT_EQ(mixed->triangles[0].matIndex, 0xFFFF);
    ASSERT_EQ(RpGeometryUnlock(mixed), mixed);
    EXPECT_EQ(mixed->mesh->numMeshes, 1);
    RpGeometryDestroy(mixed);
    EXPECT_EQ(glass->refCount, 1);
    RpMaterialDestroy(glass);
    RpMaterialDestroy(material);
}

TEST_F(Geometry, MaterialListsGrowByTwentyAndHoldOneReferenceEach)
{
    RpMaterialList list;
    _rpMaterialListInitialize(&list);
    RpMaterial* material = RpMaterialCreate();
    // Each append adds an entry and a reference even for a material already listed. The 21st
    // passes the first block of 20, so space becomes 40, and the count becomes 1 + 21 = 22.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(_rpMaterialListAppendMaterial(&list, material), i);
    EXPECT_EQ(list.space, 40);
    EXPECT_EQ(material->refCount, 22);
    EXPECT_EQ(_rpMaterialListFindMaterialIndex(&list, material), 20) << "the search runs from the last entry";
    _rpMaterialListDeinitialize(&list);
    EXPECT_EQ(material->refCount, 1);
    EXPECT_EQ(list.numMaterials, 0);

    RwTexture* texture = RwTextureCreate(nullptr);
    // The material takes its own reference, next to the one from RwTextureCreate. Setting the same
    // texture again has to leave the count balanced at two.
    RpMaterialSetTexture(material, texture);
    EXPECT_EQ(texture->refCount, 2);
    RpMaterialSetTexture(material, texture);
    EXPECT_EQ(texture->refCount, 2) << "setting the same texture again is safe";
    RwTextureDestroy(texture);
    RpMaterialDestroy(material);
}

TEST_F(Geometry, MaterialChunksReadShortBodiesAsZeros)
{
    vyr::tools::StreamGeometry g = quad(0x02);
    // The third value is the diffuse one, which is what the check on the whole chunk reads back.
    g.materials[0].surface = {0.25f, 0.5f, 0.75f};
    vyr::tools::EngineStreamWriter writer;
    vyr::tools::Bytes bytes = writer.Geometry(g);
    // The bytes come in by value because the memory stream reads straight from the buffer, which
    // must live until the stream is closed.
    auto read = [](vyr::tools::Bytes data) {
        RwMemory memory{data.data(), static_cast<uint32_t>(data.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        RpGeometry* geometry = nullptr;
        if (RwStreamFindChunk(stream, rwID_GEOMETRY, nullptr, nullptr))
            geometry = RpGeometryStreamRead(stream);
        RwStreamClose(stream, &memory);
        return geometry;
    };
    RpGeometry* whole = read(bytes);
    ASSERT_NE(whole, nullptr);
    EXPECT_FLOAT_EQ(whole->matList.materials[0]->surfaceProps.diffuse, 0.75f);
    RpGeometryDestroy(whole);
    // Cut the material struct to 16 bytes: the surface comes out as zeros.
    const size_t structLength = writer.Fields().at("geometry.material0.struct.length");
    uint32_t sixteen = 16;
    vyr::tools::Bytes shortBody = bytes;
    std::memcpy(&shortBody[structLength], &sixteen, 4);
    // Removes body bytes 16 to 27, the three surface floats, so the data that follows moves up to
    // match the shortened length.
    shortBody.erase(shortBody.begin() + static_cast<ptrdiff_t>(structLength + 8 + 16),
                    shortBody.begin() + static_cast<ptrdiff_t>(structLength + 8 + 28));
    RpGeometry* zeroed = read(shortBody);
    ASSERT_NE(zeroed, nullptr);
    EXPECT_EQ(zeroed->matList.materials[0]->surfaceProps.ambient, 0);
    EXPECT_EQ(zeroed->matList.materials[0]->surfaceProps.diffuse, 0);
    RpGeometryDestroy(zeroed);
    // A back reference to itself fails.
    g.materialEntries = {0};
    EXPECT_EQ(read(writer.Geometry(g)), nullptr);
}

TEST_F(Geometry, LightSettersAndTheirFlags)
{
    RpLight* light = RpLightCreate(LightSpot);
    ASSERT_NE(light, nullptr);
    // A new light starts with a cone of a quarter turn, pi/2, which is also the largest angle the
    // setter accepts.
    EXPECT_NEAR(RpLightGetConeAngle(light), 1.5707964f, 1e-6);
    ASSERT_EQ(RpLightSetConeAngle(light, 0.78539819f), light);
    // The light stores the negated cosine, not the angle: pi/4 becomes -0.70711, and the getter
    // converts it back.
    EXPECT_NEAR(light->minusCosAngle, -0.70711f, 1e-5);
    EXPECT_NEAR(RpLightGetConeAngle(light), 0.78539819f, 1e-6);
    // Angles outside 0 to pi/2 are refused, 1.6 being just above 1.5708, and the earlier angle
    // stays in place.
    EXPECT_EQ(RpLightSetConeAngle(light, -0.1f), nullptr);
    EXPECT_EQ(RpLightSetConeAngle(light, 1.6f), nullptr);
    EXPECT_NEAR(RpLightGetConeAngle(light), 0.78539819f, 1e-6);
    const RwRGBAReal grey{0.5f, 0.5f, 0.5f, 1}, red{1, 0.5f, 0.5f, 1};
    RpLightSetColor(light, &grey);
    // The flag is 1 while the three colour channels are equal and returns to 0 once they differ,
    // so each colour change has to update it.
    EXPECT_EQ(light->object.object.syncFlags, 1);
    RpLightSetColor(light, &red);
    EXPECT_EQ(light->object.object.syncFlags, 0);
    RpLightSetRadius(light, 3);
    EXPECT_FLOAT_EQ(light->radius, 3);
    RpLightDestroy(light);
}

} // namespace

namespace {

// Takes the bytes by value so that the buffer outlives the stream. Null comes back both when no
// geometry chunk is found and when the reader refuses it.
RpGeometry* readGeometry(vyr::tools::Bytes data)
{
    RwMemory memory{data.data(), static_cast<uint32_t>(data.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    RpGeometry* geometry = nullptr;
    if (RwStreamFindChunk(stream, rwID_GEOMETRY, nullptr, nullptr))
        geometry = RpGeometryStreamRead(stream);
    RwStreamClose(stream, &memory);
    return geometry;
}

TEST_F(Geometry, CountsThatPromiseMoreThanTheChunkHoldsAreRefused)
{
    vyr::tools::EngineStreamWriter writer;
    // Triangles with no vertices: nothing of them is stored, yet room would be made.
    vyr::tools::StreamGeometry g = quad(0x02);
    g.numVertices = 0;
    g.morphTargets[0].positions.clear();
    vyr::tools::Bytes bytes = writer.Geometry(g);
    uint32_t many = 0x10000000;
    // The count is patched after writing, so the header claims 268435456 triangles while the rest
    // of the chunk stays as it was. The reader must refuse before allocating for them.
    std::memcpy(&bytes[writer.Fields().at("geometry.numTriangles")], &many, 4);
    EXPECT_EQ(readGeometry(bytes), nullptr);
    // Morph targets of a geometry with positions must each hold them.
    g = quad(0x02);
    bytes = writer.Geometry(g);
    uint32_t targets = 40;
    std::memcpy(&bytes[writer.Fields().at("geometry.numMorphTargets")], &targets, 4);
    EXPECT_EQ(readGeometry(bytes), nullptr);
    // More than eight coordinate sets.
    g.flags = 0x00090002;
    EXPECT_EQ(readGeometry(writer.Geometry(g)), nullptr);
    g.flags = 0x02;
    // With the flags restored the same quad reads well, which shows that the refusals came from
    // the altered counts and not from the quad itself.
    RpGeometry* fine = readGeometry(writer.Geometry(g));
    ASSERT_NE(fine, nullptr);
    RpGeometryDestroy(fine);
}

} // namespace
