// The headless demo's feature roads, one client each against the demo
// servers set up for that road: items and the door, the walk, the fight, the
// vehicle, the server's scene, the chats, an errand, and the windows. Each
// starts at the world's entry, checks the requests the servers read by
// opcode and field, and the pictures it leaves by pixels.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

namespace {

// The red of the vehicle and the blue of the avatar's shirt around the middle of the screen.
std::pair<int, int> ColoresEnMedio(const std::string& png)
{
    const ProcesoPng p(png);
    EXPECT_EQ(p.w, 1024) << png;
    const auto& bici = vyr_demo::kAspectoVehiculo;
    const auto& look = vyr_demo::kAspectoDemo;
    return {p.Cerca(440, 300, 585, 600, bici.top, 60) + p.Cerca(440, 300, 585, 600, bici.legs, 60),
            p.Cerca(440, 300, 585, 600, look.top, 40) + p.Cerca(440, 300, 585, 600, Sombreado(look.top), 40)};
}

// The quest steps the game server confirmed, by whose they are: the player trigger's (system kind 1), the
// errand's and the first quest's.
struct PasosConfirmados {
    std::vector<vyr::netpeer::Bytes> primeraMision, disparador, encargo;
};
PasosConfirmados Confirmados(const vyr::netpeer::DemoRoadPeer& peer)
{
    PasosConfirmados pasos;
    for (const vyr::netpeer::Bytes& paso : peer.GameBodies(4089)) {
        EXPECT_EQ(paso.size(), 28u);
        if (paso.size() != 28)
            continue;
        const int mision = paso[3] | paso[4] << 8;
        (paso[2] == 1                         ? pasos.disparador
         : mision == vyr_demo::kMisionEncargo ? pasos.encargo
                                              : pasos.primeraMision)
            .push_back(paso);
    }
    return pasos;
}

} // namespace

// Items: three moves, one held while another awaits its reply; the door the first opens; the potion the
// automatic battle drinks when the life falls; the quest and the trigger the entry and the door start.
TEST_F(CaminosDemo, Objetos)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Items);
    ASSERT_TRUE(Jugar(peer, "objetos"));
    const std::string registro = Salida();
    // The item moves: 3 of the potions as a stack move; the ring to the other
    // ring finger; the potions asked for while the ring waited are not sent,
    // and go once its reply came.
    const std::vector<vyr::netpeer::Bytes> stacks = peer.GameBodies(4055);
    ASSERT_EQ(stacks.size(), 1u);
    EXPECT_EQ(stacks[0], (vyr::netpeer::Bytes{0xD7, 0x0F, 1, 0, 2, 0, 3}));
    const std::vector<vyr::netpeer::Bytes> itemMoves = peer.GameBodies(4054);
    ASSERT_EQ(itemMoves.size(), 2u);
    EXPECT_EQ(itemMoves[0], (vyr::netpeer::Bytes{0xD6, 0x0F, 6, 10, 6, 11}));
    EXPECT_EQ(itemMoves[1], (vyr::netpeer::Bytes{0xD6, 0x0F, 1, 0, 2, 1}));
    EXPECT_NE(Salida().find("VYR guion mover retenido"), std::string::npos);
    // The avatar's life falls to 30 %: the automatic battle drinks one potion
    // from the front of a bag, and none again once the server gave the life back.
    const std::vector<vyr::netpeer::Bytes> drinks = peer.GameBodies(4060);
    ASSERT_EQ(drinks.size(), 1u);
    ASSERT_EQ(drinks[0].size(), 161u);
    EXPECT_TRUE(drinks[0][6] == 1 || drinks[0][6] == 2) << "a bag";
    EXPECT_EQ(drinks[0][7], 0);
    // The server keeps a time-machine quest running with 4 s left: the avatar's
    // agency restores it as the avatar is made, its countdown shows from the
    // entry in the warning digits and ends by itself.
    const auto cuenta = registro.find("VYR juego: cuenta atras tipo 0 mision 1201, 4 s");
    ASSERT_NE(cuenta, std::string::npos);
    EXPECT_LT(cuenta, registro.find("VYR captura " + dir + "/captura_mision.png"));
    EXPECT_NE(registro.find("VYR juego: cuenta atras cerrada", cuenta), std::string::npos);
    const ProcesoPng mision(dir + "/captura_mision.png"), sinCuenta(dir + "/captura_sin_cuenta.png");
    // Digits drawn as figures: flat blocks of their size would fill about 3400 points.
    const int rojos = mision.Cerca(457, 126, 567, 157, {255, 60, 60, 255}, 30);
    EXPECT_GT(rojos, 600) << "the countdown's digits";
    EXPECT_LT(rojos, 1800) << "the countdown's digits as flat blocks";
    EXPECT_EQ(sinCuenta.Cerca(457, 126, 567, 157, {255, 60, 60, 255}, 30), 0) << "gone once the time ran out";
    // Entering the world within its region starts the demo's first quest: each
    // step is asked of the peer, which confirms it; its action container
    // registers it, its goal is met at once and its end clears it. The
    // restored quest waits for its NPC and asks nothing.
    // The player trigger's steps carry system kind 1, the quest's kind 0.
    const PasosConfirmados confirmados = Confirmados(peer);
    const std::vector<vyr::netpeer::Bytes>& pasos = confirmados.primeraMision;
    const std::vector<vyr::netpeer::Bytes>& pasosDisparador = confirmados.disparador;
    EXPECT_TRUE(confirmados.encargo.empty()) << "no errand on this road";
    ASSERT_EQ(pasos.size(), 4u);
    const std::uint8_t desde[] = {0, 1, 2, 254}, hacia[] = {1, 2, 254, 255};
    for (std::size_t i = 0; i < pasos.size(); ++i) {
        EXPECT_EQ(pasos[i][2], 0);
        EXPECT_EQ(pasos[i][3] | pasos[i][4] << 8, vyr_demo::kMisionPrimerosPasos);
        EXPECT_EQ(pasos[i][5], desde[i]);
        EXPECT_EQ(pasos[i][6], hacia[i]);
    }
    EXPECT_EQ(pasos[0][23], 9) << "the region's crossing travels with the first step";
    ASSERT_EQ(pasosDisparador.size(), 3u) << "the door's player trigger: start, actions, end";
    const std::uint8_t desdeD[] = {0, 1, 254}, haciaD[] = {1, 254, 255};
    for (std::size_t i = 0; i < pasosDisparador.size(); ++i) {
        EXPECT_EQ(pasosDisparador[i][3] | pasosDisparador[i][4] << 8, vyr_demo::kDisparadorPuerta);
        EXPECT_EQ(pasosDisparador[i][5], desdeD[i]);
        EXPECT_EQ(pasosDisparador[i][6], haciaD[i]);
    }
    EXPECT_EQ(pasosDisparador[0][23], 7) << "the server's event travels with the first step";
    const auto registrada = registro.find("VYR juego: mision 1202 registrada");
    ASSERT_NE(registrada, std::string::npos);
    EXPECT_NE(registro.find("VYR juego: mision 1202 terminada y cumplida", registrada), std::string::npos);
    EXPECT_NE(registro.find("VYR juego: mision 1201 registrada"), std::string::npos);
    // Two seconds after the entry the field's zone and sector are announced, at the territory notice's
    // rate of the height.
    const int aviso = static_cast<int>(768.0f * SUIConfigNotify{}.fTerritoryNotify_YPosRate);
    const ProcesoPng territorio(dir + "/captura_territorio.png");
    EXPECT_GT(territorio.Claros(312, aviso, 712, aviso + 40, {150, 200, 200}), 200) << "the zone line";
    EXPECT_EQ(territorio.Claros(312, aviso - 30, 712, aviso - 2, {150, 200, 200}), 0) << "nothing above it";
    // The first item move opens the door by the house, the world's trigger object 0x100000: its leaf,
    // closed across the doorway in the zone's picture, has swung about its hinge by the house in the door's
    // picture, taken from the same place, and the doorway's part by the hinge (clear of the quest giver, who
    // stands before its other part by then) shows what lies behind; the frame stays in both.
    const auto abre = registro.find("VYR juego: objeto 0x100000 estado 1");
    ASSERT_NE(abre, std::string::npos);
    EXPECT_LT(registro.find("VYR juego: objeto 0x100000 estado 0"), abre);
    // The server's event as the door opens starts the player trigger 1000, which ends. Its steps are
    // checked where the peer confirmed them; the log samples the trigger once a frame, and two steps
    // confirmed within one frame show only the later.
    const auto marcha = registro.find("VYR juego: disparador 1000 en marcha");
    ASSERT_NE(marcha, std::string::npos);
    EXPECT_NE(registro.find("VYR juego: disparador 1000 terminado", marcha), std::string::npos);
    const auto cerrada = EnPantalla(registro, dir, "captura_territorio.png", "objeto 0x100000");
    const auto abierta = EnPantalla(registro, dir, "captura_puerta.png", "objeto 0x100000");
    ASSERT_TRUE(cerrada && abierta);
    EXPECT_EQ(cerrada->sx, abierta->sx) << "the same view";
    EXPECT_EQ(cerrada->sy, abierta->sy) << "the same view";
    const ProcesoPng puerta(dir + "/captura_puerta.png");
    const std::array<std::uint8_t, 4> hoja{vyr_demo::kColorHojaPuerta[0], vyr_demo::kColorHojaPuerta[1],
                                           vyr_demo::kColorHojaPuerta[2], 255};
    int hx0 = territorio.w, hx1 = -1, hy0 = territorio.h, hy1 = -1;
    for (int y = std::max(0, cerrada->sy - 150); y < std::min(territorio.h, cerrada->sy + 5); ++y)
        for (int x = std::max(0, cerrada->sx - 80); x < std::min(territorio.w, cerrada->sx + 80); ++x)
            if (territorio.Cerca(x, y, x + 1, y + 1, hoja, 35)) {
                hx0 = std::min(hx0, x);
                hx1 = std::max(hx1, x);
                hy0 = std::min(hy0, y);
                hy1 = std::max(hy1, y);
            }
    ASSERT_GT(hx1 - hx0, 12) << "the closed leaf over the door's foot";
    const int tercio = (hx1 - hx0 + 1) / 3;
    const int hojaAntes = territorio.Cerca(hx0, hy0, hx0 + tercio, hy1 + 1, hoja, 35);
    EXPECT_GT(hojaAntes, 150) << "the closed leaf by the hinge";
    EXPECT_LT(puerta.Cerca(hx0, hy0, hx0 + tercio, hy1 + 1, hoja, 35), hojaAntes / 5) << "swung out of the doorway";
    const std::array<std::uint8_t, 4> marco{70, 70, 70, 255};
    for (const ProcesoPng* png : {&territorio, &puerta})
        EXPECT_GT(png->Cerca(hx0 - 5, hy0 - 12, hx1 + 6, hy0 + 2, marco, 20), 20) << "the door's frame";
}

