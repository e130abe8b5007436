// Presentation items on the figure: a hat hung on the head bone, a skinned
// jacket moved into the wearer's clump and back, translucency, the wearer's
// toon data, and an item nobody wears.
#include "engine/RpWorldObject.h"
#include "presentation/character/QelPLItem.h"

#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpSkin.h"
#include "engine/RwFrame.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLItemEMUVController.h"
#include "presentation/character/QelPLItemEMUV_Upgrade04Lvl.h"
#include "presentation/character/QelPLItemProperty.h"
#include "presentation/character/QelPLMaterialExtWrapper.h"
#include "presentation/core/QelPLGlobal.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpQelMaterialExt.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/presentation/FigureWorld.h"

#include <gtest/gtest.h>

namespace {

using vyr::tools::FigureModelWriter;

// Each ItemTest works on a figure world whose folder receives two small models, which are worn and
// drawn through real items. SetUp fills two item properties that point at those models; a test may
// change one, then hands it to makeItem, while makeOwner supplies the wearer. From there control
// runs through SetChangeEquip, and the test looks at the wearer's clump, bones or attach list, or
// calls the atomic's render callback itself and reads what it left in the material. Items and
// owner stay in members so that TearDown can destroy them and count leftover clumps. The ItemGlow
// tests drive glow controllers alone, without this fixture.
class ItemTest : public FigureWorldTest
{
protected:
    void SetUp() override
    {
        FigureWorldTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be asked for here before the world's folder is used. The test body is then not run, but
        // TearDown still is.
        if (IsSkipped() || HasFatalFailure())
            return;
        FigureWorld::write(world.Root(), "item/hat.dff", FigureModelWriter::Hat({200, 30, 30, 255}));
        FigureWorld::write(world.Root(), "item/jacket.dff", FigureModelWriter::Jacket({200, 30, 30, 255}));
        hat.SetName("hat");
        hat.m_strMeshPath = "item\\";
        hat.m_strMeshFileName = "hat.dff";
        hat.m_eResType = 1;
        hat.m_eSlotType = 1;
        jacket.SetName("jacket");
        jacket.m_strMeshPath = "item\\";
        jacket.m_strMeshFileName = "jacket.dff";
        jacket.m_eResType = 0;
        jacket.m_eSlotType = 4;
    }
    void TearDown() override
    {
        // Items go before the owner, because one may still be worn: destroying a worn jacket takes
        // its atomic out of the wearer's clump, which must still exist then.
        for (CQelPLItem* item : items) {
            item->Destroy();
            delete item;
        }
        if (owner != nullptr) {
            owner->Destroy();
            delete owner;
        }
        if (!world.Started())
            return;
        // The count is taken once the items and the owner are gone, so a clump still held by
        // either of them would show up here as a leak.
        EXPECT_EQ(manager->CountOf(CQelPLResourceManager::kTypeClump, true), 0u);
        FigureWorldTest::TearDown();
    }
    // Call this once per test: owner holds a single pointer, and TearDown destroys just the
    // character it points at last.
    CQelPLCharacter* makeOwner()
    {
        owner = new CQelPLCharacter;
        owner->SetProperty(&world.property);
        SPLCharacterCreateParam param;
        // The parameter carries a pointer to this local, which therefore has to stay alive until
        // Create returns.
        RwV3d at{1.0f, 0.0f, 2.0f};
        param.pPos = &at;
        param.uiSerialId = 41;
        EXPECT_EQ(owner->Create(&param), 1);
        return owner;
    }
    CQelPLItem* makeItem(const CQelPLItemProperty& property)
    {
        auto* item = new CQelPLItem;
        // Listed before Create runs, so that TearDown also frees an item whose creation failed.
        // The check below is an EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        items.push_back(item);
        // The item is given the property's address. Passing the fixture's own members keeps that
        // address valid until TearDown has destroyed the items.
        item->SetProperty(&property);
        SPLItemCreateParam param;
        EXPECT_EQ(item->Create(&param), 1);
        return item;
    }
    // Takes the position from the frame's world matrix, so that it can be compared directly with a
    // bone matrix of the wearer.
    static RwV3d worldPos(RwFrame* frame) { return RwFrameGetLTM(frame)->pos; }

