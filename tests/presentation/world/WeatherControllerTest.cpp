// One weather emitter's particles: batches by the fade weight, aging out of
// view, colours over the life, billboards and ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/RpPTank.h"
#include "engine/RpWorld.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/weather/QelPLWeatherController.h"
#include "presentation/world/weather/QelPLWeatherControllerPTank.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "tests/engine/EngineStartedFixture.h"

namespace {

// Runs controllers without an engine or a camera, so the viewpoint counts as the origin. Tests
// adjust the emitter before Create() and drive time by hand through Update(seconds, weight).
class WeatherController : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The controllers draw their particles from this shared list, so it has to exist before
        // the first of them is created.
        ASSERT_TRUE(CQelPLWeatherParticleFreeList::Create());
        // A fixed seed makes the random births the same on every run with the same C library.
        std::srand(1);
        // A line emitter falling from 10 above the camera, far enough away
        // to be out of range (no camera: every particle is in view).
        emitter.vOffset = RwV3d{0, 10, 0};
        emitter.vDirection = RwV3d{0, -1, 0};
        emitter.fVelocity = 2.0f;
        emitter.eMotionType = 2;
        emitter.fLifeTime = 1.0f;
        // With 100 s between batches, the first Update() releases one batch and no other follows
        // within a test. Tests that want a batch at every update set this to 0.
        emitter.fCreateTime = 100.0f;
        emitter.iCreateNum = 10;
        emitter.iMaxParticle = 1000;
        // A squared distance: particles count as in range up to 100 away.
        emitter.fRenderLengthSq = 10000.0f;
        // Out of range, an extra step of five times the elapsed time is taken on top of the normal
        // one.
        emitter.fUpdateFast = 5.0f;
    }
    void TearDown() override
    {
        // The controller goes first, while the list its particles came from still exists.
        controller.Destroy();
        CQelPLWeatherParticleFreeList::Destroy();
    }
    // Counts the first batch at a given weight. A fresh controller each time keeps particles of
    // earlier calls out of the count; the emitter is the fixture's, so changes made to it just
    // before take effect.
    int Created(float weight)
    {
        CQelPLWeatherController fresh;
        EXPECT_EQ(fresh.Create(&property, &emitter), 1);
        fresh.Update(0.01f, weight);
        const int count = fresh.GetCountParticle();
        fresh.Destroy();
        return count;
    }

    CQelPLWeatherProperty property;
    SPLWeatherEmitter emitter;
    CQelPLWeatherController controller;
};

} // namespace

TEST_F(WeatherController, BatchesFollowTheWeightAndTheCap)
{
    // Without a property the controller refuses to be created.
    EXPECT_EQ(controller.Create(nullptr, &emitter), 0);
    EXPECT_EQ(Created(0.4f), 4);
    // 10 times 0.09 is 0.9, which is cut down to 0 and not rounded up to 1.
    EXPECT_EQ(Created(0.09f), 0);
    EXPECT_EQ(Created(1.0f), 10);
    // A gap of 3 spreads a batch of 10 over 7 to 13. One draw could fall inside by chance, so the
    // bounds are tried twenty times.
    emitter.iCreateNumGap = 3;
    for (int n = 0; n < 20; ++n) {
        const int count = Created(1.0f);
        EXPECT_GE(count, 7);
        EXPECT_LE(count, 13);
    }
    emitter.iCreateNumGap = 0;
    emitter.iMaxParticle = 10;
    // With no wait between batches the second update would add ten more, so only the cap of 10 can
    // hold the count. A life of 1 s means none has died meanwhile.
    emitter.fCreateTime = 0.0f;
    ASSERT_EQ(controller.Create(&property, &emitter), 1);
    controller.Update(0.01f, 1.0f);
    controller.Update(0.01f, 1.0f);
    EXPECT_EQ(controller.GetCountParticle(), 10) << "no batch while the cap is reached";
}

