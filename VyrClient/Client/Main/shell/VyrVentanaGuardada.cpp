#include "VyrClient/Client/Main/shell/VyrVentanaGuardada.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "port/basics/VyrConfig.h"

namespace vyrventana_detail {

constexpr char kSeccion[] = "Ventana";
// Smaller than the layout's own size nothing fits; larger than any screen is a damaged value.
constexpr int kMinAncho = 640, kMinAlto = 480, kMax = 16384;
// Of the window's top edge this much must be on a screen for its frame to be taken with the mouse.
constexpr int kBordeVisible = 100;
constexpr int kAltoVisible = 32;

bool Usable(int ancho, int alto)
{
    return ancho >= kMinAncho && alto >= kMinAlto && ancho <= kMax && alto <= kMax;
}

bool Coordenada(int v)
{
    return v > -kMax && v < kMax;
}

// A place read whole: a damaged value ("x", "12px") is no place at all.
bool LeerCoordenada(const char* clave, int& v)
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

SVyrVentana VyrVentana_Leer()
{
    using namespace vyrventana_detail;
    SVyrVentana v;
    const int ancho = vyr_config::GetInt(kSeccion, "Ancho", 0);
    const int alto = vyr_config::GetInt(kSeccion, "Alto", 0);
    if (Usable(ancho, alto)) {
        v.ancho = ancho;
        v.alto = alto;
        v.conTamano = true;
    }
    v.completa = vyr_config::GetInt(kSeccion, "PantallaCompleta", 0) == 1;
    int x = 0, y = 0;
    if (LeerCoordenada("X", x) && LeerCoordenada("Y", y)) {
        v.conPosicion = true;
        v.x = x;
        v.y = y;
    }
    return v;
}

void VyrVentana_Guardar(int ancho, int alto, bool completa)
{
    using namespace vyrventana_detail;
    if (!completa && Usable(ancho, alto)) {
        vyr_config::Set(kSeccion, "Ancho", std::to_string(ancho));
        vyr_config::Set(kSeccion, "Alto", std::to_string(alto));
    }
    vyr_config::Set(kSeccion, "PantallaCompleta", completa ? "1" : "0");
}

void VyrVentana_Guardar(int ancho, int alto, bool completa, int x, int y)
{
    using namespace vyrventana_detail;
    VyrVentana_Guardar(ancho, alto, completa);
    if (!completa && Coordenada(x) && Coordenada(y)) {
        vyr_config::Set(kSeccion, "X", std::to_string(x));
        vyr_config::Set(kSeccion, "Y", std::to_string(y));
    }
}

void VyrVentana_TamanoInicial(SVyrVentana& v, const std::vector<SVyrPantalla>& pantallas, int reglaAncho, int reglaAlto)
{
    using namespace vyrventana_detail;
    const auto cabe = [](const SVyrPantalla& p, int ancho, int alto) { return ancho <= p.ancho && alto <= p.alto; };
    if (v.conTamano)
        for (const SVyrPantalla& p : pantallas)
            if (cabe(p, v.ancho, v.alto))
                return;
    const SVyrVentana porDefecto;
    v.ancho = porDefecto.ancho;
    v.alto = porDefecto.alto;
    // A display as small as the default leaves no room for the frame, and a squarer one (900 x 720
    // of 1280 x 1024) is narrower than the client works at: the default stays.
    if (!pantallas.empty() && Usable(reglaAncho, reglaAlto) && reglaAncho >= porDefecto.ancho &&
        cabe(pantallas.front(), reglaAncho, reglaAlto)) {
        v.ancho = reglaAncho;
        v.alto = reglaAlto;
    }
}

bool VyrVentana_PosicionUsable(const SVyrVentana& v, const std::vector<SVyrPantalla>& pantallas)
{
    using namespace vyrventana_detail;
    if (!v.conPosicion)
        return false;
    const int necesario = std::min(kBordeVisible, v.ancho);
    for (const SVyrPantalla& p : pantallas) {
        const int desde = std::max(v.x, p.x);
        const int hasta = std::min(v.x + v.ancho, p.x + p.ancho);
        if (hasta - desde >= necesario && v.y >= p.y && v.y + kAltoVisible <= p.y + p.alto)
            return true;
    }
    return false;
}
