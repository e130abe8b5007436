// The in-game dialog "ChannelChangeGui" (dialog 84): the farm's channels with
// the current one selected; confirming asks whether to move to the chosen one.
#pragma once

#include "VyrClient/Client/Main/ui/lobby/CChannelListGui.h"

class CChannelChangeGui : public CChannelListGui
{
public:
    using sChannelGui = CChannelListGui::sChannelGui;
    static constexpr int kDialogId = DIALOG_CHANNGEL_CHANGE;

    explicit CChannelChangeGui(const char* name);
    ~CChannelChangeGui() override;

    int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void SetServerName();
    int SwitchDialog(bool bOpen);

    void OnClickOKButton(gui::CComponent* component) override;
    void OnClickCancleButton(gui::CComponent* component) override;
    void OnMove(int x, int y);

    gui::CStaticBox* GetChoiceLabel() const { return m_pChoiceLabel; }

private:
    void PlaceSelection(unsigned char row) override { SelectRow(row); }
    // The selection bar over the selected index's window row; hidden outside the window.
    void FollowSelection();

    gui::CStaticBox* m_pChoiceLabel = nullptr;
    gui::CButton* m_pExitButton = nullptr;
    gui::CSlot m_slotExit, m_slotRootMove;
    bool m_bLinked = false;
};
