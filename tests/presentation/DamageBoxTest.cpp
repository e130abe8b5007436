// The damage numbers' shared digit pictures: forty files in the order of the
// picture sets, a missing one left empty, a second load reported, all
// released at the end.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/effects/QelPLDamageBox.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/engine/EngineStartedFixture.h"

namespace {

// Runs the digit picture loader of CQelPLDamageBox against a texture read callback that makes 1 by
// 1 textures in memory and notes what was asked for. SetUp installs the callback once the engine
// runs, the test loads twice and releases, and TearDown puts the earlier callback back before the
// engine stops.
class DamageBoxTest : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        // A skipped or failed engine start leaves nothing to hook into, so the callback stays
        // untouched.
        if (IsSkipped() || HasFatalFailure())
            return;
        Asked().clear();
        previous = RwTextureGetReadCallBack();
        RwTextureSetReadCallBack(&MakePicture);
    }
    void TearDown() override
    {
        if (started) {
            CQelPLDamageBox::DestroyResource();
            RwTextureSetReadCallBack(previous);
            RwImageSetPath("");
        }
        EngineStarted::TearDown();
    }
    static std::vector<std::string>& Asked()
    {
        // MakePicture is a plain callback without access to the fixture, so what it notes lives in
        // function statics. They outlast a test, which is why SetUp clears this list.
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
        Asked().emplace_back(name);
        Folders() = RwImageGetPath();
        if (std::string(name) == "Mob_3.png")
            return nullptr;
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
    // Slot 13 is 10 + 3, the fourth picture of the second set, for which MakePicture returned
    // null.
    EXPECT_EQ(CQelPLDamageBox::m_ppTexture[13], nullptr); // the missing picture stays empty

    rwstest::ReportCapture reports;
    // The second call reports but still asks for all forty again, 40 + 40 = 80.
    CQelPLDamageBox::CreateResource();
    EXPECT_NE(reports.Text().find("CQelPLDamageBox::CreateResource => resource created!!!"), std::string::npos);
    EXPECT_EQ(Asked().size(), 80u) << "loaded again";

    CQelPLDamageBox::DestroyResource();
    for (RwTexture* picture : CQelPLDamageBox::m_ppTexture)
        EXPECT_EQ(picture, nullptr);
}

} // namespace
