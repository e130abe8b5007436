// Output box: texts wait until the next paint, are wrapped into a ring of line
// slots with the box's font, and are drawn into one texture from the top line.
#include "gui/widgets/COutputBox.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "gui/widgets/COutputBox_Generic.h"
#include "gui/core/CComponentOptions.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "gui/core/CTextureManager.h"
#include "gui/core/GuiUtility.h"
#include "port/font/Utf8To32.h"

namespace gui {
namespace {
constexpr int kLineCapacity = 1024;

int OutputNumber(const CComponentOptions& options, const char* key, int absent)
{
    return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : absent;
}

uint32_t OutputColor(const CComponentOptions& options, const char* prefix, int absent)
{
    const std::string p = prefix;
    return (uint32_t(OutputNumber(options, (p + "_red").c_str(), absent)) & 0xFF) |
           ((uint32_t(OutputNumber(options, (p + "_green").c_str(), absent)) & 0xFF) << 8) |
           ((uint32_t(OutputNumber(options, (p + "_blue").c_str(), absent)) & 0xFF) << 16);
}

std::wstring OutputFromUtf8(const char* text)
{
    const std::u32string decoded = ftfont::Utf8To32(text ? text : "", -1);
    std::wstring wide(decoded.begin(), decoded.end());
    if (wide.size() > size_t(kLineCapacity - 1))
        wide.resize(size_t(kLineCapacity - 1));
    return wide;
}

bool OutputLineFeed(const wchar_t* text, int i, int length)
{
    return i < length - 1 && text[i] == L'\\' && text[i + 1] == L'n';
}

void PlaceOutputSurface(CSurface& surface, const CRectangle& screen)
{
    const CRectangle own = surface.m_BaseShot.rtRect;
    surface.m_DrawShot.rtRect =
        CRectangle(screen.left + own.left, screen.top + own.top, screen.left + own.right, screen.top + own.bottom);
}
} // namespace

COutputBox_Generic::COutputBox_Generic(COutputBox* owner, unsigned int style, int maxLine, int marginX, int marginY,
                                       bool scrollLeft, bool dynamicShow)
    : m_dwStyle(style), m_nMaxLine(std::max(1, maxLine)), m_nMarginX(marginX), m_nMarginY(marginY),
      m_bScrollLeft(scrollLeft), m_bDynamicShow(dynamicShow), m_pOwner(owner)
{
    m_WriteCursor = m_DrawList.end();
    int i = 0;
    m_slots[i++] = owner->SigSetOptions().Connect(this, &COutputBox_Generic::OnSetOptions);
    m_slots[i++] = owner->GetVerticalScrollBar()->SigSliderMoved().Connect(this, &COutputBox_Generic::OnScrollChange);
    m_slots[i++] = owner->GetVerticalScrollBar()->SigValueChanged().Connect(this, &COutputBox_Generic::OnScrollChange);
    m_slots[i++] = owner->SigMove().Connect(this, &COutputBox_Generic::OnMove);
    m_slots[i++] = owner->SigPaint().Connect(this, &COutputBox_Generic::OnPaint);
    m_slots[i++] = owner->SigResize().Connect(this, &COutputBox_Generic::OnResize);
}

COutputBox_Generic::~COutputBox_Generic()
{
    if (m_pTexture)
        g_TextureMgr.DeleteTexture(m_pTexture);
    if (m_pFont)
        g_FontMgr.DeleteGuiFont(m_pFont);
}

void COutputBox_Generic::MakeSlots()
{
    m_DrawList.clear();
    for (int i = 0; m_pFont && i < m_nMaxLine; ++i) {
        COutputBox_Item slot;
        slot.pText = std::make_unique<CUniBuffer>(kLineCapacity);
        slot.pText->SetFont(m_pFont);
        m_DrawList.push_back(std::move(slot));
    }
    m_WriteCursor = m_DrawList.begin();
    m_nLineCount = 0;
}

void COutputBox_Generic::CalcVisibleLineCount()
{
    const int F = m_pFont ? m_pFont->GetHeight() : 0;
    const int H = m_pOwner->GetHeight();
    int n = 0;
    while (F > 0 && 2 * m_nMarginY + (n + 1) * F + n * m_nInterval <= H)
        ++n;
    m_nVisibleLineCount = n;
}

void COutputBox_Generic::CreateFont(const std::string& name, int height, int attribute)
{
    const int W = m_pOwner->GetWidth();
    const int H = m_pOwner->GetHeight();
    if (W == 0 || H == 0)
        return;
    if (m_pFont)
        g_FontMgr.DeleteGuiFont(m_pFont);
    if (m_pTexture)
        g_TextureMgr.DeleteTexture(m_pTexture);
    m_pTexture = nullptr;
    m_pFont = g_FontMgr.CreateGuiFont(name, height, uint32_t(attribute));
    if (!m_pFont)
        return;
    MakeSlots();
    CalcVisibleLineCount();
    m_pTexture = g_TextureMgr.CreateTexture(W + m_nEffectValue + 7, H + m_nEffectValue);
    if (m_pTexture)
        m_pTexture->FillClear();
    PlaneSnapShot& shot = m_TextSurface.m_DrawShot;
    shot.uRed = shot.uGreen = shot.uBlue = shot.uAlpha = 255;
    shot.uvLeft = shot.uvTop = 0.0f;
    shot.uvRight = shot.uvBottom = 1.0f;
    m_TextSurface.m_pTexture = m_pTexture;
    const CRectangle screen = m_pOwner->GetScreenRect();
    shot.rtRect = CRectangle(screen.left, screen.top, screen.left + (m_pTexture ? m_pTexture->GetWidth() : 0),
                             screen.top + (m_pTexture ? m_pTexture->GetHeight() : 0));
}

void COutputBox_Generic::AddOriginalItem(const wchar_t* text, uint32_t color, int mode, uint32_t effectColor, int value)
{
    COutputBox_Item item;
    item.pText = std::make_unique<CUniBuffer>();
    item.pText->SetSizeCalcEnable();
    item.pText->SetFont(m_pFont);
    item.pText->SetText(text ? text : L"");
    item.uTextColor = color;
    item.nEffectMode = mode;
    item.uEffectColor = effectColor;
    item.nEffectValue = value;
    while (int(m_OriginalList.size()) >= m_nMaxLine)
        m_OriginalList.pop_front();
    AddCrudeItem(item);
    m_OriginalList.push_back(std::move(item));
}

void COutputBox_Generic::AddCrudeItem(const COutputBox_Item& item)
{
    m_CrudeList.push_back(item.Copy());
}

void COutputBox_Generic::StringDetect()
{
    if (!m_pFont)
        return;
    ++m_nLayoutCount;
    while (!m_CrudeList.empty()) {
        AddDrawItem(m_CrudeList.front());
        m_CrudeList.pop_front();
    }
}

void COutputBox_Generic::PutLine(const COutputBox_Item& item, int start, int end)
{
    if (m_DrawList.empty())
        return;
    if (m_WriteCursor == m_DrawList.end()) {
        // The oldest slot is recycled for the newest line.
        m_DrawList.splice(m_DrawList.end(), m_DrawList, m_DrawList.begin());
        m_WriteCursor = std::prev(m_DrawList.end());
    }
    COutputBox_Item& slot = *m_WriteCursor;
    slot.pText->SetFont(m_pFont);
    const std::wstring line(item.pText->GetBuffer() + start, size_t(std::min(end - start, kLineCapacity - 1)));
    slot.pText->SetText(line.c_str());
    slot.uTextColor = item.uTextColor;
    slot.uEffectColor = item.uEffectColor;
    slot.nEffectMode = item.nEffectMode;
    slot.nEffectValue = item.nEffectValue;
    ++m_WriteCursor;
    m_nLineCount = std::min(m_nLineCount + 1, m_nMaxLine);
}

void COutputBox_Generic::AddDrawItem(COutputBox_Item& item)
{
    if (!m_pFont || !item.pText)
        return;
    // Measured now, with the box's font: a text added before the font existed has no widths.
    if (item.pText->GetFont() != m_pFont)
        item.pText->SetFont(m_pFont);
    CScrollBar* bar = m_pOwner->GetVerticalScrollBar();
    int wrapWidth = m_pOwner->GetWidth() - m_nMarginX;
    if (!m_bScrollLeft)
        wrapWidth -= bar->GetWidth();
    const wchar_t* text = item.pText->GetBuffer();
    const int length = item.pText->GetTextSize();
    auto x = [&](int i) { return item.pText->GetItemSizeByFirst(i); };
    int s = 0, sx = 0, i = 0;
    while (i < length) {
        const bool lineFeed = OutputLineFeed(text, i, length);
        const bool wrap = !lineFeed && x(i + 1) - sx > wrapWidth;
        if (!lineFeed && !wrap) {
            ++i;
            continue;
        }
        if (lineFeed) {
            PutLine(item, s, i);
            s = i + 2;
            sx = i + 2 < length ? x(i + 2) : sx;
            i += 2;
            continue;
        }
        // As the static box: the line ends before the overflowing character, or after a period there.
        const int e = (text[i] == L'.' && i < length - 1) ? i + 1 : i;
        PutLine(item, s, e);
        s = e;
        sx = x(i);
        i = e + 1;
    }
    if (s < length)
        PutLine(item, s, length);
    const bool scrolled = (m_dwStyle & COutputBox::STYLE_VERTICAL_SCROLL) != 0;
    if (m_nLineCount > m_nVisibleLineCount) {
        m_nTopLine = m_nLineCount - m_nVisibleLineCount;
        if (scrolled) {
            bar->SetRange(0, m_nTopLine);
            bar->SetValue(m_nTopLine, 0);
            if (m_bDynamicShow)
                bar->Show(true);
        }
    } else if (scrolled) {
        if (m_bDynamicShow)
            bar->Show(false);
        else {
            bar->SetRange(0, 0);
            bar->SetValue(0, 0);
        }
    }
}

void COutputBox_Generic::DrawItem()
{
    if (!m_pTexture || !m_pFont || m_DrawList.empty())
        return;
    CFontManager::TexelTarget target;
    target.bits = m_pTexture->LockWrite();
    if (!target.bits)
        return;
    target.width = m_pTexture->GetWidth();
    target.height = m_pTexture->GetHeight();
    target.stride = m_pTexture->GetStride();
    // Only the part lines can reach is cleared: the rest of a power-of-two texture stays empty.
    const int F = m_pFont->GetHeight();
    const int clearRows = std::min(target.height, m_pOwner->GetHeight() + m_nEffectValue + F);
    const int clearColumns = std::min(target.width, m_pOwner->GetWidth() + m_nEffectValue + 7);
    for (int y = 0; y < clearRows; ++y)
        std::memset(reinterpret_cast<unsigned char*>(target.bits) + size_t(y) * size_t(target.stride), 0,
                    size_t(clearColumns) * 2);
    auto it = m_DrawList.begin();
    std::advance(it, std::clamp(m_nTopLine, 0, int(m_DrawList.size())));
    for (int k = 0; k < m_nVisibleLineCount && it != m_DrawList.end(); ++k, ++it) {
        const wchar_t* line = it->pText->GetBuffer();
        if (!*line)
            continue;
        const CRectangle covered = m_pFont->TextOutW(line, 0, 0);
        const int x = m_nMarginX;
        const int y = m_nMarginY + k * (F + m_nInterval);
        g_FontMgr.BitmapToTexels(target, CRectangle(0, 0, covered.GetWidth(), covered.GetHeight()),
                                 CRectangle(x, y, x + covered.GetWidth(), y + covered.GetHeight()), it->uTextColor,
                                 it->nEffectMode, it->uEffectColor, m_nEffectValue, false, 0);
    }
    m_pTexture->UnLock();
}

void COutputBox_Generic::Clear()
{
    MakeSlots();
    m_CrudeList.clear();
    m_OriginalList.clear();
    if (m_pTexture)
        m_pTexture->FillClear();
    m_nTopLine = 0;
}

void COutputBox_Generic::Scroll(int top, bool notify, bool setBar)
{
    m_nTopLine = top;
    m_bRedraw = true;
    if (setBar && (m_dwStyle & COutputBox::STYLE_VERTICAL_SCROLL))
        m_pOwner->GetVerticalScrollBar()->SetValue(top, notify ? 1 : 0);
}

void COutputBox_Generic::OnSetOptions(const CComponentOptions& options)
{
    // At least one line is kept: a maximum of 0 would leave no slot to write to.
    m_nMaxLine = std::max(1, OutputNumber(options, "maxline", m_nMaxLine));
    m_nMarginX = OutputNumber(options, "margin_x", m_nMarginX);
    m_nMarginY = OutputNumber(options, "margin_y", m_nMarginY);
    m_nInterval = OutputNumber(options, "interval", m_nInterval);
    if (options.Exists("vertical_scroll") && options.GetValueAsBool("vertical_scroll", 0))
        m_dwStyle |= COutputBox::STYLE_VERTICAL_SCROLL;
    if (options.Exists("scrollbar_leftline"))
        m_bScrollLeft = options.GetValueAsBool("scrollbar_leftline", 0);
    if (options.Exists("scrollbar_dynamicshow"))
        m_bDynamicShow = options.GetValueAsBool("scrollbar_dynamicshow", 0);
    if (options.Exists("font_name"))
        m_strFontName = options.GetValue("font_name", 0);
    m_nFontHeight = OutputNumber(options, "font_height", m_nFontHeight);
    for (int i = 0; i < options.GetCount("font_attribute"); ++i)
        m_nFontAttribute |= std::atoi(options.GetValue("font_attribute", i).c_str());
    CreateFont(m_strFontName, m_nFontHeight, m_nFontAttribute);
    m_TextColor = OutputColor(options, "text_color", 255);
    m_EffectColor = OutputColor(options, "text_effectcolor", 0);
    if (options.Exists("text_effect_mode")) {
        const std::string& mode = options.GetValue("text_effect_mode", 0);
        if (mode == "shadow")
            m_nEffectMode = 1, m_nEffectValue = 1;
        else if (mode == "outline")
            m_nEffectMode = 2, m_nEffectValue = 0;
    }
    m_nEffectValue = OutputNumber(options, "text_effect_value", m_nEffectValue);
    if (options.Exists("surface_file") && m_pOwner->GetSurfaceManager()) {
        const std::string& page = options.GetValue("surface_file", 0);
        const CRectangle screen = m_pOwner->GetScreenRect();
        for (int i = 0; i < options.GetCount("surface"); ++i) {
            CSurface surface = m_pOwner->GetSurfaceManager()->GetSurface(page, options.GetValue("surface", i));
            PlaceOutputSurface(surface, screen);
            m_listSurface.push_back(surface);
        }
    }
    Clear();
}

void COutputBox_Generic::OnScrollChange(int value)
{
    const int top =
        std::max(0, m_nLineCount - m_nVisibleLineCount + value - m_pOwner->GetVerticalScrollBar()->GetMaxValue());
    if (top != m_nTopLine) {
        m_nTopLine = top;
        m_bRedraw = true;
    }
}

void COutputBox_Generic::OnMove(int, int)
{
    const CRectangle screen = m_pOwner->GetScreenRect();
    for (CSurface& s : m_listSurface)
        PlaceOutputSurface(s, screen);
    if (m_pTexture && m_pFont) {
        CRectangle& r = m_TextSurface.m_DrawShot.rtRect;
        r = CRectangle(screen.left, screen.top, screen.left + r.GetWidth(), screen.top + r.GetHeight());
    }
}

void COutputBox_Generic::OnPaint()
{
    if (!m_CrudeList.empty() || m_bRedraw) {
        StringDetect();
        DrawItem();
        m_bRedraw = false;
    }
    for (CSurface& s : m_listSurface)
        g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, false, 0.0f, nullptr);
    if (m_pTexture)
        g_GuiRenderer.RenderQueue(&m_TextSurface.m_DrawShot, m_pTexture, false, 0.0f, nullptr);
}

