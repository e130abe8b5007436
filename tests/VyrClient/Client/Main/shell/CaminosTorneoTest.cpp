// The tournament road: the side icon's news board with the peer's open
// tournament, the entry dialog's form and the ticket after the entry the
// peer read, the bracket board with the peer's first sixteen fighters on
// its lines, the information of the first fight with both fighters, and the
// preliminary in its arena: the wait, the dice that settle the fight with
// the rival's number over its head, the winner with the team's name, and
// the result with the avatar's points; then the tournament's end.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

#include <array>
#include <vector>

TEST_F(CaminosDemo, Torneo)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Tournament);
    ASSERT_TRUE(Jugar(peer, "torneo",
                      {{"VYR captura " + dir + "/captura_torneo_previa.png", [&peer] { peer.TourneyDice(); }},
                       {"VYR captura " + dir + "/captura_torneo_dados.png", [&peer] { peer.TourneyWinner(); }},
                       {"VYR captura " + dir + "/captura_torneo_resultado.png", [&peer] { peer.EndTourneyMatch(); }}}));
    // The news board in the middle: its title, the registration picture and the red notice titles.
    const ProcesoPng noticias(dir + "/captura_torneo_noticias.png");
    ASSERT_EQ(noticias.w, 1024) << "captura_torneo_noticias.png";
    EXPECT_GT(noticias.Claros(246, 159, 420, 175, {200, 200, 200}), 60) << "the title with the number";
    EXPECT_GT(noticias.Cerca(250, 217, 492, 359, {90, 170, 110, 255}, 12), 20000) << "the registration picture";
    EXPECT_GT(noticias.Cerca(246, 371, 776, 391, {255, 0, 0, 255}, 60), 30) << "the first notice title";
    EXPECT_GT(noticias.Claros(252, 510, 372, 530, {200, 200, 200}), 40) << "the individual entry button";
    // The form with the avatar's name and level; the ticket with the entry number the server gave.
    const ProcesoPng formulario(dir + "/captura_torneo_formulario.png");
    ASSERT_EQ(formulario.w, 1024) << "captura_torneo_formulario.png";
    EXPECT_GT(formulario.Claros(472, 278, 560, 296, {200, 200, 200}), 20) << "the avatar's name";
    EXPECT_GT(formulario.Claros(472, 310, 560, 328, {200, 200, 200}), 10) << "its level";
    const std::vector<vyr::netpeer::Bytes> entrada = peer.GameBodies(4178);
    ASSERT_EQ(entrada.size(), 1u);
    EXPECT_EQ(entrada[0], (vyr::netpeer::Bytes{0x52, 0x10}));
    const ProcesoPng ticket(dir + "/captura_torneo_entrada.png");
    ASSERT_EQ(ticket.w, 1024) << "captura_torneo_entrada.png";
    EXPECT_GT(ticket.Claros(447, 400, 647, 440, {220, 220, 220}), 150) << "the entry number";
    EXPECT_GT(formulario.Distintos(ticket, 344, 268, 680, 488), 500) << "the form became the ticket";
    // The bracket board asked for the bracket with no result counted yet, and draws the first half.
    const std::vector<vyr::netpeer::Bytes> lista = peer.ChatBodies(6029);
    ASSERT_GE(lista.size(), 1u);
    EXPECT_EQ(lista[0], (vyr::netpeer::Bytes{0x8D, 0x17, 255}));
    const ProcesoPng cuadro(dir + "/captura_torneo_cuadro.png");
    ASSERT_EQ(cuadro.w, 1024) << "captura_torneo_cuadro.png";
    EXPECT_GT(cuadro.Cerca(131, 329, 891, 611, {200, 170, 90, 255}, 20), 3000) << "the bracket's lines";
    for (int i = 0; i < 16; ++i) {
        const int x = 131 + 4 + 47 * i;
        EXPECT_GT(cuadro.Claros(x, 613, x + 46, 629, {200, 200, 200}), 8) << "the name of entry " << i;
    }
    // The first fight's information asked for both fighters and shows them with the score.
    const std::vector<vyr::netpeer::Bytes> combate = peer.ChatBodies(6030);
    ASSERT_EQ(combate.size(), 1u);
    EXPECT_EQ(combate[0], (vyr::netpeer::Bytes{0x8E, 0x17, 100, 0, 101, 0}));
    const ProcesoPng info(dir + "/captura_torneo_combate.png");
    ASSERT_EQ(info.w, 1024) << "captura_torneo_combate.png";
    EXPECT_GT(info.Claros(412, 244, 612, 260, {200, 200, 200}), 40) << "the match's name";
    EXPECT_GT(info.Claros(334, 274, 484, 290, {200, 200, 200}), 20) << "Kael";
    EXPECT_GT(info.Claros(540, 274, 690, 290, {200, 200, 200}), 15) << "Bea";
    EXPECT_GT(info.Cerca(347, 308, 387, 334, {255, 254, 0, 255}, 60), 20) << "Kael's score";
    // In the arena the wait plays in the middle of the screen.
    const ProcesoPng previa(dir + "/captura_torneo_previa.png");
    ASSERT_EQ(previa.w, 1024) << "captura_torneo_previa.png";
    EXPECT_GT(previa.Cerca(222, 334, 802, 434, {90, 90, 110, 255}, 20), 40000) << "the wait";
    // The dice: the wait gone, Brasa's number over its head, the scores and the winner among the notices.
    const ProcesoPng dados(dir + "/captura_torneo_dados.png");
    ASSERT_EQ(dados.w, 1024) << "captura_torneo_dados.png";
    EXPECT_LT(dados.Cerca(222, 334, 802, 434, {90, 90, 110, 255}, 20), 1000) << "no wait";
    EXPECT_GT(dados.Cerca(440, 180, 700, 330, {229, 230, 223, 255}, 25), 1500) << "the dice's balloon";
    EXPECT_GT(dados.Cerca(440, 180, 700, 330, {170, 40, 40, 255}, 30), 300) << "its number";
    EXPECT_GT(previa.Distintos(dados, 10, 645, 460, 750), 400) << "the dice's notice lines";
    // The stage made ready opened the preliminary's side dialog at the right: the enemy team Osos with its
    // kills and member bar, the one enemy standing on the left counter and the own team's kill on the right.
    EXPECT_GT(previa.Distintos(dados, 826, 210, 1022, 446), 25000) << "the side dialog, absent before the stage";
    EXPECT_GT(dados.Claros(830, 214, 920, 230, {200, 200, 200}), 40) << "its title";
    EXPECT_GT(dados.Claros(830, 324, 900, 340, {200, 200, 200}), 6) << "Osos";
    EXPECT_GT(dados.Cerca(830, 340, 900, 348, {80, 200, 110, 255}, 30), 10) << "Osos's member bar";
    EXPECT_GT(dados.Cerca(846, 270, 878, 300, {140, 220, 255, 255}, 30), 150) << "one enemy standing";
    EXPECT_GT(dados.Cerca(935, 270, 967, 300, {140, 220, 255, 255}, 30), 150) << "the own team's kill";
    // The winner: its gold band with the avatar's team's name across it.
    const ProcesoPng ganador(dir + "/captura_torneo_ganador.png");
    ASSERT_EQ(ganador.w, 1024) << "captura_torneo_ganador.png";
    EXPECT_GT(ganador.Cerca(222, 314, 802, 454, {200, 170, 40, 255}, 20), 40000) << "the winner's band";
    EXPECT_GT(ganador.Claros(412, 368, 612, 400, {220, 220, 220}), 80) << "Lobos";
    // The result in the middle: its bar, its panel with the points revealed, the total 155 in gold
    // and the bonuses in green at the panel's right edge.
    const ProcesoPng resultado(dir + "/captura_torneo_resultado.png");
    ASSERT_EQ(resultado.w, 1024) << "captura_torneo_resultado.png";
    EXPECT_GT(resultado.Cerca(102, 384, 642, 580, {150, 140, 60, 255}, 50), 20000) << "the bar";
    EXPECT_GT(resultado.Cerca(800, 410, 900, 455, {255, 220, 90, 255}, 30), 1500) << "the total";
    EXPECT_GT(resultado.Cerca(800, 500, 900, 560, {120, 230, 120, 255}, 30), 500) << "the bonuses";
    // The end: every window closed and the icon gone.
    const ProcesoPng fin(dir + "/captura_torneo_fin.png");
    ASSERT_EQ(fin.w, 1024) << "captura_torneo_fin.png";
    EXPECT_LT(fin.Cerca(568, 15, 600, 47, {200, 160, 40, 255}, 12), 50) << "no icon";
    EXPECT_GT(noticias.Distintos(fin, 232, 149, 792, 619), 20000) << "no board";
}
