// The upgrade road: the smith's menu opens the upgrade window, the sword and
// a stone go in by its slots, one upgrade request goes out, and the server's
// reply raises the sword a grade, as its information in the bag then tells.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

TEST_F(CaminosDemo, Mejora)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Upgrade);
    ASSERT_TRUE(Jugar(peer, "mejora"));
    // The smith's menu: its upgrade entry, the first of its list, in the panel's bright text.
    const ProcesoPng menu(dir + "/captura_mejora_menu.png");
    ASSERT_EQ(menu.w, 1024) << "captura_mejora_menu.png";
    EXPECT_GT(menu.Claros(600, 455, 820, 490, {200, 200, 200}), 80) << "the upgrade entry";
    // Both slots filled, and the button asking once more: its gold face.
    const ProcesoPng puesta(dir + "/captura_mejora_puesta.png");
    ASSERT_EQ(puesta.w, 1024) << "captura_mejora_puesta.png";
    EXPECT_GT(puesta.Cerca(720, 625, 1000, 690, {232, 190, 72, 255}, 40), 2000) << "the button asks to be sure";
    // One upgrade request, to the smith, for the sword in the main bag's slot 14 with a stone of slot 15
    // and no guard stone.
    const std::vector<vyr::netpeer::Bytes> upgrades = peer.GameBodies(UG_ITEM_UPGRADE_REQ);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0], (vyr::netpeer::Bytes{0xDD, 0x0F, 0x93, 0, 0, 0, 1, 14, 1, 15, 255, 255}));
    // The reply's grade in the result's message, and the sword's information in the bag: its name first,
    // then its blow in the grade's violet (20, +2 for the grade, 22 in all), which a sword of grade 0 lacks.
    const ProcesoPng hecha(dir + "/captura_mejora_hecha.png");
    ASSERT_EQ(hecha.w, 1024) << "captura_mejora_hecha.png";
    EXPECT_GT(hecha.Claros(380, 260, 700, 300, {230, 230, 230}), 200) << "the success's title";
    const ProcesoPng info(dir + "/captura_mejora_info.png");
    ASSERT_EQ(info.w, 1024) << "captura_mejora_info.png";
    EXPECT_GT(info.Claros(600, 380, 720, 404, {225, 225, 225}), 40) << "the sword's name";
    EXPECT_GT(info.Cerca(600, 500, 930, 530, {210, 121, 231, 255}, 40), 60) << "its upgraded blow";
}
