// The direction indicator road: the server's point 20 units ahead shows an
// arrow at the avatar and a mark on the point; the run there ends in the
// arrival, which takes both down.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <cmath>
#include <cstdio>
#include <string>

TEST_F(DemoRoads, Indicator)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Direction);
    ASSERT_TRUE(PlayRoad(peer, "indicator"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_indicator_before.png", {"avatar"}},
             {"shot_indicator_arrival.png", {"avatar"}},
             {"shot_indicator.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    const std::string log = Output();
    // The point the client took is 20 units ahead of where the avatar jumped from.
    const std::vector<vyr::netpeer::Bytes> jumps = peer.GameBodies(4006);
    ASSERT_GE(jumps.size(), 1u);
    const std::array<float, 3> jumped = AvatarAt(jumps[0], 2);
    const std::size_t towards = log.find("VYR game: indicator toward ");
    ASSERT_NE(towards, std::string::npos) << log;
    float px = 0, pz = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + towards + 27, "%f %f", &px, &pz), 2);
    EXPECT_NEAR(std::hypot(px - jumped[0], pz - jumped[2]), 20.0f, 0.2f);
    // The arrival comes once, within five units of the point, and no other switch-off before it.
    const std::size_t arrival = log.find("VYR game: indicator arrived ");
    ASSERT_NE(arrival, std::string::npos) << log;
    EXPECT_LT(std::atof(log.c_str() + arrival + 31), 5.0f);
    EXPECT_EQ(log.find("VYR game: indicator arrived", arrival + 1), std::string::npos);
    EXPECT_EQ(log.find("VYR game: indicator off"), std::string::npos);

    const auto beforeAvatar = OnScreen(log, dir, "shot_indicator_before.png", "avatar");
    const auto withAvatar = OnScreen(log, dir, "shot_indicator.png", "avatar");
    const auto avatarArrival = OnScreen(log, dir, "shot_indicator_arrival.png", "avatar");
    ASSERT_TRUE(beforeAvatar && withAvatar && avatarArrival);
    EXPECT_NEAR(withAvatar->x, beforeAvatar->x, 0.05f) << "it landed where it jumped";
    EXPECT_NEAR(withAvatar->z, beforeAvatar->z, 0.05f);
    const PngPicture before(dir + "/shot_indicator_before.png"), con(dir + "/shot_indicator.png"),
        arrived(dir + "/shot_indicator_arrival.png");
    ASSERT_EQ(before.w, 1024);
    ASSERT_EQ(con.w, 1024);
    ASSERT_EQ(arrived.w, 1024);
    // The arrow's box round the avatar's feet, below its name plate: the same view, but for the arrow.
    const int x0 = withAvatar->sx - 120, y0 = withAvatar->sy - 90, x1 = withAvatar->sx + 120, y1 = withAvatar->sy + 40;
    const auto& arrow = vyr_demo::kIndicatorColor;
    const auto& mark = vyr_demo::kColorMarkDestination;
    EXPECT_GT(con.Different(before, x0, y0, x1, y1), 100) << "the arrow at the avatar";
    EXPECT_EQ(before.Cloth(x0, y0, x1, y1, arrow, 40), 0) << "no arrow before the notice";
    EXPECT_GT(con.Cloth(x0, y0, x1, y1, arrow, 40), 30) << "the arrow's colour";
    // Counted as patches of 2 x 2 of the colour, not the odd pixel of an edge blended towards it.
    // The world's view, below the portrait and the icons and left of the minimap, which marks the point too.
    const int vx0 = 150, vy0 = 110, vx1 = 820, vy1 = 720;
    // The mark stands ahead on the point, further up the screen than the feet.
    EXPECT_EQ(before.Cloth(vx0, vy0, vx1, vy1, mark, 40), 0) << "no mark before the notice";
    EXPECT_GT(con.Cloth(vx0, vy0, vx1, withAvatar->sy - 20, mark, 40), 10) << "the mark ahead";
    // Arrived: neither the arrow nor the mark is drawn anywhere.
    EXPECT_EQ(arrived.Cloth(vx0, vy0, vx1, vy1, arrow, 40), 0) << "no arrow";
    EXPECT_EQ(arrived.Cloth(vx0, vy0, vx1, vy1, mark, 40), 0) << "no mark";
}
