// Placed objects on a real clump: the scheduled load and its pending values,
// the transform and bounds, the object types, the render callback's colours,
// the culling test, the distance fade, trigger animations and the world
// record's shadows and lightmaps.
#include "presentation/world/object/QelPLObject.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpLtMap.h"
#include "engine/RpMaterial.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/world/QelPLWorldState.h"
#include "presentation/world/terrain/QelWorldShadow.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "presentation/effects/records/QelResourceLineSystem.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelTypeAnimData.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "presentation/world/object/QelPLObjectTypeHasProperty.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/presentation/FigureWorld.h"
#include "tools/engine/PropModelWriter.h"
#include "tools/terrain/SectorRecordWriter.h"

namespace {

using vyr::tools::PropBox;
using vyr::tools::PropModel;
using vyr::tools::PropModelWriter;

// A heap object, so that a test owns it outright.
class TestObject : public CQelPLObject
{
public:
    // A unique_ptr deletes through TestObject, and operators declared here are found before
    // inherited ones, so make_unique and that delete both use the global heap. The two belong
    // together: memory taken by one must go back through the other.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p) { ::operator delete(p); }
};

// A render callback is a plain function pointer with no room for user data, so the draws report
// through globals. The counter is not reset between draws; a test sets it to 0 itself before it
// counts.
int g_iOwnDraws = 0;
RwRGBA g_sDrawnColour{};

// Installed as an atomic's own draw, it runs inside CQelPLObject::RenderCallBack, after the tint
// is applied and before the colours come back. It therefore samples material 0 at the one moment
// when the tinted colour can be seen.
RpAtomic* countingDraw(RpAtomic* pAtomic)
{
    ++g_iOwnDraws;
    g_sDrawnColour = RpGeometryGetMaterial(RpAtomicGetGeometry(pAtomic), 0)->color;
    return pAtomic;
}

// Fixture with two small models written to the temporary world: a house of two static boxes and a
// door with a hinge and a one second swing. Tests get their objects from Make, and the fixture
// owns them until TearDown.
class PlacedObjectTest : public FigureWorldTest
{
protected:
    void SetUp() override
    {
        FigureWorldTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so this
        // one has to check the outcome before it writes files into a world that may not be set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        PropModel house;
        // Each box is a name, a centre, half extents and a colour. The chimney at x = 10 with half
        // extent 0.5 thus ends at 10.5. The order matters too: tests take GetAtomics()[0] as the
        // wall and [1] as the chimney.
        house.boxes = {PropBox{"wall", {0, 1, 0}, {1, 1, 1}, {180, 120, 60, 255}},
                       PropBox{"chimney", {10, 1, 0}, {0.5f, 0.5f, 0.5f}, {90, 90, 90, 255}}};
        FigureWorld::write(world.Root(), "object/house.dff", PropModelWriter::Clump(house));
        PropModel door;
        door.door = true;
        door.hinge = {0.5f, 0, 0};
        door.boxes = {PropBox{"leaf", {0, 1, 0}, {0.5f, 1, 0.05f}, {120, 60, 30, 255}, 0, 1, true}};
        FigureWorld::write(world.Root(), "object/door.dff", PropModelWriter::Clump(door));
        // The clip turns the hinge 90 degrees in one second, and the animation tests compute from
        // those two numbers: 0.5 s must give 45 degrees and 0.25 s must give 22.5. It gets the
        // same hinge point as the clump.
        FigureWorld::write(world.Root(), "object/anim/door_open.anm",
                           PropModelWriter::DoorSwing(1.0f, 90.0f, door.hinge));
        CQelPLObjectProperty::m_strMeshPath = "object\\";
        CQelPLObjectProperty::m_strAniPath = "object\\anim\\";
        // Both properties are fixture members, constructed before SetUp assigns the static paths
        // above, so their own copies are filled in by hand. Properties that a test body declares
        // are constructed after that assignment.
        for (CQelPLObjectProperty* property : {&houseProperty, &doorProperty}) {
            property->m_strOwnMeshPath = CQelPLObjectProperty::m_strMeshPath;
            property->m_strOwnAniPath = CQelPLObjectProperty::m_strAniPath;
        }
        houseProperty.SetName("house");
        houseProperty.m_strMeshFileName = "house.dff";
        doorProperty.SetName("door");
        doorProperty.m_strMeshFileName = "door.dff";
        // The table takes the raw pointer through Add and the fixture does not delete it. Key 1 is
        // what the tests pass to SetTriggerAnimation, GetAnimPlayTime and the table's Get.
        auto* open = new STypeAnimData;
        open->strAnimName = "door_open.anm";
        open->fPlayTime = 1.0f;
        doorProperty.m_TypeAnimTable.SetAnimPath("object\\anim\\");
        doorProperty.m_TypeAnimTable.Add(1, open);
    }
    // Objects are destroyed before their memory is released and before the base class takes the
    // world down. Some tests call Destroy themselves, so Destroy has to accept a second call on
    // the same object.
    void TearDown() override
    {
        for (auto& pObject : objects)
            pObject->Destroy();
        objects.clear();
        FigureWorldTest::TearDown();
    }
    // The returned pointer stays owned by the fixture and remains valid when the vector grows,
    // because the vector moves unique_ptrs and not the objects. With bCreate false the object has
    // its property but no clump yet, for tests of what happens before loading.
    TestObject* Make(const CQelPLObjectProperty& property, RwV3d at = {0, 0, 0}, bool bCreate = true)
    {
        objects.push_back(std::make_unique<TestObject>());
        TestObject* pObject = objects.back().get();
        pObject->SetProperty(&property);
        _SPLObjectCreateParam param;
        // The pointer refers to this function's own parameter, so it is good for the Create call
        // below and not after Make returns.
        param.pPos = &at;
        if (bCreate)
            pObject->Create(&param);
        return pObject;
    }