TEST_F(WeatherController, TheLastParticleOfABatchComesFromTheDoubledBox)
{
    // A batch of one makes each particle the last of its batch, so all of them come from the
    // doubled box.
    emitter.iCreateNum = 1;
    emitter.vArea = RwV3d{1, 0, 0};
    emitter.fCreateTime = 0.0f;
    emitter.eMotionType = 0;
    // Life far exceeds the 0.2 s simulated, so the births of every update are still there to be
    // measured.
    emitter.fLifeTime = 100.0f;
    ASSERT_EQ(controller.Create(&property, &emitter), 1);
    float widest = 0.0f;
    for (int n = 0; n < 200; ++n)
        controller.Update(0.001f, 1.0f);
    for (const SPLWeatherParticle* particle : controller.GetParticles())
        widest = std::max(widest, std::fabs(particle->vPos.x - controller.GetEmitterPos().x));
    // The plain box reaches 1 to either side and the doubled one 2. Something beyond 1 proves the
    // doubling, and nothing may lie beyond 2.
    EXPECT_GT(widest, 1.0f);
    EXPECT_LE(widest, 2.0f);
}

TEST_F(WeatherController, ParticlesOutOfRangeAgeFasterAndMoveWithoutPrecision)
{
    emitter.iCreateNum = 1;
    emitter.fLifeTime = 10.0f;
    emitter.vOffset = RwV3d{500, 0, 0}; // 500 away, beyond the range of 100
    ASSERT_EQ(controller.Create(&property, &emitter), 1);
    controller.Update(0.1f, 1.0f);
    ASSERT_EQ(controller.GetCountParticle(), 1);
    const SPLWeatherParticle* particle = controller.GetParticles().front();
    // The fast step is 0.1 s times 5, or 0.5 s, and the normal 0.1 s comes on top: 0.6 s.
    EXPECT_FLOAT_EQ(particle->fTime, 0.6f) << "the fast step and the normal step";
    // At speed 2 the fast step alone falls 1.0; had the normal step moved it too, it would stand
    // at -1.2.
    EXPECT_FLOAT_EQ(particle->vPos.y, -1.0f) << "moved by the fast step only";
    // 500 squared, so the distance was measured before the fall: one unit lower it would be
    // 250001.
    EXPECT_EQ(particle->fCameraDistSq, 250000.0f);

    // In range: the normal step alone, and the particle ends with its life.
    SPLWeatherEmitter near = emitter;
    // Ten away is within the range of 100, and a life of 1 s lets the particle end inside the
    // test.
    near.vOffset = RwV3d{0, 10, 0};
    near.fLifeTime = 1.0f;
    CQelPLWeatherController inRange;
    ASSERT_EQ(inRange.Create(&property, &near), 1);
    inRange.Update(0.1f, 1.0f);
    ASSERT_EQ(inRange.GetCountParticle(), 1);
    particle = inRange.GetParticles().front();
    EXPECT_FLOAT_EQ(particle->fTime, 0.1f);
    // Only the normal step applies: 10 less 2 times 0.1.
    EXPECT_FLOAT_EQ(particle->vPos.y, 9.8f);
    // The weight of 0 starts no new batch, so the count follows the one particle: its age is 0.6 s
    // here and 1.1 s after the next update, past its life of 1 s.
    inRange.Update(0.5f, 0.0f);
    EXPECT_EQ(inRange.GetCountParticle(), 1);
    inRange.Update(0.5f, 0.0f);
    EXPECT_EQ(inRange.GetCountParticle(), 0) << "a weight of 0 lets the live ones end";
}

