// The friend and black list window (dialog 57): the avatar's two lists in 13
// scrolling rows, and the requests that add, delete, block, invite, whisper
// and write to a friend. The lists change only when the chat server's replies
// have been applied; the window reads them and follows their notices, also
// while it is closed.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CButtonList.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLCommunityGroup.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

// Holds the window's state and its entry points. A mode picks the friend or the black list, a
// numeric key names the selected member, and the button list together with the per-row widget
// arrays makes up what is drawn. Input comes in as widget signals with a component argument, as
// engine messages through HandleEvents, and as list notices that carry a key or a value. The
// handlers share the mode, the selection and the targeted friend, so a change to one of these
// touches all three paths.
class CKey;
struct CPos;
struct sFriendMember;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CScrollBar;
class CStaticBox;
class CTabButton;
} // namespace gui

class CFriendListGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum EFriendListMode { FRIEND_LIST = 0, BLACK_LIST = 1 };
    static constexpr int kDialogId = DIALOG_FRIEND_LIST;
    static constexpr int kRows = 13;
    // All bits set stands for no member, which leaves 0 usable as a key. The selection and both
    // target fields start with it.
    static constexpr std::uint32_t kNoSelection = 0xFFFFFFFF;
    static constexpr unsigned int kOnlineColour = 0xFFFFFF, kOfflineColour = 0xB4B4B4, kDownColour = 0x47DBFF;

    explicit CFriendListGui(const char* name = "FriendListGui");
    ~CFriendListGui() override;

    virtual void Init();
    virtual int Create();
    virtual int SwitchDialog(bool open);
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void OnTabChanged(int index, int oldIndex);
    void UpdateInfo(std::uint32_t key);
    bool IsEnableAdd(const wchar_t* name, EFriendListMode mode);
    void OnFriendAddRes(std::uint32_t key);
    void OnBlackListAddRes(std::uint32_t key);
    void OnFriendLogin(std::uint32_t key);
    void OnTargeting(const sFriendMember* member);

    gui::CButton* OnCreateItem();
    void OnDestroyItem(gui::CButton* button);
    void OnClickedItem(int index);

    void OnCloseBtnClicked(gui::CComponent*);
    void OnTitleNameClicked(gui::CComponent*);
    void OnTitleLevelClicked(gui::CComponent*);
    void OnTitleLocClicked(gui::CComponent*);
    void OnTitleChannelClicked(gui::CComponent*);
    void OnAddBtnClicked(gui::CComponent*);
    void OnPartyBtnClicked(gui::CComponent*);
    void OnMailBtnClicked(gui::CComponent*);
    void OnWhisperClicked(gui::CComponent*);
    void OnBlockClicked(gui::CComponent*);
    void OnDeleteClicked(gui::CComponent*);
    void OnClickedBtnHelp(gui::CComponent*);
    void OnScrollChanged(int value);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);
    void OnCaptureMouseDown(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    void OnToggled(gui::CComponent*, bool down);

    EFriendListMode Mode() const { return m_eMode; }
    std::uint32_t SelectedKey() const { return m_uiSelectedKey; }
    CButtonList<CFriendListGui, sCommunityMember*>& List() { return m_ButtonList; }
    gui::CButton* Button(const char* name) const;
    // The row is not checked here or in the three accessors below: it must be 0 to 12, and a
    // negative value turns into a huge index through the cast. The pointers are null until the
    // row's widgets have been made.
    gui::CStaticBox* LevelBox(int row) const { return m_apLevel[static_cast<std::size_t>(row)]; }
    gui::CStaticBox* LocationBox(int row) const { return m_apLocation[static_cast<std::size_t>(row)]; }
    gui::CStaticBox* ChannelBox(int row) const { return m_apChannel[static_cast<std::size_t>(row)]; }
    gui::CPanel* ClassIcon(int row) const { return m_apClassIcon[static_cast<std::size_t>(row)]; }
    gui::CScrollBar* Scroll() const { return m_pScroll; }
    gui::CTabButton* Tabs() const { return m_pTabs; }

private:
    // The flag is taken by reference, so a sort can change the caller's own direction flag.
    void Sort(std::uint8_t kind, bool& ascending);
    void Rebuild();
    void ClearRow(int row);
    void HideTooltip();
    // The selection has two record types: a friend is an sFriendMember, a blocked character the
    // plain sCommunityMember that the button list also holds.
    const sFriendMember* SelectedFriend() const;
    const sCommunityMember* SelectedBlocked() const;
    // The key here is a text, unlike the numeric member keys that UpdateInfo and the add replies
    // take.
    void OnMsgBoxResult(int result, const char* key, const wchar_t* text);
    void OnIconPopupResult(std::uint32_t serial, int work);
    void OnFriendNotify(int type, std::uint32_t value);

    EFriendListMode m_eMode = FRIEND_LIST;
    // Kept as a key and not as a record pointer, so a member who leaves the list cannot leave a
    // dangling pointer here.
    std::uint32_t m_uiSelectedKey = kNoSelection;
    // The friend this window made the community target: the record holds
    // the world handle, the removals name the character.
    std::uint32_t m_uiTargetedFriend = kNoSelection;
    std::uint32_t m_hTargetedFriend = kNoSelection;
    // The items are pointers to member records, so a row must be dropped or refilled before its
    // record is freed.
    CButtonList<CFriendListGui, sCommunityMember*> m_ButtonList;
    // This array and the next four are parallel: one index means the same row in each of them.
    std::array<gui::CPanel*, kRows> m_apBack{};
    std::array<gui::CStaticBox*, kRows> m_apLevel{};
    std::array<gui::CStaticBox*, kRows> m_apLocation{};
    std::array<gui::CStaticBox*, kRows> m_apChannel{};
    std::array<gui::CPanel*, kRows> m_apClassIcon{};
    int m_nItemButtons = 0;
    // Four connections for each of the 13 rows, held apart from those in m_vecSlots.
    std::array<std::array<gui::CSlot, 4>, kRows> m_aItemSlots{};
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CTabButton* m_pTabs = nullptr;
    gui::CScrollBar* m_pScroll = nullptr;
    gui::CComponent* m_pDialogMain = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
