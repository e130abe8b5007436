// The trade road: the trader's ask answered, the touch trade window with
// both offers, the requests the server read (the answer, the offer, the
// acceptance), and the amulet in the touch inventory after the swap; then
// the banker's touch warehouse, the amulet stored and the visit ended.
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
    // The banker's warehouse: its records asked as her menu opened, the visit started from its entry.
    const std::vector<vyr::netpeer::Bytes> loads = peer.GameBodies(UG_BANK_LOAD_REQ);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], (vyr::netpeer::Bytes{0x3A, 0x10, 0x01, 0x12, 0, 0}));
    const std::vector<vyr::netpeer::Bytes> starts = peer.GameBodies(UG_BANK_START_REQ);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], (vyr::netpeer::Bytes{0xEF, 0x0F, 0x01, 0x12, 0, 0}));
    // The touch warehouse at (10, 100), drawn smaller to fit: its title, the first tab marked, the amulet
    // first among the bag items and the warehouse's container empty.
    const ProcesoPng almacen(dir + "/captura_comercio_almacen.png");
    ASSERT_EQ(almacen.w, 1024) << "captura_comercio_almacen.png";
    EXPECT_GT(almacen.Cerca(35, 118, 210, 160, {255, 170, 50, 255}, 50), 300) << "Almacén";
    EXPECT_GT(almacen.Cerca(31, 175, 111, 223, {240, 130, 20, 255}, 50), 1500) << "the tab of container 1";
    EXPECT_GT(ComercioJade(almacen, 651, 238, 729, 316), 150) << "the amulet in the bags";
    EXPECT_EQ(ComercioJade(almacen, 31, 238, 365, 570), 0) << "nothing stored yet";
    const ProcesoPng elegido(dir + "/captura_comercio_elegido.png");
    ASSERT_EQ(elegido.w, 1024) << "captura_comercio_elegido.png";
    EXPECT_GT(ComercioJade(elegido, 470, 180, 560, 260), 300) << "the chosen amulet's large icon";
    EXPECT_GT(elegido.Cerca(393, 362, 630, 412, {240, 130, 20, 255}, 50), 5000) << "Guardar";
    // "Guardar": the amulet from the main bag's first slot into the warehouse container's first (place 8).
    const std::vector<vyr::netpeer::Bytes> moves = peer.GameBodies(UG_BANK_MOVE_REQ);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (vyr::netpeer::Bytes{0xF0, 0x0F, 0x01, 0x12, 0, 0, 1, 0, 8, 0}));
    const ProcesoPng guardado(dir + "/captura_comercio_guardado.png");
    ASSERT_EQ(guardado.w, 1024) << "captura_comercio_guardado.png";
    EXPECT_GT(ComercioJade(guardado, 31, 238, 109, 316), 150) << "the amulet in the warehouse";
    EXPECT_EQ(ComercioJade(guardado, 651, 238, 1000, 570), 0) << "and out of the bags";
    // The X ends the visit with one request; the road ends with nothing targeted and no window open.
    EXPECT_EQ(peer.GameBodies(UG_BANK_END_REQ).size(), 1u);
    const ProcesoPng fin2(dir + "/captura_fin.png");
    ASSERT_EQ(fin2.w, 1024) << "captura_fin.png";
    EXPECT_EQ(fin2.Cerca(35, 118, 210, 160, {255, 170, 50, 255}, 50), 0) << "the warehouse closed";
}
