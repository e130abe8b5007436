// The touch main menu: a dimmed screen with a centred panel of thirteen large
// buttons that open the other windows, change channel, start the mailbox, or
// ask whether to go back to the characters or to log out.
#pragma once

#include <array>

#include "VyrClient/Client/Main/ui/framework/CTouchWindow.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui

// Asks a yes or no question in a message box; OK acts on the key.
void Preguntar(const char* key, const wchar_t* text);

class CMovilMenuGui : public CTouchWindow<CMovilMenuGui>, public RWS::CEventHandler
{
public:
    static constexpr int kOptions = 13;

    CMovilMenuGui();
    ~CMovilMenuGui() override;

    bool Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Abrir();
    void Colocar(int iWidth, int iHeight);
    void OnClickCerrar(gui::CComponent* pComponent);
    void OnClickOpcion(gui::CComponent* pComponent);

    gui::CPanel* GetPanel() const { return m_pPanel; }
    gui::CButton* GetOption(int i) const { return m_apOption[i]; }
    gui::CButton* GetCloseButton() const { return m_pClose; }

private:
    bool m_bLinked = false;
    gui::CPanel* m_pBackground = nullptr;
    gui::CPanel* m_pPanel = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pClose = nullptr;
    std::array<gui::CButton*, kOptions> m_apOption{};
    gui::CSlot m_slotClose;
    std::array<gui::CSlot, kOptions> m_aslotOption;
};