void COutputBox_Generic::OnResize(int, int)
{
    // The signal carries the size the box had: the texture follows the one it has now.
    const int width = m_pOwner->GetWidth();
    const int height = m_pOwner->GetHeight();
    if (m_pFont)
        CalcVisibleLineCount();
    m_pOwner->ResizeScrollBar();
    // A box that passed through no size on its way keeps its texture, or gets one back.
    if (m_pFont && width > 0 && height > 0) {
        const int tw = m_pTexture ? m_pTexture->GetWidth() : 0, th = m_pTexture ? m_pTexture->GetHeight() : 0;
        if (!m_pTexture || tw < width || th < height || width < tw / 2 || height < th / 2) {
            g_TextureMgr.DeleteTexture(m_pTexture);
            m_pTexture = g_TextureMgr.CreateTexture(width, height);
            if (m_pTexture)
                m_pTexture->FillClear();
            m_bRedraw = true;
        }
    }
    if (m_pTexture) {
        const CRectangle screen = m_pOwner->GetScreenRect();
        PlaneSnapShot& shot = m_TextSurface.m_DrawShot;
        shot.uRed = shot.uGreen = shot.uBlue = shot.uAlpha = 255;
        shot.uvLeft = shot.uvTop = 0.0f;
        shot.uvRight = shot.uvBottom = 1.0f;
        m_TextSurface.m_pTexture = m_pTexture;
        const int w = m_pTexture->GetWidth(), h = m_pTexture->GetHeight();
        shot.rtRect = CRectangle(screen.left, screen.top, screen.left + w, screen.top + h);
    }
    for (COutputBox_Item& slot : m_DrawList) {
        slot.pText->Clear();
        slot.uTextColor = slot.uEffectColor = 0;
    }
    m_nLineCount = 0;
    m_WriteCursor = m_DrawList.begin();
    m_nTopLine = 0;
    m_pOwner->GetVerticalScrollBar()->SetValue(0, 1);
    // Departure [resize-rewraps-waiting-texts]: every kept text is wrapped again, the waiting ones
    // with them (they are kept too), where taking the kept texts only when none waits would leave
    // the log showing just the texts that came in the frame of the resize.
    m_CrudeList.clear();
    for (const COutputBox_Item& original : m_OriginalList)
        AddCrudeItem(original);
    m_bRedraw = true;
}