// The walk on the keys, a jump, the camera turned by a right drag, with the world around the avatar, and a
// walk there and back by clicks on the ground.
TEST_F(CaminosDemo, Paseo)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Walk);
    ASSERT_TRUE(Jugar(peer, "paseo"));
    const std::vector<vyr::netpeer::Bytes> moves = peer.GameBodies(4026);
    ASSERT_GE(moves.size(), 2u);
    for (const auto& body : moves)
        ASSERT_EQ(body.size(), 26u);
    EXPECT_EQ(moves[0][21], 1) << "forward";
    EXPECT_NEAR(Donde(moves[0])[0], 0.0f, 0.05f);
    EXPECT_NEAR(Donde(moves[0])[2], 0.0f, 0.05f) << "where the avatar appeared";
    EXPECT_EQ(moves[1][21], 0) << "the release";
    // 8 units a second for 60 frames of 16 ms, within one frame's step.
    EXPECT_NEAR(Donde(moves[1])[2], 8.0f * 0.96f, 8.0f * 0.016f + 0.05f);
    EXPECT_NEAR(Donde(moves[1])[0], 0.0f, 0.05f);
    // The walk on the pictures: the avatar stands where it appeared, then 59
    // frames on it runs (animation 16) 8 units a second further on. The
    // camera follows it, so its feet are drawn on one spot, where the camera
    // says its position falls; the monster that stands ahead to the left is
    // drawn where its own position falls, nearer and larger.
    const std::string registro = Salida();
    const auto antes = EnPantalla(registro, dir, "captura_paso_0.png", "avatar");
    const auto corriendo = EnPantalla(registro, dir, "captura_paso_1.png", "avatar");
    ASSERT_TRUE(antes && corriendo);
    EXPECT_NEAR(antes->z, 0.0f, 0.01f);
    EXPECT_NEAR(corriendo->z - antes->z, 8.0f * 59 * 0.016f, 0.01f) << "run speed for 59 frames";
    EXPECT_NEAR(corriendo->x, antes->x, 0.01f);
    EXPECT_EQ(antes->animacion, 2u) << "idle";
    EXPECT_EQ(corriendo->animacion, 16u) << "run";
    EXPECT_NEAR(corriendo->sx, antes->sx, 2);
    EXPECT_NEAR(corriendo->sy, antes->sy, 2);
    std::array<FiguraDibujada, 2> monstruos;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string png = i == 0 ? "captura_paso_0.png" : "captura_paso_1.png";
        const ProcesoPng paso(dir + "/" + png);
        ASSERT_EQ(paso.w, 1024) << png;
        const auto& avatar = i == 0 ? antes : corriendo;
        const FiguraDibujada pies = Figura(paso, avatar->sx, avatar->sy);
        EXPECT_NEAR(pies.pies, avatar->sy, 8) << "the avatar's lowest foot at its position, " << png;
        const auto monstruo = EnPantalla(registro, dir, png, "monstruo 0x61");
        ASSERT_TRUE(monstruo) << png;
        monstruos[i] = Figura(paso, monstruo->sx, monstruo->sy);
        ExpectFiguraEn(monstruos[i], *monstruo, png + ", the monster");
        // The monster's growl, which the server sent as its own words, hangs in a
        // card above and to the right of its head, the words in the card's ink.
        const int x0 = monstruo->sx, y0 = std::max(0, monstruo->sy - 280);
        EXPECT_GT(paso.Cerca(x0, y0, std::min(1024, x0 + 280), monstruo->sy, {250, 246, 228, 255}, 8), 4000)
            << png << ", the card of the monster's balloon";
        EXPECT_GT(paso.Cerca(x0, y0, std::min(1024, x0 + 280), monstruo->sy, {140, 60, 20, 255}, 30), 40)
            << png << ", its words";
    }
    EXPECT_GT(monstruos[1].n, monstruos[0].n * 3 / 2) << "nearer, larger";
    // Then a jump: its take-off where the walk ended, and its landing.
    const std::vector<vyr::netpeer::Bytes> jumps = peer.GameBodies(4006);
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0].size(), 25u);
    EXPECT_NEAR(Donde(jumps[0], 2)[2], Donde(moves[1])[2], 0.05f);
    const std::vector<vyr::netpeer::Bytes> landings = peer.GameBodies(4007);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].size(), 6u);

    // After the jump the other player stands farther ahead, facing the avatar: its shirt
    // shows above the avatar's head, where the avatar itself has none. The monster stands
    // to the left; a click on it targets it, a second one attacks it.
    const ProcesoPng monstruo(dir + "/captura_monstruo.png");
    ASSERT_EQ(monstruo.w, 1024) << "captura_monstruo.png";
    const auto& look = vyr_demo::kAspectoDemo;
    const std::array<std::uint8_t, 4> sombra = Sombreado(look.top);
    const auto camisa = [&](int x0, int y0, int x1, int y1) {
        return std::max(monstruo.Cerca(x0, y0, x1, y1, look.top, 40), monstruo.Cerca(x0, y0, x1, y1, sombra, 40));
    };
    EXPECT_GT(camisa(440, 200, 585, 355), 50) << "the other player's shirt";
    EXPECT_GT(camisa(280, 290, 350, 430), 50) << "the monster's shirt";
    // The right drags turn the camera and the avatar and back: the server hears
    // the turned heading, 10 degrees off north, and the other player walks four
    // units off to the right of the screen.
    const std::vector<vyr::netpeer::Bytes> headings = peer.GameBodies(4028);
    ASSERT_GE(headings.size(), 1u);
    bool turned = false;
    for (const auto& body : headings) {
        ASSERT_EQ(body.size(), 8u);
        std::int16_t packed[3];
        std::memcpy(packed, body.data() + 2, sizeof packed);
        turned = turned || std::abs(std::abs(packed[0]) - 1736) < 30;
    }
    EXPECT_TRUE(turned) << "a heading 10 degrees off north";
    const ProcesoPng movido(dir + "/captura_otro_movido.png");
    ASSERT_EQ(movido.w, 1024) << "captura_otro_movido.png";
    const auto camisaMovida = [&](int x0, int y0, int x1, int y1) {
        return std::max(movido.Tela(x0, y0, x1, y1, look.top, 40), movido.Tela(x0, y0, x1, y1, sombra, 40));
    };
    EXPECT_LT(camisaMovida(440, 200, 585, 355), 20) << "the other player has left the middle";
    EXPECT_GT(camisaMovida(700, 250, 850, 400), 50) << "and stands to the right";
    // Each where its position falls: the monster before and after the other
    // player's walk, the other player after it (the avatar hides it before).
    for (const auto& [png, quien] : {std::pair{"captura_monstruo.png", "monstruo 0x61"},
                                     {"captura_otro_movido.png", "monstruo 0x61"},
                                     {"captura_otro_movido.png", "jugador 0x51"}}) {
        const auto en = EnPantalla(registro, dir, png, quien);
        ASSERT_TRUE(en) << png << " " << quien;
        ExpectFiguraEn(Figura(ProcesoPng(dir + "/" + png), en->sx, en->sy), *en, std::string(png) + ", " + quien);
    }
    const auto otroAntes = EnPantalla(registro, dir, "captura_monstruo.png", "jugador 0x51");
    const auto otroDespues = EnPantalla(registro, dir, "captura_otro_movido.png", "jugador 0x51");
    ASSERT_TRUE(otroAntes && otroDespues);
    EXPECT_NEAR(otroDespues->x - otroAntes->x, -4.0f, 0.01f) << "the server's walk, four units";
    // The quest giver far ahead on the right: the timed quest waits at it, so the mark of a
    // quest in progress stands over its head, in that mark's colour, and nowhere else.
    EXPECT_NE(registro.find("VYR juego: npc 0x91 marca de mision 2"), std::string::npos);
    {
        const auto giver = EnPantalla(registro, dir, "captura_otro_movido.png", "npc 0x91");
        ASSERT_TRUE(giver);
        const FiguraDibujada figura = Figura(movido, giver->sx, giver->sy, vyr_demo::kAspectoNpc);
        ExpectFiguraEn(figura, *giver, "captura_otro_movido.png, the quest giver");
        const auto& c = vyr_demo::kColorMarcaMision[1];
        const std::array<std::uint8_t, 4> marca{c[0], c[1], c[2], 255};
        const int encima =
            movido.Cerca(giver->sx - 50, std::max(0, giver->sy - 400), giver->sx + 50, giver->sy - 60, marca, 40);
        const int todo = movido.Cerca(0, 0, movido.w, movido.h, marca, 40);
        EXPECT_GT(encima, 40) << "the mark over its head";
        EXPECT_LT(todo - encima, encima / 4) << "and only there";
    }

    // Then a click on the ground to the right of the avatar walks it there, the server told of the walk
    // from where it stood to the clicked point, on the avatar's own row of the ground; a click as far to
    // the left brings it back.
    const std::vector<vyr::netpeer::Bytes> walks = peer.GameBodies(4027);
    ASSERT_EQ(walks.size(), 2u);
    const auto desde = EnPantalla(registro, dir, "captura_otro_movido.png", "avatar");
    const auto llegada = EnPantalla(registro, dir, "captura_clic.png", "avatar");
    const auto vuelta = EnPantalla(registro, dir, "captura_clic_vuelta.png", "avatar");
    ASSERT_TRUE(desde && llegada && vuelta);
    for (const auto& walk : walks) {
        ASSERT_EQ(walk.size(), 31u);
        EXPECT_EQ(walk[2], 0) << "the avatar's own walk";
    }
    const std::array<float, 3> ida = Donde(walks[0], 3), destino = Donde(walks[0], 15);
    EXPECT_NEAR(ida[0], desde->x, 0.05f);
    EXPECT_NEAR(ida[2], desde->z, 0.05f) << "from where it stood";
    EXPECT_LT(destino[0], desde->x - 1.0f) << "to the right of the screen";
    EXPECT_NEAR(destino[2], desde->z, 0.05f) << "on its row";
    EXPECT_NEAR(destino[1], 0.0f, 0.05f) << "on the ground";
    EXPECT_NEAR(llegada->x, destino[0], 0.05f) << "and stopped on the clicked point";
    EXPECT_NEAR(llegada->z, destino[2], 0.05f);
    EXPECT_EQ(llegada->animacion, 2u) << "standing there";
    const std::array<float, 3> regreso = Donde(walks[1], 3), origen = Donde(walks[1], 15);
    EXPECT_NEAR(regreso[0], destino[0], 0.05f);
    EXPECT_NEAR(regreso[2], destino[2], 0.05f);
    EXPECT_NEAR(origen[0], desde->x, 0.1f) << "back where it stood";
    EXPECT_NEAR(origen[2], desde->z, 0.05f);
    EXPECT_NEAR(vuelta->x, origen[0], 0.05f);
}

