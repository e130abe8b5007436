// The tournament news board, dialog 79: the tournament's title, headline,
// picture and page, four notice lines with the schedule or the winners, a
// ticker of the avatar's entry and the competitions' next steps, and the
// entry, ticket and bracket buttons. It keeps no tournament data: every
// refresh reads the avatar's state (or the globals' copy) and the table.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <array>
#include <string>
#include <vector>

namespace gui {
class CButton;
class CComponent;
class CDialog;
class CHtmlBox;
class CPanel;
class CStaticBox;
} // namespace gui

// The ticker's speed in pixels per second.
extern int g_nTestVal;

class CQVTNewsGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum eNoticeType { NOTICE_ONE = 0, NOTICE_PRIZE = 1 };
    static constexpr int kDialogId = DIALOG_QVT_NEWS;

    explicit CQVTNewsGui(const char* name);
    ~CQVTNewsGui() override;

    int Create();
    void Destroy() override;
    void Update(float seconds) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void UpdateInterface();
    void UpdateButtons();
    void UpdateInstanceInfo();
    void SetInfoBox(std::uint8_t type, gui::CStaticBox* box);
    void InitInfoBox();
    void SetNews(std::uint8_t individualState, std::uint8_t teamState);
    void SetMatchNotice(std::uint8_t individualState, std::uint8_t teamState);
    void UpdateNoticeImage(int type);
    const wchar_t* GetNextStepString(std::uint8_t matchType);
    // One prize line into its box; a type other than the two layouts leaves the box as it is.
    void SetPrizeText(eNoticeType type, std::uint8_t matchType, gui::CStaticBox* box, const wchar_t* winner,
                      const wchar_t* runnerUp);

    void OnClickedBtnClose(gui::CComponent*);
    void OnClickedBtnSoloRequest(gui::CComponent*);
    void OnClickedBtnPartyRequest(gui::CComponent*);
    void OnClickedBtnLicense(gui::CComponent*);
    void OnClickedBtnTournenment(gui::CComponent*);

    gui::CStaticBox* GetNotice(int i) const { return m_apstbNotice[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* GetTitle() const { return m_pstbTitle; }
    gui::CStaticBox* GetSubTitle() const { return m_pstbSubTitle; }
    gui::CStaticBox* GetInfo(int i) const { return m_apstbInfo[static_cast<std::size_t>(i & 1)]; }
    std::uint8_t GetInfoType(int i) const { return m_abyInfoType[static_cast<std::size_t>(i & 1)]; }

private:
    void Refresh();
    void SetPicture(const char* surface);
    void SetPage(const char16_t* name);
    void FollowBehind(int moved, int leader);

    gui::CStaticBox* m_pstbTitle = nullptr;
    gui::CStaticBox* m_pstbSubTitle = nullptr;
    gui::CStaticBox* m_pstbMark = nullptr;
    gui::CPanel* m_ppnlImage = nullptr;
    gui::CHtmlBox* m_phtmlNews = nullptr;
    gui::CButton* m_pbtnClose = nullptr;
    gui::CButton* m_pbtnSoloRequest = nullptr;
    gui::CButton* m_pbtnPartyRequest = nullptr;
    gui::CButton* m_pbtnLicense = nullptr;
    gui::CButton* m_pbtnTournement = nullptr;
    std::array<gui::CStaticBox*, 4> m_apstbNotice{};
    gui::CComponent* m_pdlgInfo = nullptr;
    std::array<gui::CStaticBox*, 2> m_apstbInfo{};
    std::array<std::uint8_t, 2> m_abyInfoType{0, 1};
    std::array<float, 2> m_afInfoX{};
    std::wstring m_strNextStep;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
