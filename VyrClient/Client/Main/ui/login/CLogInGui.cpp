// The login screen. The login request is sent once, and the login state moves
// to "request sent" only when the request was queued; the typed password leaves
// the box and the global object as soon as the request holds its digest.
#include "VyrClient/Client/Main/ui/login/CLogInGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/logic/VyrOptionMovie.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/shell/CMoviePlayer.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/shell/stage/CLogInStageState.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "core/QelUtil.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurface.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTextureManager.h"
#include "port/basics/VyrExit.h"
#include "presentation/core/QelPLEvent.h"
#include "sound/QelSoundEventGenerator.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace cloginui_detail {

constexpr unsigned int kCentred = 0x08;
constexpr unsigned int kRight = 0x10;
// The touch panel's children are placed by fixed offsets from its corner: the 480-wide fields and
// button start 40 in, leaving 40 on the right (40 + 480 + 40 = 560), and the 30-high status line
// at 386 ends at 416, inside 430. A change of either size needs the offsets in LocateMovil changed
// with it.
constexpr int kPanelWidth = 560;
constexpr int kPanelHeight = 430;

// The font calls here are given a non-const char*, hence the cast. The pointer is to a string
// literal, so nothing may write through it.
char* Font()
{
    return const_cast<char*>("Default");
}

gui::CSurfaceManager* Surfaces()
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager();
}

constexpr int kMusicMainTheme = 10;
constexpr int kMusicStop = 13;
constexpr unsigned int kOptionContract = 10001;

// An image surface of the given size, or a flat colour when the image cannot be
// loaded; the screen keeps the textures it loaded to release them.
gui::CSurface ImageOrFlat(std::vector<gui::CTexture*>& owned, const char* image, int width, int height, std::uint8_t r,
                          std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    gui::CSurface s = GuiTextura(image, r, g, b, a, width, height);
    // A flat colour brings no texture, so there is nothing to keep. An image asked for twice, such
    // as the field background, is entered twice, and Destroy calls DeleteTexture once per entry.
    if (s.m_pTexture)
        owned.push_back(s.m_pTexture);
    return s;
}

// The whole image of a file with its own size; no surface when it cannot be loaded.
gui::CSurface ImageOfFile(std::vector<gui::CTexture*>& owned, const std::string& file)
{
    gui::CSurface s = Surfaces()->CreateSurface(file);
    if (s.m_pTexture)
        owned.push_back(s.m_pTexture);
    return s;
}

// Makes a disabled text box under the given parent. The caller keeps the raw pointer: the boxes
// made here end up in members that Destroy deletes itself, apart from the components of the form
// file.
gui::CStaticBox* MakeBox(gui::CComponent* parent, const CRectangle& rect, unsigned int style, int font,
                         unsigned int colour)
{
    auto* box = new gui::CStaticBox(rect, parent, Surfaces(), style, 0);
    box->CreateFontStd(Font(), font, 0);
    box->SetTextColor(colour, 1);
    box->Enable(false);
    return box;
}

// Deletes from left to right and nulls each pointer. Deleting null does nothing, so this also
// works when Create stopped before the boxes were made, and the nulls let MoveTo and LocateMovil
// skip what is gone.
template <class... T>
void DeleteAndClear(T*&... components)
{
    ((delete components, components = nullptr), ...);
}

// Accepts null because the layouts look components up by name, and the form may lack some of them.
void MoveTo(gui::CComponent* c, int x, int y)
{
    if (c)
        c->SetPosition(x, y);
}

// The terms version the player accepted last.
int AcceptedContractVersion()
{
    return GetQelStorageManager()->GetIntData(kOptionContract);
}

} // namespace cloginui_detail

using namespace cloginui_detail;

CLogInGui::CLogInGui(const char* name) : CQelPLGui(name) {}

CLogInGui::~CLogInGui() = default;

// Styles a button of the form and connects its click. It returns null when the name is missing or
// is not a button, so callers can go on without it. A null handler leaves the button styled but
// unconnected.
gui::CButton* CLogInGui::SetUpButton(const char* name, const char* text, void (CLogInGui::*handler)(gui::CComponent*))
{
    auto* button = dynamic_cast<gui::CButton*>(GetComponent(name));
    if (!button)
        return nullptr;
    button->SetTextFont(Font(), 105, 0);
    button->SetTextFocusColor(0xFFFFFF);
    button->SetTextDownColor(0xC1C1C1);
    button->SetText(DisplayString(text));
    if (handler)
        m_vecSlots.push_back(button->SigClicked().Connect(this, handler));
    return button;
}

