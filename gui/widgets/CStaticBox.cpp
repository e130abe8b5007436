// Static box: options, layout into lines, rendering into its texture and drawing.
#include "gui/widgets/CStaticBox.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "gui/core/CComponentOptions.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CStaticBox_Generic.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "gui/core/CTextureManager.h"
#include "gui/core/GuiUtility.h"

namespace gui {
namespace {
// Breaks a text into lines that fit the box, renders them into a texture and queues that texture
// after the box's own surfaces. Work is put off: a fixed-size box keeps a new text in
// m_PendingText until LayOutPending breaks it, and a requested draw waits for Settle, which
// painting and the texture getters call. A self-sizing box breaks its text at once, because its
// size follows from it. m_LaidOut and m_Drawn remember what the last layout and drawing were made
// from, so equal requests are not worked again.
int ReadNumber(const CComponentOptions& options, const char* key, int absent)
{
    return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : absent;
}

// Packs red into the lowest byte, then green, then blue: 255, 128, 0 gives 0x0080FF. The absent
// value stands in for each missing channel separately, and only the low 8 bits of a number are
// kept.
uint32_t ReadColor(const CComponentOptions& options, const char* prefix, int absent)
{
    const std::string p = prefix;
    const uint32_t r = uint32_t(ReadNumber(options, (p + "_red").c_str(), absent)) & 0xFF;
    const uint32_t g = uint32_t(ReadNumber(options, (p + "_green").c_str(), absent)) & 0xFF;
    const uint32_t b = uint32_t(ReadNumber(options, (p + "_blue").c_str(), absent)) & 0xFF;
    return r | (g << 8) | (b << 16);
}

// The limit counts a terminator, so 1024 keeps at most 1023 characters. It must be at least 1, as
// limit - 1 is unsigned.
std::wstring WideFromUtf8(const char* text, size_t limit)
{
    std::wstring wide = DecodeGuiText(text ? text : "");
    if (wide.size() > limit - 1)
        wide.resize(limit - 1);
    return wide;
}

// A line break is the two characters backslash and n, not a newline character. A backslash at the
// very end has no partner and is ordinary text.
bool IsLineFeed(const wchar_t* text, int i, int length)
{
    return i < length - 1 && text[i] == L'\\' && text[i + 1] == L'n';
}
} // namespace

CStaticBox_Generic::CStaticBox_Generic(CStaticBox* owner, unsigned int style, int dynamic)
    : m_pOwner(owner), m_uiStyle(style), m_nDynamic(dynamic)
{
    // The owner's present size serves as the largest size until options or the constructor with a
    // rectangle set another.
    m_nMaxWidth = owner->GetWidth();
    m_nMaxHeight = owner->GetHeight();
    m_TextSurface.m_DrawShot.rtRect = CRectangle();
    m_TextSurface.m_BaseShot = m_TextSurface.m_DrawShot;
    // X reads the measured positions and widths of this buffer, so measuring is switched on before
    // any text is set.
    m_Text.SetSizeCalcEnable();
    m_slotSetOptions = owner->SigSetOptions().Connect(this, &CStaticBox_Generic::SetOptions);
    m_slotMove = owner->SigMove().Connect(this, &CStaticBox_Generic::OnMove);
    m_slotResize = owner->SigResize().Connect(this, &CStaticBox_Generic::OnResize);
    m_slotSetAlpha = owner->SigSetAlpha().Connect(this, &CStaticBox_Generic::OnSetAlpha);
    m_slotSetColor = owner->SigSetColor().Connect(this, &CStaticBox_Generic::OnSetColor);
    m_slotHide = owner->SigHide().Connect(this, &CStaticBox_Generic::OnHide);
    SetTextSurface(owner->GetScreenRect());
}

// The lines were given the font, so they go before it is handed back to the manager.
CStaticBox_Generic::~CStaticBox_Generic()
{
    m_Lines.clear();
    if (m_pTexture)
        g_TextureMgr.DeleteTexture(m_pTexture);
    if (m_pFont)
        g_FontMgr.DeleteGuiFont(m_pFont);
}

// The offset is the room an effect needs left of and above the glyphs, the extra is what it adds
// to the texture's size. A shadow (mode 1) needs only extra. An outline (mode 2) needs room on
// both sides: value 1 gives offset 2 and extra 4, and a value outside 0 to 2 counts as 3, giving 4
// and 8.
void CStaticBox_Generic::UpdateEffectMetrics()
{
    if (m_nEffectMode == 1) {
        m_uEffectOffset = 0;
        m_uEffectExtra = uint8_t(m_nEffectValue);
    } else if (m_nEffectMode == 2) {
        const int v = (m_nEffectValue >= 0 && m_nEffectValue <= 2) ? m_nEffectValue : 3;
        m_uEffectOffset = uint8_t(v + 1);
        m_uEffectExtra = uint8_t(2 * (v + 1));
    } else
        m_uEffectOffset = m_uEffectExtra = 0;
}

void CStaticBox_Generic::SetOptions(const CComponentOptions& options)
{
    // Whatever is pending is laid out and drawn with the old settings before any of them changes.
    Settle();
    static const struct {
        const char* keyword;
        unsigned int bit;
    } kStyles[] = {{"left", 0x04}, {"center", 0x08},         {"right", 0x10},
                   {"up", 0x20},   {"verticalcenter", 0x40}, {"down", 0x80}};
    // Style words are added to the bits already set; none is taken away. The same holds for the
    // font attributes below.
    for (int i = 0; i < options.GetCount("text_style"); ++i)
        for (const auto& style : kStyles)
            if (options.GetValue("text_style", i) == style.keyword)
                m_uiStyle |= style.bit;
    m_nLineSpace = ReadNumber(options, "linespace", m_nLineSpace);
    m_nMarginX = ReadNumber(options, "margin_x", m_nMarginX);
    m_nMarginY = ReadNumber(options, "margin_y", m_nMarginY);
    // Unlike the spacing and margins, a colour that is not given is not kept: the text falls back
    // to white, its background and effect to black.
    m_TextColor = ReadColor(options, "text_color", 255);
    m_BkColor = ReadColor(options, "text_bkcolor", 0);
    if (options.Exists("text_bk_mode"))
        m_nBkMode = options.GetValueAsBool("text_bk_mode", 0) ? 1 : 0;
    m_EffectColor = ReadColor(options, "text_effectcolor", 0);
    // Naming an effect also sets its value to 1, so text_effect_value has to be read afterwards.
    // Any other word leaves the effect as it was.
    if (options.Exists("text_effect_mode")) {
        const std::string& mode = options.GetValue("text_effect_mode", 0);
        if (mode == "shadow" || mode == "outline") {
            m_nEffectMode = mode == "shadow" ? 1 : 2;
            m_nEffectValue = 1;
            UpdateEffectMetrics();
        }
    }
    if (options.Exists("text_effect_value")) {
        m_nEffectValue = ReadNumber(options, "text_effect_value", 0);
        UpdateEffectMetrics();
    }
    if (options.Exists("dynamic")) {
        m_nDynamic = options.GetValueAsBool("dynamic", 0) ? 1 : 0;
        // The limits restart from the owner's size, so an earlier max_cx or max_cy does not live
        // on when the option is missing.
        m_nMaxWidth = m_pOwner->GetWidth();
        m_nMaxHeight = m_pOwner->GetHeight();
        m_nMaxWidth = ReadNumber(options, "max_cx", m_nMaxWidth);
        m_nMaxHeight = ReadNumber(options, "max_cy", m_nMaxHeight);
        m_nMinWidth = ReadNumber(options, "min_cx", m_nMinWidth);
        m_nMinHeight = ReadNumber(options, "min_cy", m_nMinHeight);
    }
    if (options.Exists("font_name"))
        m_strFontName = options.GetValue("font_name", 0);
    m_nFontHeight = ReadNumber(options, "font_height", m_nFontHeight);
    for (int i = 0; i < options.GetCount("font_attribute"); ++i)
        m_nFontAttribute |= std::atoi(options.GetValue("font_attribute", i).c_str());
    // Comes last because it reads the font options and sizes the texture from the margins and
    // effect set above.
    CreateFont();
}

void CStaticBox_Generic::CreateFont()
{
    // Taken before the old one is let go, so that the same face keeps its rendered glyphs and what
    // this box drew with it: rows that set their font on every refill render nothing again.
    CGuiFont* font = g_FontMgr.CreateGuiFont(m_strFontName, m_nFontHeight, uint32_t(m_nFontAttribute));
    if (font && font == m_pFont) {
        // Gives back the second hold on the font that was just taken; the box keeps its first.
        g_FontMgr.DeleteGuiFont(font);
        SetTextSurface(m_pOwner->GetScreenRect());
        return;
    }
    // A draw still pending is made with the new font, not first with the old one, and the text is broken
    // again by the new font's widths before its lines are next read or drawn. A row that turns to another
    // font and back before it is drawn renders nothing again.
    if (!m_nDynamic && !m_bTextPending && m_nTextLength > 0) {
        m_PendingText = m_Text.GetBuffer();
        m_bTextPending = true;
    }
    if (m_pFont)
        g_FontMgr.DeleteGuiFont(m_pFont);
    m_pFont = font;
    if (!m_pFont) {
        m_Text.SetFont(nullptr);
        return;
    }
    SetTextSurface(m_pOwner->GetScreenRect());
    // A pending text is measured when it is broken: with this font if it is, else the lines kept are those
    // of the font it was measured in, which it then has again.
    if (m_bTextPending)
        m_Text.SetFontUnmeasured(m_pFont);
    else
        m_Text.SetFont(m_pFont);
}

// Shifts the texture back by the effect's offset, which GetStartX and GetStartY add again inside
// it. With the box at 100, a margin of 5 and an offset of 2, the texture starts at 103 and
// left-aligned text at 105.
void CStaticBox_Generic::PlaceTextSurface(const CRectangle& rect)
{
    if (!m_pTexture)
        return;
    const int left = rect.left + m_nMarginX - m_uEffectOffset;
    const int top = rect.top + m_nMarginY - m_uEffectOffset;
    m_TextSurface.m_DrawShot.rtRect =
        CRectangle(left, top, left + m_pTexture->GetWidth(), top + m_pTexture->GetHeight());
}

void CStaticBox_Generic::SetTextSurface(const CRectangle& rect)
{
    // A box without a size yet gets no texture; a later call with a real rectangle does the work.
    if (rect.GetWidth() == 0 || rect.GetHeight() == 0)
        return;
    // A self-sizing box takes its largest size here, so the texture need not be replaced as the
    // text grows. A fixed box 200 wide with margin 5 and an effect extra of 4 needs 200 - 10 + 4 +
    // 7, which is 201. Only a change of the size class that follows from this replaces the
    // texture.
    int needW = (m_nDynamic ? m_nMaxWidth : rect.GetWidth()) - 2 * m_nMarginX + m_uEffectExtra + 7;
    int needH = (m_nDynamic ? m_nMaxHeight : rect.GetHeight()) - 2 * m_nMarginY + m_uEffectExtra;
    needW = needW < 0 ? 1 : needW;
    needH = needH < 0 ? 1 : needH;
    const int classW = CTextureManager::GetSortSize(needW);
    const int classH = CTextureManager::GetSortSize(needH);
    // A texture still to be made counts as made: it is of the classes stored.
    if (classW != m_nTextureWidthClass || classH != m_nTextureHeightClass || (!m_pTexture && !m_bTextureWanted)) {
        m_nTextureWidthClass = classW;
        m_nTextureHeightClass = classH;
        const bool had = m_pTexture != nullptr;
        if (m_pTexture)
            g_TextureMgr.DeleteTexture(m_pTexture);
        m_pTexture = nullptr;
        m_TextSurface.m_pTexture = nullptr;
        m_bTextureWanted = true;
        m_Drawn.valid = false;
        // The new texture starts untinted, with the alpha last given to OnSetAlpha.
        PlaneSnapShot& shot = m_TextSurface.m_DrawShot;
        shot.uRed = shot.uGreen = shot.uBlue = 255;
        shot.uAlpha = m_uTextAlpha;
        shot.uvLeft = shot.uvTop = 0.0f;
        shot.uvRight = shot.uvBottom = 1.0f;
        // A box that has drawn gets its new texture now; one that has not gets it at its first drawing: most
        // boxes of the windows made at the world's entry are never shown, and a clear texture draws nothing.
        if (had)
            MakeTexture(rect);
        return;
    }
    // The texture still suits the size, so it is only moved.
    PlaceTextSurface(rect);
}

// Makes the texture in the classes SetTextSurface stored, and does nothing if one exists or none
// was asked for. m_bTextureWanted stays set afterwards, which lets a texture dropped by OnHide be
// made again.
void CStaticBox_Generic::MakeTexture(const CRectangle& rect)
{
    if (m_pTexture || !m_bTextureWanted)
        return;
    m_pTexture = g_TextureMgr.CreateTexture(m_nTextureWidthClass, m_nTextureHeightClass);
    m_Drawn.valid = false;
    m_TextSurface.m_pTexture = m_pTexture;
    PlaceTextSurface(rect);
}

// A hidden box gives its texture back. The size classes, text and lines stay, and the requested
// draw makes and fills a new texture at the next Settle.
void CStaticBox_Generic::OnHide()
{
    if (!m_pTexture)
        return;
    g_TextureMgr.DeleteTexture(m_pTexture);
    m_pTexture = nullptr;
    m_TextSurface.m_pTexture = nullptr;
    m_Drawn.valid = false;
    RequestDraw();
}

// Can be negative when the margins exceed the box; then every character overflows.
int CStaticBox_Generic::AvailWidth() const
{
    return m_pOwner->GetWidth() - 2 * m_nMarginX;
}
int CStaticBox_Generic::AvailHeight() const
{
    return m_pOwner->GetHeight() - 2 * m_nMarginY;
}

// Height of a block of lines, with spacing only between them: 3 lines of a font 12 high with
// internal 2 and spacing 4 take 36 + 2 + 8, which is 46.
int CStaticBox_Generic::Block(int lines) const
{
    if (lines <= 0 || !m_pFont)
        return 0;
    return lines * m_pFont->GetHeight() + m_pFont->GetInternal() + (lines - 1) * m_nLineSpace;
}

// Left edge of a character, or the text's right edge for an index at or past its end, so X(i + 1)
// is where character i ends. With three characters 7 wide, X(3) is 14 + 7, which is 21. An
// unmeasured or empty text gives 0.
int CStaticBox_Generic::X(int index) const
{
    // CPtoX's answer for a measured buffer, without its count of the text at every call.
    const int* left = m_Text.GetCPtoXSizeBuffer();
    const uint16_t* widths = m_Text.GetSizeBuffer();
    const int length = m_nTextLength;
    if (!left || !widths || index < 0 || index >= m_Text.GetBufferSize() || length == 0)
        return 0;
    return index >= length ? left[length - 1] + widths[length - 1] : left[index];
}

// Keeps the buffers aside for AppendLine, which takes from there before it allocates.
void CStaticBox_Generic::ReleaseLines()
{
    for (auto& line : m_Lines)
        m_SpareLines.push_back(std::move(line));
    m_Lines.clear();
}

// Adds the characters from the first index up to, not including, the second. An end before the
// start gives an empty line instead of an invalid range.
void CStaticBox_Generic::AppendLine(int from, int to, bool ellipsis)
{
    std::unique_ptr<CUniBuffer> line;
    if (m_SpareLines.empty()) {
        line = std::make_unique<CUniBuffer>();
        line->SetSizeCalcEnable();
    } else {
        line = std::move(m_SpareLines.back());
        m_SpareLines.pop_back();
        // Emptied before the font is set, so the line's previous text is not measured with it.
        line->SetText(L"");
    }
    line->SetFont(m_pFont);
    std::wstring text(m_Text.GetBuffer() + from, m_Text.GetBuffer() + std::max(from, to));
    if (ellipsis)
        text += L"...";
    line->SetText(text.c_str());
    m_Lines.push_back(std::move(line));
}

// Appends to m_Lines, so the caller releases the old lines first. s is the index where the current
// line starts and sx the x it is measured from; the two can differ after a period is kept on the
// line above.
void CStaticBox_Generic::StringDetect()
{
    const int length = m_nTextLength;
    if (!m_pOwner || !m_pFont || length == 0)
        return;
    const wchar_t* text = m_Text.GetBuffer();
    const int availW = AvailWidth();
    const int availH = AvailHeight();
    int s = 0;
    int sx = 0;
    int i = 0;
    while (i < length) {
        const bool lineFeed = IsLineFeed(text, i, length);
        // X(i + 1) - sx is the line's width including character i; a line exactly as wide as the
        // box still fits.
        const bool wrap = !lineFeed && X(i + 1) - sx > availW;
        if (!lineFeed && !wrap) {
            ++i;
            continue;
        }
        // Counts the lines stored, the one being closed and the one this break would open. If
        // those do not fit in height, the current line is the last.
        if (Block(int(m_Lines.size()) + 2) > availH) {
            // The last line that fits ends in "...".
            const int ellipsisWidth = m_pFont->GetTextWSize(L"...", 3).cx;
            // Steps back until the dots have room, but not past the line's start. With 100
            // available, characters 10 wide and dots 12 wide, the overflow is found at index 10; 9
            // leaves 10, 8 leaves 20, so eight characters and the dots remain.
            int k = i;
            auto room = [&](int at) { return availW - (X(at) - sx); };
            if (room(k) < ellipsisWidth)
                while (k > s && room(k) <= ellipsisWidth)
                    --k;
            AppendLine(s, k, true);
            return;
        }
        // Both characters of the break are skipped and appear in no line.
        if (lineFeed) {
            AppendLine(s, i, false);
            s = i + 2;
            sx = i + 2 < length ? X(i + 2) : sx;
            i += 2;
            continue;
        }
        // A wrap cuts before the character that overflows, words or not; a period stays on the line.
        const int e = (text[i] == L'.' && i < length - 1) ? i + 1 : i;
        AppendLine(s, e, false);
        // The next line is measured from the overflowing character's left edge, and its first
        // character is not tested again.
        s = e;
        sx = X(i);
        i = e + 1;
    }
    // What is left after the last break; a text that ends in a break has nothing left and gets no
    // further line.
    if (s < length)
        AppendLine(s, length, false);
}

// Sizes the owner to the text, breaking at the largest width rather than the present one. It needs
// the text already measured and runs before LayOut, which then breaks by the size set here.
void CStaticBox_Generic::AdjustRectToString()
{
    if (!m_pFont)
        return;
    const int length = m_nTextLength;
    const wchar_t* text = m_Text.GetBuffer();
    const int availW = m_nMaxWidth - 2 * m_nMarginX;
    // The lines as StringDetect breaks them: a character that overflows starts the next line at its
    // own left edge, and every character that fits widens the widest line.
    int lines = 1;
    int widest = 0;
    int sx = 0;
    for (int i = 0; i < length;) {
        if (IsLineFeed(text, i, length)) {
            ++lines;
            sx = X(i + 2);
            i += 2;
            continue;
        }
        if (X(i + 1) - sx > availW) {
            ++lines;
            sx = X(i);
        }
        // A character wider than a whole line does not widen the box past its limit.
        if (X(i + 1) - sx <= availW)
            widest = std::max(widest, X(i + 1) - sx);
        ++i;
    }
    // The minimum is applied after the maximum and so wins if the two conflict.
    int height = std::min(Block(lines), m_nMaxHeight - 2 * m_nMarginY);
    height = std::max(height, m_nMinHeight - 2 * m_nMarginY);
    const int width = std::max(widest, m_nMinWidth - 2 * m_nMarginX);
    // The margins taken off above are added back, so AvailWidth afterwards equals the width found
    // here.
    m_pOwner->SetSize(width + 2 * m_nMarginX, height + 2 * m_nMarginY);
}

// Where a line of width w starts inside the texture. Left wins over the other flags and is the
// default. With 100 available and a width of 40, centre gives 30 and right gives 60, plus the
// effect's offset. A line too wide starts at the left.
int CStaticBox_Generic::GetStartX(int w) const
{
    const int availW = AvailWidth();
    if ((m_uiStyle & 0x04) || !(m_uiStyle & (0x08 | 0x10)))
        return m_uEffectOffset;
    if (m_uiStyle & 0x08)
        return availW >= w ? m_uEffectOffset + (availW - w) / 2 : m_uEffectOffset;
    return availW >= w ? m_uEffectOffset + availW - w : m_uEffectOffset;
}

// Top of line j of n, where -1 tells DrawItem to leave the line out. With a font 12 high, internal
// 2, no spacing and 30 available, lines aligned to the top stand at 2 and 14; a third would need
// 26, past the limit of 18, and gets -1.
int CStaticBox_Generic::GetStartY(int n, int j) const
{
    if (n == 0 || j >= n || !m_pFont)
        return -1;
    const int F = m_pFont->GetHeight();
    const int I = m_pFont->GetInternal();
    const int availH = AvailHeight();
    const int yj = j * (F + m_nLineSpace);
    const int freeSpace = availH - Block(n);
    const int top = yj + I <= availH - F ? I + m_uEffectOffset + yj : -1;
    if (m_uiStyle & 0x20)
        return top;
    // A block too tall to rest on the bottom is placed from the top instead.
    if (m_uiStyle & 0x80)
        return freeSpace >= 0 ? freeSpace + m_uEffectOffset + yj : top;
    // Centred, also when no vertical flag is set. A block one pixel too tall still counts, as -1 /
    // 2 is 0.
    if (freeSpace >= -1)
        return freeSpace / 2 + m_uEffectOffset + yj;
    return yj + I <= availH - F ? I + m_uEffectOffset + yj : 0;
}

void CStaticBox_Generic::Settle()
{
    // The layout comes first, because the comparison below looks at the text in m_Text, not at the
    // pending one.
    LayOutPending();
    if (!m_bDrawRequested)
        return;
    if (ShowsWhatWouldBeDrawn())
        m_bDrawRequested = false;
    else
        DrawItem();
}

// Compares everything DrawItem's result depends on with what it last drew from. A new setting that
// affects the picture has to be added here, in SDrawn and in RememberDrawn, or a change of it
// would leave the old picture standing.
bool CStaticBox_Generic::ShowsWhatWouldBeDrawn() const
{
    const SDrawn& d = m_Drawn;
    return d.valid && d.texture == m_pTexture && d.font.SameFace(FontKey()) && d.width == m_pOwner->GetWidth() &&
           d.height == m_pOwner->GetHeight() && d.style == m_uiStyle && d.textColor == m_TextColor &&
           d.bkColor == m_BkColor && d.effectColor == m_EffectColor && d.bkMode == m_nBkMode &&
           d.effectMode == m_nEffectMode && d.effectValue == m_nEffectValue && d.marginX == m_nMarginX &&
           d.marginY == m_nMarginY && d.lineSpace == m_nLineSpace && d.text == m_Text.GetBuffer();
}

void CStaticBox_Generic::RememberDrawn()
{
    SDrawn& d = m_Drawn;
    d.valid = true;
    d.text = m_Text.GetBuffer();
    d.texture = m_pTexture;
    d.font = FontKey();
    d.width = m_pOwner->GetWidth();
    d.height = m_pOwner->GetHeight();
    d.style = m_uiStyle;
    d.textColor = m_TextColor;
    d.bkColor = m_BkColor;
    d.effectColor = m_EffectColor;
    d.bkMode = m_nBkMode;
    d.effectMode = m_nEffectMode;
    d.effectValue = m_nEffectValue;
    d.marginX = m_nMarginX;
    d.marginY = m_nMarginY;
    d.lineSpace = m_nLineSpace;
}

void CStaticBox_Generic::DrawItem()
{
    m_bDrawRequested = false;
    // Stays invalid until the drawing is complete, so a return without a texture or without a lock
    // is not remembered as shown.
    m_Drawn.valid = false;
    if (!m_pTexture && m_bTextureWanted && (!m_pFont || m_Lines.empty())) {
        // Nothing to show: the texture would stay clear.
        RememberDrawn();
        return;
    }
    MakeTexture(m_pOwner->GetScreenRect());
    if (!m_pTexture)
        return;
    if (!m_pFont) {
        // Without a font no line can be rendered, so the texture is cleared of its earlier text.
        m_pTexture->FillClear();
        RememberDrawn();
        return;
    }
    // One lock for the clear and every line: each unlock uploads the whole texture.
    CFontManager::TexelTarget target;
    target.bits = m_pTexture->LockWrite();
    if (!target.bits)
        return;
    target.width = m_pTexture->GetWidth();
    target.height = m_pTexture->GetHeight();
    target.stride = m_pTexture->GetStride();
    // Cleared row by row, as the stride is in bytes and may exceed the two bytes per texel that a
    // row uses.
    for (int y = 0; y < target.height; ++y)
        std::memset(reinterpret_cast<unsigned char*>(target.bits) + size_t(y) * size_t(target.stride), 0,
                    size_t(target.width) * 2);
    const int n = int(m_Lines.size());
    for (int j = 0; j < n; ++j) {
        // Each line is rendered at the font's 0, 0 and copied from there, so its copy is made
        // before the next line is rendered.
        const CRectangle covered = m_pFont->TextOutW(m_Lines[size_t(j)]->GetBuffer(), 0, 0);
        int w = 0;
        // CPtoX at the line's full length gives the text's width, which decides the alignment; the
        // covered rectangle decides how much is copied.
        m_Lines[size_t(j)]->CPtoX(m_Lines[size_t(j)]->GetTextSize(), 0, &w);
        const int x = GetStartX(w);
        const int y = GetStartY(n, j);
        if (x < 0 || y < 0)
            continue;
        g_FontMgr.BitmapToTexels(target, CRectangle(0, 0, covered.GetWidth(), covered.GetHeight()),
                                 CRectangle(x, y, x + covered.GetWidth(), y + covered.GetHeight()), m_TextColor,
                                 m_nEffectMode, m_EffectColor, m_nEffectValue, m_nBkMode != 0, m_BkColor);
    }
    m_pTexture->UnLock();
    RememberDrawn();
}

// Tells whether m_Lines already are this text's lines for the present font, size, margins and
// spacing. A self-sizing box always answers no, so its size is worked out again for each text.
bool CStaticBox_Generic::HoldsLayoutOf(const wchar_t* text) const
{
    const SLaidOut& l = m_LaidOut;
    return l.valid && !m_nDynamic && l.font == FontKey() && l.width == m_pOwner->GetWidth() &&
           l.height == m_pOwner->GetHeight() && l.marginX == m_nMarginX && l.marginY == m_nMarginY &&
           l.lineSpace == m_nLineSpace && std::wcscmp(m_Text.GetBuffer(), text) == 0;
}

void CStaticBox_Generic::LayOut()
{
    ReleaseLines();
    StringDetect();
    // The text is not recorded, because HoldsLayoutOf compares with m_Text itself. Whoever
    // replaces m_Text must therefore lay it out again or mark this invalid, as Clear does.
    SLaidOut& l = m_LaidOut;
    l.valid = true;
    l.font = FontKey();
    l.width = m_pOwner->GetWidth();
    l.height = m_pOwner->GetHeight();
    l.marginX = m_nMarginX;
    l.marginY = m_nMarginY;
    l.lineSpace = m_nLineSpace;
}

void CStaticBox_Generic::TakeText(const wchar_t* text)
{
    m_Text.SetText(text);
    // The length is kept beside the buffer because X is called for each character; it has to
    // change together with the text.
    m_nTextLength = m_Text.GetTextSize();
}

// The text last set, even if it is not laid out yet. The pointer holds only until the text changes
// again.
const wchar_t* CStaticBox_Generic::CurrentText() const
{
    return m_bTextPending ? m_PendingText.c_str() : m_Text.GetBuffer();
}

// Breaks the text that was put off. If it equals the one already laid out and nothing the layout
// depends on has changed, the lines are kept as they are.
void CStaticBox_Generic::LayOutPending()
{
    if (!m_bTextPending)
        return;
    m_bTextPending = false;
    if (HoldsLayoutOf(m_PendingText.c_str()))
        return;
    ReleaseLines();
    TakeText(m_PendingText.c_str());
    LayOut();
}

void CStaticBox_Generic::SetText(const wchar_t* text)
{
    // Departure [static-null-text-redraws]: a null text is the empty text, drawn as such, where the
    // box would empty its text and leave its texture showing the text it no longer holds.
    const wchar_t* next = text ? text : L"";
    size_t length = std::wcslen(next);
    // A text longer than the buffer holds leaves the box empty.
    if (length + 2 > size_t(CUniBuffer::kMaxSize)) {
        next = L"";
        length = 0;
    }
    // A self-sizing box takes its size at once.
    if (!m_nDynamic) {
        // A text set again before the box is next read or drawn replaces this one, so only the
        // last is ever laid out.
        m_PendingText.assign(next, length);
        m_bTextPending = true;
        RequestDraw();
        return;
    }
    m_bTextPending = false;
    if (!HoldsLayoutOf(next)) {
        ReleaseLines();
        TakeText(next);
        if (m_nDynamic)
            AdjustRectToString();
        // Has to follow AdjustRectToString, since the lines are broken by the owner's size.
        LayOut();
    }
    RequestDraw();
}

void CStaticBox_Generic::AddText(const wchar_t* text)
{
    // Joins onto the pending text if there is one, so additions in a row are not lost before the
    // first layout.
    std::wstring joined = CurrentText();
    joined += text ? text : L"";
    // An addition the buffer could not hold is left out; the text is laid out again as it is.
    if (joined.size() + 2 > size_t(CUniBuffer::kMaxSize)) {
        Redraw();
        return;
    }
    SetText(joined.c_str());
}

// Takes effect at once: pending text and draw are dropped so that neither brings the old text
// back, and an existing texture is cleared here and not at the next Settle.
void CStaticBox_Generic::Clear()
{
    m_bDrawRequested = false;
    m_Drawn.valid = false;
    m_LaidOut.valid = false;
    m_bTextPending = false;
    ReleaseLines();
    m_Text.Clear();
    m_nTextLength = 0;
    if (m_pTexture)
        m_pTexture->FillClear();
}

void CStaticBox_Generic::Redraw()
{
    // Asked for by name: drawn again even if nothing it shows has changed.
    m_Drawn.valid = false;
    // A pending text is taken over without asking HoldsLayoutOf, as the lines are made anew in any
    // case.
    if (m_bTextPending) {
        m_bTextPending = false;
        ReleaseLines();
        TakeText(m_PendingText.c_str());
    }
    LayOut();
    RequestDraw();
}

// The picture does not depend on the box's place, so only the texture's rectangle moves.
void CStaticBox_Generic::OnMove(int, int)
{
    if (m_pOwner && m_pTexture && m_pFont)
        PlaceTextSurface(m_pOwner->GetScreenRect());
}

// A self-sizing box is left out, because its size is itself set from the text. For the others a
// new size means new line breaks, so the text is laid out and drawn again.
void CStaticBox_Generic::OnResize(int, int)
{
    if (m_nDynamic || !m_pOwner || (!m_pTexture && !m_bTextureWanted) || !m_pFont)
        return;
    SetTextSurface(m_pOwner->GetScreenRect());
    Redraw();
}

void CStaticBox_Generic::OnSetAlpha(unsigned char alpha)
{
    for (CSurface& s : m_Surfaces)
        s.m_DrawShot.uAlpha = alpha;
    m_TextSurface.m_DrawShot.uAlpha = alpha;
    // Kept apart from the draw shot, as the base for SetTextAlphaByRatio and for a texture made
    // later.
    m_uTextAlpha = alpha;
}

// Tints the finished pictures only; the text colour inside the texture stays, and nothing is
// rendered again.
void CStaticBox_Generic::OnSetColor(unsigned char red, unsigned char green, unsigned char blue)
{
    auto tint = [&](PlaneSnapShot& shot) {
        shot.uRed = red;
        shot.uGreen = green;
        shot.uBlue = blue;
    };
    for (CSurface& s : m_Surfaces)
        tint(s.m_DrawShot);
    tint(m_TextSurface.m_DrawShot);
}

// Width the box would need if no line were wrapped, only broken at its line feeds. With characters
// 10 wide and lines of two and four characters this is 40 plus both margins.
int CStaticBox_Generic::GetFitWidthToString() const
{
    const int length = m_nTextLength;
    const wchar_t* text = m_Text.GetBuffer();
    int widest = 0;
    int sx = 0;
    for (int i = 0; i < length;) {
        if (IsLineFeed(text, i, length)) {
            sx = X(i + 2);
            i += 2;
            continue;
        }
        widest = std::max(widest, X(i + 1) - sx);
        ++i;
    }
    return widest + 2 * m_nMarginX;
}

// ---- public class

CStaticBox::CStaticBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style, int dynamicSize)
    : CComponent(parent, surfaceMgr), m_pImpl(std::make_unique<CStaticBox_Generic>(this, style, dynamicSize))
{
    m_slotSetOptions = SigSetOptions().Connect(this, &CStaticBox::OnSetOptions);
    m_slotPaint = SigPaint().Connect(this, &CStaticBox::OnPaint);
    m_slotMove = SigMove().Connect(this, &CStaticBox::OnMove);
}

