// The tournament's knock-out match watched: with the tournament open, the
// spectator's bar over the match's arena and each fighter's panel at its top
// corner.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

TEST_F(CaminosDemo, TorneoEspectador)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::TournamentWatch);
    ASSERT_TRUE(Jugar(peer, "torneo_espectador",
                      {{"VYR captura " + dir + "/captura_torneo_arena.png", [&peer] { peer.TourneyWatchStarts(); }},
                       {"VYR captura " + dir + "/captura_torneo_espectador.png", [&peer] { peer.EndTourneyWatch(); }}}));
    // Watching: the bar at the top centre, its red score 1 left and blue 2 right, the seconds under them.
    const ProcesoPng espectador(dir + "/captura_torneo_espectador.png");
    ASSERT_EQ(espectador.w, 1024) << "captura_torneo_espectador.png";
    EXPECT_GT(espectador.Cerca(242, 0, 782, 110, {20, 24, 40, 255}, 30), 20000) << "the bar";
    EXPECT_GT(espectador.Claros(400, 20, 480, 80, {240, 240, 240}), 400) << "red's 1";
    EXPECT_GT(espectador.Claros(540, 20, 620, 80, {240, 240, 240}), 400) << "blue's 2";
    EXPECT_GT(espectador.Cerca(470, 75, 550, 110, {255, 64, 2, 255}, 40), 300) << "the stage's seconds";
    // Red's fighter Iker top-left, blue's Duna top-right, each with the name over the gauges.
    const ProcesoPng arena(dir + "/captura_torneo_arena.png");
    ASSERT_EQ(arena.w, 1024) << "captura_torneo_arena.png";
    EXPECT_GT(arena.Distintos(espectador, 0, 0, 240, 70), 8000) << "red's panel";
    EXPECT_GT(arena.Distintos(espectador, 784, 0, 1024, 70), 8000) << "blue's panel";
    EXPECT_GT(espectador.Claros(10, 6, 190, 22, {200, 200, 200}), 15) << "Iker";
    EXPECT_GT(espectador.Claros(774, 6, 954, 22, {200, 200, 200}), 15) << "Duna";
    EXPECT_GT(espectador.Claros(10, 28, 78, 44, {200, 200, 200}), 15) << "red's life numbers";
    EXPECT_GT(espectador.Cerca(80, 30, 250, 42, {10, 10, 14, 255}, 30) + espectador.Cerca(80, 30, 250, 42, {220, 50, 40, 255}, 30),
              1500) << "red's life gauge";
}
