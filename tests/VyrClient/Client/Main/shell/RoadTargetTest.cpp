// The target road: a monster the avatar targets shows the target panel, its
// name and its LP gauge, and the gauge follows the blows.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

#include <algorithm>
#include <sstream>

namespace {

// The panel is drawn at 1.7 times its layout (240 x 72), centred at the screen's top edge: 408 wide
// from x 436.
constexpr int kPanelLeft = 436, kPanelWidth = 408, kPanelHigh = 122;
// Its LP gauge, 170 wide at 36 in the layout: 289 wide from x 497.
constexpr int kLifeLeft = kPanelLeft + 61, kLifeWidth = 289;

// The panel's LP gauge: the last column of its red on the gauge's row, or -1 when none is drawn.
int TargetEndOfRed(const PngPicture& png)
{
    constexpr int kRow = 49;
    int fin = -1;
    for (int x = kPanelLeft; x < kPanelLeft + kPanelWidth; ++x) {
        const auto c = png.At(x, kRow);
        if (c[0] > 180 && c[1] < 90 && c[2] < 90)
            fin = x;
    }
    return fin;
}

// The panel's dark back: its pixels darker than the sky behind it.
int TargetDark(const PngPicture& png)
{
    int n = 0;
    for (int y = 0; y < kPanelHigh; ++y)
        for (int x = kPanelLeft; x < kPanelLeft + kPanelWidth; ++x) {
            const auto c = png.At(x, y);
            n += c[0] < 80 && c[1] < 80 && c[2] < 80;
        }
    return n;
}

} // namespace