    CQelPLObjectProperty houseProperty;
    CQelPLObjectProperty doorProperty;
    std::vector<std::unique_ptr<TestObject>> objects;
};

TEST_F(PlacedObjectTest, TheClumpArrivesWithItsAtomicsOwnedAndTheValuesSetBefore)
{
    TestObject* pObject = Make(houseProperty, {0, 0, 0}, false);
    const RwV3d at{5, 0, 3};
    pObject->SetPosition(&at);
    // Create receives the same position again through its parameter, but the rotation is given
    // nowhere else. A turned clump is thus the proof that values set before loading are kept and
    // applied when the clump arrives.
    pObject->SetRotate(0, 90, 0);
    _SPLObjectCreateParam param;
    param.pPos = &at;
    ASSERT_EQ(pObject->Create(&param), 1);
    // No Update lies between Create and this check: in this fixture the scheduled load has
    // finished by the time Create returns, and the other tests rely on that when they use the
    // atomics straight away.
    ASSERT_EQ(pObject->IsSchedulingLoadingComplete(), 1);
    ASSERT_EQ(pObject->GetAtomics().size(), 2u);
    for (RpAtomic* pAtomic : pObject->GetAtomics()) {
        // The back pointer is how the static RenderCallBack, which receives nothing but an atomic,
        // can find the object whose colours apply. An atomic without it could not be tinted.
        EXPECT_EQ(RpQelAtomicGetData(pAtomic), pObject);
        EXPECT_EQ(pAtomic->renderCallBack, &CQelPLObject::RenderCallBack);
    }
    const RwMatrix& m = *RwFrameGetLTM(RpClumpGetFrame(pObject->GetClump()));
    EXPECT_NEAR(m.pos.x, 5.0f, 1e-4f);
    EXPECT_NEAR(m.pos.z, 3.0f, 1e-4f);
    // Turned a quarter about y: the chimney 10 along x ends 10 along -z.
    const RwBBox box = *pObject->GetBoundingBox();
    // The low end is 3 - 10 - 0.5 = -7.5. Across x the wall's half width of 1 outreaches the
    // chimney's 0.5, so the high side is 5 + 1 = 6.
    EXPECT_NEAR(box.inf.z, 3.0f - 10.5f, 1e-3f);
    EXPECT_NEAR(box.sup.x, 6.0f, 1e-3f);
    // The model box is measured once, into the kind.
    EXPECT_NEAR(houseProperty.m_bbox.sup.x, 10.5f, 1e-4f);
    EXPECT_EQ(pObject->m_uiSlotNum, 3u);
    EXPECT_FLOAT_EQ(pObject->m_fInterval, 0.5f);

    CQelPLObjectProperty empty;
    EXPECT_EQ(Make(empty)->IsSchedulingLoadingComplete(), 0) << "no mesh, no clump";
}

TEST_F(PlacedObjectTest, TheBoundingSphereHoldsEveryAtomicsSphere)
{
    TestObject* pObject = Make(houseProperty);
    const RwSphere sphere = *pObject->GetBoundingSphere();
    for (RpAtomic* pAtomic : pObject->GetAtomics()) {
        const RwSphere& s = *RpAtomicGetWorldBoundingSphere(pAtomic);
        const float d =
            std::hypot(s.center.x - sphere.center.x, s.center.y - sphere.center.y, s.center.z - sphere.center.z);
        // One sphere lies inside another when the distance of the centres plus the inner radius
        // does not exceed the outer radius. An oversized sphere would pass this loop, so the
        // radius is checked as well: (10 + 1.732 + 0.866) / 2 is about 6.299.
        EXPECT_LE(d + s.radius, sphere.radius + 1e-3f);
    }
    // The two spheres end to end: 10 apart, radii sqrt(3) and sqrt(0.75).
    EXPECT_NEAR(sphere.radius, (10.0f + std::sqrt(3.0f) + std::sqrt(0.75f)) / 2.0f, 1e-3f);
}

TEST_F(PlacedObjectTest, TheRenderCallbackColoursOnlyWhileItDraws)
{
    TestObject* pObject = Make(houseProperty);
    RpAtomic* pWall = pObject->GetAtomics()[0];
    // This sets the draw that CQelPLObject::RenderCallBack calls in turn; the atomic's
    // renderCallBack field is a different slot and keeps pointing to the object's callback. Mixing
    // up the two would bypass the tint.
    RpQelAtomicSetRenderCallBack(pWall, &countingDraw);
    RpMaterial* pMaterial = RpGeometryGetMaterial(RpAtomicGetGeometry(pWall), 0);
    pMaterial->color = RwRGBA{200, 100, 50, 255};
    pObject->SetColor(128, 255, 0);
    pObject->SetAlpha(128);
    g_iOwnDraws = 0;
    CQelPLObject::RenderCallBack(pWall);
    EXPECT_EQ(g_iOwnDraws, 1);
    // Colour channels multiply and divide by 255 in integers: red is 200 * 128 / 255 = 100, green
    // 100 * 255 / 255 = 100, blue 50 * 0 / 255 = 0. Alpha is the material's 255 scaled by 128 /
    // 255, which gives 128.
    EXPECT_EQ(g_sDrawnColour.red, 100);
    EXPECT_EQ(g_sDrawnColour.green, 100);
    EXPECT_EQ(g_sDrawnColour.blue, 0);
    EXPECT_EQ(g_sDrawnColour.alpha, 128);
    EXPECT_EQ(pMaterial->color.red, 200) << "every byte comes back";
    EXPECT_EQ(pMaterial->color.alpha, 255);
    EXPECT_NE(RpQelAtomicGetFlag(pWall) & 0x10000u, 0u) << "a translucent object draws blended";

    // The add colour is set to full white to show that it cannot force a draw at alpha 0. The
    // counter still holds 1 from the first call, so a further draw would make it 2.
    pObject->SetAlpha(0);
    pObject->SetAddColor(255, 255, 255);
    CQelPLObject::RenderCallBack(pWall);
    EXPECT_EQ(g_iOwnDraws, 1) << "no alpha, no draw, whatever the add colour";
}

TEST_F(PlacedObjectTest, AtMostFiftyMaterialsAreColouredAndAllRestored)
{
    PropModel many;
    // The last value gives the single box 60 materials, more than the callback will colour in one
    // draw.
    many.boxes = {PropBox{"panel", {0, 1, 0}, {1, 1, 1}, {255, 255, 255, 255}, 0, 60}};
    FigureWorld::write(world.Root(), "object/many.dff", PropModelWriter::Clump(many));
    CQelPLObjectProperty property;
    property.m_strMeshFileName = "many.dff";
    TestObject* pObject = Make(property);
    ASSERT_EQ(pObject->GetAtomics().size(), 1u);
    RpGeometry* pGeometry = RpAtomicGetGeometry(pObject->GetAtomics()[0]);
    ASSERT_EQ(RpGeometryGetNumMaterials(pGeometry), 60);
    // Black turns a red of 255 into 0, so a material that was tinted and not restored cannot be
    // mistaken for an untouched one in the loop below.
    pObject->SetColor(0, 0, 0);
    // The capture has to exist before the callback runs, since the report about the surplus
    // materials is made during that call.
    rwstest::ReportCapture reports;
    CQelPLObject::RenderCallBack(pObject->GetAtomics()[0]);
    EXPECT_NE(reports.Text().find("out of range."), std::string::npos);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(RpGeometryGetMaterial(pGeometry, i)->color.red, 255) << i;
}

// Every material's colour as the draw sees it, kept by the counting draw below.
std::vector<RwRGBA> g_vecDrawnColours;

// Copies the colours of the whole geometry during the draw, where countingDraw looks at one
// material. Clearing first keeps the list to a single draw, so index i in it is material i.
RpAtomic* recordingDraw(RpAtomic* pAtomic)
{
    RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
    g_vecDrawnColours.clear();
    for (int i = 0; i < RpGeometryGetNumMaterials(pGeometry); ++i)
        g_vecDrawnColours.push_back(RpGeometryGetMaterial(pGeometry, i)->color);
    return pAtomic;
}

TEST_F(PlacedObjectTest, EveryMaterialDrawsItsOwnTintAndGetsItsColourBack)
{
    PropModel panel;
    panel.boxes = {PropBox{"panel", {0, 1, 0}, {1, 1, 1}, {255, 255, 255, 255}, 0, 8}};
    FigureWorld::write(world.Root(), "object/panel.dff", PropModelWriter::Clump(panel));
    CQelPLObjectProperty property;
    property.m_strMeshFileName = "panel.dff";
    TestObject* pObject = Make(property);
    ASSERT_EQ(pObject->GetAtomics().size(), 1u);
    RpAtomic* pAtomic = pObject->GetAtomics()[0];
    RpQelAtomicSetRenderCallBack(pAtomic, &recordingDraw);
    RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
    // Repeated, alternating and translucent colours: each material's tint is its own.
    const std::vector<RwRGBA> bases = {{200, 100, 50, 255},  {200, 100, 50, 255}, {10, 20, 30, 255},
                                       {200, 100, 50, 255},  {200, 100, 50, 128}, {0, 0, 0, 0},
                                       {255, 255, 255, 255}, {10, 20, 30, 255}};
    // The loops below use one index for the base colours and for the materials, so both must have
    // the same length.
    ASSERT_EQ(RpGeometryGetNumMaterials(pGeometry), static_cast<int>(bases.size()));
    // One state of the object's colours for one draw. The alpha bytes inside colour and add are
    // not used: object alpha has its own field, and SetAddColor takes three channels.
    struct SCase {
        RwRGBA colour;
        std::uint8_t alpha;
        RwRGBA add;
        // Another user left the materials' add-colour flag on without a colour.
        bool staleFlag;
    };
    // The cases run in order on one object, so each also tests the change from the one before. The
    // last two are equal on purpose: a second draw with nothing changed must give the same colours
    // again.
    const SCase cases[] = {
        {{128, 255, 0, 0}, 128, {0, 0, 0, 0}, false},    {{255, 255, 255, 0}, 255, {0, 0, 0, 0}, true},
        {{255, 255, 255, 0}, 255, {40, 0, 0, 0}, false}, {{255, 255, 255, 0}, 128, {40, 0, 0, 0}, false},
        {{255, 255, 254, 0}, 255, {0, 0, 0, 0}, false},  {{1, 2, 3, 0}, 200, {0, 0, 0, 0}, false},
        {{77, 254, 100, 0}, 1, {0, 0, 9, 0}, false},     {{77, 254, 100, 0}, 1, {0, 0, 9, 0}, false},
    };
    for (const SCase& c : cases) {
        for (std::size_t i = 0; i < bases.size(); ++i) {
            RpMaterial* pMaterial = RpGeometryGetMaterial(pGeometry, static_cast<int>(i));
            // Base colours are written afresh for each case, so a colour that failed to come back
            // is reported in its own case and does not spoil the next one.
            pMaterial->color = bases[i];
            if (c.staleFlag)
                RpQelMaterialExtSetFlag(pMaterial, RpQelMaterialExtGetFlag(pMaterial) | rpQELMATEXTADDCOLOR);
        }
        pObject->SetColor(c.colour.red, c.colour.green, c.colour.blue);
        pObject->SetAlpha(c.alpha);
        pObject->SetAddColor(c.add.red, c.add.green, c.add.blue);
        // If the callback returned without drawing, the list would stay empty and the size check
        // would stop the test, instead of comparing colours left from the case before.
        g_vecDrawnColours.clear();
        CQelPLObject::RenderCallBack(pAtomic);
        ASSERT_EQ(g_vecDrawnColours.size(), bases.size());
        // The fade weight scales alpha along with the object's own alpha, so the expected value
        // follows whatever weight the object has at the moment.
        const float e = c.alpha / 255.0f * pObject->GetWeightAlpha();
        for (std::size_t i = 0; i < bases.size(); ++i) {
            const RwRGBA& b = bases[i];
            const RwRGBA& d = g_vecDrawnColours[i];
            SCOPED_TRACE(testing::Message() << "alpha " << int(c.alpha) << " material " << i);
            // Colour channels truncate. With the tint 77, 254, 100 the first material's 200, 100,
            // 50 becomes 60, 99 and 19, although 100 * 254 / 255 is 99.6.
            EXPECT_EQ(d.red, b.red * c.colour.red / 255);
            EXPECT_EQ(d.green, b.green * c.colour.green / 255);
            EXPECT_EQ(d.blue, b.blue * c.colour.blue / 255);
            // Alpha rounds to nearest, unlike the colours. At full weight, object alpha 1 on a
            // material alpha of 128 gives 128 / 255 = 0.502, which must come out as 1; truncation
            // would make it 0.
            EXPECT_EQ(d.alpha, static_cast<int>(std::lround(b.alpha * e)));
            RpMaterial* pMaterial = RpGeometryGetMaterial(pGeometry, static_cast<int>(i));
            const RwRGBA& after = pMaterial->color;
            EXPECT_TRUE(after.red == b.red && after.green == b.green && after.blue == b.blue && after.alpha == b.alpha)
                << "every byte comes back";
            // The add colour is read after the callback has returned: unlike the base colour it
            // stays in the material extension, with its alpha at 255.
            const RwRGBA& add = *RpQelMaterialExtGetAddColor(pMaterial);
            EXPECT_TRUE(add.red == c.add.red && add.green == c.add.green && add.blue == c.add.blue && add.alpha == 255);
            // The flag has to agree with the add colour in both directions. In the second case it
            // was left on while the colour is 0, 0, 0, so the callback must switch it off as well
            // as on.
            EXPECT_EQ((RpQelMaterialExtGetFlag(pMaterial) & rpQELMATEXTADDCOLOR) != 0,
                      (c.add.red | c.add.green | c.add.blue) != 0);
        }
    }
}

TEST_F(PlacedObjectTest, AnObjectPastItsViewDistanceFadesOutThenHides)
{
    TestObject* pObject = Make(houseProperty, {0, 0, 0});
    pObject->SetVisibleCullingDistance(100.0f);
    RwCamera* pCamera = RwCameraCreate();
    RwFrame* pFrame = RwFrameCreate();
    RwCameraSetFrame(pCamera, pFrame);
    // 101 along z is just past the view distance of 100 set above, so the object counts as too
    // far.
    const RwV3d far{0, 500, 101};
    RwFrameTranslate(pFrame, &far, CombineReplace);
    // The fade system takes the eye position from this global camera, not from an argument, so the
    // camera has to be in place before UpdateFadeSystem is called.
    CQelPLGlobal::m_RwCamera = pCamera;
    pObject->UpdateFadeSystem();
    EXPECT_EQ(pObject->GetFadeState(), CQelPLObject::FADE_OUT) << "only the ground distance counts";
    // UpdateFadeSystem chooses the state and Update moves the weight. Two steps of 0.5 s take it
    // from 1 over 0.5 to 0, so a whole fade lasts one second. The object then passes through a
    // waiting state before it counts as hidden.
    pObject->Update(0.5f);
    EXPECT_NEAR(pObject->GetWeightAlpha(), 0.5f, 1e-4f);
    pObject->Update(0.5f);
    EXPECT_FLOAT_EQ(pObject->GetWeightAlpha(), 0.0f);
    EXPECT_EQ(pObject->GetFadeState(), CQelPLObject::FADE_OUT_WAIT);
    pObject->Update(1.0f);
    EXPECT_EQ(pObject->GetFadeState(), CQelPLObject::FADE_HIDDEN);

    const RwV3d near{0, 0, 10};
    RwFrameTranslate(pFrame, &near, CombineReplace);
    pObject->UpdateFadeSystem();
    EXPECT_EQ(pObject->GetFadeState(), CQelPLObject::FADE_IN);
    // A quarter of a second leaves the fade-in unfinished. Switching the filter off must therefore
    // jump the weight to 1 and the state to visible; after a finished fade this step would prove
    // nothing.
    pObject->Update(0.25f);
    pObject->SetFadeEnable(0);
    EXPECT_FLOAT_EQ(pObject->GetWeightAlpha(), 1.0f) << "the filter off shows it whole";
    EXPECT_EQ(pObject->GetFadeState(), CQelPLObject::FADE_VISIBLE);
    // The global is cleared first so that it does not outlive the camera, and the frame is
    // detached before it is destroyed so that the camera holds no freed frame.
    CQelPLGlobal::m_RwCamera = nullptr;
    RwCameraSetFrame(pCamera, nullptr);
    RwFrameDestroy(pFrame);
    RwCameraDestroy(pCamera);
}

TEST_F(PlacedObjectTest, TriggerAnimationsStartOnceAtTheShareOfTheirElapsedTime)
{
    TestObject* pObject = Make(doorProperty);
    ASSERT_EQ(pObject->IsSchedulingLoadingComplete(), 1);
    EXPECT_FLOAT_EQ(pObject->GetAnimPlayTime(1), 1.0f);
    // Key 9 is not in the type's table, and an unknown key has a play time of 0.
    EXPECT_FLOAT_EQ(pObject->GetAnimPlayTime(9), 0.0f);
    // Elapsed time past the clip's length wraps: 2.5 s into a 1 s clip leaves 0.5 s. This lets an
    // object that comes into view late show the phase it would have reached.
    ASSERT_EQ(pObject->SetTriggerAnimation(1, 2.5f, 1), 1);
    EXPECT_EQ(pObject->SetTriggerAnimation(1, 0.0f, 1), 0) << "the same key twice starts it once";
    EXPECT_TRUE(pObject->IsAnimating());
    // 2.5 s into a 1 s swing is half way: a quarter turn of 90 degrees is 45.
    pObject->Update(0.0f);
    const RwMatrix* pHinge = pObject->GetBoneMatrix("door_hinge");
    ASSERT_NE(pHinge, nullptr);
    // The angle is read from the hinge's right axis. A positive turn about y carries x towards -z,
    // which is why the expected angle is negative.
    EXPECT_NEAR(std::atan2(pHinge->right.z, pHinge->right.x) * 180.0f / 3.14159265f, -45.0f, 1.0f);

    TestObject* pLate = Make(doorProperty, {0, 0, 0}, false);
    // The return value says that nothing has started, yet the request is kept. Updates made
    // without a clump add to its elapsed time, and the animation starts from the sum once Create
    // has brought the clump.
    EXPECT_EQ(pLate->SetTriggerAnimation(1, 0.1f, 0), 0) << "asked before the clump";
    pLate->Update(0.15f);
    _SPLObjectCreateParam param;
    const RwV3d at{0, 0, 0};
    param.pPos = &at;
    pLate->Create(&param);
    // A step of 0 poses the bones without moving the time on, so the hinge can be compared with an
    // exact phase of the swing.
    pLate->Update(0.0f);
    const RwMatrix* pLateHinge = pLate->GetBoneMatrix("door_hinge");
    ASSERT_NE(pLateHinge, nullptr);
    // 0.1 s asked plus 0.15 s waited: a quarter of the swing.
    EXPECT_NEAR(std::atan2(pLateHinge->right.z, pLateHinge->right.x) * 180.0f / 3.14159265f, -22.5f, 1.0f);

    TestObject* pFresh = Make(doorProperty);
    // FLT_MAX is not wrapped like an ordinary elapsed time but means a start from the beginning,
    // where the hinge is unturned and right.x is cos 0 = 1. Later tests use it the same way.
    ASSERT_EQ(pFresh->SetTriggerAnimation(1, FLT_MAX, 0), 1);
    pFresh->Update(0.0f);
    EXPECT_NEAR(pFresh->GetBoneMatrix("door_hinge")->right.x, 1.0f, 1e-3f) << "the largest float starts at 0";
}

TEST_F(PlacedObjectTest, AnObjectWithoutAtomicsIsAlwaysCulled)
{
    CQelPLObjectProperty empty;
    TestObject* pObject = Make(empty);
    EXPECT_EQ(pObject->CullingTest(nullptr, 7), 1);
    // The return value and the stored flags have to agree: an object reported as culled carries
    // the frustum bit too, even with no atomic to test.
    EXPECT_NE(pObject->GetCullFlags() & QEL_CULL_FRUSTUM, 0u);
}

TEST_F(PlacedObjectTest, ShellTypesCarryTheirEnvironmentAndSettleAfterTwoSeconds)
{
    TestObject* pObject = Make(houseProperty);
    pObject->SetObjectType(QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE);
    ASSERT_NE(pObject->GetObjectType(), nullptr);
    EXPECT_TRUE(pObject->IsMiniIndoor());
    // The cast is unchecked and relies on the type id set above: the mini indoor types used in
    // these tests are backed by CQelPLObjectTypeHasProperty. It must not be used on an object
    // whose type is null.
    auto* pType = static_cast<CQelPLObjectTypeHasProperty*>(pObject->GetObjectType());
    sQEL_FIELD_PROP prop = sQEL_FIELD_PROP::Defaults(0, true);
    std::snprintf(prop.m_acName, sizeof prop.m_acName, "%s", "hall");
    prop.m_fFogFar = 77.0f;
    prop.m_aiWeatherId[0] = 3;
    // The second argument selects which group of fields is taken over. prop already holds a fog
    // distance and a weather id here, but they reach the shell only with the calls for their own
    // groups further down.
    pType->SetObjectProperty(prop, eFIELD_PROP_NAME);
    pType->SetObjectProperty(prop, eFIELD_PROP_BITPROP);
    sQEL_FIELD_PROP out;
    ASSERT_EQ(pType->GetObjectProperty(out), 1);
    EXPECT_STREQ(out.m_acName, "hall");
    EXPECT_NE(out.m_fFogFar, 77.0f) << "one group at a time";
    pType->SetObjectProperty(prop, eFIELD_PROP_WEATHER);
    pType->GetObjectProperty(out);
    EXPECT_EQ(out.m_aiWeatherId[0], 3);
    // The fog group takes the colour, near and far, and leaves the shell's own fog alpha.
    const unsigned char ownAlpha = out.m_FogColor.alpha;
    // Flipping all the bits makes the offered alpha differ from the shell's own whatever that is,
    // so an alpha copied by mistake is bound to show.
    prop.m_FogColor = RwRGBA{10, 20, 30, static_cast<unsigned char>(ownAlpha ^ 0xFF)};
    prop.m_fFogNear = 4.0f;
    pType->SetObjectProperty(prop, eFIELD_PROP_FOG);
    pType->GetObjectProperty(out);
    EXPECT_EQ(out.m_FogColor.red, 10);
    EXPECT_EQ(out.m_FogColor.green, 20);
    EXPECT_EQ(out.m_FogColor.blue, 30);
    EXPECT_EQ(out.m_FogColor.alpha, ownAlpha);
    EXPECT_FLOAT_EQ(out.m_fFogNear, 4.0f);
    EXPECT_FLOAT_EQ(out.m_fFogFar, 77.0f);

    // The 429 bytes of a world record round-trip through the field groups.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
    pType->SaveIntoFile(file.get());
    EXPECT_EQ(std::ftell(file.get()), CQelPLObjectTypeHasProperty::kRecordSize);
    // The same stream is read back by a second shell of another type, so it has to return to the
    // start first. The values found there can then come only from the record.
    std::rewind(file.get());
    TestObject* pOther = Make(houseProperty);
    pOther->SetObjectType(QEL_OBJECT_TYPE_MINI_INDOOR_OPEN);
    auto* pOtherType = static_cast<CQelPLObjectTypeHasProperty*>(pOther->GetObjectType());
    pOtherType->LoadFromFile(file.get());
    pOtherType->GetObjectProperty(out);
    EXPECT_STREQ(out.m_acName, "hall");
    EXPECT_EQ(out.m_aiWeatherId[0], 3);

    // Not the active shell: the timer waits at 2 s.
    pType->Update(1.0f);
    EXPECT_FLOAT_EQ(pType->GetTime(), 2.0f);
    pObject->SetObjectType(QEL_OBJECT_TYPE_MINI_INDOOR_OBJECT);
    EXPECT_FALSE(pObject->IsMiniIndoor());
    pObject->SetObjectType(0);
    EXPECT_EQ(pObject->GetObjectType(), nullptr);
    EXPECT_EQ(pObject->GetObjectTypeID(), 0u);
}

// The shell the camera is in announces its settings at once, then once more when two seconds have passed, also when
// the steps land on the two seconds exactly.
TEST_F(PlacedObjectTest, TheActiveShellAnnouncesItsSettingsAtOnceAndOnceAfterTwoSeconds)
{
    // Counts the two announcements separately: now for the one sent without delay, settled for the
    // one that follows after two seconds. A count is kept, not a flag, so that a repeated
    // announcement is noticed.
    struct Counter : RWS::CEventHandler {
        int now = 0, settled = 0;
        void HandleEvents(RWS::CMsg& msg) override
        {
            if (msg.Id == NPEI_IS_ANOTHER_OBJECT_CHANGED_WITHOUT_DELAY)
                ++now;
            else if (msg.Id == NPEI_IS_ANOTHER_OBJECT_CHANGED)
                ++settled;
        }
    };
    // The event system opens before the handlers are created and linked, and closes after they are
    // gone.
    RWS::CEventHandler::Open(0, 0);
    CQelPLEventHandler events;
    ASSERT_EQ(events.Create(), 1);
    // Steps of 0.5 and 0.25 s land on 2 s exactly, while 0.7 s goes from 1.4 to 2.1. Each run
    // continues two steps beyond that point, so an announcement sent again on later updates would
    // be counted.
    const struct {
        float step;
        int steps;
    } cases[] = {{0.5f, 6}, {0.7f, 5}, {0.25f, 10}};
    for (const auto& c : cases) {
        TestObject* pObject = Make(houseProperty);
        pObject->SetObjectType(QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE);
        auto* pType = static_cast<CQelPLObjectTypeHasProperty*>(pObject->GetObjectType());
        ASSERT_NE(pType, nullptr);
        Counter counter;
        counter.LinkMsg(NPEI_IS_ANOTHER_OBJECT_CHANGED, nullptr, 0x8000);
        counter.LinkMsg(NPEI_IS_ANOTHER_OBJECT_CHANGED_WITHOUT_DELAY, nullptr, 0x8000);
        // Only the active shell announces its settings, so the object is made active for the run.
        // The static pointer is cleared afterwards and does not keep an object that TearDown
        // destroys.
        CQelPLWorldState::pActiveMiniIndoor = pObject;
        for (int i = 0; i < c.steps; ++i)
            pType->Update(c.step);
        CQelPLWorldState::pActiveMiniIndoor = nullptr;
        EXPECT_EQ(counter.now, 1) << c.step;
        EXPECT_EQ(counter.settled, 1) << c.step;
        // The counter is local to the loop body, so its links are removed before it goes out of
        // scope and the next case links a new one.
        counter.UnLinkMsg(NPEI_IS_ANOTHER_OBJECT_CHANGED);
        counter.UnLinkMsg(NPEI_IS_ANOTHER_OBJECT_CHANGED_WITHOUT_DELAY);
    }
    events.Destroy();
    RWS::CEventHandler::Close();
}

TEST_F(PlacedObjectTest, RecordShadowsFindTheirAtomicsAndAMissingLightmapAtomicIsPassedOver)
{
    vyr::tools::SectorObject record;
    record.shadows = {vyr::tools::SectorShadowEntry{"wall", 4}, vyr::tools::SectorShadowEntry{"nothing", 2}};
    record.hasLightmap = true;
    // The entry without an atomic comes first on purpose. Its name, texture and coordinates have
    // to be read past in full, or the wall's entry behind it would start at the wrong byte.
    record.lightmapAtomics = {vyr::tools::SectorLightmapAtomic{true, "ghost", "lm_ghost", {{0, 0}}},
                              vyr::tools::SectorLightmapAtomic{true, "wall", "lm_wall", {{0, 0}, {1, 1}}}};
    vyr::tools::SectorRecordWriter writer(8);
    // The load version is global and decides how a record is read. The whole structure is saved
    // and put back at the end so that later tests see their usual settings.
    const sQelWorldParam saved = g_sQelWorldParam;
    std::snprintf(g_sQelWorldParam.WorldLoadVer, sizeof g_sQelWorldParam.WorldLoadVer, "1.4");
    const std::vector<std::uint8_t> bytes = writer.ObjectOwnData(record, false);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    TestObject* pObject = Make(houseProperty);
    rwstest::ReportCapture reports;
    ASSERT_EQ(pObject->LoadFromFile(file.get(), AW_HEIGHTFIELD), 1);
    // Loading must stop exactly at the end of the record, even with entries that match no atomic,
    // because a stream of several records gives no other way to find the next one.
    EXPECT_EQ(std::ftell(file.get()), static_cast<long>(bytes.size()));
    EXPECT_NE(reports.Text().find("not exist lightmap atomic."), std::string::npos);
    RpAtomic* pWall = pObject->GetAtomics()[0];
    EXPECT_NE(pObject->GetAtomicShadow(pWall), nullptr) << "the wall's own shadow";
    EXPECT_EQ(RpQelAtomicGetUserDat(pWall), pObject->GetAtomicShadow(pWall)) << "held in the wall's user-data slot";
    EXPECT_EQ(pObject->GetAtomicShadow(pObject->GetAtomics()[1]), nullptr);
    EXPECT_EQ(RpQelAtomicGetUserDat(pObject->GetAtomics()[1]), nullptr);
    EXPECT_EQ(pObject->GetPendingShadowCount(), 0u) << "a shadow naming no atomic stays unattached";
    std::rewind(file.get());
    // Skipping uses no object, yet must arrive at the same byte as loading. As the file was
    // rewound, the record's length and its end position are the same number.
    EXPECT_EQ(CQelPLObject::SkipToFile(file.get(), AW_HEIGHTFIELD, 0), static_cast<long>(bytes.size()));
    // The wall goes with the object's clump, so its slot cannot be read after this; the sanitizers'
    // leak check shows the shadow goes too.
    pObject->Destroy();
    g_sQelWorldParam = saved;
}

// An atomic whose slot holds its emblem texture keeps it: a shadow naming it is not attached.
TEST_F(PlacedObjectTest, AShadowNamingAnEmblemAtomicLeavesItsTextureInPlace)
{
    vyr::tools::SectorObject record;
    record.shadows = {vyr::tools::SectorShadowEntry{"wall", 4}};
    vyr::tools::SectorRecordWriter writer(8);
    const sQelWorldParam saved = g_sQelWorldParam;
    std::snprintf(g_sQelWorldParam.WorldLoadVer, sizeof g_sQelWorldParam.WorldLoadVer, "1.4");
    const std::vector<std::uint8_t> bytes = writer.ObjectOwnData(record, false);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    TestObject* pObject = Make(houseProperty);
    RpAtomic* pWall = pObject->GetAtomics()[0];
    // This flag marks the wall as an emblem atomic. It is set before loading because shadows are
    // attached during the load, when the slot's use has to be known.
    RpQelAtomicSetFlag(pWall, RpQelAtomicGetFlag(pWall) | 0x100000);
    // The check needs no real texture: the slot gets the address of a local int, and just the
    // pointer is compared.
    int emblem = 0;
    RpQelAtomicSetUserDat(pWall, &emblem);
    ASSERT_EQ(pObject->LoadFromFile(file.get(), AW_HEIGHTFIELD), 1);
    EXPECT_EQ(RpQelAtomicGetUserDat(pWall), &emblem);
    EXPECT_EQ(pObject->GetAtomicShadow(pWall), nullptr);
    // The slot is emptied before the local goes out of scope and before TearDown destroys the
    // object, so the destruction does not meet a pointer that is neither a texture nor a shadow.
    RpQelAtomicSetUserDat(pWall, nullptr);
    g_sQelWorldParam = saved;
}

// Taking an emblem off empties the emblem atomics' slots only: the wall beside keeps its shadow.
TEST_F(PlacedObjectTest, TakingTheEmblemOffLeavesAnotherAtomicsShadowInItsSlot)
{
    vyr::tools::SectorObject record;
    record.shadows = {vyr::tools::SectorShadowEntry{"wall", 4}};
    vyr::tools::SectorRecordWriter writer(8);
    const sQelWorldParam saved = g_sQelWorldParam;
    std::snprintf(g_sQelWorldParam.WorldLoadVer, sizeof g_sQelWorldParam.WorldLoadVer, "1.4");
    const std::vector<std::uint8_t> bytes = writer.ObjectOwnData(record, false);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    TestObject* pObject = Make(houseProperty);
    ASSERT_EQ(pObject->LoadFromFile(file.get(), AW_HEIGHTFIELD), 1);
    RpAtomic* pWall = pObject->GetAtomics()[0];
    RpAtomic* pChimney = pObject->GetAtomics()[1];
    CQelWorldShadow* pShadow = pObject->GetAtomicShadow(pWall);
    ASSERT_NE(pShadow, nullptr);
    // The chimney becomes an emblem atomic while the wall stays an ordinary one. The same
    // user-data slot then holds a texture on one atomic and a shadow on the other, and the flag is
    // what tells them apart.
    RpQelAtomicSetFlag(pChimney, RpQelAtomicGetFlag(pChimney) | 0x100000);
    RwTexture* pEmblem = RwTextureCreate(RwRasterCreate(4, 4, 32, rwRASTERTYPETEXTURE | 0x500));
    ASSERT_NE(pEmblem, nullptr);
    pObject->SetAtomicEmblemMap(pEmblem);
    ASSERT_EQ(RpQelAtomicGetUserDat4RwTex(pChimney), pEmblem);
    pObject->DestroyEmblemMap();
    EXPECT_EQ(RpQelAtomicGetUserDat4RwTex(pChimney), nullptr);
    EXPECT_EQ(RpQelAtomicGetUserDat(pWall), pShadow) << "the wall's slot holds its shadow still";
    EXPECT_EQ(pObject->GetAtomicShadow(pWall), pShadow);
    // The texture is released after DestroyEmblemMap has emptied the chimney's slot, so no atomic
    // still points to it.
    RwTextureDestroy(pEmblem);
    pObject->Destroy();
    g_sQelWorldParam = saved;
}

// Reads the whole stream from its start, whatever the position was; an empty file gives an empty
// vector. The character is kept as an int so that the byte 0xFF is not taken for EOF.
std::vector<std::uint8_t> placedObjectBytesOf(FILE* pFile)
{
    std::vector<std::uint8_t> bytes;
    std::rewind(pFile);
    for (int c; (c = std::fgetc(pFile)) != EOF;)
        bytes.push_back(static_cast<std::uint8_t>(c));
    return bytes;
}

// A saved object names each atomic's lightmap from its serial id and the atomic, writes the image under
// that name beside the world, and stores the flags the atomics carry now, not those it read.
TEST_F(PlacedObjectTest, ASavedObjectNamesItsLightmapsAfterItsSerialIdAndWritesTheirImages)
{
    const sQelWorldParam saved = g_sQelWorldParam;
    std::snprintf(g_sQelWorldParam.WorldLoadVer, sizeof g_sQelWorldParam.WorldLoadVer, "1.4");
    // This test both reads and writes a record, so the save version is set along with the load
    // version; the comparison at the end needs the two layouts to match.
    std::snprintf(g_sQelWorldParam.WorldSaveVer, sizeof g_sQelWorldParam.WorldSaveVer, "1.4");
    g_sQelWorldParam.WorldResourceID = 3;
    std::snprintf(g_sQelWorldParam.CurWorkingFolderName, sizeof g_sQelWorldParam.CurWorkingFolderName, "%s",
                  world.Root().string().c_str());
    // The folder named 3 comes from WorldResourceID, and the root from CurWorkingFolderName, which
    // points into the temporary world. The image is thus written there and not into a real data
    // folder.
    const std::filesystem::path folder = world.Root() / "texture" / "verav" / "ltmap" / "3" / "Objlm";
    std::filesystem::create_directories(folder);

    vyr::tools::SectorObject record;
    // values[1] is the serial id. It becomes the prefix of the lightmap name, so the wall's entry
    // is expected as 7wall.
    record.values[1] = 7;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
    const std::vector<std::uint8_t> bytes = vyr::tools::SectorRecordWriter(8).ObjectOwnData(record, true);
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    TestObject* pObject = Make(houseProperty);
    ASSERT_EQ(pObject->LoadFromFile(file.get(), AW_RWWORLD), 1);
    RpAtomic* pWall = pObject->GetAtomics()[0];
    RwTexture* pLightmap = RwTextureCreate(RwRasterCreate(4, 4, 32, rwRASTERTYPETEXTURE | 0x500));
    ASSERT_NE(pLightmap, nullptr);
    ASSERT_NE(RpLtMapAtomicSetLightMap(pWall, pLightmap), nullptr) << "the atomic holds the texture from here";
    // The flags are set after the load, so the saved record can contain 5 and 3 only if they are
    // read from the atomic and its material at saving time.
    RtLtMapAtomicSetFlags(pWall, 5);
    RtLtMapMaterialSetFlags(RpGeometryGetMaterial(RpAtomicGetGeometry(pWall), 0), 3);

    std::unique_ptr<FILE, int (*)(FILE*)> out(std::tmpfile(), &std::fclose);
    ASSERT_EQ(pObject->SaveIntoFile(out.get(), AW_RWWORLD), 1);

    RpGeometry* pGeometry = RpAtomicGetGeometry(pWall);
    vyr::tools::SectorLightmapAtomic wall{true, "wall", "7wall", {}};
    // Lightmap coordinates are the second set, index 1. A geometry without that set leaves the
    // expected list empty, so the expectation follows the model in either case.
    if (pGeometry->numTexCoordSets >= 2 && pGeometry->texCoords[1] != nullptr)
        for (int v = 0; v < pGeometry->numVertices; ++v)
            wall.uvs.push_back({pGeometry->texCoords[1][v].u, pGeometry->texCoords[1][v].v});
    vyr::tools::SectorObject expected = record;
    expected.atomicLightmapFlags = 5;
    expected.materialLightmapFlags = 3;
    // There is one entry for each atomic, in clump order. The chimney has no lightmap but still
    // takes an entry that says so, which keeps the entries in step with the atomics.
    expected.lightmapAtomics = {wall, vyr::tools::SectorLightmapAtomic{false}};
    EXPECT_EQ(placedObjectBytesOf(out.get()), vyr::tools::SectorRecordWriter(8).ObjectOwnData(expected, true));
    EXPECT_TRUE(std::filesystem::exists(folder / "7wall.png")) << "the lightmap image under its record name";
    EXPECT_FALSE(std::filesystem::exists(folder / "7chimney.png")) << "an atomic without a lightmap writes none";
    g_sQelWorldParam = saved;
}

// The lights written are those hanging on the object's bones now, from their own values; one whose bone the
// clump lacks was never attached and is not written. Only an event object keeps its tooltip text.
TEST_F(PlacedObjectTest, ASavedObjectWritesItsAttachedLightsAndAnEventObjectsNameText)
{
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    const sQelWorldParam saved = g_sQelWorldParam;
    std::snprintf(g_sQelWorldParam.WorldLoadVer, sizeof g_sQelWorldParam.WorldLoadVer, "1.4");
    std::snprintf(g_sQelWorldParam.WorldSaveVer, sizeof g_sQelWorldParam.WorldSaveVer, "1.4");

    vyr::tools::SectorLightValues lamp;
    lamp.position = {0.5f, 1.5f, -2.0f};
    lamp.rotation = {10.0f, 90.0f, 0.0f};
    lamp.colour = {255, 128, 0, 255};
    lamp.radius = 6.5f;
    lamp.angle = 40.0f;
    lamp.worldLight = 1;
    struct Case {
        int objectType;
        std::uint32_t nameText;
        bool written;
    };
    // The first case has both conditions for writing the text, an event object and a text id other
    // than 0. The others drop one condition each, so neither is enough alone.
    for (const Case& c : {Case{1, 42, true}, Case{0, 42, false}, Case{1, 0, false}}) {
        SCOPED_TRACE("object type " + std::to_string(c.objectType) + ", text " + std::to_string(c.nameText));
        // The kind is shared by the objects made from it, so the type is set before Make and put
        // back to 0 after the loop.
        doorProperty.m_eObjectType = c.objectType;
        vyr::tools::SectorObject record;
        record.values[1] = 9;
        // The extra block is present in the input of all three cases. If it is absent from the
        // output, that is the decision of the save and not a gap in what was loaded.
        record.hasExtra = true;
        record.nameText = c.nameText;
        // Both lights have the same values and differ just in the bone, so the bone alone decides
        // which of them is saved.
        record.lights = {vyr::tools::SectorLightAttach{"door_hinge", lamp},
                         vyr::tools::SectorLightAttach{"no_such_bone", lamp}};
        std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
        const std::vector<std::uint8_t> bytes = vyr::tools::SectorRecordWriter(8).ObjectOwnData(record, false);
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
        std::rewind(file.get());
        TestObject* pObject = Make(doorProperty);
        ASSERT_EQ(pObject->LoadFromFile(file.get(), AW_HEIGHTFIELD), 1);
        std::unique_ptr<FILE, int (*)(FILE*)> out(std::tmpfile(), &std::fclose);
        ASSERT_EQ(pObject->SaveIntoFile(out.get(), AW_HEIGHTFIELD), 1);

        vyr::tools::SectorObject expected = record;
        expected.hasExtra = c.written;
        expected.lights = {vyr::tools::SectorLightAttach{"door_hinge", lamp}};
        EXPECT_EQ(placedObjectBytesOf(out.get()), vyr::tools::SectorRecordWriter(8).ObjectOwnData(expected, false));
        pObject->Destroy();
    }
    doorProperty.m_eObjectType = 0;
    g_sQelWorldParam = saved;
    // The objects were destroyed inside the loop, before the scene they lived in. The active
    // pointer is cleared last so that it does not refer to this local scene after the test.
    scene.Destroy();
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
}

// Counts what hangs on the object now, independent of the object's own count of animation effects.
// An attachment may have no entity, so that is tested before its type is asked for.
std::size_t attachedOfType(CQelPLObject* pObject, EQelPLEntityType eType)
{
    std::size_t n = 0;
    for (const _SPLAttachAttr* pAttr : pObject->GetAttachAttrList())
        n += pAttr->pPLEntity != nullptr && pAttr->pPLEntity->GetClassType() == eType ? 1 : 0;
    return n;
}

// The effects an animation's events make hang on their bones once each; a new trigger animation finishes
// them, so they wind down and end by themselves rather than vanish at once.
TEST_F(PlacedObjectTest, AnimationEffectsComeOnceAndANewTriggerAnimationFinishesThem)
{
    // An effect that runs until its owner ends it: one part without an end.
    CQelPLPropertyContainer properties;
    auto* pSparkRecord = new CQelResourceEffect("spark");
    auto part = std::make_unique<CQelResourceLineSystem>("lines");
    // Without an end of its own the effect cannot run out during the test, so its disappearance
    // later can only come from being finished by the object.
    part->m_bEternity = 1;
    pSparkRecord->AddResourceSystem(std::move(part));
    properties.AddProp(PLENTITY_EFFECT, pSparkRecord);
    // The free list has to exist before an effect can be made. The end of the test goes the other
    // way: object, scene, effect records and then the list.
    ASSERT_EQ(CQelEffectSystemFreeList::Create(), 1);
    CQelPLVisualManager scene;
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    // This is the table's own entry and not a copy, so the events added below reach objects made
    // from this kind afterwards.
    STypeAnimData* open = doorProperty.m_TypeAnimTable.Get(1);
    ASSERT_NE(open, nullptr);
    auto* spark = new SEventVisualEffect;
    spark->fTime = 0.1f;
    std::snprintf(spark->chEffectName, sizeof spark->chEffectName, "spark");
    std::snprintf(spark->chBoneName, sizeof spark->chBoneName, "door_hinge");
    spark->bAttachBone = 1;
    // The same effect on the same bone again while the first still plays, and one without a name.
    auto* again = new SEventVisualEffect(*spark);
    again->fTime = 0.3f;
    auto* nameless = new SEventVisualEffect;
    nameless->fTime = 0.4f;
    // The table entry receives raw pointers, and the test does not delete them.
    open->vecAnimEvent = {spark, again, nameless};
    auto* close = new STypeAnimData;
    // Key 2 plays the same clip as key 1 but has no events. The change of key is thus what
    // finishes the effect, and no new one can hide its end.
    close->strAnimName = "door_open.anm";
    close->fPlayTime = 1.0f;
    doorProperty.m_TypeAnimTable.Add(2, close);

    TestObject* pObject = Make(doorProperty);
    ASSERT_EQ(pObject->SetTriggerAnimation(1, FLT_MAX, 0), 1);
    // Six steps of 0.1 s reach 0.6 s, past the events at 0.1, 0.3 and 0.4 and short of the clip's
    // end at 1 s. All three have had their turn, but the repeated and the nameless one add no
    // effect.
    for (int i = 0; i < 6; ++i)
        pObject->Update(0.1f);
    EXPECT_EQ(pObject->GetAnimEffectCount(), 1u) << "one effect for the name and bone";
    ASSERT_EQ(attachedOfType(pObject, PLENTITY_EFFECT), 1u) << "on the hinge";

    ASSERT_EQ(pObject->SetTriggerAnimation(2, FLT_MAX, 0), 1);
    EXPECT_EQ(pObject->GetAnimEffectCount(), 0u) << "the object lets go of it";
    EXPECT_EQ(attachedOfType(pObject, PLENTITY_EFFECT), 1u) << "finished, it winds down where it was";
    // The scene updates here, not the object: once the object has let go, the scene carries the
    // effect to its end and the attachment goes with it.
    scene.Update(0.1f);
    EXPECT_EQ(attachedOfType(pObject, PLENTITY_EFFECT), 0u) << "and ends at the next update";

    pObject->Destroy();
    scene.Destroy();
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
    properties.Destroy();
    CQelEffectSystemFreeList::Destroy();
}

} // namespace