TEST_F(WeatherController, ColoursRunThroughTheirKeys)
{
    emitter.iCreateNum = 1;
    // Keys of 0, 100 and 200 spaced evenly over the life make the expected red simply 200 times
    // the age in fractions of life.
    emitter.rgbaStart = RwRGBA{0, 0, 0, 0};
    emitter.rgbaMiddle = RwRGBA{100, 100, 100, 100};
    emitter.rgbaEnd = RwRGBA{200, 200, 200, 200};
    emitter.fStartTime = 0.0f;
    emitter.fMiddleTime = 0.5f;
    emitter.fEndTime = 1.0f;
    ASSERT_EQ(controller.Create(&property, &emitter), 1);
    EXPECT_EQ(controller.GetFlags(), CQelPLWeatherController::FLAG_COLOR_CHANGE);
    controller.Update(0.25f, 1.0f);
    // A quarter of the life is halfway to the middle key, hence 50; the next update reaches 0.75,
    // halfway from middle to end, hence 150. The margin of 1 allows for rounding to bytes.
    EXPECT_NEAR(controller.GetParticles().front()->rgbaVertex[0].red, 50, 1);
    controller.Update(0.5f, 0.0f);
    EXPECT_NEAR(controller.GetParticles().front()->rgbaVertex[0].red, 150, 1);

    // Keys at one time: the end colour from there on.
    SPLWeatherEmitter sharp = emitter;
    // With all three keys at 0.5 there is no span to interpolate over. The case checks that this
    // still gives a defined colour, the end colour at that very time.
    sharp.fStartTime = sharp.fMiddleTime = sharp.fEndTime = 0.5f;
    CQelPLWeatherController keys;
    ASSERT_EQ(keys.Create(&property, &sharp), 1);
    keys.Update(0.5f, 1.0f);
    ASSERT_EQ(keys.GetCountParticle(), 1);
    EXPECT_EQ(keys.GetParticles().front()->rgbaVertex[0].red, 200);

    // Two colours along the height: with no fall the top takes the end colour.
    emitter.fStartTime = 0.0f;
    emitter.fMiddleTime = 0.5f;
    emitter.fEndTime = 1.0f;
    emitter.eBlendType = 1;
    // No fall keeps the sprite's colours apart: corners 0 and 1 show the end colour, while corner
    // 2 shows the colour for its age, 50 at a quarter of the life.
    emitter.fVelocity = 0.0f;
    emitter.vHalfSize = RwV2d{0.5f, 0.5f};
    CQelPLWeatherController twoTone;
    ASSERT_EQ(twoTone.Create(&property, &emitter), 1);
    twoTone.Update(0.25f, 1.0f);
    ASSERT_EQ(twoTone.GetCountParticle(), 1);
    const SPLWeatherParticle* particle = twoTone.GetParticles().front();
    EXPECT_EQ(particle->rgbaVertex[0].red, 200);
    EXPECT_EQ(particle->rgbaVertex[1].red, 200);
    EXPECT_NEAR(particle->rgbaVertex[2].red, 50, 1);
}

// A sprite that survives what it meets: its colours run out at the collision, so a hit met now shows the end
// colour and one behind the particle's birth the start colour.
class HitAt : public CQelPLWeatherController
{
public:
    explicit HitAt(float ratio) : m_fRatio(ratio) {}
    // Replaces the ray test with a fixed answer, so no terrain is needed. The flags mark the ratio
    // as worked out and the thing hit as terrain.
    int CalcParticleCollisionXRayOutdoor(SPLWeatherParticle* pParticle) override
    {
        pParticle->uiHitFlags = SPLWeatherParticle::HIT_COMPUTED | SPLWeatherParticle::HIT_TERRAIN;
        pParticle->fHitRatio = m_fRatio;
        return 1;
    }

private:
    // The point of the life at which the hit falls: 1 is its end, 0 its birth, and a negative
    // value lies before the birth.
    float m_fRatio;
};

TEST_F(WeatherController, ASpritesColoursRunOutAtItsCollision)
{
    emitter.iCreateNum = 1;
    emitter.eMotionType = 1;
    // The emitter has to ask for terrain collisions, because the colours under test depend on the
    // answer HitAt gives.
    emitter.uiCollisionFlags = SPLWeatherEmitter::COLLISION_TERRAIN;
    emitter.vOffset = RwV3d{0, 0, 0};
    emitter.rgbaStart = RwRGBA{0, 0, 0, 0};
    emitter.rgbaMiddle = RwRGBA{100, 100, 100, 100};
    emitter.rgbaEnd = RwRGBA{200, 200, 200, 200};
    emitter.fStartTime = 0.0f;
    emitter.fMiddleTime = 0.5f;
    emitter.fEndTime = 1.0f;
    struct Case {
        float ratio;
        int red;
    };
    // A quarter of the way through the life.
    for (const Case& c : {Case{1.0f, 50}, Case{0.5f, 100}, Case{0.0f, 200}, Case{-0.5f, 0}}) {
        SCOPED_TRACE(c.ratio);
        HitAt sprite(c.ratio);
        ASSERT_EQ(sprite.Create(&property, &emitter), 1);
        sprite.Update(0.25f, 1.0f);
        ASSERT_EQ(sprite.GetCountParticle(), 1) << "it survives the hit";
        EXPECT_NEAR(sprite.GetParticles().front()->rgbaVertex[0].red, c.red, 1);
        sprite.Destroy();
    }
}

