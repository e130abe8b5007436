// The presentation character on the stream writer's figure: it loads its
// model into the world, finds its bones, plays and changes animations by
// its property's speeds, keeps what it was told before the model came, and
// leaves nothing behind.
#include <cmath>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/types/RwMatrixRules.h"
#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RpClump.h"
#include "engine/RpHAnim.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLRenderHelpers.h"
#include "presentation/core/QelResourceScheduleManager.h"
#include "presentation/world/environment/QelOccluderManager.h"
#include "presentation/world/environment/QelPLOccluder_Quad.h"
#include "tests/presentation/FigureWorld.h"
#include "core/RwsEventHandler.h"
#include "sound/QelSound.h"
#include "sound/QelSoundManager.h"
#include "tests/support/BgraPng.h"
#include "tests/support/TempFolder.h"
#include "tools/audio/WaveWriter.h"
#include "tools/engine/FigureModelWriter.h"

namespace {

// Tests here create real characters in the world the base fixture starts, step them with Update()
// or with the resource manager, then read back bones, flags, materials and times. Characters from
// make() go into a list that TearDown() empties before it releases the camera and counts what the
// resource manager still holds. A second fixture further down does the same for one member
// character with the sound manager running. Several tests change globals or singletons, so they
// put the old state back before they end.
class CharacterTest : public FigureWorldTest
{
protected:
    // The order matters: characters go first, then the camera, then the resource counts, and the
    // base fixture last. Some tests have already called Destroy() themselves, so Destroy() has to
    // accept a second call on the same character.
    void TearDown() override
    {
        for (CQelPLCharacter* c : made) {
            c->Destroy();
            delete c;
        }
        if (camera != nullptr) {
            // The frame is fetched before it is detached, because afterwards the camera no longer
            // leads to it and it could not be destroyed.
            RwFrame* frame = RwCameraGetFrame(camera);
            RwCameraSetFrame(camera, nullptr);
            RwFrameDestroy(frame);
            RwCameraDestroy(camera);
            CQelPLGlobal::m_RwCamera = nullptr;
        }
        // If the world never started there are no resources to count, and the base teardown is
        // skipped too.
        if (!world.Started())
            return;
        // Counted after the characters are gone but before the base fixture closes down, so a
        // reference that a character kept shows up here.
        EXPECT_EQ(manager->CountOf(CQelPLResourceManager::kTypeClump, true), 0u);
        EXPECT_EQ(manager->CountOf(CQelPLResourceManager::kTypeAnimation, false), 0u);
        FigureWorldTest::TearDown();
    }
    // Returns a character whose Create() has run. The model is already loaded when load scheduling
    // is off and still pending when it is on, so callers check IsSchedulingLoadingComplete()
    // themselves.
    CQelPLCharacter* make(RwV3d at = {1.0f, 0.0f, 2.0f}, int player = 0)
    {
        auto* c = new CQelPLCharacter;
        // Listed before Create() runs, so a character whose creation fails is still destroyed and
        // deleted.
        made.push_back(c);
        c->SetProperty(&world.property);
        SPLCharacterCreateParam param;
        // Points at this call's own copy of the position, which is gone once make() returns.
        param.pPos = &at;
        param.bPcFlag = player;
        param.uiSerialId = 77;
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(c->Create(&param), 1);
        return c;
    }
    void placeCamera(RwV3d at)
    {
        camera = RwCameraCreate();
        RwFrame* frame = RwFrameCreate();
        RwCameraSetFrame(camera, frame);
        // Replacing instead of combining makes the given point the frame's absolute position.
        RwFrameTranslate(frame, &at, CombineReplace);
        CQelPLGlobal::m_RwCamera = camera;
    }
    // The bone must exist in a loaded model, because the matrix is dereferenced directly. The
    // position is returned by value, so one taken before an Update() can be compared with one
    // taken after it.
    static RwV3d bonePos(CQelPLCharacter* c, const char* bone) { return c->GetBoneMatrix(bone)->pos; }

    // A singleton that outlives each test, so a switch such as m_bLoadScheduling has to be set
    // back by the test that turned it on.
    CQelPLResourceManager* manager = CQelPLResourceManager::GetInstance();
    // Owns the characters: TearDown() deletes each entry, so tests may call Destroy() on them but
    // must not delete them.
    std::vector<CQelPLCharacter*> made;
    // Stays null unless placeCamera() ran; TearDown() uses that to tell whether there is anything
    // to release.
    RwCamera* camera = nullptr;
};

} // namespace

