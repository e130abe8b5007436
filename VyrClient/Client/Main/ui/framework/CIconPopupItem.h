// One entry of the icon popup menu: its button and the work it stands for.
#pragma once
#include "VyrClient/Client/Main/ui/framework/EIconPopupWork.h"
#include "gui/core/CSlot.h"

class CIconPopupGui;
namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CIconPopupItem
{
public:
    CIconPopupItem(CIconPopupGui* owner, gui::CButton* button, EIconPopupWork work);
    CIconPopupItem(const CIconPopupItem&) = delete;
    CIconPopupItem& operator=(const CIconPopupItem&) = delete;

    void OnClick(gui::CComponent*);

    gui::CButton* GetButton() const { return m_pButton; }
    EIconPopupWork GetWork() const { return m_eWork; }

private:
    CIconPopupGui* m_pOwner;
    gui::CButton* m_pButton;
    EIconPopupWork m_eWork;
    gui::CSlot m_slotClick;
};
