// The first open activates the guild page.
#include "VyrClient/Client/Main/dialogs/community/CCommunityGui.h"

int CCommunityGui::SwitchDialog(bool open)
{
    if (m_iPageType == kPageNone)
        m_iPageType = kPageGuild;
    Show(open);
    return 1;
}
