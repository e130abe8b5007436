// The server's scene, played whole and then skipped, and two item moves the rules refuse.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

TEST_F(DemoRoads, Scene)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Scene);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "scene"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_after_cinematic.png", {"avatar", "npc 0x91"}},
             {"shot_items.png", {"avatar", "npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    // Each scene follows a step on foot: a press and its release, twice.
    const std::vector<vyr::netpeer::Bytes> steps = peer.GameBodies(4026);
    ASSERT_EQ(steps.size(), 4u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ASSERT_EQ(steps[i].size(), 26u);
        EXPECT_EQ(steps[i][21], i % 2 == 0 ? 1 : 0) << i;
    }
    // The server's scene, twice. The first plays whole: the camera pans along
    // the spline, the scene's monster drawn and the avatar hidden; it ends
    // acknowledged, the player's camera back as it was, and the server's end
    // sends its acknowledgement again, as it is still pending. The second is
    // skipped: one cancel, and the server's end breaks it off with its
    // pending acknowledgement.
    EXPECT_EQ(peer.GameBodies(UG_CHAR_DIRECT_PLAY_ACK).size(), 3u);
    EXPECT_EQ(peer.GameBodies(UG_CHAR_DIRECT_PLAY_CANCEL).size(), 1u);
    const std::string output = Output();
    int inCurve = 0;
    for (std::size_t at = output.find("VYR game: cinematic camera "); at != std::string::npos;
         at = output.find("VYR game: cinematic camera ", at + 1)) {
        float x = 0, y = 0, z = 0;
        ASSERT_EQ(std::sscanf(output.c_str() + at, "VYR game: cinematic camera %f %f %f", &x, &y, &z), 3);
        EXPECT_GE(x, vyr_demo::kSplineFromX - 1e-3f);
        EXPECT_LE(x, vyr_demo::kSplineUntilX + 1e-3f);
        EXPECT_NEAR(y, vyr_demo::kSplineHeight, 1e-3f);
        EXPECT_NEAR(z, vyr_demo::kSplineBackground, 1e-3f);
        ++inCurve;
    }
    EXPECT_GE(inCurve, 3) << "the camera is on the spline while the scene plays";
    float fovBefore = 0, distBefore = 0, fovAfter = 0, distAfter = 0;
    const std::size_t starts = output.find("VYR game: cinematic starts fov=");
    const std::size_t ends = output.find("VYR game: cinematic ends fov=");
    ASSERT_NE(starts, std::string::npos);
    ASSERT_NE(ends, std::string::npos);
    ASSERT_EQ(
        std::sscanf(output.c_str() + starts, "VYR game: cinematic starts fov=%f dist=%f", &fovBefore, &distBefore),
        2);
    ASSERT_EQ(std::sscanf(output.c_str() + ends, "VYR game: cinematic ends fov=%f dist=%f", &fovAfter,
                          &distAfter),
              2);
    EXPECT_FLOAT_EQ(fovAfter, fovBefore);
    EXPECT_FLOAT_EQ(distAfter, distBefore);
    // The scene's picture is taken once the monster's balloon shows whole: its words read in the scene's
    // window, beside the monster's portrait, which is a face (the road's own check finds a flat one).
    bool words = false, portrait = false;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_cinematic.png"))) {
        if (l.window != "CQelPLCinematicObject")
            continue;
        words = words || l.text == "¡Grrr! Esta llanura es mía.";
        portrait = portrait || (l.Portrait() && l.rect.right - l.rect.left >= 100 && l.rect.bottom - l.rect.top >= 100);
    }
    EXPECT_TRUE(words) << "the balloon's words are shown when its picture is taken";
    // Its white words stand plainly from the balloon's dark back.
    EXPECT_GE(ContrastOf("shot_cinematic.png", "\u00A1Grrr! Esta llanura es m\u00EDa.", "CQelPLCinematicObject"), 100);
    EXPECT_TRUE(portrait) << "the speaker's portrait is shown beside them";
    const auto [redScene, blueScene] = ColoursInTheMiddle(dir + "/shot_cinematic.png");
    EXPECT_EQ(blueScene, 0) << "the avatar is hidden in the middle of the screen";
    // The monster still fades in: what is not ground where it walks, its legs and feet between the pond and
    // the letterbox, the flat ground's colour taken beside it.
    const PngPicture scene(dir + "/shot_cinematic.png");
    ASSERT_EQ(scene.w, 1280);
    ASSERT_EQ(scene.h, 720);
    const auto ground = scene.At(400, 600);
    const std::array<std::uint8_t, 4> green{static_cast<std::uint8_t>(ground[0]), static_cast<std::uint8_t>(ground[1]),
                                            static_cast<std::uint8_t>(ground[2]), 255};
    const int zone = (372 - 312) * (600 - 534);
    EXPECT_GT(zone - scene.Near(312, 534, 372, 600, green, 8), 600) << "the scene's monster walks in on the left";
    // Left of the speaker's portrait, which stands over the bar on the right.
    EXPECT_LT(scene.At(620, 694)[1], scene.At(620, 560)[1] * 3 / 4) << "the letterbox's lower bar over the ground";
    EXPECT_GT(ColoursInTheMiddle(dir + "/shot_after_cinematic.png").second, 1250) << "the avatar is back";

    // The avatar is there before the items its entry makes: their icons find it to read their cooling.
    EXPECT_EQ(Output().find("Not exist sob avatar instance"), std::string::npos);

    // The two moves the rules refuse, each told with its message, neither asked of the server.
    EXPECT_NE(Output().find("VYR alarm DST_ITEM_CAN_NOT_MOVE_BASICBAG"), std::string::npos);
    EXPECT_NE(Output().find("VYR alarm DST_ITEM_CAN_NOT_MOVE_NOT_EQUIAL_EQUIPTYPE"), std::string::npos);
    EXPECT_TRUE(peer.GameBodies(4054).empty());
    EXPECT_TRUE(peer.GameBodies(4055).empty());
}
