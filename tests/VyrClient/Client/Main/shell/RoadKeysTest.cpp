// Escape and Return as the dialogs take them: the chat's input line, the escape menu over the
// other windows, the cash shop's buy panel.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <map>

TEST_F(DemoRoads, Keys)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::CashShop);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "keys"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_keys_menu.png", {"npc 0x91"}},
             {"shot_keys_menu_bags.png", {"npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    // Each window the picture's layout shows, with the last place it is painted at.
    const auto windows = [this](const std::string& png) {
        std::map<std::string, int> shown;
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + png)))
            shown[l.window] = std::max(shown[l.window], l.order);
        return shown;
    };
    // The bar's input line and its "Enviar", from the chat's layout.
    const auto barOpen = [this](const std::string& png) {
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + png)))
            if (l.window == "CChatGui" && l.text == "Enviar")
                return true;
        return false;
    };
    const PngPicture chat(dir + "/shot_keys_chat.png"), chatMenu(dir + "/shot_keys_chat_menu.png"),
        bags(dir + "/shot_keys_menu_bags.png"), menu(dir + "/shot_keys_menu.png"),
        buy(dir + "/shot_keys_buy.png");
    for (const PngPicture* png : {&chat, &chatMenu, &bags, &menu, &buy}) {
        ASSERT_EQ(png->w, 1280);
        ASSERT_EQ(png->h, 720);
    }
    // Escape in the chat's input line gave up the keyboard only: the bar open, no menu, and the panel's
    // dark back where the menu would stand.
    EXPECT_TRUE(barOpen("shot_keys_chat.png"));
    EXPECT_EQ(windows("shot_keys_chat.png").count("CESCMenuGui"), 0u) << "the chat used that escape";
    const std::array<std::uint8_t, 4> menuBackground{18, 22, 34, 255}, menuStripe{255, 170, 50, 255};
    EXPECT_LT(chat.Near(400, 94, 880, 97, menuStripe, 20), 100) << "no menu's top line";
    // The next Escape opened the menu, over the bar: painted after it, its top line and back drawn.
    std::map<std::string, int> withMenu = windows("shot_keys_chat_menu.png");
    ASSERT_EQ(withMenu.count("CESCMenuGui"), 1u);
    EXPECT_TRUE(barOpen("shot_keys_chat_menu.png")) << "escape does not close the chat";
    EXPECT_GT(withMenu["CESCMenuGui"], withMenu["CChatGui"]) << "the menu over the bar";
    EXPECT_GT(chatMenu.Near(400, 94, 880, 97, menuStripe, 20), 480 * 3 * 8 / 10) << "the menu's top line";
    EXPECT_GT(chatMenu.Near(410, 600, 870, 620, menuBackground, 16), 460 * 20 * 8 / 10) << "the menu's back";
    // The bags opened under the menu open beneath it; the next Escape closed them and left the menu.
    std::map<std::string, int> low = windows("shot_keys_menu_bags.png");
    ASSERT_EQ(low.count("CBasicBagGui"), 1u);
    ASSERT_EQ(low.count("CESCMenuGui"), 1u);
    EXPECT_GT(low["CESCMenuGui"], low["CBasicBagGui"]) << "the menu stands over every window";
    std::map<std::string, int> withoutBags = windows("shot_keys_menu.png");
    EXPECT_EQ(withoutBags.count("CBasicBagGui"), 0u) << "escape closed the window opened last";
    EXPECT_EQ(withoutBags.count("CESCMenuGui"), 1u);
    EXPECT_GT(menu.Near(400, 94, 880, 97, menuStripe, 20), 480 * 3 * 8 / 10) << "the menu's top line";
    // The buy panel stayed under Escape, its orange "Comprar" drawn, and nothing went to the server:
    // no purchase, no end of the visit.
    EXPECT_EQ(windows("shot_keys_buy.png").count("CQMXShopBuyGui"), 1u);
    EXPECT_GT(buy.Near(360, 500, 630, 560, {236, 130, 28, 255}, 40), 270 * 60 / 2) << "the buy panel's button";
    EXPECT_EQ(peer.GameBodies(4199).size(), 1u) << "the visit asked";
    EXPECT_TRUE(peer.GameBodies(4202).empty()) << "escape buys nothing";
    EXPECT_TRUE(peer.GameBodies(4200).empty()) << "escape does not end the visit";
}
