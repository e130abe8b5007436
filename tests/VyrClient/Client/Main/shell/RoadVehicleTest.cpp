// The vehicle the server grants: mounted, fuelled from the bag on its panel, driven and left by the panel's exit.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

TEST_F(DemoRoads, Vehicle)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Vehicle);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "vehicle"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_vehicle.png", {"npc 0x91"}},
             {"shot_on_foot.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    // The vehicle the server grants: the mount show ends with the one
    // direct-play cancel; W held drives it forward from where it appeared,
    // and its release stops it farther on; the avatar rides hidden on its
    // seat, the red vehicle drawn, and stands again once the ride ends.
    const std::vector<vyr::netpeer::Bytes> cancels = peer.GameBodies(4186);
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0].size(), 2u);
    // The long drive, then the short one after which the server ends the ride.
    const std::vector<vyr::netpeer::Bytes> moves = peer.GameBodies(4026);
    ASSERT_EQ(moves.size(), 4u);
    for (const auto& body : moves)
        ASSERT_EQ(body.size(), 26u);
    const vyr::netpeer::Bytes& drive = moves[0];
    const vyr::netpeer::Bytes& halt = moves[1];
    EXPECT_EQ(drive[21], 1) << "forward";
    EXPECT_EQ(halt[21], 0) << "the release";
    EXPECT_GT(AvatarAt(halt)[2], AvatarAt(drive)[2] + 4.0f) << "three seconds on a ramp towards 8 a second";
    const std::string log = Output();
    const auto& look = vyr_demo::kDemoLook;
    const std::array<std::uint8_t, 4> shadow = Shaded(look.top);
    const auto colors = [&](const char* png) { return ColoursInTheMiddle(dir + "/" + png); };
    EXPECT_GT(colors("shot_vehicle.png").first, 1250) << "the vehicle is drawn once the avatar sits on it";
    // Neither the other player nor the fallen monster is there when the
    // vehicle comes: no shirt is left beside the rider (below the minimap's
    // zoom buttons, whose slate is near the shirt's blue).
    const PngPicture mounted(dir + "/shot_vehicle.png");
    ASSERT_EQ(mounted.w, 1280);
    ASSERT_EQ(mounted.h, 720);
    EXPECT_LT(std::max(mounted.Near(750, 80, 1280, 630, look.top, 40), mounted.Near(750, 80, 1280, 630, shadow, 40)),
              5)
        << "the other player is gone";
    // Ground only: neither is there to be placed, and no shirt is drawn
    // anywhere under the panels, the rider's own hidden.
    for (const char* who : {"player 0x51", "monster 0x61"})
        EXPECT_FALSE(OnScreen(log, dir, "shot_vehicle.png", who)) << who;
    // (A few edge pixels of the rider's name plate come near those colours; a shirt would be hundreds.)
    EXPECT_LT(mounted.Near(0, 100, 1280, 720, look.top, 40) + mounted.Near(0, 100, 1280, 720, shadow, 40), 20);
    const auto [red, blueColor] = colors("shot_driving.png");
    EXPECT_GT(red, 1250) << "the camera follows the vehicle";
    EXPECT_LT(blueColor, 50) << "its driver rides hidden";
    const auto [redOnFoot, blueOnFoot] = colors("shot_on_foot.png");
    EXPECT_EQ(redOnFoot, 0) << "the vehicle is gone";
    EXPECT_GT(blueOnFoot, 1250) << "the avatar stands again";

    // The vehicle panel: the bag's right click offered the fuel in the main
    // bag's third slot, and the panel's exit asked for the ride's end.
    const std::vector<vyr::netpeer::Bytes> fuel = peer.GameBodies(4290);
    ASSERT_EQ(fuel.size(), 1u);
    ASSERT_EQ(fuel[0].size(), 4u);
    EXPECT_EQ(fuel[0][2], 1) << "the main bag";
    EXPECT_EQ(fuel[0][3], 2) << "its third slot";
    const std::vector<vyr::netpeer::Bytes> fin = peer.GameBodies(4187);
    ASSERT_EQ(fin.size(), 1u);
    EXPECT_EQ(fin[0].size(), 2u);
    // The panel at the bottom's middle, 190 pixels over the foot (at 578, 530): its exit button (a white
    // arrow down to the ground on its face), the fuel's icon (a red flask) in its slot, drawn where the
    // panel stands, and the fuel gauge standing at three quarters of its 74 pixels.
    const std::array<std::uint8_t, 4> button{150, 130, 80, 255}, petrol{230, 190, 40, 255};
    EXPECT_GT(mounted.Near(664, 536, 698, 570, button, 20), 400) << "the exit button's face";
    EXPECT_GE(LikeTheDrawing(mounted, 666, 538, 696, 568, {255, 255, 255}, "PicVehicleGetOff"), 0.7)
        << "its arrow down";
    const std::array<std::uint8_t, 4> flask{210, 36, 49, 255};
    EXPECT_GT(mounted.Near(621, 536, 653, 568, flask, 20), 100) << "the fuel's icon in its slot";
    const int full = mounted.Near(598, 576, 684, 588, petrol, 25);
    EXPECT_GT(full, 6 * 50) << "the fuel left";
    EXPECT_LT(full, 6 * 62) << "a quarter of the hour gone";
    const PngPicture aPie(dir + "/shot_on_foot.png");
    ASSERT_EQ(aPie.h, 720);
    EXPECT_EQ(aPie.Near(568, 522, 718, 602, button, 20) + aPie.Near(568, 522, 718, 602, petrol, 25), 0)
        << "the panel goes with the ride";
}
