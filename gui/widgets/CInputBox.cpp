// Input box: committed and composed text from the platform, the caret and
// selection keys, mouse selection, the single-line scroll-into-view and the
// drawing of text, composition, selection and caret.
#include "gui/widgets/CInputBox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gui/core/CComponentOptions.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CInputBox_Generic.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "gui/core/CTextureManager.h"
#include "gui/core/UiScale.h"
#include "port/basics/VyrUtf16.h"
#include "port/input/CSdlTextInput.h"
#include "port/input/CSdlInputSource.h"

namespace gui {
namespace {
void (*g_fnCallInputBoxFocus)(bool) = nullptr;

constexpr int kVkBack = 0x08, kVkReturn = 0x0D, kVkShift = 0x10, kVkControl = 0x11, kVkEscape = 0x1B, kVkSpace = 0x20,
              kVkEnd = 0x23, kVkHome = 0x24, kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28,
              kVkInsert = 0x2D, kVkDelete = 0x2E;

bool InputKeyHeld(unsigned key)
{
    IInputSource* source = VyrGetInputSource();
    return source && source->IsKeyDown(key);
}

// Departure [input-surrogates-one-character]: a surrogate pair from the platform becomes one
// character, not two positions, so a caret or a Backspace never splits a character in half.
std::wstring InputBoxCharacters(const wchar_t* text)
{
    std::wstring out;
    for (const wchar_t* p = text; p && *p; ++p) {
        const uint32_t unit = uint32_t(*p);
        if (vyr_utf16::IsHighSurrogate(unit) && vyr_utf16::IsLowSurrogate(uint32_t(p[1]))) {
            out.push_back(wchar_t(vyr_utf16::Combine(unit, uint32_t(p[1]))));
            ++p;
        } else
            out.push_back(*p);
    }
    return out;
}

// The narrow text form: a lead byte whose sequence is cut short stands for itself.
std::wstring InputBoxFromUtf8(const std::string& text)
{
    std::wstring out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned lead = s[i];
        int follow = 0;
        unsigned value = lead;
        if (lead >= 0xC2 && lead <= 0xDF)
            follow = 1, value = lead & 0x1F;
        else if (lead >= 0xE0 && lead <= 0xEF)
            follow = 2, value = lead & 0x0F;
        else if (lead >= 0xF0 && lead <= 0xF4)
            follow = 3, value = lead & 0x07;
        bool whole = follow > 0;
        for (int k = 1; whole && k <= follow; ++k)
            whole = i + size_t(k) < n && s[i + size_t(k)] >= 0x80 && s[i + size_t(k)] <= 0xBF;
        if (follow == 0 || !whole) {
            out.push_back(wchar_t(lead));
            ++i;
            continue;
        }
        for (int k = 1; k <= follow; ++k)
            value = (value << 6) | (s[i + size_t(k)] & 0x3F);
        out.push_back(wchar_t(value));
        i += size_t(follow) + 1;
    }
    return out;
}

CRectangle SizedRect(int left, int top, int width, int height)
{
    return CRectangle(left, top, left + width, top + height);
}

void SetQuadColor(CSurface& surface, uint8_t red, uint8_t green, uint8_t blue)
{
    PlaneSnapShot& shot = surface.m_DrawShot;
    shot.uRed = red;
    shot.uGreen = green;
    shot.uBlue = blue;
    shot.uAlpha = 255;
    shot.uvLeft = shot.uvTop = 0.0f;
    shot.uvRight = shot.uvBottom = 1.0f;
    surface.m_pTexture = nullptr;
}

int InputNumber(const CComponentOptions& options, const char* key, int absent)
{
    return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : absent;
}

uint32_t InputColor(const CComponentOptions& options, const char* prefix, int absent)
{
    const std::string p = prefix;
    return (uint32_t(InputNumber(options, (p + "_red").c_str(), absent)) & 0xFF) |
           ((uint32_t(InputNumber(options, (p + "_green").c_str(), absent)) & 0xFF) << 8) |
           ((uint32_t(InputNumber(options, (p + "_blue").c_str(), absent)) & 0xFF) << 16);
}

// Copies rendered text into locked texels, its right edge held to `right`.
void InputCopy(CFontManager::TexelTarget& target, const CRectangle& covered, int x, int right, uint32_t color)
{
    const int width = std::min(covered.GetWidth(), right - x);
    if (width <= 0 || x < 0)
        return;
    g_FontMgr.BitmapToTexels(target, CRectangle(0, 0, width, covered.GetHeight()),
                             CRectangle(x, 0, x + width, covered.GetHeight()), color, 0, 0, 0, false, 0);
}
} // namespace

CUniBuffer CInputBox_Generic::m_CompString;
int CInputBox_Generic::m_nCompCaret = 0;
bool CInputBox_Generic::m_bSaveImeState = false;
int CInputBox_Generic::m_SavedImeState = 0;
CSignal_v1<int> CInputBox_Generic::m_SigIMEChanged;
HWND CInputBox_Generic::m_hWindow = nullptr;

void LinkGuiInputBoxFocus(void (*callback)(bool))
{
    g_fnCallInputBoxFocus = callback;
}

void UnLinkGuiInputBoxFocus()
{
    g_fnCallInputBoxFocus = nullptr;
}

// ---- implementation

