// The mail window (dialog 62): the mail box, six rows a page with paging,
// reload, deletion of the marked mails and the away switch, and the send
// page where a mail is written with an item or money sent or asked. The
// server's answer to the mail start request opens it; the mail system keeps
// the mails and the window only shows them and asks.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Holds the state of the mail window and hands it to the rest of the UI through plain getters. The
// send page gathers a draft in a few fields: days, fee, kolda amount and the attached item with
// its place. The setters such as SetSendMailItem and SetSendMailKolda change the draft and its
// controls together, and the fee is worked out again from them. Whether kolda is sent or asked is
// not a field here but the down state of two toggle buttons. Control handlers mostly end in those
// setters, so the draft and the screen stay in step.
class CInputDevice;

class CKey;
class CMailBuzonMovil;
class CMailSlotGui;
class CRegularSlotGui;
namespace gui {
class CButton;
class CComboBox;
class CComponent;
class CDialog;
class CInputBox;
class CPanel;
class CStaticBox;
class CTabButton;
} // namespace gui

class CMailSystemGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_MAILSYSTEM;
    // Also the length of m_apRows, so the valid arguments of Row() are 0 to 5.
    static constexpr int kRows = 6;
    // Both tab indices start at this value. They are used as button indices on the tab control, so
    // they need their real values before OpenSendMail or RegisterAttachment can work with them.
    static constexpr int kNoTab = 2;
    static constexpr std::uint32_t kAbilityMailBox = 2, kAbilitySend = 1;
    static constexpr float kReloadWait = 60.0f;
    // Both ends are allowed values. SetSendMailDay clamps to them, and a fresh or cleared draft
    // starts at the upper end.
    static constexpr unsigned int kMostDays = 10, kFewestDays = 1;
    // The fee has two levels and does not add up per attachment: an item alone costs 20, and an
    // item together with kolda still costs 20.
    static constexpr unsigned int kPlainFee = 10, kAttachFee = 20;
    // Lengths in characters, given to the input boxes as their maximum. The content limit is also
    // the right-hand number of the counter, as in (5/128).
    static constexpr int kContentMost = 128, kNameMost = 16;
    // Marks an empty attachment. Zero is not the empty value, so tests must compare with this
    // constant rather than check for zero.
    static constexpr std::uint32_t kNoItem = 0xFFFFFFFF;
    // Identifies the amount popup that OnClickedBtnAttachKolda asks for.
    static constexpr int kKoldaPopup = 41;

    explicit CMailSystemGui(const char* name);
    // The two unique_ptr members name classes that are just forward-declared above, so the
    // destructor has to be defined in a source file where both are complete.
    ~CMailSystemGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    void Update(float elapsed) override;

    void OpenUserInterface(std::uint32_t ability);
    void UpdateUserInterface();
    void ClearUserInterface();
    void SelectTab(unsigned int index);
    void SetMailBoxPage(unsigned int page);
    void SetMailBoxAway(bool away);
    void ClearMailBox();

    // The send page.
    void OpenSendMail();
    // Stores the name without writing it into the input box; null stores an empty name.
    void SetSendMailTargetName(const wchar_t* name);
    void SetSendMailDay(unsigned int days);
    // The two flags are the two directions and at most one is meant to be set. Equal flags mean no
    // direction, which blanks the amount text and disables the amount button.
    void SetSendMailKolda(bool send, bool request, std::uint32_t amount);
    // Passing kNoItem detaches the current item, and the other arguments are then not used to find
    // the old place. An item that may not be traded is refused and leaves the draft as it was.
    void SetSendMailItem(std::uint32_t item, std::uint8_t container, std::uint8_t slot, std::uint8_t count);
    // Derived afresh from the item, the amount and the toggles at each call, so there is no stored
    // type to keep up to date.
    std::uint8_t GetSendMailType() const;
    void ClearSendMail();

    void OnClickedBtnClose(gui::CComponent*);
    void OnChangedTabButton(int index, int previous);
    void OnClickedBtnPrevPage(gui::CComponent*);
    void OnClickedBtnNextPage(gui::CComponent*);
    void OnClickedBtnReload(gui::CComponent*);
    void OnClickedBtnDelete(gui::CComponent*);
    void OnToggledBtnAway(gui::CComponent*, bool down);
    void OnClickedBtnUpDay(gui::CComponent*);
    void OnClickedBtnDownDay(gui::CComponent*);
    void OnToggledBtnAttachSend(gui::CComponent*, bool down);
    void OnToggledBtnAttachReq(gui::CComponent*, bool down);
    void OnClickedBtnAttachKolda(gui::CComponent*);
    void OnClickedBtnSend(gui::CComponent*);
    void OnClickedBtnClear(gui::CComponent*);
    void OnCharChangedIpbMailContent(int length);
    void OnGotFocus();
    void OnLostFocus();
    void OnSelectedFriend(int index);
    // The attachment slot: painted, moved with its area, and a bag item dropped on it.
    void OnPaintDlgAttachItem();
    void OnMoveDlgAttachItem(int, int);
    void OnMouseDownDlgAttachItem(const CKey& key);
    void OnMouseUpDlgAttachItem(const CKey& key);
    void OnMouseEnterDlgAttachItem(gui::CComponent*);
    void OnMouseLeaveDlgAttachItem(gui::CComponent*);
    void OnPaintPostDlgAttach();
    void OnMoveDlgAttach(int, int);
    // Tab in a send page's input box moves to the other one.
    void OnKeyUp(gui::CComponent* component, CInputDevice*, const CKey& key);
    // A press on the window raises it with its linked dialogs.
    void OnCaptureMouseDown(const CKey& key);
    // The icon-move click: bag money picked up while sending is chosen lights the amount.
    void OnIconMoveClick(bool started);

    int MailBoxTab() const { return m_iMailBoxTab; }
    int SendTab() const { return m_iSendTab; }
    std::uint32_t Ability() const { return m_uiAbility; }
    unsigned int Page() const { return m_uiPage; }
    unsigned int PageCount() const { return m_uiPageCount; }
    bool Away() const { return m_bAway; }
    unsigned int Days() const { return m_uiDays; }
    unsigned int Fee() const { return m_uiFee; }
    std::uint32_t Kolda() const { return m_uiKolda; }
    std::uint32_t AttachedItem() const { return m_hItem; }
    const std::wstring& StoredTargetName() const { return m_wstrTargetName; }
    // The row is not range-checked, so the caller must keep it within 0 to kRows - 1.
    CMailSlotGui* Row(int row) const { return m_apRows[static_cast<std::size_t>(row)]; }
    gui::CTabButton* Tabs() const { return m_pTabs; }
    gui::CStaticBox* PageText() const { return m_pPage; }
    gui::CButton* PrevPage() const { return m_pPrev; }
    gui::CButton* NextPage() const { return m_pNext; }
    gui::CButton* ReloadButton() const { return m_pReload; }
    gui::CButton* DeleteButton() const { return m_pDelete; }
    gui::CButton* AwayButton() const { return m_pAway; }
    gui::CStaticBox* EmptyText() const { return m_pEmptyText; }
    gui::CInputBox* TargetNameBox() const { return m_pTargetName; }
    gui::CInputBox* ContentBox() const { return m_pContent; }
    gui::CStaticBox* CounterText() const { return m_pCounter; }
    gui::CStaticBox* DayText() const { return m_pDay; }
    gui::CButton* UpDay() const { return m_pUpDay; }
    gui::CButton* DownDay() const { return m_pDownDay; }
    gui::CButton* AttachSend() const { return m_pAttachSend; }
    gui::CButton* AttachReq() const { return m_pAttachReq; }
    gui::CButton* AttachKoldaButton() const { return m_pAttachKolda; }
    gui::CStaticBox* AttachKoldaText() const { return m_pAttachKoldaText; }
    gui::CButton* SendButton() const { return m_pSend; }
    // Can be null even after the send page was created, since that one control is optional.
    gui::CComboBox* FriendList() const { return m_pFriendList; }
    // Null until CreateSendMail has built the slot.
    CRegularSlotGui* AttachSlot() const { return m_pAttachSlot.get(); }
    gui::CComponent* AttachSlotArea() const { return m_pAttachItem; }
    bool Hovering() const { return m_bHover; }
    bool KoldaDropEffect() const { return m_bKoldaDropEffect; }
    const CSurfaceGui& FocusSurface() const { return m_surFocus; }
    const CSurfaceGui& KoldaEffectSurface() const { return m_surKoldaEffect; }
    const CSurfaceGui& AttachDisableSurface() const { return m_surAttachDisable; }
    gui::CComponent* AttachArea() const { return m_pAttach; }
    // The touch form, restyling this window while the touch routes are on.
    CMailBuzonMovil* Movil() const { return m_pTouch.get(); }

