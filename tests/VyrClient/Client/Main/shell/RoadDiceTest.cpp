// The dice road: the dice action shows the action dice above the quick slot
// bar; a click on its die sends one roll request, and the server's number
// stands in the dice and in a balloon over the avatar. Its X closes it.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

namespace {
// The action dice over the quick slot bar's left end, where the layout puts the bar: its back, its die and
// its number.
constexpr int kDiceLeft = 315, kDiceTop = 568;
constexpr std::array<std::uint8_t, 4> kDiceBack{34, 30, 52, 255}, kDieStill{235, 235, 235, 255};
} // namespace

TEST_F(DemoRoads, Dice)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Dice);
    ASSERT_TRUE(PlayRoad(peer, "dice"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_dice_rolling.png", {"avatar"}},
             {"shot_dice_open.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    // One roll request, however long the die spun.
    const std::vector<vyr::netpeer::Bytes> rolls = peer.GameBodies(4161);
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_EQ(rolls[0], (vyr::netpeer::Bytes{0x41, 0x10}));

    const PngPicture open(dir + "/shot_dice_open.png"), rolling(dir + "/shot_dice_rolling.png"),
        result(dir + "/shot_dice_result.png"), shut(dir + "/shot_dice_closed.png");
    for (const PngPicture* png : {&open, &rolling, &result, &shut})
        ASSERT_EQ(png->w, 1024);
    const int dieX = kDiceLeft + 16, dieY = kDiceTop + 28, numX = kDiceLeft + 88, numY = kDiceTop + 50;
    // Shown above the bar, its die standing still, no number yet.
    EXPECT_GT(open.Near(kDiceLeft + 4, kDiceTop + 4, kDiceLeft + 256, kDiceTop + 106, kDiceBack, 8), 12000)
        << "the dice's back";
    EXPECT_GT(open.Near(dieX, dieY, dieX + 56, dieY + 56, kDieStill, 12), 2000) << "the still die";
    EXPECT_GT(open.Bright(kDiceLeft + 88, kDiceTop + 12, kDiceLeft + 230, kDiceTop + 44, {180, 150, 0}), 100)
        << "its two lines";
    EXPECT_LT(open.Bright(numX, numY, numX + 120, numY + 56, {220, 220, 220}), 10) << "no number yet";
    // Clicked, the die spins.
    EXPECT_LT(rolling.Near(dieX, dieY, dieX + 56, dieY + 56, kDieStill, 12), 200) << "the die spins";
    // The server's number in the dice, and over the avatar in its balloon.
    EXPECT_GT(result.Bright(numX, numY, numX + 120, numY + 56, {220, 220, 220}), 150) << "\"73\"";
    EXPECT_GT(result.Near(dieX, dieY, dieX + 56, dieY + 56, kDieStill, 12), 2000) << "settled, still again";
    EXPECT_GT(result.Different(open, 520, 260, 630, 335), 1500) << "the balloon over the avatar";
    // Its X closes it.
    EXPECT_LT(shut.Near(kDiceLeft + 4, kDiceTop + 4, kDiceLeft + 256, kDiceTop + 106, kDiceBack, 8), 500);
}
