// The rank battle's match road: the introduction at its start and its end,
// the fight with the battle's side dialog, the result with both teams' rows,
// and the way back. The introduction and the result hold every input, as the
// server's own clock would end them: the case tells the peer when each has
// been seen.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

TEST_F(CaminosDemo, RangoBatalla)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::RankMatch);
    ASSERT_TRUE(Jugar(peer, "rango_batalla",
                      {{"VYR captura " + dir + "/captura_rango_batalla_frente.png", [&peer] { peer.StartRankMatchStage(); }},
                       {"VYR captura " + dir + "/captura_rango_batalla_resultado.png", [&peer] { peer.EndRankMatch(); }}}));
    // At the world's entry and again in the arena the client said it was ready to appear.
    const std::vector<std::string> pedidas = peer.Requests();
    EXPECT_GE(std::count(pedidas.begin(), pedidas.end(), "juego UG_CHAR_SPAWN_READY"), 2);
    // The introduction opens with its title across the top.
    const std::array<std::uint8_t, 4> titulo{200, 160, 40, 255};
    const ProcesoPng presentacion(dir + "/captura_rango_batalla_presentacion.png");
    ASSERT_EQ(presentacion.w, 1024) << "captura_rango_batalla_presentacion.png";
    EXPECT_GT(presentacion.Cerca(222, 80, 802, 170, titulo, 30), 40000) << "the title";
    EXPECT_LT(presentacion.Claros(442, 570, 582, 670, {225, 225, 225}), 100) << "no versus yet";
    // It ends on the versus, each team's fighter named on its side: Rasca red, Kael blue.
    const ProcesoPng frente(dir + "/captura_rango_batalla_frente.png");
    ASSERT_EQ(frente.w, 1024) << "captura_rango_batalla_frente.png";
    EXPECT_GT(frente.Claros(442, 570, 582, 670, {225, 225, 225}), 10000) << "the versus";
    EXPECT_GT(frente.Cerca(70, 292, 430, 332, {146, 42, 42, 255}, 40), 5000) << "the red fighter's movie";
    EXPECT_GT(frente.Cerca(594, 292, 954, 332, {36, 62, 150, 255}, 40), 5000) << "the blue fighter's movie";
    EXPECT_GT(frente.Claros(75, 298, 170, 328, {220, 220, 220}), 60) << "Rasca's name";
    EXPECT_GT(frente.Claros(599, 298, 680, 328, {220, 220, 220}), 60) << "Kael's name";
    // In the fight the introduction is gone and the side dialog lists the rival, still standing.
    const ProcesoPng lucha(dir + "/captura_rango_batalla_lucha.png");
    ASSERT_EQ(lucha.w, 1024) << "captura_rango_batalla_lucha.png";
    EXPECT_LT(lucha.Cerca(222, 80, 802, 170, titulo, 30), 100) << "no introduction";
    const std::array<std::uint8_t, 4> enPie{131, 255, 143, 255};
    EXPECT_GT(lucha.Cerca(856, 330, 940, 350, enPie, 60), 20) << "the rival's row";
    EXPECT_GT(lucha.Cerca(836, 332, 856, 352, {230, 90, 50, 255}, 40), 150) << "the rival's class icon";
    EXPECT_GT(lucha.Claros(832, 214, 970, 230, {200, 200, 200}), 40) << "the side dialog's title";
    // The result: the red team's row numbers on the left, the blue team's on the right, the names above.
    const ProcesoPng resultado(dir + "/captura_rango_batalla_resultado.png");
    ASSERT_EQ(resultado.w, 1024) << "captura_rango_batalla_resultado.png";
    const std::array<std::uint8_t, 4> azul{141, 238, 255, 255}, rojo{255, 119, 119, 255};
    EXPECT_GT(resultado.Claros(320, 388, 390, 410, {200, 200, 200}), 40) << "Rasca over the red rows";
    EXPECT_GT(resultado.Claros(650, 388, 712, 410, {200, 200, 200}), 40) << "Kael over the blue rows";
    EXPECT_GT(resultado.Cerca(652, 445, 680, 480, azul, 40), 600) << "the blue result, 3";
    EXPECT_GT(resultado.Cerca(652, 534, 720, 560, azul, 40), 1000) << "the blue bonus, +12: three glyphs";
    EXPECT_GT(resultado.Cerca(348, 445, 376, 480, rojo, 40), 600) << "the red result, 1";
    EXPECT_LT(resultado.Cerca(300, 534, 356, 560, rojo, 40), 50) << "the red bonus, 0: one glyph";
    // Back in the open world: no side dialog, no result, no rival.
    const ProcesoPng fin(dir + "/captura_rango_batalla_fin.png");
    ASSERT_EQ(fin.w, 1024) << "captura_rango_batalla_fin.png";
    EXPECT_LT(fin.Cerca(856, 330, 940, 350, enPie, 60), 5) << "no side dialog";
    EXPECT_LT(fin.Cerca(600, 440, 720, 560, azul, 40), 50) << "no result";
    EXPECT_GT(lucha.Distintos(fin, 480, 280, 545, 300), 100) << "the rival's name is gone from over him";
}
