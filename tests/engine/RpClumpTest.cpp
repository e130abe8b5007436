// Clumps read from streams the writer made: hierarchy, atomics, geometry,
// morph targets, materials, lights and cameras; corrupt variants of every
// count, index and length fail cleanly; cloning and rendering rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/RpGeometry.h"
#include "engine/RpLight.h"
#include "engine/RpMesh.h"
#include "engine/RwCamera.h"
#include "engine/RxPipeline.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

using Clumps = SceneEngine;
using vyr::tools::EngineStreamWriter;

// Returning the atomic keeps the walk going, since a null from the callback ends it early. The
// data pointer is the vector atomicsOf hands in.
RpAtomic* collect(RpAtomic* atomic, void* data)
{
    static_cast<std::vector<RpAtomic*>*>(data)->push_back(atomic);
    return atomic;
}

// The vector keeps the clump's own list order, which the tests below rely on when they pick
// atomics by index.
std::vector<RpAtomic*> atomicsOf(RpClump* clump)
{
    std::vector<RpAtomic*> atomics;
    RpClumpForAllAtomics(clump, collect, &atomics);
    return atomics;
}

TEST_F(Clumps, AWrittenModelLoadsWhole)
{
    EngineStreamWriter writer;
    RpClump* clump = readClump(writer.Clump(model()));
    ASSERT_NE(clump, nullptr);
    RwFrame* root = RpClumpGetFrame(clump);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->child, nullptr);
    ASSERT_NE(root->child->child, nullptr);
    EXPECT_EQ(root->child->child->child, nullptr);
    EXPECT_FLOAT_EQ(RwFrameGetLTM(root->child->child)->pos.x, 2);
    EXPECT_FLOAT_EQ(RwFrameGetLTM(root->child->child)->pos.y, 3);

    ASSERT_EQ(RpClumpGetNumAtomics(clump), 2);
    const std::vector<RpAtomic*> atomics = atomicsOf(clump);
    // Each atomic goes to the front of the list: the last read comes first.
    RpAtomic* second = atomics[0];
    RpAtomic* first = atomics[1];
    EXPECT_EQ(RpAtomicGetFrame(first), root->child->child);
    EXPECT_EQ(RpAtomicGetFrame(second), root->child);
    // The two flag values differ only in bit 0x04, the render flag.
    // RenderDrawsFlaggedAtomicsThroughTheDefaultPipeline counts on exactly one of the atomics
    // having it.
    EXPECT_EQ(first->object.object.objectFlags, 0x05);
    EXPECT_EQ(second->object.object.objectFlags, 0x01);
    EXPECT_EQ(first->clump, clump);

    RpGeometry* g = RpAtomicGetGeometry(first);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->numVertices, 4);
    EXPECT_EQ(g->numTriangles, 2);
    EXPECT_EQ(g->numMorphTargets, 2);
    EXPECT_EQ(g->numTexCoordSets, 1);
    EXPECT_EQ(g->refCount, 1) << "the reading reference is gone";
    EXPECT_FLOAT_EQ(g->morphTarget[1].boundingSphere.radius, 2);
    EXPECT_FLOAT_EQ(first->boundingSphere.radius, 0.75f);
    EXPECT_FLOAT_EQ(g->morphTarget[0].verts[3].x, 1);
    EXPECT_FLOAT_EQ(g->morphTarget[1].normals[2].z, 1);
    EXPECT_FLOAT_EQ(g->texCoords[0][1].u, 1);
    ASSERT_EQ(g->matList.numMaterials, 3);
    RpMaterial* a = g->matList.materials[0];
    // The list has three slots but two distinct materials: slot 2 shares the pointer of slot 0.
    // That is why this material counts two references and the one in slot 1 a single one.
    EXPECT_EQ(g->matList.materials[2], a);
    EXPECT_EQ(a->refCount, 2);
    EXPECT_EQ(g->matList.materials[1]->refCount, 1);
    EXPECT_EQ(g->matList.materials[1]->color.blue, 30);
    EXPECT_EQ(g->triangles[1].vertIndex[0], 2);
    EXPECT_EQ(g->triangles[1].matIndex, 1);
    ASSERT_NE(g->mesh, nullptr);
    EXPECT_EQ(g->mesh->flags, rpMESHHEADERTRISTRIP);
    EXPECT_EQ(g->mesh->numMeshes, 2);

    RpGeometry* prelit = RpAtomicGetGeometry(second);
    ASSERT_NE(prelit->preLitLum, nullptr);
    EXPECT_EQ(prelit->preLitLum[3].alpha, 16);
    EXPECT_EQ(prelit->mesh->flags, 0u);
    // Flags of 0 mean a plain triangle list, three indices to a triangle, so two triangles give 2
    // * 3 = 6.
    EXPECT_EQ(prelit->mesh->totalIndicesInMesh, 6u);

    int lights = 0;
    RpClumpForAllLights(
        clump,
        [](RpLight* light, void* data) -> RpLight* {
            // The count travels through the data pointer. Only EXPECT macros fit in this lambda,
            // because a failing ASSERT returns without a value and the callback must return a
            // light.
            ++*static_cast<int*>(data);
            EXPECT_EQ(RpLightGetType(light), LightSpot);
            EXPECT_EQ(light->object.object.objectFlags, 0x03);
            EXPECT_FLOAT_EQ(light->radius, 7);
            return light;
        },
        &lights);
    EXPECT_EQ(lights, 1);
    int cameras = 0;
    RpClumpForAllCameras(
        clump, [](RwCamera* camera, void* data) -> RwCamera* { return ++*static_cast<int*>(data), camera; }, &cameras);
    EXPECT_EQ(cameras, 1);
    EXPECT_EQ(RpClumpDestroy(clump), 1);
}

