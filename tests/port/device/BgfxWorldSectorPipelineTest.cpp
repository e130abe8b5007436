// Worlds of two sectors drawn through the platform sector pipeline that the
// world module brings up: the vertex layout the world's flags ask for, reuse
// by serial number, lighting of sectors and of an atomic in them from the
// world's global and local lights on the no-op renderer, and lit and prelit
// pixels on the OpenGL renderer.
#include "tests/support/VyrTestPaths.h"
#include <gtest/gtest.h>

#include <SDL3/SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpLight.h"
#include "engine/RpMaterial.h"
#include "engine/RpMesh.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"
#include "engine/RxPipeline.h"
#include "port/bgfx/NoopLog.h"
#include "port/device/BgfxD3D9ResEntry.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxDeviceLights.h"
#include "port/device/BgfxPlatformPipelines.h"
#include "port/device/BgfxTnl.h"
#include "port/device/BgfxVertexDeclaration.h"
#include "port/device/BgfxWorldSectorAllInOne.h"
#include "port/gpu/rwgpu.h"
#include "tests/port/device/LitGridReference.h"
#include "tools/engine/EngineStreamWriter.h"

namespace {

using vyr::tools::EngineStreamWriter;
using vyr::tools::StreamWorld;
using vyr::tools::StreamWorldNode;
using vyr::tools::StreamWorldSector;

constexpr int kSectorViewSize = 64;
// Bits of a world's flags. 0x04 stands for one set of texture coordinates and 0x80 for two;
// twoSectorWorld cuts the sets of its sectors to match.
constexpr uint32_t kSectorWorldPositions = 0x02, kSectorWorldTextured = 0x04, kSectorWorldPrelit = 0x08,
                   kSectorWorldNormals = 0x10, kSectorWorldLight = 0x20, kSectorWorldTextured2 = 0x80;

// A quad of two triangles from x0 to x0 + 2, y -1 to 1, at z = 5, facing
// the camera, with everything a world's flags may ask for; without meshes
// only its vertices.
StreamWorldSector sectorQuad(float x0, bool withMeshes = true)
{
    StreamWorldSector s;
    s.positions = {{x0, -1, 5}, {x0 + 2, -1, 5}, {x0, 1, 5}, {x0 + 2, 1, 5}};
    // The byte holds -127 as a signed value, so the normal points along -z, back to the camera at
    // the origin.
    s.normals.assign(4, {0, 0, uint8_t(-127), 0});
    s.prelit.assign(4, {40, 200, 90, 255});
    s.texCoordSets = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    s.tightInf = {x0, -1, 5};
    s.tightSup = {x0 + 2, 1, 5};
    // Without triangles the sector gets vertices but no meshes, the case in which nothing may be
    // drawn or instanced.
    if (withMeshes)
        s.triangles = {{0, 1, 2, 0}, {1, 3, 2, 0}};
    return s;
}

// Writes a world split at x = 0, with one quad from -2 to 0 and the other from 0 to 2. The left
// one is read back as the first sector, which the tests rely on.
vyr::tools::Bytes twoSectorWorld(uint32_t flags, bool secondHasMeshes = true)
{
    StreamWorld w;
    w.flags = flags;
    // The quads are flat at z = 5; the box reaches from 4 to 6 to give the world some depth.
    w.inf = {-2, -1, 4};
    w.sup = {2, 1, 6};
    w.materialEntries = {-1};
    w.materials = {vyr::tools::StreamMaterial{}};
    w.root = StreamWorldNode::Plane(0, 0, StreamWorldNode::Leaf(sectorQuad(-2)),
                                    StreamWorldNode::Leaf(sectorQuad(0, secondHasMeshes)));
    // sectorQuad supplies two sets of coordinates. They are trimmed here to the number the flags
    // announce: 2, 1 or none.
    const int sets = (flags & kSectorWorldTextured2) ? 2 : (flags & kSectorWorldTextured) ? 1 : 0;
    for (StreamWorldNode& leaf : w.root.children)
        leaf.sector.texCoordSets.resize(size_t(sets));
    return EngineStreamWriter().World(w);
}

// The scene shared by the no-op and the OpenGL tests: engine, camera, one world at a time, its
// sectors and its lights. A derived class calls startEngine from its SetUp; a test then calls
// loadWorld, adds lights if it needs them, and renders.
class SectorScene : public ::testing::Test
{
protected:
    void startEngine(int32_t backend, void* window)
    {
        RwBgfxSetBackend(backend);
        RwBgfxSetDisplaySize(kSectorViewSize, kSectorViewSize);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        // The world plugin has to be attached between RwEngineInit and RwEngineOpen; it is also
        // what brings up the platform pipelines.
        ASSERT_TRUE(RpWorldPluginAttach());
        RwEngineOpenParams params{window};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        // TearDown stops the engine just when this point was reached.
        m_started = true;
        m_camera = RwCameraCreate();
        m_cameraFrame = RwFrameCreate();
        RwCameraSetFrame(m_camera, m_cameraFrame);
        m_camera->frameBuffer = RwRasterCreate(kSectorViewSize, kSectorViewSize, 0, rwRASTERTYPECAMERA);
        m_camera->depthBuffer = RwRasterCreate(kSectorViewSize, kSectorViewSize, 0, rwRASTERTYPEZBUFFER);
        m_camera->farPlane = 10.0f;
    }
    void TearDown() override
    {
        // The world refers to its lights and its camera but does not own them. They are taken out
        // of it first, then destroyed, and the world goes after them, while the engine is still
        // running.
        for (RpLight* l : m_lights) {
            // Asked for before the light is detached, or the frame could no longer be found and
            // destroyed.
            RwFrame* f = RpLightGetFrame(l);
            // There may be no world, if loading failed or the test destroyed it itself.
            if (m_world)
                RpWorldRemoveLight(m_world, l);
            RpLightSetFrame(l, nullptr);
            RpLightDestroy(l);
            RwFrameDestroy(f);
        }
        if (m_camera) {
            if (m_world)
                RpWorldRemoveCamera(m_world, m_camera);
            RwRasterDestroy(m_camera->frameBuffer);
            RwRasterDestroy(m_camera->depthBuffer);
            m_camera->frameBuffer = m_camera->depthBuffer = nullptr;
            RwCameraSetFrame(m_camera, nullptr);
            RwCameraDestroy(m_camera);
            RwFrameDestroy(m_cameraFrame);
        }
        if (m_world)
            RpWorldDestroy(m_world);
        if (m_started) {
            EXPECT_EQ(RwEngineStop(), 1);
            EXPECT_EQ(RwEngineClose(), 1);
            EXPECT_EQ(RwEngineTerm(), 1);
        }
        _rwDeviceSetEntry(nullptr);
    }
    void loadWorld(const vyr::tools::Bytes& bytes)
    {
        // The memory stream wants a pointer it could write through, so it gets a copy, which lives
        // until the stream is closed.
        vyr::tools::Bytes copy = bytes;
        RwMemory memory{copy.data(), uint32_t(copy.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        // A failed assertion leaves just this method, so the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(RwStreamFindChunk(stream, rwID_WORLD, nullptr, nullptr));
        m_world = RpWorldStreamRead(stream);
        RwStreamClose(stream, &memory);
        ASSERT_NE(m_world, nullptr);
        // The camera has to be taken out again with RpWorldRemoveCamera before this world is
        // destroyed or another one is loaded.
        RpWorldAddCamera(m_world, m_camera);
        RpWorldForAllWorldSectors(
            m_world,
            [](RpWorldSector* s, void* data) {
                // The sectors are appended. A test that loads a second world has to clear the list
                // first, or it keeps stale pointers and the count below fails. Returning the
                // sector lets the walk go on; null would end it.
                static_cast<std::vector<RpWorldSector*>*>(data)->push_back(s);
                return s;
            },
            &m_sectors);
        ASSERT_EQ(m_sectors.size(), m_expectedSectors);
    }
    // Creates a light with a frame of its own and puts it into the world, which must be loaded.
    // Radius, flags and frame are set before the world receives the light. TearDown destroys it
    // unless the test does so and clears the list.
    RpLight* addLight(int32_t type, RwRGBAReal colour, uint8_t flags, RwV3d at = {0, 0, 0}, float radius = 0)
    {
        RpLight* l = RpLightCreate(type);
        RpLightSetColor(l, &colour);
        if (radius > 0)
            RpLightSetRadius(l, radius);
        // Replaces the flags as a whole, so the light shines on sectors, on atomics or on both
        // exactly as the caller says.
        l->object.object.objectFlags = flags;
        RwFrame* f = RwFrameCreate();
        // The frame is moved but not turned, so a directional light shines along +z, straight at
        // the quads.
        RwFrameTranslate(f, &at, 0);
        RpLightSetFrame(l, f);
        RpWorldAddLight(m_world, l);
        m_lights.push_back(l);
        return l;
    }
    // Renders every sector between a begin and an end of the camera update.
    void renderSectors(RwRGBA back = {0, 0, 0, 255})
    {
        RwCameraClear(m_camera, &back, rwCAMERACLEARIMAGE | rwCAMERACLEARZ);
        ASSERT_NE(RwCameraBeginUpdate(m_camera), nullptr);
        RwD3D9SetRenderState(22, 1); // no culling: the test does not depend on winding
        if (m_fogColour) {
            // The values travel in the pointer argument itself; they are numbers, not addresses.
            BgfxSetRenderState(14, reinterpret_cast<void*>(uintptr_t(1)));
            BgfxSetRenderState(15, reinterpret_cast<void*>(uintptr_t(m_fogColour)));
            BgfxSetRenderState(16, reinterpret_cast<void*>(uintptr_t(1))); // linear
        }
        // The count adds up over calls, so a test that renders several times has to reset it
        // before checking.
        for (RpWorldSector* s : m_sectors)
            m_rendered += RpWorldSectorRender(s) ? 1 : 0;
        // Read before the update ends, so it shows the lighting state as the last sector left it.
        RwD3D9GetRenderState(137, &m_lighting);
        RwCameraEndUpdate(m_camera);
    }
    // Counts the enabled lights in the shadow copy of the device state, which holds what the last
    // lit draw set.
    static int enabledDeviceLights()
    {
        int n = 0;
        for (const RwGpuLight& l : rwgpuGetShadow()->light)
            n += l.enabled ? 1 : 0;
        return n;
    }

    bool m_started = false;
    RwCamera* m_camera = nullptr;
    RwFrame* m_cameraFrame = nullptr;
    RpWorld* m_world = nullptr;
    std::vector<RpWorldSector*> m_sectors;
    // A test with another number of sectors changes this before it calls loadWorld.
    size_t m_expectedSectors = 2;
    std::vector<RpLight*> m_lights;
    int m_rendered = 0;
    // Neither 0 nor 1, so that a state which was not read cannot pass for an expected value.
    DWORD m_lighting = 0xFFFF;
    uint32_t m_fogColour = 0; // alpha, red, green, blue; 0 draws without fog
};

class SectorPipelineNoop : public SectorScene
{
protected:
    void SetUp() override { startEngine(RWGPU_BACKEND_NOOP, nullptr); }
    // Lists usage and usage index in the order of the declaration, without the end marker. The
    // result is empty until the sector has been instanced.
    static std::vector<std::pair<uint8_t, uint8_t>> elementsOf(RpWorldSector* s)
    {
        std::vector<std::pair<uint8_t, uint8_t>> out;
        if (!s->repEntry)
            return out;
        uint32_t n = 0;
        const D3DVERTEXELEMENT9* e =
            _rwBgfxVertexDeclarationElements(BgfxResEntryHeader(s->repEntry)->vertexDeclaration, &n);
        for (uint32_t i = 0; e && i + 1 < n; ++i)
            out.emplace_back(e[i].Usage, e[i].UsageIndex);
        return out;
    }
};

TEST_F(SectorPipelineNoop, TheWorldModuleBringsUpBothPlatformPipelinesAndTheSectorUsageWord)
{
    RxPipeline* atomic = _rpAtomicGetDefaultPipeline();
    RxPipeline* sector = _rpWorldGetDefaultSectorPipeline();
    ASSERT_NE(atomic, nullptr);
    ASSERT_NE(sector, nullptr);
    EXPECT_EQ(atomic->pluginId, 2u);
    EXPECT_EQ(sector->pluginId, 2u);
    // The platform's slots must hold the same two pipelines that the defaults return.
    EXPECT_EQ(*_rpWorldPlatformAtomicPipelineSlot(), atomic);
    EXPECT_EQ(*_rpWorldPlatformSectorPipelineSlot(), sector);
    EXPECT_NE(RxPipelineFindNodeByName(atomic, "nodeD3D9AtomicAllInOne.csl", nullptr, nullptr), nullptr);
    EXPECT_NE(RxPipelineFindNodeByName(sector, "nodeD3D9WorldSectorAllInOne.csl", nullptr, nullptr), nullptr);
    EXPECT_TRUE(_rwBgfxTnlActiva());
    EXPECT_EQ(BgfxUsageFlagModuleCount(), 1);
    EXPECT_EQ(RpWorldSetDefaultSectorPipeline(nullptr), sector) << "none installs the platform's pipeline";

    ASSERT_NO_FATAL_FAILURE(loadWorld(twoSectorWorld(kSectorWorldPositions)));
    // The usage word belongs to the single sector: it starts at 0, and writing it for one must
    // leave the other at 0.
    EXPECT_EQ(RpD3D9WorldSectorGetUsageFlags(m_sectors[0]), 0u);
    *BgfxWorldSectorUsageFlags(m_sectors[0]) = 0x10000;
    EXPECT_EQ(RpD3D9WorldSectorGetUsageFlags(m_sectors[0]), 0x10000u);
    EXPECT_EQ(RpD3D9WorldSectorGetUsageFlags(m_sectors[1]), 0u);
}

TEST_F(SectorPipelineNoop, TheVertexLayoutFollowsTheWorldsFlags)
{
    using E = std::vector<std::pair<uint8_t, uint8_t>>;
    // The order counts as well: the colour comes before the texture coordinates, and a second set
    // differs from the first in its index alone.
    const struct {
        uint32_t flags;
        E elements; // (usage, index): position 0, normal 3, texture 5, colour 10
    } cases[] = {
        {kSectorWorldPositions, E{{0, 0}}},
        {kSectorWorldPositions | kSectorWorldNormals | kSectorWorldPrelit | kSectorWorldTextured,
         E{{0, 0}, {3, 0}, {10, 0}, {5, 0}}},
        {kSectorWorldPositions | kSectorWorldTextured2, E{{0, 0}, {5, 0}, {5, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        ASSERT_NO_FATAL_FAILURE(loadWorld(twoSectorWorld(c.flags)));
        // The vertex layout exists once the sector has been drawn, because instancing happens
        // then.
        renderSectors();
        EXPECT_EQ(elementsOf(m_sectors[0]), c.elements);
        // Each case loads its own world. The pointer and the sector list are reset so that
        // TearDown does not destroy the world twice and loadWorld starts from an empty list.
        RpWorldRemoveCamera(m_world, m_camera);
        RpWorldDestroy(m_world);
        m_world = nullptr;
        m_sectors.clear();
    }
}

TEST_F(SectorPipelineNoop, EntriesAreReusedUntilTheMeshHeaderChangesAndMeshlessSectorsDrawNothing)
{
    ASSERT_NO_FATAL_FAILURE(loadWorld(twoSectorWorld(kSectorWorldPositions | kSectorWorldNormals, false)));
    // Cleared so that the submits counted below are those of this frame.
    bgfx::noopLogClear();
    renderSectors();
    ASSERT_NE(RwCameraBeginUpdate(m_camera), nullptr);
    // Runs the pipeline on the sector without meshes directly, so that the pipeline itself has to
    // cope with it whatever RpWorldSectorRender does.
    EXPECT_NE(RxPipelineExecute(_rpWorldGetDefaultSectorPipeline(), m_sectors[1], 1), nullptr);
    RwCameraEndUpdate(m_camera);
    // The log is looked at after the frame has been presented.
    rwgpuPresent();
    EXPECT_EQ(bgfx::noopLog().submits.size(), 1u) << "one mesh of the first sector";
    EXPECT_EQ(m_sectors[1]->repEntry, nullptr) << "a sector without meshes is not instanced";
    RwResEntry* first = m_sectors[0]->repEntry;
    ASSERT_NE(first, nullptr);
    renderSectors();
    // The same pointer means that the second draw used the first one's vertex data.
    EXPECT_EQ(m_sectors[0]->repEntry, first);
    // An entry records the serial number of the meshes it was made from. Raising the number makes
    // the entry out of date, and the next draw has to build it again.
    ++m_sectors[0]->mesh->serialNum;
    renderSectors();
    ASSERT_NE(m_sectors[0]->repEntry, nullptr);
    // The serial number is compared and not the pointer, because a new entry may be given the
    // address of the old one.
    EXPECT_EQ(BgfxResEntryHeader(m_sectors[0]->repEntry)->serialNumber, m_sectors[0]->mesh->serialNum);
}

TEST_F(SectorPipelineNoop, LightsOfTheWorldAndOfTheSectorsLightItWhenTheWorldAsks)
{
    // Lighting needs both the world's light flag and at least one light meant for sectors. In the
    // second case the directional light is for atomics, which leaves the point light alone and a
    // count of 1; in the fourth no light remains and lighting is off.
    const struct {
        uint32_t worldFlags;
        uint8_t directionalFlags;
        uint8_t pointFlags;
        DWORD lighting;
        int deviceLights;
    } cases[] = {
        {kSectorWorldNormals | kSectorWorldLight, LightLightsWorld, LightLightsWorld, 1, 2},
        {kSectorWorldNormals | kSectorWorldLight, LightLightsAtomics, LightLightsWorld, 1, 1},
        {kSectorWorldNormals | kSectorWorldLight, LightLightsWorld, LightLightsAtomics, 1, 1},
        {kSectorWorldNormals | kSectorWorldLight, LightLightsAtomics, LightLightsAtomics, 0, 0},
        {kSectorWorldNormals, LightLightsWorld, LightLightsWorld, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.worldFlags << " " << int(c.directionalFlags) << " " << int(c.pointFlags));
        ASSERT_NO_FATAL_FAILURE(loadWorld(twoSectorWorld(kSectorWorldPositions | c.worldFlags)));
        addLight(LightDirectional, {0.5f, 0.5f, 0.5f, 1}, c.directionalFlags);
        // The radius of 2 reaches both quads: the nearest point of the right one, (0, 0, 5), is
        // about 1.41 away. That matters because the light count is read after the last sector.
        addLight(LightPoint, {0.5f, 0.5f, 0.5f, 1}, c.pointFlags, {-1, 0, 4}, 2.0f);
        renderSectors();
        EXPECT_EQ(m_rendered, 2);
        EXPECT_EQ(m_lighting, c.lighting);
        if (c.lighting) { // with lighting off the device lights are left as they were
            EXPECT_EQ(enabledDeviceLights(), c.deviceLights);
        }
        // The lights go before the world, as in TearDown, and the list is cleared so that they are
        // not destroyed again there.
        for (RpLight* l : m_lights) {
            RwFrame* f = RpLightGetFrame(l);
            RpWorldRemoveLight(m_world, l);
            RpLightSetFrame(l, nullptr);
            RpLightDestroy(l);
            RwFrameDestroy(f);
        }
        m_lights.clear();
        RpWorldRemoveCamera(m_world, m_camera);
        RpWorldDestroy(m_world);
        m_world = nullptr;
        m_sectors.clear();
        // Otherwise the next case would count 4 sectors and not 2.
        m_rendered = 0;
    }
}

// A small triangle around (-1, 0, 5), inside the first sector, facing the
// camera, in a clump of the world.
RpClump* sectorSceneClump(RpWorld* world, RpMaterial* material, uint32_t geometryFlags)
{
    // A new geometry is open for editing; the arrays are filled in before RpGeometryUnlock builds
    // the meshes from the triangles.
    RpGeometry* g = RpGeometryCreate(3, 1, geometryFlags);
    RpGeometryTriangleSetVertexIndices(g, &g->triangles[0], 0, 1, 2);
    RpGeometryTriangleSetMaterial(g, &g->triangles[0], material);
    const RwV3d corners[3] = {{-1.2f, -0.2f, 5}, {-0.8f, -0.2f, 5}, {-1, 0.2f, 5}};
    for (int i = 0; i < 3; ++i) {
        g->morphTarget[0].verts[i] = corners[i];
        // There is no array of normals unless the flags asked for one.
        if (g->morphTarget[0].normals)
            g->morphTarget[0].normals[i] = RwV3d{0, 0, -1};
    }
    // Computed after the corners are in place, since the sphere stands for the atomic when it is
    // tested against the view and the lights.
    RpMorphTargetCalcBoundingSphere(&g->morphTarget[0], &g->morphTarget[0].boundingSphere);
    RpGeometryUnlock(g);
    RpAtomic* a = RpAtomicCreate();
    RpAtomicSetGeometry(a, g, 0);
    // The atomic keeps its own reference to the geometry.
    RpGeometryDestroy(g);
    RpClump* clump = RpClumpCreate();
    RwFrame* f = RwFrameCreate();
    RpClumpSetFrame(clump, f);
    // Clump and atomic share one unmoved frame, so the corners above are world coordinates.
    RpAtomicSetFrame(a, f);
    RpClumpAddAtomic(clump, a);
    RpWorldAddClump(world, clump);
    return clump;
}

TEST_F(SectorPipelineNoop, AnAtomicTakesTheGlobalLightsForAtomicsAndTheLocalLightsThatReachIt)
{
    // The second point light is about 1.56 from the middle of the triangle with a radius of 0.3,
    // so it falls short and the directional light is left alone. Without normals no device light
    // is used, but lighting stays on for the ambient colour.
    const struct {
        const char* what;
        uint32_t geometryFlags;
        float pointRadius;
        RwV3d pointAt;
        DWORD lighting;
        int deviceLights;
        float ambientRed;
    } cases[] = {
        {"lit with normals, the point light reaching", GeometryLight | GeometryNormals, 2.0f, {-1, 0, 4}, 1, 2, 0.25f},
        {"lit with normals, the point light short of it",
         GeometryLight | GeometryNormals,
         0.3f,
         {-1.9f, -0.9f, 4.1f},
         1,
         1,
         0.25f},
        {"lit without normals: the ambient light alone", GeometryLight, 2.0f, {-1, 0, 4}, 1, 0, 0.25f},
        {"not lit", GeometryNormals, 2.0f, {-1, 0, 4}, 0, 0, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(loadWorld(twoSectorWorld(kSectorWorldPositions)));
        RpMaterial* material = RpMaterialCreate();
        RpClump* clump = sectorSceneClump(m_world, material, GeometryPositions | c.geometryFlags);
        // Of the four lights added here, at most two can be device lights: this one and the point
        // light. The second directional light is for sectors, and the ambient light goes into the
        // ambient colour.
        addLight(LightDirectional, {0.5f, 0.5f, 0.5f, 1}, LightLightsAtomics);
        addLight(LightDirectional, {0.5f, 0.5f, 0.5f, 1}, LightLightsWorld); // lights sectors only
        addLight(LightAmbient, {0.25f, 0.25f, 0.25f, 1}, LightLightsAtomics);
        addLight(LightPoint, {0.5f, 0.5f, 0.5f, 1}, LightLightsAtomics, c.pointAt, c.pointRadius);
        ASSERT_NE(RwCameraBeginUpdate(m_camera), nullptr);
        RpClumpRender(clump);
        RwD3D9GetRenderState(137, &m_lighting);
        RwCameraEndUpdate(m_camera);
        EXPECT_EQ(m_lighting, c.lighting);
        // With lighting off, the device lights and the ambient colour say nothing about this draw
        // and are not checked.
        if (c.lighting) {
            EXPECT_EQ(enabledDeviceLights(), c.deviceLights);
            EXPECT_FLOAT_EQ(AmbientSaturated[0], c.ambientRed);
        }
        // The clump leaves the world before it is destroyed, and the material follows last because
        // the geometry in the clump uses it.
        RpWorldRemoveClump(m_world, clump);
        RpClumpDestroy(clump);
        RpMaterialDestroy(material);
        for (RpLight* l : m_lights) {
            RwFrame* f = RpLightGetFrame(l);
            RpWorldRemoveLight(m_world, l);
            RpLightSetFrame(l, nullptr);
            RpLightDestroy(l);
            RwFrameDestroy(f);
        }
        m_lights.clear();
        RpWorldRemoveCamera(m_world, m_camera);
        RpWorldDestroy(m_world);
        m_world = nullptr;
        m_sectors.clear();
    }
}

class SectorPipelineGl : public SectorScene
{
protected:
    void SetUp() override
    {
        setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
        setenv("RWGPU_RWVS_DIR", (VYR_BUILD_DIR + "/bundle/rwvs_ffp").c_str(), 1);
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
        m_window = SDL_CreateWindow("sectors", kSectorViewSize, kSectorViewSize, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr);
        startEngine(RWGPU_BACKEND_GL, m_window);
    }
    void TearDown() override
    {
        // The base class shuts the engine down first; the window it draws into is destroyed after
        // that.
        SectorScene::TearDown();
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Renders the sectors and returns the frame as read back, blue first. A copy with red and blue
    // exchanged is saved as a PNG for viewing.
    std::vector<uint8_t> frame(const char* png, RwRGBA back)
    {
        renderSectors(back);
        std::vector<uint8_t> px(kSectorViewSize * kSectorViewSize * 4, 0xCD);
        // The request comes before the frame is shown, the wait after it; the pixels are valid
        // once the wait has returned.
        unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, px.data(), 0);
        RwCameraShowRaster(m_camera, nullptr, 0);
        EXPECT_EQ(rwgpuReadbackWait(id), 1);
        std::vector<uint8_t> rgba(px);
        for (size_t i = 0; i < rgba.size(); i += 4)
            std::swap(rgba[i], rgba[i + 2]);
        EXPECT_NE(stbi_write_png((VYR_BUILD_DIR + "/" + png).c_str(), kSectorViewSize, kSectorViewSize, 4, rgba.data(),
                                 kSectorViewSize * 4),
                  0);
        return px;
    }
    // Red, green, blue of a pixel of the read-back (stored blue first).
    static std::array<int, 3> at(const std::vector<uint8_t>& px, int x, int y)
    {
        const uint8_t* p = &px[(size_t(y) * kSectorViewSize + x) * 4];
        return {p[2], p[1], p[0]};
    }
    // The columns a quarter and three quarters across what the two quads
    // cover on the middle row (the pixels that are not the background).
    static std::array<int, 2> sectorColumns(const std::vector<uint8_t>& px, const std::array<int, 3>& back)
    {
        // The limits start crossed. If nothing is drawn they stay at 64 and -1, the check below
        // fails, and the columns returned are 48 and 16, still inside the picture, so that the
        // caller can go on reading pixels.
        int x0 = kSectorViewSize, x1 = -1;
        for (int x = 0; x < kSectorViewSize; ++x)
            if (at(px, x, kSectorViewSize / 2) != back)
                x0 = std::min(x0, x), x1 = std::max(x1, x);
        EXPECT_LT(x0 + 8, x1) << "the quads cover the middle row";
        // The quads meet halfway, so these two columns fall well inside the left and the right
        // sector.
        return {x0 + (x1 - x0) / 4, x0 + 3 * (x1 - x0) / 4};
    }
    SDL_Window* m_window = nullptr;
};

TEST_F(SectorPipelineGl, TwoSectorsUnderADirectionalLightRenderLitAndWithoutTheLightFlagInTheirPrelightColours)
{
    ASSERT_NO_FATAL_FAILURE(loadWorld(twoSectorWorld(kSectorWorldPositions | kSectorWorldNormals | kSectorWorldLight)));
    addLight(LightDirectional, {0.8f, 0.4f, 0.2f, 1}, LightLightsWorld);
    addLight(LightAmbient, {0.1f, 0.2f, 0.3f, 1}, LightLightsWorld);
    std::vector<uint8_t> lit = frame("device_sectors_lit.png", {0, 0, 255, 255});
    EXPECT_EQ(m_rendered, 2);
    EXPECT_EQ(BgfxTnlRejections(), 0u);
    // Each half of what is drawn is one sector, both lit alike.
    const std::array<int, 2> columns = sectorColumns(lit, {0, 0, 255});
    for (int x : columns) {
        // The normals face the light, so directional and ambient simply add up: 0.8 + 0.1, 0.4 +
        // 0.2 and 0.2 + 0.3. The tolerance of 4 covers the rounding of normals and colours.
        const std::array<int, 3> c = at(lit, x, kSectorViewSize / 2);
        EXPECT_NEAR(c[0], 0.9 * 255, 4) << "x " << x;
        EXPECT_NEAR(c[1], 0.6 * 255, 4) << "x " << x;
        EXPECT_NEAR(c[2], 0.5 * 255, 4) << "x " << x;
    }
    EXPECT_EQ(at(lit, kSectorViewSize / 2, 1), (std::array<int, 3>{0, 0, 255})) << "the background above the quads";

    // The camera and the lights are kept for the second world, so they are taken out of the first
    // one before it is destroyed. The lights stay in m_lights and are added again below.
    RpWorldRemoveCamera(m_world, m_camera);
    for (RpLight* l : m_lights)
        RpWorldRemoveLight(m_world, l);
    RpWorldDestroy(m_world);
    m_world = nullptr;
    m_sectors.clear();
    ASSERT_NO_FATAL_FAILURE(
        loadWorld(twoSectorWorld(kSectorWorldPositions | kSectorWorldNormals | kSectorWorldPrelit)));
    for (RpLight* l : m_lights)
        RpWorldAddLight(m_world, l);
    std::vector<uint8_t> prelit = frame("device_sectors_prelit.png", {0, 0, 255, 255});
    EXPECT_EQ(m_lighting, 0u) << "the lights are not used without the world's light flag";
    // The columns found in the first frame still hold, because the second world has its quads in
    // the same places.
    for (int x : columns)
        EXPECT_EQ(at(prelit, x, kSectorViewSize / 2), (std::array<int, 3>{40, 200, 90})) << "red first, x " << x;
}

// One sector holding a 3 x 3 grid of vertices at z = 5, two triangles to a
// cell, its normals leaning out from the centre as bytes of 1/128.
vyr::tools::Bytes gridSectorWorld(uint32_t flags, std::array<RwV3d, 9>& positions, std::array<RwV3d, 9>& normals)
{
    StreamWorldSector s;
    for (int i = 0; i < 9; ++i) {
        // From (-2, -2) for vertex 0 to (2, 2) for vertex 8, with vertex 4 in the centre.
        positions[i] = RwV3d{float(i % 3 - 1) * 2.0f, float(i / 3 - 1) * 2.0f, 5.0f};
        // At vertex 8 this is (0.8, 0.8, -1) with a length of about 1.51, which is stored as the
        // bytes 68, 68 and -85. At the centre it is (0, 0, -1), stored as -128, the lowest value a
        // signed byte can hold.
        const RwV3d n{positions[i].x * 0.4f, positions[i].y * 0.4f, -1.0f};
        const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        std::array<uint8_t, 4> bytes{};
        const float lean[3] = {n.x / len, n.y / len, n.z / len};
        for (int k = 0; k < 3; ++k)
            bytes[size_t(k)] = uint8_t(int8_t(std::lround(lean[k] * 128.0f)));
        // The caller gets the normals as the bytes represent them, not the exact ones, so that the
        // reference starts from the same rounded values as the engine.
        normals[i] = RwV3d{int8_t(bytes[0]) / 128.0f, int8_t(bytes[1]) / 128.0f, int8_t(bytes[2]) / 128.0f};
        s.positions.push_back({positions[i].x, positions[i].y, positions[i].z});
        s.normals.push_back(bytes);
    }
    for (uint16_t r = 0; r < 2; ++r)
        for (uint16_t c = 0; c < 2; ++c) {
            // The first cell has a = 0, b = 1, d = 3 and e = 4. The reference comparison depends
            // on how the cells are divided, as colours are interpolated within triangles.
            const uint16_t a = uint16_t(r * 3 + c), b = uint16_t(a + 1), d = uint16_t(a + 3), e = uint16_t(a + 4);
            s.triangles.push_back({a, b, d, 0});
            s.triangles.push_back({b, e, d, 0});
        }
    s.tightInf = {-2, -2, 5};
    s.tightSup = {2, 2, 5};
    StreamWorld w;
    w.flags = flags;
    w.inf = {-2, -2, 4};
    w.sup = {2, 2, 6};
    w.materialEntries = {-1};
    vyr::tools::StreamMaterial white;
    white.surface = {1, 0, 1};
    w.materials = {white};
    // The root is itself a leaf, so the world has a single sector.
    w.root = StreamWorldNode::Leaf(s);
    return EngineStreamWriter().World(w);
}

TEST_F(SectorPipelineGl, ASectorLitByADirectionalAndAPointLightWithFogMatchesTheReference)
{
    std::array<RwV3d, 9> positions, normals;
    // Has to be set before loadWorld, which compares the number of sectors with it.
    m_expectedSectors = 1;
    ASSERT_NO_FATAL_FAILURE(loadWorld(
        gridSectorWorld(kSectorWorldPositions | kSectorWorldNormals | kSectorWorldLight, positions, normals)));
    // Fog starts at 2 and is complete at the far plane, which startEngine puts at 10.
    m_camera->fogPlane = 2.0f;
    m_fogColour = 0xFF4060A0;
    addLight(LightDirectional, {0.5f, 0.3f, 0.2f, 1}, LightLightsWorld);
    addLight(LightAmbient, {0.1f, 0.15f, 0.05f, 1}, LightLightsWorld);
    addLight(LightPoint, {0.3f, 0.5f, 0.6f, 1}, LightLightsWorld, {0, 0, 3}, 10.0f);
    std::vector<uint8_t> px = frame("device_sector_lit_fog.png", {0, 0, 0, 255});
    EXPECT_EQ(m_rendered, 1);
    EXPECT_EQ(m_lighting, 1u);
    EXPECT_EQ(BgfxTnlRejections(), 0u) << "no draw is rejected";
    EXPECT_EQ(enabledDeviceLights(), 2) << "the directional light from the world, the point light from the sector";

    // The same two lights as above in the form the reference takes: the directional one with its
    // direction along +z, the point light with its position and radius. The ambient colour is
    // handed over separately.
    const std::vector<LitReferenceLight> lights = {{3, {0.5f, 0.3f, 0.2f}, {0, 0, 1}, 0},
                                                   {1, {0.3f, 0.5f, 0.6f}, {0, 0, 3}, 10.0f}};
    // The share of the lit colour that remains at z = 5: 5 / 8 = 0.625, with the other 0.375 taken
    // from the fog colour. One value serves the whole grid because it lies at a single depth.
    const float fog = (10.0f - 5.0f) / (10.0f - 2.0f);
    const std::array<float, 3> fogColour = {0x40 / 255.0f, 0x60 / 255.0f, 0xA0 / 255.0f};
    std::array<std::array<float, 3>, 9> vertex;
    for (int i = 0; i < 9; ++i)
        vertex[i] = litReference(positions[i], normals[i], {0.1f, 0.15f, 0.05f}, lights, fog, fogColour);
    // Lighting is worked out at the nine vertices and interpolated between them, so the comparison
    // does the same instead of lighting single pixels.
    expectGouraudGrid(px, kSectorViewSize, vertex);
}

} // namespace