CInputBox_Generic::CInputBox_Generic(CInputBox* owner, unsigned int style, int maxLength)
    : m_pOwner(owner), m_dwStyle(style), m_nMaxLength(maxLength)
{
    m_Buffer.SetSizeCalcEnable();
    m_PasswordBuffer.SetSizeCalcEnable();
    int i = 0;
    m_slots[i++] = owner->SigSetOptions().Connect(this, &CInputBox_Generic::OnSetOptions);
    m_slots[i++] = owner->SigResize().Connect(this, &CInputBox_Generic::OnResize);
    m_slots[i++] = owner->SigMove().Connect(this, &CInputBox_Generic::OnMove);
    m_slots[i++] = owner->SigMouseWheel().Connect(this, &CInputBox_Generic::OnWheel);
    m_slots[i++] = owner->SigSetAlpha().Connect(this, &CInputBox_Generic::OnSetAlpha);
    m_slots[i++] = owner->SigGotFocus().Connect(this, &CInputBox_Generic::OnGotFocus);
    m_slots[i++] = owner->SigLostFocus().Connect(this, &CInputBox_Generic::OnLostFocus);
    m_slots[i++] = owner->SigMouseDown().Connect(this, &CInputBox_Generic::OnMouseDown);
    m_slots[i++] = owner->SigMouseUp().Connect(this, &CInputBox_Generic::OnMouseUp);
    m_slots[i++] = owner->SigMouseMove().Connect(this, &CInputBox_Generic::OnMouseMove);
    m_slots[i++] = owner->SigKeyDown().Connect(this, &CInputBox_Generic::OnKeyDown);
    m_slots[i++] = owner->m_pScrollBar->SigValueChanged().Connect(this, &CInputBox_Generic::OnScrollMove);
    m_slots[i++] = owner->m_pScrollBar->SigSliderMoved().Connect(this, &CInputBox_Generic::OnScrollMove);
    if (m_CompString.GetBufferSize() < 256)
        m_CompString.SetBufferSize(256);
    ResetQuadColors();
    CreateFont();
    const CRectangle screen = owner->GetScreenRect();
    m_surCaret.m_DrawShot.rtRect = SizedRect(screen.left, screen.top, m_nCaretWidth, m_nCaretHeight);
    owner->m_pScrollBar->Show(false);
}

CInputBox_Generic::~CInputBox_Generic()
{
    // The platform must never call into a box that is gone.
    if (ITextInput* input = VyrGetTextInput(); input && input->GetListener() == this) {
        input->SetListener(nullptr);
        input->StopTextInput(nullptr);
        m_bSaveImeState = false;
        // The composition was this box's; the empty one the stop sends comes to no one.
        m_CompString.Clear();
        m_nCompCaret = 0;
    }
    m_Buffer.Wipe();
    m_PasswordBuffer.Wipe();
    if (m_pFont)
        g_FontMgr.DeleteGuiFont(m_pFont);
    if (m_pTexture)
        g_TextureMgr.DeleteTexture(m_pTexture);
}

void CInputBox_Generic::StaticOnCreateDevice(HWND window)
{
    m_hWindow = window;
}

CUniBuffer& CInputBox_Generic::Displayed()
{
    return (m_dwStyle & CInputBox::STYLE_PASSWORD) ? m_PasswordBuffer : m_Buffer;
}

const CUniBuffer& CInputBox_Generic::Displayed() const
{
    return (m_dwStyle & CInputBox::STYLE_PASSWORD) ? m_PasswordBuffer : m_Buffer;
}

int CInputBox_Generic::X(int position) const
{
    int x = 0;
    Displayed().CPtoX(position, 0, &x);
    return x;
}

void CInputBox_Generic::NoteChange(int position)
{
    m_nLayoutDirty = std::min(m_nLayoutDirty, std::max(0, position));
    ++m_uTextRevision;
}

void CInputBox_Generic::RebuildMask()
{
    m_PasswordBuffer.Wipe();
    m_PasswordBuffer.Clear();
    if (!(m_dwStyle & CInputBox::STYLE_PASSWORD))
        return;
    const std::wstring stars(size_t(m_Buffer.GetTextSize()), L'*');
    m_PasswordBuffer.SetText(stars.c_str());
}

void CInputBox_Generic::SetText(const wchar_t* text)
{
    m_Buffer.Clear();
    m_PasswordBuffer.Clear();
    m_Buffer.SetText(text ? text : L"");
    RebuildMask();
    NoteChange(0);
    m_nFirstVisible = 0;
    PlaceCaret(Displayed().GetTextSize());
    m_nSelStart = m_nCaret;
    Redraw();
}

void CInputBox_Generic::Clear()
{
    // A typed secret does not stay in memory after the box is emptied.
    m_Buffer.Wipe();
    m_PasswordBuffer.Wipe();
    m_Buffer.Clear();
    m_PasswordBuffer.Clear();
    NoteChange(0);
    m_nFirstVisible = 0;
    m_nCaret = 0;
    m_nSelStart = 0;
    Redraw();
}

void CInputBox_Generic::PlaceCaret(int position)
{
    const CUniBuffer& shown = Displayed();
    const int length = shown.GetTextSize();
    position = std::clamp(position, 0, length);
    if (m_pLineInfo)
        m_nLayoutDirty = std::min({m_nLayoutDirty, m_nCaret, position});
    m_nCaret = position;
    ResetCaretBlink();
    const int width = m_pOwner->GetClientRect().GetWidth();
    const int xf = X(m_nFirstVisible);
    const int xc = X(position);
    const int xt = position == length ? xc : X(position + 1);
    if (xc < xf)
        m_nFirstVisible = position;
    else if (xt > xf + width) {
        const int target = xt - width;
        int found = 0, trailing = 0;
        shown.XtoCP(target, &found, &trailing);
        m_nFirstVisible = found + (X(found) < target ? 1 : 0);
    }
    UpdateInputArea();
}

