// The community window (dialog 56): the tabbed frame of the guild page. Page
// type 2 means no page was activated yet.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/ui/community/CCommunityGuild.h"
#include "core/RwsEventHandler.h"

class CCommunityGui : public CQelPLGui, public RWS::CEventHandler, public IVyrGuildPageWindow
{
public:
    static constexpr int kPageGuild = 0;
    static constexpr int kPageNone = 2;

    explicit CCommunityGui(const char* name = "Community");
    ~CCommunityGui() override;
    // The page hears what concerns it through the window.
    void HandleEvents(RWS::CMsg& msg) override;

    int SwitchDialog(bool open);
    void SetPageType(int iType) { m_iPageType = iType; }
    int GetPageType() const { return m_iPageType; }
    bool TurnToGuildPage() override
    {
        if (m_iPageType == kPageGuild)
            return false;
        m_iPageType = kPageGuild;
        return true;
    }
    // The guild member last chosen in the guild page's member popup.
    std::uint32_t GetGuildSelectedID() const { return m_Guild.GetSeletedID(); }

private:
    int m_iPageType = kPageNone;
    CCommunityGuild m_Guild;
};