int CLogInGui::Create()
{
    if (!CQelPLGui::Create("gui\\Login.rsr", "gui\\Login.srf", "gui\\Login.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pParent = GetComponent("frmParent");
    m_pAccount = dynamic_cast<gui::CInputBox*>(GetComponent("AccountInput"));
    m_pPassword = dynamic_cast<gui::CInputBox*>(GetComponent("PasswardInput"));
    // These four are used without null checks in the rest of the class, so Create fails here
    // without them. The movies and buttons of the form are optional and are tested at each use.
    if (!m_pRoot || !m_pParent || !m_pAccount || !m_pPassword)
        return 0;
    m_pBackground = dynamic_cast<gui::CFlash*>(GetComponent("flaBackground"));
    m_pCredit = dynamic_cast<gui::CFlash*>(GetComponent("flaCredit"));
    if (m_pCredit)
        m_pCredit->Show(false);
    using Handler = void (CLogInGui::*)(gui::CComponent*);
    const struct {
        const char* name;
        const char* key;
        Handler handler;
    } buttons[] = {{"CinemaButton", "DST_LOGIN_PLAY_MOVIE", &CLogInGui::ClickedCinemaButton},
                   {"CreditButton", "DST_LOGIN_CREDIT", &CLogInGui::ClickedCreditButton},
                   {"NewAccountButton", "DST_LOGIN_NEW_ACCOUNT", &CLogInGui::ClickedNewAccountButton},
                   {"ExitButton", "DST_LOBBY_EXIT", &CLogInGui::ClickedExitButton}};
    // Only the buttons found go into the list, which CrearMovil walks later to hide all but the
    // exit button.
    for (const auto& b : buttons)
        if (gui::CButton* button = SetUpButton(b.name, b.key, b.handler))
            m_vecDesktopButtons.push_back(button);
    if (gui::CButton* policy =
            SetUpButton("GamePolicyButton", "DST_LOGIN_CONTRACT", &CLogInGui::ClickedGamePolicyButton))
        m_vecDesktopButtons.push_back(policy);
    // No handler on purpose: CrearMovil hides this button, and the click that logs in is connected
    // to m_pLoginButton instead.
    m_pDesktopLogin = SetUpButton("LoginButton", "DST_LOGIN", nullptr);
    m_surInputBack.SetSurface(Surfaces()->GetSurface("Login.srf", "srfInputDialogBack"));
    m_surUnderLine.SetSurface(Surfaces()->GetSurface("Login.srf", "underLine"));
    // The coordinates of this box and the ones below are provisional; LocateComponent moves them
    // before Create returns.
    m_pAccountLabel = MakeBox(m_pParent, CRectangle(417, 588, 477, 618), kCentred, 90, 0xFFFFFF);
    m_pAccountLabel->SetText(DisplayString("DST_LOGIN_ID"));
    m_pPasswordLabel = MakeBox(m_pParent, CRectangle(417, 616, 477, 646), kCentred, 90, 0xFFFFFF);
    m_pPasswordLabel->SetText(DisplayString("DST_LOGIN_PASSWARD"));
    m_pBlank = MakeBox(m_pParent, CRectangle(773, 436, 993, 466), kCentred, 90, 0xFFFFFF);
    char version[51];
    // The same pair, 1 and 20, goes out with the login request in ClickedLoginButton, so the text
    // shown and the numbers sent have to change together. The result is "Ver 1.20".
    std::snprintf(version, sizeof version, "Ver %d.%d", 1, 20);
    m_pVersion = MakeBox(m_pParent, CRectangle(920, 750, 1020, 770), kRight, 90, 0x000000);
    m_pVersion->SetText(version);
    for (gui::CInputBox* box : {m_pAccount, m_pPassword}) {
        box->SetCaretSize(2, 12);
        // Sixteen characters plus the terminator fill the 17-unit buffers used for the saved user
        // and for the copies in the global object.
        box->SetMaxLength(16);
        box->SetAutoCorrect(0);
    }
    m_pPassword->SetPasswordMode(1);
    m_vecSlots.push_back(m_pAccount->SigReturnPressed().Connect(this, &CLogInGui::PressEnder_in_AccountBox));
    m_vecSlots.push_back(m_pPassword->SigReturnPressed().Connect(this, &CLogInGui::PressEnder_in_PasswarsBox));
    // Must come after the labels, the blank box and the version box, which it restyles or hides,
    // and before LocateComponent, because LocateMovil does nothing until the login panel exists.
    CrearMovil();
    LocateComponent(Vyr_ClientWidth(), Vyr_ClientHeight());
    // Connected after the first layout, so that placing the root for the first time does not call
    // OnMove.
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CLogInGui::OnMove));
    if (m_pBackground)
        m_vecSlots.push_back(m_pBackground->SigPaint().Connect(this, &CLogInGui::OnPaint));
    if (m_pCredit)
        m_vecSlots.push_back(m_pCredit->SigMovieEnd().Connect(this, &CLogInGui::OnCreditPaintEnd));
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    // The returned link is kept because Destroy needs it to take the handler off again.
    m_pKeyDownLink = CInputHandler::GetInstance()->LinkKeyDown(this, &CLogInGui::KeyboardDownHandler);
    if (CInputActionMap* actions = CInputActionMap::GetInstance()) {
        // The action map is switched off while this screen exists; Destroy switches it on again
        // and removes the Tab link.
        actions->SetActive(0);
        actions->LinkTabKey(this, &CLogInGui::TabButtonHandle);
    }
    LinkMsg(g_EventLoginGuiEnable, nullptr, 0x8000);
    LinkMsg(g_EventLogInStageStateEnter, nullptr, 0x8000);
    LinkMsg(g_EventLogInStageStateExit, nullptr, 0x8000);
    LinkMsg(g_EventLogInStageTimeOut, nullptr, 0x8000);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    // Tells Destroy that the five messages are linked. When Create returned early the flag is
    // still false and no unlinking is tried.
    m_bLinked = true;
    // The screen starts hidden; entering LOGIN_STATE_SERVER_CONNECT shows it.
    Show(false);
    return 1;
}