private:
    bool CreateMailBox();
    // Returns false when a required control is absent from the dialog; nothing has been connected
    // at that point.
    bool CreateSendMail();
    void LinkMessages(bool link);
    void UpdateDeleteButton();
    // Has to run after any change to the item, the amount or the two toggles, because m_uiFee is a
    // stored result.
    void RecomputeFee();
    void ClearAdjustKolda();
    void StartMail(const wchar_t* name);
    void OnMailStart(bool succeeded);
    void OnConfirmed(const std::string& key);
    // Attaches a whole bag stack without a drag. It does nothing unless the send tab is showing
    // and the attachment place is free and enabled.
    void RegisterAttachment(std::uint32_t item, std::uint8_t slot);
    // The friend list of the send page follows the community's friend messages.
    std::uint32_t MailboxSerial() const;

    int m_iMailBoxTab = kNoTab;
    int m_iSendTab = kNoTab;
    std::uint32_t m_uiAbility = 0;
    unsigned int m_uiPage = 0;
    unsigned int m_uiPageCount = 0;
    bool m_bAway = false;
    float m_fReloadWait = 0.0f;
    // Kept apart from the text in m_pTargetName. The send button reads the input box, not this
    // string.
    std::wstring m_wstrTargetName;
    unsigned int m_uiDays = kMostDays;
    unsigned int m_uiFee = kPlainFee;
    // An amount without a direction; m_pAttachSend and m_pAttachReq tell whether it is given or
    // asked.
    std::uint32_t m_uiKolda = 0;
    std::uint32_t m_hItem = kNoItem;
    // Container and slot the item came from. They are needed again on detaching, to tell the bag
    // which place to release.
    std::uint8_t m_byItemPlace = 0;
    std::uint8_t m_byItemPos = 0;
    // False when the attached item has no item table entry; the tooltip and the confirmation text
    // then avoid its details.
    bool m_bItemIdentified = true;
    bool m_bHover = false;
    // Lights the amount area while bag money is being carried and sending is chosen.
    bool m_bKoldaDropEffect = false;
    CSurfaceGui m_surFocus;
    CSurfaceGui m_surKoldaEffect;
    CSurfaceGui m_surAttachDisable;

    std::array<CMailSlotGui*, kRows> m_apRows{};
    std::unique_ptr<CRegularSlotGui> m_pAttachSlot;
    std::unique_ptr<CMailBuzonMovil> m_pTouch;
    // The controls are found by name in the dialog and are null until the matching create step has
    // run. These are plain pointers that this class does not delete in the send page code.
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CTabButton* m_pTabs = nullptr;
    gui::CComponent* m_pMailBox = nullptr;
    gui::CComponent* m_pSendMail = nullptr;
    gui::CButton* m_pAway = nullptr;
    gui::CButton* m_pPrev = nullptr;
    gui::CButton* m_pNext = nullptr;
    gui::CStaticBox* m_pPage = nullptr;
    gui::CButton* m_pReload = nullptr;
    gui::CButton* m_pDelete = nullptr;
    gui::CComponent* m_pEmptyPanel = nullptr;
    gui::CStaticBox* m_pEmptyText = nullptr;
    gui::CInputBox* m_pTargetName = nullptr;
    gui::CInputBox* m_pContent = nullptr;
    gui::CStaticBox* m_pCounter = nullptr;
    gui::CStaticBox* m_pDay = nullptr;
    gui::CButton* m_pUpDay = nullptr;
    gui::CButton* m_pDownDay = nullptr;
    gui::CComponent* m_pAttach = nullptr;
    gui::CComponent* m_pAttachItem = nullptr;
    gui::CStaticBox* m_pAttachMessage = nullptr;
    gui::CButton* m_pAttachSend = nullptr;
    gui::CButton* m_pAttachReq = nullptr;
    gui::CButton* m_pAttachKolda = nullptr;
    gui::CStaticBox* m_pAttachKoldaText = nullptr;
    gui::CButton* m_pSend = nullptr;
    gui::CButton* m_pClear = nullptr;
    gui::CComboBox* m_pFriendList = nullptr;
    // Holds what each Connect call returns, so the connections made for the send page are kept
    // together in one place.
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
