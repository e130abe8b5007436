// Button: looks by state, the press-and-release road with capture, hover, the mask
// hit area, the caption box and the interface sounds.
#include "gui/widgets/CButton.h"

#include <cstdlib>

#include "engine/RwImage.h"
#include "gui/widgets/CButton_Generic.h"
#include "gui/core/CComponentOptions.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "sound/QelSoundManager.h"

namespace gui {
namespace {
// Turns mouse signals and option blocks into one of four looks, and sends the button's signals.
// CButton is the public shell: it makes the caption box and a CButton_Generic, which holds the
// state and connects itself to its owner's signals. SetRenderSurface points m_pCurrent at the list
// for the present state and recolours and moves the caption; OnPaint then draws whatever
// m_pCurrent points at. A click runs from OnMouseDown, which flips the pressed flag, to OnMouseUp,
// which confirms or undoes the flip. Text colours and the pressed offset are only stored when set
// and show at the next SetRenderSurface.
int Number(const CComponentOptions& options, const char* key, int absent)
{
    // The fallback covers a missing key only: a value that is there but does not start with a
    // number goes through atoi and gives 0.
    return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : absent;
}

// Reads three keys such as textcolor_down_red and packs them with red in the lowest byte. The
// default pressed colour 255, 210, 29 becomes 0x1DD2FF.
uint32_t Color(const CComponentOptions& options, const std::string& state, int r, int g, int b)
{
    const std::string p = "textcolor_" + state + "_";
    // The masks keep a channel from spilling into its neighbour: 256 wraps to 0 and -1 to 255.
    return (uint32_t(Number(options, (p + "red").c_str(), r)) & 0xFF) |
           ((uint32_t(Number(options, (p + "green").c_str(), g)) & 0xFF) << 8) |
           ((uint32_t(Number(options, (p + "blue").c_str(), b)) & 0xFF) << 16);
}
} // namespace

// Keeps the owner as a plain pointer, so the owner must outlive this object.
CButton_Generic::CButton_Generic(CButton* owner, bool toggle) : m_pOwner(owner), m_bToggleMode(toggle ? 1 : 0)
{
    // The ten connections fill m_slots exactly; one more needs a larger array in the header.
    int i = 0;
    m_slots[i++] = owner->SigSetOptions().Connect(this, &CButton_Generic::OnSetOptions);
    m_slots[i++] = owner->SigKeyDown().Connect(this, &CButton_Generic::OnKeyDown);
    m_slots[i++] = owner->SigKeyUp().Connect(this, &CButton_Generic::OnKeyUp);
    m_slots[i++] = owner->SigMouseLeave().Connect(this, &CButton_Generic::OnMouseLeave);
    m_slots[i++] = owner->SigMouseDown().Connect(this, &CButton_Generic::OnMouseDown);
    m_slots[i++] = owner->SigMouseUp().Connect(this, &CButton_Generic::OnMouseUp);
    m_slots[i++] = owner->SigMouseMove().Connect(this, &CButton_Generic::OnMouseMove);
    m_slots[i++] = owner->SigPaint().Connect(this, &CButton_Generic::OnPaint);
    m_slots[i++] = owner->SigSetAlpha().Connect(this, &CButton_Generic::OnSetAlpha);
    m_slots[i++] = owner->SigSetColor().Connect(this, &CButton_Generic::OnSetColor);
}

CButton_Generic::~CButton_Generic()
{
    if (m_pMaskImage)
        RwImageDestroy(m_pMaskImage);
}

// Chooses the look by priority: disabled, then pressed, then hovered, else up. A look whose list
// is empty is still chosen, and OnPaint then draws no surface for it.
void CButton_Generic::SetRenderSurface()
{
    uint32_t color;
    uint8_t alpha;
    int x = m_nTextX;
    int y = m_nTextY;
    // Both switches must be on, the component's Enable and the button's ClickEnable; either one
    // off gives the disabled look.
    if (m_pOwner->IsEnabled() && m_bClickEnable) {
        if (m_bPressed) {
            m_pCurrent = &m_listDown;
            color = m_ColorDown;
            alpha = m_AlphaDown;
            // The caption sinks with the pressed look: text at 10, 5 with the default offset of 2,
            // 2 goes to 12, 7. The sum starts from the stored position at each call, so the shift
            // does not build up.
            x += m_nDownDiffX;
            y += m_nDownDiffY;
        } else if (m_bFocused) {
            m_pCurrent = &m_listFocus;
            color = m_ColorFocus;
            alpha = m_AlphaFocus;
        } else {
            m_pCurrent = &m_listUp;
            color = m_ColorUp;
            alpha = m_AlphaUp;
        }
    } else {
        m_pCurrent = &m_listDisable;
        color = m_ColorDisable;
        alpha = m_AlphaDisable;
    }
    if (CStaticBox* caption = m_pOwner->GetTextComponent()) {
        // The alpha below asks for a drawing anyway: settling a pending caption in the old colour first would
        // render and upload it twice.
        caption->SetTextColor(color, 1);
        caption->SetTextAlphaByRatio(alpha, 1);
        caption->SetPosition(x, y);
    }
}

// Hit test in the button's own coordinates, used by release and hover, and by a press when there
// is a mask.
bool CButton_Generic::PtInValidRegion(int x, int y) const
{
    if (!m_MaskSurface.m_pTexture)
        return m_pOwner->GetClientRect().PtInRect(x, y);
    // Negative points are turned away before the mask offset is added, since they could otherwise
    // land on image pixels beside the mask.
    if (x < 0 || y < 0)
        return false;
    // A mask texture without an image accepts the remaining points.
    if (!m_pMaskImage)
        return true;
    const RwImage* image = m_pMaskImage;
    // The mask may be one part of a larger image, so the point is shifted by the mask's corner:
    // with uvLeft 0.25 and an image 256 wide, x 10 reads column 74.
    const int column = x + int(m_MaskSurface.m_DrawShot.uvLeft * float(image->width));
    const int row = y + int(m_MaskSurface.m_DrawShot.uvTop * float(image->height));
    // The limits are those of the whole image, not of the mask's part. The depth test must come
    // before the read, which counts four bytes to a pixel.
    if (column < 0 || row < 0 || column >= image->width || row >= image->height || image->depth != 32)
        return false;
    const uint8_t* p = image->cpPixels + size_t(row) * size_t(image->stride) + size_t(column) * 4;
    // One exact value counts as a hit, so a blended or half-transparent edge pixel lies outside.
    return p[0] == 255 && p[1] == 0 && p[2] == 0 && p[3] == 255;
}

void CButton_Generic::CreateMaskImage(const char* name)
{
    // The old image is destroyed before its pointer is overwritten, or nothing would be left to
    // free it by. A null name ends with no image.
    if (m_pMaskImage)
        RwImageDestroy(m_pMaskImage);
    m_pMaskImage = name ? RwImageRead(name) : nullptr;
}

void CButton_Generic::PlaySound(const std::string& file) const
{
    // An empty name switches a sound off.
    if (file.empty())
        return;
    sQelSoundPlayParameta request;
    request.hHandle = INVALID_SOUND_HANDLE;
    request.iChannelGroup = CHANNEL_GROUP_UI_SOUND;
    // The request borrows the characters of the caller's string, so that string must not change
    // while the request is in use.
    request.pcFileName = file.c_str();
    request.eBGM_Type = 1;
    request.byFlag = 0;
    request.bLoop = 0;
    request.fVolume = 1.0f;
    request.fSecondFactor = 1.0f;
    request.fXPos = 0.0f;
    request.fYPos = 0.0f;
    request.fZPos = 0.0f;
    request.fMinDistance = 10.0f;
    request.fMaxDistance = 50.0f;
    // A failed sound never stops the button.
    CQelSoundManager::GetInstance()->Play(&request);
}

void CButton_Generic::AddSurface(std::list<CSurface>& list, CSurface surface) const
{
    const CRectangle screen = m_pOwner->GetScreenRect();
    // The base rectangle is relative to the button and stays as it is; the draw rectangle is the
    // same one moved by the button's screen corner. A base left of 4 on a button at 100 is drawn
    // at 104.
    const CRectangle own = surface.m_BaseShot.rtRect;
    surface.m_DrawShot.rtRect = own;
    surface.m_DrawShot.rtRect.Offset(screen.left, screen.top);
    list.push_back(surface);
}

// Starts from the base rectangles again instead of shifting the drawn ones, so repeated moves do
// not add up.
void CButton_Generic::ResizeSurface(std::list<CSurface>& list) const
{
    const CRectangle screen = m_pOwner->GetScreenRect();
    for (CSurface& s : list) {
        const CRectangle own = s.m_BaseShot.rtRect;
        s.m_DrawShot.rtRect = own;
        s.m_DrawShot.rtRect.Offset(screen.left, screen.top);
    }
}

// Stores values without refreshing the look or sending a signal; CButton::OnSetOptions, bound to
// the same signal, does the refresh.
void CButton_Generic::OnSetOptions(const CComponentOptions& options)
{
    if (options.Exists("toggled"))
        m_bPressed = options.GetValueAsBool("toggled", 0) ? 1 : 0;
    if (options.Exists("togglemode"))
        m_bToggleMode = options.GetValueAsBool("togglemode", 0) ? 1 : 0;
    // Colours and alphas fall back to fixed defaults, so a block without these keys overwrites
    // what SetTextUpColor and its siblings stored. The text positions further down keep their
    // present values instead.
    m_ColorUp = Color(options, "up", 255, 255, 255);
    m_AlphaUp = uint8_t(Number(options, "textalpha_up", 255));
    m_ColorDown = Color(options, "down", 255, 210, 29);
    m_AlphaDown = uint8_t(Number(options, "textalpha_down", 255));
    m_ColorFocus = Color(options, "focus", 255, 255, 255);
    m_AlphaFocus = uint8_t(Number(options, "textalpha_focus", 255));
    m_ColorDisable = Color(options, "disable", 150, 150, 150);
    m_AlphaDisable = uint8_t(Number(options, "textalpha_disable", 255));
    m_nTextX = Number(options, "text_x", m_nTextX);
    m_nTextY = Number(options, "text_y", m_nTextY);
    m_nDownDiffX = Number(options, "text_downcoord_x", m_nDownDiffX);
    m_nDownDiffY = Number(options, "text_downcoord_y", m_nDownDiffY);
    if (options.Exists("enablemousecapture"))
        m_bMouseCapture = options.GetValueAsBool("enablemousecapture", 0) ? 1 : 0;
}

// Keys are connected but change nothing: the button answers to the mouse only.
void CButton_Generic::OnKeyDown(CComponent*, CInputDevice*, const CKey&) {}
void CButton_Generic::OnKeyUp(CComponent*, CInputDevice*, const CKey&) {}

void CButton_Generic::OnMouseLeave(CComponent*)
{
    // Keeps SigFocused from sending false twice, for instance when a move off the mask has already
    // ended the hover.
    if (!m_bFocused)
        return;
    m_SigFocused.Call(m_pOwner, false);
    m_bFocused = 0;
    SetRenderSurface();
}

// First half of a click. A push button goes down, and a toggle button shows the state it will have
// if the release confirms it.
void CButton_Generic::OnMouseDown(const CKey& key)
{
    // Only key id 0 works the button, here and in OnMouseUp.
    if (key.m_nID != 0)
        return;
    if (!m_bClickEnable) {
        PlaySound(m_strDisableSound);
        return;
    }
    // A second press during capture would flip the flag back, so it is dropped.
    if (m_bMouseCapture && m_pOwner->IsMouseCaptured())
        return;
    if (m_MaskSurface.m_pTexture && !PtInValidRegion(int(key.m_fX), int(key.m_fY)))
        return;
    m_bPressed ^= 1;
    m_SigPressed.Call(m_pOwner);
    PlaySound(m_strClickSound);
    SetRenderSurface();
    // OnMouseUp takes this capture as proof that the press began on this button.
    if (m_bMouseCapture)
        m_pOwner->CaptureMouse();
}

// Second half of a click. A toggle button that is up holds 1 after the press; released inside it
// reports true, released outside it returns to 0 and reports no toggle.
void CButton_Generic::OnMouseUp(const CKey& key)
{
    if (key.m_nID != 0)
        return;
    // With capture in use, a release that no captured press came before is not a click.
    if (m_bMouseCapture && !m_pOwner->IsMouseCaptured())
        return;
    // Given back before the click test, so a button whose clicks were turned off between press and
    // release does not hold on to the mouse.
    m_pOwner->ReleaseMouse();
    if (!m_bClickEnable)
        return;
    if (PtInValidRegion(int(key.m_fX), int(key.m_fY)) && m_pOwner->IsVisibleTruly()) {
        // OnMouseMove leaves the hover alone during capture, so it is brought up to date here.
        if (!m_bFocused) {
            m_SigFocused.Call(m_pOwner, true);
            m_bFocused = 1;
        }
        // A toggle button keeps the flag as the press left it. A push button clears it before
        // SigClicked, so a listener that asks IsDown gets false.
        if (m_bToggleMode == 1)
            m_SigToggled.Call(m_pOwner, m_bPressed != 0);
        else {
            m_bPressed = 0;
            m_SigClicked.Call(m_pOwner);
        }
    } else {
        m_bPressed ^= 1;
        if (m_bFocused) {
            m_SigFocused.Call(m_pOwner, false);
            m_bFocused = 0;
        }
    }
    SetRenderSurface();
    // Sent for both outcomes, after SigToggled or SigClicked if there was one, and after the look
    // is settled.
    m_SigReleased.Call(m_pOwner);
}

void CButton_Generic::OnMouseMove(int, int x, int y)
{
    // The hover is frozen while the mouse is captured; the release settles it.
    if (m_bMouseCapture && m_pOwner->IsMouseCaptured())
        return;
    const bool inside = PtInValidRegion(x, y);
    if (inside && !m_bFocused) {
        m_SigFocused.Call(m_pOwner, true);
        m_bFocused = 1;
        // A toggle button that is down keeps its pressed look, which outranks hover in
        // SetRenderSurface, so a refresh would only draw the caption again unchanged.
        if (!(m_bToggleMode == 1 && m_bPressed))
            SetRenderSurface();
        // Played on entry only; OnMouseUp restores the hover without a sound.
        PlaySound(m_strFocusSound);
    } else if (!inside && m_bFocused) {
        m_SigFocused.Call(m_pOwner, false);
        m_bFocused = 0;
        SetRenderSurface();
    }
}

void CButton_Generic::OnPaint()
{
    CRectangle clip = m_pOwner->GetClippingRect();
    // Null is passed when the owner is not clipped, so the rectangle counts only together with
    // that flag.
    CRectangle* clipping = m_pOwner->IsClipped() ? &clip : nullptr;
    for (CSurface& s : *m_pCurrent)
        g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, m_pOwner->GetRenderTop(), s.m_fZRotation, clipping);
}

