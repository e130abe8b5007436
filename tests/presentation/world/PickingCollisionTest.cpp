// Picking and the collision queries over a small world of panels: placed
// objects hit exactly, characters through their (enlarged) spheres and then
// their polygons; heights from the highest collision object; the follow
// camera kept short of walls.
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpCollision.h"
#include "engine/RpGeometry.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/world/QelCollisionQuery.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/QelPicking.h"
#include "presentation/world/weather/QelPLWeatherController.h"
#include "presentation/world/weather/QelPLWeatherParticle.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "tests/engine/SceneModelFixture.h"

namespace {

class PickingCollisionTest : public SceneEngine
{
protected:
    void attachPlugins() override
    {
        SceneEngine::attachPlugins();
        ASSERT_TRUE(RpQelAtomicPluginAttach());
        ASSERT_TRUE(RpCollisionPluginAttach());
    }
    void SetUp() override
    {
        SceneEngine::SetUp();
        if (IsSkipped())
            return;
        CQelPLGlobal::Init();
        RwBBox box{{200, 200, 200}, {-200, -200, -200}};
        world = RpWorldCreate(&box);
        ASSERT_NE(world, nullptr);
        CQelPLGlobal::SetActiveWorld(world);
        camera = RwCameraCreate();
        RwCameraSetFrame(camera, RwFrameCreate());
        camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
        RwCameraSetFarClipPlane(camera, 1000.0f);
        placeCamera(RwV3d{0, 0, -20});
        ASSERT_EQ(picking.Create(), 1);
    }
    void TearDown() override
    {
        if (world != nullptr) {
            for (RpClump* c : clumps) {
                RpWorldRemoveClump(world, c);
                RpClumpDestroy(c);
            }
            RpWorldDestroy(world);
        }
        if (camera != nullptr) {
            RwRasterDestroy(camera->frameBuffer);
            camera->frameBuffer = nullptr;
            RwFrame* frame = RwCameraGetFrame(camera);
            RwCameraSetFrame(camera, nullptr);
            RwFrameDestroy(frame);
            RwCameraDestroy(camera);
        }
        picking.Delete();
        CQelPLGlobal::SetActiveWorld(nullptr);
        SceneEngine::TearDown();
    }
    void placeCamera(const RwV3d& at)
    {
        RwFrameTranslate(RwCameraGetFrame(camera), &at, CombineReplace);
        _rwFrameSyncDirty();
    }
    // A square panel of half-size h centred on c, facing n (one of the axes), owned by `owner`.
    RpAtomic* panel(const RwV3d& c, const RwV3d& n, float h, CQelPLEntity* owner, uint32_t flags)
    {
        RwV3d u, v;
        if (n.y > 0.5f)
            u = {0, 0, 1}, v = {1, 0, 0};
        else if (n.z > 0.5f)
            u = {1, 0, 0}, v = {0, 1, 0};
        else
            u = {0, 1, 0}, v = {1, 0, 0}; // facing -z
        RpClump* clump = RpClumpCreate();
        RwFrame* frame = RwFrameCreate();
        RpClumpSetFrame(clump, frame);
        RpAtomic* atomic = RpAtomicCreate();
        RpGeometry* g = RpGeometryCreate(4, 2, GeometryPositions);
        RwV3d* p = g->morphTarget[0].verts;
        auto at = [&](float a, float b) {
            return RwV3d{c.x + (u.x * a + v.x * b) * h, c.y + (u.y * a + v.y * b) * h, c.z + (u.z * a + v.z * b) * h};
        };
        p[0] = at(-1, -1);
        p[1] = at(1, -1);
        p[2] = at(-1, 1);
        p[3] = at(1, 1);
        RpGeometryTriangleSetVertexIndices(g, &g->triangles[0], 0, 1, 2);
        RpGeometryTriangleSetVertexIndices(g, &g->triangles[1], 2, 1, 3);
        g->morphTarget[0].boundingSphere = RwSphere{c, h * 1.4143f};
        RpAtomicSetGeometry(atomic, g, 0);
        RpGeometryDestroy(g);
        atomic->object.object.objectFlags |= AtomicCollisionTest;
        RpAtomicSetFrame(atomic, frame);
        RpClumpAddAtomic(clump, atomic);
        RpQelAtomicSetData(atomic, owner);
        RpQelAtomicSetFlag(atomic, flags);
        RpWorldAddClump(world, clump);
        clumps.push_back(clump);
        _rwFrameSyncDirty();
        return atomic;
    }
    // A character seen head-on, its panel of half-size h facing the camera.
    CQelPLCharacter& character(const RwV3d& c, float h, RpAtomic** ppAtomic = nullptr)
    {
        CQelPLCharacter& made = characters.emplace_back();
        RpAtomic* a = panel(c, RwV3d{0, 0, -1}, h, &made, 0);
        if (ppAtomic != nullptr)
            *ppAtomic = a;
        return made;
    }
    CQelPLObject& object()
    {
        CQelPLObject& made = objects.emplace_back();
        made.SetFlags(made.GetFlags() | QEL_PLEFLAG_COLLISION);
        return made;
    }
    int pickCentre(_SWorldPickInfo& info, float dist = 500.0f)
    {
        RwV2d centre{32, 32};
        return picking.Pick(camera, world, centre, dist, info);
    }

