// The desktop warehouse road: the banker's warehouse entry opens the bar and
// its first page with the amulet kept there; a right click takes it out into
// the bag, and the bar's X ends the visit.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

namespace {
// The bar's top: it stands in the row of regular windows.
constexpr int kAlmacenArriba = 139;
// The jade amulet's purple in the page's first slot and in the basic bag's second.
int AlmacenJade(const PngPicture& png, bool inThePage)
{
    return inThePage ? png.Near(55, kAlmacenArriba + 65, 90, kAlmacenArriba + 100, {170, 70, 200, 255}, 40)
                     : png.Near(890, 498, 926, 534, {170, 70, 200, 255}, 40);
}
// The bar's page buttons along its top left.
int AlmacenBar(const PngPicture& png)
{
    return png.Near(40, kAlmacenArriba + 2, 250, kAlmacenArriba + 28, {40, 110, 180, 255}, 40);
}
} // namespace

TEST_F(DemoRoads, Warehouse)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Warehouse);
    ASSERT_TRUE(PlayRoad(peer, "warehouse"));
    // The visit: the records asked as her menu opened, the start from its entry.
    const std::vector<vyr::netpeer::Bytes> starts = peer.GameBodies(UG_BANK_START_REQ);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], (vyr::netpeer::Bytes{0xEF, 0x0F, 0x01, 0x12, 0, 0}));
    // The right click: from the warehouse's slot 0 to the basic bag's first free slot, the second.
    const std::vector<vyr::netpeer::Bytes> moves = peer.GameBodies(UG_BANK_MOVE_REQ);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (vyr::netpeer::Bytes{0xF0, 0x0F, 0x01, 0x12, 0, 0, 8, 0, 1, 1}));
    EXPECT_EQ(peer.GameBodies(UG_BANK_END_REQ).size(), 1u) << "the bar's X ends the visit once";

    const PngPicture pagina(dir + "/captura_almacen_pagina.png"), sacado(dir + "/captura_almacen_sacado.png"),
        cerrado(dir + "/captura_almacen_cerrado.png");
    for (const PngPicture* png : {&pagina, &sacado, &cerrado})
        ASSERT_EQ(png->w, 1024);
    // The desktop bar and its first page with the amulet; the bags beside them without it.
    EXPECT_GT(AlmacenBar(pagina), 1000) << "the bar's page buttons";
    EXPECT_GT(AlmacenJade(pagina, true), 80) << "the amulet in the page";
    EXPECT_EQ(AlmacenJade(pagina, false), 0);
    // Taken out: in the bag, its slot in the page empty.
    EXPECT_EQ(AlmacenJade(sacado, true), 0) << "the page's slot emptied";
    EXPECT_GT(AlmacenJade(sacado, false), 80) << "the amulet in the basic bag";
    // The visit over: bar, page and bags closed.
    EXPECT_EQ(AlmacenBar(cerrado), 0);
    EXPECT_EQ(AlmacenJade(cerrado, true) + AlmacenJade(cerrado, false), 0);
}