// ---- public class

COutputBox::COutputBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style)
    : CComponent(parent, surfaceMgr)
{
    m_pScrollBar = new CScrollBar(this, surfaceMgr);
    m_pScrollBar->Show(false);
    m_pImpl = std::make_unique<COutputBox_Generic>(this, style, 50, 0, 0, false, false);
    m_slotSetOptions = SigSetOptions().Connect(this, &COutputBox::OnSetOptions);
}

COutputBox::COutputBox(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, int marginX,
                       int marginY, int scrollWidth, bool dynamicShow, bool scrollLeft, unsigned int style)
    : CComponent(rect, parent, surfaceMgr)
{
    const CRectangle client = GetClientRect();
    const int left = scrollLeft ? client.left : client.right - scrollWidth;
    m_pScrollBar =
        new CScrollBar(CRectangle(left, client.top, left + scrollWidth, client.bottom), 0, 0, false, this, surfaceMgr);
    m_pScrollBar->Show(!dynamicShow);
    m_pImpl = std::make_unique<COutputBox_Generic>(this, style, 100, marginX + (scrollLeft ? scrollWidth : 0), marginY,
                                                   scrollLeft, dynamicShow);
    m_slotSetOptions = SigSetOptions().Connect(this, &COutputBox::OnSetOptions);
}

