// The fight: the monster targeted, struck by the skill and attacked; its fall, its money, its fade, and
// the level the kill brings; then a second monster that follows the avatar as it backs away.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

TEST_F(DemoRoads, Combat)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Combat);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "combat"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_without_fallen.png", {"avatar"}},
             {"shot_death_half.png", {"avatar", "player 0x51"}},
             {"shot_level_2.png", {"avatar", "player 0x51", "npc 0x91", "monster 0x61"}},
             {"shot_notice.png", {"avatar", "player 0x51", "npc 0x91"}},
             {"shot_followed.png", {"monster 0x62"}},
             {"shot_death_end.png", {"avatar", "player 0x51", "npc 0x91"}},
             {"shot_follows.png", {"avatar", "monster 0x62"}},
             {"shot_fallen.png", {"avatar", "player 0x51", "npc 0x91", "monster 0x61"}},
             {"shot_level.png", {"player 0x51", "npc 0x91", "monster 0x61"}},
         })
        ExpectBodiesIn(picture, who);
    // The kill's notices read plainly over the bright sky they stand on.
    for (const char* notice : {"Subes del nivel 12 al 13", "Recoges 250 de kolda"})
        EXPECT_GE(ContrastOf("shot_fallen.png", notice, "CActionNotifyGui"), 100) << notice;
    const std::string log = Output();
    // The road plays the first card, Kael at level 12: the avatar and its name plate are that character.
    EXPECT_NE(log.find("VYR game: avatar Kael level 12 plate Kael"), std::string::npos) << log;
    // The demo data hold every picture the world, its characters and its effects ask for.
    const std::size_t withoutTexture = log.find("the texture find not(");
    EXPECT_EQ(withoutTexture, std::string::npos) << log.substr(withoutTexture == std::string::npos ? 0 : withoutTexture, 400);
    const std::vector<vyr::netpeer::Bytes> targets = peer.GameBodies(4020);
    ASSERT_GE(targets.size(), 1u);
    EXPECT_EQ(targets[0].size(), 7u);
    std::uint32_t target = 0;
    std::memcpy(&target, targets[0].data() + 3, sizeof target);
    EXPECT_EQ(target, 0x61u) << "the monster";
    // The skill follows to its own range (reason 2), which it is already in;
    // then the chase to attack reach (reason 1), asked by each part that
    // takes it up, and the attack begins there.
    const std::vector<vyr::netpeer::Bytes> chases = peer.GameBodies(4036);
    ASSERT_GE(chases.size(), 2u) << Output();
    EXPECT_EQ(chases[0][15], 2) << "for the skill";
    for (std::size_t i = 1; i < chases.size(); ++i) {
        ASSERT_EQ(chases[i].size(), 16u) << i;
        std::memcpy(&target, chases[i].data() + 7, sizeof target);
        EXPECT_EQ(target, 0x61u) << i;
        EXPECT_EQ(chases[i][15], 1) << "to fight: " << i;
    }
    const std::vector<vyr::netpeer::Bytes> begins = peer.GameBodies(4010);
    ASSERT_GE(begins.size(), 1u);
    EXPECT_EQ(begins[0].size(), 4u);
    // "skill 1": one skill request on the monster, with it as the one target.
    const std::vector<vyr::netpeer::Bytes> skills = peer.GameBodies(4244);
    ASSERT_EQ(skills.size(), 1u);
    ASSERT_EQ(skills[0].size(), 56u);
    EXPECT_EQ(skills[0][3], 0) << "the first skill slot";
    std::memcpy(&target, skills[0].data() + 5, sizeof target);
    EXPECT_EQ(target, 0x61u);
    EXPECT_EQ(skills[0][51], 1);
    std::memcpy(&target, skills[0].data() + 52, sizeof target);
    EXPECT_EQ(target, 0x61u);
    // The server's ask for the skill's targets is answered in full.
    const std::vector<vyr::netpeer::Bytes> lists = peer.GameBodies(4044);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].size(), 132u);
    EXPECT_EQ(lists[0][2], 1) << "the byte of the ask, echoed";
    EXPECT_NE(Output().find("VYR script skill 1 used"), std::string::npos);
    // The skill's end tells the server where the avatar stands, the walk's end, turned to the monster;
    // after the skill request and before the chase to attack reach.
    const std::vector<vyr::netpeer::Bytes> positions = peer.GameBodies(4033);
    ASSERT_EQ(positions.size(), 1u);
    ASSERT_EQ(positions[0].size(), 20u);
    const std::array<float, 3> stood = AvatarAt(positions[0], 2);
    EXPECT_NEAR(stood[0], 0.0f, 0.05f);
    EXPECT_NEAR(stood[2], 8.0f * 0.96f, 0.05f);
    _compressedDirection packed{};
    std::memcpy(&packed, positions[0].data() + 14, sizeof packed);
    std::array<float, 3> facing{};
    QelDirectionDecompress(&packed, &facing[0], &facing[1], &facing[2]);
    const float ahead[2] = {3.0f - stood[0], 12.0f - stood[2]};
    const float reach = std::hypot(ahead[0], ahead[1]);
    EXPECT_GT((facing[0] * ahead[0] + facing[2] * ahead[1]) / reach, 0.98f) << "facing the monster";
    const auto sent = [&](const std::string& what, std::size_t from = 0) {
        for (std::size_t i = from; i < m_requests.size(); ++i)
            if (m_requests[i].starts_with("game opcode " + what))
                return i;
        return m_requests.size();
    };
    const std::size_t position = sent("4033");
    EXPECT_LT(sent("4244"), position) << "after the skill request";
    EXPECT_LT(position, sent("4036", sent("4036") + 1)) << "before the chase";

    // The fallen monster's money: once it lies still the automatic battle asks
    // for it, as money, once; the server's answer is told.
    const std::vector<vyr::netpeer::Bytes> koldaPicks = peer.GameBodies(4063);
    ASSERT_EQ(koldaPicks.size(), 1u);
    EXPECT_EQ(koldaPicks[0], (vyr::netpeer::Bytes{0xDF, 0x0F, 0, 0x81, 0, 0, 0}));
    EXPECT_TRUE(peer.GameBodies(4058).empty()) << "no item request";
    EXPECT_NE(Output().find("VYR alarm DST_NOTIFY_GET_KOLDA"), std::string::npos);

    // Half a second into the level-up, its sparks of light rise round the avatar, below the movie's box.
    const PngPicture level(dir + "/shot_level_2.png");
    ASSERT_EQ(level.w, 1280) << "shot_level_2.png";
    ASSERT_EQ(level.h, 720) << "shot_level_2.png";
    EXPECT_GT(level.Bright(525, 418, 762, 580, {230, 230, 140}), 20) << "the level-up's sparks";
    EXPECT_EQ(level.Bright(0, 418, 375, 720, {230, 230, 140}) + level.Bright(875, 418, 1280, 676, {230, 230, 140}), 0)
        << "only round the avatar";
    // The movie's 400 x 80 box centred on the screen shows its gold words over the world, not a flat band.
    EXPECT_GT(level.Bright(440, 320, 840, 400, {250, 200, 100}), 1000) << "the level-up's words";
    EXPECT_LT(level.Near(440, 320, 840, 400, {255, 210, 80, 255}, 6), 400 * 80 / 4) << "no flat band over the avatar";
    // The boss's fall is announced at the territory notice's rate of the height, or above the name plates
    // that stand there, in its own colour.
    const int noticeText = static_cast<int>(720.0f * SUIConfigNotify{}.fTerritoryNotify_YPosRate);
    const PngPicture fallen(dir + "/shot_fallen.png");
    const CRectangle announcement = TextsRect(dir + "/shot_fallen.png", "CTerritoryNotifyGui");
    ASSERT_GT(announcement.bottom, announcement.top) << "the banner's row is in the picture's layout";
    EXPECT_LE(announcement.top, noticeText);
    EXPECT_GT(fallen.Near(440, announcement.top, 840, announcement.top + 40, {0xF3, 0x6A, 0x7C, 255}, 40), 100)
        << "the boss's fall";
    // The server's fainting collapses the monster, then it dies: its body
    // fades from two seconds into its death, seen in the same view lying
    // whole, 3.5 s in, 5 s in and once it has gone.
    EXPECT_NE(log.find("VYR game: monster 0x61 dies"), std::string::npos);
    const auto whole = OnScreen(log, dir, "shot_fallen.png", "monster 0x61");
    const auto half = OnScreen(log, dir, "shot_death_half.png", "monster 0x61");
    const auto fin = OnScreen(log, dir, "shot_death_end.png", "monster 0x61");
    ASSERT_TRUE(whole && half && fin);
    EXPECT_EQ(whole->alpha, 255);
    EXPECT_NEAR(half->alpha, 255 - static_cast<int>(85 * 1.5), 2);
    EXPECT_EQ(fin->alpha, 1);
    EXPECT_FALSE(OnScreen(log, dir, "shot_without_fallen.png", "monster 0x61"));
    const PngPicture middle(dir + "/shot_death_half.png"), almost(dir + "/shot_death_end.png"),
        blank(dir + "/shot_without_fallen.png");
    ASSERT_EQ(blank.w, 1280);
    // The box over the body, below the banner that covers the screen's top third.
    std::vector<double> part;
    int near = 0, far = 0, total = 0;
    for (int y = whole->sy - 100; y < whole->sy + 19; ++y)
        for (int x = whole->sx - 88; x < whole->sx + 88; ++x) {
            const auto c = fallen.At(x, y), m = middle.At(x, y), f = almost.At(x, y), g = blank.At(x, y);
            int difference = 0, peak = 0;
            double towards = 0, length = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                difference += std::abs(c[k] - g[k]);
                peak = std::max(peak, std::abs(f[k] - g[k]));
                towards += double(m[k] - g[k]) * (c[k] - g[k]);
                length += double(c[k] - g[k]) * (c[k] - g[k]);
            }
            ++total;
            near += peak <= 2;
            far = std::max(far, peak);
            if (difference > 60)
                part.push_back(towards / length);
        }
    ASSERT_GT(part.size(), 470u) << "the body lying whole";
    std::nth_element(part.begin(), part.begin() + part.size() / 2, part.end());
    EXPECT_NEAR(part[part.size() / 2], 0.5, 0.1) << "half-way between the body and the ground";
    // Alpha 1 of 255 still blends each of the body's overlapping layers, and
    // each rounds a channel by up to a level.
    EXPECT_GE(near, total * 98 / 100) << "the ground within 2";
    EXPECT_LE(far, 4);
    // The server's class-change notice as a banner centred near the top: 560
    // wide and 110 high on 720 lines, its orange bar down the left edge over
    // nearly all of that height.
    const PngPicture banner(dir + "/shot_notice.png");
    ASSERT_EQ(banner.w, 1280) << "shot_notice.png";
    EXPECT_GT(banner.Near(361, 120, 365, 340, {238, 133, 22, 255}, 16), 4 * 104) << "the banner's bar";
    EXPECT_GT(banner.Near(377, 120, 527, 340, {255, 170, 50, 255}, 40), 60) << "its orange title";

    // The second monster: the server's follow sends it after the avatar backing away; it stops within its
    // 2 units. Backing away again, the client sends it after the avatar by itself: the server has said
    // nothing since, the monster still follows.
    const std::size_t follows = log.find("VYR game: monster 0x62 follows");
    ASSERT_NE(follows, std::string::npos) << log;
    const std::size_t reaches = log.find("VYR game: monster 0x62 stops following", follows);
    ASSERT_NE(reaches, std::string::npos);
    EXPECT_NE(log.find("VYR game: monster 0x62 follows", reaches), std::string::npos) << "followed again";
    const auto followerFar = OnScreen(log, dir, "shot_follows.png", "monster 0x62");
    const auto followerNear = OnScreen(log, dir, "shot_followed.png", "monster 0x62");
    const auto avatarFar = OnScreen(log, dir, "shot_follows.png", "avatar");
    const auto avatarNear = OnScreen(log, dir, "shot_followed.png", "avatar");
    ASSERT_TRUE(followerFar && followerNear && avatarFar && avatarNear);
    EXPECT_GT(std::hypot(followerFar->x - avatarFar->x, followerFar->z - avatarFar->z), 8.0f)
        << "where it stood";
    EXPECT_LT(std::hypot(followerNear->x - avatarNear->x, followerNear->z - avatarNear->z), 2.5f)
        << "within its range";
    // On the pictures: its figure's cloth where it stands, in a box narrow enough to leave out the avatar
    // beside it, and drawn nearer the avatar once it has followed.
    const PngPicture following(dir + "/shot_follows.png"), followed(dir + "/shot_followed.png");
    ASSERT_EQ(following.w, 1280) << "shot_follows.png";
    ASSERT_EQ(followed.w, 1280) << "shot_followed.png";
    // The avatar wears the same cloth: its own columns are left out.
    const auto cloth = [](const PngPicture& png, const SInScreen& p, const SInScreen& avatar) {
        const auto& look = vyr_demo::kDemoLook;
        int n = 0;
        for (int x = p.sx - 25; x < p.sx + 25; ++x) {
            if (std::abs(x - avatar.sx) < 50)
                continue;
            const int y0 = p.sy - 160, y1 = p.sy + 5;
            n += png.Cloth(x, y0, x + 2, y1, look.top, 40) + png.Cloth(x, y0, x + 2, y1, Shaded(look.top), 40) +
                 png.Cloth(x, y0, x + 2, y1, look.legs, 25) + png.Cloth(x, y0, x + 2, y1, Shaded(look.legs), 25);
        }
        return n;
    };
    const int farDrawn = cloth(following, *followerFar, *avatarFar);
    const int nearDrawn = cloth(followed, *followerNear, *avatarNear);
    EXPECT_GT(farDrawn, 150) << "the monster where it stood";
    EXPECT_GT(nearDrawn, 150) << "the monster beside the avatar";
    EXPECT_LT(std::hypot(followerNear->sx - avatarNear->sx, followerNear->sy - avatarNear->sy),
              0.75 * std::hypot(followerFar->sx - avatarFar->sx, followerFar->sy - avatarFar->sy))
        << "drawn nearer the avatar";
    EXPECT_GT(nearDrawn, farDrawn) << "and larger, nearer the camera";

    // The other player and the monster came, and both are deleted once their fades end.
    const std::size_t arrive = log.find("VYR game: players 1 monsters 1");
    EXPECT_NE(arrive, std::string::npos);
    EXPECT_NE(log.find("VYR game: players 0 monsters 0", arrive), std::string::npos)
        << "both are deleted once their fades end";
}
