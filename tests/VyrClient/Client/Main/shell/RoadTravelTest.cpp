// The desktop's travel windows with the touch routes off: the world map over the whole screen with the
// avatar's and a party member's marks, a teleport proposal from the server, accepted in its box, and the
// portal keeper's travel map, whose chosen destination asks the server for the move, and the quick
// teleport of the travel stone he leaves in the bags.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/RoadBars.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>
#include <cstdint>
#include <tuple>

TEST_F(DemoRoads, Travel)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Travel);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "travel"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_travel_quick_move.png", {"npc 0x91"}},
             {"shot_portal.png", {"npc 0x91"}},
             {"shot_travel_quick.png", {"npc 0x91", "npc 0x95"}},
             {"shot_offer_accepted.png", {"avatar", "npc 0x91"}},
             {"shot_travel_quick_done.png", {"avatar", "npc 0x91"}},
             {"shot_portal_closed.png", {"avatar", "npc 0x91", "npc 0x95"}},
         })
        ExpectBodiesIn(picture, who);
    const PngPicture map(dir + "/shot_map_world_desktop.png");
    ASSERT_EQ(map.w, 1280) << "shot_map_world_desktop.png";
    ASSERT_EQ(map.h, 720) << "shot_map_world_desktop.png";
    // The transparency slider's thumb on its groove.
    road_bars::CheckBarThumbs(dir + "/shot_map_world_desktop.png", "CWorldMapGui", "scbAlphaScroll");
    // The zone's ground fills the map panel, 806 x 605 from (237, 57), over the window's dark back: its grass
    // softly shaded about its green and the minimap's clumps of trees, not a checkerboard of two tones.
    const std::array<std::uint8_t, 4> grass{60, 170, 60, 255}, trees{36, 102, 36, 255};
    EXPECT_GT(map.Near(239, 57, 1043, 662, grass, 18) + map.Near(239, 57, 1043, 662, trees, 10), 804 * 605 * 8 / 10)
        << "the ground";
    EXPECT_GT(map.Near(239, 57, 1043, 662, trees, 10), 804 * 605 / 50) << "the trees";
    EXPECT_LT(map.Near(239, 57, 1043, 662, {84, 194, 84, 255}, 2), 804 * 605 / 100) << "no checkerboard";
    EXPECT_GT(map.Near(0, 0, 1280, 56, {12, 16, 26, 255}, 4), 1280 * 56 * 8 / 10) << "the back above the panel";
    EXPECT_GT(map.Near(239, 57, 1043, 662, {255, 70, 50, 255}, 8), 100) << "the avatar's mark";
    EXPECT_GT(map.Near(239, 57, 1043, 662, {120, 255, 120, 255}, 8), 40) << "a party member's mark";
    // The ford's bus, sent by the server once the map opened, on its line across the middle (bus route shown).
    EXPECT_GT(map.Near(630, 301, 642, 313, {230, 140, 40, 255}, 10), 60) << "the bus";
    EXPECT_GT(map.Near(328, 305, 608, 309, {231, 167, 49, 255}, 12), 800) << "its line, over the road";
    EXPECT_GT(map.Near(237, 176, 240, 576, {90, 104, 140, 255}, 6), 800) << "the panel's left side";
    // The foot row's check boxes, "Piedra de regreso", "Portales" and "Rutas de autobús", are sunk wells lit
    // along their foot and right side; the bus routes' alone, shown, is ticked. A flat block has no lit rim,
    // and a ticked one no well round its tick.
    const std::array<std::uint8_t, 4> well{44, 50, 70, 255}, tic{120, 235, 130, 255}, edge{96, 110, 154, 255};
    for (const auto& [x, marked, que] :
         {std::tuple{541, false, "the return stone's box"}, std::tuple{635, false, "the portals' box"},
          std::tuple{799, true, "the bus routes' box"}}) {
        EXPECT_GT(map.Near(x, 629, x + 14, 643, well, 14), 60) << que << ": its well";
        EXPECT_GT(map.Near(x, 629, x + 14, 643, edge, 20), 15) << que << ": its lit rim";
        const int tics = map.Near(x, 629, x + 14, 643, tic, 30);
        if (marked) {
            EXPECT_GT(tics, 8) << que << ": ticked";
            EXPECT_LT(tics, 60) << que << ": a tick, not a block";
        } else {
            EXPECT_EQ(tics, 0) << que << ": unticked";
        }
    }
    // The tower's icon (its red roof at (520, 256)) with its name below; the ford's name stays under its war fog,
    // a pale haze round (755, 536).
    EXPECT_GT(map.Near(512, 250, 529, 260, {200, 50, 40, 255}, 30), 20) << "the tower's roof";
    EXPECT_GT(map.Bright(468, 276, 573, 294, {235, 235, 235}), 40) << "its name";
    EXPECT_GT(map.Near(728, 511, 783, 561, {205, 210, 220, 255}, 20), 40 * 40) << "the fog over the ford";
    EXPECT_EQ(map.Bright(723, 551, 788, 568, {240, 240, 240}), 0) << "no name under the fog";
    // The pointer on the icon: the brighter hover picture, and the landmark's line beside it.
    const PngPicture mark(dir + "/shot_map_mark.png");
    ASSERT_EQ(mark.w, 1280) << "shot_map_mark.png";
    ASSERT_EQ(mark.h, 720) << "shot_map_mark.png";
    EXPECT_GT(mark.Near(512, 250, 529, 260, {255, 110, 100, 255}, 30), 20) << "the hover picture";
    EXPECT_EQ(mark.Near(512, 250, 529, 260, {200, 50, 40, 255}, 20), 0);
    EXPECT_GT(mark.Bright(558, 301, 738, 333, {220, 220, 220}), 30) << "the landmark's line";
    // The map said it opened, and then that it closed.
    const std::vector<vyr::netpeer::Bytes> states = peer.GameBodies(4216);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0], (vyr::netpeer::Bytes{0x78, 0x10, 1, 0, 0, 0, 0}));
    EXPECT_EQ(states[1], (vyr::netpeer::Bytes{0x78, 0x10, 0, 0, 0, 0, 0}));
    // The proposal's box with its two answers; "Viajar" accepted proposal 1 and the box went.
    const PngPicture offer(dir + "/shot_travel_offer.png");
    const PngPicture accepted(dir + "/shot_offer_accepted.png");
    ASSERT_EQ(offer.w, 1280) << "shot_travel_offer.png";
    ASSERT_EQ(offer.h, 720) << "shot_travel_offer.png";
    ASSERT_EQ(accepted.w, 1280) << "shot_offer_accepted.png";
    ASSERT_EQ(accepted.h, 720) << "shot_offer_accepted.png";
    const std::array<std::uint8_t, 4> button{50, 56, 72, 255};
    EXPECT_GT(offer.Near(433, 406, 623, 451, button, 14), 190 * 45 / 2) << "Viajar";
    EXPECT_GT(offer.Near(658, 406, 848, 451, button, 14), 190 * 45 / 2) << "No";
    EXPECT_LT(accepted.Near(433, 406, 848, 451, button, 14), 400) << "the box is gone";
    EXPECT_GT(offer.Bright(388, 281, 848, 341, {200, 200, 200}), 300) << "its question";
    const std::vector<vyr::netpeer::Bytes> answers = peer.GameBodies(4192);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].size(), 4u);
    EXPECT_EQ(answers[0][2], 1) << "accepted";
    EXPECT_EQ(answers[0][3], 1) << "the proposal's index";
    // The portal keeper's menu offers "Portal"; its travel map, 512 x 512 from (384, 104), shows the camp's
    // portal as the start in its middle and the two destinations, the mill's icon focused under the
    // pointer with its name and cost beside it.
    const PngPicture menu(dir + "/shot_portal_menu.png");
    ASSERT_EQ(menu.w, 1280) << "shot_portal_menu.png";
    ASSERT_EQ(menu.h, 720) << "shot_portal_menu.png";
    EXPECT_GT(menu.Bright(739, 407, 829, 442, {220, 220, 220}), 60) << "the portal entry";
    const PngPicture portal(dir + "/shot_portal.png");
    ASSERT_EQ(portal.w, 1280) << "shot_portal.png";
    ASSERT_EQ(portal.h, 720) << "shot_portal.png";
    EXPECT_GT(portal.Near(386, 136, 894, 576, {70, 110, 70, 255}, 6), 500 * 400 * 8 / 10) << "the map";
    // Each place is a round marker in its colour with its white mark (a ring where the avatar stands, a house
    // for the mill's town, a tent for the ford's camp), no flat square.
    struct Place {
        int x, y;
        std::array<std::uint8_t, 4> color;
        const char* que;
    };
    for (const Place& l :
         {Place{632, 352, {255, 220, 60, 255}, "here"}, Place{526, 236, {255, 190, 150, 255}, "the mill, focused"},
          Place{756, 456, {80, 200, 255, 255}, "the ford's post"}}) {
        const int marker = portal.Near(l.x, l.y, l.x + 16, l.y + 16, l.color, 10);
        EXPECT_GT(marker, 50) << l.que;
        EXPECT_LT(marker, 200) << l.que << ": a round marker with its mark";
        EXPECT_GT(portal.Bright(l.x, l.y, l.x + 16, l.y + 16, {235, 235, 235}), 10) << l.que << "'s mark";
        EXPECT_LT(portal.Bright(l.x, l.y, l.x + 3, l.y + 3, {235, 235, 235}) +
                      portal.Near(l.x, l.y, l.x + 2, l.y + 2, l.color, 10),
                  3)
            << l.que << ": round, its corners clear";
    }
    EXPECT_GT(portal.Bright(568, 276, 740, 301, {220, 220, 220}), 60) << "the mill's name";
    EXPECT_GT(portal.Near(568, 301, 740, 326, {140, 170, 230, 255}, 60), 60) << "its cost";
    // Its click asks for the cost and the name; OK sends the move, which the server refuses (the avatar
    // has no kolda) in a box; the map's X then closes it.
    const PngPicture cost(dir + "/shot_portal_cost.png");
    const PngPicture done(dir + "/shot_portal_done.png");
    const PngPicture shut(dir + "/shot_portal_closed.png");
    ASSERT_EQ(cost.w, 1280) << "shot_portal_cost.png";
    ASSERT_EQ(cost.h, 720) << "shot_portal_cost.png";
    ASSERT_EQ(done.w, 1280) << "shot_portal_done.png";
    ASSERT_EQ(done.h, 720) << "shot_portal_done.png";
    ASSERT_EQ(shut.w, 1280) << "shot_portal_closed.png";
    ASSERT_EQ(shut.h, 720) << "shot_portal_closed.png";
    EXPECT_GT(cost.Bright(383, 276, 868, 316, {220, 220, 220}), 300) << "the question";
    EXPECT_GT(done.Bright(383, 276, 868, 316, {220, 220, 220}), 200) << "the refusal";
    EXPECT_LT(shut.Near(386, 136, 894, 576, {70, 110, 70, 255}, 6), 2000) << "the map is gone";
    const std::vector<vyr::netpeer::Bytes> portalMoves = peer.GameBodies(4121);
    ASSERT_EQ(portalMoves.size(), 1u);
    EXPECT_EQ(portalMoves[0], (vyr::netpeer::Bytes{0x19, 0x10, 0x95, 0, 0, 0, 0}))
        << "the keeper, and the mill first of his portal's destinations";
    // The keeper's travel stone, used from the touch inventory: its saved places load from the server and
    // fill the quick teleport's first two slots over the dark window, the list cut at its bottom.
    const PngPicture quick(dir + "/shot_travel_quick.png");
    const PngPicture moveStep(dir + "/shot_travel_quick_move.png");
    const PngPicture quickDone(dir + "/shot_travel_quick_done.png");
    ASSERT_EQ(quick.w, 1280) << "shot_travel_quick.png";
    ASSERT_EQ(quick.h, 720) << "shot_travel_quick.png";
    ASSERT_EQ(moveStep.w, 1280) << "shot_travel_quick_move.png";
    ASSERT_EQ(moveStep.h, 720) << "shot_travel_quick_move.png";
    ASSERT_EQ(quickDone.w, 1280) << "shot_travel_quick_done.png";
    ASSERT_EQ(quickDone.h, 720) << "shot_travel_quick_done.png";
    const std::array<std::uint8_t, 4> rowQuick{34, 40, 60, 255};
    EXPECT_GT(quick.Near(330, 172, 676, 556, rowQuick, 6), 340 * 300 * 6 / 10) << "the slots";
    EXPECT_GT(quick.Bright(390, 180, 660, 240, {200, 200, 200}), 150) << "the fainting place";
    EXPECT_GT(quick.Bright(390, 257, 660, 300, {200, 200, 200}), 150) << "the tower";
    EXPECT_LT(quick.Near(330, 640, 676, 700, rowQuick, 6), 200) << "nothing of the list below the window";
    // The window's close button in its corner: the light strokes of its X on its red face.
    EXPECT_GT(quick.Bright(688, 142, 704, 158, {150, 150, 150}), 10) << "the close button's X";
    EXPECT_GT(quick.Near(688, 142, 704, 158, {150, 60, 50, 255}, 20), 150) << "on its red face";
    // The question's box stands over the list, whose own lines are lit under it.
    EXPECT_GT(moveStep.Bright(383, 276, 868, 316, {220, 220, 220}), 400) << "the move's question";
    EXPECT_LT(quick.Bright(383, 276, 868, 316, {220, 220, 220}), 400) << "no question before the move";
    EXPECT_LT(quickDone.Near(330, 172, 676, 556, rowQuick, 6), 2000) << "closed by the move";
    const std::vector<vyr::netpeer::Bytes> loads = peer.GameBodies(4231);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], (vyr::netpeer::Bytes{0x87, 0x10, 1, 0})) << "the main bag's first slot";
    const std::vector<vyr::netpeer::Bytes> quickMoves = peer.GameBodies(4234);
    ASSERT_EQ(quickMoves.size(), 1u);
    EXPECT_EQ(quickMoves[0], (vyr::netpeer::Bytes{0x8A, 0x10, 0x10, 0x70, 0, 0, 1})) << "the stone, slot 1";
}
