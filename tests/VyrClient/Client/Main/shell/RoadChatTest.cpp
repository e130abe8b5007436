// A game master's chat, the chat bar, and the quest giver's broadcast.
#include <algorithm>

#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

TEST_F(DemoRoads, Chat)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Talk);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "chat"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_chat_lines.png", {"npc 0x91"}},
             {"shot_gm_closed.png", {"avatar", "npc 0x91"}},
             {"shot_gm.png", {"avatar", "npc 0x91"}},
             {"shot_broadcast.png", {"npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    // A game master's chat: the client accepts it and answers both of the game
    // master's lines with 300; the player's line goes to the game master as
    // typed. The window below the HP panel shows the greeting and the reply in
    // the game master's gold (0x47DBFF, red in the low byte as every text
    // colour) round the player's own line, on its dark back.
    const auto chatAnswer = [](const vyr::netpeer::Bytes& body) {
        return std::pair{body[2] | body[3] << 8, body[4] | body[5] << 8 | body[6] << 16 | body[7] << 24};
    };
    // The world entry asked for the chat server's key once and logged the chat connection in with it.
    const std::vector<std::string> requests = peer.Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "game UG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ"), 1);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "chat UT_ENTER_CHAT"), 1);
    const std::vector<vyr::netpeer::Bytes> accepted = peer.ChatBodies(6033);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(chatAnswer(accepted[0]), std::pair(300, 0x900));
    const std::vector<vyr::netpeer::Bytes> heard = peer.ChatBodies(6036);
    ASSERT_EQ(heard.size(), 2u);
    for (const auto& body : heard)
        EXPECT_EQ(chatAnswer(body), std::pair(300, 0x900));
    const std::vector<vyr::netpeer::Bytes> said = peer.ChatBodies(6034);
    ASSERT_EQ(said.size(), 1u);
    ASSERT_EQ(said[0].size(), 522u);
    EXPECT_EQ(said[0][2] | said[0][3] << 8, 0x900);
    const std::u16string line = u"Me he quedado atascado";
    ASSERT_EQ(said[0][6] | said[0][7] << 8, static_cast<int>(line.size()));
    for (std::size_t i = 0; i <= line.size(); ++i)
        EXPECT_EQ(said[0][8 + 2 * i] | said[0][9 + 2 * i] << 8, i < line.size() ? line[i] : 0) << i;
    const PngPicture gm(dir + "/shot_gm.png");
    ASSERT_EQ(gm.w, 1280) << "shot_gm.png";
    ASSERT_EQ(gm.h, 720) << "shot_gm.png";
    const std::array<std::uint8_t, 4> gmGold{0xFF, 0xDB, 0x47, 255};
    EXPECT_GT(gm.Near(30, 250, 280, 450, {30, 38, 64, 255}, 24), 250 * 200 * 9 / 10) << "the conversation's back";
    const int firstRow = gm.Near(30, 160, 280, 176, gmGold, 60);
    const int secondRow = gm.Near(30, 177, 280, 192, gmGold, 60);
    const int thirdRow = gm.Near(30, 193, 280, 208, gmGold, 60);
    EXPECT_GT(firstRow, 100) << "the greeting in the game master's gold";
    EXPECT_LT(secondRow, firstRow / 10) << "the player's line is not";
    EXPECT_GT(thirdRow, 100) << "the reply";
    EXPECT_GT(gm.Bright(30, 177, 280, 192, {200, 200, 200}), 60) << "the player's line";
    const PngPicture after(dir + "/shot_gm_closed.png");
    ASSERT_EQ(after.h, 720) << "shot_gm_closed.png";
    EXPECT_LT(after.Near(30, 250, 280, 450, {30, 38, 64, 255}, 6), 1000) << "the chat closed when it ended";

    // The chat: Return opened the touch bar and the typed line went to the chat
    // server as said; its echo and Bea's answer stand in white at the foot of
    // the output window inside the panel, under the system lines in violet;
    // folded, the window keeps them above the strip. The panel stands 8 pixels over the screen's foot,
    // beside the party's strip and panels at the screen's left edge (at 233, 152: the members' panels are
    // drawn half again their size, to 225), its filter tabs 14
    // pixels down, its output window from 256 pixels down to 16 over its foot.
    const std::vector<vyr::netpeer::Bytes> chatSaid = peer.ChatBodies(6002);
    ASSERT_EQ(chatSaid.size(), 1u);
    const std::u16string chatLine = u"\u00A1Hola a todos!";
    ASSERT_EQ(chatSaid[0].size(), 4 + 2 * chatLine.size());
    for (std::size_t i = 0; i < chatLine.size(); ++i)
        EXPECT_EQ(chatSaid[0][4 + 2 * i] | chatSaid[0][5 + 2 * i] << 8, chatLine[i]) << i;
    const PngPicture open(dir + "/shot_chat.png");
    ASSERT_EQ(open.w, 1280) << "shot_chat.png";
    ASSERT_EQ(open.h, 720) << "shot_chat.png";
    EXPECT_GT(open.Near(60, 162, 1000, 222, {40, 46, 70, 255}, 12), 5 * 128 * 56 / 2) << "the filter tabs";
    // Between the members' panels and the open panel the world shows: none of the panel's dark back.
    EXPECT_LT(open.Near(226, 280, 232, 420, {18, 29, 35, 255}, 12), 20) << "the panel beside the members' panels";
    EXPECT_GT(open.Near(240, 280, 246, 420, {18, 29, 35, 255}, 12), 6 * 140 / 2) << "its back right of them";
    EXPECT_GE(TextsRect(dir + "/shot_chat.png", "CChatGui").left, 225) << "its texts clear of them";
    EXPECT_GT(open.Bright(64, 408, 700, 696, {235, 235, 235}), 600) << "the two said lines in white";
    EXPECT_GT(open.Near(64, 408, 700, 696, {255, 119, 153, 255}, 40), 300) << "the system lines";
    const auto topRow = [&](auto&& has) {
        for (int y = 408; y < 696; ++y)
            if (has(y))
                return y;
        return 696;
    };
    EXPECT_LT(topRow([&](int y) {
                  return open.Near(64, y, 700, y + 1, {255, 119, 153, 255}, 40) > 0;
              }),
              topRow([&](int y) {
                  return open.Bright(64, y, 700, y + 1, {235, 235, 235}) > 0;
              }))
        << "above the said lines";
    const PngPicture folded(dir + "/shot_chat_lines.png");
    ASSERT_EQ(folded.w, 1280) << "shot_chat_lines.png";
    ASSERT_EQ(folded.h, 720) << "shot_chat_lines.png";
    EXPECT_LT(folded.Near(60, 162, 1000, 222, {40, 46, 70, 255}, 12), 500) << "the bar folded";
    // Folded, the strip is back at the screen's foot with the said lines above it, not at the
    // top left where the open bar's top was, over the HP panel.
    EXPECT_GT(folded.Bright(10, 552, 470, 702, {235, 235, 235}), after.Bright(10, 552, 470, 702, {235, 235, 235}) + 600)
        << "the said lines above the strip";

    // Two seconds later the quest giver's broadcast: its picture right of
    // centre (the head's skin), the camp's notice in the text left of it.
    const PngPicture broadcast(dir + "/shot_broadcast.png");
    ASSERT_EQ(broadcast.w, 1280) << "shot_broadcast.png";
    ASSERT_EQ(broadcast.h, 720) << "shot_broadcast.png";
    EXPECT_GT(broadcast.Near(793, 216, 993, 336, {224, 180, 140, 255}, 12), 3000) << "the speaker's picture";
    EXPECT_LT(folded.Near(793, 216, 993, 336, {224, 180, 140, 255}, 12), 100) << "not there before";
    // The speaker's name at the picture's foot, light letters on its dark plate.
    EXPECT_GT(broadcast.Near(852, 448, 986, 468, {16, 20, 34, 255}, 30), 134 * 20 / 2) << "the name's plate";
    EXPECT_GT(broadcast.Bright(852, 448, 986, 468, {150, 150, 150}), 30) << "the speaker's name";
    // Short of the avatar's balloon to the right of it.
    EXPECT_GT(broadcast.Bright(464, 271, 580, 311, {200, 200, 200}), 120) << "the broadcast's text";
    // On its balloon's dark plate, not bare over the world and the avatar's head.
    EXPECT_GE(ContrastOf("shot_broadcast.png", "\u00A1Atenci\u00F3n, campamento! Se acerca una", "CBroadCastGui"), 100);
    EXPECT_GT(broadcast.Near(470, 272, 760, 316, {16, 20, 34, 255}, 30), 290 * 44 / 2) << "the balloon's plate";
}