    RpWorld* world = nullptr;
    RwCamera* camera = nullptr;
    CQelPicking picking;
    std::vector<RpClump*> clumps;
    // Pool-less storage: the entities' own operator new takes from pools this test does not open.
    std::deque<CQelPLCharacter> characters;
    std::deque<CQelPLObject> objects;
};

constexpr RwV3d kFacingCamera{0, 0, -1};

TEST_F(PickingCollisionTest, AScreenPickHitsTheObjectOrTheCharacterInFront)
{
    CQelPLObject& wall = object();
    RpAtomic* wallAtomic = panel(RwV3d{0, 0, 10}, kFacingCamera, 3, &wall, 0x1000);
    _SWorldPickInfo info;
    ASSERT_EQ(pickCentre(info), 1);
    EXPECT_EQ(info.pPLEntity, &wall);
    EXPECT_EQ(info.pAtomic, wallAtomic);
    EXPECT_NEAR(info.vPickPos.z, 10.0f, 1e-3f);
    EXPECT_NEAR(info.fMinDist, 30.0f, 0.1f);
    _SWorldPickInfo again;
    ASSERT_EQ(pickCentre(again), 1) << "the pool recycles its records";
    EXPECT_EQ(again.pPLEntity, &wall);

    // A character in front of the wall: its polygon is hit, so it wins whatever the order.
    CQelPLCharacter& hero = character(RwV3d{0, 0, 0}, 1.0f);
    ASSERT_EQ(pickCentre(info), 1);
    EXPECT_EQ(info.pPLEntity, &hero);
    // Excluding characters picks the object behind.
    info.bCharacterExclusion = 1;
    ASSERT_EQ(pickCentre(info), 1);
    EXPECT_EQ(info.pPLEntity, &wall);

    // Outside the raster nothing is picked and the record is left alone.
    RwV2d edge{64, 10};
    info.pPLEntity = nullptr;
    EXPECT_EQ(picking.Pick(camera, world, edge, 500.0f, info), 0);
    EXPECT_EQ(info.pPLEntity, nullptr);
    EXPECT_EQ(picking.Pick(nullptr, world, edge, 500.0f, info), 0);
}

TEST_F(PickingCollisionTest, DistantCharactersAreTestedWithEnlargedSpheres)
{
    RpAtomic* farAtomic = nullptr;
    CQelPLCharacter& far = character(RwV3d{1.5f, 0, 10}, 0.5f, &farAtomic); // 30 units from the camera
    far.SetFlags(far.GetFlags() | 0x40000);
    const float own = RpAtomicGetWorldBoundingSphere(farAtomic)->radius;
    picking.m_vRayStart = RwV3d{0, 0, -20};
    EXPECT_FLOAT_EQ(CQelPicking::ResizeBoundingSphereCB(farAtomic, &picking)->radius, 1.8f);
    EXPECT_FLOAT_EQ(picking.m_fResizeRadius, 1.8f);
    picking.m_vRayStart = RwV3d{0, 0, 7};
    EXPECT_FLOAT_EQ(CQelPicking::ResizeBoundingSphereCB(farAtomic, &picking)->radius, own) << "3 units away";

    // The ray misses its polygon but crosses the enlarged sphere: with an own radius under 2.6 at 30
    // units it is accepted.
    _SWorldPickInfo info;
    ASSERT_EQ(pickCentre(info), 1);
    EXPECT_EQ(info.pPLEntity, &far);
    far.SetFlags(far.GetFlags() & ~0x40000u);
    EXPECT_EQ(pickCentre(info), 0) << "its own sphere lies off the ray";
}

TEST_F(PickingCollisionTest, WithoutAPolygonHitTheDistanceBandsDecide)
{
    // Spheres crossed by the ray, polygons missed: a character 7 units away.
    CQelPLCharacter& small = character(RwV3d{0.9f, 0, -13}, 0.8f); // own radius 1.13 < 1.5
    _SWorldPickInfo info;
    ASSERT_EQ(pickCentre(info), 1);
    EXPECT_EQ(info.pPLEntity, &small);
    small.SetVisible(0);
    CQelPLCharacter& big = character(RwV3d{1.45f, 0, -13}, 1.42f); // own radius 2.0
    (void)big;
    EXPECT_EQ(pickCentre(info), 0) << "radius 2.0 is too big at 7 units";
    CQelPLCharacter& near = character(RwV3d{0.9f, 0, -17}, 0.8f);
    big.SetVisible(0);
    (void)near;
    EXPECT_EQ(pickCentre(info), 0) << "never within 5 units";
}

TEST_F(PickingCollisionTest, SixCharactersLeaveFiveAndThePickingOrderComesFirst)
{
    // Six characters crossed by the ray but never on their polygons, then an object far behind.
    for (int i = 0; i < 6; ++i)
        character(RwV3d{0.9f, 0, static_cast<float>(-12 + 2 * i)}, 0.8f);
    CQelPLObject& wall = object();
    panel(RwV3d{0, 0, 100}, kFacingCamera, 3, &wall, 0x1000);
    _SWorldPickInfo info;
    ASSERT_EQ(pickCentre(info), 1);
    EXPECT_EQ(info.pPLEntity, &characters[0]);
    EXPECT_EQ(picking.m_pPickEntityList->m_vecInfo.size(), 5u) << "the object after the sixth is dropped too";
    // A higher picking order goes first.
    characters[3].SetPickingOrder(5);
    ASSERT_EQ(pickCentre(info), 1);
    EXPECT_EQ(info.pPLEntity, &characters[3]);
}

TEST_F(PickingCollisionTest, ObjectLinesFindTheObjectCrossed)
{
    CQelPLObject& wall = object();
    panel(RwV3d{0, 0, 10}, kFacingCamera, 3, &wall, 0);
    _SWorldPickInfo info;
    info.fMinDist = 100.0f;
    EXPECT_EQ(Collision_WorldIntersectionObject(RwLine{{0, 0, 0}, {0, 0, 50}}, &info), 1);
    EXPECT_EQ(info.pPLEntity, &wall);
    EXPECT_NEAR(info.fMinDist, 10.0f, 1e-4f);
    _SWorldPickInfo target;
    target.fMinDist = 100.0f;
    EXPECT_EQ(Collision_WorldIntersectionObjectForTarget(RwLine{{0, 0, 0}, {0, 0, 50}}, &target), 0)
        << "not collision geometry";
    _SWorldPickInfo shortLine;
    shortLine.fMinDist = 5.0f;
    EXPECT_EQ(Collision_WorldIntersectionObject(RwLine{{0, 0, 0}, {0, 0, 50}}, &shortLine), 0);
}

TEST_F(PickingCollisionTest, HeightsComeFromTheHighestCollisionObject)
{
    CQelPLObject& low = object();
    CQelPLObject& high = object();
    CQelPLObject& plain = object();
    plain.SetFlags(plain.GetFlags() & ~QEL_PLEFLAG_COLLISION);
    const RwV3d up{0, 1, 0};
    RpAtomic* lowAtomic = panel(RwV3d{0, 1, 0}, up, 2, &low, 0x1000);
    RpAtomic* highAtomic = panel(RwV3d{0, 3, 0}, up, 2, &high, 0x1000);
    panel(RwV3d{0, 5, 0}, up, 2, &plain, 0x1000);
    (void)lowAtomic;
    _SWorldIntersect data{};
    RwLine down{{0.5f, 10, 0.5f}, {0.5f, -10, 0.5f}};
    ASSERT_EQ(Collision_WorldIntersectionLineTopDown(down, data), 1);
    EXPECT_EQ(data.pAtomic, highAtomic);
    EXPECT_NEAR(data.vCollPos.y, 3.0f, 1e-4f);
    EXPECT_NEAR(data.vNormal.y, 1.0f, 1e-5f);
    // A start below every surface finds nothing.
    RwLine below{{0.5f, -1, 0.5f}, {0.5f, -10, 0.5f}};
    EXPECT_EQ(Collision_WorldIntersectionLineTopDown(below, data), 0);
}

TEST_F(PickingCollisionTest, ABarelyNearerHitKeepsTheEarlierAtomic)
{
    // Two surfaces 0.000005 apart, built in both orders: the atomic visited first stays either way,
    // so the same creation slot wins both times whichever height it has.
    const RwV3d up{0, 1, 0};
    RwLine down{{0.5f, 10, 0.5f}, {0.5f, -10, 0.5f}};
    int winner[2] = {-1, -1};
    for (int order = 0; order < 2; ++order) {
        CQelPLObject& a = object();
        CQelPLObject& b = object();
        RpAtomic* first = panel(RwV3d{0, order == 0 ? 3.0f : 3.000005f, 0}, up, 2, &a, 0x1000);
        RpAtomic* second = panel(RwV3d{0, order == 0 ? 3.000005f : 3.0f, 0}, up, 2, &b, 0x1000);
        _SWorldIntersect data{};
        ASSERT_EQ(Collision_WorldIntersectionLineTopDown(down, data), 1);
        winner[order] = data.pAtomic == first ? 0 : data.pAtomic == second ? 1 : -1;
        for (RpClump* c : clumps) {
            RpWorldRemoveClump(world, c);
            RpClumpDestroy(c);
        }
        clumps.clear();
    }
    EXPECT_NE(winner[0], -1);
    EXPECT_EQ(winner[0], winner[1]);
}

TEST_F(PickingCollisionTest, TheCharacterBoxListsAtMostTenAtomics)
{
    for (int i = 0; i < 12; ++i) {
        CQelPLCharacter& c = character(RwV3d{static_cast<float>(i) * 0.1f, 0, 0}, 0.5f);
        (void)c;
        RpQelAtomicSetFlag(
            [&] {
                RpAtomic* last = nullptr;
                RpClumpForAllAtomics(
                    clumps.back(),
                    [](RpAtomic* a, void* d) {
                        *static_cast<RpAtomic**>(d) = a;
                        return a;
                    },
                    &last);
                return last;
            }(),
            0x1000);
    }
    _SWorldCharIntersectionInfo info{};
    RwBBox box{{5, 5, 5}, {-5, -5, -5}};
    EXPECT_EQ(Collision_WorldIntersectionCharacter(box, info), 1);
    EXPECT_EQ(info.byAtomicCount, 10);
    RwBBox empty{{100, 100, 100}, {90, 90, 90}};
    EXPECT_EQ(Collision_WorldIntersectionCharacter(empty, info), 0);

    // A line against one atomic reports the hit and the normal in world space.
    _SWorldCharIntersectionData data{};
    const RwV3d c = RpAtomicGetWorldBoundingSphere(info.apAtomic[0])->center;
    RwLine across{{c.x, c.y, -5}, {c.x, c.y, 5}};
    EXPECT_EQ(Collision_WorldIntersectionCharacterData(across, info.apAtomic[0], data), 1);
    EXPECT_NEAR(data.vNormal.z, -1.0f, 1e-5f);
    EXPECT_NEAR(data.fMinDist, 5.0f, 1e-4f);
}

TEST_F(PickingCollisionTest, TheFollowCameraStopsShortOfAWall)
{
    CQelPLObject& wall = object();
    const RwV3d target{0, 0, 0};
    const RwV3d cam{0, 0, -10};
    // A wall 3 units from the target facing it, across the line.
    RpAtomic* w = panel(RwV3d{0, 0, -3}, RwV3d{0, 0, 1}, 4, &wall, 0x1000);
    RwV3d out{};
    ASSERT_EQ(Collision_CameraCenterIntersection(cam, target, 0.5f, out), 1);
    EXPECT_NEAR(out.z, -2.5f, 1e-4f);
    ASSERT_EQ(Collision_WorldIntersectionCameraData(&cam, &target, 0.5f, out), 1);
    EXPECT_NEAR(out.z, -2.5f, 1e-3f);
    // With the wall 0.4 units from the target the camera comes to 0.01 from it.
    const RwV3d nearer{0, 0, 2.6f};
    RwFrameTranslate(RpAtomicGetFrame(w), &nearer, CombineReplace);
    _rwFrameSyncDirty();
    ASSERT_EQ(Collision_CameraCenterIntersection(cam, target, 0.5f, out), 1);
    EXPECT_NEAR(out.z, -0.01f, 1e-5f);
    // Camera on the target, or exactly above it: no correction.
    out = RwV3d{7, 7, 7};
    EXPECT_EQ(Collision_CameraCenterIntersection(target, target, 0.5f, out), 0);
    EXPECT_EQ(Collision_CameraBoundaryIntersection(target, target, 0.5f, out), 0);
    EXPECT_EQ(Collision_WorldIntersectionCameraData(&target, &target, 0.5f, out), 0);
    EXPECT_EQ(Collision_CameraBoundaryIntersection(RwV3d{0, 10, 0}, target, 0.5f, out), 0);
    EXPECT_FLOAT_EQ(out.x, 7.0f);
}

} // namespace

