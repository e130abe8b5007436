// The guild road: the invitation's box naming the guild, the answer the chat
// server read, the members the guild tab lists once joined, and the notice
// the server changed, and, with the touch routes off, the guild's banker:
// his uniform window, whose preview wears the guild's uniform in the colour
// picked until the window closes, then his warehouse: its opening, an item
// stored and taken back, and its end; then the friend list, a friend picked as community
// target and moved to the black list; then the desktop community window's
// guild page and the emblem maker's change, sent and shown on the page.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

#include "presentation/character/QelPLPalette.h"

#include <array>
#include <set>
#include <tuple>

TEST_F(DemoRoads, Guild)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Guild);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "guild"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_guild_page.png", {"avatar", "npc 0x91"}},
             {"shot_guild_closed.png", {"avatar", "npc 0x91"}},
             {"shot_guild_warehouse_closed.png", {"avatar", "npc 0x91"}},
             {"shot_guild_emblem.png", {"avatar", "npc 0x91"}},
             {"shot_guild_blocked.png", {"avatar", "npc 0x91"}},
             {"shot_guild_uniform_closed.png", {"avatar", "npc 0x91", "npc 0x1400"}},
             {"shot_guild_page_closed.png", {"avatar", "npc 0x91"}},
             {"shot_guild_target.png", {"avatar", "npc 0x91"}},
             {"shot_guild_emblem_done.png", {"avatar", "npc 0x91"}},
             {"shot_guild_friends_closed.png", {"avatar", "npc 0x91"}},
             {"shot_guild_friends.png", {"avatar", "npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    // The invitation's question, its text naming the guild, with its two answers.
    const PngPicture invitation(dir + "/shot_guild_invitation.png");
    ASSERT_EQ(invitation.w, 1280) << "shot_guild_invitation.png";
    ASSERT_EQ(invitation.h, 720) << "shot_guild_invitation.png";
    EXPECT_GT(invitation.Bright(388, 281, 678, 311, {220, 220, 220}), 200) << "the question";
    EXPECT_GT(invitation.Near(418, 406, 638, 451, {236, 130, 20, 255}, 40), 5000) << "its Aceptar";
    EXPECT_GT(invitation.Bright(723, 416, 823, 441, {220, 220, 220}), 100) << "its Cancelar";
    // The answer the chat server read: one acceptance (0) of 3 bytes.
    const std::vector<vyr::netpeer::Bytes> replies = peer.ChatBodies(6012);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], (vyr::netpeer::Bytes{0x7C, 0x17, 0}));
    // Joined: the guild tab marked, the guild's four members one to a card.
    // The chosen tab's mark: a brown rim round a face darker still.
    const std::array<std::uint8_t, 4> tab{80, 53, 15, 255};
    const PngPicture members(dir + "/shot_guild_members.png");
    ASSERT_EQ(members.w, 1280) << "shot_guild_members.png";
    ASSERT_EQ(members.h, 720) << "shot_guild_members.png";
    EXPECT_GT(members.Near(640, 106, 830, 116, tab, 10), 190 * 10 * 6 / 10) << "the guild tab marked";
    EXPECT_GT(members.Near(630, 96, 850, 136, {78, 51, 17, 255}, 10), 300) << "and its rim";
    // The avatar's own card says the level its portrait does.
    {
        std::string level, card;
        for (const gui::CTextLayout::SLine& l :
             gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_guild_members.png"))) {
            if (l.window == "CHpGui" && l.box == "sttLevel")
                level = l.text;
            if (l.window == "CMovilSocialGui" && l.text.find("Nv ") != std::string::npos && card.empty())
                card = l.text;
        }
        ASSERT_FALSE(level.empty());
        EXPECT_NE(card.find("Nv " + level + " "), std::string::npos) << card << " for level " << level;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(members.Bright(226, 188 + 88 * i, 428, 212 + 88 * i, {150, 150, 150}), 60) << "member " << i;
    EXPECT_GT(members.Near(650, 480, 1088, 508, {255, 205, 130, 255}, 40), 150) << "the notice";
    // The changed notice stands where the first stood.
    const PngPicture noticeText(dir + "/shot_guild_notice.png");
    ASSERT_EQ(noticeText.w, 1280) << "shot_guild_notice.png";
    ASSERT_EQ(noticeText.h, 720) << "shot_guild_notice.png";
    EXPECT_GT(noticeText.Near(650, 480, 1088, 508, {255, 205, 130, 255}, 40), 150) << "the new notice";
    EXPECT_GT(members.Different(noticeText, 650, 480, 1088, 508), 100) << "another text";
    // The scene before the guild warehouse opens, to tell its pages from.
    const PngPicture shut(dir + "/shot_guild_closed.png");
    ASSERT_EQ(shut.w, 1280) << "shot_guild_closed.png";
    ASSERT_EQ(shut.h, 720) << "shot_guild_closed.png";
    // The banker's uniform window, at the row's head: its preview (the avatar from the waist up in `coat`)
    // and its palette's four rows, under their covers while no uniform lies in the slot.
    const int coat[4] = {160, 235, 235, 300}, rows[4] = {175, 450, 325, 520};
    auto png = [&](const char* name) {
        PngPicture p(dir + "/" + name);
        EXPECT_EQ(p.w, 1280) << name;
        EXPECT_EQ(p.h, 720) << name;
        return p;
    };
    const PngPicture uniform = png("shot_guild_uniform.png");
    const PngPicture stall = png("shot_guild_uniform_stall.png");
    const PngPicture color = png("shot_guild_uniform_color.png");
    const PngPicture question = png("shot_guild_uniform_question.png");
    const PngPicture again = png("shot_guild_uniform_again.png");
    for (const PngPicture* p : {&uniform, &stall, &color, &question, &again})
        ASSERT_TRUE(p->w == 1280 && p->h == 720);
    // The coat's cloth lit and in the shade, white until a colour is picked.
    auto cloth = [&](const PngPicture& p, std::array<std::uint8_t, 4> lit) {
        const std::array<std::uint8_t, 4> shade{static_cast<std::uint8_t>(lit[0] * 5 / 8),
                                                static_cast<std::uint8_t>(lit[1] * 5 / 8),
                                                static_cast<std::uint8_t>(lit[2] * 5 / 8), 255};
        return p.Near(coat[0], coat[1], coat[2], coat[3], lit, 12) +
               p.Near(coat[0], coat[1], coat[2], coat[3], shade, 12);
    };
    const std::array<std::uint8_t, 4> white{235, 235, 235, 255};
    EXPECT_LT(cloth(uniform, white), 50) << "the avatar's own jacket before";
    // The guild's uniform of 32 colours in the slot: the preview wears it, and all four rows are offered.
    EXPECT_GT(cloth(stall, white), 1500) << "the uniform's white cloth";
    EXPECT_GT(stall.Different(uniform, coat[0], coat[1], coat[2], coat[3]), 1500) << "over the jacket";
    EXPECT_GT(stall.Different(uniform, rows[0], rows[1], rows[2], rows[3], 8), 5000) << "the rows uncovered";
    // Uncovered, the palette shows its 32 swatches, each cell in the uniform palette's colour of its index.
    {
        const CQelPLPalette palette;
        std::set<std::array<int, 3>> shown;
        for (int cell = 0; cell < 32; ++cell) {
            const std::array<int, 3> at = stall.At(rows[0] + 9 + 19 * (cell % 8), rows[1] + 9 + 19 * (cell / 8));
            shown.insert(at);
            const unsigned int want = palette.GetColor(PALETTETYPE_DOGI, static_cast<unsigned int>(cell));
            const std::array<int, 3> rgb{static_cast<int>(want & 0xFF), static_cast<int>(want >> 8 & 0xFF),
                                         static_cast<int>(want >> 16 & 0xFF)};
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(at[static_cast<std::size_t>(c)], rgb[static_cast<std::size_t>(c)], 12) << "cell " << cell;
        }
        EXPECT_GE(shown.size(), 32u) << "distinct colours in the palette";
    }
    // The last row's third cell: the palette's colour 26 (172, 66, 0) on the white cloth.
    const std::array<std::uint8_t, 4> painted{172 * 235 / 255, 66 * 235 / 255, 0, 255};
    EXPECT_GT(cloth(color, painted), 1500) << "the coat in the picked colour";
    EXPECT_GT(color.Different(stall, coat[0], coat[1], coat[2], coat[3]), 1500) << "the colour changed the preview";
    // OK asks the question, which no request follows: the server has none for a uniform's colour.
    EXPECT_GT(question.Bright(388, 281, 678, 311, {220, 220, 220}), 200) << "the question";
    EXPECT_LT(color.Bright(388, 281, 678, 311, {220, 220, 220}), 50);
    // The window's X took the uniform off the preview: the next visit shows the jacket, as the first did.
    const std::array<std::uint8_t, 4> jacket = vyr_demo::kDemoLook.top;
    EXPECT_GT(cloth(uniform, jacket), 1500) << "the jacket at first";
    EXPECT_GT(cloth(again, jacket), cloth(uniform, jacket) * 9 / 10) << "the jacket again";
    EXPECT_LT(cloth(again, painted), 50);
    EXPECT_LT(again.Different(uniform, rows[0], rows[1], rows[2], rows[3], 8), 40) << "the rows covered again";
    // Between the visits the window was gone, and after them the banker's menu stands as it first did.
    const PngPicture withoutWindow = png("shot_guild_uniform_closed.png");
    EXPECT_GT(withoutWindow.Different(color, 40, 120, 355, 550), 20000) << "the window closed";
    const PngPicture banker = png("shot_guild_banker.png");
    const PngPicture bankerAgain = png("shot_guild_banker_again.png");
    for (const PngPicture* p : {&withoutWindow, &banker, &bankerAgain})
        ASSERT_TRUE(p->w == 1280 && p->h == 720);
    EXPECT_LT(bankerAgain.Different(banker, 660, 390, 1195, 685), 300) << "the banker's menu again";
    // The banker's guild warehouse entry asked the game server to open it at him (0x1400).
    const std::vector<vyr::netpeer::Bytes> openings = peer.GameBodies(4146);
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0], (vyr::netpeer::Bytes{0x32, 0x10, 0x00, 0x14, 0x00, 0x00}));
    // Opened: the first page with the guild's kolda, its ring in the first slot and its potions in the sixth.
    // The bar and its pages, the friend list and the community window stand in the row of regular windows,
    // `top` down.
    const int top = 115;
    const PngPicture storage(dir + "/shot_guild_warehouse.png");
    ASSERT_EQ(storage.w, 1280) << "shot_guild_warehouse.png";
    ASSERT_EQ(storage.h, 720) << "shot_guild_warehouse.png";
    EXPECT_GT(storage.Bright(93, top + 71, 175, top + 85, {200, 200, 200}), 20) << "1200 kolda";
    // All three pages whole on the screen, each with its title: the second, with no room under the first,
    // beside the third.
    for (const char* title : {"Almac\u00E9n del gremio 1", "Almac\u00E9n del gremio 2", "Almac\u00E9n del gremio 3"})
        EXPECT_GT(ContrastOf("shot_guild_warehouse.png", title), 40) << title;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_guild_warehouse.png")))
        if (l.window == "CGuildWarehouseGui") {
            EXPECT_TRUE(l.rect.left >= 0 && l.rect.top >= 0 && l.rect.right <= 1280 && l.rect.bottom <= 720)
                << BoxText(l) << " on the screen";
        }
    // The kolda's field shows the coin at its left (a flat block once), and the bar's fourth button every
    // page's leaves fanned on its face.
    EXPECT_GT(storage.Near(56, top + 69, 76, top + 89, {245, 200, 60, 255}, 30), 70) << "the kolda's coin";
    EXPECT_GE(LikeTheDrawing(storage, 56, top + 69, 76, top + 89, {245, 200, 60}, "PicGuildKolda"), 0.7)
        << "its round";
    EXPECT_GT(storage.Bright(144, top + 4, 176, top + 26, {220, 220, 220}), 60) << "every page's leaves";
    EXPECT_GE(LikeTheDrawing(storage, 144, top + 4, 176, top + 26, {242, 242, 238}, "PicWarehouseAll"), 0.7)
        << "fanned";
    // By their colours, beyond what the scene showed there before: any page, full or empty, differs from it.
    const std::array<std::uint8_t, 4> ring{240, 190, 60, 255}, potion{201, 35, 46, 255};
    EXPECT_GT(storage.Near(56, top + 96, 88, top + 128, ring, 40),
              shut.Near(56, top + 96, 88, top + 128, ring, 40) + 100)
        << "the ring";
    EXPECT_GT(storage.Near(96, top + 136, 128, top + 168, potion, 30),
              shut.Near(96, top + 136, 128, top + 168, potion, 30) + 100)
        << "the potions";
    // The bag's potions dropped on the second slot: the move the game server read, and the slot that took them.
    const std::vector<vyr::netpeer::Bytes> kept = peer.GameBodies(4147);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], (vyr::netpeer::Bytes{0x33, 0x10, 0x00, 0x14, 0x00, 0x00, 1, 0, 12, 1}));
    const PngPicture saved(dir + "/shot_guild_stored.png");
    ASSERT_EQ(saved.w, 1280) << "shot_guild_stored.png";
    ASSERT_EQ(saved.h, 720) << "shot_guild_stored.png";
    EXPECT_GT(saved.Different(storage, 96, top + 96, 128, top + 128), 60) << "the potions in the second slot";
    // Their right click sent them back to the main bag's first slot, which the later roads use.
    EXPECT_EQ(kept[1], (vyr::netpeer::Bytes{0x33, 0x10, 0x00, 0x14, 0x00, 0x00, 12, 1, 1, 0}));
    const PngPicture returned(dir + "/shot_guild_returned.png");
    ASSERT_EQ(returned.w, 1280) << "shot_guild_returned.png";
    ASSERT_EQ(returned.h, 720) << "shot_guild_returned.png";
    EXPECT_GT(returned.Different(saved, 96, top + 96, 128, top + 128), 60) << "the second slot empty again";
    // The bar's X ended the visit: its pages and the bags are gone.
    ASSERT_EQ(peer.GameBodies(4149).size(), 1u);
    const PngPicture fin(dir + "/shot_guild_warehouse_closed.png");
    ASSERT_EQ(fin.w, 1280) << "shot_guild_warehouse_closed.png";
    ASSERT_EQ(fin.h, 720) << "shot_guild_warehouse_closed.png";
    EXPECT_GT(fin.Different(saved, 40, top + 90, 220, top + 400), 5000) << "the pages closed";
    // The friend list: Lia online on the first row with her level, Bo offline below.
    const PngPicture friends(dir + "/shot_guild_friends.png");
    ASSERT_EQ(friends.w, 1280) << "shot_guild_friends.png";
    ASSERT_EQ(friends.h, 720) << "shot_guild_friends.png";
    EXPECT_GT(friends.Bright(75, top + 100, 100, top + 114, {150, 150, 150}), 8) << "Lia";
    EXPECT_GT(friends.Bright(180, top + 100, 200, top + 114, {150, 150, 150}), 4) << "her level";
    EXPECT_GT(friends.Bright(75, top + 123, 100, top + 137, {120, 120, 120}), 4) << "Bo";
    EXPECT_GT(friends.Bright(75, top + 100, 100, top + 114, {200, 200, 200}),
              friends.Bright(75, top + 123, 100, top + 137, {200, 200, 200}))
        << "Lia white, online; Bo grey, offline";
    // Bo's channel column says he is away in a word its width holds.
    bool absent = false;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_guild_friends.png")))
        absent = absent || (l.window == "CFriendListGui" && l.text == "Ausente");
    EXPECT_TRUE(absent) << "the offline friend's channel, whole";
    // Her row picked: the community target's plate names her at the top.
    const PngPicture target(dir + "/shot_guild_target.png");
    ASSERT_EQ(target.w, 1280) << "shot_guild_target.png";
    ASSERT_EQ(target.h, 720) << "shot_guild_target.png";
    EXPECT_GT(target.Different(friends, 555, 3, 725, 45), 2000) << "the target plate";
    EXPECT_GT(target.Bright(561, 8, 598, 22, {150, 150, 150}), 8) << "her name on it";
    // The block moved her: the request the chat server read carries her character id.
    const std::vector<vyr::netpeer::Bytes> locks = peer.ChatBodies(6020);
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(vyr::netpeer::Bytes(locks[0].begin(), locks[0].begin() + 6),
              (vyr::netpeer::Bytes{0x84, 0x17, 0x73, 0x01, 0x00, 0x00}));
    // The black list's tab: Zed and Lia, and the plate gone with her.
    const PngPicture blocked(dir + "/shot_guild_blocked.png");
    ASSERT_EQ(blocked.w, 1280) << "shot_guild_blocked.png";
    ASSERT_EQ(blocked.h, 720) << "shot_guild_blocked.png";
    EXPECT_GT(blocked.Bright(75, top + 100, 100, top + 114, {120, 120, 120}), 4) << "Zed";
    EXPECT_GT(blocked.Bright(75, top + 123, 100, top + 137, {120, 120, 120}), 4) << "Lia";
    EXPECT_GT(blocked.Different(target, 555, 3, 725, 45), 2000) << "no community target";
    const PngPicture withoutFriends(dir + "/shot_guild_friends_closed.png");
    ASSERT_EQ(withoutFriends.w, 1280) << "shot_guild_friends_closed.png";
    ASSERT_EQ(withoutFriends.h, 720) << "shot_guild_friends_closed.png";
    EXPECT_GT(withoutFriends.Different(blocked, 40, top + 60, 350, top + 430), 5000) << "the list closed";
    // "G", with the touch routes off: the desktop community window at the row's
    // head, (37, 115), on its guild page, the four members one to a row, "3/4" online and the notice.
    const PngPicture page(dir + "/shot_guild_page.png");
    ASSERT_EQ(page.w, 1280) << "shot_guild_page.png";
    ASSERT_EQ(page.h, 720) << "shot_guild_page.png";
    EXPECT_GT(page.Different(withoutFriends, 40, top, 350, top + 490), 20000) << "the community window";
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(page.Bright(75, top + 154 + 23 * i, 140, top + 169 + 23 * i, {110, 80, 0}), 15) << "member " << i;
    EXPECT_GT(page.Bright(280, top + 335, 310, top + 350, {110, 110, 110}), 8) << "3/4";
    EXPECT_GT(page.Near(58, top + 386, 210, top + 402, {208, 182, 11, 255}, 50), 60) << "the notice";
    // Its buttons at the foot say theirs in a word (flat blocks once), and the online count has its person.
    for (const auto& [x, picture, word] :
         {std::tuple{53, "PicGuildNotice", "Aviso"}, std::tuple{214, "PicGuildDojo", "Dojo"},
          std::tuple{277, "PicGuildLeave", "Dejar"}}) {
        EXPECT_GT(page.Bright(x, top + 461, x + 62, top + 483, {220, 220, 220}), 25) << word;
        EXPECT_GE(LikeTheDrawing(page, x, top + 461, x + 62, top + 483, {242, 242, 238}, picture), 0.7)
            << word << ": its letters";
    }
    EXPECT_GE(LikeTheDrawing(page, 314, top + 333, 336, top + 357, {150, 170, 210}, "PicHumanShape"), 0.7)
        << "the online members' person";
    // The emblem maker over the page: the shield and the band picked, the mark
    // painted with the palette's third colour in the preview.
    const PngPicture emblem(dir + "/shot_guild_emblem.png");
    ASSERT_EQ(emblem.w, 1280) << "shot_guild_emblem.png";
    ASSERT_EQ(emblem.h, 720) << "shot_guild_emblem.png";
    EXPECT_GT(emblem.Different(page, 67, top + 128, 329, top + 450), 12000) << "the emblem maker";
    EXPECT_GT(emblem.Different(page, 85, top + 345, 140, top + 400), 1000) << "its preview";
    // Its rows' steppers and the uniform's point their way, where flat blocks stood.
    struct Step {
        const PngPicture* png;
        int x, y, side;
        const char* picture;
    };
    for (const Step& p :
         {Step{&emblem, 92, top + 211, 20, "PicListPrev"}, Step{&emblem, 279, top + 211, 20, "PicListNext"},
          Step{&emblem, 92, top + 251, 20, "PicListPrev"}, Step{&emblem, 279, top + 251, 20, "PicListNext"},
          Step{&uniform, 97, 365, 24, "PicArrowLeft"}, Step{&uniform, 273, 365, 24, "PicArrowRight"}})
        EXPECT_GE(LikeTheDrawing(*p.png, p.x, p.y, p.x + p.side, p.y + p.side, {242, 242, 238}, p.picture), 0.7)
            << p.picture << " at " << p.x << ", " << p.y;
    // The colour row's targets name the part they paint; the mark's, chosen, stands down.
    for (const int x : {164, 214, 264})
        EXPECT_GT(emblem.Bright(x, top + 308, x + 46, top + 326, {150, 150, 150}), 20) << "the target's name at " << x;
    EXPECT_GT(emblem.Near(164, top + 308, 210, top + 326, {30, 120, 190, 255}, 20), 46 * 18 / 2)
        << "the mark's, chosen";
    EXPECT_LT(emblem.Near(214, top + 308, 310, top + 326, {30, 120, 190, 255}, 20), 20) << "the others not";
    // OK asked the game server to change the emblem to those parts and colours.
    const std::vector<vyr::netpeer::Bytes> marks = peer.GameBodies(4152);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0], (vyr::netpeer::Bytes{0x38, 0x10, 0, 2, 0, 0, 0, 0}));
    EXPECT_TRUE(peer.GameBodies(4151).empty()) << "the guild had an emblem: a change, not a creation";
    // The server's answer: the maker gone and the new emblem on the page.
    const PngPicture done(dir + "/shot_guild_emblem_done.png");
    ASSERT_EQ(done.w, 1280) << "shot_guild_emblem_done.png";
    ASSERT_EQ(done.h, 720) << "shot_guild_emblem_done.png";
    EXPECT_GT(done.Different(emblem, 67, top + 128, 329, top + 450), 5000) << "the maker closed";
    EXPECT_GT(done.Different(page, 48, top + 60, 112, top + 124), 500) << "the new emblem on the page";
    // Its X closed the window.
    const PngPicture closed(dir + "/shot_guild_page_closed.png");
    ASSERT_EQ(closed.w, 1280) << "shot_guild_page_closed.png";
    ASSERT_EQ(closed.h, 720) << "shot_guild_page_closed.png";
    EXPECT_GT(closed.Different(page, 40, top, 350, top + 490), 20000) << "the window closed";
}
