// The chat's mode list: each of the seven modes with the shortcut that
// picks it and a toggle for its quick button on the chat window; modes the
// avatar cannot use (guild, party, whisper until one is held) stand greyed.
// Only the chat window opens it; it keeps no settings of its own.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatReceiver.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <vector>

class CChatGui;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CChatOptionGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kModes = 7;
    static constexpr unsigned int kOnColour = 0x68FFFF;
    static constexpr unsigned int kOffColour = 0xA8A8A8;

    explicit CChatOptionGui(const char* name = "ChatOption");
    ~CChatOptionGui() override = default;

    bool Create(CChatGui* chat);
    void Destroy() override;
    int SwitchDialog(bool open);
    void EnableCatting(eChatType type, int enable);
    void HandleEvents(RWS::CMsg& msg) override;

    void OnClicked_CloseButton(gui::CComponent*);
    void OnClicked_ChatTypeButton(gui::CComponent* button);
    void OnClicked_ToggleQuickButton(gui::CComponent* toggle, bool down);
    void OnClicked_CommandButton(gui::CComponent*);

    gui::CButton* GetModeButton(int mode) const { return m_apMode[mode]; }
    gui::CButton* GetToggle(int mode) const { return m_apToggle[mode]; }
    gui::CStaticBox* GetShortcut(int mode) const { return m_apShortcut[mode]; }

private:
    template <class T>
    static int RowOf(T* const (&row)[kModes], const gui::CComponent* component);

    CChatGui* m_pChat = nullptr;
    gui::CButton* m_apMode[kModes] = {};
    gui::CButton* m_apToggle[kModes] = {};
    gui::CStaticBox* m_apShortcut[kModes] = {};
    gui::CStaticBox* m_apExplain[kModes] = {};
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CButton* m_pCommand = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
