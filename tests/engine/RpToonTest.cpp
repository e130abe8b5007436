// Toon rendering: inks, paints, the toon chunks with their checks, and the
// outline geometry (silhouettes, creases, batches) seen from a camera.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpLight.h"
#include "engine/RpMesh.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RpToon.h"
#include "engine/RpToonEdge.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RwCamera.h"
#include "engine/RwError.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"
#include "engine/RxPipeline.h"
#include "port/gpu/RwGpuStates.h"
#include "port/gpu/rwgpu.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tools/engine/EngineStreamWriter.h"

#if defined(VYR_ENGINE_TEST_DEVICE)
#include <SDL3/SDL.h>

#include "engine/RpPTank.h"
#include "engine/RpPrtAdv.h"
#include "engine/RpPrtStd.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "engine/RwIm3D.h"
#include "tests/support/VyrTestPaths.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxTnl.h"
#include "port/device/BgfxToonPipeline.h"
#include "port/gpu/rwgpu.h"
#endif

namespace {

// Drives outlines, toon chunks and toon bodies and mostly records what would be drawn; the two
// device tests at the end render with OpenGL and read the frame back. The Toon fixture sets a
// camera and installs toonTestObserve, which copies submitted batches into toonBatches, while
// ToonBody's tests log mesh draws in toonBodyLog. Both logs are globals, cleared before a pass
// that is to be judged alone. toonBuild derives faces and edges from a plain mesh, and the write
// and read helpers supply chunks to patch. Who holds inks, paints and toon data decides the
// teardown order.
struct ToonBatch {
    std::vector<RwV3d> positions;
    std::vector<uint32_t> colours;
    // Colour given for the whole batch; 0 when the vertices carry their own.
    uint32_t flatColour;
};
// Global because the batch callback is a plain function without a context argument. SetUp clears
// it, and tests clear it again between passes.
std::vector<ToonBatch> toonBatches;

// Copies the vertices out during the call, so the record does not depend on the renderer's buffer
// afterwards. A stride of 16 means a 12-byte position followed by a 4-byte colour; with another
// stride the position is read and the flat colour stands in for each vertex.
void toonTestObserve(const void* vertices, int32_t count, int32_t stride, uint32_t flatColour)
{
    ToonBatch b{{}, {}, flatColour};
    const auto* bytes = static_cast<const uint8_t*>(vertices);
    for (int32_t i = 0; i < count; ++i) {
        RwV3d p;
        std::memcpy(&p, bytes + i * stride, sizeof p);
        b.positions.push_back(p);
        uint32_t c = flatColour;
        if (stride == 16)
            std::memcpy(&c, bytes + i * stride + 12, 4);
        b.colours.push_back(c);
    }
    toonBatches.push_back(std::move(b));
}

// Fixture for outlines: a camera of 100 by 100 at (0, 0, -5), looking along +z and made current
// for the whole test, with the batch recorder installed.
class Toon : public EngineStarted
{
protected:
    void attachPlugins() override
    {
        ASSERT_TRUE(RpWorldPluginAttach());
        ASSERT_TRUE(RpToonPluginAttach());
    }
    void SetUp() override
    {
        EngineStarted::SetUp();
        if (!started)
            return;
        camera = RwCameraCreate();
        cameraFrame = RwFrameCreate();
        RwCameraSetFrame(camera, cameraFrame);
        camera->frameBuffer = RwRasterCreate(100, 100, 0, rwRASTERTYPECAMERA);
        RwCameraSetNearClipPlane(camera, 0.1f);
        RwCameraSetFarClipPlane(camera, 100.0f);
        placeCamera(RwV3d{0, 0, -5});
        // Set by hand in place of a camera update, as the outline passes are called outside one
        // and get no camera argument.
        RwEngineInstance->currentCamera = camera;
        toonBatches.clear();
        _rpToonEdgeRenderSetBatchCallBack(toonTestObserve);
    }
    void TearDown() override
    {
        if (started) {
            // The callback and the current camera are global state, reset before the objects go
            // and before the base class shuts the engine down.
            _rpToonEdgeRenderSetBatchCallBack(nullptr);
            RwEngineInstance->currentCamera = nullptr;
            RwRasterDestroy(camera->frameBuffer);
            RwCameraDestroy(camera);
            RwFrameDestroy(cameraFrame);
        }
        EngineStarted::TearDown();
    }
    // Resets the frame first, so positions are absolute and do not add up over calls. The view
    // direction stays +z.
    void placeCamera(RwV3d at)
    {
        RwFrameSetIdentity(cameraFrame);
        RwFrameTranslate(cameraFrame, &at, 1);
    }
    RwCamera* camera = nullptr;
    RwFrame* cameraFrame = nullptr;
};

// A mesh's toon data: triangles with outward face normals, edges found from
// shared triangle sides (crease edges first), outline normals pointing away
// from the centre.
struct ToonMesh {
    std::vector<RwV3d> points;
    std::vector<std::array<uint16_t, 3>> triangles;
};

ToonMesh toonCube()
{
    ToonMesh m;
    // The bits of i choose the signs of x, y and z: i = 5 is 101 in binary, giving (1, -1, 1).
    for (int i = 0; i < 8; ++i)
        m.points.push_back(RwV3d{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f});
    // Counter-clockwise seen from outside.
    const uint16_t quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    // A fan from the first corner, so the diagonals become edges as well: 12 cube edges and 6
    // diagonals make the 18 that the chunk test expects.
    for (const auto& q : quads) {
        m.triangles.push_back({q[0], q[1], q[2]});
        m.triangles.push_back({q[0], q[2], q[3]});
    }
    return m;
}

// Turns a plain mesh into toon data in one pass over the triangle sides. Edges are found as
// unordered vertex pairs, and the leading ones, as many as creases says, count as creases. The
// outline normals suit meshes centred on the origin. The caller owns the result until it is handed
// to a geometry.
RpToonGeo* toonBuild(const ToonMesh& m, int32_t inkSlots = 2, int32_t creases = 0)
{
    RpToonGeo* g = _rpToonGeoInit(static_cast<int32_t>(m.points.size()), static_cast<int32_t>(m.triangles.size()));
    // The map finds a side again, while the vector remembers the order in which sides first
    // appeared; the map alone would sort them by vertex number.
    std::map<std::pair<uint16_t, uint16_t>, RpToonEdge> found;
    std::vector<std::pair<uint16_t, uint16_t>> order;
    for (std::size_t t = 0; t < m.triangles.size(); ++t) {
        const auto& tri = m.triangles[t];
        std::copy(tri.begin(), tri.end(), g->triangles[t].vertIndex);
        const RwV3d& p0 = m.points[tri[0]];
        const RwV3d& p1 = m.points[tri[1]];
        const RwV3d& p2 = m.points[tri[2]];
        const RwV3d a{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z}, b{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
        // Cross product of two sides, not scaled to length 1. For the triangle 0, 2, 3 of the
        // cube: (0, 2, 0) x (2, 2, 0) = (0, 0, -4), pointing out of the side at z = -1.
        g->faceNormals[t] = RwV3d{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        for (int k = 0; k < 3; ++k) {
            const uint16_t u = tri[k], v = tri[(k + 1) % 3];
            // Orders the pair so that 3-5 and 5-3 meet in one entry. minmax returns references to
            // u and v, which is why they are named locals that outlive key.
            const auto key = std::minmax(u, v);
            auto it = found.find(key);
            if (it == found.end()) {
                // 0xFFFF stands for none: no second face yet and no linked edges. A border side
                // keeps its missing face, and the links stay empty in meshes built here.
                found[key] = RpToonEdge{
                    {key.first, key.second}, {static_cast<uint16_t>(t), 0xFFFF}, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}};
                order.push_back(key);
            } else {
                // The second triangle on the side completes the edge. A side may have two
                // triangles at most; a third would replace the second.
                it->second.face[1] = static_cast<uint16_t>(t);
            }
        }
    }
    _rpToonGeoSetEdges(g, static_cast<int32_t>(order.size()), creases, inkSlots);
    for (std::size_t e = 0; e < order.size(); ++e)
        g->edges[e] = found[order[e]];
    // A point at the origin has no direction and gets +z instead of a division by zero.
    for (std::size_t i = 0; i < m.points.size(); ++i) {
        RwV3d n = m.points[i];
        const float l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        g->extrusionVertexNormals[i] = l > 0 ? RwV3d{n.x / l, n.y / l, n.z / l} : RwV3d{0, 0, 1};
    }
    return g;
}

// An ink with known widths: thickness 1 gives width 0.01 and half width 0.005. The fields are
// written after the setter, so these values stand whatever it worked out. The caller owns the ink.
RpToonInk* toonInk(RwRGBA colour, float thickness = 1.0f)
{
    RpToonInk* ink = RpToonInkCreate();
    RpToonInkSetColor(ink, colour);
    RpToonInkSetOverallThickness(ink, thickness);
    ink->baseScale = 1.0f;
    ink->width = thickness / 100.0f;
    ink->halfWidth = ink->width / 2.0f;
    return ink;
}

int32_t toonQuadCount()
{
    std::size_t n = 0;
    for (const ToonBatch& b : toonBatches)
        n += b.positions.size();
    return static_cast<int32_t>(n / 4);
}

TEST_F(Toon, InksAndPaintsKeepTheirRules)
{
    RpToonInk* ink = RpToonInkCreate();
    EXPECT_STREQ(ink->name, "default ink name");
    EXPECT_EQ(ink->color.alpha, 255);
    // The name field holds 31 characters and the terminator, so the 40 are cut.
    RpToonInkSetName(ink, std::string(40, 'x').c_str());
    EXPECT_EQ(std::string(ink->name), std::string(31, 'x'));
    RpToonInkDestroy(ink);

    RpToonPaint* paint = RpToonPaintCreate();
    EXPECT_EQ(paint->type, RPTOON_PAINTTYPE_FLAT);
    RwTexture* texture = RwTextureCreate(nullptr);
    ASSERT_NE(texture, nullptr);
    RpToonPaintSetGradientTexture(paint, texture);
    EXPECT_EQ(paint->type, RPTOON_PAINTTYPE_TOONSHADE);
    // One reference for the test and one for the paint; taking the gradient away gives the second
    // back and makes the type flat again.
    EXPECT_EQ(texture->refCount, 2);
    EXPECT_EQ((texture->filterAddressing >> 8) & 0xFF, 0x33u);
    RpToonPaintSetGradientTexture(paint, nullptr);
    EXPECT_EQ(paint->type, RPTOON_PAINTTYPE_FLAT);
    EXPECT_EQ(texture->refCount, 1);
    RwTextureDestroy(texture);

    RpToonGeo* g = _rpToonGeoInit(3, 1);
    RpToonGeoSetPaint(g, paint);
    // g holds the paint now, so this drops the creator's reference without freeing it.
    RpToonPaintDestroy(paint);
    // If the old paint were released before the new one is taken, setting the same paint would
    // bring the count from 1 to 0 and free it.
    RpToonGeoSetPaint(g, paint); // the same paint again stays alive
    EXPECT_EQ(paint->refCount, 1);
    EXPECT_STREQ(g->paintName, "default paint name");
    _rpToonGeoDestroy(g);
}

TEST_F(Toon, AClosedMeshHasSilhouettesOnlyAtItsRim)
{
    RpToonGeo* g = toonBuild(toonCube());
    RpToonInk* ink = toonInk(RwRGBA{10, 20, 30, 255});
    RpToonGeoSetSilhouetteInk(g, ink);
    const ToonMesh cube = toonCube();
    // An edge counts when one of its faces looks at the camera and the other away. From z = -5 the
    // side at z = -1 is in front and its four neighbours are turned away; its diagonal has two
    // front faces and drops out.
    _rpToonBruteSilhouetteRenderOptimized(g, cube.points.data(), nullptr, false);
    ASSERT_EQ(toonBatches.size(), 1u);
    EXPECT_EQ(toonBatches[0].flatColour, _rpToonD3DColour(RwRGBA{10, 20, 30, 255}));
    // Seen straight on, only the four sides of the near face meet back faces.
    ASSERT_EQ(toonQuadCount(), 4);
    for (std::size_t q = 0; q < 4; ++q) {
        // Within a quad, vertices 0 and 1 lie on the edge, and 2 and 3 are the same ends pushed
        // out. Positions are in camera space: depth 4 is -1 minus the camera's -5.
        const RwV3d& v0 = toonBatches[0].positions[4 * q];
        const RwV3d& p0 = toonBatches[0].positions[4 * q + 2];
        EXPECT_FLOAT_EQ(v0.z, 4.0f);
        EXPECT_FLOAT_EQ(std::fabs(v0.x), 1.0f);
        EXPECT_FLOAT_EQ(std::fabs(v0.y), 1.0f);
        // Pushed out away from the middle, at the vertex's depth.
        EXPECT_GT(std::fabs(p0.x) + std::fabs(p0.y), 2.0f);
        EXPECT_EQ(p0.z, v0.z);
    }

    // From a corner three faces face the camera: six rim edges.
    toonBatches.clear();
    placeCamera(RwV3d{-6, -7, -8});
    _rpToonBruteSilhouetteRenderOptimized(g, cube.points.data(), nullptr, false);
    EXPECT_EQ(toonQuadCount(), 6);
    RpToonInkDestroy(ink);
    _rpToonGeoDestroy(g);
}

// The quad's four borders have one face each, and its diagonal joins two coplanar triangles that
// are both front or both back. The two camera positions look at it from either side.
TEST_F(Toon, OpenMeshBordersAreNeverSilhouettes)
{
    ToonMesh quad;
    quad.points = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    quad.triangles = {{0, 2, 1}, {0, 3, 2}};
    RpToonGeo* g = toonBuild(quad);
    RpToonInk* ink = toonInk(RwRGBA{0, 0, 0, 255});
    RpToonGeoSetSilhouetteInk(g, ink);
    for (float z : {-5.0f, 5.0f}) {
        placeCamera(RwV3d{0.3f, 0.2f, z});
        toonBatches.clear();
        _rpToonBruteSilhouetteRenderOptimized(g, quad.points.data(), nullptr, false);
        EXPECT_EQ(toonQuadCount(), 0) << z;
    }
    RpToonInkDestroy(ink);
    _rpToonGeoDestroy(g);
}

int toonOwnRenders = 0;

// Takes the place of the atomic's own render callback and returns the atomic, as a render callback
// does on success.
RpAtomic* toonTestOwnRender(RpAtomic* atomic)
{
    ++toonOwnRenders;
    return atomic;
}

TEST_F(Toon, EnabledAtomicsDrawThemselvesThenTheirOutlinesAtTheMorphedPositions)
{
    const ToonMesh cube = toonCube();
    RpGeometry* geometry = RpGeometryCreate(8, 12, GeometryPositions);
    ASSERT_NE(geometry, nullptr);
    ASSERT_GE(RpGeometryAddMorphTargets(geometry, 1), 0);
    for (int32_t i = 0; i < 8; ++i) {
        const RwV3d& p = cube.points[static_cast<std::size_t>(i)];
        geometry->morphTarget[0].verts[i] = p;
        // Target 1 is the cube at twice the size, so the near side lies at -1 in one target, at -2
        // in the other and at -1.5 halfway.
        geometry->morphTarget[1].verts[i] = RwV3d{2 * p.x, 2 * p.y, 2 * p.z};
    }
    RpToonGeo* g = toonBuild(cube);
    // From here g belongs to the geometry, which the atomic will hold; destroying the atomic at
    // the end releases them in turn.
    _rpToonGeometrySetToonGeo(geometry, g);
    RpToonInk* ink = RpToonInkCreate();
    RpToonGeoSetSilhouetteInk(g, ink);
    RpToonInkDestroy(ink);
    RpAtomic* atomic = RpAtomicCreate();
    RpAtomicSetGeometry(atomic, geometry, 0);
    RpGeometryDestroy(geometry);
    atomic->interpolator.startMorphTarget = 0;
    atomic->interpolator.endMorphTarget = 1;
    atomic->interpolator.position = 0.5f;
    atomic->interpolator.recipTime = 1.0f;
    // Set before enabling, because RpToonAtomicEnable saves the callback it finds and puts
    // ToonAtomicRender in its place.
    atomic->renderCallBack = toonTestOwnRender;

    ASSERT_EQ(RpToonAtomicEnable(atomic), 1);
    EXPECT_EQ(atomic->renderCallBack, ToonAtomicRender);
    EXPECT_EQ(g->defaultRenderCallback, toonTestOwnRender);
    EXPECT_EQ(RpQelToonEdgeTwoSideCallBack, ToonAtomicRender);
    EXPECT_EQ(RpQelToonDefaultCallBack, RpD3D9ToonFastSilhouetteAtomicRenderCallback);
    EXPECT_EQ(RpQelToonNotEdgeTwoSideCallBack, RpD3D9ToonFastNotSilhouetteAtomicRenderCallback);
    // Enabling again keeps the saved callback.
    ASSERT_EQ(RpToonAtomicEnable(atomic), 1);
    // Saving again would store ToonAtomicRender itself, and the draw would then call itself
    // without end.
    EXPECT_EQ(g->defaultRenderCallback, toonTestOwnRender);

    toonOwnRenders = 0;
    // One call runs the saved callback once and draws the outlines. The atomic has no frame, so
    // its positions count as world positions.
    atomic->renderCallBack(atomic);
    EXPECT_EQ(toonOwnRenders, 1);
    ASSERT_EQ(toonQuadCount(), 4);
    // Halfway between the two morph targets the near face lies at 1.5 from the middle.
    for (const RwV3d& v : toonBatches[0].positions)
        EXPECT_FLOAT_EQ(v.z, 3.5f);
    RpAtomicDestroy(atomic);
}

TEST_F(Toon, OutlinesOfAMorphingAtomicFollowWhatItsVertexBufferHolds)
{
    const ToonMesh cube = toonCube();
    RpGeometry* geometry = RpGeometryCreate(8, 12, GeometryPositions);
    ASSERT_NE(geometry, nullptr);
    ASSERT_GE(RpGeometryAddMorphTargets(geometry, 1), 0);
    for (int32_t i = 0; i < 8; ++i) {
        const RwV3d& p = cube.points[static_cast<std::size_t>(i)];
        geometry->morphTarget[0].verts[i] = p;
        geometry->morphTarget[1].verts[i] = RwV3d{2 * p.x, 2 * p.y, 2 * p.z};
    }
    // The pipeline draws meshes, and those are built from the triangles and their material when
    // the geometry is unlocked.
    RpMaterial* material = RpMaterialCreate();
    for (int32_t t = 0; t < 12; ++t) {
        const auto& tri = cube.triangles[static_cast<std::size_t>(t)];
        RpGeometryTriangleSetVertexIndices(geometry, &geometry->triangles[t], tri[0], tri[1], tri[2]);
        RpGeometryTriangleSetMaterial(geometry, &geometry->triangles[t], material);
    }
    ASSERT_EQ(RpGeometryUnlock(geometry), geometry);
    RpToonGeo* g = toonBuild(cube);
    _rpToonGeometrySetToonGeo(geometry, g);
    RpToonInk* ink = RpToonInkCreate();
    RpToonGeoSetSilhouetteInk(g, ink);
    RpToonInkDestroy(ink);
    RpAtomic* atomic = RpAtomicCreate();
    RpAtomicSetGeometry(atomic, geometry, 0);
    RpGeometryDestroy(geometry);
    RwFrame* frame = RwFrameCreate();
    RpAtomicSetFrame(atomic, frame);
    atomic->interpolator.startMorphTarget = 0;
    atomic->interpolator.endMorphTarget = 1;
    atomic->interpolator.position = 0.5f;
    atomic->interpolator.recipTime = 1.0f;
    atomic->renderCallBack = toonTestOwnRender;
    ASSERT_EQ(RpToonAtomicEnable(atomic), 1);
    // Runs the body's pipeline by itself, so the vertex buffer holds the positions at 0.5 before
    // the interpolator changes.
    ASSERT_NE(RxPipelineExecute(atomic->pipeline, atomic, 1), nullptr) << "instances the halfway positions";

    // The interpolator moves on after the draw; the outline keeps to the buffer.
    atomic->interpolator.position = 0.0f;
    // With the interpolator at 0 a fresh blend would give depth 4; 3.5 shows that the outline was
    // taken from the buffer.
    atomic->renderCallBack(atomic);
    ASSERT_EQ(toonQuadCount(), 4);
    for (const RwV3d& v : toonBatches[0].positions)
        EXPECT_FLOAT_EQ(v.z, 3.5f);
    // The frame belongs to the test, so it is detached before the atomic goes and destroyed after
    // it.
    RpAtomicSetFrame(atomic, nullptr);
    RpAtomicDestroy(atomic);
    RwFrameDestroy(frame);
    RpMaterialDestroy(material);
}

TEST_F(Toon, ThreeInkSlotsColourEachEdgeAndSkipEmptySlots)
{
    const ToonMesh cube = toonCube();
    RpToonGeo* g = toonBuild(cube, 3);
    RpToonInk* red = toonInk(RwRGBA{255, 0, 0, 255});
    RpToonInk* blue = toonInk(RwRGBA{0, 0, 255, 255});
    // Written straight into the slots without taking a reference, so the one from creation passes
    // to g and is given back when g is destroyed. Slot 0 stays empty.
    g->inks[1] = red;
    g->inks[2] = blue;
    int32_t redEdges = 0, emptyEdges = 0;
    for (int32_t e = 0; e < g->numEdges; ++e) {
        const RwV3d& a = cube.points[g->edges[e].v[0]];
        const RwV3d& b = cube.points[g->edges[e].v[1]];
        // True for the four sides of the near square and false for its diagonal, whose ends differ
        // in both x and y.
        const bool nearRim = a.z < 0 && b.z < 0 && (a.x == b.x || a.y == b.y);
        const bool empty = nearRim && a.x == b.x;
        // Slot 0 for the two upright rim edges, red for the two level ones, blue for the rest. No
        // blue should appear, since the rest are no silhouettes from here; the two red edges are
        // the quads expected.
        g->edgeInkIDs[e].inkId[0] = static_cast<uint8_t>(empty ? 0 : nearRim ? 1 : 2);
        emptyEdges += empty;
        redEdges += nearRim && !empty;
    }
    // The full pass looks up the ink of each edge, where the optimized one draws its batch in a
    // single flat colour.
    _rpToonBruteSilhouetteRender(g, cube.points.data(), nullptr, false);
    ASSERT_EQ(toonBatches.size(), 1u);
    EXPECT_EQ(toonBatches[0].flatColour, 0u);
    EXPECT_EQ(toonQuadCount(), 4 - emptyEdges);
    EXPECT_EQ(toonQuadCount(), redEdges);
    for (uint32_t c : toonBatches[0].colours)
        EXPECT_EQ(c, _rpToonD3DColour(RwRGBA{255, 0, 0, 255}));
    _rpToonGeoDestroy(g);
}

// Distance in the view plane between an edge's first end and its pushed copy, taken from the first
// quad of the batch. Depth is left out, as both have the same.
float toonTestPushDistance(const ToonBatch& b)
{
    const RwV3d& v = b.positions[0];
    const RwV3d& p = b.positions[2];
    return std::hypot(p.x - v.x, p.y - v.y);
}

// Batches 0 and 3 come from the optimized pass, 1 and 2 from the full one. Batch 1 matches batch 0
// because the initial vertex thicknesses change nothing; batch 2 doubles with them, and batch 3
// shows that the optimized pass does not look at them.
TEST_F(Toon, VertexThicknessWidensOnlyTheFullPass)
{
    const ToonMesh cube = toonCube();
    RpToonGeo* g = toonBuild(cube);
    RpToonInk* ink = toonInk(RwRGBA{0, 0, 0, 255});
    RpToonGeoSetSilhouetteInk(g, ink);
    _rpToonBruteSilhouetteRenderOptimized(g, cube.points.data(), nullptr, false);
    const float fast = toonTestPushDistance(toonBatches.at(0));
    _rpToonBruteSilhouetteRender(g, cube.points.data(), nullptr, false);
    EXPECT_FLOAT_EQ(toonTestPushDistance(toonBatches.at(1)), fast);
    for (int32_t i = 0; i < g->numVerts; ++i)
        g->vertexThicknesses[i] = 2.0f;
    _rpToonBruteSilhouetteRender(g, cube.points.data(), nullptr, false);
    EXPECT_NEAR(toonTestPushDistance(toonBatches.at(2)), 2.0f * fast, 1e-5f);
    _rpToonBruteSilhouetteRenderOptimized(g, cube.points.data(), nullptr, false);
    EXPECT_FLOAT_EQ(toonTestPushDistance(toonBatches.at(3)), fast);
    RpToonInkDestroy(ink);
    _rpToonGeoDestroy(g);
}

// Two crease edges 0-1 and 1-2 meeting at a right angle at vertex 1, on a
// flat fan facing the camera.
struct ToonCorner {
    ToonMesh mesh;
    RpToonGeo* g;
};

// Writes the toon data by hand, as toonBuild makes no links between edges. The triangle lies at z
// = depth, and its normal is set to point towards negative z, where the cameras stand. The caller
// destroys g.
ToonCorner toonCorner(float depth)
{
    ToonCorner c;
    c.mesh.points = {{0, 0, depth}, {1, 0, depth}, {1, 1, depth}};
    c.mesh.triangles = {{0, 1, 2}};
    c.g = _rpToonGeoInit(3, 1);
    std::copy(c.mesh.triangles[0].begin(), c.mesh.triangles[0].end(), c.g->triangles[0].vertIndex);
    c.g->faceNormals[0] = RwV3d{0, 0, -1};
    _rpToonGeoSetEdges(c.g, 2, 2, 2);
    // The four links come in pairs: first and second end for one side, then for the other. Edge 0
    // meets edge 1 at its second end, so entries 1 and 3 name edge 1; edge 1 meets edge 0 at its
    // first end, so its entries 0 and 2 name edge 0.
    c.g->edges[0] = RpToonEdge{{0, 1}, {0, 0xFFFF}, {0xFFFF, 1, 0xFFFF, 1}};
    c.g->edges[1] = RpToonEdge{{1, 2}, {0, 0xFFFF}, {0, 0xFFFF, 0, 0xFFFF}};
    // inkId[1] selects the ink of an edge as a crease, inkId[0] that of a silhouette; slot 1 is
    // where the tests put their ink.
    for (int e = 0; e < 2; ++e)
        c.g->edgeInkIDs[e].inkId[1] = 1;
    return c;
}

TEST_F(Toon, CreaseCornersJoinWithAMiterOutside)
{
    placeCamera(RwV3d{0.5f, 0.5f, -5});
    ToonCorner c = toonCorner(0.0f);
    RpToonInk* ink = toonInk(RwRGBA{0, 255, 0, 255});
    c.g->inks[1] = ink;
    // The silhouette pass runs before the crease calls in both crease tests, an order to keep in
    // new ones. It adds no quads of its own, since these edges have one face.
    _rpToonBruteSilhouetteRender(c.g, c.mesh.points.data(), nullptr, false);
    const float w = 0.1f;
    const RwV2d n{0, 1};
    // The arguments after the toon data are edge, side and end. Edge 1 joins at end 1 of edge 0;
    // end 0 is free.
    const RwV2d side0 = FindExtrusionOffsetForCreaseEdge(c.g, 0, 0, 1, w, &n, c.mesh.points.data());
    const RwV2d side1 = FindExtrusionOffsetForCreaseEdge(c.g, 0, 1, 1, w, &n, c.mesh.points.data());
    const float l0 = std::hypot(side0.x, side0.y), l1 = std::hypot(side1.x, side1.y);
    // Which side is the outer one is left open by sorting the lengths. At a right angle the miter
    // reaches w / cos 45 degrees = 0.1414 on the outside, against w = 0.1 on the inside.
    const float outer = std::max(l0, l1), inner = std::min(l0, l1);
    EXPECT_NEAR(outer, std::sqrt(2.0f) * w, 1e-5f);
    EXPECT_NEAR(inner, w, 1e-5f);
    // A missing neighbour leaves the plain normal offset.
    const RwV2d free = FindExtrusionOffsetForCreaseEdge(c.g, 0, 0, 0, w, &n, c.mesh.points.data());
    EXPECT_FLOAT_EQ(free.x, 0.0f);
    EXPECT_FLOAT_EQ(free.y, -w);

    toonBatches.clear();
    _rpToonCreaseRender(c.g, c.mesh.points.data(), nullptr);
    EXPECT_EQ(toonQuadCount(), 4);
    // The slot is emptied first because the ink has just the reference from its creation, which
    // RpToonInkDestroy gives back; g would otherwise release it as well.
    c.g->inks[1] = nullptr;
    _rpToonGeoDestroy(c.g);
    RpToonInkDestroy(ink);
}

TEST_F(Toon, CreasesNearTheCameraPlaneDrawNothing)
{
    // At distances 1 and 0.5 the corner is still beyond the near clip plane at 0.1, so the limit
    // is that of the outline code and not the clip plane. The same corner draws at distance 5.
    for (float cameraZ : {-1.0f, -0.5f}) {
        placeCamera(RwV3d{0.5f, 0.5f, cameraZ});
        ToonCorner c = toonCorner(0.0f);
        RpToonInk* ink = toonInk(RwRGBA{0, 255, 0, 255});
        c.g->inks[1] = ink;
        toonBatches.clear();
        _rpToonBruteSilhouetteRender(c.g, c.mesh.points.data(), nullptr, false);
        _rpToonCreaseRender(c.g, c.mesh.points.data(), nullptr);
        EXPECT_EQ(toonQuadCount(), 0) << cameraZ;
        c.g->inks[1] = nullptr;
        _rpToonGeoDestroy(c.g);
        RpToonInkDestroy(ink);
    }
}

TEST_F(Toon, MoreQuadsThanOneBatchHoldsAreDrawnInSeveral)
{
    const int32_t quads = 3001;
    _rpToonEdgeRenderPrepareSubmit(quads);
    for (int32_t q = 0; q < quads; ++q) {
        // x is the quad's number, exact as a float at this size, and serves to recognise the quad
        // later.
        const RwV3d a{static_cast<float>(q), 0, 1}, b{static_cast<float>(q), 1, 1};
        const RwV2d pa{static_cast<float>(q), 2}, pb{static_cast<float>(q), 3};
        _rpToonEdgeRenderAppendQuad(&a, &b, &pa, &pb, 0xFF00FF00u);
    }
    // Sends what is left after the full batch: 10000 vertices are 2500 quads, so 501 remain for
    // the second.
    _rpToonEdgeRenderSubmit();
    ASSERT_EQ(toonBatches.size(), 2u);
    EXPECT_EQ(toonBatches[0].positions.size(), 10000u);
    EXPECT_EQ(toonQuadCount(), quads);
    // Nothing lost or repeated between the batches.
    std::set<float> seen;
    // Looks at the first vertex of each quad. With 3001 quads in total, a repeated one would leave
    // the set short.
    for (const ToonBatch& batch : toonBatches)
        for (std::size_t i = 0; i < batch.positions.size(); i += 4)
            seen.insert(batch.positions[i].x);
    EXPECT_EQ(static_cast<int32_t>(seen.size()), quads);
}

// Writes the toon data to a stream that allocates its own buffer, copies the bytes and frees that
// buffer. Closing comes first, because it fills in start and length.
std::vector<uint8_t> toonTestWrite(const RpToonGeo* g)
{
    RwMemory memory{nullptr, 0};
    RwStream* s = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMWRITE, &memory);
    EXPECT_NE(_rpToonGeoWrite(g, s), nullptr);
    RwStreamClose(s, &memory);
    std::vector<uint8_t> bytes(memory.start, memory.start + memory.length);
    RwFree(memory.start);
    return bytes;
}

// Takes the bytes by value, since the stream wants a writable pointer and the buffer must last
// until it is closed. Their number is passed as the chunk's length and maxVertices as the most
// vertices accepted. Null means refused; otherwise the caller owns the result.
RpToonGeo* toonTestRead(std::vector<uint8_t> bytes, int32_t maxVertices)
{
    RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
    RwStream* s = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    RpToonGeo* g = _rpToonGeoRead(s, static_cast<int32_t>(bytes.size()), maxVertices);
    RwStreamClose(s, &memory);
    return g;
}

// Low byte first, the order in which the chunk stores its 16-bit values.
void toonTestPatch16(std::vector<uint8_t>& b, std::size_t at, uint16_t v)
{
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

TEST_F(Toon, ToonChunksAreCheckedBeforeUse)
{
    RpToonGeo* g = toonBuild(toonCube());
    std::strcpy(g->inkNames[0], "silhouette");
    const std::vector<uint8_t> good = toonTestWrite(g);
    ASSERT_EQ(static_cast<int32_t>(good.size()), _rpToonGeoStreamGetSize(g));
    // Taken before g is destroyed, because the places to patch are worked out from them.
    const int32_t T = g->numTriangles, V = g->numVerts;
    // For the cube (12 triangles, 8 vertices) the edges start at 12 + 72 + 32 + 8 = 124.
    const std::size_t edgesAt = 12 + 6 * T + 4 * V + 8;
    // Past 18 edges of 16 bytes, 12 bytes per triangle and per vertex, four more bytes and two
    // names of 32: 124 + 288 + 144 + 96 + 4 + 64 = 720.
    const std::size_t inkIdsAt = edgesAt + 16 * g->numEdges + 12 * T + 12 * V + 4 + 32 * g->inkCount;
    _rpToonGeoDestroy(g);

    RpToonGeo* read = toonTestRead(good, 8);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->numEdges, 18);
    EXPECT_STREQ(read->inkNames[0], "silhouette");
    EXPECT_EQ(read->inks[0], nullptr);
    _rpToonGeoDestroy(read);

    struct Case {
        const char* name;
        std::size_t at;
        uint16_t value;
        int32_t maxVertices;
    };
    // An edge record is eight 16-bit values, two vertices, two faces and four links, which gives
    // the offsets 2, 4 and 8. The values lie just beyond the ranges: vertices 0 to 7, faces 0 to
    // 11, edges 0 to 17, ink slots 0 and 1.
    const Case cases[] = {
        {"more vertices than the geometry", 0, 0, 7},
        {"triangle vertex", 12, 8, 8},
        {"edge vertex", edgesAt + 2, 9, 8},
        {"edge face", edgesAt + 4, 12, 8},
        {"edge link", edgesAt + 8, 18, 8},
        {"ink slot", inkIdsAt, 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bad = good;
        // Offset 0 means no change to the bytes; that row lowers the vertex limit instead.
        if (c.at)
            toonTestPatch16(bad, c.at, c.value);
        EXPECT_EQ(toonTestRead(bad, c.maxVertices), nullptr);
    }
    // Cut by one byte, within the triangles, and right after the version. The shorter length is
    // passed along with the bytes.
    for (std::size_t cut : {good.size() - 1, std::size_t{40}, std::size_t{4}}) {
        std::vector<uint8_t> shortened(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ(toonTestRead(shortened, 8), nullptr) << cut;
    }

    for (uint32_t version : {0xABCD0001u, 0xABCD0003u, 0u}) {
        std::vector<uint8_t> other = good;
        std::memcpy(other.data(), &version, 4);
        clearEngineError();
        EXPECT_EQ(toonTestRead(other, 8), nullptr);
        RwError error{};
        RwErrorGet(&error);
        EXPECT_EQ(error.errorCode, E_RW_BADVERSION);
    }
}

TEST_F(Toon, EdgeCachesFollowTheMeshSize)
{
    // More vertices and triangles than a 16-bit cache would hold are classified whole.
    RpToonGeo* g = _rpToonGeoInit(65536, 70000);
    ASSERT_NE(g, nullptr);
    // The points all sit together in front of the camera, so the normals alone decide which way a
    // face looks.
    std::vector<RwV3d> points(65536, RwV3d{0, 0, 0});
    for (int32_t t = 0; t < 70000; ++t) {
        g->triangles[t] = RpToonTriangle{{static_cast<uint16_t>(t % 65536), static_cast<uint16_t>((t + 1) % 65536),
                                          static_cast<uint16_t>((t + 2) % 65536)}};
        // Faces from 66000 on look away. Face 69999 cut to 16 bits would be 4463, which looks at
        // the camera, so a cache with short indices would give the wrong answer below.
        g->faceNormals[t] = RwV3d{0, 0, t < 66000 ? -1.0f : 1.0f};
    }
    _rpToonUpdateSilhouetteEdges(g, points.data(), nullptr);
    EXPECT_TRUE(_rpToonFaceIsFront(65999));
    EXPECT_FALSE(_rpToonFaceIsFront(69999));
    _rpToonGeoDestroy(g);
}

// A material's extension chunk holding one toon material chunk.
std::vector<uint8_t> toonMaterialChunk(uint32_t version, int32_t flag, bool withName, bool withExtra)
{
    auto put = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    std::vector<uint8_t> body;
    // Version and flag, then as asked a 32-byte name and a further value. With both that is 4 + 4
    // + 32 + 4 = 44 bytes.
    put(body, version);
    put(body, static_cast<uint32_t>(flag));
    if (withName) {
        const char name[32] = "toon paint";
        body.insert(body.end(), name, name + 32);
    }
    if (withExtra)
        put(body, 7);
    std::vector<uint8_t> ext;
    put(ext, rwID_EXTENSION);
    // The outer chunk covers the inner header of 12 bytes and the body: 56 for a body of 44.
    put(ext, static_cast<uint32_t>(body.size() + 12));
    put(ext, 0x1803FFFFu);
    put(ext, rwID_TOONPLUGIN);
    put(ext, static_cast<uint32_t>(body.size()));
    put(ext, 0x1803FFFFu);
    ext.insert(ext.end(), body.begin(), body.end());
    return ext;
}

// Hands the extension straight to the material plug-in registry, without a material chunk round
// it. False means that the data was refused.
bool toonReadMaterialChunk(RpMaterial* material, std::vector<uint8_t> ext)
{
    RwMemory memory{ext.data(), static_cast<uint32_t>(ext.size())};
    RwStream* s = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    const bool read = _rwPluginRegistryReadDataChunks(&materialTKList, s, material) != nullptr;
    RwStreamClose(s, &memory);
    return read;
}

TEST_F(Toon, MaterialChunksReadEveryVersionUpToTheirOwn)
{
    // One material serves all rows, so a row is read over what the row before left behind.
    RpMaterial* material = RpMaterialCreate();
    struct Case {
        const char* name;
        uint32_t version;
        int32_t flag;
        bool withName;
        bool withExtra;
        bool accepted;
    };
    // The flag tells whether a name follows, and the trailing value belongs to version 2. Leaving
    // it out there makes the chunk four bytes short, which is refused.
    const Case cases[] = {
        {"old, no paint", 0x67890001u, 0, false, false, true},
        {"old, paint", 0x67890001u, 1, true, false, true},
        {"current", 0x67890002u, 1, true, true, true},
        {"current without its value", 0x67890002u, 1, true, false, false},
        {"newer", 0x67890003u, 1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> ext = toonMaterialChunk(c.version, c.flag, c.withName, c.withExtra);
        EXPECT_EQ(toonReadMaterialChunk(material, ext), c.accepted);
        if (c.accepted) {
            RpToonMaterial* m = RpToonMaterialGetToonMaterial(material);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->overrideGeometryPaint, c.flag);
            EXPECT_STREQ(m->paintName, c.withName ? "toon paint" : "");
            EXPECT_EQ(m->extra, c.withExtra ? 7 : 0);
        }
    }
    RpMaterialDestroy(material);
}

// A refused toon geometry chunk leaves its text as the geometry text, a refused material chunk (the one that names
// the paint) as the paint text; an accepted one leaves both as they were. Each engine start begins with none.
TEST_F(Toon, RefusedChunksLeaveTheirTextsForTheCrashReport)
{
    RpToonGeo* built = toonBuild(toonCube());
    const std::vector<uint8_t> good = toonTestWrite(built);
    _rpToonGeoDestroy(built);
    RpMaterial* material = RpMaterialCreate();
    const std::string geometryText = "Incompatible toon geometry stream version: re-export required";
    const std::string paintText = "Incompatible toon material stream version: re-export required";
    struct Case {
        const char* name;
        bool geometry;
        uint32_t version;
        std::string geometryAfter, paintAfter;
    };
    // The rows build on each other: a text once set stays through later accepted chunks, so the
    // expected columns carry what earlier rows left.
    const Case cases[] = {
        {"good geometry", true, 0xABCD0002u, "", ""},
        {"older geometry", true, 0xABCD0001u, geometryText, ""},
        {"good material", false, 0x67890002u, geometryText, ""},
        {"newer material", false, 0x67890003u, geometryText, paintText},
        {"good geometry again", true, 0xABCD0002u, geometryText, paintText},
    };
    EXPECT_EQ(RpToonGetGeometryErrorText(), "");
    EXPECT_EQ(RpToonGetPaintErrorText(), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.geometry) {
            std::vector<uint8_t> bytes = good;
            std::memcpy(bytes.data(), &c.version, 4);
            RpToonGeo* read = toonTestRead(bytes, 8);
            EXPECT_EQ(read != nullptr, c.version == 0xABCD0002u);
            if (read)
                _rpToonGeoDestroy(read);
        } else {
            EXPECT_EQ(toonReadMaterialChunk(material, toonMaterialChunk(c.version, 1, true, true)),
                      c.version == 0x67890002u);
        }
        EXPECT_EQ(RpToonGetGeometryErrorText(), c.geometryAfter);
        EXPECT_EQ(RpToonGetPaintErrorText(), c.paintAfter);
    }
    RpMaterialDestroy(material);
}

// Fixture for drawing bodies: it attaches the material effects before toon and sets no camera or
// batch recorder. The tests install their own draw callbacks.
class ToonBody : public EngineStarted
{
protected:
    void attachPlugins() override
    {
        ASSERT_TRUE(RpWorldPluginAttach());
        ASSERT_TRUE(RpQelMatFxPluginAttach());
        ASSERT_TRUE(RpToonPluginAttach());
    }
};

// What the two callbacks below saw, in the order of the draws.
struct ToonBodyLog {
    std::vector<std::string> events;
    // Stage 0's second colour argument at the moment of a shaded draw; later state changes would
    // hide it.
    uint32_t stage0Arg2AtShade = 0;
};
ToonBodyLog toonBodyLog;

void toonBodyFlat(void*, const void*, uint32_t)
{
    toonBodyLog.events.push_back("flat");
}

// Registered as the materials' render callback, which the shaded mode uses. Returns its argument
// to report success.
void* toonBodyShade(void* params)
{
    toonBodyLog.events.push_back("shade");
    toonBodyLog.stage0Arg2AtShade = rwgpuGetShadow()->stage[0][RWGPU_TSS_COLORARG2];
    return params;
}

TEST_F(ToonBody, MeshesDrawInTheModeOfTheirPaint)
{
    // Two materials give two meshes, so the list can change mode in between.
    RpMaterial* a = RpMaterialCreate();
    RpMaterial* b = RpMaterialCreate();
    RpGeometry* geometry = RpGeometryCreate(4, 2, GeometryPositions);
    RpGeometryTriangleSetVertexIndices(geometry, &geometry->triangles[0], 0, 1, 2);
    RpGeometryTriangleSetVertexIndices(geometry, &geometry->triangles[1], 0, 2, 3);
    RpGeometryTriangleSetMaterial(geometry, &geometry->triangles[0], a);
    RpGeometryTriangleSetMaterial(geometry, &geometry->triangles[1], b);
    ASSERT_EQ(RpGeometryUnlock(geometry), geometry);
    ASSERT_EQ(geometry->mesh->numMeshes, 2);
    RpQelMaterialSetRenderCB(a, toonBodyShade);
    RpQelMaterialSetRenderCB(b, toonBodyShade);
    RpAtomic* atomic = RpAtomicCreate();
    RpAtomicSetGeometry(atomic, geometry, 0);
    RpToonGeo* g = _rpToonGeoInit(4, 2);
    _rpToonGeometrySetToonGeo(geometry, g);
    RpToonPaint* flat = RpToonPaintCreate();
    RpToonPaint* shaded = RpToonPaintCreate();
    // The type is forced without a gradient; such a paint has to fall back to flat.
    RpToonPaint* bare = RpToonPaintCreate();
    bare->type = RPTOON_PAINTTYPE_TOONSHADE;
    RwTexture* gradient = RwTextureCreate(nullptr);
    RpToonPaintSetGradientTexture(shaded, gradient);
    RwTextureDestroy(gradient);
    _rpToonSetMeshDrawCallBack(toonBodyFlat);

    struct Case {
        const char* name;
        RpToonPaint* paint;
        uint32_t flags;
        std::vector<std::string> events;
    };
    // Two events per row, one for each mesh, or none without a paint. Shading needs both a
    // gradient and the lit flag; lacking either, the meshes are drawn flat.
    const Case cases[] = {
        {"flat", flat, rpTOONRENDERLIT, {"flat", "flat"}},
        {"shaded", shaded, rpTOONRENDERLIT, {"shade", "shade"}},
        {"shaded, unlit", shaded, 0, {"flat", "flat"}},
        {"shaded without its gradient", bare, rpTOONRENDERLIT, {"flat", "flat"}},
        {"no paint", nullptr, rpTOONRENDERLIT, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RpToonGeoSetPaint(g, c.paint);
        toonBodyLog = {};
        _rpToonD3D9RenderCallback(nullptr, atomic, 1, c.flags);
        EXPECT_EQ(toonBodyLog.events, c.events);
    }

    // The second material's own paint turns the list from flat to shaded:
    // the flat close runs before the first shaded draw, the shaded close at the end.
    RpToonGeoSetPaint(g, flat);
    // Gives b its toon material, with the flag set that lets its own paint replace the geometry's.
    ASSERT_TRUE(toonReadMaterialChunk(b, toonMaterialChunk(0x67890002u, 1, true, true)));
    // Assigned without taking a reference, and therefore cleared again before the paints are
    // destroyed.
    RpToonMaterialGetToonMaterial(b)->paint = shaded;
    toonBodyLog = {};
    _rpToonD3D9RenderCallback(nullptr, atomic, 1, rpTOONRENDERLIT);
    EXPECT_EQ(toonBodyLog.events, (std::vector<std::string>{"flat", "shade"}));
    EXPECT_EQ(toonBodyLog.stage0Arg2AtShade, uint32_t{RWGPU_TA_DIFFUSE});
    EXPECT_EQ(rwgpuGetShadow()->stage[1][RWGPU_TSS_COLOROP], uint32_t{RWGPU_TOP_DISABLE});
    RpToonMaterialGetToonMaterial(b)->paint = nullptr;
    RpToonGeoSetPaint(g, nullptr);
    _rpToonSetMeshDrawCallBack(nullptr);
    RpToonPaintDestroy(flat);
    RpToonPaintDestroy(shaded);
    RpToonPaintDestroy(bare);
    RpAtomicDestroy(atomic);
    RpGeometryDestroy(geometry);
    RpMaterialDestroy(a);
    RpMaterialDestroy(b);
}

TEST_F(ToonBody, EnabledAtomicsDrawTheirBodyThroughTheToonPipelineOfTheDevice)
{
    RpMaterial* material = RpMaterialCreate();
    RpGeometry* geometry = RpGeometryCreate(4, 2, GeometryPositions);
    RpGeometryTriangleSetVertexIndices(geometry, &geometry->triangles[0], 0, 1, 2);
    RpGeometryTriangleSetVertexIndices(geometry, &geometry->triangles[1], 0, 2, 3);
    for (int t = 0; t < 2; ++t)
        RpGeometryTriangleSetMaterial(geometry, &geometry->triangles[t], material);
    ASSERT_EQ(RpGeometryUnlock(geometry), geometry);
    RpAtomic* atomic = RpAtomicCreate();
    RpAtomicSetGeometry(atomic, geometry, 0);
    RwFrame* frame = RwFrameCreate();
    RpAtomicSetFrame(atomic, frame);
    RpToonGeo* g = _rpToonGeoInit(4, 2);
    _rpToonGeometrySetToonGeo(geometry, g);
    RpToonPaint* flat = RpToonPaintCreate();
    RpToonGeoSetPaint(g, flat);
    // Enabling gives the atomic the toon pipeline, recognised below by its plug-in id and the name
    // of its node.
    ASSERT_EQ(RpToonAtomicEnable(atomic), 1);
    ASSERT_NE(atomic->pipeline, nullptr);
    EXPECT_EQ(atomic->pipeline->pluginId, uint32_t{rwID_TOONPLUGIN});
    EXPECT_NE(RxPipelineFindNodeByName(atomic->pipeline, "nodeD3D9AtomicAllInOne.csl", nullptr, nullptr), nullptr);
    _rpToonSetMeshDrawCallBack(toonBodyFlat);
    toonBodyLog = {};
    EXPECT_NE(RxPipelineExecute(atomic->pipeline, atomic, 1), nullptr);
    EXPECT_EQ(toonBodyLog.events, (std::vector<std::string>{"flat"})) << "one mesh of one material";
    _rpToonSetMeshDrawCallBack(nullptr);
    RpToonGeoSetPaint(g, nullptr);
    RpToonPaintDestroy(flat);
    RpAtomicSetFrame(atomic, nullptr);
    RpAtomicDestroy(atomic);
    RwFrameDestroy(frame);
    RpGeometryDestroy(geometry);
    RpMaterialDestroy(material);
}

// Vertex alpha goes on for a mesh whose prelit colours are not all opaque,
// as for a material that is not, and stays off otherwise.
TEST_F(ToonBody, PrelitAlphaOfAMeshRecordSwitchesVertexAlphaOn)
{
    struct Case {
        const char* name;
        uint8_t prelitAlpha;
        uint8_t materialAlpha;
        uint32_t vertexAlpha;
    };
    // Either source of alpha is enough by itself; 255 in both leaves the state at 0.
    const Case cases[] = {
        {"opaque", 255, 255, 0},
        {"prelit alpha", 128, 255, 1},
        {"material alpha", 255, 128, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RpMaterial* material = RpMaterialCreate();
        material->color.alpha = c.materialAlpha;
        RpGeometry* geometry = RpGeometryCreate(4, 2, GeometryPositions | GeometryPrelit);
        RpGeometryTriangleSetVertexIndices(geometry, &geometry->triangles[0], 0, 1, 2);
        RpGeometryTriangleSetVertexIndices(geometry, &geometry->triangles[1], 0, 2, 3);
        for (int t = 0; t < 2; ++t)
            RpGeometryTriangleSetMaterial(geometry, &geometry->triangles[t], material);
        // One vertex of four with the row's alpha is enough to mark the whole mesh.
        for (int v = 0; v < 4; ++v)
            geometry->preLitLum[v] = RwRGBA{200, 200, 200, v == 2 ? c.prelitAlpha : uint8_t{255}};
        ASSERT_EQ(RpGeometryUnlock(geometry), geometry);
        RpAtomic* atomic = RpAtomicCreate();
        RpAtomicSetGeometry(atomic, geometry, 0);
        RwFrame* frame = RwFrameCreate();
        RpAtomicSetFrame(atomic, frame);
        RpToonGeo* g = _rpToonGeoInit(4, 2);
        _rpToonGeometrySetToonGeo(geometry, g);
        RpToonPaint* flat = RpToonPaintCreate();
        RpToonGeoSetPaint(g, flat);
        ASSERT_EQ(RpToonAtomicEnable(atomic), 1);
        RwEngineInstance->device.renderStateSet(12, nullptr);
        EXPECT_NE(RxPipelineExecute(atomic->pipeline, atomic, 1), nullptr);
        uint32_t vertexAlpha = 7;
        RwEngineInstance->device.renderStateGet(12, &vertexAlpha);
        EXPECT_EQ(vertexAlpha, c.vertexAlpha);
        RpToonGeoSetPaint(g, nullptr);
        RpToonPaintDestroy(flat);
        RpAtomicSetFrame(atomic, nullptr);
        RpAtomicDestroy(atomic);
        RwFrameDestroy(frame);
        RpGeometryDestroy(geometry);
        RpMaterialDestroy(material);
    }
}

// A world of one sector (a triangle) carrying the given toon chunk.
RpWorld* toonSectorWorld(const std::vector<uint8_t>& toonChunk, uint32_t worldFlags = 0,
                         std::array<uint8_t, 4> materialColour = {255, 255, 255, 255})
{
    vyr::tools::StreamWorldSector sector;
    sector.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    sector.tightSup = {1, 1, 0};
    sector.triangles = {{0, 1, 2, 0}};
    sector.extensions = {vyr::tools::StreamExtension{rwID_TOONPLUGIN, toonChunk}};
    vyr::tools::StreamWorld w;
    w.flags = worldFlags;
    w.materialEntries = {-1};
    w.materials = {vyr::tools::StreamMaterial{}};
    w.materials[0].colour = materialColour;
    // The root is the sector itself, with no splitting node above it, which lets the tests cast
    // rootSector to a world sector.
    w.root = vyr::tools::StreamWorldNode::Leaf(sector);
    vyr::tools::Bytes bytes = vyr::tools::EngineStreamWriter().World(w);
    RwMemory memory{bytes.data(), static_cast<uint32_t>(bytes.size())};
    RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    // Stays null when the world is not found or its reading fails, which includes a toon chunk the
    // sector refuses.
    RpWorld* world = nullptr;
    if (RwStreamFindChunk(stream, rwID_WORLD, nullptr, nullptr))
        world = RpWorldStreamRead(stream);
    RwStreamClose(stream, &memory);
    return world;
}

TEST_F(ToonBody, WorldSectorsCarryTheirOwnToonDataInTheirChunks)
{
    RpToonGeo* g = _rpToonGeoInit(3, 1);
    ASSERT_NE(g, nullptr);
    g->triangles[0] = RpToonTriangle{{0, 1, 2}};
    std::strcpy(g->paintName, "sector paint");
    const std::vector<uint8_t> chunk = toonTestWrite(g);
    _rpToonGeoDestroy(g);

    RpWorld* world = toonSectorWorld(chunk);
    ASSERT_NE(world, nullptr);
    auto* sector = reinterpret_cast<RpWorldSector*>(world->rootSector);
    RpToonGeo* read = RpToonWorldSectorGetToonGeo(sector);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->parentWorldSector, sector);
    EXPECT_EQ(read->parentGeometry, nullptr);
    EXPECT_STREQ(read->paintName, "sector paint");
    EXPECT_EQ(RpToonWorldSectorGetToonGeo(nullptr), nullptr);
    RpWorldDestroy(world);

    std::vector<uint8_t> tooMany = chunk;
    // Byte 4 is the low byte of the vertex count, right after the version. One refused chunk makes
    // the whole world read fail.
    tooMany[4] = 4; // four vertices in a sector of three
    EXPECT_EQ(toonSectorWorld(tooMany), nullptr) << "the counts are held to the sector";
}

TEST_F(ToonBody, TheLightDirectionComesFromTheWorldsFirstDirectionalLightForAtomics)
{
    RwBBox box{{10, 10, 10}, {-10, -10, -10}};
    RpWorld* world = RpWorldCreate(&box);
    ASSERT_NE(world, nullptr);
    // Makes a directional light with the given flags in place of its initial ones, turned about y
    // on a frame of its own, and adds it to the world.
    auto light = [world](uint8_t flags, float turn) {
        RpLight* l = RpLightCreate(LightDirectional);
        l->object.object.objectFlags = flags;
        RwFrame* f = RwFrameCreate();
        const RwV3d axis{0, 1, 0};
        RwFrameRotate(f, &axis, turn, 0);
        RpLightSetFrame(l, f);
        RpWorldAddLight(world, l);
        return l;
    };
    // Lights join the front of the world's list: the last added comes first.
    RpLight* forAtomics = light(LightLightsAtomics, 90.0f);
    // First in the list but without the atomics flag. Taking it would give the unturned direction
    // (0, 0, 1) and not +x.
    RpLight* forWorld = light(LightLightsWorld, 0.0f);
    RpGeometry* geometry = RpGeometryCreate(3, 1, GeometryPositions);
    RpGeometryTriangleSetVertexIndices(geometry, &geometry->triangles[0], 0, 1, 2);
    ASSERT_EQ(RpGeometryUnlock(geometry), geometry);
    RpAtomic* atomic = RpAtomicCreate();
    RpAtomicSetGeometry(atomic, geometry, 0);
    _rpToonGeometrySetToonGeo(geometry, _rpToonGeoInit(3, 1));
    // Set by hand because the callback finds the lights through the current world and no camera
    // update runs here.
    RwEngineInstance->currentWorld = world;
    _rpToonD3D9RenderCallback(nullptr, atomic, 1, rpTOONRENDERLIT);
    RwEngineInstance->currentWorld = nullptr;
    // Turned 90 degrees about y the light's at vector is +x; no camera, so world space.
    EXPECT_NEAR(RpToonLightDirectionMatrix[0][0], 1.0f, 1e-5f);
    EXPECT_NEAR(RpToonLightDirectionMatrix[1][0], 0.0f, 1e-5f);
    EXPECT_NEAR(RpToonLightDirectionMatrix[2][0], 0.0f, 1e-5f);
    // Lights leave the world and let go of their frames before either is destroyed, and the world
    // goes last.
    for (RpLight* l : {forAtomics, forWorld}) {
        RwFrame* f = RpLightGetFrame(l);
        RpWorldRemoveLight(world, l);
        RpLightSetFrame(l, nullptr);
        RpLightDestroy(l);
        RwFrameDestroy(f);
    }
    RpAtomicDestroy(atomic);
    RpGeometryDestroy(geometry);
    RpWorldDestroy(world);
}

} // namespace

#if defined(VYR_ENGINE_TEST_DEVICE)
namespace {

// An emitter of ten particles at `at`, updated once so its tank holds them.
RpAtomic* toonFrameEmitter(RwV3d at)
{
    const int32_t codes[] = {0, 1, 6};
    const int32_t sizes[] = {72, 184, 72};
    RpPrtStdPropTab* t = RpPrtStdPropTabCreate(3, codes, sizes);
    RpPrtStdEmitterClass* e = RpPrtStdEClassStdSetupCB(RpPrtStdEClassSetPropTab(RpPrtStdEClassCreate(), t));
    RpPrtStdPropTabDestroy(t);
    RpAtomic* atomic = RpPrtStdAtomicCreate(e, nullptr);
    RpPrtStdEClassDestroy(e);
    if (atomic == nullptr)
        return nullptr;
    RpPrtStdEmitter* emitter = RpPrtStdAtomicGetEmitter(atomic);
    const int32_t pcodes[] = {0, 6, 1};
    const int32_t psizes[] = {16, 12, 12};
    RpPrtStdPropTab* pt = RpPrtStdPropTabCreate(3, pcodes, psizes);
    RpPrtStdParticleClass* p = RpPrtStdPClassStdSetupCB(RpPrtStdPClassSetPropTab(RpPrtStdPClassCreate(), pt));
    RpPrtStdPropTabDestroy(pt);
    RpPrtStdEmitterSetPClass(emitter, p, 16);
    RpPrtStdPClassDestroy(p);
    auto* basic = rpPrtStdProperty<RpPrtStdEmitterBasic>(emitter, RpPrtStdPropTabGetPropOffset(e->propTab, 1));
    basic->maxPrt = 16;
    basic->emtPrtEmit = 10;
    basic->prtLife = 10.0f;
    basic->emtEmitGap = 100.0f;
    basic->emtPos = at;
    // Spreads the particles along y alone, by up to 0.3 either way, so x and z stay those of the
    // given point.
    basic->emtSize = RwV3d{0, 0.3f, 0};
    float dt = 0.0f;
    RpPrtStdAtomicUpdate(atomic, &dt);
    return atomic;
}

// A particle as the frame shows it: a square facing the camera.
void toonFrameParticle(std::vector<RwIm3DVertex>& v, std::vector<RwImVertexIndex>& idx, const RwV3d& at,
                       uint32_t colour)
{
    const auto base = static_cast<RwImVertexIndex>(v.size());
    const float h = 0.4f;
    // Bit 0 of k picks the x side and bit 1 the y side. The index list makes the triangles 0 1 2
    // and 2 1 3, joined along 1-2.
    for (int k = 0; k < 4; ++k)
        v.push_back(
            RwIm3DVertex{{at.x + ((k & 1) ? h : -h), at.y + ((k & 2) ? h : -h), at.z}, {0, 0, -1}, colour, 0, 0});
    for (int k : {0, 1, 2, 2, 1, 3})
        idx.push_back(static_cast<RwImVertexIndex>(base + k));
}

// Outlines of a cube and the particles of an emitter, rendered headless on
// the OpenGL renderer and read back: ink lies just outside the cube's rim,
// the particles where the emitter put them, the clear colour elsewhere.
TEST(ToonOnGl, OutlinesAndParticlesLieWhereTheyBelong)
{
    setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
    SDL_Window* window = SDL_CreateWindow("toon", 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    RwBgfxSetBackend(RWGPU_BACKEND_GL);
    RwBgfxSetDisplaySize(64, 64);
    ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
    // Plug-ins have to be attached after RwEngineInit and before RwEngineOpen, because they extend
    // objects whose size is fixed at opening.
    ASSERT_TRUE(RpWorldPluginAttach() && RpPTankPluginAttach() && RpPrtStdPluginAttach() && RpToonPluginAttach());
    RwEngineOpenParams params{window};
    ASSERT_EQ(RwEngineOpen(&params), 1);
    ASSERT_EQ(RwEngineStart(), 1);
    RwCamera* camera = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    RwCameraSetFrame(camera, frame);
    const RwV3d back{0, 0, -5};
    RwFrameTranslate(frame, &back, 1);
    camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
    camera->depthBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPEZBUFFER);
    RwCameraSetNearClipPlane(camera, 0.1f);
    RwCameraSetFarClipPlane(camera, 50.0f);

    // The emitter puts its particles beside the cube.
    RpAtomic* particles = toonFrameEmitter(RwV3d{2.2f, 0, -1});
    ASSERT_NE(particles, nullptr);

    const ToonMesh cube = toonCube();
    RpToonGeo* g = toonBuild(cube, 3);
    RpToonInk* ink = toonInk(RwRGBA{255, 0, 0, 255});
    ink->width = 0.15f;
    g->inks[1] = ink;
    for (int32_t e = 0; e < g->numEdges; ++e)
        g->edgeInkIDs[e].inkId[0] = 1;

    RwRGBA clear{0, 0, 128, 255};
    ASSERT_NE(RwCameraClear(camera, &clear, rwCAMERACLEARIMAGE | rwCAMERACLEARZ), nullptr);
    ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
    RwEngineInstance->device.renderStateSet(20, reinterpret_cast<void*>(uintptr_t(1)));
    // Bodies and particles come first in a frame; the outlines follow them.
    {
        auto* link = rpPrtStdProperty<RpPrtStdEmitterTank>(
            RpPrtStdAtomicGetEmitter(particles),
            RpPrtStdPropTabGetPropOffset(RpPrtStdAtomicGetEmitter(particles)->emtClass->propTab, 6));
        RpPTankLockStruct lock{};
        RpPTankAtomicLock(link->pTank, &lock, rpPTANKDFLAGPOSITION, 0);
        std::vector<RwIm3DVertex> v;
        std::vector<RwImVertexIndex> idx;
        for (int32_t i = 0; i < link->numPrt; ++i)
            toonFrameParticle(v, idx, *reinterpret_cast<const RwV3d*>(lock.data + i * lock.stride), 0xFF00FF00u);
        ASSERT_FALSE(v.empty());
        ASSERT_NE(RwIm3DTransform(v.data(), static_cast<uint32_t>(v.size()), nullptr, rwIM3D_ALLOPAQUE), nullptr);
        ASSERT_EQ(RwIm3DRenderIndexedPrimitive(rwPRIMTYPETRILIST, idx.data(), static_cast<int32_t>(idx.size())), 1);
        RwIm3DEnd();
    }
    _rpToonEdgeRenderPushState();
    _rpToonBruteSilhouetteRender(g, cube.points.data(), nullptr, false);
    _rpToonEdgeRenderPopState();
    ASSERT_NE(RwCameraEndUpdate(camera), nullptr);
    // Filled with a pattern that is no expected colour, so pixels the readback leaves alone would
    // show.
    std::vector<uint8_t> px(64 * 64 * 4, 0xCD);
    // Requested before the raster is shown and waited for after it; px has to stay in place until
    // the wait returns.
    const unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, px.data(), 0);
    ASSERT_NE(RwCameraShowRaster(camera, nullptr, 0), nullptr);
    ASSERT_EQ(rwgpuReadbackWait(id), 1);

    RwImage* image = RwImageCreate(64, 64, 32);
    RwImageAllocatePixels(image);
    // The readback has blue first and red third, the image red first, so these two change places.
    for (int i = 0; i < 64 * 64; ++i) {
        image->cpPixels[4 * i + 0] = px[4 * i + 2];
        image->cpPixels[4 * i + 1] = px[4 * i + 1];
        image->cpPixels[4 * i + 2] = px[4 * i + 0];
        image->cpPixels[4 * i + 3] = px[4 * i + 3];
    }
    RtPNGImageWrite(image, (VYR_BUILD_DIR + "/tests/engine/toon_outlines_particles.png").c_str());
    RwImageDestroy(image);

    // Packs a pixel as alpha, red, green, blue: pure red ink reads 0xFFFF0000 and the clear colour
    // 0xFF000080.
    auto at = [&px](int x, int y) {
        const uint8_t* p = &px[(size_t(y) * 64 + size_t(x)) * 4];
        return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    };
    // Find the rim: the first inked row above the middle and the last below it.
    int top = -1, bottom = -1, left = -1, right = -1;
    // The four scans run from the borders inwards and keep the first ink pixel, so they find the
    // outer edge of the line; -1 remains if there is none.
    for (int y = 0; y < 32; ++y)
        if (top < 0 && at(32, y) == 0xFFFF0000u)
            top = y;
    for (int y = 63; y > 32; --y)
        if (bottom < 0 && at(32, y) == 0xFFFF0000u)
            bottom = y;
    for (int x = 0; x < 32; ++x)
        if (left < 0 && at(x, 32) == 0xFFFF0000u)
            left = x;
    // An ink pixel with a particle directly to its left is passed over.
    for (int x = 63; x > 32; --x)
        if (right < 0 && at(x, 32) == 0xFFFF0000u && at(x - 1, 32) != 0xFF00FF00u)
            right = x;
    EXPECT_GT(top, 12);
    EXPECT_LT(top, 28);
    // The rim is square about the middle (within the half-pixel of rasterisation).
    EXPECT_NEAR(63 - bottom, top, 1);
    EXPECT_NEAR(left, top, 1);
    EXPECT_NEAR(63 - right, top, 1);
    // Ink only outside the rim: the cube's middle keeps the clear colour (no body is drawn), as do the corners.
    EXPECT_EQ(at(32, 32), 0xFF000080u);
    EXPECT_EQ(at(32, top + 8), 0xFF000080u);
    EXPECT_EQ(at(1, 1), 0xFF000080u);
    EXPECT_EQ(at(62, 62), 0xFF000080u);
    // The particles sit beside the cube at mid-height, on the side of the camera's right axis.
    int green = 0, greenOutside = 0;
    for (int x = 0; x < 64; ++x)
        if (at(x, 32) == 0xFF00FF00u) {
            ++green;
            // Two pixels of margin beyond the rim: the later comparison with green requires the
            // particles in this row to stand clear of the cube.
            greenOutside += x < left - 2 || x > right + 2;
        }
    EXPECT_GT(green, 0);
    EXPECT_EQ(greenOutside, green);
    EXPECT_EQ(at(13, 5), 0xFF000080u);

    g->inks[1] = nullptr;
    RpToonInkDestroy(ink);
    _rpToonGeoDestroy(g);
    RpAtomicDestroy(particles);
    RwRasterDestroy(camera->frameBuffer);
    RwRasterDestroy(camera->depthBuffer);
    camera->frameBuffer = camera->depthBuffer = nullptr;
    RwCameraSetFrame(camera, nullptr);
    RwCameraDestroy(camera);
    RwFrameDestroy(frame);
    // Stop, Close and Term undo Start, Open and Init in reverse; the window the engine was opened
    // with is destroyed after them.
    EXPECT_EQ(RwEngineStop(), 1);
    EXPECT_EQ(RwEngineClose(), 1);
    EXPECT_EQ(RwEngineTerm(), 1);
    _rwDeviceSetEntry(nullptr);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A world sector with toon data drawn through the toon world-sector pipeline
// of the device on the OpenGL renderer: its flat paint shows the material
// colour (the world modulates by it) wherever the sector covers; without a
// paint the sector draws nothing.
TEST(ToonOnGl, AWorldSectorDrawsItsFlatBodyThroughTheToonSectorPipeline)
{
    setenv("RWGPU_FFP_PS_DIR", (VYR_BUILD_DIR + "/bundle").c_str(), 1);
    setenv("RWGPU_RWVS_DIR", (VYR_BUILD_DIR + "/bundle/rwvs_ffp").c_str(), 1);
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
    SDL_Window* window = SDL_CreateWindow("toon sector", 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    RwBgfxSetBackend(RWGPU_BACKEND_GL);
    RwBgfxSetDisplaySize(64, 64);
    ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
    ASSERT_TRUE(RpWorldPluginAttach() && RpToonPluginAttach());
    RwEngineOpenParams params{window};
    ASSERT_EQ(RwEngineOpen(&params), 1);
    ASSERT_EQ(RwEngineStart(), 1);

    RpToonGeo* written = _rpToonGeoInit(3, 1);
    written->triangles[0] = RpToonTriangle{{0, 1, 2}};
    const std::vector<uint8_t> chunk = toonTestWrite(written);
    _rpToonGeoDestroy(written);
    constexpr uint32_t positionsAndModulate = 0x02 | 0x40;
    RpWorld* world = toonSectorWorld(chunk, positionsAndModulate, {200, 60, 30, 255});
    ASSERT_NE(world, nullptr);
    auto* sector = reinterpret_cast<RpWorldSector*>(world->rootSector);
    RpToonGeo* g = RpToonWorldSectorGetToonGeo(sector);
    ASSERT_NE(g, nullptr);
    RxPipeline* pipeline = BgfxToonWorldSectorPipelineCreate();
    ASSERT_NE(pipeline, nullptr);
    EXPECT_EQ(pipeline->pluginId, uint32_t{rwID_TOONPLUGIN});
    EXPECT_NE(RxPipelineFindNodeByName(pipeline, "nodeD3D9WorldSectorAllInOne.csl", nullptr, nullptr), nullptr);
    // Set on the sector by hand, so the test also takes it off again and destroys it before the
    // world goes.
    sector->pipeline = pipeline;

    RwCamera* camera = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    RwCameraSetFrame(camera, frame);
    // Over the inside of the triangle at a distance of 2, so both the body and the background are
    // in view.
    const RwV3d back{0.3f, 0.3f, -2};
    RwFrameTranslate(frame, &back, 1);
    camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
    camera->depthBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPEZBUFFER);
    RwCameraSetNearClipPlane(camera, 0.1f);
    RwCameraSetFarClipPlane(camera, 50.0f);
    RpWorldAddCamera(world, camera);

    RwRGBA clear{0, 0, 128, 255};
    // Renders the sector once and counts the pixels of each colour. EXPECT is used because ASSERT
    // returns without a value and cannot stand in a function that returns one.
    auto draw = [&] {
        std::vector<uint8_t> px(64 * 64 * 4, 0xCD);
        EXPECT_NE(RwCameraClear(camera, &clear, rwCAMERACLEARIMAGE | rwCAMERACLEARZ), nullptr);
        EXPECT_NE(RwCameraBeginUpdate(camera), nullptr);
        RwEngineInstance->device.renderStateSet(20, reinterpret_cast<void*>(uintptr_t(1)));
        EXPECT_EQ(RpWorldSectorRender(sector), sector);
        EXPECT_NE(RwCameraEndUpdate(camera), nullptr);
        const unsigned id = rwgpuReadback(RWGPU_BACK_BUFFER, nullptr, px.data(), 0);
        EXPECT_NE(RwCameraShowRaster(camera, nullptr, 0), nullptr);
        EXPECT_EQ(rwgpuReadbackWait(id), 1);
        std::map<uint32_t, int> colours; // alpha, red, green, blue
        for (size_t i = 0; i < px.size(); i += 4)
            ++colours[(uint32_t(px[i + 3]) << 24) | (uint32_t(px[i + 2]) << 16) | (uint32_t(px[i + 1]) << 8) | px[i]];
        return colours;
    };

    RpToonPaint* flat = RpToonPaintCreate();
    RpToonGeoSetPaint(g, flat);
    std::map<uint32_t, int> painted = draw();
    EXPECT_EQ(BgfxTnlRejections(), 0u);
    // Exactly two colours, with no blended ones at the rim. The size is checked before the
    // lookups, since [] adds a missing colour to the map with 0.
    EXPECT_EQ(painted.size(), 2u) << "the clear colour and the body's";
    EXPECT_GT(painted[0xFFC83C1Eu], 100) << "the material colour covers the sector";
    EXPECT_GT(painted[0xFF000080u], 100);

    RpToonGeoSetPaint(g, nullptr);
    std::map<uint32_t, int> bare = draw();
    EXPECT_EQ(bare, (std::map<uint32_t, int>{{0xFF000080u, 64 * 64}})) << "no paint, no body";

    RpToonPaintDestroy(flat);
    RpWorldRemoveCamera(world, camera);
    sector->pipeline = nullptr;
    _rxPipelineDestroy(pipeline);
    RpWorldDestroy(world);
    RwRasterDestroy(camera->frameBuffer);
    RwRasterDestroy(camera->depthBuffer);
    camera->frameBuffer = camera->depthBuffer = nullptr;
    RwCameraSetFrame(camera, nullptr);
    RwCameraDestroy(camera);
    RwFrameDestroy(frame);
    EXPECT_EQ(RwEngineStop(), 1);
    EXPECT_EQ(RwEngineClose(), 1);
    EXPECT_EQ(RwEngineTerm(), 1);
    _rwDeviceSetEntry(nullptr);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
#endif