    CQelPLResourceManager* manager = CQelPLResourceManager::GetInstance();
    CQelPLItemProperty hat, jacket;
    CQelPLCharacter* owner = nullptr;
    std::vector<CQelPLItem*> items;
};

TEST_F(ItemTest, AHatHangsOnTheHeadBoneAndComesOffAgain)
{
    CQelPLCharacter* c = makeOwner();
    CQelPLItem* item = makeItem(hat);
    ASSERT_EQ(item->IsSchedulingLoadingComplete(), 1);
    RpClump* clump = item->GetClump();
    ASSERT_NE(clump, nullptr);
    EXPECT_NE(RpClumpGetWorld(clump), nullptr) << "a bone-attached item joins the world itself";
    EXPECT_EQ(item->GetAtomicList().size(), 1u);

    item->SetChangeEquip(c, 1);
    EXPECT_EQ(item->IsApplied(), 1);
    EXPECT_EQ(item->GetSerialID(), 41u) << "the item answers for its wearer";
    EXPECT_EQ(item->GetToonData()->pToonInk, c->GetToonData()->pToonInk) << "it takes the wearer's outline";
    // The wearer is updated before positions are compared, so that the head bone and the hat
    // hanging on it are both read after the same frame of animation.
    c->Update(0.1f);
    const RwV3d head = c->GetBoneMatrix("Bip01 Head")->pos;
    const RwV3d on = worldPos(item->GetFrame());
    EXPECT_NEAR(on.x, head.x, 1e-3f);
    EXPECT_NEAR(on.y, head.y, 1e-3f);
    EXPECT_NEAR(on.z, head.z, 1e-3f);
    ASSERT_EQ(c->GetAttachAttrList().size(), 1u);

    item->SetRemoveEquip();
    EXPECT_EQ(item->IsApplied(), 0);
    EXPECT_EQ(item->GetOwner(), nullptr);
    EXPECT_TRUE(c->GetAttachAttrList().empty());
    // The clump pointer was taken before the hat was worn. It is still valid here, since taking an
    // item off removes its clump from the world without destroying it.
    EXPECT_EQ(RpClumpGetWorld(clump), nullptr);
}

TEST_F(ItemTest, ASkinnedJacketMovesIntoTheWearersClumpAndBack)
{
    CQelPLCharacter* c = makeOwner();
    CQelPLItem* item = makeItem(jacket);
    ASSERT_EQ(item->IsSchedulingLoadingComplete(), 1);
    EXPECT_EQ(RpClumpGetWorld(item->GetClump()), nullptr) << "a skinned item never joins the world by itself";
    ASSERT_EQ(item->GetAtomicList().size(), 1u);
    RpAtomic* atomic = item->GetAtomicList()[0]->pData;
    EXPECT_EQ(item->GetAtomicList()[0]->bClone, 1);
    // The frame is remembered before the jacket is worn, because wearing it replaces the atomic's
    // frame with the wearer's root bone and the test later checks that this one returns.
    RwFrame* own = item->GetAtomicList()[0]->pFrame;
    ASSERT_NE(own, nullptr);
    RpClump* body = c->GetClump();
    EXPECT_EQ(RpClumpGetNumAtomics(body), 1);

    item->SetChangeEquip(c, 1);
    ASSERT_EQ(item->IsApplied(), 1);
    EXPECT_EQ(RpClumpGetNumAtomics(body), 2);
    // Moving a skinned atomic takes three changes that belong together: it joins the wearer's
    // clump, hangs on the wearer's bone and is skinned by the wearer's hierarchy. The removal
    // below has to undo each of them.
    EXPECT_EQ(RpAtomicGetFrame(atomic), c->GetBoneByName("Bip01"));
    EXPECT_EQ(RpSkinAtomicGetHAnimHierarchy(atomic), c->GetBaseHierarchy());
    EXPECT_EQ(c->IsExistWorld(), 1);
    EXPECT_EQ(item->GetBoneByName("Bip01 Spine"), c->GetBoneByName("Bip01 Spine")) << "its bones are the wearer's";
    EXPECT_EQ(c->GetAtomicList().size(), 2u);

    item->SetRemoveEquip();
    EXPECT_EQ(RpClumpGetNumAtomics(body), 1);
    EXPECT_EQ(RpAtomicGetFrame(atomic), own) << "back on the item's own bone";
    EXPECT_EQ(RpSkinAtomicGetHAnimHierarchy(atomic), nullptr);
    EXPECT_EQ(c->GetAtomicList().size(), 1u);
    EXPECT_EQ(c->IsExistWorld(), 1);

    // Worn again and then destroyed: the wearer gets its own clump back.
    item->SetChangeEquip(c, 1);
    EXPECT_EQ(RpClumpGetNumAtomics(body), 2);
    // Destroy is called while the jacket is worn, without SetRemoveEquip first. TearDown calls it
    // again on the same item, so a second Destroy must do no harm.
    item->Destroy();
    EXPECT_EQ(RpClumpGetNumAtomics(body), 1);
}

TEST_F(ItemTest, TranslucencyFollowsAlphaAndWeight)
{
    CQelPLItem* item = makeItem(hat);
    RpAtomic* atomic = item->GetAtomicList()[0]->pData;
    // Alpha and weight act together: the translucent flag 0x10000 is set when either is below
    // full. Weight 0.5 sets it, weight 1 clears it, alpha 128 sets it again at full weight, and
    // alpha 255 clears it.
    item->SetWeightAlpha(0.5f);
    EXPECT_EQ(item->IsTranslucent(), 1);
    EXPECT_NE(RpQelAtomicGetFlag(atomic) & 0x10000u, 0u);
    item->SetWeightAlpha(1.0f);
    EXPECT_EQ(RpQelAtomicGetFlag(atomic) & 0x10000u, 0u);
    item->SetAlpha(128);
    EXPECT_NE(RpQelAtomicGetFlag(atomic) & 0x10000u, 0u);
    item->SetAlpha(255);
    EXPECT_EQ(item->IsTranslucent(), 0);
}

TEST_F(ItemTest, AnUnattachedSlotStillTakesTheWearersLooksAndAMissingPropertyIsReported)
{
    CQelPLCharacter* c = makeOwner();
    // The slot type is changed before makeItem, so that the item is created with it.
    hat.m_eSlotType = 7;
    CQelPLItem* item = makeItem(hat);
    item->SetChangeEquip(c, 1);
    EXPECT_EQ(item->IsApplied(), 1);
    EXPECT_TRUE(c->GetAttachAttrList().empty()) << "slot 7 hangs on no bone";
    EXPECT_EQ(item->GetToonData()->pToonPaint, c->GetToonData()->pToonPaint);
    item->SetRemoveEquip();

    rwstest::ReportCapture reports;
    // This item lives on the stack and is not in the items list, so the test calls Destroy on it
    // itself. With no property, each step has to fail quietly: the calls return 0 or do nothing,
    // and the item is not applied.
    CQelPLItem bare;
    EXPECT_EQ(bare.SetProperty(nullptr), 0);
    EXPECT_EQ(bare.CreateScheduling(nullptr), 0);
    EXPECT_EQ(bare.IsSchedulingLoadingComplete(), 1) << "nothing will come: a wearer must not wait for it";
    bare.SetChangeEquip(c, 1);
    EXPECT_EQ(bare.IsApplied(), 0);
    bare.CallSchedulingResource(nullptr);
    bare.Destroy();
    EXPECT_NE(reports.Text().find("CQelPLItem::CreateScheduling - Property is null."), std::string::npos);
    EXPECT_NE(reports.Text().find("pData Failed"), std::string::npos);
}

TEST_F(ItemTest, AWornItemDrawsInItsOwnColoursWithTheWearersHairColourAndAlpha)
{
    CQelPLCharacter* c = makeOwner();
    CQelPLItem* item = makeItem(hat);
    item->SetChangeEquip(c, 1);
    ASSERT_EQ(item->IsApplied(), 1);
    RpAtomic* atomic = item->GetAtomicList()[0]->pData;
    RpMaterial* material = RpGeometryGetMaterial(RpAtomicGetGeometry(atomic), 0);
    // The colours are chosen so that a hair part shows the product and its rounding: red 200 x 100
    // / 255 = 78, green 100 x 150 / 255 = 58.8, so 59, blue 50 x 200 / 255 = 39, and alpha 255 x
    // 0.5 = 127.5, so 128.
    c->SetHeadColor(100, 150, 200);
    c->SetAddColor(1, 2, 3);
    item->SetColor(200, 100, 50);
    item->SetWeightAlpha(0.5f);
    RwRGBA uniform{10, 20, 30, 0};
    item->SetDogiEditedColor(uniform);
    // Draws the hat once with the given material flags and returns the colour the draw left in the
    // material. The colour is first reset to 1, 1, 1, 1, so a value from an earlier draw cannot
    // pass for a new one.
    auto draw = [&](std::uint32_t flags) {
        QelMatExtSetFlag(material, flags);
        material->color = RwRGBA{1, 1, 1, 1};
        atomic->renderCallBack(atomic);
        return material->color;
    };
    auto same = [](RwRGBA a, RwRGBA b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
    };
    // Hair: the item colour times the wearer's head colour, at the item's alpha times its weight.
    EXPECT_TRUE(same(draw(0x2), RwRGBA{78, 59, 39, 128}));
    const RwRGBA* add = RpQelMaterialExtGetAddColor(material);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->blue, 3) << "the wearer's added colour";
    // A uniform material takes the item's uniform colour, unless the wearer is petrified.
    draw(0x800);
    EXPECT_EQ(RpQelMaterialExtGetDogiColor(material)->green, 20);
    // The assignment inside the call changes the local and hands the new colour to the item. Green
    // is now 50, so reading 20 after the petrified draw proves that the material's uniform colour
    // was not written again.
    item->SetDogiEditedColor(uniform = RwRGBA{40, 50, 60, 0});
    c->SetPetrifyMaterial(1);
    draw(0x800);
    EXPECT_EQ(RpQelMaterialExtGetDogiColor(material)->green, 20) << "petrified, the uniform keeps its colour";
    EXPECT_EQ(QelMatExtGetFlag(material) & 0x1000u, 0u) << "the petrify material is only there while it draws";
    c->SetPetrifyMaterial(0);
    // The gauge item stays undrawn while gauges are hidden.
    hat.m_eSlotType = 8;
    CQelPLItem* gauge = makeItem(hat);
    gauge->SetChangeEquip(c, 1);
    RpAtomic* gaugeAtomic = gauge->GetAtomicList()[0]->pData;
    RpMaterial* gaugeMaterial = RpGeometryGetMaterial(RpAtomicGetGeometry(gaugeAtomic), 0);
    // The gauge switch is static and outlives this test, so its value is saved here and put back
    // at the end. The checks in between are EXPECTs, which do not return early and skip that.
    const int shown = CQelPLGlobal::m_bRenderGaugel;
    CQelPLGlobal::m_bRenderGaugel = 0;
    gaugeMaterial->color = RwRGBA{1, 1, 1, 1};
    gaugeAtomic->renderCallBack(gaugeAtomic);
    // The untouched 1, 1, 1, 1 shows that the callback left before setting up any looks. The same
    // call with the switch on changes the colour.
    EXPECT_TRUE(same(gaugeMaterial->color, RwRGBA{1, 1, 1, 1}));
    CQelPLGlobal::m_bRenderGaugel = 1;
    gaugeAtomic->renderCallBack(gaugeAtomic);
    EXPECT_FALSE(same(gaugeMaterial->color, RwRGBA{1, 1, 1, 1}));
    CQelPLGlobal::m_bRenderGaugel = shown;
}