// Falling weather meets the visible placed objects under it, at the life
// fraction where its straight flight crosses them; atomics flagged to let
// weather through, and hidden objects, are not met.
// A standing particle whose sprite touches a roof has met it now (its collision fraction is 0): it
// ends there only when the emitter's destroy bit says so, and otherwise lives out its life.
TEST_F(PickingCollisionTest, AStandingParticleTouchingARoofEndsThereOnlyWithTheDestroyBit)
{
    if (IsSkipped())
        return;
    ASSERT_TRUE(CQelPLWeatherParticleFreeList::Create());
    CQelPLObject& roof = object();
    panel(RwV3d{0, 0, 0}, RwV3d{0, 1, 0}, 5, &roof, 0);
    CQelPLGlobal::SetActiveCamera(camera);
    struct Case {
        std::uint32_t flags;
        int afterFirst;
    };
    for (const Case& c : {Case{SPLWeatherEmitter::COLLISION_OBJECT | SPLWeatherEmitter::COLLISION_DESTROY, 0},
                          Case{SPLWeatherEmitter::COLLISION_OBJECT, 1}}) {
        CQelPLWeatherProperty property;
        SPLWeatherEmitter mist;
        mist.vOffset = RwV3d{0, 0, 20}; // on the roof, from the camera at z -20
        mist.vHalfSize = RwV2d{1, 1};
        mist.eMotionType = 0;
        mist.fLifeTime = 2.0f;
        mist.fCreateTime = 100.0f;
        mist.iCreateNum = 1;
        mist.iMaxParticle = 10;
        mist.fRenderLengthSq = 1.0e6f;
        mist.uiCollisionFlags = c.flags;
        CQelPLWeatherController controller;
        ASSERT_EQ(controller.Create(&property, &mist), 1);
        controller.Update(0.01f, 1.0f);
        EXPECT_EQ(controller.GetCountParticle(), c.afterFirst) << std::hex << c.flags;
        if (c.afterFirst == 1) {
            const SPLWeatherParticle* drop = controller.GetParticles().front();
            EXPECT_EQ(drop->uiHitFlags & ~SPLWeatherParticle::HIT_COMPUTED, SPLWeatherParticle::HIT_OBJECT);
            EXPECT_FLOAT_EQ(drop->fHitRatio, 0.0f);
            controller.Update(1.0f, 0.0f);
            EXPECT_EQ(controller.GetCountParticle(), 1) << "half its life";
            controller.Update(1.0f, 0.0f);
            EXPECT_EQ(controller.GetCountParticle(), 0) << "its life is over";
        }
        controller.Destroy();
    }
    CQelPLGlobal::SetActiveCamera(nullptr);
    CQelPLWeatherParticleFreeList::Destroy();
}

