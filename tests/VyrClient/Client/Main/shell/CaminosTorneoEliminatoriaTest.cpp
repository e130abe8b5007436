// The tournament's knock-out road, fought: in its arena the first stage gets
// ready and the match's side dialog at the right edge lists the peer's
// rival with its class icon and the stage score; back in the open world it
// is gone.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

TEST_F(CaminosDemo, TorneoEliminatoria)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::TournamentKnockOut);
    ASSERT_TRUE(Jugar(peer, "torneo_eliminatoria",
                      {{"VYR captura " + dir + "/captura_eliminatoria_arena.png", [&peer] { peer.TourneyFightStarts(); }},
                       {"VYR captura " + dir + "/captura_eliminatoria_lado.png", [&peer] { peer.EndTourneyFight(); }}}));
    const ProcesoPng arena(dir + "/captura_eliminatoria_arena.png");
    ASSERT_EQ(arena.w, 1024) << "captura_eliminatoria_arena.png";
    const ProcesoPng lado(dir + "/captura_eliminatoria_lado.png");
    ASSERT_EQ(lado.w, 1024) << "captura_eliminatoria_lado.png";
    // The side dialog at the right edge: its dark page, the rival's name in green, the avatar's blue
    // caption lit yellow; none of it before the stage, none after the match.
    EXPECT_GT(arena.Distintos(lado, 824, 208, 1024, 448), 20000) << "the side dialog came";
    EXPECT_GT(lado.Cerca(824, 360, 1024, 448, {22, 28, 48, 255}, 30), 12000) << "its page";
    EXPECT_GT(lado.Cerca(856, 330, 1010, 350, {131, 255, 143, 255}, 50), 20) << "Sable";
    EXPECT_GT(lado.Cerca(930, 240, 1020, 260, {255, 254, 0, 255}, 50), 20) << "Azules lit";
    EXPECT_LT(arena.Cerca(856, 330, 1010, 350, {131, 255, 143, 255}, 50), 5) << "no rival before the stage";
    const ProcesoPng fin(dir + "/captura_eliminatoria_fin.png");
    ASSERT_EQ(fin.w, 1024) << "captura_eliminatoria_fin.png";
    EXPECT_LT(fin.Cerca(824, 360, 1024, 448, {22, 28, 48, 255}, 30), 2000) << "closed after the match";
}
