// The dojo scramble's road: the status side dialog at the ready state with
// both guilds; in the dojo's world the battle's notice beside it, then the
// battle with its clock, points and gauges; gone when the dojo is at peace
// again. Then the gamble machine's prize over its menu, which offers another
// try and closes by its exit.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <array>
#include <string>

TEST_F(DemoRoads, Assault)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Scramble);
    ASSERT_TRUE(PlayRoad(peer, "assault", {}));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_assault_ready.png", {"avatar"}},
             {"shot_assault_end.png", {"avatar"}},
             {"shot_assault_without_menu.png", {"avatar", "npc 0x8c10"}},
             {"shot_assault_closed.png", {"npc 0x8c10"}},
         })
        ExpectBodiesIn(picture, who);
    // The side dialog stands under the minimap: the challengers' block above on its art, the avatar's
    // guild below on the other's, each block's gauge back under its texts.
    const std::array<std::uint8_t, 4> up{33, 61, 132, 255}, bottom{131, 37, 38, 255}, gold{236, 196, 40, 255};
    const PngPicture ready(dir + "/shot_assault_ready.png");
    ASSERT_EQ(ready.w, 1024) << "shot_assault_ready.png";
    EXPECT_GT(ready.Near(810, 242, 1018, 314, up, 12), 9000) << "the upper block";
    EXPECT_GT(ready.Near(810, 412, 1018, 484, bottom, 12), 9000) << "the lower block";
    EXPECT_GT(ready.Bright(862, 256, 960, 278, {200, 200, 200}), 60) << "Halcones";
    EXPECT_GT(ready.Bright(862, 428, 940, 450, {200, 200, 200}), 25) << "Lobos";
    // The challengers' emblem, made from its parts, at the upper block's corner; the avatar's guild has
    // none, so its block shows the empty emblem.
    EXPECT_GT(ready.Near(812, 244, 860, 290, {255, 70, 70, 255}, 12), 800) << "Halcones' emblem";
    EXPECT_GT(ready.Near(812, 412, 860, 460, {120, 120, 120, 255}, 8), 1500) << "Lobos' empty emblem";
    EXPECT_GT(ready.Near(812, 412, 860, 460, {54, 54, 54, 255}, 14), 60) << "the empty emblem's shield outline";
    EXPECT_LT(ready.Near(812, 412, 860, 460, {255, 70, 70, 255}, 12), 20) << "no emblem for Lobos";
    EXPECT_GT(ready.Near(862, 316, 1010, 325, {60, 20, 20, 255}, 12), 1000) << "the upper gauge's back";
    EXPECT_LT(ready.Bright(866, 346, 962, 364, {200, 200, 200}), 5) << "no clock before the battle";
    EXPECT_LT(ready.Near(862, 316, 1010, 325, gold, 20), 5) << "no charge yet";
    EXPECT_LT(ready.Bright(886, 282, 960, 304, {200, 200, 200}), 5) << "no points yet";
    // In the dojo's world the battle starts: its notice across the middle of the screen while the side
    // dialog already counts the battle's time and shows both sides' points; once it has played it goes.
    const std::array<std::uint8_t, 4> noticeText{208, 170, 42, 255};
    const PngPicture start(dir + "/shot_assault_notice.png");
    ASSERT_EQ(start.w, 1024) << "shot_assault_notice.png";
    EXPECT_GT(start.Near(212, 304, 812, 464, noticeText, 20), 40000) << "the battle's notice";
    EXPECT_LT(ready.Near(212, 304, 812, 464, noticeText, 20), 1000) << "no notice while it gets ready";
    EXPECT_GT(start.Bright(866, 346, 962, 364, {200, 200, 200}), 20) << "the clock beside the notice";
    EXPECT_GT(start.Bright(886, 282, 960, 304, {200, 200, 200}), 25) << "the challengers' points";
    EXPECT_GT(start.Bright(886, 452, 960, 474, {200, 200, 200}), 25) << "Lobos' points";
    // The battle: the clock, the points and the charge gauges, 700 and 250 of the dojo's 1000.
    const PngPicture battle(dir + "/shot_assault_battle.png");
    ASSERT_EQ(battle.w, 1024) << "shot_assault_battle.png";
    EXPECT_LT(battle.Near(212, 304, 812, 464, noticeText, 20), 1000) << "the notice has played";
    // The dojo's keeper's name plate is drawn no taller than its text's pixels, however near the camera he
    // stands.
    for (const char* shot : {"shot_assault_ready.png", "shot_assault_battle.png", "shot_assault_end.png"})
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + shot)))
            if (l.window == "CQelPLPlayerName" && l.text == "Aldo") {
                EXPECT_LE(l.rect.bottom - l.rect.top, 24) << shot << ": " << BoxText(l);
            }
    EXPECT_GT(battle.Bright(866, 346, 962, 364, {200, 200, 200}), 20) << "the clock";
    EXPECT_GT(battle.Bright(886, 282, 960, 304, {200, 200, 200}), 25) << "the challengers' 420";
    EXPECT_GT(battle.Bright(886, 452, 960, 474, {200, 200, 200}), 25) << "Lobos' 150";
    EXPECT_GT(battle.Bright(836, 282, 884, 298, {200, 200, 200}), 10) << "18 / 30";
    const int loadingUp = battle.Near(862, 316, 1012, 325, gold, 20);
    const int loadingDown = battle.Near(862, 486, 1012, 495, gold, 20);
    EXPECT_GT(loadingUp, 800) << "the upper gauge, 700 of 1000";
    EXPECT_GT(loadingDown, 250) << "the lower gauge, 250 of 1000";
    EXPECT_GT(loadingUp, 2 * loadingDown) << "the challengers' charge runs further";
    // At peace the side dialog is gone.
    const PngPicture fin(dir + "/shot_assault_end.png");
    ASSERT_EQ(fin.w, 1024) << "shot_assault_end.png";
    EXPECT_LT(fin.Near(810, 242, 1018, 314, up, 12), 100) << "no upper block";
    EXPECT_LT(fin.Near(810, 412, 1018, 484, bottom, 12), 100) << "no lower block";
    // The capsule gamble's prize: the potion's picture in its cell, "¡Premio!" over its name, "Cerrar" below;
    // the button closes the result and the potion stays in the bag.
    const PngPicture prize(dir + "/shot_assault_prize.png");
    ASSERT_EQ(prize.w, 1024) << "shot_assault_prize.png";
    const std::array<std::uint8_t, 4> potion{207, 36, 48, 255}, panel{17, 22, 33, 255}, close{236, 131, 20, 255};
    EXPECT_GT(prize.Near(470, 260, 554, 350, potion, 30), 2000) << "the potion's picture";
    EXPECT_GT(prize.Near(240, 160, 780, 230, panel, 12), 10000) << "the result's panel";
    EXPECT_GT(prize.Bright(412, 388, 612, 432, {230, 230, 230}), 150) << "the prize's line, centred";
    EXPECT_GT(prize.Bright(432, 448, 592, 484, {230, 230, 230}), 60) << "the potion's name";
    EXPECT_GT(prize.Near(380, 540, 644, 594, close, 20), 8000) << "Cerrar";
    const PngPicture shut(dir + "/shot_assault_closed.png");
    ASSERT_EQ(shut.w, 1024) << "shot_assault_closed.png";
    EXPECT_LT(shut.Near(380, 540, 644, 594, close, 20), 50) << "closed";
    EXPECT_LT(shut.Near(240, 160, 780, 230, panel, 12), 500) << "no panel";
    // Under the result, the machine's menu for another try: its name, its price and its two entries.
    const std::array<std::uint8_t, 4> title{255, 170, 51, 255};
    EXPECT_GT(shut.Near(84, 384, 176, 412, title, 12), 250) << "Ruleta";
    EXPECT_GT(shut.Bright(84, 440, 360, 464, {220, 220, 220}), 300) << "its price";
    EXPECT_GT(shut.Bright(606, 460, 770, 486, {220, 220, 220}), 300) << "Probar suerte";
    EXPECT_GT(shut.Bright(606, 534, 664, 562, {220, 220, 220}), 100) << "Salir";
    // "Salir" closes the menu.
    const PngPicture withoutMenu(dir + "/shot_assault_without_menu.png");
    ASSERT_EQ(withoutMenu.w, 1024) << "shot_assault_without_menu.png";
    EXPECT_LT(withoutMenu.Near(84, 384, 176, 412, title, 12), 20) << "no menu";
    EXPECT_LT(withoutMenu.Bright(606, 460, 770, 486, {220, 220, 220}), 20) << "no entries";
    // The prize names the machine it came from, which the menu finds in the world and in the tables.
    EXPECT_EQ(Output().find("Invalid NPC SerialID"), std::string::npos);
    EXPECT_EQ(Output().find("[GAMBLE]"), std::string::npos);
}
