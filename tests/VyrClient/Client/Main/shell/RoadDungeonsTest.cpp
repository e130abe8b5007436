// The dungeons road: the keeper's menu offers the battle dungeon, its entry
// board tells the first stage beside the empty coupon slot, its "Entrar" asks
// to enter for the keeper without a coupon, and "Cancelar" closes it. Inside
// the dungeon its status stands beside the screen; a cleared boss stage plays
// its banner and shows the stage, aim and time; the reward choice lists the
// party, and "Premio" sends the choice the server then marks. Out again, the
// dungeon's dialogs and Garo are gone. Then a
// free battle: Duro's challenge asks, its OK accepts, and the server's end
// notice tells the avatar won.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

TEST_F(DemoRoads, Dungeons)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Dungeons);
    ASSERT_TRUE(PlayRoad(peer, "dungeons"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_dungeons_out.png", {"avatar"}},
             {"shot_dungeons_floor.png", {"avatar", "npc 0x1100"}},
             {"shot_dungeons_inside.png", {"avatar", "npc 0x1100"}},
             {"shot_dungeons_closed.png", {"avatar", "npc 0x1100"}},
             {"shot_dungeons_board.png", {"npc 0x91", "npc 0x1100"}},
             {"shot_dungeons_duel_end.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    // The keeper's menu: its battle-dungeon entry first, then the exit.
    const PngPicture menu(dir + "/shot_dungeons_menu.png");
    ASSERT_EQ(menu.w, 1024) << "shot_dungeons_menu.png";
    EXPECT_GT(menu.Bright(600, 455, 830, 490, {200, 200, 200}), 200) << "the battle-dungeon entry";
    EXPECT_GT(menu.Bright(600, 530, 670, 565, {200, 200, 200}), 60) << "the exit";
    // The board in the regular place, (37, top): its back, the coupon slot's picture, its words and stage line.
    const int top = 139;
    const std::array<std::uint8_t, 4> background{36, 26, 30, 255}, coupon{90, 40, 40, 255}, button{56, 70, 100, 255};
    const PngPicture board(dir + "/shot_dungeons_board.png");
    ASSERT_EQ(board.w, 1024) << "shot_dungeons_board.png";
    EXPECT_GT(board.Near(40, top + 120, 310, top + 210, background, 12), 270 * 90 * 9 / 10) << "the board's back";
    // The empty coupon slot: its ground round the sunk slot the coupon goes in, and the writer's "Cupón" below.
    const int couponBackground = board.Near(116, top + 219, 222, top + 305, coupon, 12);
    EXPECT_GT(couponBackground, 106 * 86 * 6 / 10) << "the empty coupon slot";
    EXPECT_LT(couponBackground, 106 * 86 * 9 / 10) << "the slot and its caption stand on it";
    EXPECT_GT(board.Near(152, top + 247, 184, top + 279, {34, 34, 48, 255}, 10), 32 * 32 / 2) << "the sunk slot";
    EXPECT_GE(LikeTheDrawing(board, 114, top + 217, 224, top + 307, {240, 225, 205}, "PicCouponSlot"), 0.7)
        << "its caption";
    EXPECT_GT(board.Bright(45, top + 8, 200, top + 28, {200, 200, 200}), 80) << "the title";
    EXPECT_GT(board.Bright(45, top + 60, 310, top + 115, {200, 200, 200}), 400) << "the explanation";
    EXPECT_GT(board.Bright(45, top + 320, 200, top + 338, {200, 200, 200}), 80) << "the first stage's line";
    EXPECT_GT(board.Near(40, top + 360, 310, top + 386, button, 12), 3 * 86 * 26 / 2) << "its three buttons";
    EXPECT_GT(board.Bright(150, top + 362, 210, top + 384, {200, 200, 200}), 40) << "\"Entrar\"";
    // One entry request, for the keeper (0x1100) and no coupon.
    const std::vector<vyr::netpeer::Bytes> entries = peer.GameBodies(UG_BATTLE_DUNGEON_ENTER_REQ);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], (vyr::netpeer::Bytes{0xBD, 0x10, 0x00, 0x11, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    // "Cancelar" closes it.
    const PngPicture shut(dir + "/shot_dungeons_closed.png");
    ASSERT_EQ(shut.w, 1024) << "shot_dungeons_closed.png";
    EXPECT_LT(shut.Near(116, top + 219, 222, top + 305, coupon, 12), 200) << "the board is gone";
    // Inside the dungeon its status stands beside the screen: its title and the three icons of what the
    // dungeon forbids (items, recharge, experience).
    const PngPicture inside(dir + "/shot_dungeons_inside.png");
    ASSERT_EQ(inside.w, 1024) << "shot_dungeons_inside.png";
    EXPECT_GT(inside.Bright(828, 212, 900, 230, {200, 200, 200}), 40) << "the status's title";
    const std::array<std::uint8_t, 4> icons[] = {{180, 70, 60, 255}, {70, 120, 200, 255}, {200, 180, 60, 255}};
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(inside.Near(834 + 30 * i, 310, 854 + 30 * i, 330, icons[i], 16), 20 * 20 / 2) << "icon " << i;
    // Each shows in white what it forbids (a flask, a plus, the word), where flat squares once stood.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(inside.Bright(834 + 30 * i, 310, 854 + 30 * i, 330, {230, 230, 230}), 20)
            << "icon " << i << "'s mark";
    // The fifth stage, a boss's, under its time limit and cleared: the boss's gold banner across the top
    // and the stage with its first aim in the status, its time row shown.
    const PngPicture floor(dir + "/shot_dungeons_floor.png");
    ASSERT_EQ(floor.w, 1024) << "shot_dungeons_floor.png";
    EXPECT_GT(floor.Bright(300, 175, 720, 205, {200, 140, 0}), 420 * 30 * 8 / 10) << "the boss's banner";
    EXPECT_LT(inside.Bright(300, 175, 720, 205, {200, 140, 0}), 420 * 30 / 10);
    EXPECT_GT(floor.Bright(828, 232, 880, 248, {150, 220, 60}), 15) << "\"Piso 5\"";
    EXPECT_LT(inside.Bright(828, 232, 880, 248, {150, 220, 60}), 5);
    EXPECT_GT(floor.Bright(828, 248, 1010, 264, {150, 220, 60}), 120) << "its first aim";
    EXPECT_GT(floor.Near(859, 264, 912, 282, {255, 230, 140, 255}, 16), 40) << "its time (the side dialogs' digits)";
    // The time reads as minutes and seconds, glyph by glyph, where plain blocks once stood (the glyphs are
    // sized for ten texels, as their display overlaps its cells); its colon between them is green.
    EXPECT_EQ(ReadDigits(floor, 850, 262, 1010, 284, {255, 230, 140}, 10, 20), "0204") << "its time, 02:04";
    EXPECT_GT(floor.Near(884, 262, 894, 284, {172, 250, 80, 255}, 30), 12) << "the time's colon";
    EXPECT_LT(floor.Near(884, 262, 894, 284, {172, 250, 80, 255}, 30), 8 * 18 / 2) << "two dots, no bar";
    // The reward choice: the stage reached, the party's three rows choosing, the two buttons.
    const std::array<std::uint8_t, 4> choosing{150, 150, 160, 255}, prize{250, 200, 60, 255};
    const PngPicture choice(dir + "/shot_dungeons_prize.png"), chosen(dir + "/shot_dungeons_chosen.png");
    ASSERT_EQ(choice.w, 1024) << "shot_dungeons_prize.png";
    ASSERT_EQ(chosen.w, 1024) << "shot_dungeons_chosen.png";
    EXPECT_GT(choice.Bright(380, 158, 600, 176, {200, 200, 200}), 60) << "its title";
    EXPECT_GT(choice.Bright(380, 184, 600, 202, {200, 130, 40}), 60) << "the stage reached";
    for (int row = 0; row < 3; ++row)
        EXPECT_GT(choice.Near(401, 343 + 30 * row, 413, 355 + 30 * row, choosing, 12), 80) << "row " << row;
    // The choosing rows show their three dots, dark on the grey.
    for (int row = 0; row < 3; ++row)
        EXPECT_GT(choice.Near(401, 343 + 30 * row, 413, 355 + 30 * row, {45, 45, 48, 255}, 20), 6)
            << "row " << row << "'s dots";
    EXPECT_LT(choice.Near(401, 433, 413, 445, choosing, 12), 10) << "no fourth member";
    EXPECT_GT(choice.Bright(420, 536, 470, 554, {200, 200, 200}), 30) << "\"Premio\"";
    EXPECT_GT(choice.Bright(550, 536, 610, 554, {200, 200, 200}), 30) << "\"Seguir\"";
    // "Premio" asked for the reward once; the server's confirmation marks the avatar's row (the second)
    // and keeps the button down.
    const std::vector<vyr::netpeer::Bytes> choices = peer.GameBodies(UG_PARTY_SELECT_STATE_REQ);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0], (vyr::netpeer::Bytes{0xBC, 0x10, 2})) << "the reward";
    EXPECT_GT(chosen.Near(401, 373, 413, 385, prize, 12), 60) << "the avatar's row chose the reward";
    EXPECT_GT(chosen.Near(401, 373, 413, 385, {75, 60, 18, 255}, 20), 8) << "its star";
    EXPECT_GT(chosen.Near(401, 343, 413, 355, choosing, 12), 80) << "the others still choose";
    EXPECT_GT(chosen.Different(choice, 388, 534, 504, 556), 500) << "the reward's button stays down";
    // Out of the dungeon: the choice and the status are gone, and so is Garo.
    const PngPicture outside(dir + "/shot_dungeons_out.png");
    ASSERT_EQ(outside.w, 1024) << "shot_dungeons_out.png";
    EXPECT_LT(outside.Near(834, 310, 854, 330, icons[0], 16), 20) << "the status is gone";
    EXPECT_LT(outside.Near(401, 343, 413, 355, choosing, 12), 10) << "the choice is gone";
    EXPECT_GT(outside.Different(inside, 580, 205, 760, 340), 5000) << "Garo is gone";
    // Duro's challenge asks in a box that names him, with its two answers; its OK accepts.
    const PngPicture challenge(dir + "/shot_dungeons_challenge.png");
    ASSERT_EQ(challenge.w, 1024) << "shot_dungeons_challenge.png";
    EXPECT_GT(challenge.Bright(260, 305, 660, 335, {220, 220, 220}), 300) << "the challenge naming Duro";
    EXPECT_GT(challenge.Near(290, 430, 510, 475, {236, 130, 20, 255}, 40), 5000) << "its Aceptar";
    EXPECT_GT(challenge.Bright(595, 440, 695, 465, {220, 220, 220}), 100) << "its Cancelar";
    const std::vector<vyr::netpeer::Bytes> replies = peer.GameBodies(UG_FREEBATTLE_ACCEPT_RES);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], (vyr::netpeer::Bytes{0x03, 0x10, 1})) << "accepted";
    // The server's end notice: the winner's words over the avatar and in the notice lines, which the
    // duel's start did not show.
    const PngPicture duel(dir + "/shot_dungeons_duel.png"), fin(dir + "/shot_dungeons_duel_end.png");
    ASSERT_EQ(duel.w, 1024) << "shot_dungeons_duel.png";
    ASSERT_EQ(fin.w, 1024) << "shot_dungeons_duel_end.png";
    // The lines stack down from the first, 26 pixels apart, and stay: the win is the one below those the
    // duel's start shows (the party's and each loading's device notice).
    const auto line = [](const PngPicture& p, int i) {
        return p.Bright(12, 622 + 26 * i, 205, 642 + 26 * i, {200, 90, 80});
    };
    int before = 0;
    while (before < 4 && line(duel, before) >= 20)
        ++before;
    EXPECT_GE(before, 1) << "the party's notice before the duel";
    EXPECT_GT(line(fin, before), 100) << "the win in the notice lines, line " << before + 1;
    EXPECT_LT(line(duel, before), 20);
    EXPECT_GT(fin.Different(duel, 430, 468, 595, 492), 100) << "the win over the avatar";
    // The referee's figure and its spot's light, and the arena's camera path, are the demo's data.
    for (const char* missing : {"N_REF_A1", "N_REF_001", "NULL Param", "Battle_arena_001"})
        EXPECT_EQ(Output().find(missing), std::string::npos) << missing;
}
