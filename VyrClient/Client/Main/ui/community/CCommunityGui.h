// The community window (dialog 56): the tabbed frame of the guild page. Page
// type 2 means no page was activated yet.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "VyrClient/Client/Main/ui/community/CCommunityGuild.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

// Declares the window that owns the guild page by value and keeps the number of the active page.
// Calls run both ways: the window forwards events to the page, and the page reads GetPageType back
// to learn whether it is the one showing. So m_iPageType has to be current before the page
// refreshes its rows, or they stay hidden. TurnToGuildPage is the entry for outside callers
// through the IVyrGuildPageWindow interface.
class CKey;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
class CTabButton;
} // namespace gui

class CCommunityGui : public CQelPLGui, public RWS::CEventHandler, public IVyrGuildPageWindow
{
public:
    static constexpr int kDialogId = DIALOG_COMMUNITY;
    static constexpr int kPageGuild = 0;
    static constexpr int kPageNone = 2;

    explicit CCommunityGui(const char* name = "Community");
    ~CCommunityGui() override;

    int Create();
    void Destroy() override;
    // The page hears what concerns it through the window.
    void HandleEvents(RWS::CMsg& msg) override;

    int SwitchDialog(bool open);
    void SetPageType(int iType);
    int GetPageType() const { return m_iPageType; }
    // True means this call changed the page; with kPageGuild already active, nothing is set and
    // false comes back.
    bool TurnToGuildPage() override
    {
        if (m_iPageType == kPageGuild)
            return false;
        SetPageType(kPageGuild);
        return true;
    }
    // The guild member last chosen in the guild page's member popup.
    std::uint32_t GetGuildSelectedID() const { return m_Guild.GetSeletedID(); }
    CCommunityGuild& GuildPage() { return m_Guild; }

    void OnClickedExit(gui::CComponent*);
    void OnClickedHelp(gui::CComponent*);
    void OnTabChanged(int index, int previous);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMove(int oldX, int oldY);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnPaint();
    void OnCaptureMouseDown(const CKey& key);

private:
    void ChangePage(int iType);
    CCommunityBase* Page(int iType);

    // Until a page is activated this matches no page constant in use, so the guild page counts as
    // not showing.
    int m_iPageType = kPageNone;
    bool m_bLinked = false;
    // Its destructor runs the page's Destroy, which does nothing after an earlier teardown.
    CCommunityGuild m_Guild;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pExit = nullptr;
    gui::CButton* m_pHelp = nullptr;
    gui::CTabButton* m_pTabs = nullptr;
    CWindowby3 m_Back;
    std::vector<gui::CSlot> m_vecSlots;
};
