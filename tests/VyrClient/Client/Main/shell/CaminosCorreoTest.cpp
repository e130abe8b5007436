// The mail road: the server's notice of unread mail, the mail window the
// touch menu's mail entry opens with the server's two mails, a mail read and
// a marked mail deleted, and the requests the server read.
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
    ASSERT_EQ(lee.size(), 1u);
    ASSERT_EQ(borra.size(), 1u);
    ASSERT_EQ(lee[0].size(), 10u);
    EXPECT_EQ(CorreoU32(lee[0], 2), CorreoU32(abre[0], 2)) << "the box it opened";
    EXPECT_EQ(CorreoU32(lee[0], 6), 7001u);
    ASSERT_EQ(borra[0].size(), 31u);
    EXPECT_EQ(borra[0][6], 1);
    EXPECT_EQ(CorreoU32(borra[0], 7), 7001u);
    EXPECT_EQ(CorreoU32(borra[0], 11), 0u);
}
