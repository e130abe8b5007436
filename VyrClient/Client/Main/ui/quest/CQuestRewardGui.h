// Dialog 95: the player hands a quest in and picks one of its selectable
// rewards. Closing answers the trigger system with the chosen reward:
// accepted only from the reward button.
#pragma once

#include "VyrClient/Client/Main/ui/quest/CQuestCommonGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestMovil.h"

class CKey;

class CQuestRewardGui : public CQuestCommonGui
{
public:
    static constexpr int kDialogId = DIALOG_QUESTREWARD;

    explicit CQuestRewardGui(const char* name);
    ~CQuestRewardGui() override;

    bool Create(CQuestGui* hub);
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg);
    void SetQuestData(const SQelEventQuestDirect_Forward& forward);
    void SendEchoEvent(bool accepted);

    void OnClickedBtnReward(gui::CComponent* component);
    void OnClickedBtnCancel(gui::CComponent* component);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMoveNothing(int flags, int x, int y) {}
    void OnPaintReward();

    // Returns the member itself, not a copy, so changes made through the reference are changes to
    // this dialog's own state and it must not outlive the dialog.
    CQuestMovil& GetTouch() { return m_Touch; }
    gui::CHtmlBox* GetDescription() const { return m_phbxConv; }
    // Null until the button member is set, as it starts out null; the same holds for the cancel
    // button.
    gui::CButton* GetRewardButton() const { return m_pbtnReward; }
    gui::CButton* GetCancelButton() const { return m_pbtnCancel; }
    // Is -1 until a reward has been chosen, so test it before using it as an index.
    int GetChosenReward() const { return m_iSelectReward; }
    bool IsChoiceRequired() const { return m_bSelectRequired; }

private:
    void SetBasicUISetting();
    void ResetChoice();

    gui::CButton* m_pbtnReward = nullptr;
    gui::CButton* m_pbtnCancel = nullptr;
    CQuestMovil m_Touch;
    // Starts at -1, which no zero-based slot index can equal, so slot 0 stays distinct from no
    // slot pressed.
    int m_iPressSlot = -1;
    int m_iSelectReward = -1;
    bool m_bSelectRequired = false;
};
