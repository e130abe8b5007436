// The mobile windows' switcher: which dialog requests a mobile window takes.
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"

#include <map>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/ui/touch/CMovilAlmacenGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilAvisoGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilEquipoGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilHabilidadesGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilInfoItemGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilInventarioGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilMapaGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilMenuGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilMisionesGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilOpcionesGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilSocialGui.h"
#include "VyrClient/Client/Main/ui/touch/MobileHud.h"

namespace movilventanas_detail {
bool s_bCreadas = false;
// What each registered dialog's request does here, as the game window list gives it.
std::map<int, EGameTouchWindow> s_standFor;

constexpr int kTiendaNpc = 100;

bool TiendaNpcAbierta()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs && dialogs->IsOpenDialog(kTiendaNpc);
}

// Asked through Instancia(), so the question makes the window.
template <class Ventana>
bool Abierta()
{
    Ventana* ventana = Ventana::Instancia();
    return ventana && ventana->EstaAbierta();
}

template <class Ventana>
void CerrarSiAbierta()
{
    if (Ventana* ventana = Ventana::Instancia(); ventana && ventana->EstaAbierta())
        ventana->Cerrar();
}

template <class Ventana, class Abrir>
bool Alternar(Abrir abrir)
{
    if (s_bCreadas) {
        if (Ventana* ventana = Ventana::Existente(); ventana && ventana->EstaAbierta()) {
            ventana->Cerrar();
            return true;
        }
    }
    Ventana* ventana = Ventana::Instancia();
    s_bCreadas = true;
    MovilVentanas_CerrarTodas();
    if (ventana)
        abrir(*ventana);
    return true;
}

template <class Ventana>
bool Alternar()
{
    return Alternar<Ventana>([](Ventana& v) { v.Abrir(); });
}

bool AlternarSocial(int tab)
{
    return Alternar<CMovilSocialGui>([tab](CMovilSocialGui& v) { v.AbrirTab(tab); });
}

// The warehouse opens again when asked again: never a toggle.
bool AbrirAlmacen()
{
    s_bCreadas = true;
    MovilVentanas_CerrarTodas();
    if (CMovilAlmacenGui* almacen = CMovilAlmacenGui::Instancia())
        almacen->Abrir();
    return true;
}

bool AlmacenAbierto()
{
    CMovilAlmacenGui* almacen = CMovilAlmacenGui::Existente();
    return almacen && almacen->EstaAbierta();
}

// The windows Escape closes, with the dialog each stands for (255: none) and
// how its close button closes it.
struct SFrontCandidate {
    unsigned int uiOrder = 0;
    int iDialog = -1;
    void (*pClose)() = nullptr;
};

template <class Ventana>
void ConsiderFront(SFrontCandidate& front, int iDialog, void (*close)())
{
    Ventana* ventana = Ventana::Existente();
    if (ventana && ventana->EstaAbierta() && ventana->ShownOrder() >= front.uiOrder)
        front = SFrontCandidate{ventana->ShownOrder(), iDialog, close};
}

template <class Ventana>
void CloseWindow()
{
    if (Ventana* ventana = Ventana::Existente())
        ventana->Cerrar();
}

SFrontCandidate FrontWindow()
{
    SFrontCandidate front;
    if (!s_bCreadas)
        return front;
    ConsiderFront<CMovilInventarioGui>(front, 68, &CloseWindow<CMovilInventarioGui>);
    ConsiderFront<CMovilEquipoGui>(front, 53, &CloseWindow<CMovilEquipoGui>);
    ConsiderFront<CMovilMapaGui>(front, 58, &CloseWindow<CMovilMapaGui>);
    ConsiderFront<CMovilMenuGui>(front, 51, &CloseWindow<CMovilMenuGui>);
    ConsiderFront<CMovilMisionesGui>(front, 74, &CloseWindow<CMovilMisionesGui>);
    ConsiderFront<CMovilSocialGui>(front, 56, &CloseWindow<CMovilSocialGui>);
    ConsiderFront<CMovilOpcionesGui>(front, 59, &CloseWindow<CMovilOpcionesGui>);
    ConsiderFront<CMovilHabilidadesGui>(front, 54, &CloseWindow<CMovilHabilidadesGui>);
    // The warehouse's button also ends the visit with the server.
    ConsiderFront<CMovilAlmacenGui>(front, 103, [] {
        if (CMovilAlmacenGui* almacen = CMovilAlmacenGui::Existente())
            almacen->OnCerrar(nullptr);
    });
    // The item information lies over the window that showed it.
    ConsiderFront<CMovilInfoItemGui>(front, 255, &CloseWindow<CMovilInfoItemGui>);
    return front;
}

