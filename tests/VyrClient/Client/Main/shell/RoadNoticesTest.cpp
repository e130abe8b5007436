// The notices road: the operator's notice and the emergency broadcast over
// the world, the server's reason for closing the session in its box over the
// login screen, and the way back into the world.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <algorithm>
#include <string>

TEST_F(DemoRoads, Notices)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Notices);
    // The session's closing is a road of its own, which the whole demo leaves out.
    ASSERT_TRUE(PlayRoad(peer, "notices+notices_disconnect"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_notices_notice.png", {"avatar"}},
             {"shot_notices_return.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    const PngPicture noticeText(dir + "/shot_notices_notice.png"), disconnect(dir + "/shot_notices_disconnect.png"),
        withoutBox(dir + "/shot_notices_without_box.png"), returnTrip(dir + "/shot_notices_return.png");
    for (const PngPicture* png : {&noticeText, &disconnect, &withoutBox, &returnTrip})
        ASSERT_EQ(png->w, 1024);
    // The operator's notice across the top middle, gone after the session came back.
    EXPECT_GT(noticeText.Bright(340, 100, 690, 128, {230, 230, 230}), 300) << "the public notice";
    EXPECT_LT(returnTrip.Bright(340, 100, 690, 128, {230, 230, 230}), 20);
    // The emergency broadcast: its text and the system's picture (grey) beside the avatar.
    EXPECT_GT(noticeText.Bright(300, 285, 540, 322, {200, 200, 200}), 100) << "the emergency's text";
    EXPECT_GT(noticeText.Near(690, 260, 780, 345, {200, 200, 210, 255}, 16), 1000) << "the system's picture";
    // Back on the login screen, the reason in its box with "Aceptar"; Return closes it.
    EXPECT_GT(disconnect.Bright(255, 305, 640, 335, {230, 230, 230}), 300) << "the reason";
    EXPECT_GT(disconnect.Near(392, 420, 632, 484, {236, 130, 28, 255}, 30), 240 * 64 / 2) << "its button";
    EXPECT_GT(disconnect.Near(392, 420, 436, 468, {236, 130, 28, 255}, 30), 44 * 48 / 2);
    EXPECT_LT(withoutBox.Near(392, 420, 436, 468, {236, 130, 28, 255}, 30), 50) << "the box is gone";
    // One box only: the lost connection's own box did not follow the reason's.
    const std::vector<std::string> requests = peer.Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), std::string("game UG_GAME_ENTER_REQ")), 2)
        << "logged in again";
    EXPECT_EQ(std::count(requests.begin(), requests.end(), std::string("game UG_ENTER_WORLD")), 2);
}
