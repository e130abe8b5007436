// The tournament's preliminary road: in its arena the wait, the dice that
// settle the fight with the rival's number over its head, the winner with the
// team's name, and the result with the avatar's points.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

TEST_F(DemoRoads, TournamentPreliminary)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::TournamentPreliminary);
    ASSERT_TRUE(PlayRoad(peer, "tournament_preliminary",
                      {{"VYR shot " + dir + "/shot_tournament_preview.png", [&peer] { peer.TourneyDice(); }},
                       {"VYR shot " + dir + "/shot_tournament_dice.png", [&peer] { peer.TourneyWinner(); }},
                       {"VYR shot " + dir + "/shot_tournament_result.png", [&peer] { peer.EndTourneyMatch(); }}}));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_tournament_result.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    // In the arena the wait plays in the middle of the screen.
    const PngPicture preview(dir + "/shot_tournament_preview.png");
    ASSERT_EQ(preview.w, 1024) << "shot_tournament_preview.png";
    EXPECT_GT(preview.Near(222, 334, 802, 434, {90, 90, 110, 255}, 20), 40000) << "the wait";
    EXPECT_GT(preview.Bright(222, 334, 802, 434, {235, 235, 235}), 1500) << "the wait's caption";
    // The dice: the wait gone, Brasa's number over its head, the scores and the winner among the notices.
    const PngPicture dice(dir + "/shot_tournament_dice.png");
    ASSERT_EQ(dice.w, 1024) << "shot_tournament_dice.png";
    EXPECT_LT(dice.Near(222, 334, 802, 434, {90, 90, 110, 255}, 20), 1000) << "no wait";
    EXPECT_GT(dice.Near(440, 180, 700, 330, {229, 230, 223, 255}, 25), 1500) << "the dice's balloon";
    EXPECT_GT(dice.Near(440, 180, 700, 330, {170, 40, 40, 255}, 30), 300) << "its number";
    EXPECT_GT(preview.Different(dice, 10, 645, 460, 750), 400) << "the dice's notice lines";
    // The stage made ready opened the preliminary's side dialog at the right: the enemy team Osos with its
    // kills and member bar, the one enemy standing on the left counter and the own team's kill on the right.
    EXPECT_GT(preview.Different(dice, 826, 210, 1022, 446), 25000) << "the side dialog, absent before the stage";
    EXPECT_GT(dice.Bright(830, 214, 920, 230, {200, 200, 200}), 40) << "its title";
    EXPECT_GT(dice.Bright(830, 324, 900, 340, {200, 200, 200}), 6) << "Osos";
    EXPECT_GT(dice.Near(830, 340, 900, 348, {80, 200, 110, 255}, 30), 10) << "Osos's member bar";
    EXPECT_GT(dice.Near(846, 270, 878, 300, {140, 220, 255, 255}, 30), 25) << "one enemy standing";
    EXPECT_GT(dice.Near(935, 270, 967, 300, {140, 220, 255, 255}, 30), 25) << "the own team's kill";
    EXPECT_EQ(ReadDigits(dice, 836, 266, 900, 304, {140, 220, 255}, 14, 20), "1") << "the left counter's figure";
    EXPECT_EQ(ReadDigits(dice, 920, 266, 990, 304, {140, 220, 255}, 14, 20), "1") << "the right counter's figure";
    // The winner: its gold band with the avatar's team's name across it.
    const PngPicture winner(dir + "/shot_tournament_winner.png");
    ASSERT_EQ(winner.w, 1024) << "shot_tournament_winner.png";
    EXPECT_GT(winner.Near(222, 314, 802, 454, {200, 170, 40, 255}, 20), 40000) << "the winner's band";
    EXPECT_GT(winner.Bright(412, 368, 612, 400, {220, 220, 220}), 80) << "Lobos";
    // The result in the middle: its bar, its panel with the points revealed, the total 155 in gold
    // and the bonuses in green at the panel's right edge.
    const PngPicture result(dir + "/shot_tournament_result.png");
    ASSERT_EQ(result.w, 1024) << "shot_tournament_result.png";
    EXPECT_GT(result.Near(102, 384, 642, 580, {150, 140, 60, 255}, 50), 20000) << "the bar";
    EXPECT_GT(result.Near(800, 410, 900, 455, {255, 220, 90, 255}, 30), 300) << "the total";
    EXPECT_GT(result.Near(800, 500, 900, 560, {120, 230, 120, 255}, 30), 150) << "the bonuses";
    // Each reads as its number, glyph by glyph, where plain blocks of its colour once stood.
    EXPECT_EQ(ReadDigits(result, 780, 405, 910, 462, {255, 220, 90}, 24, 32), "155") << "the total";
    EXPECT_EQ(ReadDigits(result, 780, 472, 910, 500, {230, 230, 230}, 16, 22), "100") << "the base points";
    EXPECT_EQ(ReadDigits(result, 780, 501, 910, 529, {120, 230, 120}, 16, 22), "+5") << "the kills' bonus";
    EXPECT_EQ(ReadDigits(result, 780, 529, 910, 557, {120, 230, 120}, 16, 22), "+50") << "the win's bonus";
}
