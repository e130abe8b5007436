// The chat dialog (dialog 3): the input line, the chat mode and the output
// windows. What the dialog manager asks of it is here; the sender, the receiver
// and the output windows join it with their own code.
#pragma once
#include "VyrClient/Client/Main/dialogs/CQelPLGui.h"

class CChatGui : public CQelPLGui
{
public:
    explicit CChatGui(const char* name = "ChatGui") : CQelPLGui(name) {}

    int SwitchDialog(bool open);
    // Places the output window beside the bar again.
    void SetDismovableDisplayPositioin(int iMode);
    int GetDisplayPlacements() const { return m_iDisplayPlacements; }

private:
    int m_iDisplayPlacements = 0;
};