CStaticBox::CStaticBox(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style,
                       int dynamicSize)
    : CStaticBox(parent, surfaceMgr, style, dynamicSize)
{
    // The implementation was built before the box had a size, so the limits are set again, and
    // CreateFont comes last because SetTextSurface skips an empty rectangle.
    SetPosition(rect);
    m_pImpl->m_nMaxWidth = GetWidth();
    m_pImpl->m_nMaxHeight = GetHeight();
    m_pImpl->CreateFont();
}

CStaticBox::~CStaticBox()
{
    m_pImpl.reset();
}

unsigned int CStaticBox::GetStyle() const
{
    return m_pImpl->m_uiStyle;
}
int CStaticBox::GetDynamicSize() const
{
    return m_pImpl->m_nDynamic;
}

void CStaticBox::OnSetOptions(const CComponentOptions& options)
{
    if (options.Exists("surface_file") && GetSurfaceManager()) {
        const std::string& page = options.GetValue("surface_file", 0);
        for (int i = 0; i < options.GetCount("surface"); ++i)
            AddSurface(GetSurfaceManager()->GetSurface(page, options.GetValue("surface", i)));
    }
    if (options.Exists("text"))
        SetText(options.GetValue("text", 0).c_str());
}

void CStaticBox::OnPaint()
{
    // Settled before the texture is looked at, since this may be what makes it.
    m_pImpl->Settle();
    CRectangle clip = GetClippingRect();
    CRectangle* clipping = IsClipped() ? &clip : nullptr;
    for (CSurface& s : m_pImpl->m_Surfaces)
        g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, GetRenderTop(), s.m_fZRotation, clipping);
    if (m_pImpl->m_pTexture)
        g_GuiRenderer.RenderQueue(&m_pImpl->m_TextSurface.m_DrawShot, m_pImpl->m_pTexture, GetRenderTop(), 0.0f,
                                  clipping);
}

