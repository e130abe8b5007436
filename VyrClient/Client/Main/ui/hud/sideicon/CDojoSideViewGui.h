// The dojo war's side view (side view 11): one line for the war's latest
// stage, also written to the chat; it shows its icon and opens by itself.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CDojoSideViewGui : public CSideViewBase, public RWS::CEventHandler
{
public:
    explicit CDojoSideViewGui(const char* name);
    ~CDojoSideViewGui() override;

    bool Create();
    void Destroy() override;
    void Update(float) override {}
    void HandleEvents(RWS::CMsg& msg) override;
    void OnPressESC() override {}
    void OnSideViewOpen(const void* pData) override;
    void OnSideViewClose() override;
    void OnSideViewLocate(const CRectangle& rtSideIcon) override;

    void SetMessage(std::uint32_t uiDojoTableIndex, std::uint8_t byDojoState, std::uint64_t ui64time);

    gui::CStaticBox* GetMessageBox() const { return m_pMessage; }
    int GetViewHeight() const { return m_iHeight; }

private:
    void OnExitClicked(gui::CComponent* pComponent);
    void OnPaint();

    gui::CButton* m_pExit = nullptr;
    gui::CStaticBox* m_pMessage = nullptr;
    CWindowby3 m_Background;
    int m_iHeight = 0;
    gui::CSlot m_slotExit;
    gui::CSlot m_slotPaint;
    bool m_bLinked = false;
};
