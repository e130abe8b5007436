// The player title dialog (dialog 91): every title of the title table, the
// owned ones bright and the others grey, the chosen row's effects, and the
// apply button that asks the server to show an owned title (or none).
#pragma once

#include "VyrClient/Client/Main/ui/framework/CButtonList.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct CPos;
namespace gui {
class CButton;
class CComponent;
class COutputBox;
class CPanel;
class CScrollBar;
class CStaticBox;
} // namespace gui

class CPlayerTitleGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_PLAYER_TITLE;
    static constexpr int kVisibleRows = 13;
    static constexpr std::uint32_t kNoTitle = 0xFFFFFFFF;
    static constexpr unsigned int kOwnedColour = 0xFFFFFF, kNotOwnedColour = 0xB4B4B4, kDownColour = 0x47DBFF;

    struct sTITLES {
        std::uint32_t uiTitle = kNoTitle;
        std::uint8_t bOwned = 0;
        std::array<std::wstring, 3> awstrEffect{};
        int iEffectCount = 0;
        std::wstring wstrLabel;
    };

    explicit CPlayerTitleGui(const char* name);
    ~CPlayerTitleGui() override;

    int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);

    void LoadCharTitleInfo();
    void UpdateTitleInfo(std::uint32_t titleId);

    void CloseButtonClicked(gui::CComponent*);
    void OnClickedBtnHelp(gui::CComponent*) {}
    void OnTitleScrollChanged(int value);
    void OnApplyToggled(gui::CComponent*, bool down);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);
    void OnToggled(gui::CComponent* button, bool down);
    void OnClickedItem(int index);
    gui::CButton* OnCreateItem();
    void OnDestroyItem(gui::CButton* button);
    void CreateInfoStaticBox();
    void OnPaint();
    void OnMove(int, int);

    std::size_t ItemCount() const { return m_vecTitles.size(); }
    const sTITLES& Item(std::size_t index) const { return *m_vecTitles[index]; }
    std::uint32_t CurrentTitle() const { return m_uiCurrentTitle; }
    int SelectedRow() const { return m_iSelectedRow; }
    std::uint32_t SelectedTitle() const { return m_uiSelectedTitle; }
    int Top() const { return m_ButtonList.m_nTop; }
    gui::CButton* RowButton(int row) const { return m_ButtonList.GetButton(row); }
    const CButtonList<CPlayerTitleGui, sTITLES*>& List() const { return m_ButtonList; }
    gui::CButton* ApplyButton() const { return m_pApply; }
    gui::CStaticBox* ApplyLabel() const { return m_pApplyLabel; }
    gui::CScrollBar* Scroll() const { return m_pTitleScroll; }
    gui::COutputBox* Effects() const { return m_pEffects; }
    const CSurfaceGui& HeadLine() const { return m_surHeadLine; }
    CWindowby3& EffectFrame() { return m_EffectFrame; }

private:
    void PlaceSurfaces();

    std::vector<std::unique_ptr<sTITLES>> m_vecTitles;
    std::uint32_t m_uiCurrentTitle = kNoTitle;
    int m_iSelectedRow = -1;
    std::uint32_t m_uiSelectedTitle = kNoTitle;
    bool m_bSettingDown = false;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pExit = nullptr;
    gui::CButton* m_pHelp = nullptr;
    gui::CScrollBar* m_pTitleScroll = nullptr;
    gui::CScrollBar* m_pEffectScroll = nullptr;
    gui::CButton* m_pApply = nullptr;
    gui::CStaticBox* m_pApplyLabel = nullptr;
    gui::COutputBox* m_pEffects = nullptr;
    gui::CStaticBox* m_pEffectLabel = nullptr;
    std::array<gui::CPanel*, kVisibleRows> m_apBack{};
    CButtonList<CPlayerTitleGui, sTITLES*> m_ButtonList;
    // The wheel and toggled connections of each list button made so far.
    int m_nItemButtons = 0;
    std::array<std::array<gui::CSlot, 2>, kVisibleRows> m_aItemSlots{};
    CSurfaceGui m_surHeadLine;
    CWindowby3 m_EffectFrame;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
