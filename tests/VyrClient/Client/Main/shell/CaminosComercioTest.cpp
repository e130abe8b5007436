// The trade road: the trader's ask answered, the touch trade window with
// both offers, the requests the server read (the answer, the offer, the
// acceptance), and the amulet in the touch inventory after the swap.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

#include "tools/netpeer/TradePackets.h"

namespace {
// The amulet's violet stone in a cell or icon of the screen.
int ComercioJade(const ProcesoPng& png, int x0, int y0, int x1, int y1)
{
    return png.Cerca(x0, y0, x1, y1, {170, 70, 200, 255}, 40);
}

// The potion's red.
int ComercioPocion(const ProcesoPng& png, int x0, int y0, int x1, int y1)
{
    return png.Cerca(x0, y0, x1, y1, {206, 36, 48, 255}, 40);
}

std::uint32_t ComercioU32(const vyr::netpeer::Bytes& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}
} // namespace

TEST_F(CaminosDemo, Comercio)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Trade);
    ASSERT_TRUE(Jugar(peer, "comercio"));
    // The ask taken: a yes to the trader.
    const std::vector<vyr::netpeer::Bytes> answers = peer.GameBodies(UG_TRADE_OK_REQ);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (vyr::netpeer::Bytes{0x08, 0x10, 0x00, 0x12, 0, 0, 1}));
    // The touch trade window at (12, 34), 1000 x 700: its title in orange, the trader's amulet first in
    // his column, nothing yet in the avatar's.
    const ProcesoPng ventana(dir + "/captura_comercio_ventana.png");
    ASSERT_EQ(ventana.w, 1024) << "captura_comercio_ventana.png";
    EXPECT_GT(ventana.Cerca(40, 55, 430, 95, {255, 170, 50, 255}, 50), 300) << "Intercambio con Tarek";
    EXPECT_GT(ventana.Cerca(540, 170, 624, 254, {60, 64, 90, 255}, 30), 2000) << "the trader's first cell";
    EXPECT_GT(ComercioJade(ventana, 540, 170, 624, 254), 150) << "his amulet";
    EXPECT_EQ(ComercioPocion(ventana, 52, 170, 136, 254), 0) << "the avatar's offer empty";
    EXPECT_GT(ventana.Cerca(748, 636, 988, 696, {240, 130, 20, 255}, 50), 5000) << "Aceptar";
    // The picker's first item, the potions, offered whole to the trader, and shown once the server took them.
    const std::vector<vyr::netpeer::Bytes> offers = peer.GameBodies(UG_TRADE_ADD_REQ);
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_EQ(offers[0].size(), 11u);
    EXPECT_EQ(ComercioU32(offers[0], 2), vyr::netpeer::kTrader);
    EXPECT_NE(ComercioU32(offers[0], 6), vyr::netpeer::kTraderAmulet);
    EXPECT_EQ(offers[0][10], 10) << "the whole stack of ten";
    const ProcesoPng selector(dir + "/captura_comercio_selector.png");
    ASSERT_EQ(selector.w, 1024) << "captura_comercio_selector.png";
    EXPECT_GT(ComercioPocion(selector, 228, 200, 316, 288), 150) << "the potions first in the picker";
    const ProcesoPng oferta(dir + "/captura_comercio_oferta.png");
    ASSERT_EQ(oferta.w, 1024) << "captura_comercio_oferta.png";
    EXPECT_GT(ComercioPocion(oferta, 52, 170, 136, 254), 150) << "the potions in the avatar's offer";
    EXPECT_GT(ComercioJade(oferta, 540, 170, 624, 254), 150) << "beside the amulet";
    // The acceptance of what both last saw: the trader's one change counted.
    const std::vector<vyr::netpeer::Bytes> accepts = peer.GameBodies(UG_TRADE_END_REQ);
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0], (vyr::netpeer::Bytes{0x0D, 0x10, 0x00, 0x12, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_TRUE(peer.GameBodies(UG_TRADE_CANCEL_REQ).empty());
    // Both accepted: the window is gone with the trader, and the amulet lies first in the main bag where the
    // potions were.
    const ProcesoPng fin(dir + "/captura_comercio_fin.png");
    ASSERT_EQ(fin.w, 1024) << "captura_comercio_fin.png";
    EXPECT_EQ(ComercioJade(fin, 540, 170, 624, 254), 0) << "the window closed";
    const ProcesoPng bolsa(dir + "/captura_comercio_bolsa.png");
    ASSERT_EQ(bolsa.w, 1024) << "captura_comercio_bolsa.png";
    EXPECT_GT(ComercioJade(bolsa, 252, 110, 340, 196), 150) << "the amulet in the main bag";
    EXPECT_EQ(ComercioPocion(bolsa, 252, 110, 620, 400), 0) << "the potions given away";
}