void CButton_Generic::OnSetAlpha(unsigned char alpha)
{
    // Covers all four lists, so a later change of look keeps the alpha. The caption is not
    // touched, and a surface added afterwards comes with its own alpha.
    for (auto* list : {&m_listUp, &m_listDown, &m_listFocus, &m_listDisable})
        for (CSurface& s : *list)
            s.m_DrawShot.uAlpha = alpha;
}

void CButton_Generic::OnSetColor(unsigned char red, unsigned char green, unsigned char blue)
{
    // Tints the surfaces of each look; caption colours are separate and kept per look in m_ColorUp
    // and its siblings.
    for (auto* list : {&m_listUp, &m_listDown, &m_listFocus, &m_listDisable})
        for (CSurface& s : *list) {
            s.m_DrawShot.uRed = red;
            s.m_DrawShot.uGreen = green;
            s.m_DrawShot.uBlue = blue;
        }
}

// ---- public class

CButton::CButton(CComponent* parent, CSurfaceManager* surfaceMgr, bool toggle) : CComponent(parent, surfaceMgr)
{
    Construct(CRectangle(), toggle);
}

CButton::CButton(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, bool toggle)
    : CComponent(parent, surfaceMgr)
{
    // Set before Construct connects the move and resize handlers, so neither of them runs for it.
    SetPosition(rect);
    // The caption starts at 0, 0 with the button's size: a button at 10, 20, 110, 44 gives 0, 0,
    // 100, 24.
    Construct(CRectangle(0, 0, rect.GetWidth(), rect.GetHeight()), toggle);
}