// The fight: the monster targeted, struck by the skill and attacked; its fall, its money, its fade, and
// the level the kill brings.
TEST_F(CaminosDemo, Combate)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Combat);
    ASSERT_TRUE(Jugar(peer, "combate"));
    const std::string registro = Salida();
    // The road plays the first card, Kael at level 12: the avatar and its name plate are that character.
    EXPECT_NE(registro.find("VYR juego: avatar Kael nivel 12 placa Kael"), std::string::npos) << registro;
    // The demo data hold every picture the world, its characters and its effects ask for.
    const std::size_t sinTextura = registro.find("the texture find not(");
    EXPECT_EQ(sinTextura, std::string::npos) << registro.substr(sinTextura == std::string::npos ? 0 : sinTextura, 400);
    const std::vector<vyr::netpeer::Bytes> targets = peer.GameBodies(4020);
    ASSERT_GE(targets.size(), 1u);
    EXPECT_EQ(targets[0].size(), 7u);
    std::uint32_t target = 0;
    std::memcpy(&target, targets[0].data() + 3, sizeof target);
    EXPECT_EQ(target, 0x61u) << "the monster";
    // The skill follows to its own range (reason 2), which it is already in;
    // then one chase to attack reach (reason 1), and the attack begins there.
    const std::vector<vyr::netpeer::Bytes> chases = peer.GameBodies(4036);
    ASSERT_EQ(chases.size(), 2u) << Salida();
    EXPECT_EQ(chases[0][15], 2) << "for the skill";
    EXPECT_EQ(chases[1].size(), 16u);
    std::memcpy(&target, chases[1].data() + 7, sizeof target);
    EXPECT_EQ(target, 0x61u);
    EXPECT_EQ(chases[1][15], 1) << "to fight";
    const std::vector<vyr::netpeer::Bytes> begins = peer.GameBodies(4010);
    ASSERT_GE(begins.size(), 1u);
    EXPECT_EQ(begins[0].size(), 4u);
    // "habilidad 1": one skill request on the monster, with it as the one target.
    const std::vector<vyr::netpeer::Bytes> skills = peer.GameBodies(4244);
    ASSERT_EQ(skills.size(), 1u);
    ASSERT_EQ(skills[0].size(), 56u);
    EXPECT_EQ(skills[0][3], 0) << "the first skill slot";
    std::memcpy(&target, skills[0].data() + 5, sizeof target);
    EXPECT_EQ(target, 0x61u);
    EXPECT_EQ(skills[0][51], 1);
    std::memcpy(&target, skills[0].data() + 52, sizeof target);
    EXPECT_EQ(target, 0x61u);
    // The server's ask for the skill's targets is answered in full.
    const std::vector<vyr::netpeer::Bytes> lists = peer.GameBodies(4044);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].size(), 132u);
    EXPECT_EQ(lists[0][2], 1) << "the byte of the ask, echoed";
    EXPECT_NE(Salida().find("VYR guion habilidad 1 usada"), std::string::npos);
    // The skill's end tells the server where the avatar stands, the walk's end, turned to the monster;
    // after the skill request and before the chase to attack reach.
    const std::vector<vyr::netpeer::Bytes> positions = peer.GameBodies(4033);
    ASSERT_EQ(positions.size(), 1u);
    ASSERT_EQ(positions[0].size(), 20u);
    const std::array<float, 3> stood = Donde(positions[0], 2);
    EXPECT_NEAR(stood[0], 0.0f, 0.05f);
    EXPECT_NEAR(stood[2], 8.0f * 0.96f, 0.05f);
    _compressedDirection packed{};
    std::memcpy(&packed, positions[0].data() + 14, sizeof packed);
    std::array<float, 3> facing{};
    QelDirectionDecompress(&packed, &facing[0], &facing[1], &facing[2]);
    const float ahead[2] = {3.0f - stood[0], 12.0f - stood[2]};
    const float reach = std::hypot(ahead[0], ahead[1]);
    EXPECT_GT((facing[0] * ahead[0] + facing[2] * ahead[1]) / reach, 0.98f) << "facing the monster";
    const auto sent = [&](const std::string& what, std::size_t from = 0) {
        for (std::size_t i = from; i < m_peticiones.size(); ++i)
            if (m_peticiones[i].starts_with("juego opcode " + what))
                return i;
        return m_peticiones.size();
    };
    const std::size_t position = sent("4033");
    EXPECT_LT(sent("4244"), position) << "after the skill request";
    EXPECT_LT(position, sent("4036", sent("4036") + 1)) << "before the chase";

    // The fallen monster's money: once it lies still the automatic battle asks
    // for it, as money, once; the server's answer is told.
    const std::vector<vyr::netpeer::Bytes> koldaPicks = peer.GameBodies(4063);
    ASSERT_EQ(koldaPicks.size(), 1u);
    EXPECT_EQ(koldaPicks[0], (vyr::netpeer::Bytes{0xDF, 0x0F, 0, 0x81, 0, 0, 0}));
    EXPECT_TRUE(peer.GameBodies(4058).empty()) << "no item request";
    EXPECT_NE(Salida().find("VYR aviso DST_NOTIFY_GET_KOLDA"), std::string::npos);

    // Half a second into the level-up, its sparks of light rise round the avatar, below the movie's box.
    const ProcesoPng nivel(dir + "/captura_nivel_2.png");
    ASSERT_EQ(nivel.w, 1024) << "captura_nivel_2.png";
    EXPECT_GT(nivel.Claros(420, 430, 610, 560, {230, 230, 140}), 20) << "the level-up's sparks";
    EXPECT_EQ(nivel.Claros(0, 430, 300, 768, {230, 230, 140}) + nivel.Claros(700, 430, 1024, 700, {230, 230, 140}), 0)
        << "only round the avatar";
    // The movie's 400 x 80 box centred on the screen shows its gold words over the world, not a flat band.
    EXPECT_GT(nivel.Claros(312, 344, 712, 424, {250, 200, 100}), 1000) << "the level-up's words";
    EXPECT_LT(nivel.Cerca(312, 344, 712, 424, {255, 210, 80, 255}, 6), 400 * 80 / 4) << "no flat band over the avatar";
    // The boss's fall is announced at the territory notice's rate of the height, in its own colour.
    const int aviso = static_cast<int>(768.0f * SUIConfigNotify{}.fTerritoryNotify_YPosRate);
    const ProcesoPng caido(dir + "/captura_caido.png");
    EXPECT_GT(caido.Cerca(312, aviso, 712, aviso + 40, {0xF3, 0x6A, 0x7C, 255}, 40), 100) << "the boss's fall";
    // The server's fainting collapses the monster, then it dies: its body
    // fades from two seconds into its death, seen in the same view lying
    // whole, 3.5 s in, 5 s in and once it has gone.
    EXPECT_NE(registro.find("VYR juego: monstruo 0x61 muere"), std::string::npos);
    const auto entero = EnPantalla(registro, dir, "captura_caido.png", "monstruo 0x61");
    const auto mitad = EnPantalla(registro, dir, "captura_muerte_mitad.png", "monstruo 0x61");
    const auto fin = EnPantalla(registro, dir, "captura_muerte_fin.png", "monstruo 0x61");
    ASSERT_TRUE(entero && mitad && fin);
    EXPECT_EQ(entero->alfa, 255);
    EXPECT_NEAR(mitad->alfa, 255 - static_cast<int>(85 * 1.5), 2);
    EXPECT_EQ(fin->alfa, 1);
    EXPECT_FALSE(EnPantalla(registro, dir, "captura_sin_caido.png", "monstruo 0x61"));
    const ProcesoPng medio(dir + "/captura_muerte_mitad.png"), casi(dir + "/captura_muerte_fin.png"),
        vacio(dir + "/captura_sin_caido.png");
    ASSERT_EQ(vacio.w, 1024);
    // The box over the body, below the banner that covers the screen's top third.
    std::vector<double> parte;
    int cerca = 0, lejos = 0, total = 0;
    for (int y = entero->sy - 80; y < entero->sy + 15; ++y)
        for (int x = entero->sx - 70; x < entero->sx + 70; ++x) {
            const auto c = caido.At(x, y), m = medio.At(x, y), f = casi.At(x, y), g = vacio.At(x, y);
            int diferencia = 0, maxima = 0;
            double hacia = 0, largo = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                diferencia += std::abs(c[k] - g[k]);
                maxima = std::max(maxima, std::abs(f[k] - g[k]));
                hacia += double(m[k] - g[k]) * (c[k] - g[k]);
                largo += double(c[k] - g[k]) * (c[k] - g[k]);
            }
            ++total;
            cerca += maxima <= 2;
            lejos = std::max(lejos, maxima);
            if (diferencia > 60)
                parte.push_back(hacia / largo);
        }
    ASSERT_GT(parte.size(), 300u) << "the body lying whole";
    std::nth_element(parte.begin(), parte.begin() + parte.size() / 2, parte.end());
    EXPECT_NEAR(parte[parte.size() / 2], 0.5, 0.1) << "half-way between the body and the ground";
    // Alpha 1 of 255 still blends each of the body's overlapping layers, and
    // each rounds a channel by up to a level.
    EXPECT_GE(cerca, total * 98 / 100) << "the ground within 2";
    EXPECT_LE(lejos, 4);
    // The server's class-change notice as a banner centred near the top: 597
    // wide on 768 lines, its orange bar down the left edge.
    const ProcesoPng banner(dir + "/captura_aviso.png");
    ASSERT_EQ(banner.w, 1024) << "captura_aviso.png";
    EXPECT_GT(banner.Cerca(214, 120, 218, 340, {238, 133, 22, 255}, 16), 4 * 110) << "the banner's bar";
    EXPECT_GT(banner.Cerca(230, 120, 380, 340, {255, 170, 50, 255}, 40), 60) << "its orange title";

    // The other player and the monster came, and both are deleted once their fades end.
    const std::size_t llegan = registro.find("VYR juego: jugadores 1 monstruos 1");
    EXPECT_NE(llegan, std::string::npos);
    EXPECT_NE(registro.find("VYR juego: jugadores 0 monstruos 0", llegan), std::string::npos)
        << "both are deleted once their fades end";
}