TEST_F(CharacterTest, AModelLoadsIntoTheWorldWithItsBonesAndIdle)
{
    CQelPLCharacter* c = make();
    // Scheduling is off here, so the whole load happened inside Create() and no manager update is
    // needed.
    ASSERT_EQ(c->IsSchedulingLoadingComplete(), 1);
    EXPECT_EQ(c->IsExistWorld(), 1);
    EXPECT_EQ(c->GetCurBaseAnimKey(), 2u);
    EXPECT_EQ(c->GetBaseAnimLoop(), 1) << "the idle always loops";
    EXPECT_NE(c->GetBoneByName("Bip01 Head"), nullptr);
    EXPECT_EQ(c->GetBoneByName("Bip01 Tail"), nullptr);
    EXPECT_EQ(c->GetBoneIndex("Bip01 Head"), 4);
    EXPECT_EQ(c->GetBoneIndex("Bip01 Tail"), -1);
    EXPECT_EQ(c->GetAtomicList().size(), 1u);
    // The bone position is read after an update has posed the skeleton at the character's place.
    c->Update(0.016f);
    // The head stands at the figure's neck height over the character's position.
    const RwV3d head = bonePos(c, "Bip01 Head");
    // x and z must match the position given to make() closely, while the height gets a wider
    // margin.
    EXPECT_NEAR(head.x, 1.0f, 1e-3f);
    EXPECT_NEAR(head.y, 1.65f, 0.05f);
    EXPECT_NEAR(head.z, 2.0f, 1e-3f);
    c->Destroy();
    EXPECT_EQ(c->IsExistWorld(), 0);
}

namespace {
// What an atomic's own drawing finds on its materials.
std::vector<RwTexture*> g_envWhileDrawn;
// Put in place of an atomic's own render callback. It draws nothing and appends one entry per
// material, null included, so the list's length also shows how often it ran. The list is a global
// because the callback is a plain function and can carry no state.
RpAtomic* RecordEnvMaps(RpAtomic* atomic)
{
    RpGeometry* geometry = RpAtomicGetGeometry(atomic);
    for (int i = 0; geometry != nullptr && i < RpGeometryGetNumMaterials(geometry); ++i)
        g_envWhileDrawn.push_back(RpQelMaterialExtGetEnvMapTexture(RpGeometryGetMaterial(geometry, i)));
    return atomic;
}
} // namespace

// An atomic that names environment map 3 makes its character load "3" from
// the environment map folder; one naming 0 loads none. The map is on the
// atomic's materials only while the atomic draws, and taking it off leaves
// their other flags as they were.
TEST_F(CharacterTest, AnAtomicsEnvironmentNumberLoadsThatMapWhichIsOnlyOnWhileTheAtomicDraws)
{
    vyr::tools::FigureLook look = FigureWorld::ToonLook();
    look.envMap = 3;
    FigureWorld::write(world.Root(), "character/figure_env.dff", vyr::tools::FigureModelWriter::Clump(look));
    std::filesystem::create_directories(world.Root() / "Texture/EnvMap");
    // Two by two pixels at four bytes each make 16 bytes, all 200. The file is named after the
    // number in the atomic, which is how the character finds it.
    ASSERT_TRUE(writeBgraPng((world.Root() / "Texture/EnvMap/3.png").string().c_str(),
                             std::vector<std::uint8_t>(2 * 2 * 4, 200), 2, 2));
    struct Case {
        const char* mesh;
        std::uint16_t number;
    };
    for (const Case& c : {Case{"figure_env.dff", 3}, Case{"figure.dff", 0}}) {
        SCOPED_TRACE(c.mesh);
        // The mesh name is changed on the shared property before make(), because the character
        // picks its model from that property while it is being created.
        world.property.m_strMeshFileName = c.mesh;
        CQelPLCharacter* character = make();
        ASSERT_EQ(character->IsSchedulingLoadingComplete(), 1);
        ASSERT_EQ(character->GetAtomicList().size(), 1u);
        RpAtomic* atomic = character->GetAtomicList()[0]->pData;
        EXPECT_EQ(RpQelAtomicGetEnvTexName(atomic), c.number);
        RwTexture* env = character->GetEnvMapTexture();
        // Compares two truth values: number 3 needs a texture and number 0 needs none, so a map
        // loaded for 0 fails as surely as one missing for 3.
        ASSERT_EQ(env != nullptr, c.number != 0);
        if (env != nullptr) {
            EXPECT_STREQ(RwTextureGetName(env), "3");
        }

        RpGeometry* geometry = RpAtomicGetGeometry(atomic);
        ASSERT_NE(geometry, nullptr);
        std::vector<std::uint32_t> before;
        for (int i = 0; i < RpGeometryGetNumMaterials(geometry); ++i) {
            RpMaterial* material = RpGeometryGetMaterial(geometry, i);
            // One flag is set beforehand so that the comparison after drawing means something:
            // code that cleared the whole flag word would go unnoticed if the word were 0.
            QelMatExtSetFlag(material, QelMatExtGetFlag(material) | 0x2u); // hair, as a name may make it
            before.push_back(QelMatExtGetFlag(material));
        }
        // The recorder takes the place of the atomic's own callback, and the character's callback
        // is then called directly. It has to put the map on, run the recorder and take the map off
        // again.
        RpQelAtomicSetRenderCallBack(atomic, &RecordEnvMaps);
        g_envWhileDrawn.clear();
        CQelPLCharacter::RenderCallBack(atomic);
        // Expects one entry per material, each equal to env, which is null in the second case. An
        // empty list would mean that the atomic's own callback was never reached.
        EXPECT_EQ(g_envWhileDrawn, std::vector<RwTexture*>(before.size(), env));
        for (int i = 0; i < RpGeometryGetNumMaterials(geometry); ++i) {
            RpMaterial* material = RpGeometryGetMaterial(geometry, i);
            EXPECT_EQ(RpQelMaterialExtGetEnvMapTexture(material), nullptr) << i;
            EXPECT_EQ(QelMatExtGetFlag(material), before[static_cast<std::size_t>(i)]) << i;
        }
    }
    world.property.m_strMeshFileName = "figure.dff";
}

