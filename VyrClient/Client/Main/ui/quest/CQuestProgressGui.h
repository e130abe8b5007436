// Dialog 75: one quest the avatar holds, with its texts, its sender or
// receiver, up to three goal rows with their counts, the time left and the
// rewards; it can be closed or the quest given up.
#pragma once

#include <array>
#include <cstdint>

#include "VyrClient/Client/Main/ui/quest/CQuestCommonGui.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"

struct SQelEventShowQuestWindow_Nfy;
namespace gui {
class CPanel;
class CTabButton;
} // namespace gui

class CQuestProgressGui : public CQuestCommonGui
{
public:
    static constexpr int kDialogId = DIALOG_QUESTPROGRESS;
    static constexpr int kGoalRows = 3;
    enum TAB : int { TAB_CONVERSATION = 0, TAB_AIM = 1 };

    explicit CQuestProgressGui(const char* name);
    ~CQuestProgressGui() override;

    bool Create(CQuestGui* hub);
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg);

    void SetBasicUISetting();
    void SetSenderRecieverData(std::uint32_t npcEvent, std::uint32_t npcIndex, std::int32_t starter);
    void SetQuestData(const SQelEventShowQuestWindow_Nfy* data);
    void UpdateUIData(eSTOC_EVT_DATA_TYPE kind, const uSTOC_EVT_DATA* data, std::uint32_t timeLimit);
    void CalcResultWidth();
    void SelectTabPage(TAB tab);
    void ClearProgressInfo();

    void OnClickedBtnHelp(gui::CComponent* component);
    void OnClickExitButton(gui::CComponent* component);
    void OnClickGiveUpButton(gui::CComponent* component);
    void OnSelectChangeTabButton(int selected, int previous);

    gui::CStaticBox* GetGoalInfo(int row) const { return m_apstbGoalInfo[row]; }
    gui::CStaticBox* GetGoalResult(int row) const { return m_apstbGoalResult[row]; }
    gui::CStaticBox* GetLimitTime() const { return m_pstbLimitTime; }
    gui::CStaticBox* GetTargetTitle() const { return m_pstbTargetInfoTitle; }
    gui::CHtmlBox* GetAim() const { return m_phbxAim; }
    gui::CButton* GetGiveUpButton() const { return m_pbtnGiveUp; }
    bool HasTimeLimit() const { return m_bTimeLimit != 0; }

private:
    void ShowQuest(const SQelEventShowQuestWindow_Nfy& data);
    void SetGoalRow(int row, const std::wstring& text, bool counts, std::uint32_t current, std::uint32_t required);

    gui::CPanel* m_ppnlConvBack = nullptr;
    gui::CStaticBox* m_pstbTargetInfoTitle = nullptr;
    gui::CStaticBox* m_pstbTargetInfoValue = nullptr;
    gui::CStaticBox* m_pstbAimTitle = nullptr;
    gui::CHtmlBox* m_phbxAim = nullptr;
    gui::CPanel* m_ppnlAimBack = nullptr;
    gui::CStaticBox* m_pstbInfoTitle = nullptr;
    std::array<gui::CStaticBox*, kGoalRows> m_apstbGoalInfo{};
    std::array<gui::CStaticBox*, kGoalRows> m_apstbGoalResult{};
    gui::CPanel* m_ppnlInfoBack = nullptr;
    gui::CStaticBox* m_pstbLimitTimeTitle = nullptr;
    gui::CStaticBox* m_pstbLimitTime = nullptr;
    gui::CPanel* m_ppnlTimeBack = nullptr;
    gui::CButton* m_pbtnCancel = nullptr;
    gui::CButton* m_pbtnGiveUp = nullptr;
    gui::CTabButton* m_ptabQuest = nullptr;
    gui::CButton* m_pbtnHelp = nullptr;
    std::int32_t m_bTimeLimit = 0;
    CQuestGui* m_pOwner = nullptr;
};
