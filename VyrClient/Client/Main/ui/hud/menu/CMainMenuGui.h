// The main menu (dialog 51): the character's windows and the commands that
// change the channel, go back to the characters or leave the game.
#pragma once
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "gui/core/CSlot.h"

class CKey;
namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CMainMenuGui : public CQelPLGui
{
public:
    explicit CMainMenuGui(const char* name);
    ~CMainMenuGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool bOpen);
    void OnCaptureMouseDown(const CKey& key);

    void OnClickedHelp(gui::CComponent* pComponent);
    void OnClickedSystem(gui::CComponent* pComponent);
    void OnClickedInven(gui::CComponent* pComponent);
    void OnClickedQuest(gui::CComponent* pComponent);
    void OnClickedSkill(gui::CComponent* pComponent);
    void OnClickedStatus(gui::CComponent* pComponent);
    void OnClickedCommunity(gui::CComponent* pComponent);
    void OnClickedPartySearch(gui::CComponent*) {}
    void OnClickedRankBoard(gui::CComponent* pComponent);
    void OnClickedMascot(gui::CComponent*) {}
    void OnClickedFriendList(gui::CComponent* pComponent);
    void OnClickedChannelChange(gui::CComponent* pComponent);
    void OnClickedLogin(gui::CComponent* pComponent);
    void OnClickedExit(gui::CComponent* pComponent);

private:
    // Opens or closes the dialog as the tutorial allows, then closes the menu.
    void Toggle(int iDialog, unsigned int uiOpenInput, unsigned int uiCloseInput);
    void CloseQuietly();

    std::vector<gui::CSlot> m_slots;
    gui::CSlot m_slotCapture;
};
