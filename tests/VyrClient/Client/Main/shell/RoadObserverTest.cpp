// The observer road: a game master's side icon, the observer bar it brings,
// the hiding and camera buttons, the portal menu and the tournament's team
// matches with the requests each sent, the party match entered with a row per
// fighter down each edge; and a normal character's screen,
// which shows none of it.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

namespace {

using ObserverColor = std::array<std::uint8_t, 4>;
constexpr ObserverColor kObserverIcon{150, 60, 220, 255};
// The bar's faces, a slot of 35 each from x 390 at the bottom centre.
constexpr ObserverColor kHiddenObserver{40, 120, 70, 255}, kObserverShow{90, 200, 120, 255};
constexpr ObserverColor kTournamentObserver{230, 150, 40, 255}, kPortalObserver{60, 140, 240, 255};
constexpr ObserverColor kFreeObserver{220, 220, 60, 255}, kNormalObserver{150, 150, 40, 255};
constexpr ObserverColor kObserverRow{70, 50, 120, 255};

// The pixels of that face in the bar's slot.
int ObserverSlot(const PngPicture& png, int slot, ObserverColor color)
{
    const int x = 390 + 35 * slot;
    return png.Near(x + 2, 736, x + 30, 764, color, 12);
}

// The white of the symbol on that face: none on a flat swatch.
int ObserverSymbol(const PngPicture& png, int slot)
{
    const int x = 390 + 35 * slot;
    return png.Bright(x + 2, 736, x + 30, 764, {230, 230, 230});
}

// The popup's row k (above the bar's third slot): its face's pixels.
int ObserverRow(const PngPicture& png, int k)
{
    return png.Near(470, 603 + 24 * k, 590, 623 + 24 * k, kObserverRow, 12);
}

// The light line under the top edge of the popup's row k: none on a flat face.
int ObserverRowHighlight(const PngPicture& png, int k)
{
    return png.Near(455, 600 + 24 * k, 605, 624 + 24 * k, {105, 75, 180, 255}, 16);
}

} // namespace

