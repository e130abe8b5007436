// One row of the mail box: a mail's read and attachment icon, its sender in
// the colour of the sender's kind, the start of its text, the days left or
// the lock, the lock button and the check box that marks it for deletion.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventDef.h"
#include "gui/core/CSignal.h"

#include <array>
#include <vector>

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CMailSlotGui : public CQelPLGui
{
public:
    enum eICON : int { ICON_MAIL, ICON_MAIL_ATTACH, ICON_MAIL_READ, ICON_MAIL_ATTACH_READ, ICON_NONE };
    static constexpr unsigned int kPlayerColour = 0x4BDAFF, kSystemColour = 0xD279E7, kManagerColour = 0xB4B4B4;
    static constexpr unsigned int kDaysColour = 0xFFFFFF, kLastDayColour = 0x2D13ED;

    explicit CMailSlotGui(const char* name);
    ~CMailSlotGui() override;

    int Create();
    void Destroy() override;

    // The mail at the position counted from the newest; none hides the row.
    void SetMailSlot(unsigned int position, unsigned int = 0);
    void UpdateMailSlot();
    void SetLock(bool lock);
    void ClearSlot();

    void OnMove(int, int);
    void OnPaintRow();
    void OnPaintBtnSlot();
    void OnClickedBtnSlot(gui::CComponent*);
    void OnClickedBtnLock(gui::CComponent*);
    void OnToggledBtnCheck(gui::CComponent*, bool down);

    const sMAIL_PROFILE& Mail() const { return m_sMail; }
    bool IsChecked() const { return m_bChecked; }
    void SetChecked(bool checked);
    bool IsLockShown() const { return m_bLock; }
    eICON Icon() const { return m_eIcon; }
    // The texts as the row shows them: what the row was last given is set on them first.
    gui::CStaticBox* NameBox();
    gui::CStaticBox* ContentBox();
    gui::CStaticBox* DayBox();
    gui::CButton* SlotButton() const { return m_pSlot; }
    gui::CButton* LockButton() const { return m_pLock; }
    gui::CButton* CheckButton() const { return m_pCheck; }

private:
    void EmptyCopy();
    void DressTexts();

    alignas(8) sMAIL_PROFILE m_sMail{};
    std::array<CSurfaceGui, ICON_NONE> m_aIcon;
    eICON m_eIcon = ICON_NONE;
    bool m_bLock = false;
    bool m_bLockDressed = false; // the lock button wears the surfaces of m_bLock
    bool m_bChecked = false;
    bool m_bTextsPending = false; // the texts, their fonts and colours are not yet those of m_sMail
    gui::CButton* m_pSlot = nullptr;
    gui::CStaticBox* m_pName = nullptr;
    gui::CStaticBox* m_pContent = nullptr;
    gui::CStaticBox* m_pDay = nullptr;
    gui::CButton* m_pLock = nullptr;
    gui::CButton* m_pCheck = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};
