// The shop road: the merchant's shop in its touch layout, the two purchases
// and the sale the server read, the money each changed, the bags its cart
// opened and Escape closed, and the tea left in the touch inventory.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// The tea's green in a cell or icon of the screen.
int ShopGreenTea(const PngPicture& png, int x0, int y0, int x1, int y1)
{
    return png.Near(x0, y0, x1, y1, {80, 170, 60, 255}, 40);
}

// The bag windows shown in a picture, by the layout of its texts.
int ShopBags(const std::string& png)
{
    int bags = 0;
    std::string seen;
    for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(png)))
        if ((l.window == "CBasicBagGui" || l.window.starts_with("CBagSpaceGui")) && seen.find(l.window) == std::string::npos) {
            seen += l.window + ";";
            ++bags;
        }
    return bags;
}
} // namespace

TEST_F(DemoRoads, Shop)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Shop);
    // The door calls the player once the sale's picture is taken.
    ASSERT_TRUE(PlayRoad(peer, "shop", {{"VYR shot " + dir + "/shot_shop_sale.png", [&peer] { peer.DoorSpeaks(); }}}));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_shop_closed.png", {"avatar", "npc 0x91"}},
             {"shot_shop_end.png", {"avatar", "npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    // The shop asked of the merchant, 0xB00, as the NPC shop (kind 0).
    const std::vector<vyr::netpeer::Bytes> starts = peer.GameBodies(UG_SHOP_START_REQ);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], (vyr::netpeer::Bytes{0xE0, 0x0F, 0x00, 0x0B, 0, 0, 0}));
    // Its touch layout right of the screen (x 228 to 1008): the dark panel, the first tab marked in orange,
    // the tea's cup first in the grid and the ring beside it.
    const PngPicture shop(dir + "/shot_shop.png");
    ASSERT_EQ(shop.w, 1024) << "shot_shop.png";
    EXPECT_GT(shop.Near(240, 330, 740, 560, {14, 18, 32, 255}, 30), 300 * 150) << "the panel";
    // A marked tab: an orange rim round a dark amber face.
    const std::array<std::uint8_t, 4> rim{255, 150, 30, 255}, face{80, 47, 9, 255};
    EXPECT_GT(shop.Near(256, 120, 348, 168, face, 20), 2000) << "the goods' tab marked";
    EXPECT_GT(shop.Near(252, 116, 352, 172, rim, 40), 500) << "and its rim";
    EXPECT_GT(ShopGreenTea(shop, 256, 190, 336, 270), 60) << "the tea's cup";
    EXPECT_GT(shop.Near(352, 190, 432, 270, {232, 184, 58, 255}, 40), 100) << "the ring";
    EXPECT_GT(shop.Bright(256, 30, 330, 62, {230, 150, 30}), 80) << "the merchant's name";
    // The target panel, naming the same merchant at the screen's top, gives way to the shop over its place:
    // none of its texts on the screen, cut at the shop's top or seen through its back.
    for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_shop.png")))
        if (l.window == "CTargetHpGui" && !l.text.empty()) {
            EXPECT_GE(l.rect.top, shop.h) << BoxText(l) << " under the shop";
        }
    // The tea's touch information, widened over the shop's left half, stays over it when the shop's "+" is
    // tapped: its title's orange where the shop's panel lies, and its X's slate face.
    const PngPicture information(dir + "/shot_shop_information.png");
    ASSERT_EQ(information.w, 1024) << "shot_shop_information.png";
    EXPECT_GT(information.Near(240, 300, 400, 335, {255, 170, 50, 255}, 40), 400) << "its title over the shop";
    EXPECT_GT(information.Near(497, 292, 559, 347, {47, 53, 68, 255}, 8), 2500) << "its X over the shop";
    // Two purchases of one tea each: 10 bytes, the merchant, one line of the first tab's first place.
    const std::vector<vyr::netpeer::Bytes> buys = peer.GameBodies(UG_SHOP_BUY_REQ);
    ASSERT_EQ(buys.size(), 2u);
    for (const vyr::netpeer::Bytes& buy : buys)
        EXPECT_EQ(buy, (vyr::netpeer::Bytes{0xE1, 0x0F, 0x00, 0x0B, 0, 0, 1, 0, 0, 1}));
    // The money label changed with them (750 less 80), and the tea stands chosen with its price and total.
    const PngPicture purchase(dir + "/shot_shop_purchase.png");
    ASSERT_EQ(purchase.w, 1024) << "shot_shop_purchase.png";
    EXPECT_GT(shop.Different(purchase, 380, 72, 470, 108), 30) << "the money spent";
    EXPECT_GT(ShopGreenTea(purchase, 820, 190, 920, 270), 100) << "the chosen tea's large cup";
    EXPECT_GT(purchase.Near(756, 540, 984, 604, {237, 131, 21, 255}, 40), 5000) << "Comprar";
    // The sale asks to be sure first, then sells one tea of the main bag's slot 1 (the potions in slot 0).
    const PngPicture safe(dir + "/shot_shop_sure.png");
    ASSERT_EQ(safe.w, 1024) << "shot_shop_sure.png";
    EXPECT_GT(safe.Near(360, 120, 452, 168, face, 20), 2000) << "Vender marked";
    const std::vector<vyr::netpeer::Bytes> sales = peer.GameBodies(UG_SHOP_SELL_REQ);
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0], (vyr::netpeer::Bytes{0xE2, 0x0F, 0x00, 0x0B, 0, 0, 1, 1, 1, 1}));
    // The sale's money back (670 and 10), and one tea cell fewer on the sale tab.
    const PngPicture sale(dir + "/shot_shop_sale.png");
    ASSERT_EQ(sale.w, 1024) << "shot_shop_sale.png";
    EXPECT_GT(safe.Different(sale, 380, 72, 470, 108), 30) << "the money earned";
    EXPECT_GT(ShopGreenTea(safe, 448, 190, 528, 270), 60) << "the second tea before the sale";
    EXPECT_LT(ShopGreenTea(sale, 448, 190, 528, 270), 10) << "and not after";
    // The door's call asked for the NPC menu while the shop was open: the menu ended the shop (its one end
    // request), then opened by itself with the door's words, the shop gone.
    const std::vector<vyr::netpeer::Bytes> ends = peer.GameBodies(UG_SHOP_END_REQ);
    ASSERT_EQ(ends.size(), 1u);
    const auto windowTexts = [this](const std::string& png, const std::string& window) {
        std::string texts;
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + png)))
            if (l.window == window)
                texts += l.text + "|";
        return texts;
    };
    // Its lines wrap at any character: the words are looked for across them.
    const std::string menu = windowTexts("shot_shop_door.png", "CMultiDialogGui");
    std::string words = menu;
    words.erase(std::remove(words.begin(), words.end(), '|'), words.end());
    EXPECT_NE(words.find("alguien te llama"), std::string::npos) << "the door's words in the menu: " << menu;
    EXPECT_EQ(windowTexts("shot_shop_door.png", "CNPCShop"), "") << "the shop ended first";
    // Nothing holds the avatar in that menu: the forward key walks it off, asked of the server, and five
    // steps away the menu closes. The walk is the first move asked after the shop's end.
    std::size_t movesBeforeWalk = 0;
    bool shopEnded = false;
    for (const std::string& request : m_requests)
        if (request.starts_with("game opcode " + std::to_string(UG_SHOP_END_REQ) + " "))
            shopEnded = true;
        else if (!shopEnded && request.starts_with("game opcode 4026 "))
            ++movesBeforeWalk;
    ASSERT_TRUE(shopEnded);
    const std::vector<vyr::netpeer::Bytes> moves = peer.GameBodies(4026);
    ASSERT_GT(moves.size(), movesBeforeWalk) << "no move asked while the menu showed";
    ASSERT_EQ(moves[movesBeforeWalk].size(), 26u);
    EXPECT_EQ(moves[movesBeforeWalk][21], 1) << "forward";
    const auto stop = std::find_if(moves.begin() + static_cast<std::ptrdiff_t>(movesBeforeWalk), moves.end(),
                                   [](const vyr::netpeer::Bytes& m) { return m.size() == 26u && m[21] == 0; });
    ASSERT_NE(stop, moves.end()) << "the walk's stop";
    const std::array<float, 3> from = AvatarAt(moves[movesBeforeWalk]), to = AvatarAt(*stop);
    EXPECT_GT(std::hypot(to[0] - from[0], to[2] - from[2]), 5.0f) << "past the menu's range";
    EXPECT_EQ(windowTexts("shot_shop_end.png", "CMultiDialogGui"), "") << "the menu closed";
    // The shop ended, and the touch inventory holds the potions and the tea left.
    // The shop's cart opened the avatar's two bags beside it; they outlive the shop, and Escape closes them, so
    // the roads after find them shut as this one did.
    EXPECT_EQ(ShopBags(dir + "/shot_shop.png"), 2) << "the bags beside the shop";
    EXPECT_EQ(ShopBags(dir + "/shot_shop_end.png"), 2) << "the bags after the shop";
    EXPECT_EQ(ShopBags(dir + "/shot_shop_closed.png"), 0) << "the bags after Escape";
    const PngPicture bag(dir + "/shot_shop_bag.png");
    ASSERT_EQ(bag.w, 1024) << "shot_shop_bag.png";
    EXPECT_GT(ShopGreenTea(bag, 352, 112, 432, 192), 60) << "the tea in the main bag";
    EXPECT_LT(ShopGreenTea(bag, 448, 112, 528, 192), 10) << "one tea only";
    // The merchant went with the shop's end, and the avatar's target with him: the roads after find no one
    // targeted.
    const auto last = std::find_if(m_requests.rbegin(), m_requests.rend(), [](const std::string& p) {
        return p.find("SendCharTargetSelect") != std::string::npos;
    });
    ASSERT_NE(last, m_requests.rend());
    EXPECT_NE(last->find("b40f00ffffffff"), std::string::npos) << *last;
    // The chosen tea's information, which renders over every window, lies over the shop in the text layout
    // as on the screen.
    int shopLast = -1, infoFirst = -1;
    bool infoNamesTea = false;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_shop_purchase.png"))) {
        if (l.window == "CNPCShop")
            shopLast = std::max(shopLast, l.order);
        if (l.window == "CInfoWindowGui") {
            infoFirst = infoFirst < 0 ? l.order : std::min(infoFirst, l.order);
            infoNamesTea = infoNamesTea || l.text.find("Té verde") != std::string::npos;
        }
    }
    ASSERT_GE(infoFirst, 0) << "the information is shown";
    EXPECT_GT(infoFirst, shopLast) << "over the shop";
    EXPECT_TRUE(infoNamesTea) << "and names the tea";
    // The tea does not wear: neither the goods' information nor a bought tea's on the sale tab asks a repair.
    for (const char* png : {"shot_shop_purchase.png", "shot_shop_sure.png"}) {
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + png))) {
            if (l.window == "CInfoWindowGui" || l.window == "CMovilInfoItemGui") {
                EXPECT_EQ(l.text.find("Repararlo"), std::string::npos) << png << ": " << l.text;
            }
        }
    }
}