// An entity blend names one atomic of the character: only that atomic fades,
// by the blend's weight, and a name the model lacks fades nothing.
TEST_F(CharacterTest, ABlendOnANamedAtomicFadesThatAtomicAlone)
{
    CQelPLCharacter* character = make();
    ASSERT_EQ(character->IsSchedulingLoadingComplete(), 1);
    ASSERT_EQ(character->GetAtomicList().size(), 1u);
    RpAtomic* atomic = character->GetAtomicList()[0]->pData;
    const char* name = Helper_AtomicName(atomic);
    ASSERT_NE(name, nullptr);
    // The case table below holds pointers into this copy, so it has to live as long as the loop.
    const std::string atomicName = name;
    RpMaterial* material = RpGeometryGetMaterial(RpAtomicGetGeometry(atomic), 0);
    ASSERT_NE(material, nullptr);
    struct Case {
        const char* named;
        float weight;
        int atomicAlpha;
    };
    // Every case starts from alpha 255. Half of that is 127.5, stored as 127; a weight of 1.5
    // would give 382.5 and is held at 255; a weight of 0 gives 0. The unknown name leaves the 255
    // in place.
    const Case cases[] = {
        {"no such atomic", 0.5f, 255},
        {atomicName.c_str(), 0.5f, 127},
        {atomicName.c_str(), 1.5f, 255},
        {atomicName.c_str(), 0.0f, 0},
    };
    CQelPLEntity* entity = character;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.named << " at " << c.weight);
        // Set back for each case, so the result of the last one can't pass for the result of this
        // one.
        RpQelAtomicSetAlpha(atomic, 255);
        entity->SetAtomicWeightAlpha(c.named, c.weight);
        // The alpha is widened to int so that a failure prints a number and not a character.
        EXPECT_EQ(int{RpQelAtomicGetAlpha(atomic)}, c.atomicAlpha);
        RpQelAtomicSetRenderCallBack(atomic, &RecordEnvMaps);
        // Drawing carries the atomic's alpha into the material colour: 255 * 127 / 255 stays 127.
        CQelPLCharacter::RenderCallBack(atomic);
        EXPECT_EQ(int{material->color.alpha}, c.atomicAlpha) << "the character's alpha 255 times the atomic's";
    }
}

TEST_F(CharacterTest, WithoutAWorldNothingIsBuiltAndTheFailureIsReported)
{
    // Create() has to find no world and return 0 instead of building half a character.
    CQelPLGlobal::m_pRpWorld = nullptr;
    auto* c = new CQelPLCharacter;
    made.push_back(c);
    c->SetProperty(&world.property);
    SPLCharacterCreateParam param;
    EXPECT_EQ(c->Create(&param), 0);
    EXPECT_EQ(c->IsSchedulingLoadingComplete(), 0);
    // Put back before TearDown(), which still relies on the world.
    CQelPLGlobal::m_pRpWorld = world.World();
}