void CStaticBox::OnMove(int, int)
{
    ResizeSurface();
}

void CStaticBox::SetText(const wchar_t* text)
{
    m_pImpl->SetText(text);
}
void CStaticBox::SetText(const char* text)
{
    // Narrow text is decoded first and cut to 1023 characters.
    SetText(WideFromUtf8(text ? text : "", 1024).c_str());
}
void CStaticBox::SetText(int value)
{
    SetText(std::to_string(value).c_str());
}
void CStaticBox::SetText(unsigned int value)
{
    SetText(std::to_string(value).c_str());
}
void CStaticBox::AddText(const wchar_t* text)
{
    m_pImpl->AddText(text);
}
void CStaticBox::AddText(const char* text)
{
    AddText(WideFromUtf8(text ? text : "", 1024).c_str());
}

void CStaticBox::Format(const char* format, ...)
{
    char buffer[1024] = {};
    va_list args;
    va_start(args, format);
    // Longer output is cut to 1023 bytes and a terminator, then goes the way of any narrow text.
    std::vsnprintf(buffer, sizeof buffer, format ? format : "", args);
    va_end(args);
    SetText(buffer);
}

void CStaticBox::Format(const wchar_t* format, ...)
{
    wchar_t buffer[1024] = {};
    const std::wstring wide = ToWideFormat(format ? format : L"");
    va_list args;
    // va_start must name the last parameter, format, although the converted copy is the string
    // that is read.
    va_start(args, format);
    std::vswprintf(buffer, 1024, wide.c_str(), args);
    va_end(args);
    SetText(buffer);
}

