// A model played as part of an effect, read from the effect files the tools
// write: it turns at its speed whatever the frame rate, follows its size and
// colour over its life, fades out by its finish, stays where it was first
// placed when frozen, and is driven by its skeletal and UV animations.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RwMatrixOps.h"
#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpHAnim.h"
#include "engine/RpUVAnim.h"
#include "engine/RtAnim.h"
#include "engine/RwFrame.h"
#include "engine/memory/RwSList.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/instances/QelInstanceMeshSystem.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "presentation/effects/records/QelResourceMeshSystem.h"
#include "tests/engine/SceneModelFixture.h"
#include "tests/presentation/FigureWorld.h"
#include "tools/engine/PropModelWriter.h"
#include "tools/property/EffectFileWriter.h"

namespace {

// The scene tests' two-geometry model, its first material free for an animation.
struct SceneModel : SceneEngine {
    using SceneEngine::model;
};

using vyr_property::Bytes;
using vyr_property::CEffectFileWriter;
using vyr_property::EffectMesh;
using vyr_property::EffectPart;
using vyr_property::EffectPartHeader;
using vyr_property::EffectSpec;

// Each test describes a mesh part, sends it through an effect file and plays it. Define gives the
// loaded record, Play an instance of it, and the instances are numbered in the effects list in the
// order of the Play calls.
class MeshEffect : public FigureWorldTest
{
protected:
    void SetUp() override
    {
        FigureWorldTest::SetUp();
        // The base SetUp can skip or fail and still return here, so the rest is left out when
        // there is no world to write files into.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(CQelEffectSystemFreeList::Create(), 1);
        vyr::tools::PropModel ring;
        ring.boxes = {vyr::tools::PropBox{"ring", {0, 0, 0}, {0.5f, 0.1f, 0.5f}, {255, 255, 255, 255}}};
        // Written into the effect folder, where the mesh parts look up their model by its bare
        // file name.
        FigureWorld::write(world.Root(), "effect/ring.dff", vyr::tools::PropModelWriter::Clump(ring));
    }
    void TearDown() override
    {
        if (!world.Started())
            return;
        // Play hands out raw pointers and this is where they are deleted. It comes before
        // container.Destroy(), since the instances were given records that the container holds.
        for (CQelInstanceEffect* effect : effects)
            delete effect;
        container.Destroy();
        // A static switch shared by all effects. One test turns it off, and without this line the
        // tests after it would run with meshes switched off.
        CQelInstanceEffect::m_bRenderMeshSystem = 1;
        CQelEffectSystemFreeList::Destroy();
        FigureWorldTest::TearDown();
    }
    // The effect files' definition of one mesh part.
    const CQelResourceEffect* Define(const std::string& name, const EffectMesh& mesh, EffectPartHeader header = {})
    {
        // The record is not filled in directly: it is written as a file and loaded again, so the
        // tests cover the writer and the reader together.
        EffectSpec spec{name};
        spec.parts.push_back(EffectPart{2, "mesh", CEffectFileWriter::Mesh(24, header, mesh)});
        const Bytes bytes = CEffectFileWriter::File(24, {}, {spec});
        // The name is both the file's name and the key for the lookup, so every definition within
        // a test needs a name of its own.
        const std::string path = (world.Root() / (name + ".eff")).string();
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete on disk before LoadEffect opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        EXPECT_EQ(container.LoadEffect(path.c_str()), 1);
        // Null if the effect was not loaded or is of another type. Play accepts that and returns
        // null, which the tests assert on.
        return dynamic_cast<const CQelResourceEffect*>(container.GetProperty(PLENTITY_EFFECT, name.c_str()));
    }
    // Starts an effect and returns its one mesh part, or null if it does not have exactly one part
    // of that type. The effect is added to the list before anything can fail, so it is freed in
    // any case and the numbering stays in step with the calls.
    CQelInstanceMeshSystem* Play(const CQelResourceEffect* definition)
    {
        auto* effect = new CQelInstanceEffect();
        effects.push_back(effect);
        if (definition == nullptr)
            return nullptr;
        effect->SetProperty(definition);
        return effect->GetSystems().size() == 1 ? dynamic_cast<CQelInstanceMeshSystem*>(effect->GetSystems()[0])
                                                : nullptr;
    }
    // A header with default values except for the life in seconds.
    static EffectPartHeader Lasting(float life)
    {
        EffectPartHeader header;
        header.lifeTime = life;
        return header;
    }
    // The angle in degrees by which the matrix turns +z about y.
    static float YawOf(const RwMatrix& m) { return std::atan2(m.at.x, m.at.z) * 180.0f / 3.14159265f; }
    // Used on an axis of a render matrix, where the length is the scale along that axis.
    static float Length(const RwV3d& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

    CQelPLPropertyContainer container;
    std::vector<CQelInstanceEffect*> effects;
};

// The first half turns by speed and time, the second by a rotation block, which adds its angle
// once per update however long the update was.
TEST_F(MeshEffect, ItTurnsAQuarterPerSecondAtAnyFrameRateAndItsBlockTurnsByTheUpdate)
{
    EffectMesh spinning;
    spinning.model = "ring.dff";
    spinning.rotateSpeed = {0.0f, 90.0f, 0.0f};
    EffectPartHeader eternal;
    eternal.eternity = 1;
    // One record, two instances: they share the definition but must keep their own time and angle.
    const CQelResourceEffect* definition = Define("spin", spinning, eternal);
    CQelInstanceMeshSystem* fast = Play(definition);
    CQelInstanceMeshSystem* slow = Play(definition);
    ASSERT_NE(fast, nullptr);
    ASSERT_NE(slow, nullptr);
    ASSERT_NE(fast->GetClump(), nullptr) << "the model of the effect folder";
    const RwV3d where{2.0f, 1.0f, -3.0f};
    effects[0]->SetPosition(&where);
    // 64 steps of 1/64 and 4 steps of 0.25 both add up to exactly one second, since these
    // fractions have no rounding in binary. At 90 degrees a second both must reach 90.
    for (int i = 0; i < 64; ++i)
        effects[0]->Update(1.0f / 64.0f);
    for (int i = 0; i < 4; ++i)
        effects[1]->Update(0.25f);
    EXPECT_NEAR(YawOf(fast->GetRenderMatrix()), 90.0f, 0.5f);
    EXPECT_NEAR(YawOf(slow->GetRenderMatrix()), 90.0f, 0.5f);
    // The render matrix is the part's own. This reads the world matrix of the model's frame, to
    // see that the turn and the effect's position have reached the clump as well.
    const RwMatrix* placed = RwFrameGetLTM(RpClumpGetFrame(fast->GetClump()));
    EXPECT_NEAR(YawOf(*placed), 90.0f, 0.5f) << "the model's frame follows";
    EXPECT_NEAR(placed->pos.x, 2.0f, 1e-4f);
    EXPECT_NEAR(placed->pos.z, -3.0f, 1e-4f) << "turning never moves it";

    EffectMesh stepping;
    stepping.model = "ring.dff";
    stepping.rotateBlock = true;
    // Start and end are equal, so the angle per update is 1 degree over the whole life.
    stepping.startRotate = stepping.endRotate = {0.0f, 1.0f, 0.0f};
    stepping.rotateSpeed = {0.0f, 500.0f, 0.0f}; // ignored beside a block
    CQelInstanceMeshSystem* block = Play(Define("step", stepping, eternal));
    ASSERT_NE(block, nullptr);
    // Ten updates of uneven length, 1.89 seconds in all. Counting updates gives 10 degrees, while
    // scaling the block by time would give 1.89 and the ignored speed 945.
    for (float dt : {0.01f, 0.5f, 0.2f, 0.03f, 0.1f, 0.1f, 0.4f, 0.05f, 0.2f, 0.3f})
        effects[2]->Update(dt);
    EXPECT_NEAR(YawOf(block->GetRenderMatrix()), 10.0f, 0.05f) << "a degree per update";
}

// Start and end values are blended by the share of the life that has passed. The part's own scale
// multiplies the size on top of that.
TEST_F(MeshEffect, ItsSizeAndColourRunOverItsLifeAndItsScaleIsTheEffects)
{
    EffectMesh growing;
    growing.model = "ring.dff";
    growing.sizeBlock = true;
    growing.startSize = {1.0f, 1.0f, 1.0f};
    growing.endSize = {3.0f, 3.0f, 3.0f};
    growing.colourBlock = true;
    growing.startColour = {255, 0, 0, 255};
    growing.endColour = {0, 0, 255, 55};
    CQelInstanceMeshSystem* mesh = Play(Define("grow", growing, Lasting(1.0f)));
    ASSERT_NE(mesh, nullptr);
    // Two quarters of a one second life make one half: size 1 to 3 gives 2, red 255 to 0 gives
    // 127.5, cut to 127, and alpha 255 to 55 gives 155.
    effects[0]->Update(0.25f);
    effects[0]->Update(0.25f);
    EXPECT_NEAR(Length(mesh->GetRenderMatrix().right), 2.0f, 1e-4f) << "half way from 1 to 3";
    EXPECT_EQ(mesh->GetColor().red, 127);
    EXPECT_EQ(mesh->GetColor().blue, 127);
    EXPECT_EQ(mesh->GetColor().alpha, 155);
    // Set after two updates and seen in the next one. At three quarters the size is 1 + 2 * 0.75 =
    // 2.5, and doubled it is 5.
    mesh->SetScale(2.0f);
    effects[0]->Update(0.25f);
    EXPECT_NEAR(Length(mesh->GetRenderMatrix().right), 5.0f, 1e-4f) << "2.5 at three quarters, twice";

    EffectMesh plain;
    plain.model = "ring.dff";
    // The y scale differs from the other two, so the check on the up axis also shows that the
    // scale is applied per axis.
    plain.scale = {0.5f, 2.0f, 0.5f};
    plain.colour = {10, 20, 30, 40};
    CQelInstanceMeshSystem* fixed = Play(Define("plain", plain, Lasting(1.0f)));
    ASSERT_NE(fixed, nullptr);
    // No update has run yet: size and colour are already in place when the effect has been given
    // its record.
    EXPECT_NEAR(Length(fixed->GetRenderMatrix().up), 2.0f, 1e-4f) << "the record's scale without a size block";
    EXPECT_EQ(fixed->GetColor().green, 20) << "the record's colour without a colour block";
}

TEST_F(MeshEffect, ItEndsInTheUpdateItsLifeIsOverOrFadesByOneAStepOverItsFinish)
{
    EffectMesh abrupt;
    abrupt.model = "ring.dff";
    // Update is called on the part itself here, not on the effect, because its return value is
    // what is tested: 1 while it runs, 0 when it is over. Four steps of 0.125 reach the life of
    // 0.5 exactly.
    CQelInstanceMeshSystem* mesh = Play(Define("abrupt", abrupt, Lasting(0.5f)));
    ASSERT_NE(mesh, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mesh->Update(0.125f), 1) << i;
    EXPECT_EQ(mesh->Update(0.125f), 0) << "gone in the update that reaches its life";

    EffectMesh fading = abrupt;
    fading.finish = true;
    fading.finishMode = 1;
    fading.finishTime = 0.5f;
    CQelInstanceMeshSystem* fade = Play(Define("fade", fading, Lasting(0.25f)));
    ASSERT_NE(fade, nullptr);
    // Fifteen steps of 1/64 are 0.234 seconds, just short of the life of 0.25, so the fade must
    // not have begun. The sixteenth step reaches it.
    for (int i = 0; i < 15; ++i)
        ASSERT_EQ(fade->Update(1.0f / 64.0f), 1);
    EXPECT_EQ(fade->GetColor().alpha, 255);
    // Starts at 1 because the update that ends the life also takes the first step of the fade.
    int steps = 1;
    EXPECT_EQ(fade->Update(1.0f / 64.0f), 1) << "its life is over: the finish starts";
    EXPECT_EQ(fade->GetColor().alpha, 255 - 7) << "255 over 32 steps: 7.97 a step";
    // Each pass counts one more step and compares alpha with the straight line from 255 to 0, give
    // or take 1 for the cut to a whole number. Step 16, for example, is expected near 127.5.
    while (fade->Update(1.0f / 64.0f) == 1) {
        ++steps;
        ASSERT_NEAR(fade->GetColor().alpha, 255.0f - 255.0f * static_cast<float>(steps) / 32.0f, 1.0f) << steps;
        ASSERT_LT(steps, 40);
    }
    // The last update returns 0 and is not counted by the loop, hence the added 1.
    EXPECT_EQ(steps + 1, 32) << "half a second of 1/64 s steps";
    EXPECT_EQ(fade->GetColor().alpha, 0) << "and it ends clear, not with a pop";

    // At 240 updates a second as well.
    CQelInstanceMeshSystem* fast = Play(Define("fastfade", fading, Lasting(0.25f)));
    ASSERT_NE(fast, nullptr);
    // The fade now has 128 steps of 255 / 128 = 1.99 each. Dropping the fraction at every step
    // would take off 1 a time and end at 127, so the remainder has to be carried.
    while (fast->Update(1.0f / 256.0f) == 1 && fast->IsPlaying())
        ;
    while (fast->Update(1.0f / 256.0f) == 1)
        ;
    EXPECT_EQ(fast->GetColor().alpha, 0);

    // Finish asks for the fade only when the record has one.
    CQelInstanceMeshSystem* stopped = Play(Define("abrupt2", abrupt, Lasting(5.0f)));
    CQelInstanceMeshSystem* ending = Play(Define("fade2", fading, Lasting(5.0f)));
    ASSERT_NE(stopped, nullptr);
    ASSERT_NE(ending, nullptr);
    // Both have a life of 5 seconds and have used 0.1, so whatever ends them next is the call to
    // Finish and not their time.
    stopped->Update(0.1f);
    ending->Update(0.1f);
    // 0 means there is no fade to wait for and the next update reports the part as over. 1 means
    // the fade has started and updates go on returning 1.
    EXPECT_EQ(stopped->Finish(), 0);
    EXPECT_EQ(ending->Finish(), 1);
    EXPECT_EQ(stopped->Update(0.1f), 0);
    EXPECT_EQ(ending->Update(0.1f), 1);
}

TEST_F(MeshEffect, SwitchedOffItNeitherTurnsNorDrawsButKeepsItsTime)
{
    EffectMesh spinning;
    spinning.model = "ring.dff";
    spinning.rotateSpeed = {0.0f, 90.0f, 0.0f};
    spinning.colour = {255, 40, 40, 255};
    CQelInstanceMeshSystem* mesh = Play(Define("spin", spinning, Lasting(0.5f)));
    ASSERT_NE(mesh, nullptr);
    // Count the model's draws and see the colour they are made in.
    static int draws;
    static RwRGBA drawn;
    draws = 0;
    RpClumpForAllAtomics(
        mesh->GetClump(),
        [](RpAtomic* atomic, void*) -> RpAtomic* {
            // Replaces the model's draw with one that counts and draws nothing. The colour has to
            // be read inside the callback, because it is put back once the draw is done.
            atomic->renderCallBack = [](RpAtomic* a) -> RpAtomic* {
                ++draws;
                drawn = RpGeometryGetMaterial(RpAtomicGetGeometry(a), 0)->color;
                return a;
            };
            return atomic;
        },
        nullptr);
    effects[0]->Update(0.125f);
    effects[0]->Render();
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(drawn.green, 40) << "drawn in the effect's colour";
    RpAtomic* first = nullptr;
    RpClumpForAllAtomics(
        mesh->GetClump(),
        [](RpAtomic* atomic, void* out) -> RpAtomic* {
            *static_cast<RpAtomic**>(out) = atomic;
            // Returning null stops the walk over the atomics, so the first one is kept.
            return nullptr;
        },
        &first);
    ASSERT_NE(first, nullptr);
    // The effect's colour is lent to the material for the draw alone. Left there, it would tint
    // whatever else draws with this material.
    EXPECT_EQ(RpGeometryGetMaterial(RpAtomicGetGeometry(first), 0)->color.green, 255) << "white again after its draw";

    // Turned off while the effect is running, after 0.125 of its 0.5 seconds. TearDown turns it on
    // again.
    CQelInstanceEffect::m_bRenderMeshSystem = 0;
    const float before = YawOf(mesh->GetRenderMatrix());
    // Time keeps counting while switched off: 0.125 before and 0.25 here make 0.375, and the last
    // update below reaches 0.5 and returns 0.
    EXPECT_EQ(mesh->Update(0.125f), 1);
    EXPECT_EQ(mesh->Update(0.125f), 1);
    effects[0]->Render();
    EXPECT_EQ(draws, 1) << "not drawn";
    EXPECT_FLOAT_EQ(YawOf(mesh->GetRenderMatrix()), before) << "not turned";
    EXPECT_EQ(mesh->Update(0.125f), 0) << "but over on time";
}

TEST_F(MeshEffect, FrozenItStaysWhereItsFirstTurnedPlacementPutIt)
{
    EffectMesh ring;
    ring.model = "ring.dff";
    EffectPartHeader frozen = Lasting(5.0f);
    // The one difference between the two records, so whatever sets the two parts apart below comes
    // from this flag.
    frozen.dataFlags = 0x80000000u;
    CQelInstanceMeshSystem* still = Play(Define("still", ring, frozen));
    CQelInstanceMeshSystem* free = Play(Define("free", ring, Lasting(5.0f)));
    ASSERT_NE(still, nullptr);
    ASSERT_NE(free, nullptr);
    // Builds a placement from a turn about y and a position. The rotation replaces the whole
    // matrix, so the position has to be set after it.
    auto turned = [](float yaw, RwV3d pos) {
        RwMatrix m;
        rwMatrixSetIdentity(&m);
        const RwV3d up{0, 1, 0};
        RwMatrixRotate(&m, &up, yaw, CombineReplace);
        m.pos = pos;
        return m;
    };
    RwMatrix first = turned(30.0f, {1, 0, 1});
    RwMatrix later = turned(120.0f, {5, 0, 5});
    // Both effects get the same two placements. The frozen part keeps that of its first update,
    // not the one it had when it was created, which was before any matrix was set.
    for (CQelInstanceEffect* effect : effects) {
        effect->SetMatrix(first);
        effect->Update(0.1f);
        effect->SetMatrix(later);
        effect->Update(0.1f);
    }
    EXPECT_NEAR(still->GetRenderMatrix().pos.x, 1.0f, 1e-4f);
    EXPECT_NEAR(YawOf(still->GetRenderMatrix()), 30.0f, 0.01f);
    EXPECT_NEAR(free->GetRenderMatrix().pos.x, 5.0f, 1e-4f);
    EXPECT_NEAR(YawOf(free->GetRenderMatrix()), 120.0f, 0.01f);
}

// The effect itself is still made and can be used; it just has no part. That holds for a file that
// does not exist as well as for a record that names no model.
TEST_F(MeshEffect, APartWithoutALoadableModelIsDropped)
{
    EffectMesh missing;
    missing.model = "nowhere.dff";
    EXPECT_EQ(Play(Define("missing", missing)), nullptr);
    EXPECT_TRUE(effects.back()->GetSystems().empty());
    EffectMesh unnamed;
    EXPECT_EQ(Play(Define("unnamed", unnamed)), nullptr);
    EXPECT_TRUE(effects.back()->GetSystems().empty());
}

TEST_F(MeshEffect, ItsSkeletalAndUVAnimationsRunWithItsUpdates)
{
    using vyr::tools::FigureModelWriter;
    // The figure and its walk go into the effect folder like the ring, since the part finds its
    // animations there by file name too.
    FigureWorld::write(world.Root(), "effect/figure.dff", FigureModelWriter::Clump());
    FigureWorld::write(world.Root(), "effect/walk.anm", FigureModelWriter::Animation(FigureModelWriter::kWalk));
    EffectMesh walking;
    walking.model = "figure.dff";
    walking.animation = "walk.anm";
    EffectPartHeader eternal;
    eternal.eternity = 1;
    CQelInstanceMeshSystem* figure = Play(Define("walker", walking, eternal));
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->GetHierarchy(), nullptr) << "the skin's hierarchy";
    ASSERT_NE(figure->GetHierarchy()->currentAnim->pCurrentAnim, nullptr);
    // Two updates of unequal length, 0.05 and 0.1. The animation's time must be their sum of 0.15,
    // so neither the first update nor the start may be skipped.
    effects[0]->Update(0.05f);
    effects[0]->Update(0.1f);
    EXPECT_NEAR(figure->GetHierarchy()->currentAnim->currentTime, 0.15f, 1e-4f) << "from its start on";

