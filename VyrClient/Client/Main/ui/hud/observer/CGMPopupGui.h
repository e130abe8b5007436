// The observer bar's one popup menu: a scrolled column of text buttons whose
// content is the popup kind's (the portal menu, camera locations and moves,
// the running match's players, the tournament's team or individual matches).
// A click acts on its record's value, then the bar closes the popup.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "gui/core/CSlot.h"

class CPos;

namespace gui {
class CButton;
class CComponent;
class CScrollBar;
} // namespace gui

// One match of the progress reply, kept as it came.
struct sTOLVAR_GM_MATCH_PROGRESS_STATE {
    std::uint8_t abyData[91];
};

class CGMPopupGui : public CQelPLGui
{
public:
    // How many times it has opened: a deferred close names the opening it meant.
    std::uint32_t Showing() const { return m_uiShowing; }
    enum ePopupType : int {
        POPUP_PORTAL = 0,
        POPUP_CAMERA_LOC = 1,
        POPUP_CAMERA_MOVE = 2,
        POPUP_PLAYER = 3,
        POPUP_TOLVAR_TEAM = 4,
        POPUP_TOLVAR_INDIVIDUAL = 5,
        POPUP_NONE = 6,
    };
    static constexpr int kVisibleRecords = 5;
    static constexpr std::uint8_t kMaxStates = 32;

    struct sPopButton {
        gui::CButton* pButton = nullptr;
        gui::CSlot slotClick;
        std::int32_t bCancel = 0;
        std::uint32_t uiValue = 0;
    };

    explicit CGMPopupGui(const char* name);
    ~CGMPopupGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool bOpen);

    void PopupType(ePopupType kind);
    void SetTolvarInfo(std::uint8_t matchType, std::uint8_t stage1, std::uint8_t stage2, std::uint8_t count,
                       const std::uint8_t* states);
    gui::CButton* AddButton(sPopButton* record, const wchar_t* caption);
    void AddCancelButton();
    void RemoveAllMenu();
    void OnScrollChanged(int value);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);
    void OnClicked_Buttons(gui::CComponent* pComponent);

    ePopupType GetPopupType() const { return m_eType; }
    const std::list<std::unique_ptr<sPopButton>>& GetRecords() const { return m_listRecord; }
    gui::CScrollBar* GetScrollBar() const { return m_pScroll; }
    std::uint8_t GetMatchCount() const { return m_byCount; }

private:
    void Append(std::uint32_t value, const std::wstring& caption, bool clickable = true);
    void FinishMenu();
    void BuildMatches();

    ePopupType m_eType = POPUP_NONE;
    std::list<std::unique_ptr<sPopButton>> m_listRecord;
    gui::CScrollBar* m_pScroll = nullptr;
    gui::CSlot m_slotScroll;
    gui::CSlot m_slotSlider;
    gui::CSlot m_slotWheel;
    std::uint8_t m_byMatchType = 0;
    std::uint8_t m_byStage1 = 0;
    std::uint8_t m_byStage2 = 0;
    std::uint8_t m_byCount = 0;
    sTOLVAR_GM_MATCH_PROGRESS_STATE m_asState[kMaxStates] = {};
    std::uint32_t m_uiShowing = 0; // counts the openings, so a late close can tell its own
};
