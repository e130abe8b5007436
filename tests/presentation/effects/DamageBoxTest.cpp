// The damage numbers: their shared digit pictures (forty files in the order of
// the picture sets, a missing one left empty, a second load reported, all
// released at the end), their digits, placing, rise, growth and end.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/effects/entities/QelPLDamageBox.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/engine/EngineStartedFixture.h"

namespace {

// Swaps the engine's texture reader for MakePicture, so the tests see which names are asked for
// without any picture file. The reader is a plain function pointer with no user data, which is why
// the record lives in statics behind Asked and Folders.
class DamageBoxTest : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before the engine is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The list is static and outlives a test; left uncleared, the counts of 40 and 80 would
        // include earlier requests.
        Asked().clear();
        previous = RwTextureGetReadCallBack();
        RwTextureSetReadCallBack(&MakePicture);
    }
    void TearDown() override
    {
        // TearDown runs even after a skipped SetUp, so the engine calls are kept behind this flag.
        if (started) {
            CQelPLDamageBox::DestroyResource();
            RwTextureSetReadCallBack(previous);
            RwImageSetPath("");
        }
        EngineStarted::TearDown();
    }
    static std::vector<std::string>& Asked()
    {
        static std::vector<std::string> asked;
        return asked;
    }
    static std::string& Folders()
    {
        static std::string folders;
        return folders;
    }
    // Every picture exists but the fourth of the monsters' damage digits.
    static RwTexture* MakePicture(const char* name, const char*)
    {
        // Recorded before the missing picture is turned away, so a failed read still counts among
        // the forty.
        Asked().emplace_back(name);
        Folders() = RwImageGetPath();
        if (std::string(name) == "Mob_3.png")
            return nullptr;
        // One texel is enough, since the test looks only at whether a pointer is null.
        return RwTextureCreate(RwRasterCreate(1, 1, 32, rwRASTERTYPETEXTURE));
    }
    RwTextureCallBackRead previous = nullptr;
};

TEST_F(DamageBoxTest, FortyPicturesInTheOrderOfTheirSetsLoadedOnce)
{
    CQelPLDamageBox::CreateResource();
    ASSERT_EQ(Asked().size(), 40u);
    EXPECT_EQ(Asked()[0], "pc_0.png");
    EXPECT_EQ(Asked()[1], "Pc_1.png");
    EXPECT_EQ(Asked()[10], "Mob_0.png");
    EXPECT_EQ(Asked()[29], "PcHeal_9.png");
    EXPECT_EQ(Asked()[39], "MobHeal_9.png");
    EXPECT_EQ(Folders(), ".\\Texture\\verav\\Planet\\;.\\Texture\\Effect\\;.\\Texture\\character\\;"
                         ".\\Texture\\Effect\\text\\;.\\Texture\\Effect\\qest_icon\\;");
    EXPECT_NE(CQelPLDamageBox::m_ppTexture[0], nullptr);
    // The second set starts at index 10, so its digit 3 lands at 10 + 3 = 13. The gap keeps its
    // place and later digits do not move up.
    EXPECT_EQ(CQelPLDamageBox::m_ppTexture[13], nullptr); // the missing picture stays empty

    rwstest::ReportCapture reports;
    CQelPLDamageBox::CreateResource();
    EXPECT_NE(reports.Text().find("CQelPLDamageBox::CreateResource => resource created!!!"), std::string::npos);
    // The report does not stop the second call: it asks for all forty again, 40 + 40 = 80.
    EXPECT_EQ(Asked().size(), 80u) << "loaded again";

    CQelPLDamageBox::DestroyResource();
    // The entries must be nulled as well as released; TearDown calls DestroyResource once more and
    // then meets an empty table.
    for (RwTexture* picture : CQelPLDamageBox::m_ppTexture)
        EXPECT_EQ(picture, nullptr);
}

} // namespace

namespace {

// Numbers made without their pictures, seen by a camera at the origin looking
// along +z whose view window of 0.5 makes its inverse view unscaled.
class DamageNumberTest : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The free lists exist before the first box and go after the last one. If this fails,
        // camera stays null and TearDown skips its whole clean-up.
        ASSERT_TRUE(CQelPLEntityFreeList::AllocFreeList());
        camera = RwCameraCreate();
        RwCameraSetFrame(camera, RwFrameCreate());
        const RwV2d window{0.5f, 0.5f};
        RwCameraSetViewWindow(camera, &window);
        // Setting the frame and view window only marks the camera's frame as changed; the sync
        // brings its matrices up to date before a box reads them.
        _rwFrameSyncDirty();
        CQelPLGlobal::m_RwCamera = camera;
    }
    void TearDown() override
    {
        if (camera != nullptr) {
            for (CQelPLDamageBox* box : boxes)
                delete box;
            CQelPLGlobal::m_RwCamera = nullptr;
            RwFrame* frame = RwCameraGetFrame(camera);
            // Destroying a camera does not destroy its frame, so the frame is detached first and
            // then each is destroyed by itself.
            RwCameraSetFrame(camera, nullptr);
            RwFrameDestroy(frame);
            RwCameraDestroy(camera);
            CQelPLEntityFreeList::DeAllocFreeList();
        }
        EngineStarted::TearDown();
    }
    // The returned box belongs to the fixture and lives until TearDown. The parameter points at
    // this function's own copy of the position, so that address is good only while Create runs.
    CQelPLDamageBox* Make(std::uint32_t number, RwV3d at = {0, 0, 0})
    {
        auto* box = boxes.emplace_back(new CQelPLDamageBox);
        SPLDamageBoxParam param;
        param.pPos = &at;
        param.uiNumber = number;
        param.iKind = 1;
        // An ASSERT cannot be used here, because it returns without a value and this function
        // returns a pointer.
        EXPECT_EQ(box->Create(&param), 1);
        return box;
    }
    static std::string Digits(const CQelPLDamageBox& box)
    {
        std::string text;
        for (int i = 0; i < box.GetDigitCount(); ++i)
            text += static_cast<char>('0' + box.GetDigit(i));
        return text;
    }
    RwCamera* camera = nullptr;
    std::vector<CQelPLDamageBox*> boxes;
};