std::wstring CStaticBox::GetText() const
{
    return m_pImpl->CurrentText();
}
void CStaticBox::Clear()
{
    m_pImpl->Clear();
}
void CStaticBox::Redraw()
{
    m_pImpl->Redraw();
}

unsigned int CStaticBox::GetTextColor() const
{
    return m_pImpl->m_TextColor;
}

// A colour set without drawing first settles what is pending in the old one; the same colour set again changes
// nothing a pending drawing would show (a button dressed for its state on every refill).
void CStaticBox::SetTextColor(unsigned int color, int redraw)
{
    if (!redraw && color != m_pImpl->m_TextColor)
        m_pImpl->Settle();
    m_pImpl->m_TextColor = color;
    if (redraw)
        m_pImpl->RequestDraw();
}

void CStaticBox::SetBkColor(unsigned int color, int redraw)
{
    // As with the text colour, a pending drawing is finished in the old colour only if the new one
    // differs and no redraw is wanted.
    if (!redraw && color != m_pImpl->m_BkColor)
        m_pImpl->Settle();
    m_pImpl->m_BkColor = color;
    if (redraw)
        m_pImpl->RequestDraw();
}

void CStaticBox::SetEffectColor(unsigned int color, int redraw)
{
    if (!redraw && color != m_pImpl->m_EffectColor)
        m_pImpl->Settle();
    m_pImpl->m_EffectColor = color;
    if (redraw)
        m_pImpl->RequestDraw();
}

