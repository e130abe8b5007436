// The mobile windows' lifetime.
#include "VyrClient/Client/Main/mobile/MovilVentanas.h"

namespace movilventanas_detail {
bool g_bCreadas = false;
} // namespace movilventanas_detail

void MovilVentanas_EntrarMundo()
{
    movilventanas_detail::g_bCreadas = true;
}

void MovilVentanas_Destruir()
{
    movilventanas_detail::g_bCreadas = false;
}

bool MovilVentanas_Creadas()
{
    return movilventanas_detail::g_bCreadas;
}