TEST_F(DamageNumberTest, ANumberShowsItsDecimalDigitsUpToNine)
{
    // Zero still shows one digit. A ten-digit number loses its last digit, not its first:
    // 4294967295 becomes 429496729.
    const std::pair<std::uint32_t, const char*> cases[] = {{0u, "0"},
                                                           {7u, "7"},
                                                           {12345u, "12345"},
                                                           {999999999u, "999999999"},
                                                           {1000000000u, "100000000"},
                                                           {4294967295u, "429496729"}};
    for (const auto& [number, shown] : cases)
        EXPECT_EQ(Digits(*Make(number)), shown) << number;
}

TEST_F(DamageNumberTest, ItStartsBesideTheGivenPointAndItsDigitsReadFromTheFirst)
{
    // A fixed seed makes the 200 draws from rand the same on each run. The x position may fall
    // from 1.5 below the given point up to, but not including, 1.5 above it.
    std::srand(11);
    for (int i = 0; i < 200; ++i) {
        const RwV3d at{10.0f, 2.0f, -3.0f};
        const RwV3d p = Make(5, at)->GetPosition();
        EXPECT_GE(p.x, 8.5f);
        EXPECT_LT(p.x, 11.5f);
        EXPECT_EQ(p.y, 2.0f);
        EXPECT_EQ(p.z, -3.0f);
    }
    // Before any growth (scale 2 at the first update), the square centres along x.
    auto centres = [](CQelPLDamageBox& box) {
        std::vector<float> xs;
        for (int i = 0; i < box.GetDigitCount(); ++i) {
            const RwIm3DVertex* v = box.GetDigitVertices(i);
            // Vertices 0 and 2 lie on opposite sides of the square, so their mean is its centre.
            // Taking off the box's own x removes the sideways offset that differs from box to box.
            xs.push_back((v[0].objVertex.x + v[2].objVertex.x) / 2.0f - box.GetPosition().x);
        }
        return xs;
    };
    CQelPLDamageBox* one = Make(8);
    // A step of zero seconds lays out the vertices without any rise or growth.
    ASSERT_EQ(one->Update(0.0f), 1);
    EXPECT_NEAR(centres(*one)[0], 0.0f, 1e-5f) << "one digit is centred";
    CQelPLDamageBox* three = Make(123);
    ASSERT_EQ(three->Update(0.0f), 1);
    const std::vector<float> xs = centres(*three);
    ASSERT_EQ(xs.size(), 3u);
    // For three digits the unscaled centres are 0.10, 0.04 and -0.02, a step of -0.06 per digit;
    // for one digit both end formulas give 0.
    EXPECT_NEAR(xs[0], 2 * 0.10f, 1e-5f) << "the first digit at (n - 1) x 0.05, scaled by 2";
    EXPECT_NEAR(xs[1], 2 * 0.04f, 1e-5f);
    EXPECT_NEAR(xs[2], 2 * -0.02f, 1e-5f) << "the last at -(n - 1) x 0.01";
    const RwIm3DVertex* v = three->GetDigitVertices(0);
    EXPECT_NEAR(v[0].objVertex.y - v[1].objVertex.y, 0.2f, 1e-5f)
        << "squares 0.1 high at scale 2, the picture's first row up (the view's y points down)";
}

TEST_F(DamageNumberTest, ItRisesAndGrowsForOneSecondThenGoes)
{
    CQelPLDamageBox* box = Make(42, {0, 1, 0});
    auto width = [&] {
        const RwIm3DVertex* v = box->GetDigitVertices(0);
        return v[0].objVertex.x - v[2].objVertex.x;
    };
    // Half seconds are exact in binary, so two of them make exactly 1.0 and the check at the limit
    // does not hang on rounding.
    ASSERT_EQ(box->Update(0.5f), 1);
    EXPECT_NEAR(box->GetPosition().y, 1.5f, 1e-5f) << "one unit a second";
    EXPECT_NEAR(width(), 0.1f * 4.0f, 1e-5f) << "2 + 4 x 0.5 times its size";
    ASSERT_EQ(box->Update(0.5f), 1) << "still shown at exactly one second";
    EXPECT_NEAR(width(), 0.1f * 6.0f, 1e-5f);
    EXPECT_EQ(box->Update(0.001f), 0) << "gone at the first update beyond";
}

TEST_F(DamageNumberTest, ANumberWithoutAParameterIsNotMade)
{
    rwstest::ReportCapture reports;
    // Kept in the list although Create refuses it, so that TearDown deletes it too.
    CQelPLDamageBox* box = boxes.emplace_back(new CQelPLDamageBox);
    EXPECT_EQ(box->Create(nullptr), 0);
    EXPECT_NE(reports.Text().find("NULL Param"), std::string::npos);
}

} // namespace