TEST_F(Clumps, AGeometryNoAtomicTakesIsFreedWhenReadingEnds)
{
    auto m = model();
    // Appended last, the quad gets index 2 and the atomics' indices 0 and 1 keep their meaning, so
    // nothing in the model refers to it.
    m.geometries.push_back(quad(0x02));
    EngineStreamWriter writer;
    RpClump* clump = readClump(writer.Clump(m));
    ASSERT_NE(clump, nullptr);
    RpClumpDestroy(clump);
}

TEST_F(Clumps, CorruptCountsIndicesAndLengthsFailCleanly)
{
    EngineStreamWriter writer;
    const vyr::tools::Bytes good = writer.Clump(model());
    // Fields gives the byte offset of each named value in the stream just written, so it is taken
    // after Clump. The offsets also hold for every patched copy, because a patch overwrites four
    // bytes and moves nothing.
    const auto fields = writer.Fields();
    // Each suffix selects fields by the end of their name. Many values are the first one out of
    // range: frame index 3 with frames 0 to 2, geometry index 2 with two geometries, 3 atomics
    // where 2 follow. 0xFFFFFFFF is -1 to a signed reader, and 0x7FFFFFFF overflows once it is
    // multiplied by an element size. A material entry may refer only to an earlier slot, so entry1
    // refuses 1 and entry2 refuses 2.
    struct Corruption {
        const char* suffix;
        std::vector<uint32_t> values;
    } corruptions[] = {
        {".frameIndex", {3, 0xFFFFFFFF, 0x7FFFFFFF}},
        {".geometryIndex", {2, 0xFFFFFFFF}},
        {".parent", {5, 0x7FFFFFFF}},
        {".numTriangles", {0x7FFFFFFF, 0xFFFFFFFF, 1000}},
        {".numVertices", {65536, 0xFFFFFFFF, 3000}},
        {".numMorphTargets", {0x7FFFFFFF, 0xFFFFFFFF, 40}},
        {".count", {0x7FFFFFFF, 0xFFFFFFFF, 9999}},
        {".length", {0x7FFFFFF0, 0xFFFFFFFF}},
        {".numAtomics", {0x7FFFFFFF, 3}},
        {".numLights", {0x7FFFFFFF, 2}},
        {".numCameras", {0x7FFFFFFF, 2}},
        {".entry1", {1, 2, 7}},
        {".entry2", {2, 3}},
        {".version", {EngineStreamWriter::Stamp(0x34000, 1), EngineStreamWriter::Stamp(0x37003, 1)}},
    };
    int tried = 0;
    for (const auto& [name, offset] : fields) {
        for (const Corruption& c : corruptions) {
            const std::string suffix = c.suffix;
            // The size test has to come first: for a name shorter than the suffix the unsigned
            // subtraction would wrap and compare would throw. For "clump.length" and ".length" the
            // comparison starts at 12 - 7 = 5.
            if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            // Lengths and versions of the string and extension chunks are
            // skipped or checked by the texture and plug-in readers elsewhere.
            if (name.rfind("string", 0) == 0)
                continue;
            // The outer clump chunk is found by the caller, not the reader.
            if (name == "clump.length")
                continue;
            for (uint32_t value : c.values) {
                SCOPED_TRACE(name + " = " + std::to_string(value));
                // A fresh copy for each value, so that a refusal can only come from the one field
                // changed.
                vyr::tools::Bytes bad = good;
                std::memcpy(&bad[offset], &value, 4);
                RpClump* clump = readClump(bad);
                ++tried;
                // Only a clump that did load is let off here. A null result for an extension field
                // goes on to the check below and passes it.
                if (name.find(".extension") != std::string::npos && clump) {
                    // An empty extension chunk's version and length may still parse.
                    RpClumpDestroy(clump);
                    continue;
                }
                EXPECT_EQ(clump, nullptr);
                if (clump)
                    RpClumpDestroy(clump);
            }
        }
    }
    // Guards against an empty pass: if the writer's field names stopped matching the suffixes, the
    // loops above would check nothing and still succeed.
    EXPECT_GT(tried, 60);
    // A triangle naming a vertex or material the geometry lacks.
    for (const char* field : {"geometry0.triangle1", "geometry1.triangle0"}) {
        for (uint32_t word : {0x00040001u, 0x00010009u}) {
            vyr::tools::Bytes bad = good;
            // A triangle is stored as two 32-bit words. In the first, the high half 4 is a vertex
            // index just past 0 to 3; in the second, four bytes on, the low half 9 is a material
            // index past the list.
            const size_t at = fields.at(field) + (word == 0x00040001u ? 0 : 4);
            std::memcpy(&bad[at], &word, 4);
            EXPECT_EQ(readClump(bad), nullptr) << field << " " << word;
        }
    }
    // Every cut of the stream fails.
    for (size_t cut = 0; cut < good.size(); cut += 7) {
        // The first cut leaves an empty stream, and the whole stream is never among them. Steps of
        // 7 leave remainders 0, 3, 2, 1 by 4, so the cuts fall at every position within a 32-bit
        // value.
        vyr::tools::Bytes shortened(good.begin(), good.begin() + static_cast<ptrdiff_t>(cut));
        EXPECT_EQ(readClump(shortened), nullptr) << "cut at " << cut;
    }
}

