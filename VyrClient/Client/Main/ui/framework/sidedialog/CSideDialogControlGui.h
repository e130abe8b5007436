// The tab strip of the open side dialogs: one tab each, six at a time with
// arrows beyond; a tab brings its side dialog to the front. It owns the mini
// form of a minimised side dialog.
#pragma once
#include <cstdint>
#include <list>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui
class CSideDialogMiniGui;

class CSideDialogControlGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kVisibleTabs = 6;
    static constexpr int kTabCount = 9;

    explicit CSideDialogControlGui(const char* name = "SideDialogControlGui");
    ~CSideDialogControlGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool bOpen);
    void HandleEvents(RWS::CMsg& msg) override;

    void AddButton(std::uint32_t uiSDialog);
    void DelButton(std::uint32_t uiSDialog);
    int SelectButtonType(std::uint32_t uiSDialog);
    void ArrangeButtons(int bOpen);

    void OnClick_LeftButton(gui::CComponent*);
    void OnClick_RightButton(gui::CComponent*);
    void OnClick_ButtonType(gui::CComponent* pButton);
    void OnMove(int, int);

    int GetStart() const { return m_byStart; }
    int GetTabCount() const { return static_cast<int>(m_listTab.size()); }
    gui::CButton* GetTabButton(std::uint32_t uiSDialog) const;
    CSideDialogMiniGui* GetMini() const { return m_pMini; }

private:
    struct sTAB {
        gui::CButton* pButton = nullptr;
        gui::CSlot slotClick;
        std::uint32_t uiSDialog = 0;
    };
    sTAB* FindTab(std::uint32_t uiSDialog);
    void OpenSide(std::uint32_t uiSDialog) const;

    gui::CButton* m_pLeft = nullptr;
    gui::CButton* m_pRight = nullptr;
    gui::CSlot m_slotLeft;
    gui::CSlot m_slotRight;
    sTAB m_aTab[kTabCount];
    std::list<sTAB*> m_listTab;
    std::int8_t m_byStart = 1;
    CSideDialogMiniGui* m_pMini = nullptr;
    gui::CSlot m_slotMove;
    bool m_bLinked = false;
};