void CInputBox_Generic::RemoveRange(int from, int to)
{
    const bool masked = m_PasswordBuffer.GetTextSize() == m_Buffer.GetTextSize();
    for (int i = from; i < to; ++i) {
        m_Buffer.RemoveChar(from);
        if (masked)
            m_PasswordBuffer.RemoveChar(from);
    }
    NoteChange(from);
}

void CInputBox_Generic::DeleteSelection()
{
    if (!HasSelection())
        return;
    const int lo = std::min(m_nSelStart, m_nCaret);
    const int hi = std::max(m_nSelStart, m_nCaret);
    PlaceCaret(lo);
    m_nSelStart = lo;
    RemoveRange(lo, hi);
}

void CInputBox_Generic::Redraw()
{
    if (!m_pFont || !m_pTexture)
        return;
    if (m_bMultiLine && m_pLineInfo) {
        MultiLineTextCalc();
        m_nScrollX = 0;
        m_nScrollY = m_nScrollLine * LinePitch();
        m_nCaretViewY = m_nCaretY - m_nScrollY;
        MultiLineTextOut();
        return;
    }
    SingleLineTextOut();
}

void CInputBox_Generic::OnTextInput(const wchar_t* text)
{
    if (!text || !*text || (m_dwStyle & CInputBox::STYLE_READONLY))
        return;
    const std::wstring units = InputBoxCharacters(text);
    m_CompString.Clear();
    m_nCompCaret = 0;
    DeleteSelection();
    for (wchar_t unit : units) {
        if ((m_dwStyle & CInputBox::STYLE_NUMBERONLY) && (unit < L'0' || unit > L'9'))
            continue;
        if (m_Buffer.GetTextSize() >= m_nMaxLength)
            continue;
        if (m_bOverwrite && m_nCaret < m_Buffer.GetTextSize()) {
            // Replaced through the buffer's edits, so the cached widths stay right.
            m_Buffer.RemoveChar(m_nCaret);
            m_Buffer.InsertChar(m_nCaret, unit);
        } else {
            m_Buffer.InsertChar(m_nCaret, unit);
            if (m_dwStyle & CInputBox::STYLE_PASSWORD)
                m_PasswordBuffer.InsertChar(m_nCaret, L'*');
        }
        NoteChange(m_nCaret);
        PlaceCaret(m_nCaret + 1);
    }
    m_nSelStart = m_nCaret;
    Redraw();
    m_SigCharChanged.Call(m_nCaret);
}

void CInputBox_Generic::OnTextEditing(const wchar_t* text, int start, int)
{
    if (m_dwStyle & CInputBox::STYLE_READONLY)
        return;
    const std::wstring units = InputBoxCharacters(text);
    // Departure [input-keeps-selection-on-focus-loss]: only a composition that shows something
    // replaces the selection; the empty one sent when the text input stops (focus lost) would
    // delete the player's selected text for a click elsewhere.
    if (!units.empty())
        DeleteSelection();
    if (units.empty()) {
        m_CompString.Clear();
        start = 0;
    } else
        m_CompString.SetText(units.c_str());
    m_nCompCaret = std::clamp(start, 0, int(units.size()));
    if (m_pLineInfo)
        m_nLayoutDirty = std::min(m_nLayoutDirty, m_nCaret);
    Redraw();
}

// ---- font, texture and quads

void CInputBox_Generic::CreateFont()
{
    const CRectangle screen = m_pOwner->GetScreenRect();
    if (screen.GetWidth() == 0 || screen.GetHeight() == 0)
        return;
    if (m_pFont)
        g_FontMgr.DeleteGuiFont(m_pFont);
    m_pFont = nullptr;
    if (m_pTexture)
        g_TextureMgr.DeleteTexture(m_pTexture);
    m_pTexture = nullptr;
    // A new texture starts clear, as it would had the text gone into the old one.
    m_Pending.asked = false;
    m_pFont = g_FontMgr.CreateGuiFont(m_strFontName, m_nFontHeight, 0);
    if (!m_pFont)
        return;
    const SIZE blank = m_pFont->GetBlankTextSize();
    m_nBlankWidth = blank.cx;
    m_nLineHeight = blank.cy;
    m_Buffer.SetFont(m_pFont);
    m_PasswordBuffer.SetFont(m_pFont);
    m_nLayoutDirty = 0;
    m_pTexture = g_TextureMgr.CreateTexture(screen.GetWidth(), screen.GetHeight());
    PlaceTextSurface();
}

void CInputBox_Generic::PlaceTextSurface()
{
    PlaneSnapShot& shot = m_surText.m_DrawShot;
    shot.uRed = shot.uGreen = shot.uBlue = shot.uAlpha = 255;
    shot.uvLeft = shot.uvTop = 0.0f;
    shot.uvRight = shot.uvBottom = 1.0f;
    m_surText.m_pTexture = m_pTexture;
    const CRectangle screen = m_pOwner->GetScreenRect();
    const int width = m_pTexture ? m_pTexture->GetWidth() : 0;
    const int height = m_pTexture ? m_pTexture->GetHeight() : 0;
    shot.rtRect = SizedRect(screen.left, screen.top, width, height);
}

void CInputBox_Generic::ResetQuadColors()
{
    SetQuadColor(m_surCaret, 255, 255, 38);
    SetQuadColor(m_surSelect, 99, 90, 255);
    SetQuadColor(m_surCompLine, 255, 255, 38);
}

