// The mobile windows' switcher. The windows themselves come with their own
// code; a window that does not exist counts as closed and the request as taken.
#include "VyrClient/Client/Main/mobile/MovilVentanas.h"

#include "VyrClient/Client/Main/dialogs/CDialogManager.h"
#include "VyrClient/Client/Main/mobile/CMovilAvisoGui.h"

namespace movilventanas_detail {
bool g_bCreadas = false;

constexpr int kTiendaNpc = 100;

bool TiendaNpcAbierta()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs && dialogs->IsOpenDialog(kTiendaNpc);
}

// The toggle of one window: with no window to close, it opens alone.
bool Alternar()
{
    g_bCreadas = true;
    MovilVentanas_CerrarTodas();
    return true;
}
} // namespace movilventanas_detail

void MovilVentanas_EntrarMundo()
{
    movilventanas_detail::g_bCreadas = true;
}

void MovilVentanas_Destruir()
{
    movilventanas_detail::g_bCreadas = false;
    CMovilAvisoGui::Destruir();
}

bool MovilVentanas_Creadas()
{
    return movilventanas_detail::g_bCreadas;
}

void MovilVentanas_CerrarTodas() {}

bool MovilVentanas_AlgunaAbierta()
{
    return false;
}

void MovilVentanas_Inventario(bool bAbrir)
{
    using namespace movilventanas_detail;
    if (!bAbrir || TiendaNpcAbierta())
        return;
    g_bCreadas = true;
    MovilVentanas_CerrarTodas();
}

bool MovilVentanas_Alternar(int iDialog)
{
    using namespace movilventanas_detail;
    switch (iDialog) {
    case 18: return TiendaNpcAbierta(); // the trade cart beside the NPC shop
    case 22:
    case 23:
    case 24:
    case 25: return true; // warehouse dialogs: the warehouse window stands for them
    case 51:
    case 53:
    case 54:
    case 56:
    case 57:
    case 58:
    case 59:
    case 74: return Alternar();
    case 103:
        g_bCreadas = true;
        MovilVentanas_CerrarTodas();
        return true;
    default:
        if (iDialog >= 68 && iDialog <= 73) {
            MovilVentanas_Inventario(true);
            return true;
        }
        return false;
    }
}
