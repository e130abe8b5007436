// The mail read window (dialog 63): one mail of the box with its sender, send
// date, days left, text and attachment, and the actions on it: take the
// attachment (or pay what it asks), reply, return, delete. The mail system's
// read notice opens it; it keeps a copy of the mail and closes itself when the
// mail goes away. Nothing is taken or deleted before the player confirms, and
// the copy changes only when the server's answer reaches the mail system.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventDef.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"
#include "gui/widgets/CFlickerEffect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMailLeerMovil;
class CKey;
class CRegularSlotGui;
namespace gui {
class CButton;
class CComponent;
class CInputBox;
class CStaticBox;
class CTabButton;
} // namespace gui

class CMailSystemReadGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_MAILSYSTEM_READ;
    static constexpr int kAttachOwner = 62;
    static constexpr std::uint32_t kNoMail = 0xFFFFFFFF;
    static constexpr int kContentMost = 128;
    static constexpr unsigned int kCategoryColour = 0x47DBFF, kTakenColour = 0x7D7D7D, kOpenColour = 0xFFFFFF;
    static constexpr float kFlickerRun = 1000.0f, kFlickerHalf = 0.5f;

    explicit CMailSystemReadGui(const char* name);
    ~CMailSystemReadGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    void Update(float elapsed) override;

    void UpdateReadMail();
    void DisplayReadMailInit();
    void DisplayReadMailBasic();
    void DisplayReadMailItem();
    void DisplayReadMailKolda();
    void DisplayReadMailKoldaReq();
    void SetReadMailLock(int locked);
    void ShowInfoWindow(int show);

    void OnClickedBtnClose(gui::CComponent*);
    void OnClickedBtnReply(gui::CComponent*);
    void OnClickedBtnReturn(gui::CComponent*);
    void OnClickedBtnDelete(gui::CComponent*);
    void OnClickedBtnAttachAction(gui::CComponent*);
    void OnMoveDlgAttachItem(int, int);
    void OnMoveDlgAttach(int, int);
    void OnMoveBtnAttachAction(int, int);
    void OnPaintDlgAttachItem();
    void OnPaintPostDlgAttach();
    void OnPaintBtnAttachAction();
    void OnMouseEnterDlgAttachItem(gui::CComponent*);
    void OnMouseLeaveDlgAttachItem(gui::CComponent*);
    void OnCaptureMouseDown(const CKey& key);

    const sMAIL_PROFILE& Mail() const { return m_sMail; }
    std::uint32_t PendingMail() const { return m_uiPendingMail; }
    std::uint32_t AbilitySnapshot() const { return m_uiAbility; }
    bool IsFlickering() const { return m_Flicker.m_nRunning != 0; }
    bool IsLockShown() const { return m_bLockShown; }
    CRegularSlotGui* AttachSlot() const { return m_pAttachSlot.get(); }
    gui::CInputBox* TargetName() const { return m_pTargetName; }
    gui::CInputBox* Content() const { return m_pContent; }
    gui::CStaticBox* DayText() const { return m_pDay; }
    gui::CStaticBox* SendDate() const { return m_pSendDate; }
    gui::CStaticBox* AttachCategory() const { return m_pAttachCategory; }
    gui::CStaticBox* AttachKolda() const { return m_pAttachKolda; }
    gui::CComponent* AttachArea() const { return m_pAttach; }
    gui::CComponent* KoldaSendIcon() const { return m_pIconKoldaSend; }
    gui::CComponent* KoldaReqIcon() const { return m_pIconKoldaReq; }
    gui::CButton* AttachAction() const { return m_pAttachAction; }
    gui::CButton* ReplyButton() const { return m_pReply; }
    gui::CButton* ReturnButton() const { return m_pReturn; }
    gui::CButton* DeleteButton() const { return m_pDelete; }
    // The touch form, restyling this window while the touch routes are on.
    CMailLeerMovil* Movil() const { return m_pTouch.get(); }

private:
    void LinkMessages(bool link);
    void Clear();
    void EmptyCopy();
    // The mail again from the mail system: shown when it is still held, else the window closes.
    void Refresh(std::uint32_t mailId);
    void SayReceived();
    void OnMsgBoxResult(int result, const char* key);
    std::wstring ItemName(int longForm) const;

    alignas(8) sMAIL_PROFILE m_sMail{};
    std::uint32_t m_uiPendingMail = kNoMail;
    std::uint32_t m_uiAbility = 0;
    bool m_bLockShown = false;
    std::unique_ptr<CRegularSlotGui> m_pAttachSlot;
    std::unique_ptr<CMailLeerMovil> m_pTouch;
    CSurfaceGui m_surGrayed;
    CSurfaceGui m_surAttachDisable;
    gui::CFlickerEffect m_Flicker;

    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CTabButton* m_pTabs = nullptr;
    gui::CStaticBox* m_pTargetNameTitle = nullptr;
    gui::CInputBox* m_pTargetName = nullptr;
    gui::CStaticBox* m_pDay = nullptr;
    gui::CComponent* m_pIconDay = nullptr;
    gui::CStaticBox* m_pSendDate = nullptr;
    gui::CStaticBox* m_pContentTitle = nullptr;
    gui::CInputBox* m_pContent = nullptr;
    gui::CComponent* m_pAttach = nullptr;
    gui::CStaticBox* m_pAttachTitle = nullptr;
    gui::CComponent* m_pAttachItem = nullptr;
    gui::CStaticBox* m_pAttachCategory = nullptr;
    gui::CStaticBox* m_pAttachKolda = nullptr;
    gui::CComponent* m_pIconKoldaSend = nullptr;
    gui::CComponent* m_pIconKoldaReq = nullptr;
    gui::CButton* m_pAttachAction = nullptr;
    gui::CStaticBox* m_pAttachMessage = nullptr;
    gui::CButton* m_pReply = nullptr;
    gui::CButton* m_pReturn = nullptr;
    gui::CButton* m_pDelete = nullptr;
    gui::CComponent* m_pLock = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