TEST_F(DemoRoads, Target)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Target);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "target"));
    const std::string log = Output();
    // Tab targets the monster the jump brought: the server reads its serial.
    const std::vector<vyr::netpeer::Bytes> targets = peer.GameBodies(4020);
    ASSERT_GE(targets.size(), 1u);
    ASSERT_EQ(targets[0].size(), 7u);
    std::uint32_t target = 0;
    std::memcpy(&target, targets[0].data() + 3, sizeof target);
    EXPECT_EQ(target, 0x62u);
    // F begins the attack once; the server's two blows answer it.
    EXPECT_EQ(peer.GameBodies(4011).size(), 1u);
    // The panel reads the monster's life as the server gave it, then as each blow left it.
    // Its numbers as the pictures' texts hold them.
    const auto lifeText = [this](const char* picture) {
        std::string text;
        for (const gui::CTextLayout::SLine& l :
             gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + picture)))
            if (l.window == "CTargetHpGui" && l.box == "pnlTargetLpBack/sttTargetLp")
                text += l.text;
        return text;
    };
    EXPECT_EQ(lifeText("shot_target.png"), "100 / 100  (100%)");
    EXPECT_EQ(lifeText("shot_target_hit.png"), "65 / 100  (65%)");
    EXPECT_EQ(lifeText("shot_target_hit_2.png"), "30 / 100  (30%)");
    // The log says each new target and each change of its life once, however often the panel refreshes: the
    // monster full, after each blow, then the pet's quarry full.
    std::vector<std::string> said;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("VYR target: ", 0) == 0)
            said.push_back(line);
    EXPECT_EQ(said, (std::vector<std::string>{"VYR target: Grul lp 100/100", "VYR target: Grul lp 65/100",
                                              "VYR target: Grul lp 30/100", "VYR target: Grul lp 100/100"}));
    const PngPicture full(dir + "/shot_target.png"), hit(dir + "/shot_target_hit.png"),
        hit2(dir + "/shot_target_hit_2.png"), outside(dir + "/shot_target_out.png");
    for (const PngPicture* png : {&full, &hit, &hit2, &outside})
        ASSERT_EQ(png->w, 1280);
    // The avatar and the monster stand there in their bodies, not as plates and shadows.
    for (const char* picture : {"shot_target.png", "shot_target_hit.png", "shot_target_hit_2.png"})
        ExpectBodiesIn(picture, {"avatar", "monster 0x62"});
    ExpectBodiesIn("shot_target_out.png", {"avatar"});
    // And the pet beside the avatar, then with the monster it is sent at.
    ExpectBodiesIn("shot_pet.png", {"avatar", "pet 0x63"});
    ExpectBodiesIn("shot_pet_attack.png", {"avatar", "pet 0x63", "monster 0x3c00"});
    // The panel centred at the top at its drawn size: its name line (the monster known through the
    // avatar's power-reading device) and its LP gauge, full, then at 65 and 30 of 100.
    // Drawn larger, the letters are softer at their edges: fewer of their pixels are near white.
    EXPECT_GT(full.Bright(kLifeLeft, 7, kLifeLeft + 292, 34, {170, 170, 170}), 30) << "the name's letters";
    // "Grul", four letters, not the unidentified monster's long line.
    EXPECT_EQ(full.Bright(kLifeLeft + 88, 7, kLifeLeft + 292, 34, {170, 170, 170}), 0) << "the name is short";
    EXPECT_NEAR(TargetEndOfRed(full), kLifeLeft + kLifeWidth - 1, 3);
    EXPECT_NEAR(TargetEndOfRed(hit), kLifeLeft + kLifeWidth * 65 / 100 - 1, 3);
    EXPECT_NEAR(TargetEndOfRed(hit2), kLifeLeft + kLifeWidth * 30 / 100 - 1, 3);
    // The hit's 35 rises from the monster, a text of the picture's layout like the name plates it passes.
    std::string numbers;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_target_hit.png")))
        if (l.window == "CQelPLDamageBox")
            numbers += l.text + " ";
    EXPECT_EQ(numbers, "35 ") << "the damage number in the layout";
    // Gone with the monster.
    EXPECT_EQ(TargetEndOfRed(outside), -1);
    EXPECT_GT(TargetDark(full), kPanelWidth * kPanelHigh / 3) << "the panel's dark back over the sky";
    // Nothing of the panel is left past its drawn edges: the sky begins right after them.
    int darkOut = 0, darkInside = 0;
    for (int y = 0; y < 100; ++y)
        for (int d = 2; d < 12; ++d) {
            const auto outside = full.At(kPanelLeft + kPanelWidth + d, y);
            const auto inside = full.At(kPanelLeft + kPanelWidth - d - 1, y);
            darkOut += outside[0] < 80 && outside[1] < 80 && outside[2] < 80;
            darkInside += inside[0] < 80 && inside[1] < 80 && inside[2] < 80;
        }
    EXPECT_GT(darkInside, 10 * 100 * 8 / 10) << "the panel reaches its drawn right edge";
    EXPECT_LT(darkOut, 20) << "and ends there";
    EXPECT_LT(TargetDark(outside), 100) << "only sky";

    // The avatar's pet the server summons: its bar under the HP panel (200 x 64 at 0, 126) names it and
    // draws its LP, 180 of 240, on a gauge 130 wide from x 60; dismissed from its skill bar, the bar closes.
    EXPECT_NE(log.find("VYR pet: Pipo lp 180/240"), std::string::npos);
    EXPECT_NE(log.find("VYR pet: none"), std::string::npos);
    const PngPicture pet(dir + "/shot_pet.png"), withoutPet(dir + "/shot_without_pet.png");
    ASSERT_EQ(pet.w, 1280);
    ASSERT_EQ(withoutPet.w, 1280);
    EXPECT_GT(pet.Bright(60, 128, 170, 146, {200, 200, 200}), 20) << "the pet's name";
    // Its information button shows its "i" (it once drew nothing).
    EXPECT_GE(LikeTheDrawing(pet, 180, 130, 194, 144, {200, 180, 120}, "PicPetInfo"), 0.7) << "the info button";
    const auto endOfRed = [](const PngPicture& png) {
        int fin = -1;
        for (int x = 0; x < 200; ++x) {
            const auto c = png.At(x, 152);
            if (c[0] > 180 && c[1] < 90 && c[2] < 90)
                fin = x;
        }
        return fin;
    };
    EXPECT_NEAR(endOfRed(pet), 60 + 130 * 180 / 240 - 1, 3);
    EXPECT_EQ(endOfRed(withoutPet), -1);

    // Its skill bar stands 38 pixels above the quick slots (175 x 32 at 571, 636): the orange attack
    // button at its left, the three empty skill slots on the dark back, the red dismiss button; gone
    // with the pet.
    const PngPicture attack(dir + "/shot_pet_attack.png");
    ASSERT_EQ(attack.w, 1280);
    // The attack button shows its crossed blades in white over its orange (a flat block holds no white).
    const int attackBackground = pet.Near(573, 638, 601, 666, {230, 150, 40, 255}, 12);
    EXPECT_GT(attackBackground, 28 * 28 * 6 / 10) << "the attack button";
    EXPECT_LT(attackBackground, 28 * 28 * 9 / 10) << "the attack button's blades";
    EXPECT_GT(pet.Bright(573, 638, 601, 666, {230, 230, 230}), 60) << "the attack button's blades";
    EXPECT_GT(pet.Near(606, 638, 711, 666, {27, 54, 40, 255}, 20), 105 * 28 * 9 / 10) << "the empty slots";
    EXPECT_GT(pet.Near(718, 642, 740, 664, {200, 60, 60, 255}, 12), 22 * 22 / 2) << "the dismiss button";
    for (const std::array<std::uint8_t, 4> color :
         {std::array<std::uint8_t, 4>{230, 150, 40, 255}, {27, 54, 40, 255}, {200, 60, 60, 255}})
        EXPECT_LT(withoutPet.Near(571, 636, 746, 668, color, 12), 20) << "the bar closed with the pet";
    // Pointed at, the attack button glows under the focus and its tooltip rises over the bar.
    EXPECT_GT(attack.Near(573, 638, 601, 666, {236, 175, 91, 255}, 12), 28 * 28 * 6 / 10) << "the focus";
    EXPECT_LT(pet.Near(573, 638, 601, 666, {236, 175, 91, 255}, 12), 20) << "no focus before";
    EXPECT_GT(attack.Bright(611, 616, 786, 644, {200, 200, 200}), 40) << "the tooltip's words";
    EXPECT_EQ(pet.Bright(611, 616, 786, 644, {200, 200, 200}), 0) << "no tooltip before";
    // Tab targets the monster beside the pet; the right click on the attack button sends the pet at
    // it, and the X asks the pet's dismissal: both name the pet by its index, 2, from its profile.
    bool quarryTargeted = false;
    for (const vyr::netpeer::Bytes& t : targets)
        quarryTargeted = quarryTargeted || t == vyr::netpeer::Bytes{0xB4, 0x0F, 0x00, 0x00, 0x3C, 0x00, 0x00};
    EXPECT_TRUE(quarryTargeted);
    const std::vector<vyr::netpeer::Bytes> attacks = peer.GameBodies(4219), dismissals = peer.GameBodies(4102);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0], (vyr::netpeer::Bytes{0x7B, 0x10, 0x02, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(dismissals.size(), 1u);
    EXPECT_EQ(dismissals[0], (vyr::netpeer::Bytes{0x06, 0x10, 0x02}));

    // The party bar under the HP panel and, below it, a gauge for each other member of the avatar's
    // party (Bea, then Bo, 300 of 300 LP each) drawn at half again its layout, a row of 48 + 1.5 - 32
    // + 38 apart: the name (the leader's golden, the other's white) over a full salmon LP bar 104 wide
    // from x 32 in the layout, 156 from x 48 as drawn.
    // The gauges' names as the picture's texts hold them, top to bottom.
    std::vector<std::pair<int, std::string>> members;
    for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_target.png")))
        if (l.window == "CPartyMemberGui" && l.line == 0 && l.rect.left > 40)
            members.emplace_back(l.rect.top, l.text);
    std::sort(members.begin(), members.end());
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].second, "Bea");
    EXPECT_EQ(members[1].second, "Bo");
    EXPECT_NEAR(members[0].first, 274 + 9, 4) << "Bea's gauge first";
    EXPECT_NEAR(members[1].first, 274 + 72 - 32 + 38 + 9, 4) << "Bo's under it";
    // Joining members write no line of their own to the log.
    EXPECT_EQ(log.find("VYR party: member"), std::string::npos);
    const auto partyEndOfRed = [](const PngPicture& png, int row) {
        int fin = -1;
        for (int x = 0; x < 240; ++x) {
            const auto c = png.At(x, row);
            if (c[0] > 220 && c[1] > 80 && c[1] < 140 && c[2] > 60 && c[2] < 120)
                fin = x;
        }
        return fin;
    };
    for (const int up : {274, 274 + 72 - 32 + 38}) {
        EXPECT_NEAR(partyEndOfRed(full, up + 45), 48 + 156 - 1, 2) << "the LP bar of the gauge at " << up;
        EXPECT_GT(full.Bright(28, up + 6, 184, up + 36, {200, 180, 0}), 15) << "the name at " << up;
    }
}