// Replaces all the flags, where the options only add to them.
void CStaticBox::SetTextStyle(unsigned int flags, int redraw)
{
    if (!redraw)
        m_pImpl->Settle();
    m_pImpl->m_uiStyle = flags;
    if (redraw)
        m_pImpl->RequestDraw();
}

void CStaticBox::SetLineSpace(int space, int redraw)
{
    // Pending text is broken with the old spacing even when a redraw is asked for. The new spacing
    // then moves the existing lines, and breaks lines only at the next layout.
    m_pImpl->LayOutPending();
    if (!redraw)
        m_pImpl->Settle();
    m_pImpl->m_nLineSpace = space;
    if (redraw)
        m_pImpl->RequestDraw();
}

void CStaticBox::SetMargin(int x, int y, int redraw)
{
    // Broken with the old margins for the same reason as in SetLineSpace. The texture's place
    // follows the new margins at once, with or without a redraw.
    m_pImpl->LayOutPending();
    if (!redraw)
        m_pImpl->Settle();
    m_pImpl->m_nMarginX = x;
    m_pImpl->m_nMarginY = y;
    m_pImpl->PlaceTextSurface(GetScreenRect());
    if (redraw)
        m_pImpl->RequestDraw();
}

void CStaticBox::SetEffectMode(int mode, int redraw)
{
    if (!redraw)
        m_pImpl->Settle();
    m_pImpl->m_nEffectMode = mode;
    // The metrics come first, because SetTextSurface sizes and places the texture by them.
    m_pImpl->UpdateEffectMetrics();
    m_pImpl->SetTextSurface(GetScreenRect());
    if (redraw)
        m_pImpl->RequestDraw();
}