TEST_F(PickingCollisionTest, WeatherParticlesMeetVisiblePlacedObjects)
{
    if (IsSkipped())
        return;
    ASSERT_TRUE(CQelPLWeatherParticleFreeList::Create());
    CQelPLObject& roof = object();
    panel(RwV3d{0, 0, 0}, RwV3d{0, 1, 0}, 5, &roof, 0);
    CQelPLObject& awning = object();
    panel(RwV3d{0, 5, 0}, RwV3d{0, 1, 0}, 5, &awning, 0x2000);
    CQelPLObject& hidden = object();
    hidden.SetVisible(0);
    panel(RwV3d{0, 2, 0}, RwV3d{0, 1, 0}, 5, &hidden, 0);

    CQelPLWeatherProperty property;
    SPLWeatherEmitter rain;
    rain.vOffset = RwV3d{0, 10, 20}; // 10 above the roof, from the camera at z -20
    rain.vDirection = RwV3d{0, -1, 0};
    rain.fVelocity = 10.0f;
    rain.eMotionType = 2;
    rain.fLifeTime = 2.0f;
    rain.fLineScale = 1.0f;
    rain.fCreateTime = 100.0f;
    rain.iCreateNum = 1;
    rain.iMaxParticle = 10;
    rain.fRenderLengthSq = 1.0e6f;
    rain.uiCollisionFlags = SPLWeatherEmitter::COLLISION_OBJECT | SPLWeatherEmitter::COLLISION_DESTROY;
    CQelPLGlobal::SetActiveCamera(camera);
    {
        CQelPLWeatherController controller;
        ASSERT_EQ(controller.Create(&property, &rain), 1);
        controller.Update(0.01f, 1.0f);
        ASSERT_EQ(controller.GetCountParticle(), 1);
        const SPLWeatherParticle* drop = controller.GetParticles().front();
        EXPECT_TRUE(drop->IsCollisionComputed());
        EXPECT_EQ(drop->uiHitFlags & ~SPLWeatherParticle::HIT_COMPUTED, SPLWeatherParticle::HIT_OBJECT);
        EXPECT_NEAR(drop->vHitPos.y, 0.0f, 1e-3f) << "the awning and the hidden object let it through";
        EXPECT_NEAR(drop->fHitRatio, 0.5f, 1e-3f);
        // At its collision the drop ends, as the emitter's destroy bit asks.
        controller.Update(1.0f, 0.0f);
        EXPECT_EQ(controller.GetCountParticle(), 0);
    }
    CQelPLGlobal::SetActiveCamera(nullptr);
    CQelPLWeatherParticleFreeList::Destroy();
}
