// The design block is 1024 x 768, kept bottom-aligned and centred; the bars
// and the backdrop stretch over the whole screen. Clips are walked by index:
// what a clip's echo or end asks of the clip list takes effect after the walk.
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicObject.h"

#include <algorithm>
#include <cstdio>

#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicFlash.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "gui/core/CTextureManager.h"
#include "gui/core/GuiUtility.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"

// Set by CreateInstance before Create runs, and back to null if that fails.
CQelPLCinematicObject* CQelPLCinematicObject::m_pInstance = nullptr;

namespace cqelplcinematic_detail {

constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;
// Distance of the picture's left edge from the left edge of the image frame, applied again on each
// move.
constexpr int kImageShift = 456;
constexpr int kSelectCount = 4;
constexpr float kFadeSeconds = 1.0f;

int Lerp(float t, float from, float to)
{
    // Fixed to the one-second fade, so t must be in seconds; the result loses its fraction.
    return static_cast<int>(gui::GetResultLineInterpolation(t, kFadeSeconds, from, to));
}

std::list<gui::CSurface>* Surfaces(gui::CComponent* c)
{
    // Panels and dialogs keep their surfaces behind separate classes. For another type, or a null
    // component, the result is null and the callers stretch nothing.
    if (auto* panel = dynamic_cast<gui::CPanel*>(c))
        return panel->GetSurface();
    if (auto* dialog = dynamic_cast<gui::CDialog*>(c))
        return dialog->GetSurface();
    return nullptr;
}

// Every surface of the component gets the right edge and, from its top, the height.
void StretchSurfaces(gui::CComponent* c, int right, int height)
{
    if (std::list<gui::CSurface>* surfaces = Surfaces(c))
        for (gui::CSurface& s : *surfaces) {
            // The base rectangle takes the height as its bottom edge, while the drawn one keeps
            // its own top and is measured from there.
            s.m_BaseShot.rtRect.right = right;
            s.m_BaseShot.rtRect.bottom = height;
            s.m_DrawShot.rtRect.right = right;
            s.m_DrawShot.rtRect.bottom = s.m_DrawShot.rtRect.top + height;
        }
}

unsigned char FirstSurfaceAlpha(gui::CDialog* bar)
{
    std::list<gui::CSurface>* surfaces = bar ? bar->GetSurface() : nullptr;
    // A bar that is missing or has no surface counts as opaque, so a fresh skin is visible.
    return surfaces && !surfaces->empty() ? surfaces->front().m_DrawShot.uAlpha : 255;
}

void Reskin(gui::CDialog* bar, const char* first, const char* second, unsigned char alpha)
{
    if (!bar)
        return;
    // The old surfaces are dropped, and their alpha with them; the caller must read it beforehand
    // and pass it in.
    bar->GetSurface()->clear();
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    for (const char* name : {first, second}) {
        gui::CSurface s = surfaces ? surfaces->GetSurface("Cinematic.srf", name) : gui::CSurface{};
        s.m_BaseShot.uAlpha = alpha;
        s.m_DrawShot.uAlpha = alpha;
        bar->AddSurface(s);
    }
}

} // namespace cqelplcinematic_detail

int CQelPLCinematicObject::CreateInstance()
{
    if (m_pInstance)
        return 1;
    m_pInstance = new CQelPLCinematicObject();
    // The object joins the GUI manager only once complete. A failed one is destroyed, which also
    // releases what Create had already made.
    if (m_pInstance->Create()) {
        CQelPLGuiManager::GetInstance()->AddGui(m_pInstance);
        return 1;
    }
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pInstance);
    m_pInstance->Destroy();
    delete m_pInstance;
    m_pInstance = nullptr;
    return 0;
}

void CQelPLCinematicObject::DeleteInstance()
{
    if (!m_pInstance)
        return;
    // Taken off the GUI manager before it is destroyed, so that no pointer to a deleted dialog
    // remains there.
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pInstance);
    m_pInstance->Destroy();
    delete m_pInstance;
    m_pInstance = nullptr;
}

CQelPLCinematicObject::~CQelPLCinematicObject() = default;