TEST_F(ItemTest, EachKindOfPartTakesItsAlphaFromTheItemOrTheWearer)
{
    CQelPLCharacter* c = makeOwner();
    CQelPLItem* item = makeItem(hat);
    item->SetChangeEquip(c, 1);
    ASSERT_EQ(item->IsApplied(), 1);
    RpAtomic* atomic = item->GetAtomicList()[0]->pData;
    RpMaterial* material = RpGeometryGetMaterial(RpAtomicGetGeometry(atomic), 0);
    c->SetAlpha(100);
    item->SetWeightAlpha(0.5f);
    // Item alpha 255 x weight 0.5 gives 128; the wearer's 100 x 0.5 gives 50.
    const struct {
        std::uint32_t flags;
        int petrified;
        int alpha;
        const char* part;
    } cases[] = {
        {0x0, 0, 50, "a plain part"},
        {0x1, 0, 50, "skin"},
        {0x2, 0, 128, "hair"},
        {0x2, 1, 50, "petrified hair"},
        {0x8, 0, 128, "a second-colour part"},
        {0x8, 1, 50, "a petrified second-colour part"},
    };
    for (const auto& row : cases) {
        // Set for every row, since the petrified state stays on the wearer from one row to the
        // next.
        c->SetPetrifyMaterial(row.petrified);
        QelMatExtSetFlag(material, row.flags);
        material->color = RwRGBA{1, 1, 1, 1};
        atomic->renderCallBack(atomic);
        EXPECT_EQ(int{material->color.alpha}, row.alpha) << row.part;
    }
    c->SetPetrifyMaterial(0);
}