void CInputBox_Generic::PlaceSingleLineQuads()
{
    const CRectangle screen = m_pOwner->GetScreenRect();
    const int xf = X(m_nFirstVisible);
    m_nCaretX = X(m_nCaret) - xf;
    m_surCaret.m_DrawShot.rtRect = SizedRect(screen.left + m_nCaretX, screen.top, m_nCaretWidth, m_nCaretHeight);
    const int xc = X(m_nCaret);
    const int xa = X(m_nSelStart);
    int left = screen.left + std::min(xc, xa) - xf;
    int right = left + std::abs(xc - xa);
    left = std::clamp(left, screen.left, screen.right);
    right = std::clamp(right, screen.left, screen.right);
    m_surSelect.m_DrawShot.rtRect = CRectangle(left, screen.top, right, screen.top + m_nCaretHeight);
    if (m_CompString.GetTextSize() > 0) {
        const int top = screen.top + m_nCaretHeight;
        m_surCompLine.m_DrawShot.rtRect =
            CRectangle(screen.left + m_nCompStartX, top, std::min(screen.left + m_nCompEndX, screen.right), top + 1);
    } else
        m_surCompLine.m_DrawShot.rtRect = CRectangle();
}

void CInputBox_Generic::SingleLineTextOut()
{
    m_CompString.SetFont(m_pFont);
    const int width = m_pOwner->GetClientRect().GetWidth();
    const int compLength = m_CompString.GetTextSize();
    auto compX = [&](int q) {
        int x = 0;
        m_CompString.CPtoX(q, 0, &x);
        return x;
    };
    auto compWidthFrom = [&](int k) { return compX(compLength) - compX(k); };
    int s = std::min(m_nFirstVisible, m_nCaret);
    int k = 0;
    if (!(compWidthFrom(0) + X(m_nCaret) - X(s) < width)) {
        for (;;) {
            if (s < m_nCaret) {
                ++s;
                if (compWidthFrom(0) + X(m_nCaret) - X(s) < width)
                    break;
            } else if (k < m_nCompCaret) {
                ++k;
                if (compWidthFrom(k) < width)
                    break;
            } else
                break;
        }
    }
    m_nFirstVisible = s;
    const int before = s < m_nCaret ? X(m_nCaret) - X(s) : 0;
    if (compLength > k) {
        m_nCompStartX = std::min(before, width);
        m_nCompEndX = std::min(before + compWidthFrom(k), width);
    } else
        m_nCompStartX = m_nCompEndX = 0;
    m_Pending = {true, false, s, k, m_nCaret, m_dwTextColor};
    PlaceSingleLineQuads();
}

void CInputBox_Generic::DrawPendingLine()
{
    const SPendingText p = m_Pending;
    const CUniBuffer& shown = Displayed();
    const wchar_t* text = shown.GetBuffer();
    const int length = shown.GetTextSize();
    const int width = m_pOwner->GetClientRect().GetWidth();
    const int compLength = m_CompString.GetTextSize();
    auto compX = [&](int q) {
        int x = 0;
        m_CompString.CPtoX(q, 0, &x);
        return x;
    };
    CFontManager::TexelTarget target;
    target.bits = m_pTexture->LockWrite();
    if (!target.bits)
        return;
    target.width = m_pTexture->GetWidth();
    target.height = m_pTexture->GetHeight();
    target.stride = m_pTexture->GetStride();
    for (int y = 0; y < target.height; ++y)
        std::memset(reinterpret_cast<unsigned char*>(target.bits) + size_t(y) * size_t(target.stride), 0,
                    size_t(target.width) * 2);
    int before = 0;
    if (p.first < p.caret) {
        InputCopy(target, m_pFont->TextOutW(p.caret - p.first, text + p.first, 0, 0), 0, width, p.color);
        before = X(p.caret) - X(p.first);
    }
    int composed = 0;
    if (compLength > p.comp) {
        const CRectangle covered = m_pFont->TextOutW(compLength - p.comp, m_CompString.GetBuffer() + p.comp, 0, 0);
        composed = compX(compLength) - compX(p.comp);
        InputCopy(target, covered, before, width, p.color);
    }
    if (p.caret < length && before + composed < width)
        InputCopy(target, m_pFont->TextOutW(length - p.caret, text + p.caret, 0, 0), before + composed, width, p.color);
    m_pTexture->UnLock();
}

void CInputBox_Generic::UpdateInputArea()
{
    ITextInput* input = VyrGetTextInput();
    if (!input || !m_pFont)
        return;
    if (m_bMultiLine && m_pLineInfo)
        MultiLineCaretRenderPosition();
    else
        PlaceSingleLineQuads();
    if (input->GetListener() != this)
        return;
    const CRectangle& caret = m_surCaret.m_DrawShot.rtRect;
    input->SetTextInputArea(nullptr, escala_ui::EscalarPixel(caret.left), escala_ui::EscalarPixel(caret.top),
                            std::max(1, escala_ui::EscalarPixel(caret.GetWidth())),
                            std::max(1, escala_ui::EscalarPixel(caret.GetHeight())), 0);
}