int CQelPLCinematicObject::Create()
{
    if (!CQelPLGui::Create("gui\\Cinematic.rsr", "gui\\Cinematic.srf", "gui\\Cinematic.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CGUIManager* root = guis->GetGuiManager();
    CreateComponents(root);
    // The parts are found by the names in the form, and the casts give null for a part of the
    // wrong type. The test below therefore catches a renamed part and a changed type alike.
    m_pRoot = GetComponent("dlgMain");
    m_pImageFrame = GetComponent("frmImage");
    m_pBack = GetComponent("pnlCinematicBack");
    m_pLower = GetComponent("pnlCinematicLower");
    m_pUpper = GetComponent("pnlCinematicUpper");
    m_pStaticText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDialogText"));
    m_pHtmlText = dynamic_cast<gui::CHtmlBox*>(GetComponent("htmlDialogText"));
    m_pBalloon = GetComponent("dlgBalloon");
    m_pName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbName"));
    m_pNameBar = dynamic_cast<gui::CDialog*>(GetComponent("dlgName"));
    m_pPCDialog = GetComponent("frmPCDialog");
    m_pPCHtml = dynamic_cast<gui::CHtmlBox*>(GetComponent("htmlPCDialogText"));
    m_pPCNameBar = dynamic_cast<gui::CDialog*>(GetComponent("dlgPCName"));
    m_pPCName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbPCName"));
    const char* buttons[] = {"btn0", "btn1", "btn2", "btn3"};
    for (int i = 0; i < cqelplcinematic_detail::kSelectCount; ++i)
        m_pPCSelect[i] = dynamic_cast<gui::CButton*>(GetComponent(buttons[i]));
    m_pPCSelectFocus = GetComponent("pnlPCSelectFocus");
    // Departure [cinematic-page-complete]: a page that lacks any of the nineteen parts fails the
    // creation, where the parts left null would be used by the first fade or text and crash.
    if (!m_pRoot || !m_pImageFrame || !m_pBack || !m_pLower || !m_pUpper || !m_pStaticText || !m_pHtmlText ||
        !m_pBalloon || !m_pName || !m_pNameBar || !m_pPCDialog || !m_pPCHtml || !m_pPCNameBar || !m_pPCName ||
        !m_pPCSelectFocus ||
        std::find(std::begin(m_pPCSelect), std::end(m_pPCSelect), nullptr) != std::end(m_pPCSelect))
        return 0;
    m_pStaticText->SetBkColor(0xCCECF2, 0);
    m_pStaticText->SetTextColor(0x101010, 1);
    for (gui::CHtmlBox* html : {m_pHtmlText, m_pPCHtml}) {
        html->SetTextBackgroundColor(0xCCECF2);
        html->SetLineSpace(12);
    }
    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    char face[] = "Default";
    // These two are built in code as children of the root, not taken from the form; Destroy only
    // clears the pointers. Both are disabled.
    m_pSkipExplain = new gui::CStaticBox(CRectangle(0, 0, 200, 50), m_pRoot, surfaces, 8, 0);
    m_pSkipExplain->CreateFontStd(face, 110, 0);
    m_pSkipExplain->SetTextColor(0x44A8FF, 0);
    m_pSkipExplain->Enable(false);
    m_pCancelLog = new gui::COutputBox(CRectangle(0, 0, 200, 100), m_pRoot, surfaces, 0, 0, 16, false, false, 0);
    m_pCancelLog->CreateFontStd(face, 90, 0);
    m_pCancelLog->SetTextColor(0xFFFFFF);
    m_pCancelLog->SetMaxLine(6);
    m_pCancelLog->Enable(false);
    for (gui::CComponent* black : {m_pBack, m_pLower, m_pUpper})
        black->SetColor(0, 0, 0, 1);
    // The picture is 768 x 768: 1224 - 456 = 768. OnMove keeps this size and changes only the
    // position.
    m_ImageSnap.rtRect = CRectangle(456, 0, 1224, 768);
    for (gui::CButton* button : m_pPCSelect) {
        button->SetTextStyle(0x44);
        button->SetTextFocusColor(0x47DBFF);
        button->SetTextDownCoordDiff(0, 2);
    }
    // Connected before FitSizeToScreen places the frame, so that a move signalled there already
    // carries the picture along.
    m_slotMove = m_pImageFrame->SigMove().Connect(this, &CQelPLCinematicObject::OnMove);
    m_slotPaint = m_pImageFrame->SigPaint().Connect(this, &CQelPLCinematicObject::OnPaint);
    // Needs all parts and both code-built boxes, hence its place near the end. Without a root
    // manager the design size stands in for the screen.
    FitSizeToScreen(root ? root->GetWidth() : cqelplcinematic_detail::kDesignWidth,
                    root ? root->GetHeight() : cqelplcinematic_detail::kDesignHeight);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return 1;
}

void CQelPLCinematicObject::Destroy()
{
    // Create can fail before the link is made, so the flag decides whether there is one to undo.
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    // Clips go before the components, since the driver builds them with the image frame as their
    // parent.
    for (CQelPLCinematicFlash* clip : m_vecFlash)
        delete clip;
    m_vecFlash.clear();
    if (m_pImageTexture)
        gui::g_TextureMgr.DeleteTexture(m_pImageTexture);
    m_pImageTexture = nullptr;
    delete m_pUpdateCallback;
    m_pUpdateCallback = nullptr;
    m_slotMove = gui::CSlot();
    m_slotPaint = gui::CSlot();
    DestroyComponents();
    m_pSkipExplain = nullptr;
    m_pCancelLog = nullptr;
    CQelPLGui::Destroy();
}

void CQelPLCinematicObject::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventResize && msg.pData) {
        const auto* p = static_cast<const SQelPLEventResize*>(msg.pData);
        FitSizeToScreen(p->iWidth, p->iHeight);
    }
}

