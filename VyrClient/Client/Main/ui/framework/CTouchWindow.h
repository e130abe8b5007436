// The shape every mobile window shares: one instance made on first use and
// registered with the GUI manager, opened and closed by showing it, and
// destroyed with the game stage.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CGUIManager.h"

namespace touchwindow {
// Shared by every kind of window: the order in which they were shown.
inline unsigned int g_uiLastShown = 0;
} // namespace touchwindow

template <class Window>
class CTouchWindow : public CQelPLGui
{
public:
    // Null when the window cannot be made; callers then have no window.
    static Window* Instancia()
    {
        if (s_pInstancia)
            return s_pInstancia;
        auto* window = new Window();
        s_pInstancia = window;
        if (window->Create()) {
            CQelPLGuiManager::GetInstance()->AddGui(window);
            return window;
        }
        window->Destroy();
        delete window;
        s_pInstancia = nullptr;
        return nullptr;
    }
    static Window* Existing() { return s_pInstancia; }
    static void Destruir()
    {
        Window* window = s_pInstancia;
        if (!window)
            return;
        CQelPLGuiManager::GetInstance()->RemoveGui(window);
        window->Destroy();
        delete window;
        s_pInstancia = nullptr;
    }

    void Abrir() { Show(true); }
    void Cerrar() { Show(false); }
    bool EstaAbierta() { return IsShow(); }

    // Each showing takes the next number, so the window in front is the one
    // with the highest among those shown.
    void Show(bool show) override
    {
        if (show && !IsShow())
            m_uiShownOrder = ++touchwindow::g_uiLastShown;
        CQelPLGui::Show(show);
    }
    unsigned int ShownOrder() const { return m_uiShownOrder; }

protected:
    using CQelPLGui::CQelPLGui;

    // The first steps of every window's Create: the backboard's page, reused
    // only for its "dlgMain" dialog, as the window's root at its priority.
    bool CreateRoot(unsigned short priority)
    {
        if (!CQelPLGui::Create("", "", "gui\\Backboard.frm"))
            return false;
        CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
        m_pRoot = GetComponent("dlgMain");
        if (!m_pRoot)
            return false;
        m_pRoot->SetPriority(priority);
        return true;
    }

    static inline Window* s_pInstancia = nullptr;

private:
    unsigned int m_uiShownOrder = 0;
};