TEST_F(WeatherController, StandingSpritesTurnTowardsTheCamera)
{
    emitter.iCreateNum = 1;
    emitter.eBillboardType = 1;
    emitter.vBillboardUp = RwV3d{0, 1, 0};
    // Different width and height, so that a mix-up of the matrix axes would show in the lengths
    // checked below.
    emitter.vSize = RwV2d{0.5f, 2.0f};
    emitter.vOffset = RwV3d{0, 0, 10};
    emitter.eMotionType = 0;
    ASSERT_EQ(controller.Create(&property, &emitter), 1);
    EXPECT_EQ(controller.GetFlags(), CQelPLWeatherController::FLAG_BILLBOARD_MATRIX);
    controller.Update(0.1f, 1.0f);
    const RwMatrix& m = controller.GetParticles().front()->matBillboard;
    // The up and right axes carry the sprite's height and width as their lengths, while the axis
    // towards the camera keeps length 1. For the right axis only the length is checked, not the
    // side it points to.
    EXPECT_FLOAT_EQ(m.up.y, 2.0f);
    EXPECT_FLOAT_EQ(m.at.z, -1.0f) << "towards the camera at the origin";
    EXPECT_FLOAT_EQ(std::fabs(m.right.x), 0.5f);
    EXPECT_FLOAT_EQ(m.pos.z, 10.0f);
}

namespace {
// The particle tank is an engine object, so these tests need a started engine with its plugins.
class WeatherTank : public EngineStarted
{
protected:
    void attachPlugins() override
    {
        // The world plugin goes first: it brings the atomics that the particle tank builds on.
        ASSERT_TRUE(RpWorldPluginAttach());
        ASSERT_TRUE(RpPTankPluginAttach());
    }
    void SetUp() override
    {
        EngineStarted::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(CQelPLWeatherParticleFreeList::Create());
        emitter.strTexture = "rain.png";
        emitter.fLifeTime = 100.0f;
        emitter.fCreateTime = 100.0f;
        emitter.iCreateNum = 500;
        emitter.iMaxParticle = 1000;
        // Fewer than the 200 particles the first test puts in range, so the limit on drawn
        // particles really takes effect.
        emitter.iRenderMax = 150;
        emitter.fRenderLengthSq = 10000.0f;
        // Three equal colours let the tank hold one colour for all; a test wanting colour per
        // particle changes one of them.
        emitter.rgbaStart = emitter.rgbaMiddle = emitter.rgbaEnd = RwRGBA{10, 20, 30, 40};
    }
    void TearDown() override
    {
        // The list goes before the engine, the reverse of SetUp. The tanks are locals of the test
        // bodies and are already gone by then.
        CQelPLWeatherParticleFreeList::Destroy();
        EngineStarted::TearDown();
    }
    CQelPLWeatherProperty property;
    SPLWeatherEmitter emitter;
};
} // namespace