TEST_F(CharacterTest, TheWalkPlaysAtThePropertysWalkSpeedAndMovesTheLegs)
{
    world.property.m_fWalkAnimSpeed = 2.0f;
    CQelPLCharacter* c = make();
    // With both blend times at 0 the walk takes over at once, so the foot positions below come
    // from the walk alone.
    c->SetBlend(BLEND_TWEEN, 0.0f, 0.0f);
    ASSERT_TRUE(c->SetBaseAnimation(15, 0.0f, 1));
    // A short first step puts the skeleton into the walk's pose, which gives the foot a starting
    // point to compare with.
    c->Update(0.01f);
    const RwV3d before = bonePos(c, "Bip01 L Foot");
    c->Update(0.1f);
    // The two updates add up to 0.11 seconds, and at walk speed 2 that is 0.22 seconds of
    // animation.
    EXPECT_NEAR(c->GetBaseCurrentAnimTime(), 0.22f, 1e-3f);
    const RwV3d after = bonePos(c, "Bip01 L Foot");
    EXPECT_GT(std::fabs(after.z - before.z), 0.05f) << "the leg swings";
    // An animation the table lacks plays the idle, under the asked id.
    EXPECT_TRUE(c->SetBaseAnimation(555, 0.0f, 1));
    EXPECT_EQ(c->GetCurBaseAnimKey(), 555u);
    // The key reads 555, but the length is the idle's two seconds and not the walk's one, which
    // shows what is really playing.
    EXPECT_FLOAT_EQ(c->GetBaseDurationAnimTime(), 2.0f);
}

