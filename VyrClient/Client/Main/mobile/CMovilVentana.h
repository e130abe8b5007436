// The shape every mobile window shares: one instance made on first use and
// registered with the GUI manager, opened and closed by showing it, and
// destroyed with the game stage.
#pragma once

#include "VyrClient/Client/Main/dialogs/CQelPLGui.h"
#include "VyrClient/Client/Main/dialogs/CQelPLGuiManager.h"

template <class Ventana>
class CMovilVentana : public CQelPLGui
{
public:
    // Null when the window cannot be made; callers then have no window.
    static Ventana* Instancia()
    {
        if (s_pInstancia)
            return s_pInstancia;
        auto* ventana = new Ventana();
        s_pInstancia = ventana;
        if (ventana->Create()) {
            CQelPLGuiManager::GetInstance()->AddGui(ventana);
            return ventana;
        }
        ventana->Destroy();
        delete ventana;
        s_pInstancia = nullptr;
        return nullptr;
    }
    static Ventana* Existente() { return s_pInstancia; }
    static void Destruir()
    {
        Ventana* ventana = s_pInstancia;
        if (!ventana)
            return;
        CQelPLGuiManager::GetInstance()->RemoveGui(ventana);
        ventana->Destroy();
        delete ventana;
        s_pInstancia = nullptr;
    }

    void Abrir() { Show(true); }
    void Cerrar() { Show(false); }
    bool EstaAbierta() { return IsShow(); }

protected:
    using CQelPLGui::CQelPLGui;

    static inline Ventana* s_pInstancia = nullptr;
};
