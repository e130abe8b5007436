// The shape the touch inventory and the touch warehouse share: a window of
// item cells at the top priority, its widgets made by the window, following
// the item messages from its making on, and showing its items again in the
// frame after a change while it is open.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CTouchWindow.h"
#include "VyrClient/Client/Main/ui/framework/TouchItems.h"
#include "core/RwsEventHandler.h"

template <class Window>
class CTouchGridWindow : public CTouchWindow<Window>, public RWS::CEventHandler
{
public:
    // The window's CrearComponentes makes its widgets under the root.
    bool Create()
    {
        if (!this->CreateRoot(0x7FFF))
            return false;
        static_cast<Window*>(this)->CrearComponentes();
        touch_items::Follow(*this, *this, m_bLinked, m_bUpdating);
        this->Show(false);
        return true;
    }

    void Update(float) override
    {
        if (m_bOpen && m_bPending)
            static_cast<Window*>(this)->Refrescar();
    }

    bool EstaAbierta() const { return m_bOpen; }

protected:
    using CTouchWindow<Window>::CTouchWindow;

    // The first step of the window's Destroy.
    void StopFollowing() { touch_items::Unfollow(*this, *this, m_bLinked, m_bUpdating); }

    bool m_bOpen = false;
    // Its items are shown again at the next update.
    bool m_bPending = true;

private:
    bool m_bLinked = false;
    bool m_bUpdating = false;
};