CButton::CButton(const CRectangle& rect, const char* text, CComponent* parent, CSurfaceManager* surfaceMgr, bool toggle)
    : CButton(rect, parent, surfaceMgr, toggle)
{
    // The delegated constructor has already run Construct, so the caption box exists.
    SetText(text);
    FindPreferredSize();
}

CButton::CButton(const CRectangle& rect, const wchar_t* text, CComponent* parent, CSurfaceManager* surfaceMgr,
                 bool toggle)
    : CButton(rect, parent, surfaceMgr, toggle)
{
    SetText(text);
    FindPreferredSize();
}

CButton::CButton(const CRectangle& rect, const char* text, CSurface up, CSurface down, CSurface focus,
                 CSurface disable, unsigned int upColor, unsigned int downColor, unsigned int focusColor,
                 unsigned int disableColor, int downDiffX, int downDiffY, CComponent* parent,
                 CSurfaceManager* surfaceMgr, bool toggle)
    : CButton(rect, parent, surfaceMgr, toggle)
{
    SetText(text);
    Dress(up, down, focus, disable, upColor, downColor, focusColor, disableColor, downDiffX, downDiffY);
}

CButton::CButton(const CRectangle& rect, const wchar_t* text, CSurface up, CSurface down, CSurface focus,
                 CSurface disable, unsigned int upColor, unsigned int downColor, unsigned int focusColor,
                 unsigned int disableColor, int downDiffX, int downDiffY, CComponent* parent,
                 CSurfaceManager* surfaceMgr, bool toggle)
    : CButton(rect, parent, surfaceMgr, toggle)
{
    SetText(text);
    Dress(up, down, focus, disable, upColor, downColor, focusColor, disableColor, downDiffX, downDiffY);
}