TEST_F(WeatherTank, TheTankHoldsTheFirstNearParticlesUpToRenderMax)
{
    CQelPLWeatherControllerPTank tank;
    ASSERT_EQ(tank.Create(&property, &emitter), 1);
    RpPTankFormatDescriptor* format = RpPTankAtomicGetDataFormat(tank.GetPTank());
    EXPECT_TRUE(format->dataFlags & rpPTANKDFLAGPOSITION) << "camera-facing sprites: positions only";
    EXPECT_FALSE(format->dataFlags & (rpPTANKDFLAGMATRIX | rpPTANKDFLAGCOLOR | rpPTANKDFLAGVTXCOLOR))
        << "three equal colours: no colour per particle";
    // The shared colour sits in the tank's common data, where the blue of 30 comes from the
    // emitter.
    EXPECT_EQ(RpPTankAtomicGetData(tank.GetPTank())->publicData.cColor.blue, 30);
    tank.Update(0.01f, 1.0f);
    ASSERT_EQ(tank.GetCountParticle(), 500);
    // 300 of them far away, the others near, in turn.
    std::vector<const SPLWeatherParticle*> near;
    int n = 0;
    for (SPLWeatherParticle* particle : tank.GetParticles()) {
        // Of every five particles the first three go far off and the last two stay near: 300
        // against 200. Each near one gets its own x, so a swapped or skipped entry would be
        // noticed.
        const bool far = n % 5 < 3;
        particle->vPos = RwV3d{far ? 1000.0f : static_cast<float>(n) * 0.01f, 0, 0};
        if (!far)
            near.push_back(particle);
        ++n;
    }
    // No time and no weight: nothing ages, moves or is born, but the particles are sorted out
    // again by distance and written to the tank.
    tank.Update(0.0f, 0.0f);
    ASSERT_EQ(tank.GetCountRender(), 150);
    RpPTankLockStruct positions{};
    ASSERT_TRUE(RpPTankAtomicLock(tank.GetPTank(), &positions, rpPTANKDFLAGPOSITION, 0));
    for (int i = 0; i < 150; ++i) {
        RwV3d written;
        // The stride comes from the lock and may be larger than a position, so each entry is found
        // by it and copied out bytewise.
        std::memcpy(&written, positions.data + i * positions.stride, sizeof written);
        // The tank has to hold the first 150 near particles in list order, with the far ones
        // between them skipped.
        EXPECT_FLOAT_EQ(written.x, near[static_cast<size_t>(i)]->vPos.x) << i;
    }
    RpPTankAtomicUnlock(tank.GetPTank());

    SPLWeatherEmitter standing = emitter;
    standing.eBillboardType = 1;
    // One differing key is enough to need a colour per particle, and the standing billboard needs
    // a matrix in place of a bare position.
    standing.rgbaEnd = RwRGBA{0, 0, 0, 0};
    CQelPLWeatherControllerPTank matrices;
    ASSERT_EQ(matrices.Create(&property, &standing), 1);
    format = RpPTankAtomicGetDataFormat(matrices.GetPTank());
    EXPECT_TRUE(format->dataFlags & rpPTANKDFLAGMATRIX);
    EXPECT_TRUE(format->dataFlags & rpPTANKDFLAGCOLOR);
    SPLWeatherEmitter nothing = emitter;
    // A tank with room for no particle cannot be created.
    nothing.iRenderMax = 0;
    CQelPLWeatherControllerPTank refused;
    EXPECT_EQ(refused.Create(&property, &nothing), 0);
}

