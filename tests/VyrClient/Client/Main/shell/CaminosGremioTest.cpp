// The guild road: the invitation's box naming the guild, the answer the chat
// server read, the members the guild tab lists once joined, and the notice
// the server changed, and the desktop guild page with the touch routes off.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

TEST_F(CaminosDemo, Gremio)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Guild);
    ASSERT_TRUE(Jugar(peer, "gremio"));
    // The invitation's question, its text naming the guild, with its two answers.
    const ProcesoPng invitacion(dir + "/captura_gremio_invitacion.png");
    ASSERT_EQ(invitacion.w, 1024) << "captura_gremio_invitacion.png";
    EXPECT_GT(invitacion.Claros(260, 305, 550, 335, {220, 220, 220}), 200) << "the question";
    EXPECT_GT(invitacion.Cerca(290, 430, 510, 475, {236, 130, 20, 255}, 40), 5000) << "its Aceptar";
    EXPECT_GT(invitacion.Claros(595, 440, 695, 465, {220, 220, 220}), 100) << "its Cancelar";
    // The answer the chat server read: one acceptance (0) of 3 bytes.
    const std::vector<vyr::netpeer::Bytes> respuestas = peer.ChatBodies(6012);
    ASSERT_EQ(respuestas.size(), 1u);
    EXPECT_EQ(respuestas[0], (vyr::netpeer::Bytes{0x7C, 0x17, 0}));
    // Joined: the guild tab marked, the guild's four members one to a card.
    const std::array<std::uint8_t, 4> pestana{77, 50, 16, 255};
    const ProcesoPng miembros(dir + "/captura_gremio_miembros.png");
    ASSERT_EQ(miembros.w, 1024) << "captura_gremio_miembros.png";
    EXPECT_GT(miembros.Cerca(512, 130, 702, 140, pestana, 10), 190 * 10 * 8 / 10) << "the guild tab marked";
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(miembros.Claros(98, 212 + 88 * i, 300, 236 + 88 * i, {150, 150, 150}), 60) << "member " << i;
    EXPECT_GT(miembros.Cerca(522, 504, 960, 532, {255, 205, 130, 255}, 40), 150) << "the notice";
    // The changed notice stands where the first stood.
    const ProcesoPng aviso(dir + "/captura_gremio_aviso.png");
    ASSERT_EQ(aviso.w, 1024) << "captura_gremio_aviso.png";
    EXPECT_GT(aviso.Cerca(522, 504, 960, 532, {255, 205, 130, 255}, 40), 150) << "the new notice";
    EXPECT_GT(miembros.Distintos(aviso, 522, 504, 960, 532), 100) << "another text";
    // The desktop guild page: the guild, its members one to a row in the master's,
    // a plain member's and an offline member's colours, the online count and the notice.
    const ProcesoPng pagina(dir + "/captura_gremio_pagina.png");
    ASSERT_EQ(pagina.w, 1024) << "captura_gremio_pagina.png";
    EXPECT_GT(pagina.Cerca(112, 70, 160, 84, {255, 210, 0, 255}, 50), 10) << "the guild's name";
    EXPECT_GT(pagina.Cerca(78, 154, 140, 168, {247, 148, 28, 255}, 40), 8) << "the master Kael";
    EXPECT_GT(pagina.Cerca(57, 153, 73, 169, {255, 200, 40, 255}, 10), 200) << "the master's mark";
    EXPECT_GT(pagina.Claros(78, 177, 140, 191, {170, 170, 170}), 12) << "Bea";
    EXPECT_GT(pagina.Cerca(78, 200, 140, 214, {149, 149, 149, 255}, 25), 10) << "Orin offline";
    EXPECT_GT(pagina.Claros(78, 223, 140, 237, {170, 170, 170}), 12) << "the newcomer Ria";
    EXPECT_LT(pagina.Claros(78, 246, 300, 330, {200, 200, 200}), 1000) << "no fifth member";
    EXPECT_GT(pagina.Claros(280, 335, 306, 350, {150, 150, 150}), 8) << "3/4 online";
    EXPECT_GT(pagina.Cerca(58, 386, 210, 402, {255, 210, 0, 255}, 50), 30) << "the notice";
    // Its X closed it: the scene is back where the member rows stood.
    const ProcesoPng cerrado(dir + "/captura_gremio_cerrado.png");
    ASSERT_EQ(cerrado.w, 1024) << "captura_gremio_cerrado.png";
    EXPECT_GT(pagina.Distintos(cerrado, 160, 150, 300, 330), 1000) << "the window gone";
}