// The fully dressed constructors: colours and pressed offset, the preferred size, then the four looks.
void CButton::Dress(const CSurface& up, const CSurface& down, const CSurface& focus, const CSurface& disable,
                    unsigned int upColor, unsigned int downColor, unsigned int focusColor, unsigned int disableColor,
                    int downDiffX, int downDiffY)
{
    m_pImpl->m_ColorUp = upColor;
    m_pImpl->m_ColorDown = downColor;
    m_pImpl->m_ColorFocus = focusColor;
    m_pImpl->m_ColorDisable = disableColor;
    m_pImpl->m_nDownDiffX = downDiffX;
    m_pImpl->m_nDownDiffY = downDiffY;
    FindPreferredSize();
    // Surfaces are placed by the screen corner the button has at this moment; OnMove corrects them
    // later.
    AddSurfaceUp(up);
    AddSurfaceDown(down);
    AddSurfaceFocus(focus);
    AddSurfaceDisabled(disable);
}

void CButton::Construct(const CRectangle& captionRect, bool toggle)
{
    // A rectangle without area selects the caption constructor that takes none.
    if (captionRect.GetWidth() > 0 && captionRect.GetHeight() > 0)
        m_pStaticBox = new CStaticBox(captionRect, this, nullptr, 72, 0);
    else
        m_pStaticBox = new CStaticBox(this, nullptr, 72, 0);
    // The caption starts hidden; SetText or a text option shows it, and ClearText hides it again.
    m_pStaticBox->Enable(false);
    m_pStaticBox->Show(false);
    // Made before the connections below, because those handlers work through m_pImpl. OnSetOptions
    // also uses the text position that CButton_Generic::OnSetOptions stores from the same block.
    m_pImpl = std::make_unique<CButton_Generic>(this, toggle);
    m_slotSetOptions = SigSetOptions().Connect(this, &CButton::OnSetOptions);
    m_slotPreferredSize = SigGetPreferredSize().Connect(this, &CButton::OnGetPreferredSize);
    m_slotMove = SigMove().Connect(this, &CButton::OnMove);
    m_slotResize = SigResize().Connect(this, &CButton::OnResize);
}