// The vehicle the server grants: mounted, fuelled from the bag on its panel, driven and left by the panel's exit.
TEST_F(CaminosDemo, Vehiculo)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Vehicle);
    ASSERT_TRUE(Jugar(peer, "vehiculo"));
    // The vehicle the server grants: the mount show ends with the one
    // direct-play cancel; W held drives it forward from where it appeared,
    // and its release stops it farther on; the avatar rides hidden on its
    // seat, the red vehicle drawn, and stands again once the ride ends.
    const std::vector<vyr::netpeer::Bytes> cancels = peer.GameBodies(4186);
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0].size(), 2u);
    // The long drive, then the short one after which the server ends the ride.
    const std::vector<vyr::netpeer::Bytes> moves = peer.GameBodies(4026);
    ASSERT_EQ(moves.size(), 4u);
    for (const auto& body : moves)
        ASSERT_EQ(body.size(), 26u);
    const vyr::netpeer::Bytes& drive = moves[0];
    const vyr::netpeer::Bytes& halt = moves[1];
    EXPECT_EQ(drive[21], 1) << "forward";
    EXPECT_EQ(halt[21], 0) << "the release";
    EXPECT_GT(Donde(halt)[2], Donde(drive)[2] + 4.0f) << "three seconds on a ramp towards 8 a second";
    const std::string registro = Salida();
    const auto& look = vyr_demo::kAspectoDemo;
    const std::array<std::uint8_t, 4> sombra = Sombreado(look.top);
    const auto colores = [&](const char* png) { return ColoresEnMedio(dir + "/" + png); };
    EXPECT_GT(colores("captura_vehiculo.png").first, 800) << "the vehicle is drawn once the avatar sits on it";
    // Neither the other player nor the fallen monster is there when the
    // vehicle comes: no shirt is left beside the rider.
    const ProcesoPng montado(dir + "/captura_vehiculo.png");
    EXPECT_LT(
        std::max(montado.Cerca(600, 150, 1024, 600, look.top, 40), montado.Cerca(600, 150, 1024, 600, sombra, 40)), 5)
        << "the other player is gone";
    // Ground only: neither is there to be placed, and no shirt is drawn
    // anywhere under the panels, the rider's own hidden.
    for (const char* quien : {"jugador 0x51", "monstruo 0x61"})
        EXPECT_FALSE(EnPantalla(registro, dir, "captura_vehiculo.png", quien)) << quien;
    // (A few edge pixels of the rider's name plate come near those colours; a shirt would be hundreds.)
    EXPECT_LT(montado.Cerca(0, 100, 1024, 728, look.top, 40) + montado.Cerca(0, 100, 1024, 728, sombra, 40), 20);
    const auto [rojo, azul] = colores("captura_conduccion.png");
    EXPECT_GT(rojo, 800) << "the camera follows the vehicle";
    EXPECT_LT(azul, 50) << "its driver rides hidden";
    const auto [rojoAPie, azulAPie] = colores("captura_a_pie.png");
    EXPECT_EQ(rojoAPie, 0) << "the vehicle is gone";
    EXPECT_GT(azulAPie, 800) << "the avatar stands again";

    // The vehicle panel: the bag's right click offered the fuel in the main
    // bag's third slot, and the panel's exit asked for the ride's end.
    const std::vector<vyr::netpeer::Bytes> combustible = peer.GameBodies(4290);
    ASSERT_EQ(combustible.size(), 1u);
    ASSERT_EQ(combustible[0].size(), 4u);
    EXPECT_EQ(combustible[0][2], 1) << "the main bag";
    EXPECT_EQ(combustible[0][3], 2) << "its third slot";
    const std::vector<vyr::netpeer::Bytes> fin = peer.GameBodies(4187);
    ASSERT_EQ(fin.size(), 1u);
    EXPECT_EQ(fin[0].size(), 2u);
    // The panel at the bottom's middle: its exit button, and the fuel gauge
    // standing at three quarters of its 74 pixels.
    const std::array<std::uint8_t, 4> boton{200, 200, 160, 255}, gasolina{230, 190, 40, 255};
    EXPECT_GT(montado.Cerca(536, 584, 570, 618, boton, 20), 700) << "the exit button";
    const std::array<std::uint8_t, 4> fondo{34, 40, 36, 255};
    EXPECT_LT(montado.Cerca(495, 586, 523, 614, fondo, 12), 200) << "the fuel's icon in its slot";
    const int llena = montado.Cerca(470, 624, 556, 636, gasolina, 25);
    EXPECT_GT(llena, 6 * 50) << "the fuel left";
    EXPECT_LT(llena, 6 * 62) << "a quarter of the hour gone";
    const ProcesoPng aPie(dir + "/captura_a_pie.png");
    EXPECT_EQ(aPie.Cerca(440, 570, 590, 650, boton, 20) + aPie.Cerca(440, 570, 590, 650, gasolina, 25), 0)
        << "the panel goes with the ride";
}

// The server's scene, played whole and then skipped, and two item moves the rules refuse.
TEST_F(CaminosDemo, Escena)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Scene);
    ASSERT_TRUE(Jugar(peer, "escena"));
    // Each scene follows a step on foot: a press and its release, twice.
    const std::vector<vyr::netpeer::Bytes> pasos = peer.GameBodies(4026);
    ASSERT_EQ(pasos.size(), 4u);
    for (std::size_t i = 0; i < pasos.size(); ++i) {
        ASSERT_EQ(pasos[i].size(), 26u);
        EXPECT_EQ(pasos[i][21], i % 2 == 0 ? 1 : 0) << i;
    }
    // The server's scene, twice. The first plays whole: the camera pans along
    // the spline, the scene's monster drawn and the avatar hidden; it ends
    // acknowledged, the player's camera back as it was. The second is
    // skipped: one cancel, and the server's end breaks it off with its
    // pending acknowledgement; the end after the first one sends nothing.
    EXPECT_EQ(peer.GameBodies(UG_CHAR_DIRECT_PLAY_ACK).size(), 2u);
    EXPECT_EQ(peer.GameBodies(UG_CHAR_DIRECT_PLAY_CANCEL).size(), 1u);
    const std::string salida = Salida();
    int enCurva = 0;
    for (std::size_t at = salida.find("VYR juego: camara cinematica "); at != std::string::npos;
         at = salida.find("VYR juego: camara cinematica ", at + 1)) {
        float x = 0, y = 0, z = 0;
        ASSERT_EQ(std::sscanf(salida.c_str() + at, "VYR juego: camara cinematica %f %f %f", &x, &y, &z), 3);
        EXPECT_GE(x, vyr_demo::kSplineDesdeX - 1e-3f);
        EXPECT_LE(x, vyr_demo::kSplineHastaX + 1e-3f);
        EXPECT_NEAR(y, vyr_demo::kSplineAltura, 1e-3f);
        EXPECT_NEAR(z, vyr_demo::kSplineFondo, 1e-3f);
        ++enCurva;
    }
    EXPECT_GE(enCurva, 3) << "the camera is on the spline while the scene plays";
    float fovAntes = 0, distAntes = 0, fovDespues = 0, distDespues = 0;
    const std::size_t empieza = salida.find("VYR juego: cinematica empieza fov=");
    const std::size_t termina = salida.find("VYR juego: cinematica termina fov=");
    ASSERT_NE(empieza, std::string::npos);
    ASSERT_NE(termina, std::string::npos);
    ASSERT_EQ(
        std::sscanf(salida.c_str() + empieza, "VYR juego: cinematica empieza fov=%f dist=%f", &fovAntes, &distAntes),
        2);
    ASSERT_EQ(std::sscanf(salida.c_str() + termina, "VYR juego: cinematica termina fov=%f dist=%f", &fovDespues,
                          &distDespues),
              2);
    EXPECT_FLOAT_EQ(fovDespues, fovAntes);
    EXPECT_FLOAT_EQ(distDespues, distAntes);
    const auto [rojoEscena, azulEscena] = ColoresEnMedio(dir + "/captura_cinematica.png");
    EXPECT_EQ(azulEscena, 0) << "the avatar is hidden in the middle of the screen";
    // The monster still fades in: what is not ground where it walks.
    const ProcesoPng escena(dir + "/captura_cinematica.png");
    const auto suelo = escena.At(900, 700);
    const std::array<std::uint8_t, 4> verde{static_cast<std::uint8_t>(suelo[0]), static_cast<std::uint8_t>(suelo[1]),
                                            static_cast<std::uint8_t>(suelo[2]), 255};
    const int zona = (440 - 150) * (650 - 400);
    EXPECT_GT(zona - escena.Cerca(150, 400, 440, 650, verde, 30), 300) << "the scene's monster walks in on the left";
    EXPECT_LT(escena.At(900, 740)[1], escena.At(900, 600)[1] * 3 / 4) << "the letterbox's lower bar over the ground";
    EXPECT_GT(ColoresEnMedio(dir + "/captura_tras_cinematica.png").second, 800) << "the avatar is back";

    // The two moves the rules refuse, each told with its message, neither asked of the server.
    EXPECT_NE(Salida().find("VYR aviso DST_ITEM_CAN_NOT_MOVE_BASICBAG"), std::string::npos);
    EXPECT_NE(Salida().find("VYR aviso DST_ITEM_CAN_NOT_MOVE_NOT_EQUIAL_EQUIPTYPE"), std::string::npos);
    EXPECT_TRUE(peer.GameBodies(4054).empty());
    EXPECT_TRUE(peer.GameBodies(4055).empty());
}