int CQelPLCinematicObject::SwitchDialog(bool bOpen)
{
    Show(bOpen);
    // Raised only on opening, so closing doesn't change which window is on top.
    if (bOpen)
        RaiseTop();
    if (m_pRoot)
        m_pRoot->Popup(bOpen);
    return 1;
}

void CQelPLCinematicObject::InitShowSetting()
{
    for (gui::CComponent* c : std::initializer_list<gui::CComponent*>{m_pUpper, m_pLower, m_pHtmlText, m_pStaticText,
                                                                      m_pName, m_pImageFrame, m_pBalloon})
        if (c)
            c->Show(true);
    // The picture is switched on together with the balloon's parts, while the player's dialog
    // starts hidden; a caller that wants less hides parts afterwards.
    m_bShowImage = 1;
    if (m_pPCDialog)
        m_pPCDialog->Show(false);
}

void CQelPLCinematicObject::FitSizeToScreen(int iWidth, int iHeight)
{
    using namespace cqelplcinematic_detail;
    if (!m_pRoot)
        return;
    // Each bar is a sixth of the screen height, rounded to the nearest pixel: 1080 gives 180, 768
    // gives 128.
    const int d = static_cast<int>(static_cast<float>(iHeight) * 0.16666667f + 0.5f);
    const CRectangle lower = m_pLower->GetPosition();
    const int lowerHeight = lower.bottom - lower.top;
    const int bottom = std::max(lowerHeight ? lower.bottom * d / lowerHeight : 0, iHeight);
    m_pLower->SetPosition(CRectangle(lower.left, bottom - d, lower.right, bottom));
    const CRectangle upper = m_pUpper->GetPosition();
    const int upperHeight = upper.bottom - upper.top;
    const int top = std::min(upperHeight ? upper.top * d / upperHeight : 0, 0);
    m_pUpper->SetPosition(CRectangle(upper.left, top, upper.right, top + d));
    m_pRoot->SetSize(iWidth, iHeight);
    // At 1920 x 1080 the design block starts at x = (1920 - 1024) / 2 = 448 and y = 1080 - 768 =
    // 312. On a screen smaller than the design both values turn negative and the block overhangs.
    const int designLeft = (iWidth - kDesignWidth) / 2;
    m_pImageFrame->SetPosition(designLeft, iHeight - kDesignHeight);
    // The positions the fades run between. At a height of 1080 the lower bar slides from 1080 up
    // to 900 and the upper one from -180 down to 0.
    m_iLowerShowY = iHeight - d;
    m_iLowerHideY = iHeight;
    m_iUpperShowY = 0;
    m_iUpperHideY = -d;
    StretchSurfaces(m_pLower, iWidth, d);
    StretchSurfaces(m_pUpper, iWidth, d);
    StretchSurfaces(m_pBack, iWidth, iHeight);
    m_pBack->SetSize(iWidth, iHeight);
    // Running clips cover the whole screen, so they follow its size.
    for (CQelPLCinematicFlash* clip : m_vecFlash)
        clip->m_pFlash->SetSize(iWidth, iHeight);
    const int pcWidth = m_pPCDialog->GetWidth();
    // The player's dialog lies exactly in the lower bar, with its left edge on the design block.
    m_pPCDialog->SetPosition(CRectangle(designLeft, iHeight - d, designLeft + pcWidth, iHeight));
    const CRectangle message = m_pPCHtml->GetPosition();
    // Centred in the bar less 19 pixels, then moved down 8. With a bar of 180 and a text 100 high:
    // (161 - 100) / 2 = 30, so y is 38. A text too tall for the bar starts at 8.
    m_pPCHtml->SetPosition(message.left, std::max((d - 19 - m_pPCHtml->GetHeight()) / 2, 0) + 8);
    // Passes 0 for bShow, so a resize moves the choices without showing or enabling them. The
    // focus mark is placed afterwards, because it takes its position from the chosen button.
    SetPCSelectRegion(m_byPCSelectCount, static_cast<unsigned char>((d - 19) % 256), 0);
    SetPCSelectValue(m_byPCSelectValue);
    m_pSkipExplain->SetPosition(iWidth / 2 - m_pSkipExplain->GetWidth() / 2, 50);
    m_pCancelLog->SetPosition(30, iHeight - 150);
}

