// The shops road: the point shop the server opens with the avatar's balance,
// a good chosen and bought (its request and the balance the answer leaves),
// two more put in the cart and bought from it, and the end of the visit that
// closes the shop and its cart; then the avatar's own stand, made with the
// shop action, a potion put on sale and sold (the potion leaves the bag and
// its price comes in), and closed; then a visit to Mira's stall, whose amulet
// is reserved and bought (it lands in the bag, the money goes down), and her
// going once the visit is left.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

TEST_F(DemoRoads, Shops)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::PrivateShop);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "shops+shops_stall"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_shops_stall.png", {"avatar", "npc 0x91"}},
             {"shot_shops_own_sold.png", {"avatar", "npc 0x91"}},
             {"shot_shops_own.png", {"avatar", "npc 0x91"}},
             {"shot_shops_points_closed.png", {"avatar", "npc 0x91"}},
             {"shot_shops_own_potion.png", {"avatar", "npc 0x91"}},
             {"shot_shops_own_closed.png", {"avatar", "npc 0x91"}},
             {"shot_shops_stall_gone.png", {"avatar", "npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    const PngPicture points(dir + "/shot_shops_points.png"), chosen(dir + "/shot_shops_points_chosen.png"),
        purchased(dir + "/shot_shops_points_bought.png"), closed(dir + "/shot_shops_points_closed.png");
    for (const PngPicture* png : {&points, &chosen, &purchased, &closed}) {
        ASSERT_EQ(png->w, 1280);
        ASSERT_EQ(png->h, 720);
    }
    // The shop's dark panel against the right edge, its "Puntos" tab (an orange rim round dark amber) and the tonic (a red flask)
    // in its first cell; the balance reads four digits, and nothing is chosen yet.
    const std::array<std::uint8_t, 4> background{16, 24, 33, 255}, tab{80, 47, 9, 255}, red{200, 35, 46, 255},
        orange{236, 131, 21, 255};
    const std::array<int, 3> digits{200, 170, 100};
    EXPECT_GT(points.Near(656, 450, 956, 580, background, 8), 300 * 130 * 8 / 10) << "the shop's panel";
    EXPECT_LT(points.Near(300, 450, 460, 580, background, 8), 160 * 130 / 10) << "the panel keeps to the right";
    EXPECT_GT(points.Near(516, 125, 651, 170, tab, 20), 135 * 45 / 2) << "the tab, its face dark amber";
    EXPECT_GT(points.Near(526, 215, 576, 260, red, 25), 300) << "the tonic in the first cell";
    EXPECT_GT(points.Bright(701, 75, 746, 112, digits), 60) << "1,000 points";
    EXPECT_LT(points.Near(1012, 540, 1240, 604, orange, 30), 50) << "no buy button before a choice";
    // Chosen: the detail column's flask and its orange "Comprar".
    EXPECT_GT(chosen.Near(1098, 200, 1156, 270, red, 25), 300) << "the chosen tonic";
    EXPECT_GT(chosen.Near(1012, 540, 1240, 604, orange, 30), 228 * 64 / 2) << "the buy button";
    // Bought: three digits are left (700).
    EXPECT_GT(purchased.Bright(634, 75, 701, 112, digits), 100) << "700 points";
    EXPECT_LT(purchased.Bright(701, 75, 746, 112, digits), 20) << "no fourth digit";
    // The visit's end closed the shop.
    EXPECT_LT(closed.Near(656, 450, 956, 580, background, 8), 300 * 130 / 20) << "the shop closed";

    // One purchase of one tonic (tab 0, position 0), then the end of the visit.
    const auto purchase = peer.GameBodies(4214);
    ASSERT_GE(purchase.size(), 1u);
    ASSERT_EQ(purchase[0].size(), 39u);
    EXPECT_EQ(purchase[0][2], 1);
    EXPECT_EQ(purchase[0][3], 0);
    EXPECT_EQ(purchase[0][4], 0);
    EXPECT_EQ(purchase[0][5], 1);
    EXPECT_EQ(peer.GameBodies(4215).size(), 1u);

    // The cart, from its window script, in the row of regular windows at `left`, its top at `top`: its line
    // of two tonics (a red flask in its first slot), their 600 points and its "Comprar" at its foot; its
    // purchase empties it and leaves 100 points.
    const int left = 297, top = 115;
    const std::array<std::uint8_t, 4> button{56, 70, 100, 255};
    const PngPicture cart(dir + "/shot_shops_cart.png"),
        cartBought(dir + "/shot_shops_cart_bought.png");
    ASSERT_EQ(cart.w, 1280);
    EXPECT_GT(cart.Near(left + 10, top + 438, left + 100, top + 458, button, 12), 90 * 20 / 2) << "the cart's buy button";
    EXPECT_GT(cart.Near(left + 18, top + 55, left + 50, top + 90, red, 25), 100) << "the tonics' line";
    EXPECT_LT(cart.Near(left + 60, top + 55, left + 92, top + 90, red, 25), 20) << "one line only";
    EXPECT_GT(cart.Bright(left + 40, top + 405, left + 95, top + 430, {150, 150, 150}), 40) << "600 points in the cart";
    EXPECT_LT(cartBought.Near(left + 18, top + 55, left + 50, top + 90, red, 25), 20) << "the cart emptied";
    EXPECT_GT(cartBought.Bright(634, 75, 701, 112, digits), 100) << "100 points";
    EXPECT_LT(closed.Near(left + 10, top + 438, left + 100, top + 458, button, 12), 90 * 20 / 20)
        << "the cart closed with the shop";
    ASSERT_EQ(purchase.size(), 2u);
    ASSERT_EQ(purchase[1].size(), 39u);
    EXPECT_EQ((std::vector<std::uint8_t>(purchase[1].begin() + 2, purchase[1].begin() + 6)),
              (std::vector<std::uint8_t>{1, 0, 0, 2}))
        << "the cart's one line: two tonics";
    EXPECT_EQ(peer.PointBalance(), 100u);

    // The own stand: its window opens empty with its six cells, the potion fills the first at the server's
    // price, and the sale leaves it sold out; Escape closes it.
    // The stand's window stands in the row of regular windows, `up` down.
    const int up = 115;
    const PngPicture own(dir + "/shot_shops_own.png"), withPotion(dir + "/shot_shops_own_potion.png"),
        sold(dir + "/shot_shops_own_sold.png"),
        closedOwn(dir + "/shot_shops_own_closed.png");
    for (const PngPicture* png : {&own, &withPotion, &sold, &closedOwn})
        ASSERT_EQ(png->w, 1280);
    const std::array<std::uint8_t, 4> cell{40, 52, 78, 255}, exhausted{14, 17, 28, 255}, price{70, 60, 30, 255};
    EXPECT_GT(own.Near(60, up + 85, 340, up + 405, cell, 6), 283 * 48 * 6 / 2) << "six empty cells";
    EXPECT_LT(own.Near(60, up + 88, 100, up + 125, red, 25), 20) << "nothing on sale yet";
    EXPECT_GT(withPotion.Near(60, up + 88, 100, up + 125, red, 25), 60) << "the potion in the first cell";
    EXPECT_GT(withPotion.Bright(235, up + 105, 335, up + 122, digits), 20) << "its price";
    EXPECT_GT(withPotion.Near(235, up + 105, 335, up + 122, price, 6), 500) << "the price button";
    EXPECT_GT(sold.Near(60, up + 192, 340, up + 288, exhausted, 6), 283 * 96 / 2) << "sold out";
    EXPECT_LT(sold.Near(60, up + 88, 100, up + 125, red, 25), 20) << "the potion sold";
    EXPECT_LT(closedOwn.Near(160, up + 130, 340, up + 200, cell, 6), 100) << "the window closed";

    // The stand's requests: made, the potion (main bag, slot 14) registered at position 0, the sale opened
    // under the stand's name with no away mark, and the stand left.
    EXPECT_EQ(peer.GameBodies(4122).size(), 1u);
    const auto log = peer.GameBodies(4127);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], (std::vector<std::uint8_t>{0x1F, 0x10, 0, 1, 13}));
    const auto opening = peer.GameBodies(4124);
    ASSERT_EQ(opening.size(), 1u);
    ASSERT_GE(opening[0].size(), 70u);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(opening[0].data() + 2), 4), u"Kael");
    EXPECT_EQ(opening[0][68], 0) << "not away";
    EXPECT_EQ(peer.GameBodies(4123).size(), 1u);

    // The sale's money in the touch inventory: "Kolda: 250", three digits; the potion left the bag, which
    // holds three stacks.
    const std::array<int, 3> gold{200, 170, 100};
    const std::array<std::uint8_t, 4> cellInventory{29, 35, 56, 255};
    const PngPicture sale(dir + "/shot_shops_sale_inventory.png"),
        purchaseInventory(dir + "/shot_shops_purchase_inventory.png");
    ASSERT_EQ(sale.w, 1280);
    ASSERT_EQ(purchaseInventory.w, 1280);
    EXPECT_GT(sale.Bright(856, 38, 901, 72, gold), 20) << "the sale's 250";
    EXPECT_GT(sale.Near(702, 110, 786, 195, cellInventory, 6), 2000) << "a third stack";
    EXPECT_LT(sale.Near(798, 110, 882, 195, cellInventory, 6), 200) << "no fourth: the sold potion is gone";

    // Mira's stall ahead on the right: its pink awning over the counter, its name's balloon above.
    const PngPicture stall(dir + "/shot_shops_stall.png"), visit(dir + "/shot_shops_visit.png"),
        marked(dir + "/shot_shops_visit_cart.png"), bought(dir + "/shot_shops_visit_bought.png");
    for (const PngPicture* png : {&stall, &visit, &marked, &bought})
        ASSERT_EQ(png->w, 1280);
    const std::array<std::uint8_t, 4> awning{230, 90, 150, 255}, counter{140, 90, 50, 255}, balloon{60, 40, 90, 255},
        golden{245, 194, 61, 255}, mark{255, 150, 30, 255}, green{120, 235, 130, 255};
    EXPECT_GT(stall.Near(700, 250, 900, 285, awning, 12), 300) << "the stand's awning";
    EXPECT_GT(stall.Near(700, 280, 900, 420, counter, 12), 2000) << "its counter";
    EXPECT_GT(stall.Near(700, 205, 900, 245, balloon, 10), 1500) << "the balloon with the stall's name";
    // The visit left, she has closed the stall and gone: neither its awning nor its balloon anywhere.
    const PngPicture ida(dir + "/shot_shops_stall_gone.png");
    ASSERT_EQ(ida.w, 1280);
    EXPECT_LT(ida.Near(0, 0, 1280, 720, awning, 12), 30) << "no awning";
    EXPECT_LT(ida.Near(0, 0, 1280, 720, balloon, 10), 100) << "no balloon";

    // The visit: the touch window lists the amulet (a gold ring) and the potion (a red flask); nothing is
    // marked and "Comprar (0)" is off.
    EXPECT_GT(visit.Near(214, 207, 302, 295, golden, 25), 300) << "the amulet in the first cell";
    EXPECT_GT(visit.Near(310, 207, 398, 295, red, 25), 300) << "the potion in the second";
    EXPECT_LT(visit.Near(214, 207, 302, 295, mark, 20), 100) << "nothing marked";
    EXPECT_LT(visit.Near(806, 627, 1066, 691, orange, 30), 50) << "nothing to buy";
    // Reserved: its cell marked, its price green, the total line and an orange "Comprar (1)".
    EXPECT_GT(marked.Near(214, 207, 302, 295, mark, 20), 2000) << "the amulet marked";
    EXPECT_GT(marked.Near(210, 297, 306, 325, green, 30), 40) << "its price green";
    EXPECT_LT(marked.Near(306, 297, 402, 325, green, 30), 10) << "the potion's price not";
    EXPECT_GT(marked.Bright(806, 589, 1066, 623, gold), 100) << "the total";
    EXPECT_GT(marked.Near(806, 627, 1066, 691, orange, 30), 260 * 64 / 2) << "the buy button";
    // Bought: the potion alone left on the stall, nothing marked, and the money down from 250 to 50.
    EXPECT_LT(bought.Near(214, 207, 398, 295, golden, 25), 20) << "the amulet sold";
    EXPECT_GT(bought.Near(214, 207, 302, 295, red, 25), 300) << "the potion first";
    EXPECT_LT(bought.Near(806, 627, 1066, 691, orange, 30), 50) << "nothing to buy";
    EXPECT_GT(visit.Bright(378, 81, 403, 115, gold), 10) << "250 before";
    EXPECT_LT(bought.Bright(378, 81, 403, 115, gold), 3) << "two digits after";
    // In the bag: the amulet after the potions, and "Kolda: 50".
    EXPECT_GT(purchaseInventory.Near(606, 110, 691, 195, golden, 25), 300) << "the amulet in the bag";
    EXPECT_GT(purchaseInventory.Bright(836, 38, 876, 72, gold), 20) << "50";
    EXPECT_LT(purchaseInventory.Bright(878, 38, 901, 72, gold), 3) << "two digits";

    // The visit's requests: entering Mira's shop (0x3800), reserving its position 2, buying it (the one
    // position packed first, 255 in the other eleven) and leaving.
    const std::vector<std::uint8_t> mira{0x00, 0x38, 0x00, 0x00};
    const auto body = [&mira](std::uint16_t opcode, std::vector<std::uint8_t> rest) {
        std::vector<std::uint8_t> b{static_cast<std::uint8_t>(opcode & 0xFF), static_cast<std::uint8_t>(opcode >> 8)};
        b.insert(b.end(), mira.begin(), mira.end());
        b.insert(b.end(), rest.begin(), rest.end());
        return b;
    };
    EXPECT_EQ(peer.GameBodies(4130), (std::vector<std::vector<std::uint8_t>>{body(4130, {})})) << "enter";
    EXPECT_EQ(peer.GameBodies(4132), (std::vector<std::vector<std::uint8_t>>{body(4132, {2, 1})})) << "reserve";
    std::vector<std::uint8_t> positions(12, 255);
    positions[0] = 2;
    EXPECT_EQ(peer.GameBodies(4129), (std::vector<std::vector<std::uint8_t>>{body(4129, positions)})) << "buy";
    EXPECT_EQ(peer.GameBodies(4131), (std::vector<std::vector<std::uint8_t>>{body(4131, {})})) << "leave";
}
