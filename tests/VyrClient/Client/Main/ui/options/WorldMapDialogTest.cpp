// The world map dialog as the game set makes it: built from its page over the
// whole screen, its panel centred, a refused opening without a world, and its
// transparency.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/options/CWorldMapGui.h"
#include "tools/dialogs/GameScriptWriter.h"

namespace {

class WorldMapDialogTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteGameSet("."));
        map = new CWorldMapGui("CWorldMapGui");
        ASSERT_EQ(map->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(map);
    }
    CWorldMapGui* map = nullptr;
};

TEST_F(WorldMapDialogTest, ItsPanelIsCentredAndItStaysHiddenUntilOpened)
{
    ASSERT_EQ(map->GetRoot(), map->GetComponent("dlgMain"));
    EXPECT_FALSE(map->IsShow());
    EXPECT_FALSE(map->GetRoot()->IsVisible());
    EXPECT_EQ(map->Origin(), (vyr_worldmap::SPoint{109, 81}));
    EXPECT_NE(map->GetComponent("ExitButton"), nullptr);
    EXPECT_EQ(map->GetComponent("dlgMain")->GetScreenRect().GetWidth(), 1024);
}

TEST_F(WorldMapDialogTest, WithoutAWorldTheOpeningIsRefused)
{
    dlgtest::AvatarWorld world;
    EXPECT_EQ(map->SwitchDialog(true), -1);
    EXPECT_FALSE(map->IsShow());
    EXPECT_EQ(map->SwitchDialog(false), 1);
}

TEST_F(WorldMapDialogTest, TheSliderFadesTheTitleFromSeventyUp)
{
    const struct {
        int slider;
        unsigned char alpha;
    } rows[] = {{0, 70}, {255, 255}, {128, 162}};
    for (const auto& row : rows) {
        map->SetAlpha(static_cast<unsigned char>(row.slider));
        EXPECT_EQ(map->GetComponent("stbRegionName")->GetAlpha(), row.alpha) << row.slider;
    }
}

} // namespace