// A game master's chat, the chat bar, and the quest giver's broadcast.
TEST_F(CaminosDemo, Charla)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Talk);
    ASSERT_TRUE(Jugar(peer, "charla"));
    // A game master's chat: the client accepts it and answers both of the game
    // master's lines with 300; the player's line goes to the game master as
    // typed. The window below the HP panel shows the greeting and the reply in
    // the game master's gold (0x47DBFF, red in the low byte as every text
    // colour) round the player's own line, on its dark back.
    const auto chatAnswer = [](const vyr::netpeer::Bytes& body) {
        return std::pair{body[2] | body[3] << 8, body[4] | body[5] << 8 | body[6] << 16 | body[7] << 24};
    };
    const std::vector<vyr::netpeer::Bytes> accepted = peer.ChatBodies(6033);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(chatAnswer(accepted[0]), std::pair(300, 0x900));
    const std::vector<vyr::netpeer::Bytes> heard = peer.ChatBodies(6036);
    ASSERT_EQ(heard.size(), 2u);
    for (const auto& body : heard)
        EXPECT_EQ(chatAnswer(body), std::pair(300, 0x900));
    const std::vector<vyr::netpeer::Bytes> said = peer.ChatBodies(6034);
    ASSERT_EQ(said.size(), 1u);
    ASSERT_EQ(said[0].size(), 522u);
    EXPECT_EQ(said[0][2] | said[0][3] << 8, 0x900);
    const std::u16string line = u"Me he quedado atascado";
    ASSERT_EQ(said[0][6] | said[0][7] << 8, static_cast<int>(line.size()));
    for (std::size_t i = 0; i <= line.size(); ++i)
        EXPECT_EQ(said[0][8 + 2 * i] | said[0][9 + 2 * i] << 8, i < line.size() ? line[i] : 0) << i;
    const ProcesoPng gm(dir + "/captura_gm.png");
    ASSERT_EQ(gm.w, 1024) << "captura_gm.png";
    const std::array<std::uint8_t, 4> gmGold{0xFF, 0xDB, 0x47, 255};
    EXPECT_GT(gm.Cerca(30, 250, 280, 450, {30, 38, 64, 255}, 24), 250 * 200 * 9 / 10) << "the conversation's back";
    const int firstRow = gm.Cerca(30, 160, 280, 176, gmGold, 60);
    const int secondRow = gm.Cerca(30, 177, 280, 192, gmGold, 60);
    const int thirdRow = gm.Cerca(30, 193, 280, 208, gmGold, 60);
    EXPECT_GT(firstRow, 100) << "the greeting in the game master's gold";
    EXPECT_LT(secondRow, firstRow / 10) << "the player's line is not";
    EXPECT_GT(thirdRow, 100) << "the reply";
    EXPECT_GT(gm.Claros(30, 177, 280, 192, {200, 200, 200}), 60) << "the player's line";
    const ProcesoPng despues(dir + "/captura_gm_cerrado.png");
    EXPECT_LT(despues.Cerca(30, 250, 280, 450, {30, 38, 64, 255}, 6), 1000) << "the chat closed when it ended";

    // The chat: Return opened the touch bar and the typed line went to the chat
    // server as said; its echo and Bea's answer stand in white at the foot of
    // the output window inside the panel, under the system lines in violet;
    // folded, the window keeps them above the strip.
    const std::vector<vyr::netpeer::Bytes> chatSaid = peer.ChatBodies(6002);
    ASSERT_EQ(chatSaid.size(), 1u);
    const std::u16string chatLine = u"\u00A1Hola a todos!";
    ASSERT_EQ(chatSaid[0].size(), 4 + 2 * chatLine.size());
    for (std::size_t i = 0; i < chatLine.size(); ++i)
        EXPECT_EQ(chatSaid[0][4 + 2 * i] | chatSaid[0][5 + 2 * i] << 8, chatLine[i]) << i;
    const ProcesoPng abierto(dir + "/captura_chat.png");
    ASSERT_EQ(abierto.w, 1024) << "captura_chat.png";
    EXPECT_GT(abierto.Cerca(60, 210, 1000, 270, {40, 46, 70, 255}, 12), 5 * 128 * 56 / 2) << "the filter tabs";
    EXPECT_GT(abierto.Claros(64, 456, 700, 744, {235, 235, 235}), 600) << "the two said lines in white";
    EXPECT_GT(abierto.Cerca(64, 456, 700, 744, {255, 119, 153, 255}, 40), 300) << "the system lines";
    const auto primeraFila = [&](auto&& hay) {
        for (int y = 456; y < 744; ++y)
            if (hay(y))
                return y;
        return 744;
    };
    EXPECT_LT(primeraFila([&](int y) {
                  return abierto.Cerca(64, y, 700, y + 1, {255, 119, 153, 255}, 40) > 0;
              }),
              primeraFila([&](int y) {
                  return abierto.Claros(64, y, 700, y + 1, {235, 235, 235}) > 0;
              }))
        << "above the said lines";
    const ProcesoPng plegado(dir + "/captura_chat_lineas.png");
    ASSERT_EQ(plegado.w, 1024) << "captura_chat_lineas.png";
    EXPECT_LT(plegado.Cerca(60, 210, 1000, 270, {40, 46, 70, 255}, 12), 500) << "the bar folded";
    // Folded, the strip is back at the screen's foot with the said lines above it, not at the
    // top left where the open bar's top was, over the HP panel.
    EXPECT_GT(plegado.Claros(10, 600, 470, 750, {235, 235, 235}),
              despues.Claros(10, 600, 470, 750, {235, 235, 235}) + 600)
        << "the said lines above the strip";

    // Two seconds later the quest giver's broadcast: its picture right of
    // centre (the head's skin), the camp's notice in the text left of it.
    const ProcesoPng difusion(dir + "/captura_difusion.png");
    ASSERT_EQ(difusion.w, 1024) << "captura_difusion.png";
    EXPECT_GT(difusion.Cerca(634, 230, 834, 350, {224, 180, 140, 255}, 12), 3000) << "the speaker's picture";
    EXPECT_LT(plegado.Cerca(634, 230, 834, 350, {224, 180, 140, 255}, 12), 100) << "not there before";
    EXPECT_GT(difusion.Claros(305, 285, 455, 325, {200, 200, 200}), 120) << "the broadcast's text";
}

// An errand offered, accepted and handed in.
TEST_F(CaminosDemo, Encargo)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Errand);
    ASSERT_TRUE(Jugar(peer, "encargo"));
    const std::string registro = Salida();
    const std::vector<vyr::netpeer::Bytes> pasosEncargo = Confirmados(peer).encargo;
    // The errand the jump brings: its offer's touch panel, accepted, then its
    // hand-in with the money's card chosen, taken; each step confirmed: start, offer, register, reward, end.
    ASSERT_EQ(pasosEncargo.size(), 5u);
    const std::uint8_t desdeE[] = {0, 1, 2, 3, 254}, haciaE[] = {1, 2, 3, 254, 255};
    for (std::size_t i = 0; i < pasosEncargo.size(); ++i) {
        EXPECT_EQ(pasosEncargo[i][5], desdeE[i]) << i;
        EXPECT_EQ(pasosEncargo[i][6], haciaE[i]) << i;
    }
    const auto ofrecida = registro.find("VYR juego: ventana de mision 94 abierta");
    ASSERT_NE(ofrecida, std::string::npos);
    EXPECT_LT(ofrecida, registro.find("VYR juego: ventana de mision 95 abierta"));
    EXPECT_NE(registro.find("VYR juego: mision 1203 terminada y cumplida", ofrecida), std::string::npos);
    const ProcesoPng propuesta(dir + "/captura_propuesta.png"), recompensa(dir + "/captura_recompensa.png");
    EXPECT_GT(propuesta.Cerca(760, 615, 990, 665, {255, 140, 20, 255}, 40), 5000) << "the accept button";
    // The chosen card's frame, orange above the money's picture; the offer chooses nothing.
    EXPECT_GT(recompensa.Cerca(534, 418, 618, 426, {255, 170, 50, 255}, 30), 400) << "the chosen card";
    EXPECT_EQ(propuesta.Cerca(534, 418, 618, 426, {255, 170, 50, 255}, 30), 0) << "the offer's card";
    EXPECT_GT(recompensa.Cerca(560, 440, 592, 472, {240, 200, 60, 255}, 30), 300) << "the money's picture";
    EXPECT_EQ(registro.find("VYR juego: mision 1201 terminada"), std::string::npos);
}