COutputBox::~COutputBox()
{
    delete m_pScrollBar;
    m_pScrollBar = nullptr;
    m_pImpl.reset();
}

unsigned int COutputBox::GetStyle() const
{
    return m_pImpl->m_dwStyle;
}

void COutputBox::AddText(const wchar_t* text)
{
    AddText(text, m_pImpl->m_TextColor);
}

void COutputBox::AddText(const wchar_t* text, unsigned int color)
{
    COutputBox_Generic& self = *m_pImpl;
    self.AddOriginalItem(text, color, self.m_nEffectMode, self.m_EffectColor, self.m_nEffectValue);
}

void COutputBox::AddText(const char* text)
{
    AddText(OutputFromUtf8(text).c_str());
}

void COutputBox::Format(char* format, ...)
{
    char buffer[kLineCapacity] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format ? format : "", args);
    va_end(args);
    AddText(buffer);
}

void COutputBox::Format(wchar_t* format, ...)
{
    wchar_t buffer[kLineCapacity] = {};
    const std::wstring wide = ToWideFormat(format ? format : L"");
    va_list args;
    va_start(args, format);
    std::vswprintf(buffer, kLineCapacity, wide.c_str(), args);
    va_end(args);
    AddText(buffer);
}

void COutputBox::Format(unsigned int color, wchar_t* format, ...)
{
    wchar_t buffer[kLineCapacity] = {};
    const std::wstring wide = ToWideFormat(format ? format : L"");
    va_list args;
    va_start(args, format);
    std::vswprintf(buffer, kLineCapacity, wide.c_str(), args);
    va_end(args);
    AddText(buffer, color);
}

