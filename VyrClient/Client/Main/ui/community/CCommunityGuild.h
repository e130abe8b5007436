// The guild page of the community window: the guild's name, points, online
// count, its eight-row member list that scrolls and sorts, and its notice.
// The member chosen in a row's popup is kept so the questions it asks carry it.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "VyrClient/Client/Main/ui/community/CCommunityBase.h"
#include "VyrClient/Client/Main/ui/community/CGuildMemberGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "VyrClient/Client/Main/ui/framework/quad/CRwTextureGui.h"
#include "gui/core/CSignal.h"

// Pointers and references are all this header needs of these types, so forward declarations do. A
// source that calls into one of them has to include its header; the frames, surfaces and texture
// below are held by value and need theirs here.
class CGuildEmblemMakerGui;
class CGuildNoticeGui;
class CQelGuild;
class CQelPLGui;
struct CPos;
namespace gui {
class CButton;
class COutputBox;
class CScrollBar;
class CStaticBox;
} // namespace gui

class CCommunityGuild : public CCommunityBase
{
public:
    static constexpr int kMemberPlace = 32;
    // Sizes m_apRows, so a row index runs from 0 to 7.
    static constexpr int kRows = 8;
    static constexpr int kRowStep = 23;
    static constexpr unsigned int kInfoColor = 0x00D2FF, kCountColor = 0xBABABA, kWriterColor = 0xDFC97B;
    static constexpr unsigned char kFunctionSetEmblem = 10, kFunctionChangeEmblem = 18;

    CCommunityGuild();
    ~CCommunityGuild() override;

    bool Create(CQelPLGui* owner) override;
    void Destroy() override;
    void SwitchDialog(bool open) override;
    void Clear() override;
    void ActiveTab(bool active) override;
    void HandleEvents(RWS::CMsg& msg) override;
    // The page does nothing itself on a press or release; clicks arrive through the OnClicked
    // handlers below.
    void OnMouseDown(const CKey&) override {}
    void OnMouseUp(const CKey&) override {}
    void OnMove(int oldX, int oldY) override;
    void OnMouseMove(int flags, int x, int y) override;
    void OnMouseLeave(gui::CComponent* component) override;
    void OnPaint() override;

    // Gives 0xFFFFFFFF as long as no member has been stored, so compare with that before using the
    // result as a character id.
    std::uint32_t GetSeletedID() const { return m_uiSelectedID; }
    void RefreshList(int start);
    // A member joined or left: the list keeps its place, the bar and the count follow.
    void AddMember(unsigned int charId);
    void DelMember(unsigned int charId);
    void SetOnlineMemberCount(CQelGuild* guild);
    void GuildLeave();
    void ClearNoticeGui();
    void ClearEmblemGui();
    // The guild's emblem composed again at the emblem button's place, and the buttons switched.
    void EmblemButton_Change();
    // A reference to the page's own member, so it must not be kept longer than the page lives.
    const CRwTextureGui& EmblemTexture() const { return m_EmblemTexture; }
    // This and NoticeWindow() return null while no such window is held, so a caller has to test
    // the pointer.
    CGuildEmblemMakerGui* EmblemWindow() const { return m_pEmblemGui; }
    CGuildNoticeGui* NoticeWindow() const { return m_pNoticeGui; }
    gui::CButton* NoticeButton() const { return m_pNoticeButton; }
    gui::CButton* EmblemButton() const { return m_pEmblem; }

    // What the page shows, for its checks.
    const CGuildMemberGui& Row(int i) const { return *m_apRows[static_cast<std::size_t>(i)]; }
    gui::CStaticBox* GuildName() const { return m_pGuildName; }
    gui::CStaticBox* OnlineCount() const { return m_pOnline; }
    gui::CStaticBox* NoticeWriter() const { return m_pNoticeWriter; }
    gui::CStaticBox* MaxPoints() const { return m_pMaxPoint; }
    gui::CStaticBox* CurrentPoints() const { return m_pCurPoint; }
    gui::COutputBox* NoticeBox() const { return m_pNotice; }
    gui::CScrollBar* ScrollBar() const { return m_pScroll; }
    gui::CButton* LeaveButton() const { return m_pLeave; }
    // Takes 0, 1 or 2 without a check. A negative type would turn into a huge index through the
    // cast to size_t.
    gui::CButton* HeaderButton(int type) const { return m_apHeader[static_cast<std::size_t>(type)]; }
    int FirstShown() const { return m_iStart; }