void CQelPLCinematicObject::CinematicFadeIn(int bAlpha, int bImmediate)
{
    using cqelplcinematic_detail::Lerp;
    // Starts from the end values, which hold when the caller asks for them at once or the clock
    // has passed one second; only a running fade replaces them.
    int lowerY = m_iLowerShowY, upperY = m_iUpperShowY, alpha = 255;
    if (!bImmediate && m_fFadeClock < cqelplcinematic_detail::kFadeSeconds) {
        lowerY = Lerp(m_fFadeClock, static_cast<float>(m_iLowerHideY), static_cast<float>(m_iLowerShowY));
        upperY = Lerp(m_fFadeClock, static_cast<float>(m_iUpperHideY), static_cast<float>(m_iUpperShowY));
        alpha = Lerp(m_fFadeClock, 0.0f, 255.0f);
    }
    m_pLower->SetPosition(0, lowerY);
    m_pUpper->SetPosition(0, upperY);
    // The name bar has no slide of its own but shares the alpha of the bars. With bAlpha 0 only
    // the positions change.
    if (bAlpha)
        for (gui::CComponent* c : std::initializer_list<gui::CComponent*>{m_pLower, m_pUpper, m_pNameBar})
            c->SetAlpha(static_cast<unsigned char>(alpha), 1);
}

void CQelPLCinematicObject::CinematicFadeOut(int bAlpha, int bImmediate)
{
    using cqelplcinematic_detail::Lerp;
    // CinematicFadeIn with the ends swapped. With bImmediate set it parks the bars outside the
    // screen at alpha 0, which is how the driver prepares an opening.
    int lowerY = m_iLowerHideY, upperY = m_iUpperHideY, alpha = 0;
    if (!bImmediate && m_fFadeClock < cqelplcinematic_detail::kFadeSeconds) {
        lowerY = Lerp(m_fFadeClock, static_cast<float>(m_iLowerShowY), static_cast<float>(m_iLowerHideY));
        upperY = Lerp(m_fFadeClock, static_cast<float>(m_iUpperShowY), static_cast<float>(m_iUpperHideY));
        alpha = Lerp(m_fFadeClock, 255.0f, 0.0f);
    }
    m_pLower->SetPosition(0, lowerY);
    m_pUpper->SetPosition(0, upperY);
    if (bAlpha)
        for (gui::CComponent* c : std::initializer_list<gui::CComponent*>{m_pLower, m_pUpper, m_pNameBar})
            c->SetAlpha(static_cast<unsigned char>(alpha), 1);
}