void COutputBox::CreateFontStd(char* name, int height, int attribute)
{
    m_pImpl->CreateFont(name ? name : "Default", height, attribute);
}

void COutputBox::SetMaxLine(int count)
{
    m_pImpl->m_nMaxLine = std::max(1, count);
}

void COutputBox::SetMarginX(int margin)
{
    m_pImpl->m_nMarginX = margin + (m_pImpl->m_bScrollLeft ? m_pScrollBar->GetWidth() : 0);
}

void COutputBox::SetMarginY(int margin)
{
    m_pImpl->m_nMarginY = margin;
    m_pImpl->CalcVisibleLineCount();
}

void COutputBox::SetLineSpace(int space)
{
    m_pImpl->m_nInterval = space;
}

void COutputBox::SetTextColor(unsigned int color)
{
    m_pImpl->m_TextColor = color;
}

void COutputBox::Clear()
{
    m_pImpl->Clear();
}

void COutputBox::ShowScrollBar(bool show)
{
    m_pScrollBar->Show(show);
}

void COutputBox::FirstLine()
{
    COutputBox_Generic& self = *m_pImpl;
    if (self.m_nLineCount > self.m_nVisibleLineCount)
        self.Scroll(0, true, true);
}

void COutputBox::PrevLine()
{
    COutputBox_Generic& self = *m_pImpl;
    if (self.m_nLineCount > self.m_nVisibleLineCount)
        self.Scroll(std::max(0, self.m_nTopLine - 1), true, true);
}

