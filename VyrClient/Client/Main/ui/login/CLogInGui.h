// The login screen: account and password boxes and the login button, following
// the login stage's states with its status line; the desktop layout of the
// script pages under a touch layout made in code (panel, title, logo, status).
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <string>
#include <vector>

namespace gui {
// Forward declarations are enough here because these classes appear only as pointers and
// parameters. CSlot and CSurfaceGui are held by value further down, so their headers are included
// instead.
class CButton;
class CComponent;
class CFlash;
class CInputBox;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui

// CLogInGuiGroup makes this dialog last, and only after the logo and contract dialogs succeeded.
// If it fails, those two stay until the group's Destroy.
class CLogInGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    // Stands in the password box for a saved session; never sent.
    static constexpr const wchar_t* kPlaceholder = L"***********";

    explicit CLogInGui(const char* name);
    ~CLogInGui() override;

    int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void ClickedLoginButton(gui::CComponent* component);
    void ClickedGamePolicyButton(gui::CComponent* component);
    void ClickedCinemaButton(gui::CComponent* component);
    void ClickedCreditButton(gui::CComponent* component);
    // Has an empty body, so a click connected to it has no effect in this class.
    void ClickedNewAccountButton(gui::CComponent* component) {}
    void ClickedExitButton(gui::CComponent* component);
    void OnCreditPaintEnd(gui::CComponent* component);
    int KeyboardDownHandler(unsigned long key);
    int CallBackMoviePlayStop();
    void Update(float fElapsed) override;
    void PressEnder_in_AccountBox();
    void PressEnder_in_PasswarsBox();
    int TabButtonHandle();
    void OnFocoClaveMovil();
    void LogInStageEnterEventHandler(RWS::CMsg& msg);
    void LocateComponent(int width, int height);
    void LocateMovil(int width, int height);
    void CrearMovil();
    void OnPaint();
    void OnMove(int x, int y) {}

    // These getters hand out the raw member pointers, which are null until the widget is stored. A
    // caller that may run before that has to test for null.
    gui::CInputBox* GetAccountBox() const { return m_pAccount; }
    gui::CInputBox* GetPasswordBox() const { return m_pPassword; }
    gui::CButton* GetLoginButton() const { return m_pLoginButton; }
    gui::CStaticBox* GetStatusLine() const { return m_pStatus; }
    gui::CStaticBox* GetVersionLine() const { return m_pVersion; }
    gui::CPanel* GetLoginPanel() const { return m_pLoginPanel; }
    gui::CPanel* GetLogoPanel() const { return m_pLogoPanel; }
    gui::CPanel* GetArtPanel() const { return m_pArt; }
    bool IsSessionFilled() const { return m_bSessionFilled; }

private:
    // The handler must be a member of this class that takes the clicked component, which is the
    // shape of the Clicked methods above. The int and no-argument handlers do not fit it.
    gui::CButton* SetUpButton(const char* name, const char* text, void (CLogInGui::*handler)(gui::CComponent*));
    void ApplySavedSession(bool moveFocus);
    void ShowStatus(const std::wstring& text);
    void ClearPassword();
    void CreateArt();
    void LocateDesktop(int width, int height);

    gui::CComponent* m_pParent = nullptr;
    gui::CFlash* m_pBackground = nullptr;
    gui::CFlash* m_pCredit = nullptr;
    void* m_pKeyDownLink = nullptr;
    // GetLoginButton returns m_pLoginButton, not this field, so code outside the class does not
    // get this pointer from it.
    gui::CButton* m_pDesktopLogin = nullptr;
    gui::CButton* m_pLoginButton = nullptr;
    gui::CInputBox* m_pAccount = nullptr;
    gui::CInputBox* m_pPassword = nullptr;
    gui::CStaticBox* m_pAccountLabel = nullptr;
    gui::CStaticBox* m_pPasswordLabel = nullptr;
    gui::CStaticBox* m_pVersion = nullptr;
    gui::CStaticBox* m_pBlank = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pStatus = nullptr;
    gui::CPanel* m_pArt = nullptr;
    gui::CPanel* m_pLogoPanel = nullptr;
    gui::CPanel* m_pLoginPanel = nullptr;
    gui::CPanel* m_pAccountBack = nullptr;
    gui::CPanel* m_pPasswordBack = nullptr;
    std::vector<gui::CButton*> m_vecDesktopButtons;
    // Slots are stored by value, so clearing or destroying the vector destroys them. The widgets
    // above are only pointed to.
    std::vector<gui::CSlot> m_vecSlots;
    // The image textures the screen loaded, released with it.
    std::vector<gui::CTexture*> m_vecTextures;
    bool m_bSessionFilled = false;
    bool m_bRelocating = false;
    CSurfaceGui m_surInputBack;
    CSurfaceGui m_surUnderLine;
    // The art and logo sizes are zero until stored, so code that divides by one of them, for an
    // aspect ratio for example, has to test it first.
    int m_iArtWidth = 0;
    int m_iArtHeight = 0;
    int m_iLogoWidth = 0;
    int m_iLogoHeight = 0;
    bool m_bLinked = false;
};