void CQelPLCinematicObject::CinematicBackFadeIn(int bImmediate, float fTime)
{
    const bool done = bImmediate || fTime >= cqelplcinematic_detail::kFadeSeconds;
    // The backdrop stops at alpha 100 of 255, so the world stays visible behind the balloon. The
    // time comes from the caller, not from m_fFadeClock, because the balloon runs on its own
    // clock.
    m_pBack->SetAlpha(static_cast<unsigned char>(done ? 100 : cqelplcinematic_detail::Lerp(fTime, 0.0f, 100.0f)), 1);
}

void CQelPLCinematicObject::CinematicBackFadeOut(int bImmediate, float fTime)
{
    const bool done = bImmediate || fTime >= cqelplcinematic_detail::kFadeSeconds;
    // Starts from the same 100 that CinematicBackFadeIn ends on; another value here would make the
    // backdrop jump when the fade begins.
    m_pBack->SetAlpha(static_cast<unsigned char>(done ? 0 : cqelplcinematic_detail::Lerp(fTime, 100.0f, 0.0f)), 1);
}

void CQelPLCinematicObject::FitBalloonTo(const gui::CComponent* text)
{
    // The right and bottom edges stay at 587 and 384, and the balloon grows to the left and
    // upward. A text of 300 x 100 gives left 210 and top 201.
    m_pBalloon->SetPosition(CRectangle(510 - text->GetWidth(), 301 - text->GetHeight(), 587, 384));
}

void CQelPLCinematicObject::SetStaticText(const wchar_t* pText)
{
    m_pStaticText->SetText(pText ? pText : L"");
    // Fitted after the text is set, so that the size read is that of the new text. Both kinds of
    // text share one balloon, and the one set last decides its size.
    FitBalloonTo(m_pStaticText);
}

void CQelPLCinematicObject::SetHtmlText(const wchar_t* pText, int iLength)
{
    m_pHtmlText->SetHtmlFromMemory(pText ? pText : L"", pText ? iLength : 0);
    // iLength characters are copied from pText, so the length must not run past the text. For null
    // both the box and the copy become empty and the length is ignored.
    m_wstrHtmlText.assign(pText ? pText : L"", pText ? static_cast<std::size_t>(iLength) : 0u);
    FitBalloonTo(m_pHtmlText);
}

void CQelPLCinematicObject::SetName(const wchar_t* pName)
{
    m_pName->SetText(pName ? pName : L"");
}

void CQelPLCinematicObject::SetFocusOnNPCBar(int bFocus)
{
    using cqelplcinematic_detail::Reskin;
    // Both alphas are read before the skins are replaced, so a change of focus in the middle of a
    // fade doesn't make a bar jump to opaque.
    const unsigned char npcAlpha = cqelplcinematic_detail::FirstSurfaceAlpha(m_pNameBar);
    const unsigned char pcAlpha = cqelplcinematic_detail::FirstSurfaceAlpha(m_pPCNameBar);
    if (bFocus) {
        // Exactly one of the two name bars has the focus skin; bFocus 0 gives it to the player's
        // bar.
        Reskin(m_pNameBar, "srfNPCNameFocus_1", "srfNPCNameFocus_2", npcAlpha);
        Reskin(m_pPCNameBar, "srfPCName_1", "srfPCName_2", pcAlpha);
    } else {
        Reskin(m_pNameBar, "srfNPCName_1", "srfNPCName_2", npcAlpha);
        Reskin(m_pPCNameBar, "srfPCNameFocus_1", "srfPCNameFocus_2", pcAlpha);
    }
}

int CQelPLCinematicObject::LoadImageTexture(const char* pName)
{
    const std::string path = std::string("illust\\") + (pName ? pName : "");
    // The old picture is released before the new one is loaded. If loading fails the pointer is
    // null, and OnPaint draws no picture rather than the previous one.
    if (m_pImageTexture)
        gui::g_TextureMgr.DeleteTexture(m_pImageTexture);
    m_pImageTexture = gui::g_TextureMgr.CreateTexture(path.c_str());
    return m_pImageTexture ? 1 : 0;
}