void CInputBox_Generic::Paint()
{
    DrawPending();
    const bool top = false;
    if (m_bMultiLine && m_pLineInfo) {
        for (CSurface& s : m_listSelectSurface)
            g_GuiRenderer.RenderQueue(&s.m_DrawShot, nullptr, top, 0.0f, nullptr);
    } else
        g_GuiRenderer.RenderQueue(&m_surSelect.m_DrawShot, nullptr, top, 0.0f, nullptr);
    if (m_pTexture)
        g_GuiRenderer.RenderQueue(&m_surText.m_DrawShot, m_pTexture, top, 0.0f, nullptr);
    g_GuiRenderer.RenderQueue(&m_surCompLine.m_DrawShot, nullptr, top, 0.0f, nullptr);
    const CRectangle screen = m_pOwner->GetScreenRect();
    const CRectangle& caret = m_surCaret.m_DrawShot.rtRect;
    if (m_bCaretOn && m_bCaretBlink && caret.top >= screen.top && caret.bottom <= screen.bottom)
        g_GuiRenderer.RenderQueue(&m_surCaret.m_DrawShot, nullptr, top, 0.0f, nullptr);
}

void CInputBox_Generic::StartTextInput()
{
    m_bSaveImeState = true;
    ITextInput* input = VyrGetTextInput();
    if (!input)
        return;
    input->SetListener(this);
    PlaceCaret(m_nCaret);
    SVyrTextInputProps props;
    const bool password = (m_dwStyle & CInputBox::STYLE_PASSWORD) != 0;
    const bool number = (m_dwStyle & CInputBox::STYLE_NUMBERONLY) != 0;
    props.kind = password ? 2 : number ? 3 : m_bAutoCorrect ? 0 : 1;
    props.autocorrect = m_bAutoCorrect && !password && !number;
    props.multiline = m_bMultiLine;
    input->StartTextInput(nullptr, props, nullptr);
}

void CInputBox_Generic::StopTextInput()
{
    ITextInput* input = VyrGetTextInput();
    if (input && input->GetListener() == this) {
        input->StopTextInput(nullptr);
        input->SetListener(nullptr);
    }
    m_bSaveImeState = false;
}

// ---- signal handlers

void CInputBox_Generic::OnSetOptions(const CComponentOptions& options)
{
    if (options.Exists("maxlength"))
        m_pOwner->SetMaxLength(InputNumber(options, "maxlength", m_nMaxLength));
    auto flag = [&](const char* key, uint32_t bit) {
        if (options.Exists(key) && options.GetValueAsBool(key, 0))
            m_dwStyle |= bit;
    };
    flag("readonly", CInputBox::STYLE_READONLY);
    flag("password_mode", CInputBox::STYLE_PASSWORD);
    flag("numberonly", CInputBox::STYLE_NUMBERONLY);
    if (options.Exists("font_name"))
        m_strFontName = options.GetValue("font_name", 0);
    m_nFontHeight = InputNumber(options, "font_height", m_nFontHeight);
    CreateFont();
    const CRectangle screen = m_pOwner->GetScreenRect();
    m_surCaret.m_DrawShot.rtRect = SizedRect(screen.left, screen.top, m_nCaretWidth, m_nCaretHeight);
    ResetQuadColors();
    if (options.Exists("text"))
        m_pOwner->SetText(options.GetValue("text", 0));
}

void CInputBox_Generic::OnResize(int, int)
{
    // The signal carries the size the box had; the texture must fit the one it has now.
    const int width = m_pOwner->GetWidth();
    if (m_pTexture && CTextureManager::GetSortSize(width) != m_pTexture->GetWidth()) {
        g_TextureMgr.DeleteTexture(m_pTexture);
        m_Pending.asked = false;
        const CRectangle screen = m_pOwner->GetScreenRect();
        m_pTexture = g_TextureMgr.CreateTexture(screen.GetWidth(), screen.GetHeight());
        PlaceTextSurface();
    }
    m_nLayoutDirty = 0;
    if (!m_pOwner->IsVisible())
        return;
    if (Displayed().GetTextSize() > 0)
        PlaceCaret(m_nCaret);
    Redraw();
}

void CInputBox_Generic::OnMove(int, int)
{
    if (!m_pFont || !m_pTexture)
        return;
    PlaceTextSurface();
    const CRectangle screen = m_pOwner->GetScreenRect();
    m_surCaret.m_DrawShot.rtRect = SizedRect(screen.left + m_nCaretX, screen.top, m_nCaretWidth, m_nCaretHeight);
}

void CInputBox_Generic::OnSetAlpha(unsigned char alpha)
{
    for (CSurface* s : {&m_surText, &m_surCaret, &m_surSelect, &m_surCompLine})
        s->m_DrawShot.uAlpha = alpha;
    for (CSurface& s : m_listBackSurface)
        s.m_DrawShot.uAlpha = alpha;
    for (CSurface& s : m_listSelectSurface)
        s.m_DrawShot.uAlpha = alpha;
}

void CInputBox_Generic::OnGotFocus()
{
    StartTextInput();
}

void CInputBox_Generic::OnLostFocus()
{
    StopTextInput();
}

void CInputBox_Generic::OnMouseDown(const CKey& key)
{
    if (key.m_nID != 0)
        return;
    ITextInput* input = VyrGetTextInput();
    if (input && (!input->IsTextInputActive(nullptr) || input->GetListener() != this))
        StartTextInput();
    m_bMouseSelect = true;
    m_pOwner->CaptureMouse();
    if (m_bMultiLine && m_pLineInfo)
        PlaceCaret(MultiLineHit(int(key.m_fX) + m_nScrollX, int(key.m_fY) + m_nScrollY, 1));
    else {
        int position = 0, trailing = 0;
        Displayed().XtoCP(int(key.m_fX) + X(m_nFirstVisible), &position, &trailing);
        PlaceCaret(position);
    }
    m_nSelStart = m_nCaret;
    Redraw();
}