// The windows over the world: help, the collection season, options, and the touch menu's windows; then
// back to the characters.
TEST_F(CaminosDemo, Ventanas)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Windows);
    ASSERT_TRUE(Jugar(peer, "ventanas"));
    // The help window over the world, 24 pixels in from each edge: its list
    // panel from (48, 128), 928 x 596, a category's orange rule under its
    // header, a card per topic and the scroll thumb; then a topic's page.
    const ProcesoPng ayuda(dir + "/captura_ayuda.png");
    ASSERT_EQ(ayuda.w, 1024) << "captura_ayuda.png";
    EXPECT_GT(ayuda.Cerca(980, 150, 998, 700, {18, 22, 34, 255}, 14), 18 * 550 * 9 / 10) << "the window's fill";
    EXPECT_LT(ayuda.Cerca(0, 0, 1024, 20, {18, 22, 34, 255}, 14), 1024 * 20 / 2) << "the world above it";
    EXPECT_GT(ayuda.Cerca(100, 177, 900, 179, {255, 170, 50, 255}, 12), 1400) << "the first header's rule";
    EXPECT_GT(ayuda.Cerca(600, 195, 900, 245, {40, 46, 66, 255}, 10), 300 * 50 * 9 / 10) << "the first topic's card";
    EXPECT_GT(ayuda.Cerca(971, 140, 973, 600, {166, 117, 44, 255}, 16), 2 * 460 * 9 / 10) << "the thumb";
    // The collection season's view beside its icon (top centre): its back,
    // 290 x 100, a dark fill through which the sky shows a little, and the headline in cyan.
    const ProcesoPng coleccion(dir + "/captura_coleccion.png");
    ASSERT_EQ(coleccion.w, 1024) << "captura_coleccion.png";
    EXPECT_GT(coleccion.Cerca(370, 100, 650, 190, {31, 38, 53, 255}, 20), 280 * 90 * 8 / 10) << "the view's back";
    EXPECT_GT(coleccion.Cerca(370, 100, 650, 140, {34, 253, 253, 255}, 40), 30) << "its headline";
    const ProcesoPng tema(dir + "/captura_ayuda_tema.png");
    ASSERT_EQ(tema.w, 1024) << "captura_ayuda_tema.png";
    EXPECT_EQ(tema.Cerca(600, 195, 900, 245, {40, 46, 66, 255}, 6), 0) << "no cards on a page";
    EXPECT_GT(tema.Cerca(650, 45, 880, 100, {50, 56, 72, 255}, 10), 230 * 55 / 2) << "the way back to the list";
    EXPECT_GT(tema.Claros(60, 150, 960, 220, {200, 200, 200}), 300) << "the page's text";

    // Escape's "Opciones": the touch options window over the world with its
    // graphics tab marked and twelve rows; on the sound tab four rows, all in
    // the left column; "Aplicar" saved the music stepped down in the system file.
    const ProcesoPng opciones(dir + "/captura_opciones.png");
    ASSERT_EQ(opciones.w, 1024) << "captura_opciones.png";
    const ProcesoPng sonido(dir + "/captura_opciones_sonido.png");
    ASSERT_EQ(sonido.w, 1024) << "captura_opciones_sonido.png";
    const std::array<std::uint8_t, 4> marca{107, 69, 17, 255};
    const std::array<std::uint8_t, 4> fondo{14, 19, 28, 255};
    EXPECT_GT(opciones.Cerca(52, 100, 284, 110, marca, 10), 232 * 10 * 8 / 10) << "the graphics tab marked";
    EXPECT_GT(sonido.Cerca(304, 100, 536, 110, marca, 10), 232 * 10 * 8 / 10) << "then the sound tab";
    EXPECT_LT(sonido.Cerca(52, 100, 284, 110, marca, 10), 100);
    EXPECT_LT(opciones.Cerca(530, 180, 990, 600, fondo, 8), 460 * 420 / 2) << "rows on the right";
    EXPECT_GT(sonido.Cerca(530, 180, 990, 600, fondo, 8), 460 * 420 * 9 / 10) << "none on the right";
    std::stringstream sistema;
    sistema << std::ifstream(Datos() + "/user/SystemEnv.txt").rdbuf();
    EXPECT_NE(sistema.str().find("BACK_VOLUME = 0.45;"), std::string::npos) << sistema.str();

    // The menu button's touch menu: thirteen cards on its panel, three rows
    // of four and the last alone.
    const ProcesoPng menu(dir + "/captura_menu_movil.png");
    ASSERT_EQ(menu.w, 1024) << "captura_menu_movil.png";
    const std::array<std::uint8_t, 4> tarjeta{29, 33, 50, 255};
    for (int i = 0; i < 13; ++i) {
        const int x = 221 + 150 * (i % 4), y = i < 12 ? 153 + 134 * (i / 4) : 555;
        EXPECT_GT(menu.Cerca(x + 4, y + 4, x + 128, y + 20, tarjeta, 6), 124 * 16 * 9 / 10) << "card " << i;
    }
    EXPECT_LT(menu.Cerca(375, 559, 499, 575, tarjeta, 6), 100) << "nothing beside the last";
    // Its captions break between words, never inside one: "Clasificación" whole on one line of
    // its card, "Cerrar sesión" a word to a line.
    const std::array<int, 3> letra{200, 200, 200};
    EXPECT_GT(menu.Claros(224, 470, 349, 484, letra), 150) << "Clasificación on one line";
    EXPECT_EQ(menu.Claros(224, 455, 349, 467, letra), 0) << "no line of it above";
    EXPECT_EQ(menu.Claros(224, 486, 349, 498, letra), 0) << "nor a cut end below";
    EXPECT_GT(menu.Claros(224, 590, 349, 604, letra), 100) << "Cerrar";
    EXPECT_GT(menu.Claros(224, 619, 349, 633, letra), 100) << "sesión whole on the second line";

    // Its "Comunidad" entry: the social window on its party tab with the
    // demo's three members, one name to each of the first three cards.
    const ProcesoPng social(dir + "/captura_social.png");
    ASSERT_EQ(social.w, 1024) << "captura_social.png";
    const std::array<std::uint8_t, 4> pestana{77, 50, 16, 255};
    EXPECT_GT(social.Cerca(300, 130, 490, 140, pestana, 10), 190 * 10 * 8 / 10) << "the party tab marked";
    EXPECT_LT(social.Cerca(88, 130, 278, 140, pestana, 10), 100) << "not the friends tab";
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(social.Claros(98, 212 + 88 * i, 300, 236 + 88 * i, {200, 200, 200}), 60) << "member " << i;
    EXPECT_EQ(social.Claros(98, 476, 300, 500, {200, 200, 200}), 0) << "no fourth member";
    // "Gremio": the guild the chat server sent, its three members and its notice.
    const ProcesoPng gremio(dir + "/captura_social_gremio.png");
    ASSERT_EQ(gremio.w, 1024) << "captura_social_gremio.png";
    EXPECT_GT(gremio.Cerca(512, 130, 702, 140, pestana, 10), 190 * 10 * 8 / 10) << "the guild tab marked";
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(gremio.Claros(98, 212 + 88 * i, 300, 236 + 88 * i, {150, 150, 150}), 60) << "member " << i;
    EXPECT_GT(gremio.Cerca(522, 504, 960, 532, {255, 205, 130, 255}, 40), 150) << "the notice";
    EXPECT_LT(social.Cerca(522, 504, 960, 532, {255, 205, 130, 255}, 40),
              gremio.Cerca(522, 504, 960, 532, {255, 205, 130, 255}, 40));

    // Its "Mapa": the zone's fields over the whole screen with the avatar's
    // mark on the pond; "+" zooms in about the mark, which stays put while the
    // pond grows; the overview is the same world in sand, without the pond.
    const ProcesoPng mapa(dir + "/captura_mapa.png");
    const ProcesoPng zoom(dir + "/captura_mapa_zoom.png");
    const ProcesoPng mundo(dir + "/captura_mapa_mundo.png");
    ASSERT_EQ(mapa.w, 1024) << "captura_mapa.png";
    ASSERT_EQ(zoom.w, 1024) << "captura_mapa_zoom.png";
    ASSERT_EQ(mundo.w, 1024) << "captura_mapa_mundo.png";
    const int area = 1024 * (768 - 110);
    EXPECT_GT(mapa.Cerca(0, 110, 1024, 768, {60, 170, 60, 255}, 2) +
                  mapa.Cerca(0, 110, 1024, 768, {84, 194, 84, 255}, 2),
              area * 8 / 10)
        << "the fields";
    const std::array<std::uint8_t, 4> avatarMarca{255, 70, 50, 255}, estanque{60, 120, 150, 255};
    for (const ProcesoPng* p : {&mapa, &zoom, &mundo})
        EXPECT_GT(p->Cerca(480, 470, 530, 520, avatarMarca, 8), 150) << "the avatar's mark";
    EXPECT_GT(zoom.Cerca(0, 110, 1024, 768, estanque, 2), 2 * mapa.Cerca(0, 110, 1024, 768, estanque, 2))
        << "zoomed in";
    EXPECT_GT(mundo.Cerca(0, 110, 1024, 768, {200, 180, 120, 255}, 2) +
                  mundo.Cerca(0, 110, 1024, 768, {224, 204, 144, 255}, 2),
              area * 8 / 10)
        << "the overview";
    EXPECT_EQ(mundo.Cerca(0, 110, 1024, 768, estanque, 2), 0);

    // Its "Estado": the equipment window whole on the screen, drawn at
    // 1024 / 1452 of its size from (0, 138), the avatar turned on its
    // turntable in its blue shirt, 30 % of the experience bar filled.
    const ProcesoPng equipo(dir + "/captura_equipo.png");
    ASSERT_EQ(equipo.w, 1024) << "captura_equipo.png";
    EXPECT_GT(equipo.Cerca(154, 229, 398, 550, {38, 56, 132, 255}, 12), 2000) << "the avatar's preview";
    EXPECT_GT(equipo.Cerca(24, 206, 310, 217, {210, 140, 30, 255}, 4), 286 * 11 * 9 / 10) << "the experience";
    EXPECT_LT(equipo.Cerca(330, 206, 1000, 217, {210, 140, 30, 255}, 4), 100);
    // The close button's X inside the screen's right edge (1362 of 1452 is 960).
    EXPECT_GT(equipo.Cerca(962, 146, 1010, 194, {120, 40, 30, 255}, 30) +
                  equipo.Cerca(962, 146, 1010, 194, {150, 55, 40, 255}, 30),
              0)
        << "the close button on the screen";
    // The worn ring in its slot, the second ring finger's (right of the first, the second row on the right):
    // its gold band and blue stone drawn there, nothing of it in the first.
    const std::array<std::uint8_t, 4> oro{232, 184, 58, 255}, piedra{60, 120, 230, 255};
    EXPECT_GT(equipo.Cerca(472, 309, 532, 368, oro, 60), 150) << "the ring's band";
    EXPECT_GT(equipo.Cerca(472, 309, 532, 368, piedra, 60), 30) << "the ring's stone";
    EXPECT_EQ(equipo.Cerca(407, 309, 467, 368, oro, 60), 0) << "the first ring slot empty";

    // Its "Inventario": the bags' items in cells from the window's top left,
    // right of the screen; the first chosen, marked, with "Usar" for the potion.
    const ProcesoPng inventario(dir + "/captura_inventario.png");
    const ProcesoPng objeto(dir + "/captura_inventario_objeto.png");
    ASSERT_EQ(inventario.w, 1024) << "captura_inventario.png";
    ASSERT_EQ(objeto.w, 1024) << "captura_inventario_objeto.png";
    EXPECT_GT(inventario.Cerca(254, 110, 338, 150, {29, 35, 56, 255}, 6), 84 * 40 * 8 / 10) << "the first cell";
    EXPECT_GT(objeto.Cerca(254, 110, 338, 150, {126, 85, 45, 255}, 10), 84 * 40 * 8 / 10) << "chosen";
    // The first cell holds the potions: their red flask is drawn in it.
    EXPECT_GT(inventario.Cerca(254, 110, 338, 200, {206, 36, 48, 255}, 60), 200) << "the potion's picture";
    EXPECT_GT(objeto.Cerca(760, 322, 980, 374, {236, 131, 21, 255}, 12), 220 * 52 / 2) << "its use";
    EXPECT_LT(inventario.Cerca(760, 322, 980, 374, {236, 131, 21, 255}, 12), 100) << "no actions before";
}