int CQelPLCinematicObject::SetImageTexture(const char* pName, int iIndex)
{
    char file[128];
    // Name 3511101 with index 1 becomes 3511101_1.png, which LoadImageTexture looks up under
    // illust. A result longer than 127 characters is cut off.
    std::snprintf(file, sizeof file, "%s_%d.png", pName ? pName : "", iIndex);
    return LoadImageTexture(file);
}

void CQelPLCinematicObject::SetPCName(const wchar_t* pName)
{
    m_pPCName->SetText(pName ? pName : L"");
}

void CQelPLCinematicObject::SetPCMessage(const wchar_t* pText, int iLength)
{
    m_pPCHtml->SetHtmlFromMemory(pText ? pText : L"", pText ? iLength : 0);
}

gui::CButton* CQelPLCinematicObject::GetPCSelect(unsigned char byIndex)
{
    // Valid indices are 0 to 3. Others give null, which the caller must expect.
    if (byIndex >= cqelplcinematic_detail::kSelectCount) {
        RWS_ASSERT(false, "CQelPLCinematicObject::GetPCSelect : Invalid Select Index");
        return nullptr;
    }
    return m_pPCSelect[byIndex];
}

void CQelPLCinematicObject::SetPCSelect(unsigned char byIndex, std::wstring text)
{
    if (byIndex >= cqelplcinematic_detail::kSelectCount) {
        RWS_ASSERT(false, "CQelPLCinematicObject::SetPCSelect : Invalid Select Index");
        return;
    }
    m_pPCSelect[byIndex]->SetText(text.c_str());
}

void CQelPLCinematicObject::SetPCSelectRegion(unsigned char byCount, unsigned char byHeight, int bShow)
{
    // At most four buttons exist. A larger count still divides the height into that many rows, but
    // only the first four are placed.
    const int placed = std::min<int>(byCount, cqelplcinematic_detail::kSelectCount);
    if (byCount != 0) {
        // The height is shared evenly and each button, 25 pixels high, sits near the middle of its
        // row. Height 161 with 4 choices gives step 40 and offset 8, so the second button runs
        // from 56 to 81. The test above keeps a count of 0 from dividing.
        const int step = byHeight / byCount;
        const int off = (step - 24) / 2;
        for (int i = 0; i < placed; ++i)
            m_pPCSelect[i]->SetPosition(CRectangle(60, i * step + off + 8, 731, i * step + off + 33));
    }
    if (bShow)
        for (int i = 0; i < cqelplcinematic_detail::kSelectCount; ++i) {
            // Buttons beyond the count are hidden. The shown ones are enabled again, which undoes
            // an earlier DisableAllPCSelect.
            m_pPCSelect[i]->Show(i < placed);
            if (i < placed)
                m_pPCSelect[i]->Enable(true);
        }
    // Remembered so that FitSizeToScreen can lay the same choices out again after a resize.
    m_byPCSelectCount = byCount;
}

void CQelPLCinematicObject::SetPCSelectValue(unsigned char byIndex)
{
    // An index out of range leaves both the mark and the remembered choice as they were.
    if (byIndex >= cqelplcinematic_detail::kSelectCount)
        return;
    const CRectangle button = m_pPCSelect[byIndex]->GetPosition();
    const int height = button.bottom - button.top;
    // The mark stands 5 pixels left of the button and is centred on its height, so the buttons
    // must be placed before this is called.
    m_pPCSelectFocus->SetPosition(button.left - m_pPCSelectFocus->GetWidth() - 5,
                                  button.top + (height - m_pPCSelectFocus->GetHeight()) / 2);
    m_byPCSelectValue = byIndex;
}

void CQelPLCinematicObject::DisableAllPCSelect()
{
    // The buttons stay visible, just not usable, until SetPCSelectRegion is called with bShow.
    for (gui::CButton* button : m_pPCSelect)
        button->Enable(false);
}

void CQelPLCinematicObject::AddFlashObject(CQelPLCinematicFlash* pFlash)
{
    if (!pFlash)
        return;
    // Takes ownership. A clip added while the clips are being updated waits in a second list, so
    // it isn't updated before the next frame and the walked vector doesn't grow under the loop.
    if (m_bInWalk)
        m_vecAddAfterWalk.push_back(pFlash);
    else
        m_vecFlash.push_back(pFlash);
}

