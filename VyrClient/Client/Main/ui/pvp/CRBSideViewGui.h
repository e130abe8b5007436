// The rank battle's side view (side view 4): for five seconds, beside its
// icon, that the application was accepted or that no opponent was found.
#pragma once
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CRBSideViewGui : public CSideViewBase, public RWS::CEventHandler
{
public:
    static constexpr float kShowSeconds = 5.0f;

    explicit CRBSideViewGui(const char* name);
    ~CRBSideViewGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void OnPressESC() override {}
    void OnSideViewOpen(const void* data) override;
    void OnSideViewClose() override;
    void OnSideViewLocate(const CRectangle& rtSideIcon) override;
    void OnClickClose(gui::CComponent* component);

    gui::CStaticBox* GetInfo() const { return m_pInfo; }
    float GetTimer() const { return m_fTimer; }

private:
    void Tell(const std::wstring& text);

    gui::CButton* m_pClose = nullptr;
    gui::CStaticBox* m_pInfo = nullptr;
    gui::CSlot m_slotClose;
    float m_fTimer = 0.0f;
    bool m_bLinked = false;
};