// Makes the full-screen art panel, trying a login background first and a loading picture second.
// The panel is created even when no picture is found, since CrearMovil lowers it without a null
// check; the art size then stays at zero or is set to it, which keeps the background movie
// visible.
void CLogInGui::CreateArt()
{
    m_pArt = new gui::CPanel(CRectangle(0, 0, 1, 1), m_pParent, Surfaces());
    std::string name = GuiArteAlAzar("qirna_login_fondo");
    if (name.empty())
        name = GuiArteAlAzar("qirna_loading_");
    if (name.empty())
        return;
    gui::CSurface art = ImageOfFile(m_vecTextures, name);
    m_iArtWidth = art.m_pTexture ? art.m_BaseShot.rtRect.GetWidth() : 0;
    m_iArtHeight = art.m_pTexture ? art.m_BaseShot.rtRect.GetHeight() : 0;
    if (m_iArtWidth >= 1 && m_iArtHeight >= 1)
        m_pArt->AddSurface(art);
}

// Builds the touch layout over the desktop form: it adds the art, logo, panel, field backs and a
// login button, and enlarges the form's own input boxes and labels instead of making new ones.
// Sizes are set here, while most positions are left at zero for LocateMovil to fill in.
void CLogInGui::CrearMovil()
{
    CreateArt();
    gui::CSurface logo = ImageOfFile(m_vecTextures, "qirna_login_logo.png");
    m_iLogoWidth = logo.m_pTexture ? logo.m_BaseShot.rtRect.GetWidth() : 0;
    m_iLogoHeight = logo.m_pTexture ? logo.m_BaseShot.rtRect.GetHeight() : 0;
    m_pLogoPanel = new gui::CPanel(CRectangle(0, 0, 1, 1), m_pParent, Surfaces());
    if (m_iLogoWidth >= 1 && m_iLogoHeight >= 1)
        m_pLogoPanel->AddSurface(logo);
    m_pLoginPanel =
        new gui::CPanel(CRectangle(0, 0, kPanelWidth, kPanelHeight), m_pParent, Surfaces(),
                        ImageOrFlat(m_vecTextures, "qirna_login_panel.png", kPanelWidth, kPanelHeight, 0, 0, 0, 190));
    m_pAccountBack = new gui::CPanel(CRectangle(0, 0, 480, 64), m_pParent, Surfaces(),
                                     ImageOrFlat(m_vecTextures, "qirna_login_campo.png", 480, 64, 255, 255, 255, 240));
    m_pPasswordBack = new gui::CPanel(CRectangle(0, 0, 480, 64), m_pParent, Surfaces(),
                                      ImageOrFlat(m_vecTextures, "qirna_login_campo.png", 480, 64, 255, 255, 255, 240));
    // The order sets the stacking: each panel goes under those lowered before it, so the art ends
    // at the bottom, then the logo, the login panel and the field backs. Reversing the list would
    // put the art over the rest.
    for (gui::CPanel* panel : {m_pPasswordBack, m_pAccountBack, m_pLoginPanel, m_pLogoPanel, m_pArt}) {
        panel->Lower();
        panel->Enable(false);
    }
    m_pTitle = MakeBox(m_pParent, CRectangle(0, 0, kPanelWidth, 50), kCentred, 230, 0x32AAFF);
    // With a logo the title only has to say what the panel is for; without one it carries the
    // game's name.
    m_pTitle->SetText(m_iLogoWidth > 0 ? L"Iniciar sesi\u00F3n" : L"VYR Aurelon");
    m_pStatus = MakeBox(m_pParent, CRectangle(0, 0, kPanelWidth, 30), kCentred, 140, 0xEBE6E6);
    m_pStatus->Show(false);
    for (gui::CStaticBox* label : {m_pAccountLabel, m_pPasswordLabel}) {
        label->SetSize(480, 30);
        label->CreateFontStd(Font(), 145, 0);
        label->SetTextColor(0xFFFFFF, 1);
    }
    m_pAccountLabel->SetText(DisplayString("DST_LOGIN_ID"));
    m_pPasswordLabel->SetText(DisplayString("DST_LOGIN_PASSWARD"));
    for (gui::CInputBox* box : {m_pAccount, m_pPassword}) {
        // The box sits inside its 480 by 64 back: 16 free on the left and right (16 + 448 + 16)
        // and 10 above and below (10 + 44 + 10). LocateMovil uses the same margins.
        box->SetSize(448, 44);
        box->SetFont(Font(), 200);
        box->SetTextColor(0x1E1919);
        box->SetCaretSize(2, 32);
    }
    m_vecSlots.push_back(m_pPassword->SigGotFocus().Connect(this, &CLogInGui::OnFocoClaveMovil));
    m_pLoginButton = new gui::CButton(CRectangle(0, 0, 480, 76), L"", m_pParent, Surfaces(), false);
    m_pLoginButton->AddSurfaceUp(ImageOrFlat(m_vecTextures, "qirna_login_boton.png", 480, 76, 255, 140, 20, 255));
    m_pLoginButton->AddSurfaceDown(
        ImageOrFlat(m_vecTextures, "qirna_login_boton_abajo.png", 480, 76, 200, 100, 10, 255));
    m_pLoginButton->AddSurfaceDisabled(
        ImageOrFlat(m_vecTextures, "qirna_login_boton_off.png", 480, 76, 110, 110, 110, 255));
    m_pLoginButton->AddSurfaceFocus(ImageOrFlat(m_vecTextures, "qirna_login_boton.png", 480, 76, 255, 175, 70, 255));
    m_pLoginButton->SetTextFont(Font(), 230, 0);
    m_pLoginButton->SetTextUpColor(0xFFFFFF);
    m_pLoginButton->SetTextDownColor(0xFFFFFF);
    m_pLoginButton->SetTextFocusColor(0xFFFFFF);
    m_pLoginButton->SetTextDisableColor(0xDCDCDC);
    m_pLoginButton->SetTextDownCoordDiff(0, 2);
    m_pLoginButton->SetText(DisplayString("DST_LOGIN"));
    if (m_pDesktopLogin)
        m_pDesktopLogin->Show(false);
    m_vecSlots.push_back(m_pLoginButton->SigClicked().Connect(this, &CLogInGui::ClickedLoginButton));
    // The exit button is spared because it keeps a use on the touch layout. The comparison is by
    // pointer with the component the form returns for that name.
    for (gui::CButton* b : m_vecDesktopButtons)
        if (b != GetComponent("ExitButton"))
            b->Show(false);
    m_pBlank->Show(false);
    // The movie gives way only to a picture that really loaded; otherwise it remains the backdrop.
    if (m_pBackground && m_iArtWidth >= 1)
        m_pBackground->Show(false);
    m_pVersion->SetTextColor(0xFFFFFF, 1);
    // Needs both input boxes ready. Focus is left alone because the screen is not shown yet.
    ApplySavedSession(false);
}

