// The community window (dialog 56): the tabbed frame of the guild page. Page
// type 2 means no page was activated yet.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/dialogs/CQelPLGui.h"

class CCommunityGui : public CQelPLGui
{
public:
    static constexpr int kPageGuild = 0;
    static constexpr int kPageNone = 2;

    explicit CCommunityGui(const char* name = "Community") : CQelPLGui(name) {}

    int SwitchDialog(bool open);
    void SetPageType(int iType) { m_iPageType = iType; }
    int GetPageType() const { return m_iPageType; }
    // The guild member last chosen on the guild page; none until the page exists.
    std::uint32_t GetGuildSelectedID() const { return 0xFFFFFFFF; }

private:
    int m_iPageType = kPageNone;
};
