// The chat dialog (dialog 3): the input line, the chat mode and whisper
// target, the sender, the receiver and the output windows. Its visible
// controls are the touch chat bar it builds on creation: a thin strip under
// the last lines that opens into a panel with filter tabs, channel buttons,
// the input line and its send button.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/ui/chat/CChatReceiver.h"
#include "VyrClient/Client/Main/ui/chat/CChatSender.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CChatDisplayGui;
class CChatOptionGui;
namespace gui {
class CButton;
class CComponent;
class CInputBox;
class CPanel;
class CStaticBox;
} // namespace gui

class CChatGui : public CQelPLGui, public RWS::CEventHandler, public IVyrFixedPlaceWindow
{
public:
    static constexpr int kModes = 7;
    static constexpr int kTabs = 6;
    static constexpr int kMaxInput = 256;
    static constexpr int kCollapsedWidth = 680;
    static constexpr int kCollapsedHeight = 6;
    // The open panel's least width: its seven channel buttons at 110 pixels and the tabs' row.
    static constexpr int kNarrowest = 16 + kModes * 116 + 10;
    // Beside the windows at the screen's left edge on a narrow screen: the channels' names a size smaller,
    // in buttons as narrow as the longest of them.
    static constexpr int kChannelFont = 135, kCompactChannelFont = 110;
    static constexpr int kCompactNarrowest = 16 + kModes * 104 + 10;
    static constexpr unsigned int kModeColour[kModes] = {0xFFFFFF, 0xFF9FE7, 0xFF66B3, 0x5A9CFF,
                                                         0xFFE363, 0xA9F66B, 0x47DBFF};
    static constexpr std::uint32_t kTabMask[kTabs] = {0, 71, 16, 8, 32, 1408};
    // The desktop form's mode buttons, in mode order.
    static constexpr const char* kModeButtons[kModes] = {"btnGeneral", "btnTrade",   "btnFindParty", "btnGuild",
                                                         "btnParty",   "btnWhisper", "btnShout"};
    static constexpr const char* kModePanels[kModes] = {"pnlGeneral", "pnlTrade",   "pnlFindParty", "pnlGuild",
                                                        "pnlParty",   "pnlWhisper", "pnlShout"};
    // The mode names, which the mode buttons and panels show as their tooltips.
    static constexpr const char* kModeNames[kModes] = {
        "DST_CHAT_MODE_GENERAL", "DST_CHAT_MODE_TRADE",   "DST_CHAT_MODE_FIND_PARTY", "DST_CHAT_MODE_GUILD",
        "DST_CHAT_MODE_PARTY",   "DST_CHAT_MODE_WHISPER", "DST_CHAT_MODE_SHOUT"};

    explicit CChatGui(const char* name = "ChatGui");
    ~CChatGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void SetChatType(eChatType mode, const wchar_t* whisperTarget);
    eChatType GetChatType() const { return m_eChatType; }
    const std::wstring& GetWhisperTarget() const { return m_strWhisperTarget; }
    const std::wstring& GetLastWhisperName() const { return m_strLastWhisper; }
    void SetLastRecieveWhisperName(const wchar_t* name);
    bool AddDisplayGui(unsigned char index);
    // Places the output window beside the bar again.
    void SetDismovableDisplayPositioin(int iMode);
    void FixToDefaultPlace() override { SetDismovableDisplayPositioin(0); }
    void ShowChatGui(bool) {}
    void ShowChatButton(eChatType, bool) {}

    void Option_AlwaysInput(bool on) { m_bAlwaysInput = on; }
    void Option_LockChatDisplay(bool lock);
    void Option_LessDisplayGui(unsigned char index);
    void Option_Alpha(unsigned char alpha);
    void Option_DisplayChatLogType(unsigned char window, eChatType kind, int enable);

    void OnGotFocus();
    void OnLostFocus();
    void OnInputReturn();
    void OnInputSpaceUp();
    void OnESCKeyUp();
    int ActionMapTabKey();
    int ActionMapChangeTab(unsigned int direction);

