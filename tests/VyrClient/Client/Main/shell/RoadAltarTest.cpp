// The altar road: the wish altar opens from the altar object with its seven
// empty slots; the seven wish balls go on them from the main bag, and the
// seventh shows the set's summoning words; its OK sends one check with the
// altar and each ball's bag and slot in slot order, and the server's refusal
// is shown in its box. Asked again, the check is granted: the creature speaks
// in the cinematic window, its reward choice opens and sends the potion's row,
// and the server's grant closes it for the farewell.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

#include <algorithm>

namespace {
// The altar stands in the middle of the screen; its slots' places on it (the small balls' corners).
constexpr int kAltarLeft = 272, kAltarTop = 149;
constexpr int kAltarBalls[7][2] = {{160, 88}, {280, 85}, {351, 182}, {330, 299}, {223, 348}, {119, 302}, {89, 188}};
constexpr std::array<std::uint8_t, 4> kAltarBack{28, 22, 44, 255}, kAltarBall{250, 150, 30, 255};
// The cinematic window's bars and balloon; the reward choice's back, its reward's back and the creature's line.
constexpr std::array<std::uint8_t, 4> kAltarBars{0, 0, 0, 255}, kAltarBalloon{34, 38, 56, 255};
constexpr std::array<std::uint8_t, 4> kRewardBack{30, 24, 52, 255}, kPotionRed{210, 35, 55, 255},
    kDjinnLine{40, 24, 70, 255}, kDjinnSkin{90, 140, 230, 255};
} // namespace