CButton::~CButton()
{
    // Reset by hand so that it goes before the four slots, which member order would destroy first.
    m_pImpl.reset();
}

void CButton::Enable(bool enable)
{
    // The base must switch first, because SetRenderSurface asks IsEnabled.
    CComponent::Enable(enable);
    if (m_pImpl)
        m_pImpl->SetRenderSurface();
}

void CButton::SetClippingMode(bool clipping)
{
    CComponent::SetClippingMode(clipping);
    if (m_pStaticBox)
        m_pStaticBox->SetClippingMode(clipping);
}

void CButton::SetText(const char* text)
{
    m_pStaticBox->SetText(text);
    // Needed because Construct and ClearText leave the caption hidden.
    m_pStaticBox->Show(true);
}

void CButton::SetText(const wchar_t* text)
{
    m_pStaticBox->SetText(text);
    m_pStaticBox->Show(true);
}

void CButton::SetText(int value)
{
    m_pStaticBox->SetText(value);
    m_pStaticBox->Show(true);
}

void CButton::ClearText()
{
    m_pStaticBox->Clear();
    m_pStaticBox->Show(false);
}

void CButton::ApplyText()
{
    // Brings stored colours and offsets to the caption before it is redrawn.
    m_pImpl->SetRenderSurface();
    m_pStaticBox->Redraw();
}

