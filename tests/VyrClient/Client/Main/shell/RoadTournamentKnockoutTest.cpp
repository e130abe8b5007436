// The tournament's knock-out road, fought: in its arena the first stage gets
// ready and the match's side dialog at the right edge lists the peer's
// rival with its class icon and the stage score; the match's end shows its
// result (both teams' names, scores, points and rewards), the bracket board
// opens before the result's time is up and both go at its end; back in the
// open world it is gone.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

#include <array>

TEST_F(DemoRoads, TournamentKnockout)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::TournamentKnockOut);
    ASSERT_TRUE(
        PlayRoad(peer, "tournament_knockout",
              {{"VYR shot " + dir + "/shot_knockout_arena.png", [&peer] { peer.TourneyFightStarts(); }},
               {"VYR shot " + dir + "/shot_knockout_side.png", [&peer] { peer.TourneyFightFinishes(); }},
               {"VYR shot " + dir + "/shot_knockout_closed.png", [&peer] { peer.EndTourneyFight(); }}}));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_knockout_arena.png", {"avatar"}},
             {"shot_knockout_closed.png", {"avatar"}},
             {"shot_knockout_end.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    const PngPicture arena(dir + "/shot_knockout_arena.png");
    ASSERT_EQ(arena.w, 1024) << "shot_knockout_arena.png";
    const PngPicture side(dir + "/shot_knockout_side.png");
    ASSERT_EQ(side.w, 1024) << "shot_knockout_side.png";
    // The side dialog at the right edge: its dark page, the rival's name in green, the avatar's blue
    // caption lit yellow; none of it before the stage, none after the match.
    EXPECT_GT(arena.Different(side, 824, 208, 1024, 448), 20000) << "the side dialog came";
    EXPECT_GT(side.Near(824, 360, 1024, 448, {22, 28, 48, 255}, 30), 12000) << "its page";
    EXPECT_GT(side.Near(856, 330, 1010, 350, {131, 255, 143, 255}, 50), 20) << "Sable";
    EXPECT_GT(side.Near(930, 240, 1020, 260, {255, 254, 0, 255}, 50), 20) << "Azules lit";
    EXPECT_LT(arena.Near(856, 330, 1010, 350, {131, 255, 143, 255}, 50), 5) << "no rival before the stage";
    const PngPicture fin(dir + "/shot_knockout_end.png");
    ASSERT_EQ(fin.w, 1024) << "shot_knockout_end.png";
    EXPECT_LT(fin.Near(824, 360, 1024, 448, {22, 28, 48, 255}, 30), 2000) << "closed after the match";
    // The result, centred (1024 x 520 at y 124): its panel, red's side on the left and the avatar's blue
    // Lobos on the right, each name in light text, the scores, points and bonus in the side's colour (red's
    // bonus a lone 0), the winner's ring on blue's slot and the loser's three potions on red's, each
    // fighter's level and record beside its slot.
    const PngPicture result(dir + "/shot_knockout_result.png");
    ASSERT_EQ(result.w, 1024) << "shot_knockout_result.png";
    const std::array<std::uint8_t, 4> panel{40, 22, 46, 255}, blueColor{141, 238, 255, 255}, red{255, 119, 119, 255},
        potion{199, 34, 46, 255};
    EXPECT_GT(result.Near(60, 364, 964, 584, panel, 4), 120000) << "the result's panel";
    EXPECT_LT(side.Near(60, 364, 964, 584, panel, 4), 1000) << "no result before the match's end";
    EXPECT_GT(result.Bright(652, 376, 902, 412, {200, 200, 200}), 30) << "Lobos, blue's name";
    EXPECT_GT(result.Bright(126, 376, 376, 412, {200, 200, 200}), 30) << "Osos, red's name";
    EXPECT_GT(result.Near(652, 423, 760, 460, blueColor, 30), 150) << "blue's score 2";
    EXPECT_GT(result.Near(652, 465, 780, 535, blueColor, 30), 500) << "blue's 300 points and +150";
    EXPECT_GT(result.Near(270, 423, 376, 460, red, 30), 150) << "red's score 0";
    EXPECT_GT(result.Near(300, 465, 376, 495, red, 30), 200) << "red's 300 points";
    EXPECT_GT(result.Near(356, 505, 376, 535, red, 30), 60) << "red's bonus 0";
    EXPECT_LT(result.Near(300, 505, 354, 535, red, 30), 20) << "no more than a 0 for red";
    // Each row reads as its number, glyph by glyph, where plain blocks of the side's colour once stood.
    const std::array<int, 3> tintBlue{141, 238, 255}, tintRed{255, 119, 119};
    EXPECT_EQ(ReadDigits(result, 640, 421, 820, 461, tintBlue, 26, 36), "2") << "blue's score";
    EXPECT_EQ(ReadDigits(result, 640, 463, 820, 493, tintBlue, 18, 26), "300") << "blue's points";
    EXPECT_EQ(ReadDigits(result, 640, 503, 820, 533, tintBlue, 18, 26), "+150") << "blue's bonus";
    EXPECT_EQ(ReadDigits(result, 200, 421, 390, 461, tintRed, 26, 36), "0") << "red's score";
    EXPECT_EQ(ReadDigits(result, 200, 463, 390, 493, tintRed, 18, 26), "300") << "red's points";
    EXPECT_EQ(ReadDigits(result, 200, 503, 390, 533, tintRed, 18, 26), "0") << "red's bonus";
    EXPECT_GT(result.Near(341, 539, 373, 571, potion, 30), 100) << "red's potions";
    EXPECT_LT(result.Near(657, 539, 689, 571, potion, 30), 10) << "blue's ring is no potion";
    EXPECT_GT(result.Different(side, 657, 539, 689, 571), 500) << "blue's ring in its slot";
    EXPECT_GT(result.Bright(700, 536, 950, 574, {200, 200, 200}), 30) << "the avatar's level and record";
    EXPECT_GT(result.Bright(80, 536, 330, 574, {200, 200, 200}), 30) << "Sable's";
    // Shortly before its end the bracket board opens over it, its lines gold; at its end both are gone.
    const PngPicture frame(dir + "/shot_knockout_frame.png");
    ASSERT_EQ(frame.w, 1024) << "shot_knockout_frame.png";
    const PngPicture shut(dir + "/shot_knockout_closed.png");
    ASSERT_EQ(shut.w, 1024) << "shot_knockout_closed.png";
    const std::array<std::uint8_t, 4> line{200, 170, 90, 255};
    EXPECT_GT(frame.Near(130, 340, 890, 620, line, 20), 3000) << "the bracket board";
    EXPECT_LT(result.Near(130, 340, 890, 620, line, 20), 100) << "not yet with the result";
    EXPECT_LT(shut.Near(130, 340, 890, 620, line, 20), 100) << "the board closed at the end";
    EXPECT_LT(shut.Near(60, 364, 964, 584, panel, 4), 1000) << "the result gone at its end";
}
