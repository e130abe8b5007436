// The shops road: the point shop the server opens with the avatar's balance,
// a good chosen and bought (its request and the balance the answer leaves),
// two more put in the cart and bought from it, and the end of the visit that
// closes the shop and its cart; then the avatar's own stand, made with the
// shop action, a potion put on sale and sold, and closed.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

TEST_F(CaminosDemo, Tiendas)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::PrivateShop);
    ASSERT_TRUE(Jugar(peer, "tiendas"));
    const ProcesoPng puntos(dir + "/captura_tiendas_puntos.png"),
        elegido(dir + "/captura_tiendas_puntos_elegido.png"), comprado(dir + "/captura_tiendas_puntos_comprado.png"),
        cerrada(dir + "/captura_tiendas_puntos_cerrada.png");
    for (const ProcesoPng* png : {&puntos, &elegido, &comprado, &cerrada})
        ASSERT_EQ(png->w, 1024);
    // The shop's dark panel against the right edge, its "Puntos" tab (orange) and the tonic (a red flask)
    // in its first cell; the balance reads four digits, and nothing is chosen yet.
    const std::array<std::uint8_t, 4> fondo{16, 24, 33, 255}, pestana{255, 150, 30, 255}, rojo{200, 35, 46, 255},
        naranja{236, 131, 21, 255};
    const std::array<int, 3> cifras{200, 170, 100};
    EXPECT_GT(puntos.Cerca(400, 450, 700, 580, fondo, 8), 300 * 130 * 8 / 10) << "the shop's panel";
    EXPECT_LT(puntos.Cerca(40, 450, 200, 580, fondo, 8), 160 * 130 / 10) << "the panel keeps to the right";
    EXPECT_GT(puntos.Cerca(260, 125, 395, 170, pestana, 20), 135 * 45 / 2) << "the tab";
    EXPECT_GT(puntos.Cerca(270, 215, 320, 260, rojo, 25), 300) << "the tonic in the first cell";
    EXPECT_GT(puntos.Claros(445, 75, 490, 112, cifras), 60) << "1,000 points";
    EXPECT_LT(puntos.Cerca(756, 540, 984, 604, naranja, 30), 50) << "no buy button before a choice";
    // Chosen: the detail column's flask and its orange "Comprar".
    EXPECT_GT(elegido.Cerca(842, 200, 900, 270, rojo, 25), 300) << "the chosen tonic";
    EXPECT_GT(elegido.Cerca(756, 540, 984, 604, naranja, 30), 228 * 64 / 2) << "the buy button";
    // Bought: three digits are left (700).
    EXPECT_GT(comprado.Claros(378, 75, 445, 112, cifras), 100) << "700 points";
    EXPECT_LT(comprado.Claros(445, 75, 490, 112, cifras), 20) << "no fourth digit";
    // The visit's end closed the shop.
    EXPECT_LT(cerrada.Cerca(400, 450, 700, 580, fondo, 8), 300 * 130 / 20) << "the shop closed";

    // One purchase of one tonic (tab 0, position 0), then the end of the visit.
    const auto compra = peer.GameBodies(4214);
    ASSERT_GE(compra.size(), 1u);
    ASSERT_EQ(compra[0].size(), 39u);
    EXPECT_EQ(compra[0][2], 1);
    EXPECT_EQ(compra[0][3], 0);
    EXPECT_EQ(compra[0][4], 0);
    EXPECT_EQ(compra[0][5], 1);
    EXPECT_EQ(peer.GameBodies(4215).size(), 1u);

    // The cart at the shop's left: its line of two tonics (a red flask in its first cell), their 600
    // points and its orange "Comprar"; its purchase empties it and leaves 100 points.
    const ProcesoPng carrito(dir + "/captura_tiendas_carrito.png"),
        carritoComprado(dir + "/captura_tiendas_carrito_comprado.png");
    ASSERT_EQ(carrito.w, 1024);
    EXPECT_GT(carrito.Cerca(30, 300, 215, 600, fondo, 8), 185 * 300 / 5) << "the cart's panel";
    EXPECT_GT(carrito.Cerca(51, 72, 103, 124, rojo, 25), 300) << "the tonics' line";
    EXPECT_LT(carrito.Cerca(147, 72, 199, 124, rojo, 25), 20) << "one line only";
    EXPECT_GT(carrito.Claros(100, 656, 215, 686, cifras), 40) << "600 points in the cart";
    EXPECT_GT(carrito.Cerca(35, 690, 211, 746, naranja, 30), 176 * 56 / 2) << "the cart's buy button";
    EXPECT_LT(carritoComprado.Cerca(51, 72, 103, 124, rojo, 25), 20) << "the cart emptied";
    EXPECT_LT(carritoComprado.Cerca(35, 690, 211, 746, naranja, 30), 50) << "nothing to buy";
    EXPECT_GT(carritoComprado.Claros(378, 75, 445, 112, cifras), 100) << "100 points";
    EXPECT_LT(cerrada.Cerca(30, 300, 215, 600, fondo, 8), 185 * 300 / 20) << "the cart closed with the shop";
    ASSERT_EQ(compra.size(), 2u);
    ASSERT_EQ(compra[1].size(), 39u);
    EXPECT_EQ((std::vector<std::uint8_t>(compra[1].begin() + 2, compra[1].begin() + 6)),
              (std::vector<std::uint8_t>{1, 0, 0, 2}))
        << "the cart's one line: two tonics";
    EXPECT_EQ(peer.PointBalance(), 100u);

    // The own stand: its window opens empty with its six cells, the potion fills the first at the server's
    // price, and the sale leaves it sold out; Escape closes it.
    const ProcesoPng propia(dir + "/captura_tiendas_propia.png"), conPocion(dir + "/captura_tiendas_propia_potion.png"),
        vendida(dir + "/captura_tiendas_propia_vendida.png"), cerradaPropia(dir + "/captura_tiendas_propia_cerrada.png");
    for (const ProcesoPng* png : {&propia, &conPocion, &vendida, &cerradaPropia})
        ASSERT_EQ(png->w, 1024);
    const std::array<std::uint8_t, 4> celda{40, 52, 78, 255}, agotado{14, 17, 28, 255},
        precio{70, 60, 30, 255};
    EXPECT_GT(propia.Cerca(60, 85, 340, 405, celda, 6), 283 * 48 * 6 / 2) << "six empty cells";
    EXPECT_LT(propia.Cerca(60, 88, 100, 125, rojo, 25), 20) << "nothing on sale yet";
    EXPECT_GT(conPocion.Cerca(60, 88, 100, 125, rojo, 25), 60) << "the potion in the first cell";
    EXPECT_GT(conPocion.Claros(235, 105, 335, 122, cifras), 20) << "its price";
    EXPECT_GT(conPocion.Cerca(235, 105, 335, 122, precio, 6), 500) << "the price button";
    EXPECT_GT(vendida.Cerca(60, 192, 340, 288, agotado, 6), 283 * 96 / 2) << "sold out";
    EXPECT_LT(vendida.Cerca(60, 88, 100, 125, rojo, 25), 20) << "the potion sold";
    EXPECT_LT(cerradaPropia.Cerca(160, 130, 340, 200, celda, 6), 100) << "the window closed";

    // The stand's requests: made, the potion (main bag, slot 14) registered at position 0, the sale opened
    // under the stand's name with no away mark, and the stand left.
    EXPECT_EQ(peer.GameBodies(4122).size(), 1u);
    const auto registro = peer.GameBodies(4127);
    ASSERT_EQ(registro.size(), 1u);
    EXPECT_EQ(registro[0], (std::vector<std::uint8_t>{0x1F, 0x10, 0, 1, 13}));
    const auto apertura = peer.GameBodies(4124);
    ASSERT_EQ(apertura.size(), 1u);
    ASSERT_GE(apertura[0].size(), 70u);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(apertura[0].data() + 2), 4), u"Kael");
    EXPECT_EQ(apertura[0][68], 0) << "not away";
    EXPECT_EQ(peer.GameBodies(4123).size(), 1u);
}
