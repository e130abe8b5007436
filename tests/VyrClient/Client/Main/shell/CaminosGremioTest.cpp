// The guild road: the invitation's box naming the guild, the answer the chat
// server read, the members the guild tab lists once joined, and the notice
// the server changed.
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
}
