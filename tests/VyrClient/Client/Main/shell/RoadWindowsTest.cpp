// The windows over the world: help, the collection season, options, and the touch menu's windows; then
// back to the characters.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <array>
#include <cstdint>

TEST_F(DemoRoads, Windows)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Windows);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "windows"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_menu_esc.png", {"npc 0x91"}},
             {"shot_collection.png", {"avatar", "npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    // The help window over the world, 24 pixels in from each edge: its list
    // panel from (48, 128), 1184 x 548, a category's orange rule under its
    // header, a card per topic and the scroll thumb; then a topic's page.
    const PngPicture help(dir + "/shot_help.png");
    ASSERT_EQ(help.w, 1280) << "shot_help.png";
    ASSERT_EQ(help.h, 720) << "shot_help.png";
    EXPECT_GT(help.Near(1236, 150, 1254, 670, {18, 22, 34, 255}, 14), 18 * 520 * 9 / 10) << "the window's fill";
    EXPECT_LT(help.Near(0, 0, 1280, 20, {18, 22, 34, 255}, 14), 1280 * 20 / 2) << "the world above it";
    EXPECT_GT(help.Near(100, 177, 1160, 179, {255, 170, 50, 255}, 12), 1060 * 2 * 7 / 8) << "the first header's rule";
    EXPECT_GT(help.Near(600, 195, 1150, 245, {40, 46, 66, 255}, 10), 550 * 50 * 9 / 10) << "the first topic's card";
    EXPECT_GT(help.Near(1227, 140, 1229, 520, {166, 117, 44, 255}, 16), 2 * 380 * 9 / 10) << "the thumb";
    // The collection season's view, centred at the top of the screen: its back,
    // 290 x 100, a dark fill through which the sky shows a little, and the headline in cyan.
    const PngPicture collection(dir + "/shot_collection.png");
    ASSERT_EQ(collection.w, 1280) << "shot_collection.png";
    ASSERT_EQ(collection.h, 720) << "shot_collection.png";
    EXPECT_GT(collection.Near(498, 100, 778, 190, {31, 38, 53, 255}, 20), 280 * 90 * 8 / 10) << "the view's back";
    EXPECT_GT(collection.Near(498, 100, 778, 140, {34, 253, 253, 255}, 40), 30) << "its headline";
    const PngPicture theme(dir + "/shot_help_theme.png");
    ASSERT_EQ(theme.w, 1280) << "shot_help_theme.png";
    ASSERT_EQ(theme.h, 720) << "shot_help_theme.png";
    EXPECT_EQ(theme.Near(600, 195, 1150, 245, {40, 46, 66, 255}, 6), 0) << "no cards on a page";
    EXPECT_GT(theme.Near(906, 45, 1136, 100, {50, 56, 72, 255}, 10), 230 * 55 / 2) << "the way back to the list";
    EXPECT_GT(theme.Bright(128, 150, 1152, 220, {200, 200, 200}), 300) << "the page's text";

    // Escape's "Opciones": the touch options window over the world with its
    // graphics tab marked and twelve rows; on the sound tab four rows, all in
    // the left column; "Aplicar" saved the music stepped down in the system file.
    const PngPicture options(dir + "/shot_options.png");
    ASSERT_EQ(options.w, 1280) << "shot_options.png";
    ASSERT_EQ(options.h, 720) << "shot_options.png";
    const PngPicture soundName(dir + "/shot_options_sound.png");
    ASSERT_EQ(soundName.w, 1280) << "shot_options_sound.png";
    ASSERT_EQ(soundName.h, 720) << "shot_options_sound.png";
    // The chosen tab's mark: a brown rim round a face darker still.
    const std::array<std::uint8_t, 4> mark{80, 53, 15, 255};
    const std::array<std::uint8_t, 4> background{14, 19, 28, 255};
    EXPECT_GT(options.Near(52, 82, 284, 92, mark, 10), 232 * 10 * 6 / 10) << "the graphics tab marked";
    EXPECT_GT(soundName.Near(304, 82, 536, 92, mark, 10), 232 * 10 * 6 / 10) << "then the sound tab";
    EXPECT_LT(soundName.Near(52, 82, 284, 92, mark, 10), 100);
    EXPECT_LT(options.Near(658, 162, 1246, 582, background, 8), 588 * 420 / 2) << "rows on the right";
    EXPECT_GT(soundName.Near(658, 162, 1246, 582, background, 8), 588 * 420 * 9 / 10) << "none on the right";
    std::stringstream system;
    system << std::ifstream(Data() + "/user/SystemEnv.txt").rdbuf();
    EXPECT_NE(system.str().find("BACK_VOLUME = 0.45;"), std::string::npos) << system.str();

    // The menu button's touch menu: thirteen cards on its panel, three rows
    // of four and the last alone, each seen at its foot, below the caption and
    // the zone's name that the notice draws over the middle of the screen.
    const PngPicture menu(dir + "/shot_menu_touch.png");
    ASSERT_EQ(menu.w, 1280) << "shot_menu_touch.png";
    ASSERT_EQ(menu.h, 720) << "shot_menu_touch.png";
    const std::array<std::uint8_t, 4> card{29, 33, 50, 255};
    for (int i = 0; i < 13; ++i) {
        const int x = 349 + 150 * (i % 4), y = i < 12 ? 129 + 134 * (i / 4) : 531;
        EXPECT_GT(menu.Near(x + 4, y + 92, x + 128, y + 108, card, 6), 124 * 16 * 9 / 10) << "card " << i;
    }
    EXPECT_LT(menu.Near(503, 623, 627, 639, card, 6), 100) << "nothing beside the last";
    // Lines wrap at any character, so a caption that would be cut inside a word is set smaller:
    // "Clasificación" whole on one line of its card, and "Cerrar sesión" too.
    const std::array<int, 3> letter{200, 200, 200};
    EXPECT_GT(menu.Bright(352, 446, 477, 460, letter), 150) << "Clasificación on one line";
    EXPECT_EQ(menu.Bright(352, 431, 477, 443, letter), 0) << "no line of it above";
    EXPECT_EQ(menu.Bright(352, 462, 477, 474, letter), 0) << "nor a cut end below";
    int logout = 0, cut = 0;
    for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_menu_touch.png"))) {
        logout += l.text == "Cerrar sesi\xC3\xB3n";
        cut += l.text == "Cerrar" || l.text == "Cerrar sesi" || l.text == "sesi\xC3\xB3n";
    }
    EXPECT_GE(logout, 1) << "Cerrar sesión on one line";
    EXPECT_EQ(cut, 0) << "no line holds a piece of it";

    // Its "Comunidad" entry: the social window on its party tab with the
    // demo's three members, one name to each of the first three cards.
    const PngPicture social(dir + "/shot_social.png");
    ASSERT_EQ(social.w, 1280) << "shot_social.png";
    ASSERT_EQ(social.h, 720) << "shot_social.png";
    // The chosen tab's mark: a brown rim round a face darker still.
    const std::array<std::uint8_t, 4> tab{80, 53, 15, 255};
    EXPECT_GT(social.Near(428, 106, 618, 116, tab, 10), 190 * 10 * 6 / 10) << "the party tab marked";
    EXPECT_LT(social.Near(216, 106, 406, 116, tab, 10), 100) << "not the friends tab";
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(social.Bright(226, 188 + 88 * i, 428, 212 + 88 * i, {200, 200, 200}), 60) << "member " << i;
    EXPECT_EQ(social.Bright(226, 452, 428, 476, {200, 200, 200}), 0) << "no fourth member";
    // "Gremio": the guild the chat server sent, its three members and its notice.
    const PngPicture guild(dir + "/shot_social_guild.png");
    ASSERT_EQ(guild.w, 1280) << "shot_social_guild.png";
    ASSERT_EQ(guild.h, 720) << "shot_social_guild.png";
    EXPECT_GT(guild.Near(640, 106, 830, 116, tab, 10), 190 * 10 * 6 / 10) << "the guild tab marked";
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(guild.Bright(226, 188 + 88 * i, 428, 212 + 88 * i, {150, 150, 150}), 60) << "member " << i;
    EXPECT_GT(guild.Near(650, 480, 1088, 508, {255, 205, 130, 255}, 40), 150) << "the notice";
    EXPECT_LT(social.Near(650, 480, 1088, 508, {255, 205, 130, 255}, 40),
              guild.Near(650, 480, 1088, 508, {255, 205, 130, 255}, 40));

    // Its "Mapa": the zone's ground over the screen's height, centred, with the avatar's
    // mark on the pond; "+" zooms in about the mark, which stays put while the
    // pond grows; the overview is the same world on parchment, without the pond.
    const PngPicture map(dir + "/shot_map.png");
    const PngPicture zoom(dir + "/shot_map_zoom.png");
    const PngPicture world(dir + "/shot_map_world.png");
    ASSERT_EQ(map.w, 1280) << "shot_map.png";
    ASSERT_EQ(map.h, 720) << "shot_map.png";
    ASSERT_EQ(zoom.w, 1280) << "shot_map_zoom.png";
    ASSERT_EQ(zoom.h, 720) << "shot_map_zoom.png";
    ASSERT_EQ(world.w, 1280) << "shot_map_world.png";
    ASSERT_EQ(world.h, 720) << "shot_map_world.png";
    // The map keeps its shape: 802 x 605 drawn 720 high, from x 163 to 1117. The world's grass, softly
    // shaded about its green, and the minimap's dark clumps of trees fill nine tenths of the map; both the
    // shade's darker and lighter swells show, and not the two flat tones of a checkerboard.
    const int area = (1116 - 164) * (720 - 110);
    const std::array<std::uint8_t, 4> grass{60, 170, 60, 255}, trees{36, 102, 36, 255};
    EXPECT_GT(map.Near(164, 110, 1116, 720, grass, 18) + map.Near(164, 110, 1116, 720, trees, 10), area * 9 / 10)
        << "the ground";
    EXPECT_GT(map.Near(164, 110, 1116, 720, trees, 10), area / 50) << "the trees";
    EXPECT_GT(map.Near(164, 110, 1116, 720, {54, 155, 54, 255}, 4), area / 50) << "the grass's shadows";
    EXPECT_GT(map.Near(164, 110, 1116, 720, {66, 185, 66, 255}, 4), area / 50) << "the grass's light";
    EXPECT_LT(map.Near(164, 110, 1116, 720, {84, 194, 84, 255}, 2), area / 100) << "no checkerboard";
    const std::array<std::uint8_t, 4> avatarMark{255, 70, 50, 255}, pond{60, 120, 150, 255};
    for (const PngPicture* p : {&map, &zoom, &world})
        EXPECT_GT(p->Near(615, 452, 665, 502, avatarMark, 8), 150) << "the avatar's mark";
    EXPECT_GT(zoom.Near(164, 110, 1116, 720, pond, 2), 2 * map.Near(164, 110, 1116, 720, pond, 2))
        << "zoomed in";
    // The overview: parchment, shaded and darker towards its edges, and its own inked trees with their rims
    // fill eight tenths; no checkerboard's two flat tones.
    const std::array<std::uint8_t, 4> parchment{222, 202, 150, 255}, ink{120, 124, 70, 255},
        inkRim{90, 93, 52, 255};
    const int inked = world.Near(164, 110, 1116, 720, ink, 10) + world.Near(164, 110, 1116, 720, inkRim, 10);
    EXPECT_GT(world.Near(164, 110, 1116, 720, parchment, 22) + inked, area * 8 / 10) << "the overview";
    EXPECT_GT(inked, area / 50) << "the overview's trees";
    EXPECT_GT(world.Near(164, 110, 1116, 720, {205, 186, 138, 255}, 5), area / 50) << "the parchment's shadows";
    EXPECT_GT(world.Near(164, 110, 1116, 720, {238, 217, 162, 255}, 5), area / 50) << "the parchment's light";
    EXPECT_LT(world.Near(164, 110, 1116, 720, {200, 180, 120, 255}, 2) +
                  world.Near(164, 110, 1116, 720, {224, 204, 144, 255}, 2),
              area / 100)
        << "no checkerboard";
    EXPECT_EQ(world.Near(164, 110, 1116, 720, pond, 2), 0);

    // Its "Estado": the equipment window whole on the screen, drawn at
    // 1280 / 1452 of its size from (0, 53), the avatar turned on its
    // turntable in its blue shirt, 30 % of the experience bar filled.
    const PngPicture equipment(dir + "/shot_equipment.png");
    ASSERT_EQ(equipment.w, 1280) << "shot_equipment.png";
    ASSERT_EQ(equipment.h, 720) << "shot_equipment.png";
    EXPECT_GT(equipment.Near(192, 166, 497, 568, {38, 56, 132, 255}, 12), 2000) << "the avatar's preview";
    EXPECT_GT(equipment.Near(30, 138, 388, 151, {210, 140, 30, 255}, 4), 358 * 13 * 9 / 10) << "the experience";
    EXPECT_LT(equipment.Near(413, 138, 1250, 151, {210, 140, 30, 255}, 4), 100);
    // The close button's X inside the screen's right edge (1362 of 1452 is 1201).
    EXPECT_GT(equipment.Near(1202, 63, 1263, 124, {120, 40, 30, 255}, 30) +
                  equipment.Near(1202, 63, 1263, 124, {150, 55, 40, 255}, 30),
              0)
        << "the close button on the screen";
    // The worn ring in its slot, the second ring finger's (right of the first, the second row on the right):
    // its gold band and blue stone drawn there, nothing of it in the first.
    const std::array<std::uint8_t, 4> gold{232, 184, 58, 255}, stone{60, 120, 230, 255};
    EXPECT_GT(equipment.Near(591, 266, 664, 340, gold, 60), 150) << "the ring's band";
    EXPECT_GT(equipment.Near(591, 266, 664, 340, stone, 60), 30) << "the ring's stone";
    EXPECT_EQ(equipment.Near(510, 266, 583, 340, gold, 60), 0) << "the first ring slot empty";

    // Its "Inventario": the bags' items in cells from the window's top left,
    // right of the screen; the first chosen, marked, with "Usar" for the potion.
    const PngPicture avatarInventory(dir + "/shot_inventory.png");
    const PngPicture object(dir + "/shot_inventory_item.png");
    ASSERT_EQ(avatarInventory.w, 1280) << "shot_inventory.png";
    ASSERT_EQ(avatarInventory.h, 720) << "shot_inventory.png";
    ASSERT_EQ(object.w, 1280) << "shot_inventory_item.png";
    ASSERT_EQ(object.h, 720) << "shot_inventory_item.png";
    EXPECT_GT(avatarInventory.Near(510, 110, 594, 150, {29, 35, 56, 255}, 6), 84 * 40 * 8 / 10) << "the first cell";
    EXPECT_GT(object.Near(510, 110, 594, 150, {255, 150, 30, 255}, 20), 84 * 40 / 3) << "chosen: its orange rim";
    // The first cell holds the potions: their red flask is drawn in it.
    EXPECT_GT(avatarInventory.Near(510, 110, 594, 200, {206, 36, 48, 255}, 60), 200) << "the potion's picture";
    EXPECT_GT(object.Near(1016, 322, 1236, 374, {255, 140, 20, 255}, 12), 220 * 52 / 2) << "its use";
    EXPECT_LT(avatarInventory.Near(1016, 322, 1236, 374, {236, 131, 21, 255}, 12), 100) << "no actions before";
}
