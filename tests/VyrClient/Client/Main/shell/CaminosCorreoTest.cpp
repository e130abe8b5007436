// The mail road: the server's notice of unread mail, the mail window the
// touch menu's mail entry opens with the server's two mails, a mail read and
// a marked mail deleted, the money mail read and its money taken, and the
// requests the server read.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

#include <cstdint>

namespace {

std::uint32_t CorreoU32(const vyr::netpeer::Bytes& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

} // namespace

TEST_F(CaminosDemo, Correo)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Mail);
    ASSERT_TRUE(Jugar(peer, "correo"));
    // The unread mails' notice: its orange title in the hint under the top.
    const ProcesoPng aviso(dir + "/captura_correo_aviso.png");
    ASSERT_EQ(aviso.w, 1024) << "captura_correo_aviso.png";
    EXPECT_GT(aviso.Cerca(236, 218, 424, 246, {250, 165, 60, 255}, 60), 100) << "the new-mail hint";
    // The box, its left at 37: the newest mail first with money (the orange attachment icon), then the plain
    // one unread (yellow), each with its sender's name beside the icon.
    const std::array<std::uint8_t, 4> conDinero{250, 140, 40, 255}, sinLeer{240, 200, 90, 255}, leido{150, 150, 150, 255};
    const ProcesoPng buzon(dir + "/captura_correo_buzon.png"), visto(dir + "/captura_correo_leido.png"),
        borrado(dir + "/captura_correo_borrado.png"), cerrado(dir + "/captura_correo_cerrado.png");
    for (const ProcesoPng* png : {&buzon, &visto, &borrado, &cerrado})
        ASSERT_EQ(png->w, 1024);
    EXPECT_GT(buzon.Cerca(57, 64, 80, 87, conDinero, 12), 400) << "the newest mail's icon";
    EXPECT_GT(buzon.Cerca(57, 127, 80, 150, sinLeer, 12), 400) << "the older mail's icon, unread";
    EXPECT_GT(buzon.Claros(92, 108, 160, 122, {200, 160, 60}), 10) << "its sender's name";
    EXPECT_GT(buzon.Claros(92, 126, 300, 140, {200, 200, 200}), 60) << "its text";
    // Read, its icon is grey; deleted, its row is gone and the newest stays; closed, the window is gone.
    EXPECT_GT(visto.Cerca(57, 127, 80, 150, leido, 12), 400) << "the mail read";
    EXPECT_EQ(borrado.Cerca(57, 127, 80, 150, leido, 12), 0) << "the deleted mail's row";
    EXPECT_GT(borrado.Cerca(57, 64, 80, 87, conDinero, 12), 400) << "the mail kept";
    EXPECT_EQ(cerrado.Cerca(57, 64, 80, 87, conDinero, 12), 0) << "the window closed";
    // The box opened for the avatar, the older mail read and deleted by its id.
    const auto abre = peer.GameBodies(4133), lee = peer.GameBodies(4135), borra = peer.GameBodies(4142);
    ASSERT_EQ(abre.size(), 1u);
    ASSERT_EQ(lee.size(), 2u);
    ASSERT_EQ(borra.size(), 1u);
    ASSERT_EQ(lee[0].size(), 10u);
    EXPECT_EQ(CorreoU32(lee[0], 2), CorreoU32(abre[0], 2)) << "the box it opened";
    EXPECT_EQ(CorreoU32(lee[0], 6), 7001u);
    ASSERT_EQ(lee[1].size(), 10u);
    EXPECT_EQ(CorreoU32(lee[1], 6), 7002u) << "the money mail read";
    ASSERT_EQ(borra[0].size(), 31u);
    EXPECT_EQ(borra[0][6], 1);
    EXPECT_EQ(CorreoU32(borra[0], 7), 7001u);
    EXPECT_EQ(CorreoU32(borra[0], 11), 0u);

    // The money mail's read window beside the box (its left at 387): its sender, its date, its text, the
    // money's green mark and amount
    // in white while it waits; taken, the amount greys and the server was asked once, for that mail.
    const std::array<std::uint8_t, 4> envia{90, 220, 120, 255};
    const ProcesoPng lectura(dir + "/captura_correo_lectura.png"), recogido(dir + "/captura_correo_recogido.png");
    ASSERT_EQ(lectura.w, 1024);
    ASSERT_EQ(recogido.w, 1024);
    EXPECT_GT(lectura.Cerca(553, 274, 569, 290, envia, 12), 150) << "the money sent";
    EXPECT_GT(lectura.Claros(447, 44, 577, 60, {200, 200, 200}), 10) << "the sender";
    EXPECT_GT(lectura.Claros(403, 66, 640, 82, {200, 200, 200}), 40) << "the send date";
    EXPECT_GT(lectura.Claros(403, 104, 700, 120, {200, 200, 200}), 40) << "the text";
    EXPECT_GT(lectura.Claros(451, 274, 540, 290, {225, 225, 225}), 4) << "the amount waiting";
    EXPECT_EQ(recogido.Claros(451, 274, 540, 290, {225, 225, 225}), 0) << "the amount taken";
    EXPECT_GT(recogido.Claros(451, 274, 540, 290, {100, 100, 100}), 10) << "the amount still shown";
    const auto toma = peer.GameBodies(4140);
    ASSERT_EQ(toma.size(), 1u);
    ASSERT_EQ(toma[0].size(), 10u);
    EXPECT_EQ(CorreoU32(toma[0], 2), CorreoU32(abre[0], 2)) << "the box it opened";
    EXPECT_EQ(CorreoU32(toma[0], 6), 7002u);
}