TEST_F(DemoRoads, Altar)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Altar);
    ASSERT_TRUE(PlayRoad(peer, "altar"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_altar_genie.png", {"avatar"}},
             {"shot_altar_choice.png", {"avatar"}},
             {"shot_altar_prizes.png", {"avatar"}},
             {"shot_altar_farewell.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    // The altar used once, by the avatar.
    const std::vector<vyr::netpeer::Bytes> uses = peer.GameBodies(4092);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0], (vyr::netpeer::Bytes{0xFC, 0x0F, 0x42, 0, 0, 0, 0x02, 0, 0x10, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}));

    // Open, with its slots empty.
    const PngPicture open(dir + "/shot_altar_open.png"), full(dir + "/shot_altar_full.png");
    ASSERT_EQ(open.w, 1024) << "shot_altar_open.png";
    ASSERT_EQ(full.w, 1024) << "shot_altar_full.png";
    EXPECT_GT(open.Near(kAltarLeft + 10, kAltarTop + 40, kAltarLeft + 470, kAltarTop + 80, kAltarBack, 10),
              460 * 40 * 9 / 10)
        << "the altar's back";
    EXPECT_LT(open.Near(kAltarLeft, kAltarTop, kAltarLeft + 480, kAltarTop + 470, kAltarBall, 40), 20)
        << "no ball on it yet";
    // Its first slot a round socket, lit along its rim (a flat block once).
    const int socketX = kAltarLeft + kAltarBalls[0][0] - 6, socketY = kAltarTop + kAltarBalls[0][1] - 6;
    EXPECT_GE(LikeTheDrawing(open, socketX, socketY, socketX + 46, socketY + 46, {112, 89, 176}, "PicAltarSocket"),
              0.7)
        << "the empty slot's socket";
    // Each ball on its slot, and the keyword row with the set's summoning words.
    for (int i = 0; i < 7; ++i) {
        const int x = kAltarLeft + kAltarBalls[i][0], y = kAltarTop + kAltarBalls[i][1];
        EXPECT_GT(full.Near(x, y, x + 34, y + 34, kAltarBall, 40), 300) << "slot " << i;
    }
    EXPECT_GT(full.Bright(kAltarLeft + 120, kAltarTop + 424, kAltarLeft + 370, kAltarTop + 446, {200, 200, 200}), 60)
        << "the summoning words";
    EXPECT_LT(open.Bright(kAltarLeft + 120, kAltarTop + 424, kAltarLeft + 370, kAltarTop + 446, {200, 200, 200}), 5)
        << "no keyword row before the seventh";

    // Each check: the altar (0x100002) and balls 0x9F00-0x9F06 from the main bag (place 1), slots 1 to 7.
    const std::vector<vyr::netpeer::Bytes> checks = peer.GameBodies(4114);
    ASSERT_EQ(checks.size(), 2u) << "refused, then granted";
    vyr::netpeer::Bytes expected{0x12, 0x10, 0x02, 0x00, 0x10, 0x00};
    for (std::uint8_t n = 0; n < 7; ++n)
        expected.insert(expected.end(), {n, 0x9F, 0, 0, 1, static_cast<std::uint8_t>(1 + n)});
    EXPECT_EQ(checks[0], expected);
    // The refusal's box over the altar.
    const PngPicture refusal(dir + "/shot_altar_refusal.png");
    ASSERT_EQ(refusal.w, 1024) << "shot_altar_refusal.png";
    EXPECT_GT(refusal.Bright(255, 300, 700, 335, {200, 200, 200}), 300) << "\"Otro jugador ya usa este altar.\"";
    EXPECT_LT(full.Bright(255, 300, 700, 335, {200, 200, 200}), 20);

    EXPECT_LT(full.Near(0, 0, 1024, 120, kAltarBars, 8), 2000) << "no cinematic bars before the summoning";

    // Asked again and granted: a second check, the same balls.
    EXPECT_EQ(checks[1], expected);
    // The creature speaks in the cinematic window: the bars, the balloon and its words.
    const PngPicture genie(dir + "/shot_altar_genie.png");
    ASSERT_EQ(genie.w, 1024) << "shot_altar_genie.png";
    // Left of the creature's picture, which stands over the bars on the right.
    EXPECT_GT(genie.Near(0, 0, 460, 120, kAltarBars, 8), 460 * 120 * 9 / 10) << "the upper bar";
    EXPECT_GT(genie.Near(0, 648, 460, 768, kAltarBars, 8), 460 * 120 * 9 / 10) << "the lower bar";
    EXPECT_GT(genie.Near(700, 120, 1000, 300, kDjinnSkin, 30), 300 * 180 / 2) << "the creature's picture";
    EXPECT_GT(genie.Bright(315, 234, 410, 252, {220, 220, 220}), 40) << "its name, \"Genio de los deseos\"";
    EXPECT_GT(genie.Near(260, 280, 530, 320, kAltarBalloon, 12), 270 * 40 * 9 / 10) << "the balloon";
    const int words = 215 * 17 - genie.Near(265, 255, 480, 272, kAltarBalloon, 40);
    EXPECT_GT(words, 150) << "\"¿Quién me llama? Pide tu deseo.\"";

    // The speech over, the reward choice: its two categories and the countdown.
    const PngPicture prizes(dir + "/shot_altar_prizes.png");
    ASSERT_EQ(prizes.w, 1024) << "shot_altar_prizes.png";
    EXPECT_LT(prizes.Near(0, 0, 1024, 120, kAltarBars, 8), 2000) << "the bars are gone";
    EXPECT_GT(prizes.Near(600, 455, 930, 490, kRewardBack, 6), 330 * 35 * 6 / 10) << "the choice's back";
    EXPECT_GT(prizes.Bright(630, 500, 760, 520, {200, 200, 130}), 25) << "\"Objetos\"";
    EXPECT_GT(prizes.Bright(630, 527, 760, 547, {200, 200, 130}), 25) << "\"Riqueza\"";
    EXPECT_LT(prizes.Bright(630, 554, 760, 600, {200, 200, 130}), 5) << "nothing more";
    EXPECT_GT(prizes.Bright(615, 462, 720, 480, {200, 200, 200}), 40) << "the countdown";

    // The objects, then the potion: its icon, its name, the question, and the creature's words over it.
    const PngPicture choice(dir + "/shot_altar_choice.png");
    ASSERT_EQ(choice.w, 1024) << "shot_altar_choice.png";
    EXPECT_GT(choice.Bright(700, 580, 790, 598, {200, 200, 200}), 30) << "\"Poción\"";
    EXPECT_GT(choice.Bright(660, 610, 830, 628, {200, 200, 200}), 60) << "\"¿Eliges este deseo?\"";
    EXPECT_GT(choice.Near(752, 539, 782, 569, kPotionRed, 50), 150) << "the potion's icon";
    EXPECT_GT(choice.Near(60, 182, 560, 215, kDjinnLine, 10), 400 * 30 * 8 / 10) << "the creature's line";
    EXPECT_GT(choice.Bright(190, 188, 440, 208, {230, 220, 140}), 60) << "\"Una poción que cura de golpe.\"";
    EXPECT_LT(prizes.Near(60, 182, 560, 215, kDjinnLine, 10), 500) << "not before a category";

    // One reward asked: the altar and the potion's reward row (110000).
    const std::vector<vyr::netpeer::Bytes> wishes = peer.GameBodies(4115);
    ASSERT_EQ(wishes.size(), 1u);
    EXPECT_EQ(wishes[0], (vyr::netpeer::Bytes{0x13, 0x10, 0x02, 0x00, 0x10, 0x00, 0xB0, 0xAD, 0x01, 0x00}));
    // Granted: the choice closes and the creature says farewell.
    const PngPicture farewell(dir + "/shot_altar_farewell.png");
    ASSERT_EQ(farewell.w, 1024) << "shot_altar_farewell.png";
    EXPECT_LT(farewell.Near(600, 455, 930, 490, kRewardBack, 6), 300) << "the choice is closed";
    EXPECT_GT(farewell.Near(0, 0, 460, 120, kAltarBars, 8), 460 * 120 * 9 / 10) << "the farewell's bars";
    EXPECT_GT(215 * 17 - farewell.Near(265, 255, 480, 272, kAltarBalloon, 40), 150)
        << "\"Tu deseo está cumplido. Adiós.\"";
    // Two jumps: the visit's, and the last one once the wish has ended and the avatar can act again, which
    // takes back any ball still held.
    EXPECT_EQ(std::count_if(m_requests.begin(), m_requests.end(),
                            [](const std::string& p) { return p.find(" SendJump ") != std::string::npos; }),
              2);
}