class CTaker final : public IVyrTouchTaker
{
public:
    bool TakeDialog(int iDialog) override
    {
        const auto touch = s_standFor.find(iDialog);
        return touch != s_standFor.end() && MovilVentanas_Alternar(touch->second);
    }
    void StandFor(int iDialog, EGameTouchWindow eTouch) override { s_standFor[iDialog] = eTouch; }
    void SwitchInventory(bool bOpen) override { MovilVentanas_Inventario(bOpen); }
    bool IsInventoryShown() const override { return s_bCreadas && Abierta<CMovilInventarioGui>(); }
    int FrontWindowDialog() override { return FrontWindow().iDialog; }
    void CloseFrontWindow() override
    {
        if (const SFrontCandidate front = FrontWindow(); front.pClose)
            front.pClose();
    }
    void ShowToast(const wchar_t* pwszTitle, const wchar_t* pwszText, int iAction) override
    {
        MovilAviso_Mostrar(pwszTitle, pwszText, static_cast<eMovilAvisoAccion>(iAction));
    }
};
} // namespace movilventanas_detail

void MovilVentanas_EntrarMundo()
{
    CMovilMisionesGui::Instancia();
    CMovilSocialGui::Instancia();
    movilventanas_detail::s_bCreadas = true;
}

void MovilVentanas_Destruir()
{
    using namespace movilventanas_detail;
    CMovilMisionesGui::Destruir();
    CMovilAvisoGui::Destruir();
    CMovilInfoItemGui::Destruir();
    mobilehud::ReleaseTextures();
    if (!s_bCreadas)
        return;
    CMovilInventarioGui::Destruir();
    CMovilEquipoGui::Destruir();
    CMovilMapaGui::Destruir();
    CMovilMenuGui::Destruir();
    CMovilSocialGui::Destruir();
    CMovilOpcionesGui::Destruir();
    CMovilHabilidadesGui::Destruir();
    CMovilAlmacenGui::Destruir();
    s_bCreadas = false;
}

bool MovilVentanas_Creadas()
{
    return movilventanas_detail::s_bCreadas;
}

void MovilVentanas_CerrarTodas()
{
    using namespace movilventanas_detail;
    if (!s_bCreadas)
        return;
    CerrarSiAbierta<CMovilInventarioGui>();
    CerrarSiAbierta<CMovilEquipoGui>();
    CerrarSiAbierta<CMovilMapaGui>();
    CerrarSiAbierta<CMovilMenuGui>();
    CerrarSiAbierta<CMovilMisionesGui>();
    CerrarSiAbierta<CMovilSocialGui>();
    CerrarSiAbierta<CMovilOpcionesGui>();
    CerrarSiAbierta<CMovilHabilidadesGui>();
}

bool MovilVentanas_AlgunaAbierta()
{
    using namespace movilventanas_detail;
    return s_bCreadas && (Abierta<CMovilInventarioGui>() || Abierta<CMovilEquipoGui>() || Abierta<CMovilMapaGui>() ||
                          Abierta<CMovilMenuGui>() || Abierta<CMovilMisionesGui>() || Abierta<CMovilSocialGui>() ||
                          Abierta<CMovilOpcionesGui>() || Abierta<CMovilHabilidadesGui>() || AlmacenAbierto());
}

void MovilVentanas_Inventario(bool bAbrir)
{
    using namespace movilventanas_detail;
    if (!bAbrir) {
        if (s_bCreadas)
            if (CMovilInventarioGui* inventario = CMovilInventarioGui::Instancia())
                inventario->Cerrar();
        return;
    }
    // The bags stay away while the shop or the warehouse shows its own.
    if (TiendaNpcAbierta() || AlmacenAbierto())
        return;
    s_bCreadas = true;
    MovilVentanas_CerrarTodas();
    if (CMovilInventarioGui* inventario = CMovilInventarioGui::Instancia())
        inventario->Abrir();
}

bool MovilVentanas_Alternar(EGameTouchWindow eTouch)
{
    using namespace movilventanas_detail;
    switch (eTouch) {
    case EGameTouchWindow::None: return false;
    case EGameTouchWindow::Shop: return TiendaNpcAbierta();
    case EGameTouchWindow::WarehousePage: return true;
    case EGameTouchWindow::Warehouse: return AbrirAlmacen();
    case EGameTouchWindow::Menu: return Alternar<CMovilMenuGui>();
    case EGameTouchWindow::Options: return Alternar<CMovilOpcionesGui>();
    case EGameTouchWindow::SocialParty: return AlternarSocial(CMovilSocialGui::TAB_GRUPO);
    case EGameTouchWindow::SocialFriends: return AlternarSocial(CMovilSocialGui::TAB_AMIGOS);
    case EGameTouchWindow::Equipment: return Alternar<CMovilEquipoGui>();
    case EGameTouchWindow::Map: return Alternar<CMovilMapaGui>();
    case EGameTouchWindow::Skills: return Alternar<CMovilHabilidadesGui>();
    case EGameTouchWindow::Quests: return Alternar<CMovilMisionesGui>();
    case EGameTouchWindow::QuestProgress: return true;
    case EGameTouchWindow::PrivateShop: return false;
    case EGameTouchWindow::Inventory: {
        CMovilInventarioGui* inventario = s_bCreadas ? CMovilInventarioGui::Existente() : nullptr;
        MovilVentanas_Inventario(inventario ? !inventario->EstaAbierta() : true);
        return true;
    }
    }
    return false;
}

IVyrTouchTaker& MovilVentanas_Taker()
{
    static movilventanas_detail::CTaker taker;
    return taker;
}
