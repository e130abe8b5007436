// The tournament final's road, fought: in its arena the final's banner over
// the hidden HUD, then its first stage with the final's side dialog at the
// right edge and both fighters' battle gauges, then the awarding's award
// screen with its four rows, gone at the scene's end; back in the open world
// the HUD is back and the match's dialogs are gone.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

TEST_F(DemoRoads, TournamentFinal)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::TournamentFinal);
    ASSERT_TRUE(PlayRoad(peer, "tournament_final",
                      {{"VYR shot " + dir + "/shot_final_arrival.png", [&peer] { peer.TourneyFinalStarts(); }},
                       {"VYR shot " + dir + "/shot_final_start.png", [&peer] { peer.TourneyFinalStage(); }},
                       {"VYR shot " + dir + "/shot_final_side.png", [&peer] { peer.TourneyFinalAwarding(); }},
                       {"VYR shot " + dir + "/shot_final_closed.png", [&peer] { peer.EndTourneyFinal(); }}}));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_final_arrival.png", {"avatar"}},
             {"shot_final_end.png", {"avatar"}},
             {"shot_final_closed.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    const PngPicture arrival(dir + "/shot_final_arrival.png");
    ASSERT_EQ(arrival.w, 1024) << "shot_final_arrival.png";
    const PngPicture start(dir + "/shot_final_start.png");
    ASSERT_EQ(start.w, 1024) << "shot_final_start.png";
    const PngPicture side(dir + "/shot_final_side.png");
    ASSERT_EQ(side.w, 1024) << "shot_final_side.png";
    const PngPicture prizes(dir + "/shot_final_prizes.png");
    ASSERT_EQ(prizes.w, 1024) << "shot_final_prizes.png";
    const PngPicture shut(dir + "/shot_final_closed.png");
    ASSERT_EQ(shut.w, 1024) << "shot_final_closed.png";
    const PngPicture fin(dir + "/shot_final_end.png");
    ASSERT_EQ(fin.w, 1024) << "shot_final_end.png";
    // The HUD's life bar: hidden while the direction narrates the final's start and its awarding.
    const std::array<std::uint8_t, 4> lifeSpan{220, 50, 40, 255};
    EXPECT_LT(start.Near(100, 26, 280, 38, lifeSpan, 20), 50) << "no HUD under the banner";
    EXPECT_GT(side.Near(100, 26, 280, 38, lifeSpan, 20), 1500) << "the HUD back for the stage";
    EXPECT_LT(prizes.Near(100, 26, 280, 38, lifeSpan, 20), 50) << "no HUD at the awarding";
    EXPECT_GT(fin.Near(100, 26, 280, 38, lifeSpan, 20), 1500) << "the HUD back in the open world";
    // The final's banner across the middle, gold; none before the match's state came.
    const std::array<std::uint8_t, 4> gold{216, 197, 62, 255};
    EXPECT_GT(start.Near(212, 324, 812, 444, gold, 25), 40000) << "the final's banner";
    EXPECT_GT(start.Bright(212, 324, 812, 444, {235, 235, 235}), 600) << "the final's banner says so";
    EXPECT_LT(arrival.Near(212, 324, 812, 444, gold, 25), 1000) << "no banner on arrival";
    // The side dialog at the right edge: its dark page, the rival's name in green, the avatar's blue
    // caption lit yellow; gone when the match is over.
    EXPECT_GT(start.Different(side, 824, 208, 1024, 448), 20000) << "the side dialog came";
    EXPECT_GT(side.Near(824, 360, 1024, 448, {22, 28, 48, 255}, 30), 12000) << "its page";
    EXPECT_GT(side.Near(856, 330, 1010, 350, {131, 255, 143, 255}, 50), 20) << "Ceniza";
    EXPECT_GT(side.Near(930, 240, 1020, 260, {255, 254, 0, 255}, 50), 20) << "Azules lit";
    EXPECT_LT(start.Near(856, 330, 1010, 350, {131, 255, 143, 255}, 50), 5) << "no rival before the stage";
    EXPECT_LT(fin.Near(824, 360, 1024, 448, {22, 28, 48, 255}, 30), 2000) << "closed after the match";
    // The award screen: its panel, the winners' names in the left column, the amounts in the middle one,
    // the prizes at the right, the semifinalists' potions with their count.
    const std::array<std::uint8_t, 4> panel{68, 52, 35, 255}, digits{255, 210, 80, 255}, potion{199, 34, 46, 255};
    EXPECT_GT(prizes.Near(300, 140, 910, 490, panel, 12), 100000) << "the award's panel";
    for (const auto& [top, amount] :
         {std::pair{165, "+5000"}, std::pair{243, "+2000"}, std::pair{321, "+700"}, std::pair{399, "+700"}}) {
        EXPECT_GT(prizes.Bright(332, top, 540, top + 69, {200, 200, 200}), 30) << "a winner's name at " << top;
        EXPECT_GT(prizes.Near(600, top + 20, 730, top + 50, digits, 20), 250) << "an amount at " << top;
        // It reads as its figures, where plain blocks of gold once stood.
        EXPECT_EQ(ReadDigits(prizes, 590, top + 14, 760, top + 56, {255, 210, 80}, 18, 26), amount) << top;
    }
    EXPECT_GT(prizes.Near(846, 341, 878, 373, potion, 30), 100) << "a semifinalist's potions";
    EXPECT_GT(prizes.Near(846, 418, 878, 450, potion, 30), 100) << "the other's";
    EXPECT_LT(prizes.Near(846, 183, 878, 215, potion, 30), 10) << "the winner's ring is no potion";
    EXPECT_LT(side.Near(300, 140, 910, 490, panel, 12), 1000) << "no award before the awarding";
    EXPECT_LT(shut.Near(300, 140, 910, 490, panel, 12), 1000) << "the scene's end takes it away";
    // The stage's run gives both fighters their battle gauges over their heads, the rival's name in
    // yellow and the avatar's in orange, in place of the avatar's cyan name plate.
    const std::array<std::uint8_t, 4> rival{255, 255, 0, 255}, own{255, 185, 83, 255}, plate{120, 230, 220, 255};
    // The stage's camera looks from its pitch and distance (the heading kept where the table gives no place).
    EXPECT_GT(side.Near(470, 272, 560, 302, rival, 40), 30) << "the rival's gauge";
    EXPECT_LT(start.Near(470, 272, 560, 302, rival, 40), 5) << "no gauge before the stage runs";
    EXPECT_GT(side.Near(470, 307, 560, 323, own, 40), 20) << "the avatar's gauge";
    EXPECT_LT(start.Near(470, 307, 560, 323, own, 40), 5);
    EXPECT_GT(start.Near(470, 285, 560, 310, plate, 60), 60) << "the avatar's plate before it";
    EXPECT_LT(side.Near(470, 285, 560, 310, plate, 60), 20) << "the gauge stands for the plate";
    // The awarding's scene keeps the camera at a point: the final's places the demo's table leaves
    // unset turn it nowhere.
    const std::string output = Output();
    int views = 0;
    for (std::size_t at = output.find("VYR game: cinematic camera "); at != std::string::npos;
         at = output.find("VYR game: cinematic camera ", at + 1)) {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        ASSERT_EQ(std::sscanf(output.c_str() + at, "VYR game: cinematic camera %f %f %f", &x, &y, &z), 3)
            << output.substr(at, 80);
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z)) << output.substr(at, 80);
        ++views;
    }
    EXPECT_GT(views, 0) << "the camera during the awarding's scene";
}