// The desktop's travel windows with the touch routes off: the world map over the whole screen with the
// avatar's and a party member's marks, a teleport proposal from the server, accepted in its box, and the
// portal keeper's travel map, whose chosen destination asks the server for the move, and the quick
// teleport of the travel stone he leaves in the bags.
TEST_F(CaminosDemo, Viaje)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Travel);
    ASSERT_TRUE(Jugar(peer, "viaje"));
    const ProcesoPng mapa(dir + "/captura_mapa_mundo_escritorio.png");
    ASSERT_EQ(mapa.w, 1024) << "captura_mapa_mundo_escritorio.png";
    // The zone's fields fill the map panel, 806 x 605 from (109, 81), over the window's dark back.
    EXPECT_GT(mapa.Cerca(111, 81, 915, 686, {60, 170, 60, 255}, 2) +
                  mapa.Cerca(111, 81, 915, 686, {84, 194, 84, 255}, 2),
              804 * 605 / 2)
        << "the fields";
    EXPECT_GT(mapa.Cerca(0, 0, 1024, 80, {12, 16, 26, 255}, 4), 1024 * 80 * 8 / 10) << "the back above the panel";
    EXPECT_GT(mapa.Cerca(111, 81, 915, 686, {255, 70, 50, 255}, 8), 100) << "the avatar's mark";
    EXPECT_GT(mapa.Cerca(111, 81, 915, 686, {120, 255, 120, 255}, 8), 40) << "a party member's mark";
    // The ford's bus, sent by the server once the map opened, on its line across the middle (bus route shown).
    EXPECT_GT(mapa.Cerca(502, 325, 514, 337, {230, 140, 40, 255}, 10), 60) << "the bus";
    EXPECT_GT(mapa.Cerca(200, 329, 480, 333, {216, 171, 44, 255}, 12), 800) << "its line";
    EXPECT_GT(mapa.Cerca(109, 200, 112, 600, {90, 104, 140, 255}, 6), 800) << "the panel's left side";
    EXPECT_GT(mapa.Cerca(109, 648, 760, 672, {240, 200, 60, 255}, 10), 150) << "the bus line's check box, down";
    // The tower's icon (its red roof at (392, 280)) with its name below; the ford's name stays under its war fog,
    // a pale haze round (627, 560).
    EXPECT_GT(mapa.Cerca(384, 274, 401, 284, {200, 50, 40, 255}, 30), 20) << "the tower's roof";
    EXPECT_GT(mapa.Claros(340, 300, 445, 318, {235, 235, 235}), 40) << "its name";
    EXPECT_GT(mapa.Cerca(600, 535, 655, 585, {205, 210, 220, 255}, 20), 40 * 40) << "the fog over the ford";
    EXPECT_EQ(mapa.Claros(595, 575, 660, 592, {240, 240, 240}), 0) << "no name under the fog";
    // The pointer on the icon: the brighter hover picture, and the landmark's line beside it.
    const ProcesoPng marca(dir + "/captura_mapa_marca.png");
    ASSERT_EQ(marca.w, 1024) << "captura_mapa_marca.png";
    EXPECT_GT(marca.Cerca(384, 274, 401, 284, {255, 110, 100, 255}, 30), 20) << "the hover picture";
    EXPECT_EQ(marca.Cerca(384, 274, 401, 284, {200, 50, 40, 255}, 20), 0);
    EXPECT_GT(marca.Claros(430, 325, 610, 357, {220, 220, 220}), 30) << "the landmark's line";
    // The map said it opened, and then that it closed.
    const std::vector<vyr::netpeer::Bytes> estados = peer.GameBodies(4216);
    ASSERT_EQ(estados.size(), 2u);
    EXPECT_EQ(estados[0], (vyr::netpeer::Bytes{0x78, 0x10, 1, 0, 0, 0, 0}));
    EXPECT_EQ(estados[1], (vyr::netpeer::Bytes{0x78, 0x10, 0, 0, 0, 0, 0}));
    // The proposal's box with its two answers; "Viajar" accepted proposal 1 and the box went.
    const ProcesoPng propuesta(dir + "/captura_propuesta.png");
    const ProcesoPng aceptada(dir + "/captura_propuesta_aceptada.png");
    ASSERT_EQ(propuesta.w, 1024) << "captura_propuesta.png";
    ASSERT_EQ(aceptada.w, 1024) << "captura_propuesta_aceptada.png";
    const std::array<std::uint8_t, 4> boton{50, 56, 72, 255};
    EXPECT_GT(propuesta.Cerca(305, 430, 495, 475, boton, 14), 190 * 45 / 2) << "Viajar";
    EXPECT_GT(propuesta.Cerca(530, 430, 720, 475, boton, 14), 190 * 45 / 2) << "No";
    EXPECT_LT(aceptada.Cerca(305, 430, 720, 475, boton, 14), 400) << "the box is gone";
    EXPECT_GT(propuesta.Claros(260, 305, 720, 365, {200, 200, 200}), 300) << "its question";
    const std::vector<vyr::netpeer::Bytes> answers = peer.GameBodies(4192);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].size(), 4u);
    EXPECT_EQ(answers[0][2], 1) << "accepted";
    EXPECT_EQ(answers[0][3], 1) << "the proposal's index";
    // The portal keeper's menu offers "Portal"; its travel map, 512 x 512 from (256, 128), shows the camp's
    // portal as the start in its middle and the two destinations, the mill's icon focused under the
    // pointer with its name and cost beside it.
    const ProcesoPng menu(dir + "/captura_portal_menu.png");
    ASSERT_EQ(menu.w, 1024) << "captura_portal_menu.png";
    EXPECT_GT(menu.Claros(600, 455, 690, 490, {220, 220, 220}), 60) << "the portal entry";
    const ProcesoPng portal(dir + "/captura_portal.png");
    ASSERT_EQ(portal.w, 1024) << "captura_portal.png";
    EXPECT_GT(portal.Cerca(258, 160, 766, 600, {70, 110, 70, 255}, 6), 500 * 400 * 8 / 10) << "the map";
    EXPECT_GT(portal.Cerca(504, 376, 520, 392, {255, 220, 60, 255}, 10), 200) << "here";
    EXPECT_GT(portal.Cerca(398, 260, 414, 276, {255, 190, 150, 255}, 10), 200) << "the mill, focused";
    EXPECT_GT(portal.Cerca(628, 480, 644, 496, {80, 200, 255, 255}, 10), 200) << "the ford's post";
    EXPECT_GT(portal.Claros(440, 300, 612, 325, {220, 220, 220}), 60) << "the mill's name";
    EXPECT_GT(portal.Cerca(440, 325, 612, 350, {140, 170, 230, 255}, 60), 60) << "its cost";
    // Its click asks for the cost and the name; OK sends the move, which the server refuses (the avatar
    // has no kolda) in a box; the map's X then closes it.
    const ProcesoPng coste(dir + "/captura_portal_coste.png");
    const ProcesoPng hecho(dir + "/captura_portal_hecho.png");
    const ProcesoPng cerrado(dir + "/captura_portal_cerrado.png");
    ASSERT_EQ(coste.w, 1024) << "captura_portal_coste.png";
    ASSERT_EQ(hecho.w, 1024) << "captura_portal_hecho.png";
    ASSERT_EQ(cerrado.w, 1024) << "captura_portal_cerrado.png";
    EXPECT_GT(coste.Claros(255, 300, 740, 340, {220, 220, 220}), 300) << "the question";
    EXPECT_GT(hecho.Claros(255, 300, 740, 340, {220, 220, 220}), 200) << "the refusal";
    EXPECT_LT(cerrado.Cerca(258, 160, 766, 600, {70, 110, 70, 255}, 6), 2000) << "the map is gone";
    const std::vector<vyr::netpeer::Bytes> portalMoves = peer.GameBodies(4121);
    ASSERT_EQ(portalMoves.size(), 1u);
    EXPECT_EQ(portalMoves[0], (vyr::netpeer::Bytes{0x19, 0x10, 0x95, 0, 0, 0, 0}))
        << "the keeper, and the mill first of his portal's destinations";
    // The keeper's travel stone, used from the touch inventory: its saved places load from the server and
    // fill the quick teleport's first two slots over the dark window, the list cut at its bottom.
    const ProcesoPng rapido(dir + "/captura_viaje_rapido.png");
    const ProcesoPng mover(dir + "/captura_viaje_rapido_mover.png");
    const ProcesoPng rapidoHecho(dir + "/captura_viaje_rapido_hecho.png");
    ASSERT_EQ(rapido.w, 1024) << "captura_viaje_rapido.png";
    ASSERT_EQ(mover.w, 1024) << "captura_viaje_rapido_mover.png";
    ASSERT_EQ(rapidoHecho.w, 1024) << "captura_viaje_rapido_hecho.png";
    const std::array<std::uint8_t, 4> filaRapida{34, 40, 60, 255};
    EXPECT_GT(rapido.Cerca(330, 172, 676, 556, filaRapida, 6), 340 * 300 * 6 / 10) << "the slots";
    EXPECT_GT(rapido.Claros(390, 180, 660, 240, {200, 200, 200}), 150) << "the fainting place";
    EXPECT_GT(rapido.Claros(390, 257, 660, 300, {200, 200, 200}), 150) << "the tower";
    EXPECT_LT(rapido.Cerca(330, 640, 676, 700, filaRapida, 6), 200) << "nothing of the list below the window";
    EXPECT_GT(mover.Claros(255, 300, 740, 340, {220, 220, 220}), 150) << "the move's question";
    EXPECT_LT(rapidoHecho.Cerca(330, 172, 676, 556, filaRapida, 6), 2000) << "closed by the move";
    const std::vector<vyr::netpeer::Bytes> loads = peer.GameBodies(4231);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], (vyr::netpeer::Bytes{0x87, 0x10, 1, 0})) << "the main bag's first slot";
    const std::vector<vyr::netpeer::Bytes> quickMoves = peer.GameBodies(4234);
    ASSERT_EQ(quickMoves.size(), 1u);
    EXPECT_EQ(quickMoves[0], (vyr::netpeer::Bytes{0x8A, 0x10, 0x10, 0x70, 0, 0, 1})) << "the stone, slot 1";
}

