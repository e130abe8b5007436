#include "VyrClient/Client/Main/shell/VyrVentanaGuardada.h"

#include <string>

#include "port/basics/VyrConfig.h"

namespace vyrventana_detail {

constexpr char kSeccion[] = "Ventana";
// Smaller than the layout's own size nothing fits; larger than any screen is a damaged value.
constexpr int kMinAncho = 640, kMinAlto = 480, kMax = 16384;

bool Usable(int ancho, int alto)
{
    return ancho >= kMinAncho && alto >= kMinAlto && ancho <= kMax && alto <= kMax;
}

} // namespace vyrventana_detail

SVyrVentana VyrVentana_Leer()
{
    using namespace vyrventana_detail;
    SVyrVentana v;
    const int ancho = vyr_config::GetInt(kSeccion, "Ancho", v.ancho);
    const int alto = vyr_config::GetInt(kSeccion, "Alto", v.alto);
    if (Usable(ancho, alto)) {
        v.ancho = ancho;
        v.alto = alto;
    }
    v.completa = vyr_config::GetInt(kSeccion, "PantallaCompleta", 0) == 1;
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
