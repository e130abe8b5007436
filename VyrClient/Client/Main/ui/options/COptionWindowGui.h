// The option window (dialog 59): a system tab (graphics, sound) and a game
// tab (controls, information, miscellaneous, chat), one page shown at a time
// in the window's shared row slots. OK stores and applies the shown page and
// writes the option files; leaving a page or closing drops what it changed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

// Declares a window that holds one page object per category and a single set of shared widgets,
// with a current category tying the two together. Widget signals arrive at the On... handlers,
// while linked messages arrive at HandleEvents through the event handler base. The getters hand
// out the window's own raw pointers, which are null until they are filled.
class CKey;
class COptionBase;
namespace gui {
class CButton;
class CComponent;
class CDialog;
class CScrollBar;
class CStaticBox;
class CTabButton;
} // namespace gui

class COptionWindowGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    // The values double as indices into m_apOption, and OC_NUMS is that array's size, so a new
    // page needs a value below OC_NUMS and the values must stay contiguous from 0.
    enum eOPTION_CATEGORY : int {
        OC_GRAPHIC = 0,
        OC_SOUND = 1,
        OC_CONTROL = 2,
        OC_INFO = 3,
        OC_ETC = 4,
        OC_CHATTING = 5,
        OC_NUMS = 6,
    };
    static constexpr int kDialogId = DIALOG_OPTIONWND;
    // Sizes m_apDlgOption, so the row numbers accepted by GetRowSlot run from 0 to 8.
    static constexpr int kRowSlots = 9;

    explicit COptionWindowGui(const char* name);
    ~COptionWindowGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool bOpen);
    void HandleEvents(RWS::CMsg& msg) override;

    void SelectOptionTab(eOPTION_CATEGORY eCategory);
    bool SwitchOptionTab(const eOPTION_CATEGORY& eCategory);
    void ButtonTextSystem();
    void ButtonTextGame();
    void SetComponentPos(int nSlot, gui::CComponent* pComponent);

    void OnTabChanged(int nNew, int nOld);
    void OnCloseButtonClicked(gui::CComponent* pComponent);
    void OnResetButtonClicked(gui::CComponent* pComponent);
    void OnOkButtonClicked(gui::CComponent* pComponent);
    void OnCancelButtonClicked(gui::CComponent* pComponent);
    void OnScrollBarChanged(int nValue);
    void OnOptionButtonToggled1(gui::CComponent* pComponent, bool bDown);
    void OnOptionButtonToggled2(gui::CComponent* pComponent, bool bDown);
    void OnOptionButtonToggled3(gui::CComponent* pComponent, bool bDown);
    void OnOptionButtonToggled4(gui::CComponent* pComponent, bool bDown);
    void OnCaptureMouseDown(const CKey& key);

    int GetCurrentCategory() const { return m_nCurrentCategory; }
    // The index is not checked: it must be 0 to OC_NUMS - 1. The current category starts at -1, so
    // test it before passing it here.
    COptionBase* GetPage(int nCategory) const { return m_apOption[nCategory]; }
    gui::CTabButton* GetTab() const { return m_pTabOption; }
    gui::CButton* GetPageButton(int n) const { return m_apBtnOption[n]; }
    gui::CButton* GetOkButton() const { return m_pBtnOk; }
    gui::CButton* GetResetButton() const { return m_pBtnReset; }
    gui::CButton* GetCancelButton() const { return m_pBtnCancel; }
    gui::CButton* GetCloseButton() const { return m_pBtnClose; }
    gui::CScrollBar* GetScrollBar() const { return m_pScrollBar; }
    gui::CDialog* GetRowSlot(int nSlot) const { return m_apDlgOption[nSlot]; }
    gui::CDialog* GetHideHolder() const { return m_pDlgHide; }

private:
    void PressPageButton(int nButton);
    gui::CButton* PageButtonOf(int nCategory) const;

    std::array<COptionBase*, OC_NUMS> m_apOption{};
    // -1 stands for no page chosen yet; other values are eOPTION_CATEGORY indices.
    int m_nCurrentCategory = -1;
    gui::CDialog* m_pDlgMain = nullptr;
    gui::CStaticBox* m_pStbTitle = nullptr;
    gui::CTabButton* m_pTabOption = nullptr;
    gui::CButton* m_pBtnClose = nullptr;
    gui::CButton* m_pBtnReset = nullptr;
    gui::CButton* m_pBtnOk = nullptr;
    gui::CButton* m_pBtnCancel = nullptr;
    gui::CScrollBar* m_pScrollBar = nullptr;
    gui::CDialog* m_pDlgHide = nullptr;
    std::array<gui::CDialog*, kRowSlots> m_apDlgOption{};
    // Four buttons stand against six categories, so a button number is not a category number;
    // PageButtonOf takes the category and PressPageButton the button.
    std::array<gui::CButton*, 4> m_apBtnOption{};
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
