// An errand offered, accepted and handed in.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <cstring>

TEST_F(DemoRoads, Errand)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Errand);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "errand"));
    const std::string log = Output();
    const std::vector<vyr::netpeer::Bytes> stepsErrand = ConfirmedStepsOf(peer).errand;
    // The errand the jump brings: its offer's touch panel, accepted, then its
    // hand-in with the money's card chosen, taken; each step confirmed: start, offer, register, reward, end.
    ASSERT_EQ(stepsErrand.size(), 5u);
    const std::uint8_t fromE[] = {0, 1, 2, 3, 254}, towardsE[] = {1, 2, 3, 254, 255};
    for (std::size_t i = 0; i < stepsErrand.size(); ++i) {
        EXPECT_EQ(stepsErrand[i][5], fromE[i]) << i;
        EXPECT_EQ(stepsErrand[i][6], towardsE[i]) << i;
    }
    // The hand-in carries the card the player chose, not the "nothing chosen" of a cancelled dialog.
    ASSERT_GE(stepsErrand[3].size(), 11u);
    std::uint32_t chosen = 0;
    std::memcpy(&chosen, stepsErrand[3].data() + 7, sizeof chosen);
    EXPECT_EQ(chosen, 0u) << "the money's card, the first";
    const auto offered = log.find("VYR game: quest window 94 opened");
    ASSERT_NE(offered, std::string::npos);
    EXPECT_LT(offered, log.find("VYR game: quest window 95 opened"));
    EXPECT_NE(log.find("VYR game: quest 1203 ended and done", offered), std::string::npos);
    const PngPicture offer(dir + "/shot_offer.png"), reward(dir + "/shot_reward.png");
    for (const PngPicture* p : {&offer, &reward}) {
        ASSERT_EQ(p->w, 1280);
        ASSERT_EQ(p->h, 720);
    }
    // The panels (1240 x 696 on this screen) stand in the row of regular windows, lifted so that their
    // foot stays on screen; their buttons and cards keep to the right edge.
    const int left = 37, top = 24;
    EXPECT_GT(offer.Near(left + 979, top + 615, left + 1209, top + 665, {255, 140, 20, 255}, 40), 5000)
        << "the accept button";
    // The chosen card's frame, orange above the money's picture; the offer chooses nothing.
    const int letter = left + 753;
    EXPECT_GT(reward.Near(letter, top + 418, letter + 84, top + 426, {255, 170, 50, 255}, 30), 400)
        << "the chosen card";
    EXPECT_EQ(offer.Near(letter, top + 418, letter + 84, top + 426, {255, 170, 50, 255}, 30), 0)
        << "the offer's card";
    // The demo's frame is a rim round a faint inside: the money's coin shows through it.
    EXPECT_GT(reward.Near(letter + 26, top + 440, letter + 58, top + 472, {240, 200, 60, 255}, 30), 300)
        << "the money's picture";
    EXPECT_EQ(log.find("VYR game: quest 1201 ended"), std::string::npos);
}