TEST_F(ItemTest, AnItemNobodyWearsDrawsInItsOwnColourAlphaAndAddedColour)
{
    hat.m_eSlotType = 0;
    CQelPLItem* item = makeItem(hat);
    ASSERT_EQ(item->GetOwner(), nullptr);
    RpAtomic* atomic = item->GetAtomicList()[0]->pData;
    ASSERT_EQ(atomic->renderCallBack, &CQelPLCharacter::RenderCallBack) << "slot 0 draws through the looks set-up";
    RpMaterial* material = RpGeometryGetMaterial(RpAtomicGetGeometry(atomic), 0);
    item->SetColor(200, 100, 50);
    item->SetAddColor(7, 8, 9);
    item->SetWeightAlpha(0.5f);
    // With no wearer there is no head colour to multiply by and no second source of alpha, so all
    // four kinds of part must give the same result: 200, 100, 50 at alpha 128.
    const struct {
        std::uint32_t flags;
        const char* part;
    } cases[] = {{0x0, "a plain part"}, {0x1, "skin"}, {0x2, "hair"}, {0x8, "a second-colour part"}};
    for (const auto& row : cases) {
        QelMatExtSetFlag(material, row.flags);
        material->color = RwRGBA{1, 1, 1, 1};
        // Cleared before each draw, so that finding the callback afterwards proves this draw
        // installed it and not the row before.
        _rpQelMaterialExtOf(material)->renderCB = nullptr;
        atomic->renderCallBack(atomic);
        const RwRGBA drawn = material->color;
        EXPECT_EQ(int{drawn.red}, 200) << row.part;
        EXPECT_EQ(int{drawn.green}, 100) << row.part;
        EXPECT_EQ(int{drawn.blue}, 50) << row.part;
        EXPECT_EQ(int{drawn.alpha}, 128) << row.part << ": the item's alpha times its weight";
        const RwRGBA* add = RpQelMaterialExtGetAddColor(material);
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(int{add->red}, 7) << row.part << ": the item's own added colour";
        EXPECT_EQ(int{add->blue}, 9) << row.part;
        EXPECT_EQ(_rpQelMaterialExtOf(material)->renderCB, &CQelPLCharacter::fpRenderCB) << row.part;
    }
}

} // namespace