// The box leads a camera by every move it makes, a step or a jump, and the lead dies away.
TEST_F(WeatherTank, TheBoxLeadsTheCameraByEveryMove)
{
    RwCamera* camera = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    ASSERT_NE(camera, nullptr);
    RwCameraSetFrame(camera, frame);
    // The global camera is kept and put back at the end, since other tests count on finding it as
    // it was.
    RwCamera* const previous = CQelPLGlobal::m_RwCamera;
    CQelPLGlobal::m_RwCamera = camera;
    SPLWeatherEmitter box = emitter;
    box.vArea = RwV3d{2, 2, 2};
    // The diagonal of the box: three sides of 2 squared sum to 12.
    box.fAreaLength = std::sqrt(12.0f);
    box.vOffset = RwV3d{0, 5, 0};
    // No births: only the emitter's own position is of interest here.
    box.iCreateNum = 0;
    CQelPLWeatherController controller;
    ASSERT_EQ(controller.Create(&property, &box), 1);
    // Each call replaces the camera's position and runs exactly one update, so the lead decays by
    // one step per call.
    auto cameraAt = [&](RwV3d pos) {
        RwFrameTranslate(frame, &pos, CombineReplace);
        controller.Update(0.016f, 1.0f);
        return controller.GetEmitterPos();
    };
    // The frame looks along +z: the box stands 2 ahead and 5 up.
    RwV3d at = cameraAt(RwV3d{0, 0, 0});
    EXPECT_FLOAT_EQ(at.z, 2.0f);
    EXPECT_FLOAT_EQ(at.y, 5.0f);
    at = cameraAt(RwV3d{1, 0, 0});
    // The step of 1 times the box width 2 gives a lead of 2, of which 0.9 remains after the
    // update: 1.8.
    EXPECT_NEAR(at.x, 1.0f + 2.0f * 0.9f, 1e-4f) << "a step of 1 leads by the box's width, dying away";
    at = cameraAt(RwV3d{500, 0, 0});
    // The old lead of 1.8 and the new 499 times 2 make 999.8, and 0.9 of that is 899.82, so the
    // box stands near 1399.82.
    EXPECT_NEAR(at.x, 500.0f + (1.8f + 499.0f * 2.0f) * 0.9f, 1e-2f) << "a jump is led as a step is";
    at = cameraAt(RwV3d{500, 0, 0});
    // With the camera still, nothing is added and the lead shrinks once more to 809.838. The wider
    // tolerance suits floats of this size.
    EXPECT_NEAR(at.x, 500.0f + (1.8f + 499.0f * 2.0f) * 0.81f, 1e-2f) << "and dies away";
    controller.Destroy();
    CQelPLGlobal::m_RwCamera = previous;
    // The frame is taken off the camera before either is destroyed, so neither is left pointing at
    // the other.
    RwCameraSetFrame(camera, nullptr);
    RwFrameDestroy(frame);
    RwCameraDestroy(camera);
}

// The tank is drawn through its frame and holds world positions: its frame stays where the world's origin is
// while the emitter follows a camera far from it, so a particle is drawn where it is.
TEST_F(WeatherTank, TheTankFrameStaysAtTheOriginWhileTheEmitterFollowsTheCamera)
{
    RwCamera* camera = RwCameraCreate();
    RwFrame* frame = RwFrameCreate();
    ASSERT_NE(camera, nullptr);
    RwCameraSetFrame(camera, frame);
    RwCamera* const previous = CQelPLGlobal::m_RwCamera;
    CQelPLGlobal::m_RwCamera = camera;
    // Far enough from the origin that a position relative to the emitter could not be mistaken for
    // a world position.
    const RwV3d far{300, 0, 200};
    RwFrameTranslate(frame, &far, CombineReplace);
    CQelPLWeatherControllerPTank tank;
    ASSERT_EQ(tank.Create(&property, &emitter), 1);
    tank.Update(0.01f, 1.0f);
    tank.Update(0.01f, 1.0f);
    ASSERT_GT(tank.GetEmitterPos().x, 100.0f) << "the emitter went with the camera";
    ASSERT_GT(tank.GetCountRender(), 0);
    // The frame's world matrix is what the tank's positions pass through when drawn. If it moved
    // with the emitter, the camera's distance would be added twice.
    const RwMatrix* drawnThrough = RwFrameGetLTM(RpAtomicGetFrame(tank.GetPTank()));
    ASSERT_NE(drawnThrough, nullptr);
    EXPECT_FLOAT_EQ(drawnThrough->pos.x, 0.0f);
    EXPECT_FLOAT_EQ(drawnThrough->pos.y, 0.0f);
    EXPECT_FLOAT_EQ(drawnThrough->pos.z, 0.0f);
    RpPTankLockStruct positions{};
    ASSERT_TRUE(RpPTankAtomicLock(tank.GetPTank(), &positions, rpPTANKDFLAGPOSITION, 0));
    RwV3d written;
    std::memcpy(&written, positions.data, sizeof written);
    RpPTankAtomicUnlock(tank.GetPTank());
    // Compared exactly because the tank should hold a plain copy of the first particle's x, with
    // nothing subtracted.
    EXPECT_EQ(written.x, tank.GetParticles().front()->vPos.x) << "a world position";
    EXPECT_GT(written.x, 100.0f);
    // The tank is destroyed while the camera it followed is still the global one and still exists.
    tank.Destroy();
    CQelPLGlobal::m_RwCamera = previous;
    RwCameraSetFrame(camera, nullptr);
    RwFrameDestroy(frame);
    RwCameraDestroy(camera);
}
