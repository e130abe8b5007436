// The first open activates the guild page.
#include "VyrClient/Client/Main/ui/community/CCommunityGui.h"

#include "VyrClient/Client/Main/base/events/VyrEventId.h"
#include "core/RwsMsg.h"

CCommunityGui::CCommunityGui(const char* name) : CQelPLGui(name)
{
    LinkMsg(g_EventIconPopupResult, nullptr, 0x8000);
}

CCommunityGui::~CCommunityGui()
{
    UnLinkMsg(g_EventIconPopupResult);
}

void CCommunityGui::HandleEvents(RWS::CMsg& msg)
{
    m_Guild.HandleEvents(msg);
}

int CCommunityGui::SwitchDialog(bool open)
{
    if (m_iPageType == kPageNone)
        m_iPageType = kPageGuild;
    Show(open);
    return 1;
}