    CChatReceiver* GetReceiver() { return m_pReceiver.get(); }
    CChatOptionGui* GetOption() { return m_pOption.get(); }
    // The desktop form's mode-select and option buttons (hidden under the touch bar).
    void OnClickModeSel(gui::CComponent*);
    void OnClickOption(gui::CComponent*);
    CChatSender* GetSender() { return m_pSender.get(); }
    const std::vector<CChatDisplayGui*>& GetDisplays() const { return m_vecDisplay; }
    gui::CInputBox* GetInput() const { return m_pInput; }

    // The touch bar.
    void CrearMovil();
    void MovilExpandir();
    void MovilContraer();
    void MovilLocate();
    void MovilUbicarDisplay();
    void MovilRefrescar();
    // A click on the output window opens the bar when it is closed.
    void TouchExpandFromDisplay();
    bool IsTouchExpanded() const { return m_bTouchExpanded; }
    int GetTouchTab() const { return m_iTouchTab; }
    gui::CStaticBox* GetTouchStatus() const { return m_pTouchStatus; }
    void OnClickMovilTab(gui::CComponent* button);
    void OnClickMovilCanal(gui::CComponent* button);
    void OnClickMovilEnviar(gui::CComponent*);
    void OnClickMovilCerrar(gui::CComponent*);
    void OnClickMovilArriba(gui::CComponent*);
    void OnClickMovilAbajo(gui::CComponent*);
    void OnClickMovilFinal(gui::CComponent*);

private:
    void DestroyDisplay(CChatDisplayGui* display);
    void FocusRoot();
    // The input line's text to the sender, the line cleared; the line keeps the focus.
    void SendInputLine();
    // The mode list stands just above the dialog.
    void PlaceOption();
    // The mode shortcut the typed text starts with, applied.
    void ApplyShortcut();
    bool HasParty() const;
    bool HasGuild() const;
    void OnMove(int, int);
    void OnResize(int, int);
    void OnPaint() {}

    eChatType m_eChatType = CHAT_TYPE_GENERAL;
    std::wstring m_strWhisperTarget;
    std::wstring m_strLastWhisper;
    std::unique_ptr<CChatOptionGui> m_pOption;
    std::unique_ptr<CChatReceiver> m_pReceiver;
    std::unique_ptr<CChatSender> m_pSender;
    std::vector<CChatDisplayGui*> m_vecDisplay;
    bool m_bAlwaysInput = false;
    bool m_bLockDisplay = false;
    unsigned char m_byAlpha = 100;
    bool m_bOptionApplied = false;
    bool m_bIgnoreNextOpen = false;
    bool m_bLinked = false;

    gui::CComponent* m_pManager = nullptr;
    gui::CInputBox* m_pInput = nullptr;
    gui::CSlot m_slotGotFocus, m_slotLostFocus, m_slotReturn, m_slotSpace, m_slotEsc, m_slotMove, m_slotResize,
        m_slotPaint;
    std::vector<gui::CSlot> m_vecModeSlots;

    // The touch bar's state and parts.
    bool m_bTouchExpanded = false;
    int m_iTouchTab = 0;
    bool m_bTouchWhisperHint = false;
    int m_iTouchWidth = 0;
    bool m_bTouchCompact = false; // the open panel's channels in their narrow row
    int m_iTouchHeight = 0;
    int m_iTouchDisplayWidth = 0;
    gui::CPanel* m_pTouchBackground = nullptr;
    gui::CPanel* m_pTouchFrame = nullptr;
    gui::CPanel* m_pTouchField = nullptr;
    gui::CButton* m_apTouchTab[kTabs] = {};
    gui::CButton* m_apTouchChannel[kModes] = {};
    gui::CButton* m_pTouchSend = nullptr;
    gui::CButton* m_pTouchClose = nullptr;
    gui::CButton* m_pTouchScrollUp = nullptr;
    gui::CButton* m_pTouchScrollDown = nullptr;
    gui::CButton* m_pTouchScrollEnd = nullptr;
    gui::CPanel* m_pTouchTabMark = nullptr;
    gui::CPanel* m_pTouchChannelMark = nullptr;
    gui::CStaticBox* m_apTouchTabText[kTabs] = {};
    gui::CStaticBox* m_apTouchChannelText[kModes] = {};
    gui::CStaticBox* m_pTouchStatus = nullptr;
    std::vector<gui::CSlot> m_vecTouchSlots;
};