void CInputBox_Generic::OnMouseUp(const CKey& key)
{
    if (key.m_nID != 0)
        return;
    m_pOwner->ReleaseMouse();
    m_bMouseSelect = false;
}

void CInputBox_Generic::OnMouseMove(int, int x, int y)
{
    if (!m_bMouseSelect)
        return;
    if (m_bMultiLine && m_pLineInfo) {
        const int hit = MultiLineHit(std::max(0, x + m_nScrollX), std::max(0, y + m_nScrollY), 1);
        if (hit == m_nCaret)
            return;
        PlaceCaret(hit);
        Redraw();
        return;
    }
    int position = 0, trailing = 0;
    Displayed().XtoCP(x + X(m_nFirstVisible), &position, &trailing);
    PlaceCaret(position);
    Redraw();
}

void CInputBox_Generic::OnKeyDown(CComponent*, CInputDevice*, const CKey& key)
{
    const bool readOnly = (m_dwStyle & CInputBox::STYLE_READONLY) != 0;
    const bool ctrl = InputKeyHeld(kVkControl);
    const bool shift = InputKeyHeld(kVkShift);
    const bool multi = m_bMultiLine && m_pLineInfo;
    const CUniBuffer& shown = Displayed();
    const wchar_t* text = m_Buffer.GetBuffer();
    const int length = m_Buffer.GetTextSize();
    auto breakBefore = [&](int p) { return multi && p >= 2 && text[p - 2] == L'\\' && text[p - 1] == L'n'; };
    auto breakAt = [&](int p) { return multi && p + 1 < length && text[p] == L'\\' && text[p + 1] == L'n'; };
    bool moved = false;
    switch (key.m_nCode) {
    case kVkBack: {
        if (readOnly)
            return;
        if (m_CompString.GetTextSize() > 0) {
            m_CompString.Clear();
            m_nCompCaret = 0;
            Redraw();
            return;
        }
        if (HasSelection())
            DeleteSelection();
        else if (m_nCaret == 0)
            return;
        else {
            int count = 1;
            if (m_nCaret > 1 && breakBefore(m_nCaret))
                count = 2;
            else if (m_nCaret > 1 && vyr_utf16::IsHighSurrogate(uint32_t(text[m_nCaret - 2])) &&
                     vyr_utf16::IsLowSurrogate(uint32_t(text[m_nCaret - 1])))
                count = 2;
            const int from = m_nCaret - count;
            PlaceCaret(from);
            RemoveRange(from, from + count);
            m_nSelStart = m_nCaret;
        }
        m_bDeleted = true;
        Redraw();
        m_SigCharChanged.Call(m_nCaret);
        return;
    }
    case kVkEnd:
        if (multi)
            MultiLineHomeEnd(true);
        else
            PlaceCaret(shown.GetTextSize());
        moved = true;
        break;
    case kVkHome:
        if (multi)
            MultiLineHomeEnd(false);
        else
            PlaceCaret(0);
        moved = true;
        break;
    case kVkLeft:
        if (ctrl) {
            int prior = 0;
            shown.GetPriorItemPos(m_nCaret, &prior);
            PlaceCaret(prior);
        } else if (m_nCaret > 0)
            PlaceCaret(m_nCaret - (breakBefore(m_nCaret) ? 2 : 1));
        moved = true;
        break;
    case kVkRight:
        if (ctrl) {
            int next = 0;
            shown.GetNextItemPos(m_nCaret, &next);
            PlaceCaret(next);
        } else if (breakAt(m_nCaret))
            PlaceCaret(m_nCaret + 2);
        else if (m_nCaret < shown.GetTextSize())
            PlaceCaret(m_nCaret + 1);
        moved = true;
        break;
    case kVkUp:
    case kVkDown: {
        if (!multi)
            return;
        const int pitchDown = m_nLineHeight + m_nLineGap;
        if (key.m_nCode == kVkUp) {
            int y = m_nCaretY + m_nLineGap - m_nLineHeight;
            if (y < m_nScrollY)
                DecrementScroll();
            if (y < 0)
                y = 0;
            PlaceCaret(MultiLineHit(m_nCaretX, y, 0));
        } else {
            const int y = m_nCaretY + pitchDown;
            if (m_pOwner->GetClientRect().bottom < m_nCaretViewY + 2 * m_nLineHeight + m_nLineGap &&
                y < m_pLineInfo->m_nTextBottom)
                IncrementScroll();
            PlaceCaret(MultiLineHit(m_nCaretX, y, 0));
        }
        moved = true;
        break;
    }
    case kVkInsert:
        if (readOnly || ctrl)
            return;
        if (shift)
            DeleteSelection();
        else
            m_bOverwrite = !m_bOverwrite;
        break;
    case kVkDelete:
        if (readOnly)
            return;
        if (HasSelection())
            DeleteSelection();
        else if (m_nCaret < length)
            RemoveRange(m_nCaret, m_nCaret + (breakAt(m_nCaret) ? 2 : 1));
        m_bDeleted = true;
        break;
    case 0x41:
    case 0x61:
        if (!ctrl)
            return;
        if (!HasSelection()) {
            m_nSelStart = 0;
            PlaceCaret(shown.GetTextSize());
        }
        break;
    case 0x43:
    case 0x63:
        if (!ctrl)
            return;
        break;
    case 0x56:
    case 0x76:
    case 0x58:
    case 0x78:
        if (!ctrl || readOnly)
            return;
        DeleteSelection();
        break;
    default: return;
    }
    if (moved && !shift)
        m_nSelStart = m_nCaret;
    Redraw();
}

