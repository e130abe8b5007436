// The shape the touch social, quest and skill windows share: a window of
// pages over the game at the middle priority, its widgets made and placed
// by the window, and following its messages from its making on.
#pragma once

#include <span>

#include "VyrClient/Client/Main/ui/framework/CTouchWindow.h"
#include "core/RwsEventHandler.h"

template <class Window>
class CTouchPageWindow : public CTouchWindow<Window>, public RWS::CEventHandler
{
public:
    // The window's Crear makes its widgets and Colocar places them;
    // it then follows the messages its Messages names.
    bool Create()
    {
        if (!this->CreateRoot(45000))
            return false;
        auto& window = static_cast<Window&>(*this);
        window.Crear();
        window.Colocar();
        this->Show(false);
        for (RWS::CEventId* id : Window::Messages())
            LinkMsg(*id, nullptr, 0x8000);
        m_bLinked = true;
        return true;
    }

protected:
    using CTouchWindow<Window>::CTouchWindow;

    // The first step of the window's Destroy.
    void StopFollowing()
    {
        if (!m_bLinked)
            return;
        for (RWS::CEventId* id : Window::Messages())
            UnLinkMsg(*id);
        m_bLinked = false;
    }

private:
    bool m_bLinked = false;
};