TEST_F(CharacterTest, WhatIsToldBeforeTheModelComesIsAppliedWhenItDoes)
{
    // The free list has to exist before scheduling is switched on, as the scheduled load draws on
    // it.
    ASSERT_TRUE(CQelResourceScheduleManager::AllocFreeList());
    manager->m_bLoadScheduling = 1;
    CQelPLCharacter* c = make({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(c->IsSchedulingLoadingComplete(), 0);
    // From here to SetVisible() nothing has a model to act on, so the character has to remember
    // scale, angle, animation and visibility and apply them once the load ends.
    c->SetScale(2.0f);
    c->SetAngleY(90.0f);
    c->SetBaseAnimation(15, 0.0f, 1);
    c->SetVisible(0);
    // Three seconds waited: the walk (one second) starts at its own fraction, not three times over.
    for (int i = 0; i < 30; ++i)
        c->Update(0.1f);
    // At most 200 steps of 0.05 seconds, ten seconds of manager time, so a load that never ends
    // fails at the assertion below instead of hanging the run.
    for (int i = 0; i < 200 && !c->IsSchedulingLoadingComplete(); ++i)
        manager->Update(0.05f);
    // Switched off before the assertion, so that a failure doesn't leave scheduling on for the
    // tests that follow.
    manager->m_bLoadScheduling = 0;
    ASSERT_EQ(c->IsSchedulingLoadingComplete(), 1);
    EXPECT_EQ(c->GetCurBaseAnimKey(), 15u);
    // The 30 updates before the load add up to three seconds, and the walk lasts one, so the time
    // must have been brought back into a single pass.
    EXPECT_LE(c->GetBaseCurrentAnimTime(), 1.0f);
    EXPECT_FALSE(c->IsVisible(0));
    c->Update(0.016f);
    const RwV3d head = bonePos(c, "Bip01 Head");
    // Twice the unscaled head height of 1.65 is 3.3.
    EXPECT_NEAR(head.y, 3.3f, 0.1f) << "scaled twice";
    // Turned a quarter about y: the model's x axis now points along -z.
    EXPECT_NEAR(c->GetRight().z, -2.0f, 1e-3f);
    // The character is destroyed while the free list still exists; TearDown() would come too late
    // for that.
    c->Destroy();
    CQelResourceScheduleManager::DeAllocFreeList();
}

// The outline is made with its own defaults: what the ink is told before the model comes is not kept, and once
// the model is there the ink takes it.
TEST_F(CharacterTest, TheInkTakesNothingBeforeTheModelComes)
{
    ASSERT_TRUE(CQelResourceScheduleManager::AllocFreeList());
    manager->m_bLoadScheduling = 1;
    CQelPLCharacter* c = make({3.0f, 0.0f, 0.0f});
    ASSERT_EQ(c->IsSchedulingLoadingComplete(), 0);
    c->SetInkColor(10, 20, 30);
    c->SetInkThickness(0.5f);
    for (int i = 0; i < 200 && !c->IsSchedulingLoadingComplete(); ++i)
        manager->Update(0.05f);
    manager->m_bLoadScheduling = 0;
    ASSERT_EQ(c->IsSchedulingLoadingComplete(), 1);
    struct Expect {
        int red, green, blue;
        float thickness;
    };
    // Alpha is compared with 255 each time, since SetInkColor() takes only red, green and blue.
    const auto check = [c](const Expect& e) {
        EXPECT_EQ(c->GetInkColor().red, e.red);
        EXPECT_EQ(c->GetInkColor().green, e.green);
        EXPECT_EQ(c->GetInkColor().blue, e.blue);
        EXPECT_EQ(c->GetInkColor().alpha, 255);
        EXPECT_FLOAT_EQ(c->GetInkThickness(), e.thickness);
    };
    // Black at thickness 1.7 are the outline's defaults. Had the earlier calls been kept, this
    // would read 10, 20, 30 and 0.5.
    check({0, 0, 0, 1.7f});
    // The same values as before the load, so the only difference is that the model is now there.
    c->SetInkColor(10, 20, 30);
    c->SetInkThickness(0.5f);
    check({10, 20, 30, 0.5f});
    c->Destroy();
    CQelResourceScheduleManager::DeAllocFreeList();
}

TEST_F(CharacterTest, SmallFarCharactersDrawWithTheSimpleMaterial)
{
    CQelPLCharacter* c = make({0.0f, 0.0f, 0.0f});
    // The character stands at the origin, so the camera's z is the distance between them. The
    // switch to the simple material lies between 70 and 71.
    placeCamera({0.0f, 0.0f, 70.0f});
    c->Update(0.016f);
    EXPECT_EQ(c->IsSimpleMaterial(), 0);
    const RwV3d farther{0.0f, 0.0f, 71.0f};
    // Replaces the old position; added to it, the camera would stand at 141.
    RwFrameTranslate(RwCameraGetFrame(camera), &farther, CombineReplace);
    c->Update(0.016f);
    EXPECT_EQ(c->IsSimpleMaterial(), 1);
    // The camera stays at 71, so the flag alone has to bring the full material back at the next
    // update.
    c->SetFlags(c->GetFlags() | 0x400000);
    c->Update(0.016f);
    EXPECT_EQ(c->IsSimpleMaterial(), 0) << "a dialog preview never";
}

namespace {

TEST_F(CharacterTest, AFadedMonsterDrawsWithTheTranslucentOnesAndAPlayerNever)
{
    CQelPLCharacter* monster = make();
    CQelPLCharacter* player = make({3.0f, 0.0f, 2.0f}, 1);
    RpAtomic* atomic = monster->GetAtomicList()[0]->pData;
    RpMaterial* material = RpGeometryGetMaterial(RpAtomicGetGeometry(atomic), 0);
    // Bit 0x10000 on the atomic marks it as drawn with the translucent ones.
    const auto translucent = [](RpAtomic* a) { return (RpQelAtomicGetFlag(a) & 0x10000u) != 0; };
    // Reads bit 0x400 from the first material at each call, so it shows the state after the latest
    // alpha change.
    const auto checked = [&] { return (RpQelMaterialExtGetFlag(material) & 0x400u) != 0; };

    monster->SetAlpha(128);
    EXPECT_TRUE(translucent(atomic));
    EXPECT_TRUE(checked());
    monster->SetAlpha(255);
    EXPECT_FALSE(translucent(atomic));
    EXPECT_TRUE(checked()) << "the check follows the alpha at each switch: 255 is not 0";
    monster->SetAlpha(0);
    EXPECT_TRUE(translucent(atomic));
    EXPECT_FALSE(checked());
    monster->SetAlpha(255);
    // The alpha is back at 255, so the weight alone causes the fade. Returning the weight to 1 has
    // to undo it.
    monster->SetWeightAlpha(0.5f);
    EXPECT_TRUE(translucent(atomic)) << "a weight below 1 fades it too";
    monster->SetWeightAlpha(1.0f);
    EXPECT_FALSE(translucent(atomic));

    player->SetAlpha(128);
    EXPECT_EQ(player->IsRunTimeAlpha(), 0) << "a player's pieces fade themselves";
}

} // namespace

namespace {

// Sound events on the figure, with a sound manager on the silent output.
class CharacterSoundTest : public FigureWorldTest
{
protected:
    void SetUp() override
    {
        FigureWorldTest::SetUp();
        // A skip or fatal failure in the base SetUp() doesn't stop this function by itself, so it
        // returns before touching a world that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        std::filesystem::create_directories("sound/effect");
        vyrtools::WaveSpec spec;
        spec.frames = 48000;
        ASSERT_TRUE(vyrtools::WriteWave("sound/effect/step.wav", spec));
        // The manager registers its messages with the event system.
        RWS::CEventHandler::Open(0, 0);
        ASSERT_TRUE(CQelSoundManager::GetInstance()->Init("sound\\"));
        character.SetProperty(&world.property);
        SPLCharacterCreateParam param;
        ASSERT_EQ(character.Create(&param), 1);
        ASSERT_EQ(character.IsSchedulingLoadingComplete(), 1);
    }
    // Undoes SetUp() backwards: the character goes while the sound manager can still stop its
    // loops, and the manager goes before the event system it registered with.
    void TearDown() override
    {
        if (!world.Started())
            return;
        character.Destroy();
        CQelSoundManager::GetInstance()->Release();
        RWS::CEventHandler::Close();
        FigureWorldTest::TearDown();
    }
    static SEventSound Loop(const char* file)
    {
        SEventSound sound;
        // Copies into a fixed field, so the names passed in must be short enough to fit.
        std::strcpy(sound.chSoundName, file);
        sound.bLoop = 1;
        return sound;
    }

    // Declared before the character, so it is built first and destroyed last, and it exists by the
    // time SetUp() writes the sound file.
    TempFolder folder{"vyr_character_sound_"};
    CQelPLCharacter character;
};

TEST_F(CharacterSoundTest, ALoopingSoundPlaysOncePerFileUntilTheAnimationChanges)
{
    SEventSound first = Loop("effect\\step.wav"), again = Loop("EFFECT\\STEP.WAV"), tiny = Loop("x");
    // Calls the animation's event callback directly, so the test doesn't depend on any playback
    // time.
    character.CallBackBaseAnim(&first);
    ASSERT_EQ(character.GetLoopSounds().size(), 1u) << "the loop is kept to be stopped";
    character.CallBackBaseAnim(&again);
    character.CallBackBaseAnim(&tiny);
    EXPECT_EQ(character.GetLoopSounds().size(), 1u)
        << "the same file in any case, or a one-letter name, starts nothing";

    // Key 2 is the idle that has been playing since Create(), so this request changes nothing; key
    // 15 on the next call is a real change.
    EXPECT_TRUE(character.SetBaseAnimation(2, 0.0f, 1));
    EXPECT_EQ(character.GetLoopSounds().size(), 1u) << "the animation already playing keeps its sounds";
    EXPECT_TRUE(character.SetBaseAnimation(15, 0.0f, 1));
    EXPECT_TRUE(character.GetLoopSounds().empty()) << "another animation stops them";
}

TEST_F(CharacterSoundTest, ALoopingSoundFollowsTheCharactersPosition)
{
    SEventSound loop = Loop("effect\\step.wav");
    character.CallBackBaseAnim(&loop);
    ASSERT_EQ(character.GetLoopSounds().size(), 1u);
    const RwV3d there{12.0f, 3.0f, -7.0f};
    // No Update() runs after this, so SetPosition() itself has to pass the new place on to the
    // kept sounds.
    character.SetPosition(&there);
    // The character keeps handles and not sounds, so the manager has to look the sound up.
    CQelSound* sound = CQelSoundManager::GetInstance()->GetSound(character.GetLoopSounds().front());
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->m_fXPos, 12.0f);
    EXPECT_FLOAT_EQ(sound->m_fYPos, 3.0f);
    EXPECT_FLOAT_EQ(sound->m_fZPos, -7.0f);
}

} // namespace

TEST_F(CharacterTest, TheBaseAnimationsHitsAreListedInEventOrder)
{
    auto* first = new SEventAnimHit;
    first->fTime = 0.2f;
    auto* second = new SEventAnimHit;
    second->fTime = 0.5f;
    STypeAnimData* attack = world.property.m_TypeAnimTable.Get(vyr::tools::FigureModelWriter::kAttack);
    ASSERT_NE(attack, nullptr);
    // A foot step sits between the two hits: the list has to leave it out and still keep the hits
    // in the table's order.
    attack->vecAnimEvent = {first, new SEventFootStep, second};
    // Never given a property or created, so the query has to cope with a character that has
    // nothing loaded.
    CQelPLCharacter waiting;
    EXPECT_EQ(waiting.GetBaseAnimPlayInfo(), nullptr) << "nothing before the model exists";

    CQelPLCharacter* c = make();
    ASSERT_TRUE(c->SetBaseAnimation(vyr::tools::FigureModelWriter::kAttack, 0.0f, 0));
    SPLBaseAnimPlayInfo* info = c->GetBaseAnimPlayInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->uiAnimKey, vyr::tools::FigureModelWriter::kAttack);
    // Compares pointers, so the list must refer to the events in the property's table and not to
    // copies.
    EXPECT_EQ(info->vecAnimHit, (std::vector<SEventAnimHit*>{first, second}));
    ASSERT_TRUE(c->SetBaseAnimation(vyr::tools::FigureModelWriter::kIdle, 0.0f, 1));
    info = c->GetBaseAnimPlayInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->vecAnimHit.empty()) << "the list is rebuilt for the idle, which has none";
    // The idle plays in its place, but the record is looked up under the requested key 555, which
    // gives null.
    c->SetBaseAnimation(555, 0.0f, 1);
    EXPECT_EQ(c->GetBaseAnimPlayInfo(), nullptr) << "an animation the table lacks has no record";
}