// ---- public class

CInputBox::CInputBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style)
    : CInputBox(CRectangle(), parent, surfaceMgr, style)
{}

CInputBox::CInputBox(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style)
    : CComponent(rect, parent, surfaceMgr)
{
    m_pScrollBar = new CScrollBar(this, surfaceMgr);
    m_pImpl = std::make_unique<CInputBox_Generic>(this, style, 1024);
    int i = 0;
    m_slots[i++] = SigSetOptions().Connect(this, &CInputBox::OnSetOptions);
    m_slots[i++] = SigPaint().Connect(this, &CInputBox::OnPaint);
    m_slots[i++] = SigGotFocus().Connect(this, &CInputBox::OnGotFocus);
    m_slots[i++] = SigLostFocus().Connect(this, &CInputBox::OnLostFocus);
    m_slots[i++] = SigKeyDown().Connect(this, &CInputBox::OnKeyDown);
    m_slots[i++] = SigKeyUp().Connect(this, &CInputBox::OnKeyUp);
    m_slots[i++] = SigMove().Connect(this, &CInputBox::OnMove);
}

CInputBox::~CInputBox()
{
    if (m_hCaretTimer.m_bValid)
        CEventTimer::RemoveTimer(m_hCaretTimer);
    m_pImpl.reset();
}

long CInputBox::OnWindowProc(HWND__*, unsigned int, unsigned long, long)
{
    return 0;
}

const wchar_t* CInputBox::GetText() const
{
    return m_pImpl->m_Buffer.GetBuffer();
}

int CInputBox::GetLength() const
{
    return m_pImpl->m_Buffer.GetTextSize();
}

int CInputBox::GetMaxLength() const
{
    return m_pImpl->m_nMaxLength;
}

void CInputBox::SetMaxLength(int length)
{
    if (length < 0)
        return;
    m_pImpl->m_nMaxLength = length;
    Clear();
}

void CInputBox::SetText(const wchar_t* text)
{
    Clear();
    m_pImpl->SetText(text);
}

void CInputBox::SetText(const std::string& text)
{
    Clear();
    m_pImpl->SetText(InputBoxFromUtf8(text).c_str());
}

void CInputBox::Clear()
{
    m_pImpl->Clear();
}

void CInputBox::SetPasswordMode(int on)
{
    if (on)
        m_pImpl->m_dwStyle |= STYLE_PASSWORD;
    else
        m_pImpl->m_dwStyle &= ~uint32_t(STYLE_PASSWORD);
    // Departure [input-mask-follows-mode]: the mask is rebuilt whenever the mode changes, so a
    // box switched to password mode after typing never shows a mask of the wrong length.
    m_pImpl->RebuildMask();
    m_pImpl->m_nLayoutDirty = 0;
    m_pImpl->PlaceCaret(m_pImpl->m_nCaret);
    m_pImpl->Redraw();
}

void CInputBox::SetNumberOnly(int on)
{
    if (on)
        m_pImpl->m_dwStyle |= STYLE_NUMBERONLY;
    else
        m_pImpl->m_dwStyle &= ~uint32_t(STYLE_NUMBERONLY);
}

void CInputBox::SetReadOnly(int on)
{
    if (on)
        m_pImpl->m_dwStyle |= STYLE_READONLY;
    else
        m_pImpl->m_dwStyle &= ~uint32_t(STYLE_READONLY);
}

void CInputBox::SetAutoCorrect(int on)
{
    m_pImpl->m_bAutoCorrect = on != 0;
}

bool CInputBox::IsAutoCorrect() const
{
    return m_pImpl->m_bAutoCorrect;
}

const std::string& CInputBox::GetFontName() const
{
    return m_pImpl->m_strFontName;
}

int CInputBox::GetFontHeight() const
{
    return m_pImpl->m_nFontHeight;
}

void CInputBox::SetMultilineMode(int on)
{
    m_pImpl->SetMultilineMode(on);
}

void CInputBox::SetTextColor(unsigned int color)
{
    m_pImpl->m_dwTextColor = color;
}

void CInputBox::SetFont(char* name, int height)
{
    m_pImpl->m_strFontName = name ? name : "Default";
    m_pImpl->m_nFontHeight = height;
    m_pImpl->CreateFont();
}

void CInputBox::SetCaretSize(int width, int height)
{
    m_pImpl->m_nCaretWidth = width;
    m_pImpl->m_nCaretHeight = height;
    CRectangle& caret = m_pImpl->m_surCaret.m_DrawShot.rtRect;
    caret = SizedRect(caret.left, caret.top, width, height);
}

void CInputBox::SetNativeModeDefault()
{
    if (!CInputBox_Generic::m_bSaveImeState)
        CInputBox_Generic::m_SavedImeState = 1;
}

int CInputBox::GetCurrentIMEState() const
{
    return CInputBox_Generic::m_SavedImeState;
}

void CInputBox::ResizeSurface()
{
    const CRectangle screen = GetScreenRect();
    for (CSurface& s : m_pImpl->m_listBackSurface) {
        const CRectangle own = s.m_BaseShot.rtRect;
        s.m_DrawShot.rtRect =
            CRectangle(screen.left + own.left, screen.top + own.top, screen.left + own.right, screen.top + own.bottom);
    }
}