void COutputBox::NextLine()
{
    COutputBox_Generic& self = *m_pImpl;
    if (self.m_nLineCount > self.m_nVisibleLineCount)
        self.Scroll(std::min(self.m_nTopLine + 1, self.m_nLineCount - self.m_nVisibleLineCount), true, true);
}

void COutputBox::LastLine()
{
    COutputBox_Generic& self = *m_pImpl;
    if (self.m_nLineCount > self.m_nVisibleLineCount)
        self.Scroll(self.m_nLineCount - self.m_nVisibleLineCount, true, true);
}

void COutputBox::SetLine(int line)
{
    if (line < m_pImpl->m_nLineCount)
        m_pImpl->Scroll(line, false, true);
}

int COutputBox::GetVisibleLineCount() const
{
    return m_pImpl->m_nVisibleLineCount;
}

void COutputBox::ResizeScrollBar()
{
    const COutputBox_Generic& self = *m_pImpl;
    const CRectangle client = GetClientRect();
    const int left = self.m_bScrollLeft ? client.left : client.right - self.m_nScrollWidth;
    m_pScrollBar->SetPosition(CRectangle(left, client.top + self.m_nScrollMarginTop, left + self.m_nScrollWidth,
                                         client.bottom - self.m_nScrollMarginBottom));
    m_pScrollBar->ResizeButton();
    m_pScrollBar->ResizeSurfaceLayout();
    m_pScrollBar->ResizeSurfaceSlider();
}

