// The escape menu (dialog 52): help, options, channel change, back to the
// characters and log out, rebuilt in code as a centred touch panel.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

// Asks a yes or no question in a message box; OK acts on the key.
void PreguntarEsc(const char* key, const wchar_t* text);

class CESCMenuGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kButtons = 5;
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 532;

    explicit CESCMenuGui(const char* name);
    ~CESCMenuGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool bOpen);
    void HandleEvents(RWS::CMsg& msg) override;

    void CrearMovil();
    void ColocarMovil();
    void OnPaintMovil();
    void OnClickedCerrarMovil(gui::CComponent* pComponent);

    void OnClickedHelp(gui::CComponent* pComponent);
    void OnClickedOption(gui::CComponent* pComponent);
    void OnClickedChangeChannel(gui::CComponent* pComponent);
    void OnClickedLogOut(gui::CComponent* pComponent);
    void OnClickedGameExit(gui::CComponent* pComponent);

    gui::CButton* GetTouchButton(int i) const { return m_apTouchButton[i]; }

private:
    gui::CButton* m_apLayout[kButtons] = {};
    gui::CButton* m_apTouchButton[kButtons] = {};
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pClose = nullptr;
    CSurfaceGui m_surBackground;
    CSurfaceGui m_surLine;
    gui::CSlot m_aslotLayout[kButtons];
    gui::CSlot m_aslotTouchButton[kButtons];
    gui::CSlot m_slotClose;
    gui::CSlot m_slotPaint;
    bool m_bLinked = false;
};