void CButton::SetTextFont(char* name, int height, int attribute)
{
    m_pStaticBox->CreateFontStd(name, height, attribute);
}
void CButton::SetTextStyle(unsigned int style)
{
    m_pStaticBox->SetTextStyle(style, 0);
}
void CButton::SetTextEffectMode(int mode)
{
    m_pStaticBox->SetEffectMode(mode, 0);
}
// The colour setters only store; ApplyText makes the change show at once.
void CButton::SetTextUpColor(unsigned int color)
{
    m_pImpl->m_ColorUp = color;
}
void CButton::SetTextDownColor(unsigned int color)
{
    m_pImpl->m_ColorDown = color;
}
void CButton::SetTextFocusColor(unsigned int color)
{
    m_pImpl->m_ColorFocus = color;
}
void CButton::SetTextDisableColor(unsigned int color)
{
    m_pImpl->m_ColorDisable = color;
}

void CButton::SetTextDownCoordDiff(int x, int y)
{
    m_pImpl->m_nDownDiffX = x;
    m_pImpl->m_nDownDiffY = y;
}

void CButton::SetTextCoord(int x, int y)
{
    m_pImpl->m_nTextX = x;
    m_pImpl->m_nTextY = y;
    // The caption gives up what the offset takes: a button of 100 by 24 with text at 10, 4 leaves
    // 90 by 20. The call after it does the move, with the pressed offset if the button is down.
    m_pStaticBox->SetSize(GetWidth() - x, GetHeight() - y);
    m_pImpl->SetRenderSurface();
}

// Adds to the look without replacing what is there, as do the three below.
void CButton::AddSurfaceUp(CSurface surface)
{
    m_pImpl->AddSurface(m_pImpl->m_listUp, surface);
}
void CButton::AddSurfaceDown(CSurface surface)
{
    m_pImpl->AddSurface(m_pImpl->m_listDown, surface);
}
void CButton::AddSurfaceFocus(CSurface surface)
{
    m_pImpl->AddSurface(m_pImpl->m_listFocus, surface);
}
void CButton::AddSurfaceDisabled(CSurface surface)
{
    m_pImpl->AddSurface(m_pImpl->m_listDisable, surface);
}
std::list<CSurface>* CButton::GetSurfaceUp()
{
    return &m_pImpl->m_listUp;
}
std::list<CSurface>* CButton::GetSurfaceDown()
{
    return &m_pImpl->m_listDown;
}
std::list<CSurface>* CButton::GetSurfaceFocus()
{
    return &m_pImpl->m_listFocus;
}
std::list<CSurface>* CButton::GetSurfaceDisable()
{
    return &m_pImpl->m_listDisable;
}
// For use after a base rectangle in the list was edited, since painting reads only the draw
// rectangles.
void CButton::ResizeSurfaceUp()
{
    m_pImpl->ResizeSurface(m_pImpl->m_listUp);
}
void CButton::ResizeSurfaceDown()
{
    m_pImpl->ResizeSurface(m_pImpl->m_listDown);
}
void CButton::ResizeSurfaceFocus()
{
    m_pImpl->ResizeSurface(m_pImpl->m_listFocus);
}
void CButton::ResizeSurfaceDisable()
{
    m_pImpl->ResizeSurface(m_pImpl->m_listDisable);
}

void CButton::SetToggleMode(bool toggle)
{
    m_pImpl->m_bToggleMode = toggle ? 1 : 0;
}
bool CButton::IsToggleButton() const
{
    return m_pImpl->m_bToggleMode == 1;
}

// Sets the state silently, unlike Toggle, which reports it.
void CButton::SetDown(bool down)
{
    m_pImpl->m_bPressed = down ? 1 : 0;
    m_pImpl->SetRenderSurface();
}

bool CButton::IsDown() const
{
    return m_pImpl->m_bPressed != 0;
}

// Works in either mode and sends SigToggled alone: no click, press or release, and no sound.
// Listeners run before the look is refreshed, though IsDown already gives the new state.
void CButton::Toggle()
{
    m_pImpl->m_bPressed = (m_pImpl->m_bPressed & 1) ? 0 : 1;
    m_pImpl->m_SigToggled.Call(this, m_pImpl->m_bPressed != 0);
    m_pImpl->SetRenderSurface();
}