void CStaticBox::SetEffectValue(int value, int redraw)
{
    if (!redraw)
        m_pImpl->Settle();
    m_pImpl->m_nEffectValue = value;
    m_pImpl->UpdateEffectMetrics();
    m_pImpl->SetTextSurface(GetScreenRect());
    if (redraw)
        m_pImpl->RequestDraw();
}

void CStaticBox::SetTextAlphaByRatio(unsigned char ratio, int redraw)
{
    if (!redraw)
        m_pImpl->Settle();
    // Scales the alpha stored by OnSetAlpha, not the one now shown, so repeated calls do not
    // compound: 200 with a ratio of 128 gives 100.
    m_pImpl->m_TextSurface.m_DrawShot.uAlpha = uint8_t(float(m_pImpl->m_uTextAlpha) / 255.0f * float(ratio));
    if (redraw)
        m_pImpl->RequestDraw();
}

// Ignored for a fixed-size box, and unless both numbers lie below the largest size.
void CStaticBox::SetDynamicMinSize(int cx, int cy)
{
    if (m_pImpl->m_nDynamic && cx < m_pImpl->m_nMaxWidth && cy < m_pImpl->m_nMaxHeight) {
        m_pImpl->m_nMinWidth = cx;
        m_pImpl->m_nMinHeight = cy;
    }
}

