// The string hint view (side view 2): a hint's own title and text; with its
// immediate flag it closes itself once its lifetime has passed.
#pragma once
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CSideViewBack.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CStringHintSideViewGui : public CSideViewBase, public RWS::CEventHandler
{
public:
    explicit CStringHintSideViewGui(const char* name);
    ~CStringHintSideViewGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void OnPressESC() override;
    void OnSideViewOpen(const void* pData) override;
    void OnSideViewClose() override;
    void OnSideViewLocate(const CRectangle& rtSideIcon) override;
    void HandleEvents(RWS::CMsg&) override {}

    void OnCloseButtonClicked(gui::CComponent* pComponent);
    bool IsCounting() const { return m_bCounting; }

private:
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pText = nullptr;
    gui::CButton* m_pClose = nullptr;
    CSideViewBack m_Background;
    bool m_bCounting = false;
    bool m_bUpdating = false;
    float m_fShown = 0.0f;
    float m_fLifeTime = 0.0f;
    gui::CSlot m_slotClose;
};