TEST_F(Clumps, StoredMeshesAreKeptAndCheckedAgainstTheGeometry)
{
    auto m = model();
    vyr::tools::StreamGeometry g = quad(0x02);
    g.writeMeshes = true;
    g.meshType = 1;
    // As a strip, four indices make 4 - 2 = 2 triangles. The descending order is what shows, in
    // the check for a first index of 3, that the stored mesh was kept.
    g.meshes = {vyr::tools::StreamMesh{0, {3, 2, 1, 0}}};
    m.geometries[1] = g;
    EngineStreamWriter writer;
    const vyr::tools::Bytes bytes = writer.Clump(m);
    RpClump* clump = readClump(bytes);
    ASSERT_NE(clump, nullptr);
    // The last atomic read is at the front of the list, and it is the one that uses the replaced
    // geometry 1.
    RpGeometry* read = RpAtomicGetGeometry(atomicsOf(clump)[0]);
    ASSERT_EQ(read->mesh->numMeshes, 1);
    EXPECT_EQ(read->mesh->flags, 1u);
    EXPECT_EQ(rpMeshHeaderGetMeshes(read->mesh)[0].indices[0], 3);
    RpClumpDestroy(clump);

    // The offsets must come from this second model's stream, since the stored meshes add fields of
    // their own. Index 4 is just past the four vertices, and count 5 is one more than the four
    // indices stored.
    const auto fields = writer.Fields();
    struct Case {
        const char* field;
        uint32_t value;
    } cases[] = {{"geometry1.mesh0.index0", 4},
                 {"geometry1.mesh0.material", 1},
                 {"geometry1.mesh0.count", 5},
                 {"geometry1.meshes.count", 65536},
                 {"geometry1.meshes.total", 16777217}};
    for (const Case& c : cases) {
        vyr::tools::Bytes bad = bytes;
        std::memcpy(&bad[fields.at(c.field)], &c.value, 4);
        EXPECT_EQ(readClump(bad), nullptr) << c.field;
    }
}