// The desktop option window with the touch routes off: its pages show what the
// touch options window stored, and a key bound on its control page walks the avatar.
TEST_F(CaminosDemo, Opciones)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Windows);
    ASSERT_TRUE(Jugar(peer, "opciones"));
    // The window's dark back, 360 x 440 from (37, 0) where the dialog manager
    // puts the first of its row, over the world; the
    // graphics page's sliders in their amber.
    const std::array<std::uint8_t, 4> fondo{22, 28, 44, 255}, pulgar{240, 200, 90, 255};
    const ProcesoPng graficos(dir + "/captura_opciones_graficos.png");
    ASSERT_EQ(graficos.w, 1024) << "captura_opciones_graficos.png";
    EXPECT_GT(graficos.Cerca(39, 2, 395, 26, fondo, 6), 356 * 24 / 2) << "the window's back";
    EXPECT_GT(graficos.Cerca(195, 84, 365, 390, pulgar, 12), 10 * 14 * 4) << "the graphics sliders";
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
    const int principal = thumbX(86, 116), musica = thumbX(120, 150);
    ASSERT_GT(principal, 0) << "the main volume's thumb";
    ASSERT_GT(musica, 0) << "the music's thumb";
    EXPECT_NEAR(principal - musica, 15, 2) << "music at 90 of 100";
    // The control page waits for forward's key (its button amber), then shows it bound.
    const std::array<std::uint8_t, 4> esperando{200, 150, 40, 255};
    const ProcesoPng espera(dir + "/captura_opciones_espera.png");
    const ProcesoPng tecla(dir + "/captura_opciones_tecla.png");
    ASSERT_EQ(espera.w, 1024) << "captura_opciones_espera.png";
    ASSERT_EQ(tecla.w, 1024) << "captura_opciones_tecla.png";
    EXPECT_GT(espera.Cerca(205, 106, 405, 350, esperando, 10), 91 * 19 * 8 / 10) << "waiting for the key";
    EXPECT_LT(tecla.Cerca(205, 106, 405, 350, esperando, 10), 50) << "bound";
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

// The information: the first potion's touch item information left of the touch inventory, then, with the
// touch routes off, the desktop information window; neither asks the servers anything.
TEST_F(CaminosDemo, Informacion)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Information);
    ASSERT_TRUE(Jugar(peer, "informacion"));
    // The touch item information, from x 16 over the inventory's left: the potion's name in the first line
    // of its text, its icon under the slot frame's tint, its use text and its count (a blue of 0xEABF94).
    const ProcesoPng movil(dir + "/captura_info_movil.png");
    ASSERT_EQ(movil.w, 1024) << "captura_info_movil.png";
    EXPECT_GT(movil.Cerca(20, 250, 690, 760, {14, 18, 32, 255}, 12), 300 * 200) << "the panel";
    EXPECT_GT(movil.Claros(170, 335, 250, 362, {220, 220, 220}), 60) << "the name";
    EXPECT_GT(movil.Cerca(44, 333, 140, 429, {250, 126, 32, 255}, 24), 400) << "the potion's red in the icon";
    EXPECT_GT(movil.Claros(170, 428, 345, 456, {220, 220, 220}), 100) << "what it does";
    EXPECT_GT(movil.Cerca(380, 470, 470, 496, {148, 191, 234, 255}, 40), 40) << "10 / 20";
    // The desktop window beside the request's point (the corner here, 37 in), inside the screen, the
    // name first and brightest above the note.
    const ProcesoPng escritorio(dir + "/captura_info_escritorio.png");
    ASSERT_EQ(escritorio.w, 1024) << "captura_info_escritorio.png";
    EXPECT_GT(escritorio.Cerca(38, 38, 260, 160, {10, 12, 24, 255}, 14), 200 * 100 * 7 / 10) << "its back";
    EXPECT_GT(escritorio.Claros(45, 44, 105, 66, {230, 230, 230}), 50) << "the name first";
    // The potion's buff on the HP panel, its icon at (310, 81): resting on it shows its information beside
    // it, the buff's name in the buff blue over the window's back, and its time below; away, it goes.
    const ProcesoPng buff(dir + "/captura_info_buff.png"), fuera(dir + "/captura_info_buff_fuera.png");
    ASSERT_EQ(buff.w, 1024) << "captura_info_buff.png";
    ASSERT_EQ(fuera.w, 1024) << "captura_info_buff_fuera.png";
    const std::array<std::uint8_t, 4> nombreBuff{38, 158, 255, 255};
    EXPECT_GT(buff.Cerca(349, 120, 596, 199, {22, 26, 40, 255}, 10), 240 * 75 * 6 / 10) << "the buff's window";
    EXPECT_GT(buff.Cerca(349, 122, 596, 150, nombreBuff, 40), 40) << "the buff's name";
    // The time's digits follow the clock, and some are narrower than others.
    EXPECT_GT(buff.Claros(349, 152, 596, 199, {200, 200, 200}), 60) << "its time left";
    EXPECT_LT(fuera.Cerca(349, 120, 596, 199, {22, 26, 40, 255}, 10), 240 * 75 / 10) << "gone with the pointer";
    EXPECT_EQ(fuera.Cerca(349, 122, 596, 150, nombreBuff, 40), 0);
    // The avatar's skill on the quick slot bar's first slot, (293, 715), drawn with its gold star: its
    // information above the bar, the skill's name first in the learnt skill's blue over the window's back
    // (see-through: darker over the grass), and no line in the warning pink (no missing effect, no weapon
    // it cannot have).
    const ProcesoPng habilidad(dir + "/captura_info_habilidad.png");
    ASSERT_EQ(habilidad.w, 1024) << "captura_info_habilidad.png";
    EXPECT_GT(habilidad.Cerca(294, 716, 326, 748, {232, 184, 58, 255}, 70), 100) << "the skill's icon in its slot";
    EXPECT_EQ(habilidad.Cerca(329, 716, 361, 748, {232, 184, 58, 255}, 70), 0) << "the next slot is empty";
    EXPECT_GT(habilidad.Cerca(333, 504, 587, 706, {18, 25, 33, 255}, 12), 250 * 200 * 6 / 10) << "the skill's window";
    EXPECT_GT(habilidad.Cerca(336, 505, 480, 530, nombreBuff, 40), 40) << "the skill's name";
    EXPECT_EQ(buff.Cerca(336, 505, 480, 530, nombreBuff, 40), 0) << "not there before the pointer rests on it";
    EXPECT_EQ(habilidad.Cerca(333, 504, 587, 706, {243, 106, 124, 255}, 40), 0) << "no warning line";
    // Every request the servers read is one of the world entry's: no item, use or chat request.
    const std::set<std::string> entrada{"UG_GAME_ENTER_REQ", "UG_ENTER_WORLD", "UG_LOADING_COMPLETE_NFY",
                                        "UG_CHAR_SPAWN_READY"};
    for (const std::string& linea : m_peticiones) {
        if (linea.rfind("juego ", 0) != 0)
            continue;
        const std::string resto = linea.substr(6);
        const bool conocida = entrada.count(resto) || resto.rfind("opcode 4325 ", 0) == 0 ||
                              resto.rfind("opcode 4023 ", 0) == 0 || resto.rfind("opcode 4089 ", 0) == 0 ||
                              resto.rfind("opcode 4025 ", 0) == 0 || resto.rfind("opcode 4039 ", 0) == 0;
        EXPECT_TRUE(conocida) << linea;
    }
    EXPECT_TRUE(peer.GameBodies(4054).empty() && peer.GameBodies(4055).empty() && peer.GameBodies(4060).empty());
}