CSignal_v0& CInputBox::SigReturnPressed()
{
    return m_pImpl->m_SigReturnPressed;
}
CSignal_v0& CInputBox::SigSpaceUp()
{
    return m_pImpl->m_SigSpaceUp;
}
CSignal_v0& CInputBox::SigEscKeyUp()
{
    return m_pImpl->m_SigEscKeyUp;
}
CSignal_v1<int>& CInputBox::SigCharChanged()
{
    return m_pImpl->m_SigCharChanged;
}
CSignal_v1<int>& CInputBox::SigIMEChanged()
{
    return CInputBox_Generic::m_SigIMEChanged;
}

int CInputBox::GetCaret() const
{
    return m_pImpl->m_nCaret;
}
int CInputBox::GetSelectionAnchor() const
{
    return m_pImpl->m_nSelStart;
}
bool CInputBox::IsOverwrite() const
{
    return m_pImpl->m_bOverwrite;
}
bool CInputBox::IsCaretShown() const
{
    return m_pImpl->m_bCaretOn && m_pImpl->m_bCaretBlink;
}
std::wstring CInputBox::GetDisplayText() const
{
    return m_pImpl->Displayed().GetBuffer();
}
std::wstring CInputBox::GetComposition()
{
    return CInputBox_Generic::m_CompString.GetBuffer();
}
const CSurface& CInputBox::GetCaretSurface() const
{
    return m_pImpl->m_surCaret;
}
const CSurface& CInputBox::GetSelectSurface() const
{
    return m_pImpl->m_surSelect;
}
const CSurface& CInputBox::GetCompLineSurface() const
{
    return m_pImpl->m_surCompLine;
}
const std::list<CSurface>& CInputBox::GetSelectSurfaces() const
{
    return m_pImpl->m_listSelectSurface;
}
const CSurface& CInputBox::GetTextSurface() const
{
    m_pImpl->DrawPending();
    return m_pImpl->m_surText;
}
const CInputBoxLineInfo* CInputBox::GetLineInfo() const
{
    return m_pImpl->m_pLineInfo.get();
}
int CInputBox::GetFirstVisible() const
{
    return m_pImpl->m_nFirstVisible;
}
int CInputBox::GetScrollLine() const
{
    return m_pImpl->m_nScrollLine;
}

void CInputBox::OnSetOptions(const CComponentOptions& options)
{
    const int x = InputNumber(options, "x", 0);
    const int y = InputNumber(options, "y", 0);
    SetPosition(CRectangle(x, y, x + InputNumber(options, "width", 0), y + InputNumber(options, "height", 0)));
    m_pImpl->m_dwTextColor = InputColor(options, "text_color", 255);
    m_pImpl->m_dwTextBkColor = InputColor(options, "text_bkcolor", 0);
    if (options.Exists("surface_file") && GetSurfaceManager()) {
        const std::string& page = options.GetValue("surface_file", 0);
        for (int i = 0; i < options.GetCount("surface"); ++i)
            m_pImpl->m_listBackSurface.push_back(GetSurfaceManager()->GetSurface(page, options.GetValue("surface", i)));
        ResizeSurface();
    }
    const int sliderWidth = InputNumber(options, "slider_width", 16);
    const CRectangle client = GetClientRect();
    CComponentOptions bar = options;
    for (const char* name : {"x", "y", "width", "height"})
        bar.RemoveOption(name);
    bar.AddOption("x", client.right - sliderWidth);
    bar.AddOption("y", client.top);
    bar.AddOption("width", sliderWidth);
    bar.AddOption("height", client.GetHeight());
    m_pScrollBar->SigSetOptions().Call(bar);
    m_pScrollBar->SetRange(0, 0);
}

void CInputBox::OnPaint()
{
    for (CSurface& s : m_pImpl->m_listBackSurface)
        g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, false, 0.0f, nullptr);
    m_pImpl->Paint();
}

void CInputBox::OnGotFocus()
{
    m_pImpl->m_bCaretOn = true;
    m_pImpl->m_bCaretBlink = true;
    if (m_pImpl->m_bMultiLine && m_pImpl->m_pLineInfo)
        m_pImpl->MultiLineCaretRenderPosition();
    else
        m_pImpl->PlaceSingleLineQuads();
    if (m_hCaretTimer.m_bValid)
        CEventTimer::RemoveTimer(m_hCaretTimer);
    m_hCaretTimer = CEventTimer::AddTimer(500, this, &CInputBox::OnCaretBlink);
    if (g_fnCallInputBoxFocus)
        g_fnCallInputBoxFocus(true);
}

void CInputBox::OnLostFocus()
{
    m_pImpl->m_bCaretOn = false;
    if (m_hCaretTimer.m_bValid)
        CEventTimer::RemoveTimer(m_hCaretTimer);
    m_hCaretTimer = CTimerHandle();
    if (g_fnCallInputBoxFocus)
        g_fnCallInputBoxFocus(false);
}

void CInputBox::OnCaretBlink()
{
    m_pImpl->m_bCaretBlink = !m_pImpl->m_bCaretBlink;
}

void CInputBox::OnKeyDown(CComponent*, CInputDevice*, const CKey& key)
{
    if (key.m_nCode == kVkReturn && !(m_pImpl->m_dwStyle & STYLE_READONLY))
        m_pImpl->m_SigReturnPressed.Call();
}

void CInputBox::OnKeyUp(CComponent*, CInputDevice*, const CKey& key)
{
    if (key.m_nCode == kVkEscape)
        m_pImpl->m_SigEscKeyUp.Call();
    else if (key.m_nCode == kVkSpace)
        m_pImpl->m_SigSpaceUp.Call();
}

void CInputBox::OnMove(int, int)
{
    ResizeSurface();
}
} // namespace gui
