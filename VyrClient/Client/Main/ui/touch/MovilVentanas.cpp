// The mobile windows' switcher: which dialog requests a mobile window takes.
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"

#include <map>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/ui/shop/CMovilAlmacenGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilAvisoGui.h"
#include "VyrClient/Client/Main/ui/status/CMovilEquipoGui.h"
#include "VyrClient/Client/Main/ui/skill/CMovilHabilidadesGui.h"
#include "VyrClient/Client/Main/ui/item/CMovilInfoItemGui.h"
#include "VyrClient/Client/Main/ui/item/CMovilInventarioGui.h"
#include "VyrClient/Client/Main/ui/options/CMovilMapaGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilMenuGui.h"
#include "VyrClient/Client/Main/ui/quest/CMovilMisionesGui.h"
#include "VyrClient/Client/Main/ui/options/CMovilOpcionesGui.h"
#include "VyrClient/Client/Main/ui/community/CMovilSocialGui.h"
#include "VyrClient/Client/Main/ui/touch/MobileHud.h"

namespace movilventanas_detail {
bool s_bCreadas = false;
// What each registered dialog's request does here, as the game window list gives it.
std::map<int, EGameTouchWindow> s_standFor;

constexpr int kNpcShop = 100;

bool NpcShopShown()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs && dialogs->IsOpenDialog(kNpcShop);
}

// Asked through Instancia(), so the question makes the window.
template <class Window>
bool IsShown()
{
    Window* window = Window::Instancia();
    return window && window->EstaAbierta();
}

template <class Window>
void CloseIfShown()
{
    if (Window* window = Window::Instancia(); window && window->EstaAbierta())
        window->Cerrar();
}

template <class Window, class Open>
bool Alternar(Open open)
{
    if (s_bCreadas) {
        if (Window* window = Window::Existing(); window && window->EstaAbierta()) {
            window->Cerrar();
            return true;
        }
    }
    Window* window = Window::Instancia();
    s_bCreadas = true;
    MovilVentanas_CerrarTodas();
    if (window)
        open(*window);
    return true;
}

template <class Window>
bool Alternar()
{
    return Alternar<Window>([](Window& v) { v.Abrir(); });
}

bool ToggleSocial(int tab)
{
    return Alternar<CMovilSocialGui>([tab](CMovilSocialGui& v) { v.AbrirTab(tab); });
}

// The warehouse opens again when asked again: never a toggle.
bool OpenWarehouse()
{
    s_bCreadas = true;
    MovilVentanas_CerrarTodas();
    if (CMovilAlmacenGui* warehouse = CMovilAlmacenGui::Instancia())
        warehouse->Abrir();
    return true;
}

bool WarehouseShown()
{
    CMovilAlmacenGui* warehouse = CMovilAlmacenGui::Existing();
    return warehouse && warehouse->EstaAbierta();
}

// The windows Escape closes, with the dialog each stands for (255: none) and
// how its close button closes it.
struct SFrontCandidate {
    unsigned int uiOrder = 0;
    int iDialog = -1;
    void (*pClose)() = nullptr;
};

template <class Window>
void ConsiderFront(SFrontCandidate& front, int iDialog, void (*close)())
{
    Window* window = Window::Existing();
    if (window && window->EstaAbierta() && window->ShownOrder() >= front.uiOrder)
        front = SFrontCandidate{window->ShownOrder(), iDialog, close};
}

template <class Window>
void CloseWindow()
{
    if (Window* window = Window::Existing())
        window->Cerrar();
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
        if (CMovilAlmacenGui* warehouse = CMovilAlmacenGui::Existing())
            warehouse->OnCerrar(nullptr);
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
    bool IsInventoryShown() const override { return s_bCreadas && IsShown<CMovilInventarioGui>(); }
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
    // Departure [touch-singletons-go-with-stage]: the item information and the item
    // selector are also made by windows outside this switcher (the information link,
    // trade, mail, private shop) while the flag is clear, so they go whatever it
    // says; left behind they would outlive the GUI manager of the stage that made them.
    if (s_bCreadas) {
        CMovilInventarioGui::Destruir();
        CMovilHabilidadesGui::Destruir();
        CMovilEquipoGui::Destruir();
        CMovilMapaGui::Destruir();
        CMovilMenuGui::Destruir();
    }
    CMovilInfoItemGui::Destruir();
    if (s_bCreadas) {
        CMovilAlmacenGui::Destruir();
        CMovilSocialGui::Destruir();
        CMovilOpcionesGui::Destruir();
    }
    CMovilSelectorItems::Destruir();
    // Departure [hud-shapes-go-with-stage]: the HUD's drawn shapes are engine textures
    // and go with the stage where they would live as long as the process, so none
    // outlives the engine; the next drawn frame makes them again.
    mobilehud::ReleaseTextures();
    s_bCreadas = false;
}

