// The walk on the keys, a jump, the camera turned by a right drag, with the world around the avatar, and a
// walk there and back by clicks on the ground.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

TEST_F(DemoRoads, Walk)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Walk);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "walk"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_standing.png", {"player 0x51", "npc 0x91"}},
             {"shot_step_0.png", {"avatar", "player 0x51", "npc 0x91"}},
             {"shot_other_moved.png", {"avatar", "player 0x51", "npc 0x91"}},
             {"shot_step_1.png", {"avatar", "player 0x51", "npc 0x91"}},
             {"shot_click_back.png", {"player 0x51", "npc 0x91"}},
             {"shot_monster.png", {"avatar", "player 0x51", "npc 0x91"}},
             {"shot_click.png", {"player 0x51", "npc 0x91"}},
             {"shot_seated.png", {"player 0x51", "npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    const std::vector<vyr::netpeer::Bytes> moves = peer.GameBodies(4026);
    ASSERT_GE(moves.size(), 2u);
    for (const auto& body : moves)
        ASSERT_EQ(body.size(), 26u);
    EXPECT_EQ(moves[0][21], 1) << "forward";
    EXPECT_NEAR(AvatarAt(moves[0])[0], 0.0f, 0.05f);
    EXPECT_NEAR(AvatarAt(moves[0])[2], 0.0f, 0.05f) << "where the avatar appeared";
    EXPECT_EQ(moves[1][21], 0) << "the release";
    // 8 units a second for 60 frames of 16 ms, within one frame's step.
    EXPECT_NEAR(AvatarAt(moves[1])[2], 8.0f * 0.96f, 8.0f * 0.016f + 0.05f);
    EXPECT_NEAR(AvatarAt(moves[1])[0], 0.0f, 0.05f);
    // The walk on the pictures: the avatar stands where it appeared, then 59
    // frames on it runs (animation 16) 8 units a second further on. The
    // camera follows it, so its feet are drawn on one spot, where the camera
    // says its position falls; the monster that stands ahead to the left is
    // drawn where its own position falls, nearer and larger.
    const std::string log = Output();
    const auto before = OnScreen(log, dir, "shot_step_0.png", "avatar");
    const auto running = OnScreen(log, dir, "shot_step_1.png", "avatar");
    ASSERT_TRUE(before && running);
    EXPECT_NEAR(before->z, 0.0f, 0.01f);
    EXPECT_NEAR(running->z - before->z, 8.0f * 59 * 0.016f, 0.01f) << "run speed for 59 frames";
    EXPECT_NEAR(running->x, before->x, 0.01f);
    EXPECT_EQ(before->animation, 2u) << "idle";
    EXPECT_EQ(running->animation, 16u) << "run";
    EXPECT_NEAR(running->sx, before->sx, 2);
    EXPECT_NEAR(running->sy, before->sy, 2);
    std::array<DrawnFigure, 2> monsters;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string png = i == 0 ? "shot_step_0.png" : "shot_step_1.png";
        const PngPicture step(dir + "/" + png);
        ASSERT_EQ(step.w, 1280) << png;
        ASSERT_EQ(step.h, 720) << png;
        const auto& avatar = i == 0 ? before : running;
        const DrawnFigure feet = Figure(step, avatar->sx, avatar->sy);
        EXPECT_NEAR(feet.feet, avatar->sy, 8) << "the avatar's lowest foot at its position, " << png;
        const auto monster = OnScreen(log, dir, png, "monster 0x61");
        ASSERT_TRUE(monster) << png;
        monsters[i] = Figure(step, monster->sx, monster->sy);
        ExpectFigureIn(monsters[i], *monster, png + ", the monster");
        // The monster's growl, which the server sent as its own words, hangs in a
        // card above its head (as high as the banner and the name plates leave it room), the words in
        // the card's ink.
        const CRectangle balloon = TextsRect(dir + "/" + png, "CBalloonManager", "globo 0x61");
        ASSERT_GT(balloon.bottom, balloon.top) << png << ", the balloon is in the picture's layout";
        EXPECT_LT(balloon.bottom, monster->sy) << png;
        EXPECT_GT(balloon.right, monster->sx - 280) << png;
        EXPECT_LT(balloon.left, monster->sx + 280) << png;
        EXPECT_GT(step.Near(balloon.left, balloon.top, balloon.right, balloon.bottom, {250, 246, 228, 255}, 8), 4000)
            << png << ", the card of the monster's balloon";
        EXPECT_GT(step.Near(balloon.left, balloon.top, balloon.right, balloon.bottom, {140, 60, 20, 255}, 30), 40)
            << png << ", its words";
    }
    EXPECT_GT(monsters[1].n, monsters[0].n * 3 / 2) << "nearer, larger";
    // Then a jump: its take-off where the walk ended, and its landing.
    const std::vector<vyr::netpeer::Bytes> jumps = peer.GameBodies(4006);
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0].size(), 25u);
    EXPECT_NEAR(AvatarAt(jumps[0], 2)[2], AvatarAt(moves[1])[2], 0.05f);
    const std::vector<vyr::netpeer::Bytes> landings = peer.GameBodies(4007);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].size(), 6u);

    // After the jump the other player stands farther ahead, facing the avatar: its shirt
    // shows above the avatar's head, where the avatar itself has none. The monster stands
    // to the left; a click on it targets it, a second one attacks it.
    const PngPicture monster(dir + "/shot_monster.png");
    ASSERT_EQ(monster.w, 1280) << "shot_monster.png";
    const auto& look = vyr_demo::kDemoLook;
    const std::array<std::uint8_t, 4> shadow = Shaded(look.top);
    const auto shirt = [&](int x0, int y0, int x1, int y1) {
        return std::max(monster.Near(x0, y0, x1, y1, look.top, 40), monster.Near(x0, y0, x1, y1, shadow, 40));
    };
    EXPECT_GT(shirt(550, 130, 731, 324), 80) << "the other player's shirt";
    EXPECT_GT(shirt(350, 242, 438, 418), 80) << "the monster's shirt";
    // The right drags turn the camera and the avatar and back: the server hears
    // the turned heading, 10 degrees off north, and the other player walks four
    // units off to the right of the screen.
    const std::vector<vyr::netpeer::Bytes> headings = peer.GameBodies(4028);
    ASSERT_GE(headings.size(), 1u);
    bool turned = false;
    for (const auto& body : headings) {
        ASSERT_EQ(body.size(), 8u);
        std::int16_t packed[3];
        std::memcpy(packed, body.data() + 2, sizeof packed);
        turned = turned || std::abs(std::abs(packed[0]) - 1736) < 30;
    }
    EXPECT_TRUE(turned) << "a heading 10 degrees off north";
    const PngPicture moved(dir + "/shot_other_moved.png");
    ASSERT_EQ(moved.w, 1280) << "shot_other_moved.png";
    const auto movedShirt = [&](int x0, int y0, int x1, int y1) {
        return std::max(moved.Cloth(x0, y0, x1, y1, look.top, 40), moved.Cloth(x0, y0, x1, y1, shadow, 40));
    };
    EXPECT_LT(movedShirt(550, 130, 731, 324), 20) << "the other player has left the middle";
    EXPECT_GT(movedShirt(875, 192, 1062, 380), 80) << "and stands to the right";
    // Each where its position falls: the monster before and after the other
    // player's walk, the other player after it (the avatar hides it before).
    for (const auto& [png, who] : {std::pair{"shot_monster.png", "monster 0x61"},
                                     {"shot_other_moved.png", "monster 0x61"},
                                     {"shot_other_moved.png", "player 0x51"}}) {
        const auto en = OnScreen(log, dir, png, who);
        ASSERT_TRUE(en) << png << " " << who;
        ExpectFigureIn(Figure(PngPicture(dir + "/" + png), en->sx, en->sy), *en, std::string(png) + ", " + who);
    }
    const auto otherBefore = OnScreen(log, dir, "shot_monster.png", "player 0x51");
    const auto otherAfter = OnScreen(log, dir, "shot_other_moved.png", "player 0x51");
    ASSERT_TRUE(otherBefore && otherAfter);
    EXPECT_NEAR(otherAfter->x - otherBefore->x, -4.0f, 0.01f) << "the server's walk, four units";
    // The quest giver far ahead on the right: the timed quest waits at it, so the mark of a
    // quest in progress stands over its head, in that mark's colour, and nowhere else.
    EXPECT_NE(log.find("VYR game: npc 0x91 quest mark 2"), std::string::npos);
    {
        const auto giver = OnScreen(log, dir, "shot_other_moved.png", "npc 0x91");
        ASSERT_TRUE(giver);
        const auto& c = vyr_demo::kColorMarkQuest[1];
        const std::array<std::uint8_t, 4> mark{c[0], c[1], c[2], 255};
        // Its box takes in the minimap's corner (the window's 192 x 192, 10 px off the right edge) and the
        // mark's lights, which rise and fade over its head: the figure is measured without either, the
        // mark's rows down to its lowest light and a few rows of its glow.
        std::vector<std::array<int, 4>> outside{{moved.w - 10 - 192, 0, moved.w, 192}};
        for (int y = std::min(moved.h, giver->sy + 20) - 1; y >= std::max(0, giver->sy - 250); --y)
            if (moved.Near(giver->sx - 70, y, giver->sx + 70, y + 1, mark, 40) > 0) {
                outside.push_back({0, 0, moved.w, y + 8});
                break;
            }
        const DrawnFigure figure = Figure(moved, giver->sx, giver->sy, vyr_demo::kNpcLook, outside);
        // The corner of the house in front hides the edge of its left arm, more or less as the camera settles:
        // what shows of it leans right by up to 3 px.
        ExpectFigureIn(figure, *giver, "shot_other_moved.png, the quest giver", 5.0);
        const int above =
            moved.Near(giver->sx - 50, std::max(0, giver->sy - 400), giver->sx + 50, giver->sy - 60, mark, 40);
        const int everything = moved.Near(0, 0, moved.w, moved.h, mark, 40);
        EXPECT_GT(above, 40) << "the mark over its head";
        EXPECT_LT(everything - above, above / 4) << "and only there";
    }

    // Then a click on the ground to the right of the avatar walks it there, the server told of the walk
    // from where it stood to the clicked point, on the avatar's own row of the ground; a click as far to
    // the left brings it back.
    const std::vector<vyr::netpeer::Bytes> walks = peer.GameBodies(4027);
    ASSERT_EQ(walks.size(), 2u);
    const auto from = OnScreen(log, dir, "shot_other_moved.png", "avatar");
    const auto arrival = OnScreen(log, dir, "shot_click.png", "avatar");
    const auto turnBack = OnScreen(log, dir, "shot_click_back.png", "avatar");
    ASSERT_TRUE(from && arrival && turnBack);
    for (const auto& walk : walks) {
        ASSERT_EQ(walk.size(), 31u);
        EXPECT_EQ(walk[2], 0) << "the avatar's own walk";
    }
    const std::array<float, 3> ida = AvatarAt(walks[0], 3), destination = AvatarAt(walks[0], 15);
    EXPECT_NEAR(ida[0], from->x, 0.05f);
    EXPECT_NEAR(ida[2], from->z, 0.05f) << "from where it stood";
    EXPECT_LT(destination[0], from->x - 1.0f) << "to the right of the screen";
    EXPECT_NEAR(destination[2], from->z, 0.05f) << "on its row";
    EXPECT_NEAR(destination[1], 0.0f, 0.05f) << "on the ground";
    EXPECT_NEAR(arrival->x, destination[0], 0.05f) << "and stopped on the clicked point";
    EXPECT_NEAR(arrival->z, destination[2], 0.05f);
    EXPECT_EQ(arrival->animation, 2u) << "standing there";
    const std::array<float, 3> returnTrip = AvatarAt(walks[1], 3), source = AvatarAt(walks[1], 15);
    EXPECT_NEAR(returnTrip[0], destination[0], 0.05f);
    EXPECT_NEAR(returnTrip[2], destination[2], 0.05f);
    EXPECT_NEAR(source[0], from->x, 0.1f) << "back where it stood";
    EXPECT_NEAR(source[2], from->z, 0.05f);
    EXPECT_NEAR(turnBack->x, source[0], 0.05f);
    // X sits the avatar down where it stands, as the server grants it: the sitting animation holds and its
    // figure is drawn folded; a second X stands it up again in the same place.
    EXPECT_EQ(peer.GameBodies(4009).size(), 2u) << "a sit and a stand asked";
    const auto seated = OnScreen(log, dir, "shot_seated.png", "avatar");
    const auto dePie = OnScreen(log, dir, "shot_standing.png", "avatar");
    ASSERT_TRUE(seated && dePie);
    EXPECT_EQ(seated->animation, 8u) << "sitting";
    EXPECT_EQ(dePie->animation, 2u) << "standing again";
    EXPECT_NEAR(seated->x, turnBack->x, 0.05f);
    EXPECT_NEAR(dePie->x, turnBack->x, 0.05f);
    const PngPicture sitting(dir + "/shot_seated.png"), standing(dir + "/shot_standing.png");
    ASSERT_EQ(sitting.w, 1280);
    ASSERT_EQ(standing.w, 1280);
    EXPECT_GT(sitting.Different(standing, dePie->sx - 60, dePie->sy - 220, dePie->sx + 60, dePie->sy + 10), 400)
        << "the pose shows";
    // The minimap's corner buttons and the device's beside the life bar each show a light mark on their
    // slate (they once drew nothing over the sky); the map opens unfolded, its unfold button hidden.
    const PngPicture game(dir + "/shot_game.png");
    ASSERT_EQ(game.w, 1280);
    std::vector<std::string> buttons;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_game.png")))
        if ((l.window == "CMinimapGui" && l.box.starts_with("btn")) || l.box == "Btn_HpGaugelOption") {
            buttons.push_back(l.box);
            const CRectangle& r = l.rect;
            EXPECT_GT(game.Bright(r.left, r.top, r.right, r.bottom, {200, 200, 200}), 8) << l.box << "'s mark";
            EXPECT_GT(game.Near(r.left, r.top, r.right, r.bottom, {56, 70, 100, 255}, 24), 40) << l.box << "'s slate";
        }
    EXPECT_EQ(buttons,
              (std::vector<std::string>{"Btn_HpGaugelOption", "btnMapHide", "btnWorldMap", "btnZoomIn", "btnZoomOut"}));
    // The first world picture already shows the avatar's life, energy and experience: the LP gauge fills
    // its back, the EP gauge runs under its numbers and the experience bar holds some gold (they once
    // stood empty until a later change of the avatar).
    const struct {
        const char *window, *box;
        std::array<std::uint8_t, 4> colour;
        int least;
    } gauges[] = {{"CHpGui", "pnlLPBack", {220, 50, 40, 255}, 180 * 14 * 3 / 4},
                  {"CHpGui", "sttEP", {60, 120, 230, 255}, 300},
                  {"CExpGui", "", {250, 200, 60, 255}, 100}};
    for (const auto& gauge : gauges) {
        bool found = false;
        for (const gui::CTextLayout::SLine& l :
             gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_game.png")))
            if (l.window == gauge.window && l.box == gauge.box && !found) {
                found = true;
                const CRectangle& r = l.rect;
                EXPECT_GT(game.Near(r.left, r.top, r.right, r.bottom, gauge.colour, 24), gauge.least)
                    << gauge.window << ":" << gauge.box << "'s gauge";
            }
        EXPECT_TRUE(found) << gauge.window << ":" << gauge.box;
    }
}