int COutputBox::GetLineCount() const
{
    return m_pImpl->m_nLineCount;
}

int COutputBox::GetTopLine() const
{
    return m_pImpl->m_nTopLine;
}

int COutputBox::GetTextCount() const
{
    return int(m_pImpl->m_OriginalList.size());
}

const CSurface& COutputBox::GetTextSurface() const
{
    return m_pImpl->m_TextSurface;
}

std::vector<std::pair<CRectangle, std::wstring>> COutputBox::ShownLines() const
{
    std::vector<std::pair<CRectangle, std::wstring>> lines;
    const COutputBox_Generic& impl = *m_pImpl;
    if (!impl.m_pTexture || !impl.m_pFont || impl.m_TextSurface.m_DrawShot.uAlpha == 0)
        return lines;
    const CRectangle texture = impl.m_TextSurface.m_DrawShot.rtRect;
    const int F = impl.m_pFont->GetHeight();
    auto it = impl.m_DrawList.begin();
    std::advance(it, std::clamp(impl.m_nTopLine, 0, int(impl.m_DrawList.size())));
    for (int k = 0; k < impl.m_nVisibleLineCount && it != impl.m_DrawList.end(); ++k, ++it) {
        const std::wstring text = it->pText->GetBuffer();
        if (text.empty())
            continue;
        const int width = impl.m_pFont->GetTextWSize(text.c_str(), static_cast<int>(text.size())).cx;
        const int x = texture.left + impl.m_nMarginX, y = texture.top + impl.m_nMarginY + k * (F + impl.m_nInterval);
        const CRectangle r(std::max(x, texture.left), std::max(y, texture.top), std::min(x + width, texture.right),
                           std::min(y + F, texture.bottom));
        if (r.right > r.left && r.bottom > r.top)
            lines.emplace_back(r, text);
    }
    return lines;
}

std::wstring COutputBox::GetLine(int index) const
{
    const auto& list = m_pImpl->m_DrawList;
    if (index < 0 || index >= m_pImpl->m_nLineCount || index >= int(list.size()))
        return {};
    auto it = list.begin();
    std::advance(it, index);
    return it->pText->GetBuffer();
}

int COutputBox::GetLayoutCount() const
{
    return m_pImpl->m_nLayoutCount;
}

void COutputBox::OnSetOptions(const CComponentOptions& options)
{
    COutputBox_Generic& self = *m_pImpl;
    self.m_nScrollWidth = OutputNumber(options, "scrollbar_width", 16);
    CComponentOptions bar = options;
    for (const char* name : {"x", "y", "width", "height", "surface"})
        bar.RemoveOption(name);
    if (!options.Exists("slider_height"))
        bar.AddOption("slider_height", self.m_nScrollWidth);
    if (!options.Exists("slider_width"))
        bar.AddOption("slider_width", self.m_nScrollWidth);
    self.m_nScrollMarginTop = OutputNumber(options, "scrollbar_margin_top", 0);
    self.m_nScrollMarginBottom = OutputNumber(options, "scrollbar_margin_bottom", 0);
    const CRectangle client = GetClientRect();
    const int left = self.m_bScrollLeft ? client.left : client.right - self.m_nScrollWidth;
    const int top = client.top + self.m_nScrollMarginTop;
    bar.AddOption("x", left);
    bar.AddOption("y", top);
    bar.AddOption("width", self.m_nScrollWidth);
    bar.AddOption("height", client.bottom - self.m_nScrollMarginBottom - top);
    m_pScrollBar->SigSetOptions().Call(bar);
    if (self.m_bScrollLeft)
        self.m_nMarginX += self.m_nScrollWidth;
    if (!self.m_bDynamicShow && (self.m_dwStyle & STYLE_VERTICAL_SCROLL)) {
        m_pScrollBar->SetRange(0, 0);
        m_pScrollBar->SetValue(0, 1);
        m_pScrollBar->Show(true);
    }
}
} // namespace gui