TEST_F(CharacterTest, AStretchTurnsTheBoneBelowTheNamedOneTowardsTheTarget)
{
    world.property.m_TypeBoneData.bBoneScale = 1;
    CQelPLCharacter* plain = make({1.0f, 0.0f, 2.0f}, 1);
    CQelPLCharacter* stretched = make({1.0f, 0.0f, 2.0f}, 1);
    // With animation time held, both characters keep the same pose, and any distance between them
    // comes from the stretch.
    for (CQelPLCharacter* c : {plain, stretched})
        c->SetAnimUpdate(0);
    auto update = [&] {
        for (CQelPLCharacter* c : {plain, stretched})
            c->Update(0.01f);
    };
    // Distance between the same bone on the two characters; they stand at the same spot, so it is
    // 0 without a stretch.
    auto moved = [&](const char* bone) {
        const RwV3d a = bonePos(plain, bone), b = bonePos(stretched, bone);
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    };
    update();
    // Out to the left and above the shoulder: the forearm turns up about its z axis by about 22 degrees.
    stretched->SetSBoneStretchTargetPos({5.0f, 3.0f, 2.0f}, "Bip01 L UpperArm");
    update();
    // Turning the forearm swings the hand around it, while the forearm's own origin is the pivot
    // and stays where it was.
    EXPECT_GT(moved("Bip01 L Hand"), 0.05f) << "the forearm turned";
    EXPECT_LT(moved("Bip01 L Forearm"), 1e-4f) << "the named bone itself stays";
    EXPECT_LT(moved("Bip01 R Hand"), 1e-4f);
    // A bone on neither side is not turned; no name ends the stretch.
    stretched->SetSBoneStretchTargetPos({5.0f, 3.0f, 2.0f}, "Bip01 Spine");
    update();
    EXPECT_LT(moved("Bip01 Head"), 1e-4f);
    // The spine replaced the upper arm as the named bone, so the hand also has to return from the
    // earlier turn.
    EXPECT_LT(moved("Bip01 L Hand"), 1e-4f);
    stretched->SetSBoneStretchTargetPos({5.0f, 3.0f, 2.0f}, "");
    update();
    EXPECT_LT(moved("Bip01 L Hand"), 1e-4f);
}

