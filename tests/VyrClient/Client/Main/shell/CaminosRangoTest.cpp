// The rank battle road: the ranking board's first page of ten players as the
// chat server sent it, and the next page its button asked for.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

TEST_F(CaminosDemo, Rango)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::RankBattle);
    ASSERT_TRUE(Jugar(peer, "rango"));
    // The board asked for page 0 on opening and page 1 on "Siguiente", each with compare day 1.
    const std::vector<vyr::netpeer::Bytes> paginas = peer.ChatBodies(6023);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0], (vyr::netpeer::Bytes{0x87, 0x17, 0, 0, 0, 0, 1}));
    EXPECT_EQ(paginas[1], (vyr::netpeer::Bytes{0x87, 0x17, 1, 0, 0, 0, 1}));
    // The board stands in the middle of the screen; its rows start 25 below the PvP board's top.
    constexpr int kTablaX = 194, kFilaY = 281, kPaso = 24;
    const ProcesoPng tabla(dir + "/captura_rango_tabla.png");
    ASSERT_EQ(tabla.w, 1024) << "captura_rango_tabla.png";
    for (int i = 0; i < 10; ++i) {
        const int y = kFilaY + kPaso * i;
        EXPECT_GT(tabla.Claros(kTablaX + 6, y + 4, kTablaX + 49, y + 21, {150, 150, 150}), 4) << "rank of row " << i;
        EXPECT_GT(tabla.Claros(kTablaX + 61, y + 4, kTablaX + 181, y + 21, {150, 150, 150}), 20) << "name of row " << i;
        EXPECT_GT(tabla.Claros(kTablaX + 432, y + 4, kTablaX + 498, y + 21, {150, 150, 150}), 20) << "points of row " << i;
    }
    // Kael, first, climbed two places since the compare day; Bea, second, fell one.
    EXPECT_GT(tabla.Cerca(kTablaX + 593, kFilaY + 8, kTablaX + 601, kFilaY + 15, {80, 220, 90, 255}, 40), 30)
        << "the climb's arrow";
    EXPECT_GT(tabla.Cerca(kTablaX + 593, kFilaY + kPaso + 8, kTablaX + 601, kFilaY + kPaso + 15, {230, 70, 60, 255}, 40),
              30)
        << "the fall's arrow";
    EXPECT_GT(tabla.Cerca(kTablaX + 252, kFilaY + 2, kTablaX + 271, kFilaY + 21, {230, 90, 50, 255}, 40), 150)
        << "the fighter's class icon";
    // The next page lists other players in the same rows.
    const ProcesoPng pagina(dir + "/captura_rango_pagina.png");
    ASSERT_EQ(pagina.w, 1024) << "captura_rango_pagina.png";
    EXPECT_GT(tabla.Distintos(pagina, kTablaX + 6, kFilaY, kTablaX + 181, kFilaY + 10 * kPaso), 300) << "ranks 11 to 20";
    EXPECT_GT(pagina.Claros(kTablaX + 61, kFilaY + 9 * kPaso + 4, kTablaX + 181, kFilaY + 9 * kPaso + 21,
                            {150, 150, 150}),
              20)
        << "the tenth row of the next page";
}
