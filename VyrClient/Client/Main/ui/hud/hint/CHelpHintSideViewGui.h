// The help hint view (side view 0): a help topic's title and hint text, a
// button to its page of the help window, and the close that drops the hint.
#pragma once
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CSideViewBack.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

struct sHELP_TBLDAT;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CHelpHintSideViewGui : public CSideViewBase, public RWS::CEventHandler
{
public:
    explicit CHelpHintSideViewGui(const char* name);
    ~CHelpHintSideViewGui() override;

    bool Create();
    void Destroy() override;
    void OnPressESC() override {}
    void OnSideViewOpen(const void* pData) override;
    void OnSideViewClose() override;
    void OnSideViewLocate(const CRectangle& rtSideIcon) override;
    void HandleEvents(RWS::CMsg&) override {}

    void ShowHelpHint(const sHELP_TBLDAT* pRecord);
    void OnOpenButtonClicked(gui::CComponent* pComponent);
    void OnCloseButtonClicked(gui::CComponent* pComponent);

private:
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pText = nullptr;
    gui::CButton* m_pOpen = nullptr;
    gui::CButton* m_pClose = nullptr;
    const sHELP_TBLDAT* m_pRecord = nullptr;
    CSideViewBack m_Background;
    gui::CSlot m_slotOpen;
    gui::CSlot m_slotClose;
};
