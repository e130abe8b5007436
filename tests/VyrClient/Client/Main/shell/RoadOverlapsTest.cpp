// The roads' overlap check itself, on a picture and a layout planted in a road's folder as the client
// leaves them: a zone banner over a name plate fails the road, the banner risen above it does not.
#include <gtest/gtest-spi.h>
#include <stb_image_write.h>

#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

namespace vyr_roads {
namespace {

class RoadOverlaps : public DemoRoads
{
protected:
    // A dark picture of the demo's screen and, beside it, the name plate and the banner's two rows.
    void PlantBanner(int bannerTop)
    {
        const std::vector<unsigned char> pixels(1280 * 720 * 3, 20);
        ASSERT_NE(stbi_write_png((dir + "/shot_planted.png").c_str(), 1280, 720, 3, pixels.data(), 1280 * 3), 0);
        const std::string top = std::to_string(bannerTop), middle = std::to_string(bannerTop + 30),
                          bottom = std::to_string(bannerTop + 52);
        std::ofstream(gui::CTextLayout::PathBeside(dir + "/shot_planted.png"))
            << "CQelPLPlayerName\t0\t0x42\t0\t618\t300\t662\t320\tKael\n"
            << "CTerritoryNotifyGui\t7\tmdbText\t-4\t520\t" << top << "\t760\t" << middle << "\tLlanura de Vyr\n"
            << "CTerritoryNotifyGui\t8\tmdbText\t-4\t560\t" << middle << "\t720\t" << bottom << "\tCampamento\n";
    }
    // The open chat's channel line and, painted after it, a party member's panel reaching to `panelRight`.
    void PlantPanel(int panelRight)
    {
        const std::vector<unsigned char> pixels(1280 * 720 * 3, 20);
        ASSERT_NE(stbi_write_png((dir + "/shot_planted.png").c_str(), 1280, 720, 3, pixels.data(), 1280 * 3), 0);
        std::ofstream(gui::CTextLayout::PathBeside(dir + "/shot_planted.png"))
            << "CChatGui\t62\tdlgManager/#1\t0\t233\t318\t436\t342\tEnviando a: General\n"
            << "CPartyMemberGui\t73\t\t-1\t0\t274\t" << panelRight << "\t346\t\n";
    }
};

TEST_F(RoadOverlaps, ABannerOverANamePlateFailsTheRoad)
{
    PlantBanner(280);
    EXPECT_NONFATAL_FAILURE(NoOverlappingTextsNorFlatFaces(),
                            "shot_planted.png: CQelPLPlayerName:0x42 \"Kael\" (618,300)-(662,320) and "
                            "CTerritoryNotifyGui:mdbText");
}

TEST_F(RoadOverlaps, TheBannerRisenAboveThePlatePassesIt)
{
    PlantBanner(240);
    NoOverlappingTextsNorFlatFaces();
}

TEST_F(RoadOverlaps, APanelOverTheStartOfALineFailsTheRoad)
{
    PlantPanel(280);
    EXPECT_NONFATAL_FAILURE(NoOverlappingTextsNorFlatFaces(),
                            "shot_planted.png: CChatGui:dlgManager/#1 \"Enviando a: General\" (233,318)-(436,342) and "
                            "CPartyMemberGui: \"\" (0,274)-(280,346) overlap by 47 x 24");
}

TEST_F(RoadOverlaps, TheLineBesideThePanelPassesIt)
{
    PlantPanel(225);
    NoOverlappingTextsNorFlatFaces();
}

} // namespace
} // namespace vyr_roads