void CStaticBox::CreateFontStd(char* name, int height, int attribute)
{
    // The font it holds: a row dressed again on every record of a load asks the manager for nothing.
    if (m_pImpl->m_pFont && m_pImpl->m_strFontName == (name ? name : "") && m_pImpl->m_nFontHeight == height &&
        m_pImpl->m_nFontAttribute == attribute) {
        // The font stays, but the box may have moved or changed size since, so its texture is
        // checked again.
        m_pImpl->SetTextSurface(GetScreenRect());
        return;
    }
    m_pImpl->m_strFontName = name ? name : "";
    m_pImpl->m_nFontHeight = height;
    m_pImpl->m_nFontAttribute = attribute;
    m_pImpl->CreateFont();
}

int CStaticBox::GetFitWidthToString() const
{
    // The width is read from m_Text, which holds a new text only once it has been laid out.
    m_pImpl->LayOutPending();
    return m_pImpl->GetFitWidthToString();
}
int CStaticBox::GetLineCount() const
{
    m_pImpl->LayOutPending();
    return int(m_pImpl->m_Lines.size());
}
std::list<CSurface>& CStaticBox::GetSurface()
{
    return m_pImpl->m_Surfaces;
}

void CStaticBox::AddSurface(CSurface surface)
{
    const CRectangle screen = GetScreenRect();
    const CRectangle own = surface.m_BaseShot.rtRect;
    surface.m_DrawShot.rtRect = own;
    // The base rectangle stays relative to the box, so ResizeSurface can place the surface again
    // after a move.
    surface.m_DrawShot.rtRect.Offset(screen.left, screen.top);
    m_pImpl->m_Surfaces.push_back(surface);
}

