#include "VyrClient/Client/Main/shell/VyrSavedWindow.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "port/basics/SystemLog.h"
#include "port/basics/VyrConfig.h"

namespace vyrsavedwindow_detail {

constexpr char kSection[] = "Ventana";
// Smaller than the layout's own size nothing fits; larger than any screen is a damaged value.
constexpr int kMinWidth = 640, kMinHeight = 480, kMax = 16384;
// Of the window's top edge this much must be on a screen for its frame to be taken with the mouse.
constexpr int kEdgeVisible = 100;
constexpr int kVisibleHeight = 32;

bool Usable(int ancho, int alto)
{
    return ancho >= kMinWidth && alto >= kMinHeight && ancho <= kMax && alto <= kMax;
}

bool Coordinate(int v)
{
    return v > -kMax && v < kMax;
}

// A place read whole: a damaged value ("x", "12px") is no place at all.
bool ReadCoordinate(const char* clave, int& v)
{
    std::string texto;
    if (!vyr_config::Get(kSection, clave, texto) || texto.empty())
        return false;
    char* fin = nullptr;
    const long n = std::strtol(texto.c_str(), &fin, 10);
    if (!fin || *fin != '\0' || n <= -kMax || n >= kMax) {
        // Said, so a window the manager places instead of where it was left has its reason in the log.
        vyr::SystemLog(std::string("VYR the saved window place [") + kSection + "] " + clave + " = '" + texto +
                       "' is no place on any screen: the window manager places the window");
        return false;
    }
    v = static_cast<int>(n);
    return true;
}

} // namespace vyrsavedwindow_detail

SVyrWindow VyrWindow_Read()
{
    using namespace vyrsavedwindow_detail;
    SVyrWindow v;
    const int ancho = vyr_config::GetInt(kSection, "Ancho", 0);
    const int alto = vyr_config::GetInt(kSection, "Alto", 0);
    if (Usable(ancho, alto)) {
        v.ancho = ancho;
        v.alto = alto;
        v.hasSize = true;
    }
    v.full = vyr_config::GetInt(kSection, "PantallaCompleta", 0) == 1;
    int x = 0, y = 0;
    if (ReadCoordinate("X", x) && ReadCoordinate("Y", y)) {
        v.hasPosition = true;
        v.x = x;
        v.y = y;
    }
    return v;
}

void VyrWindow_Save(int ancho, int alto, bool full)
{
    using namespace vyrsavedwindow_detail;
    if (!full && Usable(ancho, alto)) {
        vyr_config::Set(kSection, "Ancho", std::to_string(ancho));
        vyr_config::Set(kSection, "Alto", std::to_string(alto));
    }
    vyr_config::Set(kSection, "PantallaCompleta", full ? "1" : "0");
}

void VyrWindow_Save(int ancho, int alto, bool full, int x, int y)
{
    using namespace vyrsavedwindow_detail;
    VyrWindow_Save(ancho, alto, full);
    if (!full && Coordinate(x) && Coordinate(y)) {
        vyr_config::Set(kSection, "X", std::to_string(x));
        vyr_config::Set(kSection, "Y", std::to_string(y));
    }
}

void VyrWindow_InitialSize(SVyrWindow& v, const std::vector<SVyrDisplay>& displays, int ruleWidth, int ruleHeight)
{
    using namespace vyrsavedwindow_detail;
    const auto fits = [](const SVyrDisplay& p, int ancho, int alto) { return ancho <= p.ancho && alto <= p.alto; };
    if (v.hasSize)
        for (const SVyrDisplay& p : displays)
            if (fits(p, v.ancho, v.alto))
                return;
    const SVyrWindow defaults;
    v.ancho = defaults.ancho;
    v.alto = defaults.alto;
    // A display as small as the default leaves no room for the frame, and a squarer one (900 x 720
    // of 1280 x 1024) is narrower than the client works at: the default stays.
    if (!displays.empty() && Usable(ruleWidth, ruleHeight) && ruleWidth >= defaults.ancho &&
        fits(displays.front(), ruleWidth, ruleHeight)) {
        v.ancho = ruleWidth;
        v.alto = ruleHeight;
    }
}

bool VyrWindow_UsablePosition(const SVyrWindow& v, const std::vector<SVyrDisplay>& displays)
{
    using namespace vyrsavedwindow_detail;
    if (!v.hasPosition)
        return false;
    const int needed = std::min(kEdgeVisible, v.ancho);
    for (const SVyrDisplay& p : displays) {
        const int desde = std::max(v.x, p.x);
        const int until = std::min(v.x + v.ancho, p.x + p.ancho);
        if (until - desde >= needed && v.y >= p.y && v.y + kVisibleHeight <= p.y + p.alto)
            return true;
    }
    return false;
}
