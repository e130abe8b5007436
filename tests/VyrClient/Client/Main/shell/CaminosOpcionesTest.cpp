// The desktop option window with the touch routes off: its pages show what the
// touch options window stored, and a key bound on its control page walks the avatar.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

TEST_F(CaminosDemo, Opciones)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Windows);
    ASSERT_TRUE(Jugar(peer, "opciones"));
    // The window's dark back, 360 x 440 from (37, 139) where the dialog manager
    // puts the first of its row, over the world; the
    // graphics page's sliders in their amber.
    const int top = 139;
    const std::array<std::uint8_t, 4> fondo{22, 28, 44, 255}, pulgar{240, 200, 90, 255};
    const ProcesoPng graficos(dir + "/captura_opciones_graficos.png");
    ASSERT_EQ(graficos.w, 1024) << "captura_opciones_graficos.png";
    EXPECT_GT(graficos.Cerca(39, top + 2, 395, top + 26, fondo, 6), 356 * 24 / 2) << "the window's back";
    EXPECT_GT(graficos.Cerca(195, top + 84, 365, top + 390, pulgar, 12), 10 * 14 * 4) << "the graphics sliders";
    // The sound page: the main volume at 100, the music at the 90 the touch
    // window stored: its thumb 15 pixels short of the main volume's.
    const ProcesoPng sonido(dir + "/captura_opciones_sonido_escritorio.png");
    ASSERT_EQ(sonido.w, 1024) << "captura_opciones_sonido_escritorio.png";
    const auto thumbX = [&sonido, &pulgar](int y0, int y1) {
        long sum = 0, n = 0;
        for (int x = 185; x < 385; ++x)
            if (const int c = sonido.Cerca(x, y0, x + 1, y1, pulgar, 12); c > 0) {
                sum += static_cast<long>(x) * c;
                n += c;
            }
        return n ? static_cast<int>(sum / n) : -1;
    };
    const int principal = thumbX(top + 86, top + 116), musica = thumbX(top + 120, top + 150);
    ASSERT_GT(principal, 0) << "the main volume's thumb";
    ASSERT_GT(musica, 0) << "the music's thumb";
    EXPECT_NEAR(principal - musica, 15, 2) << "music at 90 of 100";
    // The control page waits for forward's key (its button amber), then shows it bound.
    const std::array<std::uint8_t, 4> esperando{200, 150, 40, 255};
    const ProcesoPng espera(dir + "/captura_opciones_espera.png");
    const ProcesoPng tecla(dir + "/captura_opciones_tecla.png");
    ASSERT_EQ(espera.w, 1024) << "captura_opciones_espera.png";
    ASSERT_EQ(tecla.w, 1024) << "captura_opciones_tecla.png";
    EXPECT_GT(espera.Cerca(205, top + 106, 405, top + 350, esperando, 10), 91 * 19 * 8 / 10) << "waiting for the key";
    EXPECT_LT(tecla.Cerca(205, top + 106, 405, top + 350, esperando, 10), 50) << "bound";
    // OK sent forward on U (85) to the game server; U then walks the avatar forward.
    const std::vector<vyr::netpeer::Bytes> updates = peer.GameBodies(4240);
    ASSERT_EQ(updates.size(), 1u);
    ASSERT_GE(updates[0].size(), 3u + 5u);
    bool forwardOnU = false;
    for (std::size_t at = 3; at + 5 <= updates[0].size() && (at - 3) / 5 < updates[0][2]; at += 5)
        forwardOnU = forwardOnU || ((updates[0][at + 1] | updates[0][at + 2] << 8) == 0 &&
                                    (updates[0][at + 3] | updates[0][at + 4] << 8) == 85);
    EXPECT_TRUE(forwardOnU) << "action 0 on key 85";
    const std::vector<vyr::netpeer::Bytes> moves = peer.GameBodies(4026);
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves[0].size(), 26u);
    EXPECT_EQ(moves[0][21], 1) << "forward";
    EXPECT_EQ(moves[1][21], 0) << "the release";
}
