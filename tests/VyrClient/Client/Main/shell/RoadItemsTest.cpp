// Items: three moves, one held while another awaits its reply; the door the first opens; the potion the
// automatic battle drinks when the life falls; the quest and the trigger the entry and the door start; the
// house's shadow map on its walls.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

TEST_F(DemoRoads, Items)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Items);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "items"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_without_count.png", {"avatar", "npc 0x91"}},
             {"shot_door.png", {"avatar", "npc 0x91"}},
             {"shot_territory.png", {"avatar", "monster 0x61"}},
             {"shot_quest.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    const std::string log = Output();
    // The item moves: 3 of the potions as a stack move; the ring to the other
    // ring finger; the potions asked for while the ring waited are not sent,
    // and go once its reply came.
    const std::vector<vyr::netpeer::Bytes> stacks = peer.GameBodies(4055);
    ASSERT_EQ(stacks.size(), 1u);
    EXPECT_EQ(stacks[0], (vyr::netpeer::Bytes{0xD7, 0x0F, 1, 0, 2, 0, 3}));
    const std::vector<vyr::netpeer::Bytes> itemMoves = peer.GameBodies(4054);
    ASSERT_EQ(itemMoves.size(), 2u);
    EXPECT_EQ(itemMoves[0], (vyr::netpeer::Bytes{0xD6, 0x0F, 6, 10, 6, 11}));
    EXPECT_EQ(itemMoves[1], (vyr::netpeer::Bytes{0xD6, 0x0F, 1, 0, 2, 1}));
    EXPECT_NE(Output().find("VYR script move held"), std::string::npos);
    // The avatar's life falls to 30 %: the automatic battle drinks one potion
    // from the front of a bag, and none again once the server gave the life back.
    const std::vector<vyr::netpeer::Bytes> drinks = peer.GameBodies(4060);
    ASSERT_EQ(drinks.size(), 1u);
    ASSERT_EQ(drinks[0].size(), 161u);
    EXPECT_TRUE(drinks[0][6] == 1 || drinks[0][6] == 2) << "a bag";
    EXPECT_EQ(drinks[0][7], 0);
    // The server keeps a time-machine quest running with 4 s left: the avatar's
    // agency restores it as the avatar is made, its countdown shows from the
    // entry in the warning digits and ends by itself.
    const auto count = log.find("VYR game: countdown kind 0 quest 1201, 4 s");
    ASSERT_NE(count, std::string::npos);
    EXPECT_LT(count, log.find("VYR shot " + dir + "/shot_quest.png"));
    EXPECT_NE(log.find("VYR game: countdown closed", count), std::string::npos);
    const PngPicture questShot(dir + "/shot_quest.png"), withoutAccount(dir + "/shot_without_count.png");
    // Digits drawn as figures: flat blocks of their size would fill about 3400 points.
    const int red = questShot.Near(585, 126, 695, 157, {255, 60, 60, 255}, 30);
    EXPECT_GT(red, 600) << "the countdown's digits";
    EXPECT_LT(red, 1800) << "the countdown's digits as flat blocks";
    EXPECT_EQ(withoutAccount.Near(585, 126, 695, 157, {255, 60, 60, 255}, 30), 0) << "gone once the time ran out";
    // Entering the world within its region starts the demo's first quest: each
    // step is asked of the peer, which confirms it; its action container
    // registers it, its goal is met at once and its end clears it. The
    // restored quest waits for its NPC and asks nothing.
    // The player trigger's steps carry system kind 1, the quest's kind 0.
    const ConfirmedSteps confirmed = ConfirmedStepsOf(peer);
    const std::vector<vyr::netpeer::Bytes>& steps = confirmed.firstQuest;
    const std::vector<vyr::netpeer::Bytes>& stepsTrigger = confirmed.trigger;
    EXPECT_TRUE(confirmed.errand.empty()) << "no errand on this road";
    ASSERT_EQ(steps.size(), 4u);
    const std::uint8_t from[] = {0, 1, 2, 254}, towards[] = {1, 2, 254, 255};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i][2], 0);
        EXPECT_EQ(steps[i][3] | steps[i][4] << 8, vyr_demo::kQuestFirstSteps);
        EXPECT_EQ(steps[i][5], from[i]);
        EXPECT_EQ(steps[i][6], towards[i]);
    }
    EXPECT_EQ(steps[0][23], 9) << "the region's crossing travels with the first step";
    ASSERT_EQ(stepsTrigger.size(), 3u) << "the door's player trigger: start, actions, end";
    const std::uint8_t fromD[] = {0, 1, 254}, towardsD[] = {1, 254, 255};
    for (std::size_t i = 0; i < stepsTrigger.size(); ++i) {
        EXPECT_EQ(stepsTrigger[i][3] | stepsTrigger[i][4] << 8, vyr_demo::kTriggerDoor);
        EXPECT_EQ(stepsTrigger[i][5], fromD[i]);
        EXPECT_EQ(stepsTrigger[i][6], towardsD[i]);
    }
    EXPECT_EQ(stepsTrigger[0][23], 7) << "the server's event travels with the first step";
    const auto registered = log.find("VYR game: quest 1202 registered");
    ASSERT_NE(registered, std::string::npos);
    EXPECT_NE(log.find("VYR game: quest 1202 ended and done", registered), std::string::npos);
    EXPECT_NE(log.find("VYR game: quest 1201 registered"), std::string::npos);
    // Two seconds after the entry the field's zone and sector are announced, at the territory notice's
    // rate of the height or, where the name plates stand there, above them.
    const int noticeText = static_cast<int>(720.0f * SUIConfigNotify{}.fTerritoryNotify_YPosRate);
    const PngPicture territory(dir + "/shot_territory.png");
    ASSERT_EQ(territory.w, 1280);
    ASSERT_EQ(territory.h, 720);
    const CRectangle zone = TextsRect(dir + "/shot_territory.png", "CTerritoryNotifyGui");
    ASSERT_GT(zone.bottom, zone.top) << "the banner's rows are in the picture's layout";
    EXPECT_LE(zone.top, noticeText);
    const CRectangle kael = TextsRect(dir + "/shot_territory.png", "CQelPLPlayerName", "0x42");
    if (kael.bottom > kael.top && kael.top < noticeText + 40) {
        EXPECT_LT(zone.bottom, kael.top) << "above the avatar's name";
    }
    EXPECT_GT(territory.Bright(440, zone.top, 840, zone.top + 40, {150, 200, 200}), 200) << "the zone line";
    // Up to the party's notice the banner's rise may have come under.
    const CRectangle group = TextsRect(dir + "/shot_territory.png", "CActionNotifyGui");
    const int up = group.bottom < zone.top ? std::max(zone.top - 30, group.bottom + 1) : zone.top - 30;
    EXPECT_EQ(territory.Bright(440, up, 840, zone.top - 2, {150, 200, 200}), 0) << "nothing above it";
    // The first item move opens the door by the house, the world's trigger object 0x100000: its leaf,
    // closed across the doorway in the zone's picture, has swung about its hinge by the house in the door's
    // picture, taken from the same place, and the doorway's part by the hinge (clear of the quest giver, who
    // stands before its other part by then) shows what lies behind; the frame stays in both.
    // The house's record carries a shadow map for its walls: the half on the start's left lies in its shade,
    // the other half keeps the walls' colour, and nothing but the walls takes the shade.
    const std::array<std::uint8_t, 4> wall{vyr_demo::kHouseColor[0], vyr_demo::kHouseColor[1],
                                            vyr_demo::kHouseColor[2], 255};
    std::array<std::uint8_t, 4> inShadow{0, 0, 0, 255};
    for (std::size_t i = 0; i < 3; ++i)
        inShadow[i] = static_cast<std::uint8_t>(vyr_demo::kHouseColor[i] * vyr_demo::kHouseShadow / 255);
    struct Stain {
        int n = 0, x0 = 1 << 20, x1 = -1, y0 = 1 << 20, y1 = -1;
        double x = 0;
    };
    const auto stain = [&territory](std::array<std::uint8_t, 4> color) {
        Stain m;
        for (int y = 0; y < territory.h; ++y)
            for (int x = 0; x < territory.w; ++x)
                if (territory.Near(x, y, x + 1, y + 1, color, 6)) {
                    ++m.n;
                    m.x += x;
                    m.x0 = std::min(m.x0, x), m.x1 = std::max(m.x1, x);
                    m.y0 = std::min(m.y0, y), m.y1 = std::max(m.y1, y);
                }
        if (m.n > 0)
            m.x /= m.n;
        return m;
    };
    const Stain light = stain(wall), shadow = stain(inShadow);
    EXPECT_GT(light.n, 3000) << "the walls' lit half";
    EXPECT_GT(shadow.n, 3000) << "the walls' shaded half";
    EXPECT_LT(shadow.x1, light.x0 + (light.x1 - light.x0) / 2) << "the shade on the left, the walls' colour on the right";
    EXPECT_GE(shadow.y0, light.y0 - 2) << "the shade only on the walls";
    EXPECT_LE(shadow.y1, light.y1 + 2) << "the shade only on the walls";
    const int widthLight = light.x1 - light.x0, widthShadow = shadow.x1 - shadow.x0;
    EXPECT_TRUE(widthShadow > widthLight / 2 && widthShadow < widthLight * 2) << "half of the walls each";
    const auto opens = log.find("VYR game: object 0x100000 state 1");
    ASSERT_NE(opens, std::string::npos);
    EXPECT_LT(log.find("VYR game: object 0x100000 state 0"), opens);
    // The server's event as the door opens starts the player trigger 1000, which ends. Its steps are
    // checked where the peer confirmed them; the log samples the trigger once a frame, and two steps
    // confirmed within one frame show only the later.
    const auto running = log.find("VYR game: trigger 1000 running");
    ASSERT_NE(running, std::string::npos);
    EXPECT_NE(log.find("VYR game: trigger 1000 ended", running), std::string::npos);
    const auto closed = OnScreen(log, dir, "shot_territory.png", "object 0x100000");
    const auto open = OnScreen(log, dir, "shot_door.png", "object 0x100000");
    ASSERT_TRUE(closed && open);
    EXPECT_EQ(closed->sx, open->sx) << "the same view";
    EXPECT_EQ(closed->sy, open->sy) << "the same view";
    const PngPicture doorModel(dir + "/shot_door.png");
    const std::array<std::uint8_t, 4> sheet{vyr_demo::kDoorLeafColor[0], vyr_demo::kDoorLeafColor[1],
                                           vyr_demo::kDoorLeafColor[2], 255};
    int hx0 = territory.w, hx1 = -1, hy0 = territory.h, hy1 = -1;
    for (int y = std::max(0, closed->sy - 150); y < std::min(territory.h, closed->sy + 5); ++y)
        for (int x = std::max(0, closed->sx - 80); x < std::min(territory.w, closed->sx + 80); ++x)
            if (territory.Near(x, y, x + 1, y + 1, sheet, 35)) {
                hx0 = std::min(hx0, x);
                hx1 = std::max(hx1, x);
                hy0 = std::min(hy0, y);
                hy1 = std::max(hy1, y);
            }
    ASSERT_GT(hx1 - hx0, 12) << "the closed leaf over the door's foot";
    const int third = (hx1 - hx0 + 1) / 3;
    const int sheetBefore = territory.Near(hx0, hy0, hx0 + third, hy1 + 1, sheet, 35);
    EXPECT_GT(sheetBefore, 150) << "the closed leaf by the hinge";
    EXPECT_LT(doorModel.Near(hx0, hy0, hx0 + third, hy1 + 1, sheet, 35), sheetBefore / 5) << "swung out of the doorway";
    const std::array<std::uint8_t, 4> frame{70, 70, 70, 255};
    for (const PngPicture* png : {&territory, &doorModel})
        EXPECT_GT(png->Near(hx0 - 5, hy0 - 12, hx1 + 6, hy0 + 2, frame, 20), 20) << "the door's frame";
    // The placed objects are textured over their colour, not flat: the crate ahead on the right of the
    // quad (390-440, 195-236) in its boards' yellow with the dark grooves between its planks, the dojo's
    // walls (950-1120, 165-245) in their purple with the mortar between their stones, and the house's roof
    // (740-965, 135-165) in rows of tiles with the dark joints between them.
    const std::array<std::uint8_t, 4> boards{vyr_demo::kColorBox[0], vyr_demo::kColorBox[1], vyr_demo::kColorBox[2],
                                             255},
        grooves{115, 100, 20, 255}, stones{vyr_demo::kColorDojo[0], vyr_demo::kColorDojo[1], vyr_demo::kColorDojo[2],
                                           255},
        mortar{105, 42, 140, 255}, tiles{90, 50, 40, 255}, joints{50, 28, 22, 255};
    EXPECT_GT(territory.Near(390, 195, 440, 236, boards, 20), 400) << "the crate's boards";
    EXPECT_GT(territory.Near(390, 195, 440, 236, grooves, 18), 40) << "the grooves between its planks";
    EXPECT_GT(territory.Near(950, 165, 1120, 245, stones, 20), 6000) << "the dojo's stones";
    EXPECT_GT(territory.Near(950, 165, 1120, 245, mortar, 12), 800) << "the mortar between them";
    EXPECT_GT(territory.Near(740, 135, 965, 165, tiles, 10), 1500) << "the roof's tiles";
    // The joints are dark, so the sky showing through the fading roof moves them most (by 12 in blue on a slow
    // machine); still some 40 from the tiles' red.
    EXPECT_GT(territory.Near(740, 135, 965, 165, joints, 14), 300) << "the joints between them";
}