void CStaticBox::ResizeSurface()
{
    const CRectangle screen = GetScreenRect();
    for (CSurface& s : m_pImpl->m_Surfaces) {
        const CRectangle own = s.m_BaseShot.rtRect;
        s.m_DrawShot.rtRect = own;
        s.m_DrawShot.rtRect.Offset(screen.left, screen.top);
    }
}

std::wstring CStaticBox::GetLine(int index) const
{
    // GetLineCount lays out any pending text, so m_Lines is current when it is read below.
    if (index < 0 || index >= GetLineCount())
        return {};
    return m_pImpl->m_Lines[size_t(index)]->GetBuffer();
}

// The place is inside the text's texture, effect offset included, and not on the screen. Both
// numbers are -1 for an index without a line; y alone is -1 for a line that is not drawn.
CPos CStaticBox::GetLinePosition(int index) const
{
    if (index < 0 || index >= GetLineCount())
        return CPos(-1, -1);
    int w = 0;
    const CUniBuffer& line = *m_pImpl->m_Lines[size_t(index)];
    line.CPtoX(line.GetTextSize(), 0, &w);
    return CPos(m_pImpl->GetStartX(w), m_pImpl->GetStartY(GetLineCount(), index));
}

const CSurface& CStaticBox::GetTextSurface() const
{
    m_pImpl->Settle();
    // Settle makes no texture when there is nothing to show, so it is asked for here; a box that
    // never had a size still has none.
    m_pImpl->MakeTexture(m_pImpl->m_pOwner->GetScreenRect());
    return m_pImpl->m_TextSurface;
}
CTexture* CStaticBox::GetTexture() const
{
    m_pImpl->Settle();
    m_pImpl->MakeTexture(m_pImpl->m_pOwner->GetScreenRect());
    return m_pImpl->m_pTexture;
}
CGuiFont* CStaticBox::GetFont() const
{
    return m_pImpl->m_pFont;
}
} // namespace gui