TEST_F(DemoRoads, Observer)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Observer);
    ASSERT_TRUE(PlayRoad(peer, "observer"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_observer_matches.png", {"avatar"}},
             {"shot_observer_icon.png", {"avatar"}},
             {"shot_observer_portal.png", {"avatar"}},
             {"shot_observer_hidden.png", {"avatar"}},
             {"shot_observer_end_mode.png", {"avatar"}},
             {"shot_observer_bar.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    constexpr int kFull = 28 * 28 * 5 / 10;
    // The game master's icon stands in the side column.
    const PngPicture icon(dir + "/shot_observer_icon.png");
    ASSERT_EQ(icon.w, 1024) << "shot_observer_icon.png";
    EXPECT_GT(icon.Near(607, 17, 635, 45, kObserverIcon, 12), kFull) << "the observer icon";
    EXPECT_EQ(ObserverSlot(icon, 1, kTournamentObserver), 0) << "no observer bar yet";
    // Its click puts the observer bar's main group in place of the quick slots.
    const PngPicture bar(dir + "/shot_observer_bar.png");
    ASSERT_EQ(bar.w, 1024) << "shot_observer_bar.png";
    EXPECT_GT(ObserverSlot(bar, 0, kHiddenObserver), kFull) << "hide";
    EXPECT_GT(ObserverSlot(bar, 1, kTournamentObserver), kFull) << "the tournament group";
    EXPECT_GT(ObserverSlot(bar, 2, kPortalObserver), kFull) << "the portal";
    EXPECT_GT(ObserverSlot(bar, 3, kFreeObserver), kFull) << "the free camera";
    // Each face shows its symbol in white over its colour.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_GT(ObserverSymbol(bar, slot), 50) << "the symbol on slot " << slot;
    EXPECT_GT(bar.Near(607, 17, 635, 45, kObserverIcon, 12), kFull) << "the icon stays";
    EXPECT_GT(icon.Different(bar, 300, 715, 388, 750), 500) << "the quick slots have gone";
    // The server hid the avatar: "show" instead of "hide"; the free camera's button gives the normal one.
    const PngPicture hidden(dir + "/shot_observer_hidden.png");
    ASSERT_EQ(hidden.w, 1024) << "shot_observer_hidden.png";
    EXPECT_GT(ObserverSlot(hidden, 0, kObserverShow), kFull) << "show";
    EXPECT_GT(ObserverSlot(hidden, 3, kNormalObserver), kFull) << "the normal camera";
    EXPECT_GT(ObserverSymbol(hidden, 0), 50) << "the show button's figure";
    EXPECT_GT(ObserverSymbol(hidden, 3), 50) << "the normal camera's camera";
    // The portal menu: four entries and the cancel, each with its caption.
    const PngPicture portal(dir + "/shot_observer_portal.png");
    ASSERT_EQ(portal.w, 1024) << "shot_observer_portal.png";
    for (int k = 0; k < 5; ++k) {
        EXPECT_GT(ObserverRow(portal, k), 1500) << "row " << k;
        EXPECT_GT(portal.Bright(470, 603 + 24 * k, 590, 623 + 24 * k, {200, 200, 200}), 40) << "caption " << k;
        EXPECT_GT(ObserverRowHighlight(portal, k), 80) << "row " << k << " is a raised button";
    }
    // The peer's three team matches and the cancel; the finished one's caption greyed.
    const PngPicture matches(dir + "/shot_observer_matches.png");
    ASSERT_EQ(matches.w, 1024) << "shot_observer_matches.png";
    for (int k = 0; k < 4; ++k)
        EXPECT_GT(ObserverRow(matches, k), 1500) << "row " << k;
    EXPECT_LT(ObserverRow(matches, 4), 100) << "four rows";
    EXPECT_GT(portal.Different(matches, 470, 603, 590, 695, 60), 100) << "other captions";
    // In the party match's arena: three rows a side, centred down the edges of the 768-pixel screen
    // (from 384 - 105, 83 apart), blue at the right, red at the left, each with its name and its life
    // gauge gliding up to full; the one-against-one panels stay away from the top corners.
    const PngPicture teams(dir + "/shot_observer_teams.png");
    ASSERT_EQ(teams.w, 1024) << "shot_observer_teams.png";
    for (int i = 0; i < 3; ++i)
        for (const int x : {1024 - 127, 0}) {
            const int y = 279 + 83 * i;
            EXPECT_GT(teams.Near(x + 24, y + 25, x + 124, y + 32, {220, 50, 40, 255}, 16), 150)
                << "the life gauge of row " << i << " at x " << x;
            EXPECT_GT(teams.Bright(x + 25, y + 3, x + 95, y + 19, {200, 200, 200}), 10)
                << "the name of row " << i << " at x " << x;
        }
    EXPECT_LT(teams.Near(0, 0, 260, 70, {220, 50, 40, 255}, 16) +
                  teams.Near(764, 0, 1024, 70, {220, 50, 40, 255}, 16),
              50)
        << "no single fighters' panels";
    EXPECT_LT(teams.Near(1024 - 127 + 24, 279 + 3 * 83 + 25, 1024 - 3, 279 + 3 * 83 + 32, {220, 50, 40, 255}, 16),
              20)
        << "three rows, no fourth";
    // Observer mode ended: the bar gone, the quick slots back.
    const PngPicture fin(dir + "/shot_observer_end_mode.png");
    ASSERT_EQ(fin.w, 1024) << "shot_observer_end_mode.png";
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_LT(ObserverSlot(fin, slot, kTournamentObserver) + ObserverSlot(fin, slot, kPortalObserver), 20)
            << slot;
    EXPECT_GT(bar.Different(fin, 300, 715, 388, 750), 500) << "the quick slots";

    // What the server read: "@hide 1", the tournament server's gate, the team list, the running
    // match (its type, stages and index 8) and the arena's leave.
    const std::vector<vyr::netpeer::Bytes> hide = peer.GameBodies(4043);
    ASSERT_EQ(hide.size(), 1u);
    EXPECT_EQ(hide[0],
              (vyr::netpeer::Bytes{0xCB, 0x0F, 7, 0, '@', 0, 'h', 0, 'i', 0, 'd', 0, 'e', 0, ' ', 0, '1', 0, 0, 0}));
    EXPECT_EQ(peer.GameBodies(4169), (std::vector<vyr::netpeer::Bytes>{{0x49, 0x10}}));
    EXPECT_EQ(peer.GameBodies(4171), (std::vector<vyr::netpeer::Bytes>{{0x4B, 0x10, 1}}));
    EXPECT_EQ(peer.GameBodies(4172), (std::vector<vyr::netpeer::Bytes>{{0x4C, 0x10, 1, 2, 4, 8}}));
    EXPECT_EQ(peer.GameBodies(4173), (std::vector<vyr::netpeer::Bytes>{{0x4D, 0x10}}));
}

// The whole demo's character is no game master: no icon, no bar, no request.
TEST_F(DemoRoads, ObserverNormal)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Every);
    ASSERT_TRUE(PlayRoad(peer, "observer_normal"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_observer_normal.png", {"avatar", "monster 0x61"}},
         })
        ExpectBodiesIn(picture, who);
    const PngPicture normal(dir + "/shot_observer_normal.png");
    ASSERT_EQ(normal.w, 1024) << "shot_observer_normal.png";
    EXPECT_LT(normal.Near(560, 10, 700, 50, kObserverIcon, 12), 20) << "no observer icon";
    for (int slot = 0; slot < 7; ++slot)
        for (ObserverColor face : {kHiddenObserver, kTournamentObserver, kPortalObserver, kFreeObserver})
            EXPECT_LT(ObserverSlot(normal, slot, face), 20) << "no observer bar, slot " << slot;
    for (std::uint16_t opcode = 4169; opcode <= 4173; ++opcode)
        EXPECT_TRUE(peer.GameBodies(opcode).empty()) << opcode;
}