TEST_F(CharacterTest, AskingForAFiguresMemoryAheadChangesNothingItDoes)
{
    // One figure asked for in every step, before it is made and in the middle of a blend; its twin never.
    auto* unmade = new CQelPLCharacter;
    made.push_back(unmade);
    // Counts down from the last stage to 0, on a character that has no model to fetch.
    for (int stage = CQelPLCharacter::kPrefetchStages; stage-- > 0;)
        unmade->PrefetchUpdateStage(stage);
    unmade->PrefetchUpdate();
    CQelPLCharacter* asked = make();
    CQelPLCharacter* twin = make();
    for (CQelPLCharacter* c : {asked, twin}) {
        // The blend lasts 0.2 seconds and the loop below runs four steps of 0.05, so the
        // comparisons fall within the blend.
        c->SetBlend(BLEND_TWEEN, 0.0f, 0.2f);
        ASSERT_TRUE(c->SetBaseAnimation(15, 0.0f, 1));
    }
    for (int frame = 0; frame < 4; ++frame) {
        for (int stage = CQelPLCharacter::kPrefetchStages; stage-- > 0;)
            asked->PrefetchUpdateStage(stage);
        asked->Update(0.05f);
        twin->Update(0.05f);
        for (const char* bone : {"Bip01 Head", "Bip01 L Foot", "Bip01 R Hand"}) {
            const RwV3d a = bonePos(asked, bone);
            const RwV3d b = bonePos(twin, bone);
            // Compared byte for byte, with no tolerance: asking ahead must not change even the
            // last bit of a result.
            EXPECT_EQ(std::memcmp(&a, &b, sizeof(RwV3d)), 0) << bone << " in frame " << frame;
        }
    }
}

