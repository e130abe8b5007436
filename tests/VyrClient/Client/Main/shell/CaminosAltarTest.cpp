// The altar road: the wish altar opens from the altar object with its seven
// empty slots; the seven wish balls go on them from the main bag, and the
// seventh shows the set's summoning words; its OK sends one check with the
// altar and each ball's bag and slot in slot order, and the server's refusal
// is shown in its box. The exit closes the altar and gives the balls back.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

namespace {
// The altar stands in the middle of the screen; its slots' places on it (the small balls' corners).
constexpr int kAltarLeft = 272, kAltarTop = 149;
constexpr int kAltarBalls[7][2] = {{160, 88}, {280, 85}, {351, 182}, {330, 299}, {223, 348}, {119, 302}, {89, 188}};
constexpr std::array<std::uint8_t, 4> kAltarBack{28, 22, 44, 255}, kAltarBall{250, 150, 30, 255};
} // namespace

TEST_F(CaminosDemo, Altar)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Altar);
    ASSERT_TRUE(Jugar(peer, "altar"));
    // The altar used once, by the avatar.
    const std::vector<vyr::netpeer::Bytes> usos = peer.GameBodies(4092);
    ASSERT_EQ(usos.size(), 1u);
    EXPECT_EQ(usos[0], (vyr::netpeer::Bytes{0xFC, 0x0F, 0x42, 0, 0, 0, 0x02, 0, 0x10, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}));

    // Open, with its slots empty.
    const ProcesoPng abierto(dir + "/captura_altar_abierto.png"), lleno(dir + "/captura_altar_lleno.png");
    ASSERT_EQ(abierto.w, 1024) << "captura_altar_abierto.png";
    ASSERT_EQ(lleno.w, 1024) << "captura_altar_lleno.png";
    EXPECT_GT(abierto.Cerca(kAltarLeft + 10, kAltarTop + 40, kAltarLeft + 470, kAltarTop + 80, kAltarBack, 10),
              460 * 40 * 9 / 10)
        << "the altar's back";
    EXPECT_LT(abierto.Cerca(kAltarLeft, kAltarTop, kAltarLeft + 480, kAltarTop + 470, kAltarBall, 40), 20)
        << "no ball on it yet";
    // Each ball on its slot, and the keyword row with the set's summoning words.
    for (int i = 0; i < 7; ++i) {
        const int x = kAltarLeft + kAltarBalls[i][0], y = kAltarTop + kAltarBalls[i][1];
        EXPECT_GT(lleno.Cerca(x, y, x + 34, y + 34, kAltarBall, 40), 300) << "slot " << i;
    }
    EXPECT_GT(lleno.Claros(kAltarLeft + 120, kAltarTop + 424, kAltarLeft + 370, kAltarTop + 446, {200, 200, 200}),
              60)
        << "the summoning words";
    EXPECT_LT(abierto.Claros(kAltarLeft + 120, kAltarTop + 424, kAltarLeft + 370, kAltarTop + 446, {200, 200, 200}),
              5)
        << "no keyword row before the seventh";

    // One check: the altar (0x100002) and balls 0x9F00-0x9F06 from the main bag (place 1), slots 1 to 7.
    const std::vector<vyr::netpeer::Bytes> checks = peer.GameBodies(4114);
    ASSERT_EQ(checks.size(), 1u);
    vyr::netpeer::Bytes expected{0x12, 0x10, 0x02, 0x00, 0x10, 0x00};
    for (std::uint8_t n = 0; n < 7; ++n)
        expected.insert(expected.end(), {n, 0x9F, 0, 0, 1, static_cast<std::uint8_t>(1 + n)});
    EXPECT_EQ(checks[0], expected);
    // The refusal's box over the altar.
    const ProcesoPng rechazo(dir + "/captura_altar_rechazo.png");
    ASSERT_EQ(rechazo.w, 1024) << "captura_altar_rechazo.png";
    EXPECT_GT(rechazo.Claros(255, 300, 700, 335, {200, 200, 200}), 300) << "\"Otro jugador ya usa este altar.\"";
    EXPECT_LT(lleno.Claros(255, 300, 700, 335, {200, 200, 200}), 20);

    // Closed: the altar is gone, the balls back in the main bag.
    const ProcesoPng cerrado(dir + "/captura_altar_cerrado.png");
    ASSERT_EQ(cerrado.w, 1024) << "captura_altar_cerrado.png";
    EXPECT_LT(cerrado.Cerca(kAltarLeft + 10, kAltarTop + 40, kAltarLeft + 470, kAltarTop + 80, kAltarBack, 10), 400)
        << "the altar is closed";
    EXPECT_LT(cerrado.Claros(255, 300, 700, 335, {200, 200, 200}), 20) << "and the refusal";
    EXPECT_GT(cerrado.Cerca(850, 490, 1010, 580, kAltarBall, 40), 7 * 300) << "the seven balls in the bag";
}