// Lays out the whole screen for a client size, from Create and again on each resize message. The
// desktop pass runs first and the touch pass second, so the input boxes and labels that both of
// them move end at their touch positions.
void CLogInGui::LocateComponent(int w, int h)
{
    for (gui::CComponent* c : {m_pRoot, m_pParent, GetComponent("flaBackground"), GetComponent("flaCredit")})
        if (c)
            c->SetPosition(CRectangle(0, 0, w, h));
    LocateDesktop(w, h);
    LocateMovil(w, h);
    // Moving focus away and back makes the focused box take focus anew at its new place. For the
    // password box that raises its focus signal, and without this flag OnFocoClaveMovil would wipe
    // the saved-session placeholder on every resize.
    m_bRelocating = true;
    gui::CGUIManager* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    if (root && IsShow()) {
        if (root->GetFocus() == m_pAccount) {
            m_pPassword->SetFocus();
            m_pAccount->SetFocus();
        } else if (root->GetFocus() == m_pPassword) {
            m_pAccount->SetFocus();
            m_pPassword->SetFocus();
        }
    }
    m_bRelocating = false;
}

// Anchors the desktop controls to the bottom and right edges, keeping the left edge the form gave
// the cinema button for the whole column. At 1024 by 768 the column tops are 572, 612, 652 and
// 698, and the exit button goes to 848, 652.
void CLogInGui::LocateDesktop(int w, int h)
{
    gui::CComponent* cinema = GetComponent("CinemaButton");
    const int left = cinema ? cinema->GetPosition().left : 0;
    const struct {
        const char* name;
        int top;
    } column[] = {{"CinemaButton", h - 196},
                  {"CreditButton", h - 156},
                  {"GamePolicyButton", h - 116},
                  {"NewAccountButton", h - 70}};
    for (const auto& b : column)
        MoveTo(GetComponent(b.name), left, b.top);
    MoveTo(GetComponent("ExitButton"), w - 176, h - 116);
    m_surInputBack.SetPosition(w / 2 - m_surInputBack.GetWidth() / 2, h - 194);
    // Read after the backdrop has moved, because the login button, labels and boxes are placed
    // relative to its new corner.
    const CRectangle back = m_surInputBack.GetRect();
    MoveTo(m_pDesktopLogin, back.left + 39, back.top + 83);
    MoveTo(m_pAccountLabel, back.left + 16, back.top + 20);
    MoveTo(m_pPasswordLabel, back.left + 16, back.top + 49);
    MoveTo(m_pAccount, back.left + 91, back.top + 28);
    MoveTo(m_pPassword, back.left + 91, back.top + 59);
    MoveTo(m_pBlank, w - 251, h - 332);
    MoveTo(m_pVersion, w - 104, h - 18);
    m_surUnderLine.SetPosition(w - 251, h - 311);
}