    void OnScrollChanged(int value);
    void OnClickedEmblem(gui::CComponent*);
    void OnClickedNotice(gui::CComponent*);
    void OnClickedLeave(gui::CComponent*);
    void OnClickedGym(gui::CComponent*);
    void OnClickedHeader(gui::CComponent* header);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);

private:
    void OnMemberPopupResult(std::uint32_t charId, int work);
    void OnNotifyGuild(int kind, std::uint32_t charId);
    void ShowGuildInfo(CQelGuild* guild);
    void ShowPoints(CQelGuild* guild);
    void ShowNotice(CQelGuild* guild);
    void ShowDissolve(CQelGuild* guild);
    void SetScrollMax(CQelGuild* guild);
    void FollowMemberCount();
    void ShowPageWidgets(bool show);
    bool ThePageShows() const;
    CQelGuild* Guild() const;
    gui::CStaticBox* MakeText(int l, int t, int r, int b, const char* font, unsigned int color, unsigned int style);
    void CheckInfoWindow();
    void ReleaseEmblemTexture();

    CQelPLGui* m_pOwner = nullptr;
    gui::CComponent* m_pDialog = nullptr;
    gui::CButton* m_pEmblem = nullptr;
    gui::CButton* m_pEmblemModify = nullptr;
    gui::CButton* m_pLeave = nullptr;
    gui::CButton* m_pGym = nullptr;
    gui::CButton* m_pNoticeButton = nullptr;
    std::array<gui::CButton*, 3> m_apHeader{};
    // As long as m_apHeader, with all three flags starting as false.
    std::array<bool, 3> m_abAscending{};
    gui::COutputBox* m_pNotice = nullptr;
    gui::CScrollBar* m_pScroll = nullptr;
    gui::CStaticBox* m_pGuildName = nullptr;
    gui::CStaticBox* m_pMaxPointLabel = nullptr;
    gui::CStaticBox* m_pMaxPoint = nullptr;
    gui::CStaticBox* m_pCurPointLabel = nullptr;
    gui::CStaticBox* m_pCurPoint = nullptr;
    gui::CStaticBox* m_pOnline = nullptr;
    gui::CStaticBox* m_pNoticeTitle = nullptr;
    gui::CStaticBox* m_pNoticeWriter = nullptr;
    // Holds plain pointers: clearing or destroying the vector does not delete the boxes, so their
    // release has to be done separately.
    std::vector<gui::CStaticBox*> m_vecOwnTexts;
    // The page owns its rows; resetting an entry or destroying the page deletes them. Code that
    // keeps a pointer taken from Row() must drop it before that.
    std::array<std::unique_ptr<CGuildMemberGui>, kRows> m_apRows{};
    CWindowby3 m_MemberFrame;
    CWindowby3 m_NoticeFrame;
    CSurfaceGui m_HumanShape;
    CSurfaceGui m_HeadLine;
    CRwTextureGui m_EmblemTexture;
    int m_iStart = 0;
    // 255 lies outside the row range 0 to 7 and so stands for no row. Test for it before indexing
    // m_apRows.
    unsigned char m_byHoverRow = 255;
    // Unsigned, so the empty value is 0xFFFFFFFF and not a negative number; zero does not mean
    // empty here.
    std::uint32_t m_uiSelectedID = 0xFFFFFFFF;
    CGuildNoticeGui* m_pNoticeGui = nullptr;
    CGuildEmblemMakerGui* m_pEmblemGui = nullptr;
    // Declared last, so it is the first member destroyed: the connections go while the rows,
    // frames and texture that the handlers may touch still exist. Keep new members above it.
    std::vector<gui::CSlot> m_vecSlots;
};