void CQelPLCinematicObject::DeleteAllFlashObject()
{
    // Waiting clips can go at once even during the walk, because none of them is being updated.
    for (CQelPLCinematicFlash* clip : m_vecAddAfterWalk)
        delete clip;
    m_vecAddAfterWalk.clear();
    // A clip being updated is not deleted under itself: the walk ends first.
    if (m_bInWalk) {
        m_bClearAfterWalk = true;
        return;
    }
    for (CQelPLCinematicFlash* clip : m_vecFlash)
        delete clip;
    m_vecFlash.clear();
}

bool CQelPLCinematicObject::IsFlashObjectUpdated() const
{
    // Once a clear is pending the walked clips no longer count, though they still exist. A scene
    // closed from within a clip's update can therefore see the dialog as idle. Clips added after
    // the clear do count.
    return (!m_bClearAfterWalk && !m_vecFlash.empty()) || !m_vecAddAfterWalk.empty();
}

void CQelPLCinematicObject::Update(float fElapsed)
{
    // The clock advances before the callback, so the driver's fades see the time of this frame.
    m_fFadeClock += fElapsed;
    if (m_pUpdateCallback)
        m_pUpdateCallback->Call(static_cast<unsigned int>(fElapsed * 1000.0f));
    // Set only after the callback, so what the driver does to the clip list there takes effect
    // directly and not after the walk.
    m_bInWalk = true;
    // The index moves on only past a clip that stays, since erasing brings the next one to the
    // same index. A clear requested by a clip ends the walk before another is updated.
    for (std::size_t i = 0; i < m_vecFlash.size() && !m_bClearAfterWalk;) {
        CQelPLCinematicFlash* clip = m_vecFlash[i];
        if (clip->Update(fElapsed)) {
            ++i;
            continue;
        }
        delete clip;
        m_vecFlash.erase(m_vecFlash.begin() + static_cast<std::ptrdiff_t>(i));
        // Sent after the clip has left the list, so that whoever asks in answer no longer finds it
        // there.
        CQelPLEventGenerator::CinematicFlashHide();
    }
    m_bInWalk = false;
    if (m_bClearAfterWalk) {
        // Only the clips walked go: those started since came after the clear.
        m_bClearAfterWalk = false;
        for (CQelPLCinematicFlash* clip : m_vecFlash)
            delete clip;
        m_vecFlash.clear();
    }
    // Runs after the clear, so clips started during the walk survive it and join behind those that
    // stayed.
    m_vecFlash.insert(m_vecFlash.end(), m_vecAddAfterWalk.begin(), m_vecAddAfterWalk.end());
    m_vecAddAfterWalk.clear();
}

void CQelPLCinematicObject::OnMove(int, int)
{
    const CRectangle frame = m_pImageFrame->GetScreenRect();
    // The size is read back from the old rectangle, so the picture follows the frame without being
    // scaled. With the frame at x = 448 it starts at 904.
    const int width = m_ImageSnap.rtRect.right - m_ImageSnap.rtRect.left;
    const int height = m_ImageSnap.rtRect.bottom - m_ImageSnap.rtRect.top;
    m_ImageSnap.rtRect = CRectangle(frame.left + cqelplcinematic_detail::kImageShift, frame.top,
                                    frame.left + cqelplcinematic_detail::kImageShift + width, frame.top + height);
}

void CQelPLCinematicObject::OnPaint()
{
    // Without a picture nothing is drawn, not a blank quad.
    if (m_bShowImage && m_pImageTexture)
        gui::g_GuiRenderer.RenderQueue(&m_ImageSnap, m_pImageTexture, false, 0.0f, nullptr);
}

bool CQelPLCinematicObject::ShownPortrait(const gui::CComponent*& painter, CRectangle& rect) const
{
    // A fading picture is on its way: only a nearly opaque one is shown as it is.
    if (!m_pImageFrame || !m_bShowImage || !m_pImageTexture || m_ImageSnap.uAlpha < 200)
        return false;
    // The outputs are written only on success; on false the caller's values are untouched.
    painter = m_pImageFrame;
    rect = m_ImageSnap.rtRect;
    return true;
}