TEST_F(Clumps, ClonesListAtomicsInReverseAndFailWithAFramelessAtomic)
{
    EngineStreamWriter writer;
    RpClump* clump = readClump(writer.Clump(model()));
    ASSERT_NE(clump, nullptr);
    const std::vector<RpAtomic*> original = atomicsOf(clump);
    RpClump* clone = RpClumpClone(clump);
    ASSERT_NE(clone, nullptr);
    const std::vector<RpAtomic*> cloned = atomicsOf(clone);
    ASSERT_EQ(cloned.size(), 2u);
    // The clone shares the geometry and adds a reference to it, while its frames are copies of its
    // own. Its list runs the other way round, so cloned[0] matches original[1].
    EXPECT_EQ(cloned[0]->geometry, original[1]->geometry);
    EXPECT_EQ(cloned[1]->geometry, original[0]->geometry);
    EXPECT_EQ(original[0]->geometry->refCount, 2);
    EXPECT_NE(RpAtomicGetFrame(cloned[0]), RpAtomicGetFrame(original[1]));
    EXPECT_EQ(RpClumpGetFrame(clone)->child->child, RpAtomicGetFrame(cloned[0]));
    RpClumpDestroy(clone);
    EXPECT_EQ(original[0]->geometry->refCount, 1);

    RpAtomicSetFrame(original[0], nullptr);
    // The engine keeps only the first error, so an older one left in the record would hide the one
    // the failed clone reports.
    clearEngineError();
    EXPECT_EQ(RpClumpClone(clump), nullptr);
    RwError e{};
    RwErrorGet(&e);
    EXPECT_EQ(e.pluginId, 2);
    EXPECT_EQ(e.errorCode, 5);
    RpClumpDestroy(clump);
}

TEST_F(Clumps, StandAloneAtomicsNeedTheirGeometryInline)
{
    EngineStreamWriter writer;
    const vyr::tools::StreamGeometry g = quad(0x02);
    for (bool withGeometry : {true, false}) {
        vyr::tools::Bytes bytes = writer.Atomic(vyr::tools::StreamAtomic{}, withGeometry ? &g : nullptr);
        RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        // The search leaves the stream just behind the atomic's chunk header, where
        // RpAtomicStreamRead expects to start.
        ASSERT_TRUE(RwStreamFindChunk(stream, rwID_ATOMIC, nullptr, nullptr));
        clearEngineError();
        RpAtomic* atomic = RpAtomicStreamRead(stream);
        RwStreamClose(stream, &memory);
        EXPECT_EQ(atomic != nullptr, withGeometry);
        if (atomic) {
            EXPECT_EQ(atomic->geometry->numTriangles, 2);
            // The atomic holds the only reference, so destroying it frees the geometry too.
            EXPECT_EQ(atomic->geometry->refCount, 1);
            RpAtomicDestroy(atomic);
        } else {
            // The chunk search past the end reports first; only the first error is kept.
            EXPECT_NE(takeEngineError(), rwERRCODENOERROR);
        }
    }
}

// A one-node pipeline whose body counts its runs.
int g_rendered = 0;
int32_t countingBody(RxPipelineNode*, const RxPipelineNodeParam*)
{
    ++g_rendered;
    // A node body returns nonzero for success; zero would make the pipeline's run, and with it the
    // render, fail.
    return 1;
}

TEST_F(Clumps, RenderDrawsFlaggedAtomicsThroughTheDefaultPipeline)
{
    EngineStreamWriter writer;
    RpClump* clump = readClump(writer.Clump(model()));
    ASSERT_NE(clump, nullptr);
    RxPipeline* platform = *_rpWorldPlatformAtomicPipelineSlot();
    EXPECT_EQ(RpAtomicSetDefaultPipeline(nullptr), platform) << "none installs the device's own pipeline";
    if (!platform) {
        EXPECT_EQ(RpClumpRender(clump), nullptr) << "without a device nothing renders";
    }
    // Static, so that the definition outlives the pipeline, whose node refers to it.
    static RxNodeDefinition counting{};
    counting.name = "counting.csl";
    counting.nodeMethods.nodeBody = countingBody;
    RxPipeline* pipeline = RxPipelineCreate();
    ASSERT_NE(pipeline, nullptr);
    // Nodes can be added only while the pipeline is locked, and unlocking makes it ready to run.
    // The null after the definition below ends the variable argument list.
    RxPipeline* locked = RxPipelineLock(pipeline);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(RxLockedPipeAddFragment(locked, nullptr, &counting, nullptr), nullptr);
    ASSERT_NE(RxLockedPipeUnlock(locked), nullptr);
    EXPECT_EQ(RpAtomicSetDefaultPipeline(pipeline), pipeline);
    g_rendered = 0;
    EXPECT_EQ(RpClumpRender(clump), clump);
    EXPECT_EQ(g_rendered, 1) << "only the atomic with the render flag";
    // The default goes back to the device's pipeline before this one is destroyed; otherwise it
    // would be left pointing at freed memory.
    RpAtomicSetDefaultPipeline(nullptr);
    RxPipelineDestroy(pipeline);
    RpClumpDestroy(clump);
}

} // namespace
