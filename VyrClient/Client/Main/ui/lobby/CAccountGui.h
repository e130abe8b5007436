// The character screen's farm panel "AccountGui": the selected farm's name and
// state, and the button back to the server selection.
#pragma once

#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CAccountGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CAccountGui(const char* name);
    ~CAccountGui() override;

    int Create();
    void Destroy() override;
    void SetPosition(int x, int y) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void SetServerInfo();
    // The load is the farm's whole 32-bit value: 300 is over capacity, not 44.
    void SetServerState(unsigned char status, std::uint32_t load);

    void OnClicked_ServerSelectButton(gui::CComponent* component);
    void OnPaint();

    gui::CStaticBox* GetNameValue() const { return m_pNameValue; }
    gui::CStaticBox* GetStateValue() const { return m_pStateValue; }
    const CSurfaceGui& GetBar() const { return m_srfBar; }

private:
    void ShowSelectedFarmState();

    CWindowby3 m_Backboard;
    CSurfaceGui m_srfBar;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pCaptionName = nullptr;
    gui::CStaticBox* m_pCaptionState = nullptr;
    gui::CStaticBox* m_pNameValue = nullptr;
    gui::CStaticBox* m_pStateValue = nullptr;
    gui::CButton* m_pServerSelectButton = nullptr;
    gui::CSlot m_slotServerSelect, m_slotPaint;
    bool m_bLinked = false;
};
