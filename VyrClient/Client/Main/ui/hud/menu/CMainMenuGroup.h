// The main menu and its button, made and ended together; a press outside
// both closes an open menu. A sub-group of the in-game set: it adds and
// registers its two dialogs itself.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "gui/core/CSlot.h"

class CKey;
class CMainMenuButtonGui;
class CMainMenuGui;

class CMainMenuGroup : public CQelPLGui
{
public:
    explicit CMainMenuGroup(const char* name = "MainMenuGroup");
    ~CMainMenuGroup() override;

    bool Create();
    void Destroy() override;
    void OnCaptureMouseDown(const CKey& key);

    CMainMenuGui* GetMenu() const { return m_pMenu; }
    CMainMenuButtonGui* GetButton() const { return m_pButton; }

private:
    CMainMenuGui* m_pMenu = nullptr;
    CMainMenuButtonGui* m_pButton = nullptr;
    gui::CSlot m_slotCapture;
};