// Places the touch controls. Without a logo the panel is centred: at 1280 by 720, x is 360 and y
// is 145. With a logo the panel moves right, to x = 1280 - 80 - 560 = 640, and the logo gets the
// 600 to its left. An 800 by 400 logo is then scaled to 600 by 300 and put at 20, 210, ending at
// 620, clear of the panel.
void CLogInGui::LocateMovil(int w, int h)
{
    if (!m_pLoginPanel)
        return;
    GuiArteCubrir(m_pArt, m_iArtWidth, m_iArtHeight, w, h);
    GuiPanelRect(m_pArt, 0, 0, w, h);
    int x = (w - kPanelWidth) / 2;
    if (m_iLogoWidth > 0) {
        x = w - w / 16 - kPanelWidth;
        const int room = x - w / 32;
        int lw = m_iLogoWidth, lh = m_iLogoHeight;
        // Departure [login-logo-never-negative]: a screen too narrow to leave the logo any room beside the
        // panel keeps the logo's own size, where the scaling would give it a negative width and height.
        if (lw > room && room > 0) {
            // The height is computed first because it needs the width before scaling; swapping the
            // two lines would leave the height unscaled.
            lh = lh * room / lw;
            lw = room;
        }
        GuiPanelRect(m_pLogoPanel, (room - lw) / 2 + w / 64, (h - lh) / 2, lw, lh);
    }
    const int y = (h - kPanelHeight) / 2;
    GuiPanelRect(m_pLoginPanel, x, y, kPanelWidth, kPanelHeight);
    MoveTo(m_pTitle, x, y + 20);
    MoveTo(m_pAccountLabel, x + 44, y + 76);
    GuiPanelRect(m_pAccountBack, x + 40, y + 106, 480, 64);
    MoveTo(m_pAccount, x + 56, y + 116);
    MoveTo(m_pPasswordLabel, x + 44, y + 180);
    GuiPanelRect(m_pPasswordBack, x + 40, y + 210, 480, 64);
    MoveTo(m_pPassword, x + 56, y + 220);
    MoveTo(m_pLoginButton, x + 40, y + 300);
    MoveTo(m_pStatus, x, y + 386);
}

