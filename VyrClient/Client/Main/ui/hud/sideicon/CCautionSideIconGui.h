// The caution icon (side icon 5): the count of cautions in its view; shown
// while the view holds any.
#pragma once
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CCautionSideIconGui : public CSideIconBase
{
public:
    explicit CCautionSideIconGui(const char* name);
    ~CCautionSideIconGui() override;

    bool Create();
    void Destroy() override;
    void OnSideIconReceive(void* pData) override;
    void OnSideViewClosed() override {}

    void OnIconButtonClicked(gui::CComponent* pComponent);
    void OnMove(int iOldX, int iOldY);
    int GetCount() const { return m_iCount; }

private:
    gui::CButton* m_pIcon = nullptr;
    int m_iCount = 0;
    gui::CSlot m_slotClick;
    gui::CSlot m_slotMove;
};
