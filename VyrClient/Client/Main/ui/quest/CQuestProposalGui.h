// Dialog 94: the trigger system offers a quest and the player accepts or
// refuses it. Whatever closes the window answers the offer once: accepted
// only from the accept button.
#pragma once

#include "VyrClient/Client/Main/ui/quest/CQuestCommonGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestMovil.h"

class CKey;
class CPos;
struct SQelEventQuestDirect_Forward;
namespace RWS {
struct CMsg;
}
namespace gui {
class CHtmlBox;
}

class CQuestProposalGui : public CQuestCommonGui
{
public:
    static constexpr int kDialogId = DIALOG_QUESTPROPOSAL;

    explicit CQuestProposalGui(const char* name);
    ~CQuestProposalGui() override;

    bool Create(CQuestGui* hub);
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg);
    void SetQuestData(const SQelEventQuestDirect_Forward& forward);
    void SendEchoEvent(bool accepted);

    void OnClickedBtnHelp(gui::CComponent* component);
    void OnClickedBtnAccept(gui::CComponent* component);
    void OnClickedBtnReject(gui::CComponent* component);
    void OnMouseUp(const CKey& key);
    void OnMouseMoveNothing(int flags, int x, int y) {}
    void OnPaintProposal();

    CQuestMovil& GetTouch() { return m_Touch; }
    gui::CHtmlBox* GetConversation() const { return m_phbxConv; }
    gui::CHtmlBox* GetAim() const { return m_phbxAim; }
    gui::CButton* GetAcceptButton() const { return m_pbtnConfirm; }
    gui::CButton* GetRejectButton() const { return m_pbtnReject; }

private:
    void SetBasicUISetting();

    gui::CStaticBox* m_pstbAimTitle = nullptr;
    gui::CHtmlBox* m_phbxAim = nullptr;
    gui::CButton* m_pbtnConfirm = nullptr;
    gui::CButton* m_pbtnReject = nullptr;
    gui::CButton* m_pbtnHelp = nullptr;
    CQuestMovil m_Touch;
};