// Undoes Create and also copes with one that stopped halfway. The panels and boxes made with new
// go first, then the textures their surfaces draw, then the links to outside objects. The form's
// own components go last through DestroyComponents, so their pointers are only nulled here and not
// deleted.
void CLogInGui::Destroy()
{
    DeleteAndClear(m_pAccountLabel, m_pPasswordLabel, m_pBlank, m_pVersion, m_pTitle, m_pStatus, m_pLogoPanel,
                   m_pLoginButton, m_pAccountBack, m_pPasswordBack, m_pLoginPanel, m_pArt);
    for (gui::CTexture* texture : m_vecTextures)
        gui::g_TextureMgr.DeleteTexture(texture);
    m_vecTextures.clear();
    m_vecSlots.clear();
    CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
    if (CInputActionMap* actions = CInputActionMap::GetInstance()) {
        actions->SetActive(1);
        actions->UnLinkTabKey();
    }
    if (m_pKeyDownLink) {
        CInputHandler::GetInstance()->UnLinkKeyDown(m_pKeyDownLink);
        m_pKeyDownLink = nullptr;
    }
    for (gui::CFlash* movie : {m_pBackground, m_pCredit})
        if (movie)
            movie->Unload();
    if (m_bLinked) {
        UnLinkMsg(g_EventLoginGuiEnable);
        UnLinkMsg(g_EventLogInStageStateEnter);
        UnLinkMsg(g_EventLogInStageStateExit);
        UnLinkMsg(g_EventLogInStageTimeOut);
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    DestroyComponents();
    CQelPLGui::Destroy();
    m_pAccount = m_pPassword = nullptr;
    m_pDesktopLogin = nullptr;
    m_pBackground = m_pCredit = nullptr;
    m_vecDesktopButtons.clear();
}

// The flag goes down with the text: it means that the box holds the placeholder and not a typed
// password.
void CLogInGui::ClearPassword()
{
    m_pPassword->Clear();
    m_bSessionFilled = false;
}

// Brings the boxes in line with the saved session. With a session and an empty password box it
// fills in the user and a placeholder; with a session and a password already typed it leaves the
// text alone; with no session it removes a placeholder left from before. When the placeholder is
// already in, nothing changes, not even the focus.
void CLogInGui::ApplySavedSession(bool moveFocus)
{
    wchar_t user[17] = {};
    const bool session = VyrSesion_Usuario(user, 17);
    const bool passwordEmpty = !m_pPassword->GetText() || !*m_pPassword->GetText();
    if (session && !m_bSessionFilled && passwordEmpty) {
        m_pAccount->SetText(user);
        m_pPassword->SetText(kPlaceholder);
        m_bSessionFilled = true;
    } else if (session && !m_bSessionFilled) {
        if (moveFocus)
            m_pAccount->SetFocus();
    } else if (!session) {
        if (m_bSessionFilled)
            ClearPassword();
        if (moveFocus)
            m_pAccount->SetFocus();
    }
}

void CLogInGui::ShowStatus(const std::wstring& text)
{
    m_pStatus->SetText(text.c_str());
    m_pStatus->Show(true);
}

// Runs the login attempt in order: reconnect after a failed connection, then the saved session,
// then the typed account and password. Each early return leaves the state to the branch that took
// it, so LOGIN_STATE_LOGIN_REQ is set here only after a typed login was queued.
void CLogInGui::ClickedLoginButton(gui::CComponent*)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CLogInStageState* machine = CLogInStageState::GetInstance();
    if (!global || !machine)
        return;
    // Departure [login-connect-fail-retry]: after a failed connection the button starts a new one, so the
    // player is not left on a screen that can no longer log in.
    if (machine->GetCurrentState() == LOGIN_STATE_SERVER_CONNECT_FAIL) {
        machine->ChangeState(LOGIN_STATE_SERVER_CONNECT);
        return;
    }
    if (m_bSessionFilled) {
        wchar_t user[17] = {};
        // The token is tried only while the account box still names the saved user. If the name
        // was edited or the attempt is refused, the placeholder is removed, so the password read
        // below is empty and the player is asked for one instead of the placeholder being sent.
        if (VyrSesion_Usuario(user, 17) && std::wcscmp(user, m_pAccount->GetText()) == 0 && VyrSesion_IntentarToken())
            return;
        ClearPassword();
    }
    const std::wstring account = m_pAccount->GetText() ? m_pAccount->GetText() : L"";
    std::wstring password = m_pPassword->GetText() ? m_pPassword->GetText() : L"";
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    if (account.empty()) {
        alarms->AlarmMessage("DST_INPUT_YOUR_ID");
        return;
    }
    if (password.empty()) {
        alarms->AlarmMessage("DST_INPUT_YOUR_PASSWORD");
        return;
    }
    // Filled before the terms are checked, because the login stage sends from these copies when
    // the terms come first.
    std::swprintf(global->m_wchUserId, 17, L"%ls", account.c_str());
    std::swprintf(global->m_wchPassword, 17, L"%ls", password.c_str());
    const unsigned char* mac = GetSystemMacAddress();
    if (!mac) {
        alarms->AlarmMessage(L"Fail read MAC address", 2, "", 0, 0, 0.0f, nullptr, nullptr);
        return;
    }
    // The terms are shown when they have not been accepted in the global object and the stored
    // version differs from the current one: stored 3 and current 4 shows them, stored 4 goes
    // straight on. This return skips the wiping below, since the stage still needs the password.
    if (!global->IsAcceptGameContract() && global->GetContractVerstion() != AcceptedContractVersion()) {
        // The login stage sends the request from the global object once the terms are accepted.
        machine->ChangeState(LOGIN_STATE_CONTRACT);
        return;
    }
    CLoginPacketGenerator* login = global->GetLoginPacketGenerator();
    const bool queued =
        login && login->SendLonInReq(account.c_str(), password.c_str(), 1, 20, mac) == ESendResult::Sent;
    // Overwrites the local copy in place, then the box and the global copy. It runs before the
    // result is looked at, so after a failed send the player types the password again while the
    // account name stays.
    password.assign(password.size(), L'\0');
    m_pPassword->Clear();
    std::wmemset(global->m_wchPassword, 0, std::size(global->m_wchPassword));
    // Departure [login-request-unsent-said]: a request the connection did not take is told to the player and
    // the state stays, instead of waiting for a reply to a request that was never sent.
    if (!queued) {
        alarms->AlarmMessage("DST_ACCOUNT_SERVER_CONNECT_FAIL");
        return;
    }
    machine->ChangeState(LOGIN_STATE_LOGIN_REQ);
}