    vyr::tools::StreamUVAnimation scroll;
    scroll.name = "scroll";
    // Two key frames one second apart that move the texture from 0 to 0.5 along x, without turning
    // or scaling it.
    scroll.keyFrames = {{0, {1, 0, 0, 1, 0, 0}, -1}, {1, {1, 0, 0, 1, 0.5f, 0}, 0}};
    FigureWorld::write(world.Root(), "effect/scroll.uva", vyr::tools::EngineStreamWriter().UVAnimDictionary({scroll}));
    vyr::tools::StreamClump sheet = SceneModel::model();
    // The material refers to the animation by the name given to it in the dictionary, so the two
    // strings must match. One material is set up this way, and one is expected in the list below.
    sheet.geometries[0].materials[0].extensions = {vyr::tools::StreamExtensions::UVAnim({"scroll"})};
    FigureWorld::write(world.Root(), "effect/sheet.dff", vyr::tools::EngineStreamWriter().Clump(sheet));
    EffectMesh scrolling;
    scrolling.model = "sheet.dff";
    scrolling.uvAnimation = "scroll.uva";
    CQelInstanceMeshSystem* uv = Play(Define("sheet", scrolling, eternal));
    ASSERT_NE(uv, nullptr);
    ASSERT_NE(uv->GetAnimatedMaterials(), nullptr) << "its own dictionary";
    ASSERT_EQ(_rwSListGetNumEntries(uv->GetAnimatedMaterials()), 1);
    for (int i = 0; i < 3; ++i)
        effects[1]->Update(0.25f);
    // The list returns the address of its slot, and the slot holds the material pointer, hence the
    // extra dereference.
    auto* material = *static_cast<RpMaterial**>(_rwSListGetEntry(uv->GetAnimatedMaterials(), 0));
    // Three updates of 0.25 make 0.75 seconds, and 0.75 of the way from 0 to 0.5 is 0.375.
    EXPECT_NEAR(_rpUVAnimMaterialExtension(material)->uv[0]->pos.x, 0.375f, 1e-4f) << "three quarters of a second";
}

} // namespace
