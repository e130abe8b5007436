// The owner of the quest dialogs: it builds and registers them, hands each
// quest message to the dialogs that need it in a fixed order, shows the quest
// state alarms, plays the start and finish jingles, turns a confirmed give-up
// into the give-up request and refuses the trigger system's dialog requests
// while the direction concept runs.
#pragma once

#include "core/RwsEventHandler.h"

class CMultiDialogGui;
class CQuestIndicatorGui;
class CQuestListGui;
class CQuestMessageGui;
class CQuestNarrationGui;
class CQuestProgressGui;
class CQuestProposalGui;
class CQuestRewardGui;
namespace RWS {
struct CMsg;
}

class CQuestGui : public RWS::CEventHandler
{
public:
    static constexpr int kListId = 74;
    static constexpr int kMenuId = 92;
    static constexpr int kProposalId = 94;
    static constexpr int kRewardId = 95;
    static constexpr int kProgressId = 75;
    static constexpr int kMessageId = 93;

    CQuestGui() = default;
    ~CQuestGui() override;
    CQuestGui(const CQuestGui&) = delete;
    CQuestGui& operator=(const CQuestGui&) = delete;

    bool Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;

    CQuestListGui* GetQuestList() const { return m_pQuestList; }
    CMultiDialogGui* GetMultiDialog() const { return m_pMultiDialog; }
    CQuestProposalGui* GetQuestProposal() const { return m_pQuestProposal; }
    CQuestRewardGui* GetQuestReward() const { return m_pQuestReward; }
    CQuestProgressGui* GetQuestProgress() const { return m_pQuestProgress; }
    CQuestMessageGui* GetQuestMessage() const { return m_pQuestMessage; }
    CQuestNarrationGui* GetQuestNarration() const { return m_pQuestNarration; }
    CQuestIndicatorGui* GetQuestIndicator() const { return m_pQuestIndicator; }

private:
    bool BuildIndicator();
    void OnQuestState(RWS::CMsg& msg);
    void OnDirectForward(RWS::CMsg& msg);
    void OnAcceptReward(RWS::CMsg& msg);
    void OnAcceptGiveUp(RWS::CMsg& msg);
    void OnMsgBoxResult(RWS::CMsg& msg);

    CQuestListGui* m_pQuestList = nullptr;
    CMultiDialogGui* m_pMultiDialog = nullptr;
    CQuestProposalGui* m_pQuestProposal = nullptr;
    CQuestRewardGui* m_pQuestReward = nullptr;
    CQuestProgressGui* m_pQuestProgress = nullptr;
    CQuestMessageGui* m_pQuestMessage = nullptr;
    CQuestNarrationGui* m_pQuestNarration = nullptr;
    CQuestIndicatorGui* m_pQuestIndicator = nullptr;
    bool m_bLinked = false;
};