void CLogInGui::ClickedGamePolicyButton(gui::CComponent*)
{
    CVyrEventGenerator::LoginEvent(4, 0, 0);
}

void CLogInGui::ClickedCinemaButton(gui::CComponent*)
{
    CMoviePlayer* player = CMoviePlayer::GetInstance();
    // When the movie does not start, the option, the music and the callback are left untouched.
    // Once it plays, CallBackMoviePlayStop reverses the option and brings the main theme back.
    if (!player || !player->Play("movie/opening.avi", MOVIE_SIZE_FIT))
        return;
    Logic_SetOptionMoviePlay();
    player->SetCallBack(this, &CLogInGui::CallBackMoviePlayStop);
    CQelSoundEventGenerator::SendEventMusic(kMusicStop);
}

int CLogInGui::CallBackMoviePlayStop()
{
    Logic_SetOptionMovieStop();
    CQelSoundEventGenerator::SendEventMusic(kMusicMainTheme);
    return 1;
}

void CLogInGui::OnPaint()
{
    // Departure [login-touch-no-desktop-backdrop]: with the touch panel built, the desktop input backdrop and
    // line are not drawn; they would stand over the panel in the middle of the screen.
    if (m_pLoginPanel)
        return;
    m_surInputBack.Render();
    m_surUnderLine.Render();
}

// Departure [login-exit-button-exits]: the one desktop button left on the touch layout ends the client, as
// closing the window does, instead of doing nothing.
void CLogInGui::ClickedExitButton(gui::CComponent*)
{
    VyrExit_Request(0);
}

void CLogInGui::ClickedCreditButton(gui::CComponent*)
{
    if (!m_pCredit)
        return;
    // Loaded at each click because Escape unloads the movie in KeyboardDownHandler. Hiding the
    // parent takes the login controls away until the movie ends or Escape is pressed, and both of
    // those paths show it again.
    m_pCredit->Load("VYR_Credit.swf", 0);
    m_pCredit->RestartMovie();
    m_pCredit->Show(true);
    m_pParent->Show(false);
}

void CLogInGui::OnCreditPaintEnd(gui::CComponent*)
{
    if (m_pCredit)
        m_pCredit->Show(false);
    m_pParent->Show(true);
}

namespace {

// A box over the screen takes Return and Escape before the screen does.
bool AnsweredByTheTopBox(std::uint32_t key)
{
    constexpr std::uint32_t kReturn = 13, kEscape = 27;
    CMsgBoxManager* boxes = CMsgBoxManager::GetInstance();
    if ((key != kReturn && key != kEscape) || !boxes || !boxes->IsShowMsgBox())
        return false;
    // Return answers the box with true and Escape with false. The caller then stops, so the same
    // Escape does not also close the credits.
    boxes->AnswerTopBox(key == kReturn);
    return true;
}

bool ABoxIsShown()
{
    CMsgBoxManager* boxes = CMsgBoxManager::GetInstance();
    return boxes && boxes->IsShowMsgBox();
}

} // namespace

// The argument carries a pointer, not a key code: the code is the 32-bit value it points to, and
// null is ignored. The result is 1 on every path.
int CLogInGui::KeyboardDownHandler(unsigned long key)
{
    const auto* record = reinterpret_cast<const std::uint32_t*>(key);
    if (record && AnsweredByTheTopBox(*record))
        return 1;
    if (record && *record == 27 && m_pCredit && m_pCredit->IsVisible()) {
        m_pCredit->Unload();
        m_pCredit->Show(false);
        m_pParent->Show(true);
    }
    return 1;
}