// Between the camera and a character a quad that hides characters hides it, as the whole model or
// atomic by atomic while its animation asks for that; without the quad it shows.
TEST_F(CharacterTest, AQuadBetweenTheCameraAndACharacterHidesIt)
{
    // Remembers whether the manager was already there, so that the end of the test destroys it
    // only if this test made it.
    const bool bOwnManager = CQelOccluderManager::GetInstance() == nullptr;
    CQelOccluderManager::CreateInstance();
    CQelOccluderManager* occluders = CQelOccluderManager::GetInstance();
    occluders->Create();
    // The camera stands at the origin and looks along z. Seen from there, a quad reaching 5 to
    // each side at distance 10 covers 15 to each side at distance 30, more than enough to hide the
    // figure.
    CQelPLCharacter* c = make({0.0f, 0.0f, 30.0f});
    c->SetVisible(1);
    ASSERT_NE(c->GetOccluderSlots(), nullptr);
    RwCamera* view = RwCameraCreate();
    RwCameraSetFrame(view, RwFrameCreate());
    // The camera update further down needs a raster to work on, even though nothing is drawn.
    view->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
    RwCameraSetFarClipPlane(view, 300.0f);
    CQelPLGlobal::SetActiveCamera(view);
    CQelPLOccluder_Quad quad;
    const RwV3d corners[4] = {{-5, -5, 0}, {-5, 5, 0}, {5, 5, 0}, {5, -5, 0}};
    // The corners are in the quad's own space around its origin; SetPosition() moves the whole
    // quad for each case.
    for (int i = 0; i < 4; ++i)
        quad.SetVertexOriginal(i, corners[i]);
    const RwV3d between{0, 0, 10}, aside{100, 0, 10};
    STypeAnimData* idle = world.property.m_TypeAnimTable.Get(c->GetCurBaseAnimKey());
    ASSERT_NE(idle, nullptr);
    const unsigned int flags = idle->flagAnim;
    // Only bit 0x8 of kinds is used: 0xE has it and the quad hides characters, 0x6 lacks it and
    // the quad doesn't. An animFlags of 1 asks for the test atomic by atomic, and cull is the flag
    // value expected.
    const struct {
        const char* name;
        const RwV3d* quadAt;
        unsigned int kinds;
        unsigned int animFlags;
        unsigned int cull;
    } cases[] = {
        {"whole model behind the quad", &between, 0xE, 0, 4},
        {"atomic by atomic behind the quad", &between, 0xE, 1, 4},
        {"a quad that hides no characters", &between, 0x6, 0, 0},
        {"the quad out of the way", &aside, 0xE, 0, 0},
        {"atomic by atomic, the quad out of the way", &aside, 0xE, 1, 0},
    };
    const auto renderFrame = CQelPLGlobal::m_uiRenderFrame;
    unsigned short frame = 1;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        quad.SetPosition(k.quadAt);
        quad.SetOccluderFuncFlag(CQelPLOccluder_Base::kFuncCharacter, (k.kinds & 0x8) != 0);
        idle->flagAnim = k.animFlags;
        // A fresh set of slots asks the occluders at once.
        c->CreateOccluderProxy();
        // An empty begin and end pair brings the camera's view data into line with its frame
        // before anything is tested against it.
        ASSERT_NE(RwCameraBeginUpdate(view), nullptr);
        RwCameraEndUpdate(view);
        occluders->Update(0.6f);
        quad.Update(0.6f);
        // A new number for each case, so the character tests afresh instead of repeating the
        // answer from the case before.
        CQelPLGlobal::m_uiRenderFrame = ++frame;
        c->CullingTest(view, frame);
        EXPECT_EQ(c->GetCullFlags(), k.cull);
        EXPECT_EQ(c->CullingTest(view, frame), k.cull != 0 ? 1 : 0) << "the same test id reports what was found";
    }
    // The table record and the frame counter are shared, so both return to their saved values.
    idle->flagAnim = flags;
    CQelPLGlobal::m_uiRenderFrame = renderFrame;
    // Destroyed while the occluder manager still exists, because the character holds occluder
    // slots.
    c->Destroy();
    if (bOwnManager)
        CQelOccluderManager::DestroyInstance();
    CQelPLGlobal::SetActiveCamera(nullptr);
    // As in TearDown(), the frame is fetched before it is detached, and the raster is freed while
    // the camera still points to it.
    RwFrame* viewFrame = RwCameraGetFrame(view);
    RwRasterDestroy(view->frameBuffer);
    RwCameraSetFrame(view, nullptr);
    RwCameraDestroy(view);
    RwFrameDestroy(viewFrame);
}