namespace {

TEST(ItemGlow, TheGradeChoosesTheKind)
{
    // The table covers both ends of each range: grades 6 to 10 give one kind of glow, 11 to 15
    // another, and 5 and 16 none.
    const struct {
        int grade;
        int steps; // 0: no glow
    } grades[] = {{5, 0}, {6, 2}, {10, 2}, {11, 8}, {15, 8}, {16, 0}};
    for (const auto& g : grades) {
        CQelPLItemEMUVController* glow = nullptr;
        CQelPLItemEMUVController::SetActiveController(glow, g.grade);
        EXPECT_EQ(glow != nullptr, g.steps != 0) << "grade " << g.grade;
        if (glow == nullptr)
            continue;
        EXPECT_EQ(glow->GetGrade(), g.grade);
        // EXPECT_NE on two booleans means that exactly one of them is true. Grade 6 has steps 2,
        // so the cast must fail; grade 11 has steps 8, so the cast must succeed.
        EXPECT_NE(dynamic_cast<CQelPLItemEMUV_Upgrade04Lvl*>(glow) != nullptr, g.steps == 2);
        // SetActiveController changes the caller's pointer. A grade without glow removes the old
        // controller and leaves null, so the loop has nothing to delete.
        CQelPLItemEMUVController::SetActiveController(glow, 1);
        EXPECT_EQ(glow, nullptr) << "the old controller goes";
    }
}

TEST(ItemGlow, ASweepScrollsFromTheStartThenRests)
{
    CQelPLItemEMUVController* glow = nullptr;
    CQelPLItemEMUVController::SetActiveController(glow, 7);
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->GetMatrix()->right.x, 0.5f);
    EXPECT_FLOAT_EQ(glow->GetMatrix()->up.y, -0.5f);
    // Five frames of 0.1 s at 3 units a second move the matrix by 1.5 from its start of 0.5, to
    // 2.0. The sweep is still on at 0.5 s and has ended one frame later.
    for (int frame = 0; frame < 5; ++frame)
        glow->Update(0.1f);
    EXPECT_EQ(glow->IsOn(), 1);
    EXPECT_NEAR(glow->GetMatrix()->pos.y, 0.5f + 1.5f, 1e-4f) << "3 units a second for half a second";
    glow->Update(0.1f);
    EXPECT_EQ(glow->IsOn(), 0) << "past the sweep it rests";
    const float rested = glow->GetMatrix()->pos.y;
    glow->Update(3.9f);
    EXPECT_FLOAT_EQ(glow->GetMatrix()->pos.y, rested);
    EXPECT_EQ(glow->GetStep(), 1);
    // The resting step ends and step 0 begins again. The whole 100 s then count towards the new
    // sweep: 0.5 + 3 x 100 = 300.5, measured from the start matrix and not from where the last
    // sweep stopped.
    glow->Update(100.0f);
    EXPECT_EQ(glow->GetStep(), 0) << "a long frame moves one step only";
    EXPECT_NEAR(glow->GetMatrix()->pos.y, 0.5f + 300.0f, 1e-2f) << "the sweep restarts from the start matrix";
    // The controller is still active here, and the test that holds the pointer has to delete it.
    delete glow;
}

