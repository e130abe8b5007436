#include "VyrClient/Client/Main/shell/VyrVentanaGuardada.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "port/basics/VyrConfig.h"

namespace vyrventana_detail {

constexpr char kSeccion[] = "Ventana";
// Smaller than the layout's own size nothing fits; larger than any screen is a damaged value.
constexpr int kMinWidth = 640, kMinHeight = 480, kMax = 16384;
// Of the window's top edge this much must be on a screen for its frame to be taken with the mouse.
constexpr int kBordeVisible = 100;
constexpr int kVisibleHeight = 32;

bool Usable(int ancho, int alto)
{
    return ancho >= kMinWidth && alto >= kMinHeight && ancho <= kMax && alto <= kMax;
}

bool Coordenada(int v)
{
    return v > -kMax && v < kMax;
}

// A place read whole: a damaged value ("x", "12px") is no place at all.
bool ReadCoordinate(const char* clave, int& v)
{
    std::string texto;
    if (!vyr_config::Get(kSeccion, clave, texto) || texto.empty())
        return false;
    char* fin = nullptr;
    const long n = std::strtol(texto.c_str(), &fin, 10);
    if (!fin || *fin != '\0' || n <= -kMax || n >= kMax)
        return false;
    v = static_cast<int>(n);
    return true;
}

} // namespace vyrventana_detail

SVyrWindow VyrWindow_Read()
{
    using namespace vyrventana_detail;
    SVyrWindow v;
    const int ancho = vyr_config::GetInt(kSeccion, "Ancho", 0);
    const int alto = vyr_config::GetInt(kSeccion, "Alto", 0);
    if (Usable(ancho, alto)) {
        v.ancho = ancho;
        v.alto = alto;
        v.hasSize = true;
    }
    v.completa = vyr_config::GetInt(kSeccion, "PantallaCompleta", 0) == 1;
    int x = 0, y = 0;
    if (ReadCoordinate("X", x) && ReadCoordinate("Y", y)) {
        v.hasPosition = true;
        v.x = x;
        v.y = y;
    }
    return v;
}

void VyrWindow_Save(int ancho, int alto, bool completa)
{
    using namespace vyrventana_detail;
    if (!completa && Usable(ancho, alto)) {
        vyr_config::Set(kSeccion, "Ancho", std::to_string(ancho));
        vyr_config::Set(kSeccion, "Alto", std::to_string(alto));
    }
    vyr_config::Set(kSeccion, "PantallaCompleta", completa ? "1" : "0");
}

void VyrWindow_Save(int ancho, int alto, bool completa, int x, int y)
{
    using namespace vyrventana_detail;
    VyrWindow_Save(ancho, alto, completa);
    if (!completa && Coordenada(x) && Coordenada(y)) {
        vyr_config::Set(kSeccion, "X", std::to_string(x));
        vyr_config::Set(kSeccion, "Y", std::to_string(y));
    }
}

void VyrWindow_InitialSize(SVyrWindow& v, const std::vector<SVyrDisplay>& displays, int ruleWidth, int ruleHeight)
{
    using namespace vyrventana_detail;
    const auto cabe = [](const SVyrDisplay& p, int ancho, int alto) { return ancho <= p.ancho && alto <= p.alto; };
    if (v.hasSize)
        for (const SVyrDisplay& p : displays)
            if (cabe(p, v.ancho, v.alto))
                return;
    const SVyrWindow defaults;
    v.ancho = defaults.ancho;
    v.alto = defaults.alto;
    // A display as small as the default leaves no room for the frame, and a squarer one (900 x 720
    // of 1280 x 1024) is narrower than the client works at: the default stays.
    if (!displays.empty() && Usable(ruleWidth, ruleHeight) && ruleWidth >= defaults.ancho &&
        cabe(displays.front(), ruleWidth, ruleHeight)) {
        v.ancho = ruleWidth;
        v.alto = ruleHeight;
    }
}

bool VyrWindow_UsablePosition(const SVyrWindow& v, const std::vector<SVyrDisplay>& displays)
{
    using namespace vyrventana_detail;
    if (!v.hasPosition)
        return false;
    const int necesario = std::min(kBordeVisible, v.ancho);
    for (const SVyrDisplay& p : displays) {
        const int desde = std::max(v.x, p.x);
        const int hasta = std::min(v.x + v.ancho, p.x + p.ancho);
        if (hasta - desde >= necesario && v.y >= p.y && v.y + kVisibleHeight <= p.y + p.alto)
            return true;
    }
    return false;
}
