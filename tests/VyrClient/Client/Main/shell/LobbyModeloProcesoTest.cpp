// The character the lobby shows before playing, as the headless client draws
// it: the selected character's model in the middle of the selection screen,
// turned by a drag, and the creation screen's model following its counters.
#include "tests/VyrClient/Client/Main/shell/ClienteProceso.h"
#include "tests/support/SkipUnlessInstalled.h"

#include "tools/demo/FondoSeleccionDemo.h"

namespace {

// The road up to the selection screen, without what the demo does there.
std::string CaminoHastaSeleccion()
{
    const std::string entrada = CaminoDemo();
    const std::string fin = "esperar VYR personaje estado=14\n";
    const std::size_t at = entrada.find(fin);
    return at == std::string::npos ? std::string() : entrada.substr(0, at + fin.size());
}

// The demo figure's colour, lit or in the toon ramp's shade.
int Tono(const ProcesoPng& png, int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> color, int tolerancia)
{
    std::array<std::uint8_t, 4> sombra = color;
    for (std::size_t i = 0; i < 3; ++i)
        sombra[i] = static_cast<std::uint8_t>(color[i] * vyr_demo::kSombraDemo / 255);
    return png.Cerca(x0, y0, x1, y1, color, tolerancia) + png.Cerca(x0, y0, x1, y1, sombra, tolerancia);
}

} // namespace

TEST_F(VyrClientProceso, TheLobbyShowsTheChosenCharacterTurnsItAndDressesTheNewOne)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    EscribirTablas();
    ::setenv("VYR_CUADRO_MS", "16", 1);
    ::setenv("VYR_CAPTURAS", dir.c_str(), 1);
    const std::string camino = CaminoHastaSeleccion();
    ASSERT_FALSE(camino.empty());
    // The model, a drag to the right across the screen, the "create" card below the three characters, then
    // the wizard's two Next steps to its looks, and the skin colour's right arrow.
    std::ofstream(dir + "/camino.txt") << camino
                                       << "cuadros 10\ncaptura captura_seleccion.png\ncuadros 2\n"
                                          "arrastrar izquierdo 300 400 400 400\ncuadros 5\n"
                                          "captura captura_seleccion_girada.png\n"
                                          "clic 778 512\nesperar VYR personaje estado=8\ncuadros 10\n"
                                          "clic 412 608\ncuadros 3\nclic 412 608\ncuadros 10\n"
                                          "captura captura_creacion_1.png\ncuadros 2\n"
                                          "clic 492 464\ncuadros 10\ncaptura captura_creacion_2.png\n";
    Iniciar({"sin_descarga=1", "servidor=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
             "guion=" + dir + "/camino.txt"});
    const bool llego = EsperarTexto("VYR captura " + dir + "/captura_creacion_2.png", 600);
    cliente.Senal(SIGTERM);
    Terminar();
    peer.Stop();
    ASSERT_TRUE(llego) << Salida();
    const std::string s = Salida();
    EXPECT_EQ(s.find("world VYR_Select_Character"), std::string::npos) << "the backdrop is built";

    const auto& look = vyr_demo::kAspectoDemo;
    const ProcesoPng seleccion(dir + "/captura_seleccion.png");
    ASSERT_EQ(seleccion.w, 1024) << "captura_seleccion.png";
    // Kael stands in the middle, between the information box and the cards, over the backdrop's ground.
    EXPECT_GT(Tono(seleccion, 400, 150, 560, 660, look.top, 40), 400) << "the model's shirt";
    EXPECT_GT(Tono(seleccion, 400, 150, 560, 660, look.legs, 30), 400) << "its trousers";
    EXPECT_GT(Tono(seleccion, 400, 150, 560, 660, look.skin, 40), 100) << "its head and hands";
    const ProcesoPng girada(dir + "/captura_seleccion_girada.png");
    ASSERT_EQ(girada.w, 1024) << "captura_seleccion_girada.png";
    EXPECT_GT(seleccion.Distintos(girada, 400, 150, 560, 660, 0), 500) << "a drag turns the model";

    const ProcesoPng antes(dir + "/captura_creacion_1.png"), despues(dir + "/captura_creacion_2.png");
    ASSERT_EQ(antes.w, 1024) << "captura_creacion_1.png";
    ASSERT_EQ(despues.w, 1024) << "captura_creacion_2.png";
    // The new character stands beside the wizard's panel, in the figure's colours.
    EXPECT_GT(Tono(antes, 556, 100, 760, 700, look.top, 40) + Tono(antes, 556, 100, 760, 700, look.legs, 30), 200)
        << "the creation model";
    // The next skin colour tints its hands: the figure's skin times the second colour shows, where before
    // only the skin's own colour did.
    std::array<std::uint8_t, 4> tintada = look.skin;
    for (std::size_t i = 0; i < 3; ++i)
        tintada[i] = static_cast<std::uint8_t>(look.skin[i] * vyr_demo::kPielesDemo[1][i] / 255);
    EXPECT_GT(Tono(antes, 556, 100, 760, 700, look.skin, 12), 50) << "the first skin colour, white";
    EXPECT_EQ(Tono(antes, 556, 100, 760, 700, tintada, 12), 0);
    EXPECT_GT(Tono(despues, 556, 100, 760, 700, tintada, 12), 50) << "the skin colour counter";
    EXPECT_EQ(Tono(despues, 556, 100, 760, 700, look.skin, 12), 0);
}