bool TouchWindows_Created()
{
    return movilventanas_detail::s_bCreadas;
}

void MovilVentanas_CerrarTodas()
{
    using namespace movilventanas_detail;
    if (!s_bCreadas)
        return;
    CloseIfShown<CMovilInventarioGui>();
    CloseIfShown<CMovilHabilidadesGui>();
    CloseIfShown<CMovilEquipoGui>();
    CloseIfShown<CMovilMapaGui>();
    CloseIfShown<CMovilMenuGui>();
    CloseIfShown<CMovilMisionesGui>();
    CloseIfShown<CMovilSocialGui>();
    CloseIfShown<CMovilOpcionesGui>();
}

bool MovilVentanas_AlgunaAbierta()
{
    using namespace movilventanas_detail;
    return s_bCreadas &&
           (IsShown<CMovilInventarioGui>() || IsShown<CMovilHabilidadesGui>() || IsShown<CMovilEquipoGui>() ||
            IsShown<CMovilMapaGui>() || IsShown<CMovilMenuGui>() || IsShown<CMovilMisionesGui>() ||
            WarehouseShown() || IsShown<CMovilSocialGui>() || IsShown<CMovilOpcionesGui>());
}

void MovilVentanas_Inventario(bool bOpen)
{
    using namespace movilventanas_detail;
    if (!bOpen) {
        if (s_bCreadas)
            if (CMovilInventarioGui* inventory = CMovilInventarioGui::Instancia())
                inventory->Cerrar();
        return;
    }
    // Departure [touch-bags-keep-away-from-shop]: the bags stay away while the shop or the warehouse shows
    // its own touch layout, which holds the bag items it takes; opened over it they would cover it.
    if (NpcShopShown() || WarehouseShown())
        return;
    s_bCreadas = true;
    MovilVentanas_CerrarTodas();
    if (CMovilInventarioGui* inventory = CMovilInventarioGui::Instancia())
        inventory->Abrir();
}

bool MovilVentanas_Alternar(EGameTouchWindow eTouch)
{
    using namespace movilventanas_detail;
    switch (eTouch) {
    case EGameTouchWindow::None: return false;
    case EGameTouchWindow::Shop: return NpcShopShown();
    case EGameTouchWindow::WarehousePage: return true;
    case EGameTouchWindow::Warehouse: return OpenWarehouse();
    case EGameTouchWindow::Menu: return Alternar<CMovilMenuGui>();
    case EGameTouchWindow::Options: return Alternar<CMovilOpcionesGui>();
    case EGameTouchWindow::SocialParty: return ToggleSocial(CMovilSocialGui::TAB_PARTY);
    case EGameTouchWindow::SocialFriends: return ToggleSocial(CMovilSocialGui::TAB_FRIENDS);
    case EGameTouchWindow::Equipment: return Alternar<CMovilEquipoGui>();
    case EGameTouchWindow::Map: return Alternar<CMovilMapaGui>();
    case EGameTouchWindow::Skills: return Alternar<CMovilHabilidadesGui>();
    case EGameTouchWindow::Quests: return Alternar<CMovilMisionesGui>();
    // Departure [touch-quest-progress-taken]: the quest progress dialog is taken too, opening nothing: the touch
    // quest window shows the progress, and the desktop dialog stood beside it and stayed after it closed.
    case EGameTouchWindow::QuestProgress: return true;
    case EGameTouchWindow::PrivateShop: return false;
    case EGameTouchWindow::Inventory: {
        CMovilInventarioGui* inventory = s_bCreadas ? CMovilInventarioGui::Existing() : nullptr;
        MovilVentanas_Inventario(inventory ? !inventory->EstaAbierta() : true);
        return true;
    }
    }
    return false;
}

IVyrTouchTaker& TouchWindows_Taker()
{
    static movilventanas_detail::CTaker taker;
    return taker;
}