TEST_F(ItemTest, AnUpgradedItemGlowsOnlyWhileItDraws)
{
    CQelPLCharacter* c = makeOwner();
    // Built by hand because makeItem offers no way to set the upgrade grade. It still goes into
    // the items list, so TearDown destroys it like the others.
    auto* item = new CQelPLItem;
    items.push_back(item);
    item->SetProperty(&jacket);
    SPLItemCreateParam param;
    param.byUpgrade = 12;
    ASSERT_EQ(item->Create(&param), 1);
    ASSERT_NE(item->GetEMUVController(), nullptr);
    item->SetChangeEquip(c, 1);
    RpAtomic* atomic = item->GetAtomicList()[0]->pData;
    RpMaterial* top = RpGeometryGetMaterial(RpAtomicGetGeometry(atomic), 1);
    ASSERT_NE(RpQelMaterialExtGetFlag(top) & 0x80u, 0u) << "the top is glow-capable";

    item->Update(0.1f);
    item->SetEMUVController(1);
    EXPECT_NE(RpQelMaterialExtGetFlag(top) & 0x40u, 0u) << "the first step sweeps";
    // The material is given the controller's own matrix, compared here by address, so the
    // controller has to outlive the time its glow is switched on.
    EXPECT_EQ(RpQelMaterialExtGetUVTransform(top), item->GetEMUVController()->GetMatrix());
    item->SetEMUVController(0);
    EXPECT_EQ(RpQelMaterialExtGetFlag(top) & 0x40u, 0u);

    // Drawn through its wearer, the glow is on during the draw and off after it.
    atomic->renderCallBack(atomic);
    EXPECT_EQ(RpQelMaterialExtGetFlag(top) & 0x40u, 0u);
    // The two updates add up to 0.25 s. This grade is already resting by then, while the grade 7
    // sweep above is still running at 0.5 s, so the two kinds do not share their timing.
    item->Update(0.15f);
    item->SetEMUVController(1);
    EXPECT_EQ(RpQelMaterialExtGetFlag(top) & 0x40u, 0u) << "resting";
    item->SetEMUVController(0);
}

} // namespace