// Advances one movie at a time: while the credits are visible the background stands still, and a
// hidden screen advances neither.
void CLogInGui::Update(float fElapsed)
{
    if (!IsShow())
        return;
    if (m_pCredit && m_pCredit->IsVisible())
        m_pCredit->Update(fElapsed);
    else if (m_pBackground)
        m_pBackground->Update(fElapsed);
}

void CLogInGui::PressEnder_in_AccountBox()
{
    if (IsShow())
        m_pPassword->SetFocus();
}

void CLogInGui::PressEnder_in_PasswarsBox()
{
    // The Return that answers a box does not log in again behind it.
    if (IsShow() && !ABoxIsShown())
        ClickedLoginButton(nullptr);
}

// Swaps focus between the two input boxes. With focus anywhere else, or with the screen hidden,
// Tab does nothing here.
int CLogInGui::TabButtonHandle()
{
    gui::CGUIManager* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    if (!IsShow() || !root)
        return 1;
    if (root->GetFocus() == m_pAccount)
        m_pPassword->SetFocus();
    else if (root->GetFocus() == m_pPassword)
        m_pAccount->SetFocus();
    return 1;
}

// The placeholder is not a password that can be edited, so the box is emptied when the player
// enters it. The focus changes made by LocateComponent during a resize are exempt.
void CLogInGui::OnFocoClaveMovil()
{
    if (m_bSessionFilled && !m_bRelocating)
        ClearPassword();
}

void CLogInGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventLogInStageStateEnter) {
        LogInStageEnterEventHandler(msg);
    } else if (msg.Id == g_EventLogInStageStateExit && msg.pData) {
        const int state = static_cast<const SVyrLogInStageStateExit*>(msg.pData)->byState;
        // Leaving one of these states makes the login button clickable, while
        // LogInStageEnterEventHandler turns it off on entering the busy ones. LOGIN_STATE_CONTRACT
        // is not in this list; after it the button comes back on entering the idle or connect-fail
        // state.
        if (state == LOGIN_STATE_LOGO || state == LOGIN_STATE_LOGIN_REQ || state == LOGIN_STATE_CHAR_SERVER_CONNECT ||
            state == LOGIN_STATE_SERVER_CONNECT)
            m_pLoginButton->ClickEnable(1);
        if (state == LOGIN_STATE_SERVER_CONNECT)
            CQelSoundEventGenerator::SendEventMusic(kMusicMainTheme);
    } else if (msg.Id == g_EventResize && msg.pData) {
        const auto* size = static_cast<const SQelPLEventResize*>(msg.pData);
        LocateComponent(size->iWidth, size->iHeight);
    }
}

// Sets the button, the status line and the session text for the state being entered. States not
// listed leave all three as they were.
void CLogInGui::LogInStageEnterEventHandler(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    switch (static_cast<const SVyrLogInStageStateEnter*>(msg.pData)->byState) {
    case LOGIN_STATE_LOGO:
    case LOGIN_STATE_CONTRACT: m_pLoginButton->ClickEnable(0); break;
    case LOGIN_STATE_SERVER_CONNECT:
        CQelSoundEventGenerator::SendEventMusic(kMusicMainTheme);
        m_pLoginButton->ClickEnable(0);
        // Focus may move here because the screen is about to be shown; in the idle state below it
        // is left where the player has it.
        ApplySavedSession(true);
        ShowStatus(L"Conectando...");
        Show(true);
        break;
    case LOGIN_STATE_SERVER_CONNECT_FAIL:
        // Departure [login-connect-fail-retry]: the stage has already said which server failed, so no second
        // alarm; the button is made clickable to start a new connection.
        m_pLoginButton->ClickEnable(1);
        m_pStatus->Show(false);
        break;
    case LOGIN_STATE_IDLE:
        m_pLoginButton->ClickEnable(1);
        ApplySavedSession(false);
        m_pStatus->Show(false);
        break;
    // The three steps of a login under way share one status text, and the button stays off so that
    // a second click cannot send another request.
    case LOGIN_STATE_LOGIN_REQ:
    case LOGIN_STATE_CHAR_SERVER_CONNECT:
    case LOGIN_STATE_CHAR_SERVER_LOGIN:
        m_pLoginButton->ClickEnable(0);
        ShowStatus(std::wstring(L"Entrando como ") + (m_pAccount->GetText() ? m_pAccount->GetText() : L"") + L"...");
        break;
    default: break;
    }
}