// A press with clicks off is still handled by OnMouseDown, which answers it with the disable
// sound.
void CButton::ClickEnable(int enable)
{
    m_pImpl->m_bClickEnable = enable ? 1 : 0;
    m_pImpl->SetRenderSurface();
}

int CButton::IsClickEnable() const
{
    return m_pImpl->m_bClickEnable;
}

void CButton::SetFocusSound(const char* file)
{
    // Null becomes an empty name, which PlaySound skips.
    m_pImpl->m_strFocusSound = file ? file : "";
}
void CButton::SetClickSound(const char* file)
{
    m_pImpl->m_strClickSound = file ? file : "";
}
void CButton::SetDisableSound(const char* file)
{
    m_pImpl->m_strDisableSound = file ? file : "";
}

CSignal_v2<CComponent*, bool>& CButton::SigToggled()
{
    return m_pImpl->m_SigToggled;
}
CSignal_v1<CComponent*>& CButton::SigClicked()
{
    return m_pImpl->m_SigClicked;
}
CSignal_v1<CComponent*>& CButton::SigPressed()
{
    return m_pImpl->m_SigPressed;
}
CSignal_v1<CComponent*>& CButton::SigReleased()
{
    return m_pImpl->m_SigReleased;
}
CSignal_v2<CComponent*, bool>& CButton::SigFocused()
{
    return m_pImpl->m_SigFocused;
}
const std::list<CSurface>* CButton::GetCurrentSurfaces() const
{
    return m_pImpl->m_pCurrent;
}

void CButton::OnSetOptions(const CComponentOptions& options)
{
    // Surface names are looked up within a page, so without a page or a manager the lists and the
    // mask stay as they are.
    if (options.Exists("surface_file") && GetSurfaceManager()) {
        const std::string& page = options.GetValue("surface_file", 0);
        struct {
            const char* key;
            std::list<CSurface>& list;
        } lists[] = {{"surface_up", m_pImpl->m_listUp},
                     {"surface_down", m_pImpl->m_listDown},
                     {"surface_focus", m_pImpl->m_listFocus},
                     {"surface_disable", m_pImpl->m_listDisable}};
        // A key may hold several surfaces. They are appended, so a second block adds to the first.
        for (auto& entry : lists)
            for (int i = 0; i < options.GetCount(entry.key); ++i)
                m_pImpl->AddSurface(entry.list, GetSurfaceManager()->GetSurface(page, options.GetValue(entry.key, i)));
        if (options.Exists("surface_mask")) {
            m_pImpl->m_MaskSurface = GetSurfaceManager()->GetSurface(page, options.GetValue("surface_mask", 0));
            // The hit test needs pixels it can read, so the texture's name is used again to load
            // an image.
            if (m_pImpl->m_MaskSurface.m_pTexture)
                m_pImpl->CreateMaskImage(m_pImpl->m_MaskSurface.m_pTexture->GetName());
        }
    }
    // The caption gets a copy of the block in which the button's own place is swapped for one
    // inside the button. A width of 100 with text_x 8 gives it a width of 92.
    CComponentOptions caption = options;
    for (const char* key : {"x", "y", "width", "height"})
        caption.RemoveOption(key);
    caption.AddOption("x", m_pImpl->m_nTextX);
    caption.AddOption("y", m_pImpl->m_nTextY);
    caption.AddOption("width", GetWidth() - m_pImpl->m_nTextX);
    caption.AddOption("height", GetHeight() - m_pImpl->m_nTextY);
    if (caption.Exists("text"))
        m_pStaticBox->Show(true);
    m_pStaticBox->SigSetOptions().Call(caption);
    // Comes last, so that the look's colour and alpha are put on the caption after its own
    // options.
    m_pImpl->SetRenderSurface();
}

void CButton::OnGetPreferredSize(CPos&) {}

void CButton::OnMove(int, int)
{
    // Draw rectangles are in screen coordinates, so hidden looks must follow a move too, or they
    // would appear at the old place.
    for (auto* list : {&m_pImpl->m_listUp, &m_pImpl->m_listDown, &m_pImpl->m_listFocus, &m_pImpl->m_listDisable})
        m_pImpl->ResizeSurface(*list);
}

void CButton::OnResize(int, int)
{
    if (m_pStaticBox)
        m_pStaticBox->SetSize(GetWidth(), GetHeight());
}
} // namespace gui
