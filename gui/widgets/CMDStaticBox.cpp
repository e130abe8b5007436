// Multi-item static box: items measured and split at line feeds as they are
// set, the box sized to its content, and every item drawn into one texture.
#include "gui/widgets/CMDStaticBox.h"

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
#include "gui/widgets/CMDStaticBox_Generic.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "gui/core/CTextureManager.h"
#include "gui/core/GuiUtility.h"

namespace gui {
namespace {
std::wstring MDFromUtf8(const char* text)
{
    return DecodeGuiText(text ? text : "");
}

int MDNumber(const CComponentOptions& options, const char* key, int absent)
{
    return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : absent;
}

// The i-th value of a per-item key, or the item's default when the script gave none.
std::string MDValue(const CComponentOptions& options, const char* key, int i, const char* absent)
{
    return options.GetCount(key) > i ? options.GetValue(key, i) : std::string(absent);
}

int MDItemNumber(const CComponentOptions& options, const char* key, int i, int absent)
{
    return options.GetCount(key) > i ? std::atoi(options.GetValue(key, i).c_str()) : absent;
}

bool MDItemBool(const CComponentOptions& options, const char* key, int i)
{
    return options.GetCount(key) > i && options.GetValueAsBool(key, i);
}

CFontManager::TexelTarget* g_pMDTarget = nullptr;
} // namespace

CMDStaticBox_Generic::CMDStaticBox_Generic(CMDStaticBox* owner)
    : m_nContentWidth(owner->GetWidth()), m_nContentHeight(owner->GetHeight()), m_pOwner(owner)
{
    m_Measure.SetSizeCalcEnable();
    int i = 0;
    m_slots[i++] = owner->SigSetOptions().Connect(this, &CMDStaticBox_Generic::OnSetOptions);
    m_slots[i++] = owner->SigMove().Connect(this, &CMDStaticBox_Generic::OnMove);
    m_slots[i++] = owner->SigPaint().Connect(this, &CMDStaticBox_Generic::OnPaint);
    m_slots[i++] = owner->SigSetAlpha().Connect(this, &CMDStaticBox_Generic::OnSetAlpha);
    m_slots[i++] = owner->SigSetColor().Connect(this, &CMDStaticBox_Generic::OnSetColor);
}

CMDStaticBox_Generic::~CMDStaticBox_Generic()
{
    if (m_pTexture)
        g_TextureMgr.DeleteTexture(m_pTexture);
    for (CGuiFont* font : m_Fonts)
        g_FontMgr.DeleteGuiFont(font);
}

int CMDStaticBox_Generic::AddFont(const char* name, int height, int attribute)
{
    if (CGuiFont* font = g_FontMgr.CreateGuiFont(name ? name : "Default", height, uint32_t(attribute)))
        m_Fonts.push_back(font);
    return int(m_Fonts.size()) - 1;
}

void CMDStaticBox_Generic::AddLine(int height, bool flow)
{
    if (height == 0)
        return;
    ++m_nLineCount;
    if (flow)
        m_nLineTotal += height;
}

int CMDStaticBox_Generic::FlowBottom() const
{
    return m_nLineTotal + (m_nLineCount > 1 ? m_nInterval * (m_nLineCount - 1) : 0);
}

void CMDStaticBox_Generic::Grow(int right, int bottom)
{
    m_nContentWidth = std::max(m_nContentWidth, right);
    m_nContentHeight = std::max(m_nContentHeight, bottom);
}

void CMDStaticBox_Generic::DetectLineFeed(CMDStaticBox_Item& item, const CMDStaticBox_Item* previous, bool flow)
{
    CGuiFont* font = m_Fonts[item.uFontIndex];
    m_Measure.Clear();
    m_Measure.SetFont(font);
    const std::wstring whole = item.strText;
    m_Measure.SetText(whole.c_str());
    const int n = int(whole.size());
    const int F = font->GetHeight();
    auto x = [&](int i) {
        int v = 0;
        m_Measure.CPtoX(i, 0, &v);
        return v;
    };
    const bool attached = item.bAttachPrevLine != 0;
    const int start = attached && previous ? previous->nDrawX + previous->nWidth : 0;
    const int firstHeight = attached ? 0 : F;
    item.nDrawX = attached ? start + item.nX : item.nX;
    const bool hasFeed = n >= 2 && whole.find(L"\\n") != std::wstring::npos;
    if (!hasFeed) {
        item.nWidth = x(n) + 1;
        item.nLineHeight = F;
        AddLine(firstHeight, flow);
        Grow(start + item.nX + item.nWidth, flow ? FlowBottom() : item.nY + firstHeight);
        return;
    }
    auto continuation = [&](int from, int to, int width) {
        CMDStaticBox_Item line;
        line.strText = whole.substr(size_t(from), size_t(to - from));
        line.nX = line.nDrawX = item.nX;
        line.nWidth = width;
        line.nLineHeight = F;
        line.uColor = item.uColor;
        line.uStyle = item.uStyle;
        line.uEffectColor = item.uEffectColor;
        line.nEffectMode = item.nEffectMode;
        line.nEffectValue = item.nEffectValue;
        line.uFontIndex = item.uFontIndex;
        return line;
    };
    int s = 0;
    bool first = true;
    for (int c = 0; c + 1 < n; ++c) {
        if (whole[size_t(c)] != L'\\' || whole[size_t(c + 1)] != L'n')
            continue;
        const int width = x(c) - x(s);
        if (first) {
            item.strText = whole.substr(0, size_t(c));
            item.nWidth = width;
            item.nLineHeight = F;
            AddLine(firstHeight, flow);
            Grow(start + item.nX + width, flow ? FlowBottom() : item.nY + firstHeight);
            first = false;
        } else {
            item.listLines.push_back(continuation(s, c, width));
            AddLine(F, flow);
            Grow(item.nX + width, flow ? FlowBottom() : F);
        }
        s = c + 2;
        ++c;
    }
    CMDStaticBox_Item last = continuation(s, n, x(n) - x(s) + 1);
    last.nY = item.nY + (m_nInterval + F) * (int(item.listLines.size()) + 1);
    AddLine(F, flow);
    Grow(item.nX + last.nWidth, flow ? FlowBottom() : last.nY + F);
    item.listLines.push_back(std::move(last));
}

void CMDStaticBox_Generic::SetItem(const wchar_t* text, const char* name, unsigned int fontIndex, unsigned int style,
                                   unsigned int color, unsigned int effectColor, int effectMode, int effectValue,
                                   int indent, int attach)
{
    const std::string key = name ? name : "";
    if (fontIndex >= m_Fonts.size())
        return;
    const CMDStaticBox_Item* previous = m_FlowItems.empty() ? nullptr : &m_FlowItems.back();
    CMDStaticBox_Item before;
    if (previous) {
        before.nX = previous->nX;
        before.nDrawX = previous->nDrawX;
        before.nY = previous->nY;
        before.nWidth = previous->nWidth;
    }
    // Departure [unnamed-items-are-new]: an item without a name is always a new one, where looking
    // an empty name up would take the first blank line (blank lines have no name either) or an
    // earlier unnamed item and put the new text in its place.
    auto found = key.empty() ? m_FlowItems.end()
                             : std::find_if(m_FlowItems.begin(), m_FlowItems.end(),
                                            [&](const CMDStaticBox_Item& i) { return i.strName == key; });
    CMDStaticBox_Item* item = nullptr;
    if (found == m_FlowItems.end()) {
        item = &m_FlowItems.emplace_back();
    } else {
        item = &*found;
        const int k = int(item->listLines.size()) + (item->bAttachPrevLine ? 0 : 1);
        m_nLineCount -= k;
        m_nLineTotal -= k * item->nLineHeight;
        m_nContentHeight = m_nLineTotal + m_nInterval * (m_nLineCount - 1);
        item->listLines.clear();
    }
    item->strText = text ? text : L"";
    item->strName = key;
    item->nX = indent;
    item->nY = 0;
    item->nWidth = 0;
    item->nLineHeight = 0;
    item->uColor = color;
    item->uStyle = style;
    item->uEffectColor = effectColor;
    item->nEffectMode = effectMode;
    item->nEffectValue = effectValue;
    item->bAttachPrevLine = attach;
    item->uFontIndex = fontIndex;
    DetectLineFeed(*item, previous ? &before : nullptr, true);
}

void CMDStaticBox_Generic::SetItemXY(const wchar_t* text, const char* name, unsigned int fontIndex, int x, int y,
                                     unsigned int style, unsigned int color)
{
    const std::string key = name ? name : "";
    if (fontIndex >= m_Fonts.size())
        return;
    // As among the flow items, an unnamed item is a new one.
    auto found = key.empty() ? m_XYItems.end()
                             : std::find_if(m_XYItems.begin(), m_XYItems.end(),
                                            [&](const CMDStaticBox_Item& i) { return i.strName == key; });
    CMDStaticBox_Item& item = found == m_XYItems.end() ? m_XYItems.emplace_back() : *found;
    item.listLines.clear();
    item.strText = text ? text : L"";
    item.strName = key;
    item.nX = x;
    item.nY = y;
    item.uColor = color;
    item.uStyle = style;
    item.uEffectColor = m_uDefaultEffectColor;
    item.nEffectMode = m_nDefaultEffectMode;
    item.nEffectValue = m_nDefaultEffectValue;
    item.bAttachPrevLine = 0;
    item.uFontIndex = fontIndex;
    DetectLineFeed(item, nullptr, false);
}

void CMDStaticBox_Generic::SetBlankLine(int height)
{
    if (height < 0) {
        if (m_uDefaultFontIndex >= m_Fonts.size())
            return;
        height = m_Fonts[m_uDefaultFontIndex]->GetHeight();
    }
    CMDStaticBox_Item& item = m_FlowItems.emplace_back();
    item.nLineHeight = height;
    item.uColor = m_uDefaultColor;
    item.uStyle = m_uDefaultStyle;
    item.uEffectColor = m_uDefaultEffectColor;
    item.nEffectMode = m_nDefaultEffectMode;
    item.nEffectValue = m_nDefaultEffectValue;
    item.uFontIndex = m_uDefaultFontIndex;
    AddLine(height, true);
    m_nContentHeight = std::max(m_nContentHeight, FlowBottom());
}

void CMDStaticBox_Generic::ClearItem()
{
    m_FlowItems.clear();
    m_XYItems.clear();
    m_nLineCount = 0;
    m_nLineTotal = 0;
    m_nContentWidth = 0;
    m_nContentHeight = 0;
}

void CMDStaticBox_Generic::PlaceTextSurface()
{
    if (!m_pTexture)
        return;
    const CRectangle screen = m_pOwner->GetScreenRect();
    const int left = screen.left + m_nMarginX - 4;
    const int top = screen.top + m_nMarginY - 4;
    m_TextSurface.m_DrawShot.rtRect =
        CRectangle(left, top, left + m_pTexture->GetWidth(), top + m_pTexture->GetHeight());
}

int CMDStaticBox_Generic::AlignedX(const CMDStaticBox_Item& item, int leftX) const
{
    if (item.uStyle & 0x08)
        return item.nWidth > m_nContentWidth ? 0 : (m_nContentWidth - item.nWidth) / 2;
    if (item.uStyle & 0x10)
        return std::max(0, m_nContentWidth - item.nWidth);
    return leftX;
}

void CMDStaticBox_Generic::Transfer(const CMDStaticBox_Item& item, int x, int y)
{
    if (!g_pMDTarget || item.uFontIndex >= m_Fonts.size())
        return;
    CGuiFont* font = m_Fonts[item.uFontIndex];
    const CRectangle covered = font->TextOutW(item.strText.c_str(), 0, 0);
    g_FontMgr.BitmapToTexels(*g_pMDTarget, CRectangle(0, 0, covered.GetWidth(), covered.GetHeight()),
                             CRectangle(x, y, x + covered.GetWidth(), y + covered.GetHeight()), item.uColor,
                             item.nEffectMode, item.uEffectColor, item.nEffectValue, m_nBkMode != 0, m_uBkColor);
}

void CMDStaticBox_Generic::DrawFlowItem(CMDStaticBox_Item& item, const CMDStaticBox_Item* previous)
{
    if (previous && item.bAttachPrevLine) {
        m_nCursorX = previous->nDrawX + previous->nWidth;
        m_nCursorY = previous->nY;
    }
    const int x = AlignedX(item, item.nX + m_nCursorX);
    const int y = m_nCursorY;
    item.nDrawX = x;
    item.nY = y;
    if (item.nWidth > 1 && item.nLineHeight > 0)
        Transfer(item, x + 4, y + 4);
    m_nCursorX = 0;
    m_nCursorY = y + item.nLineHeight + m_nInterval;
}

void CMDStaticBox_Generic::DrawXYItem(CMDStaticBox_Item& item, const CMDStaticBox_Item* previous)
{
    if (previous)
        item.nY = previous->nY + previous->nLineHeight + m_nInterval;
    if (item.nWidth < 2 || item.nLineHeight < 1)
        return;
    item.nDrawX = AlignedX(item, item.nX);
    Transfer(item, item.nDrawX + 4, item.nY + 4);
}

void CMDStaticBox_Generic::DrawText()
{
    m_nCursorX = 0;
    m_nCursorY = 0;
    if (m_nContentWidth && m_nContentHeight) {
        const int wc = CTextureManager::GetSortSize(m_nContentWidth + 8);
        const int hc = CTextureManager::GetSortSize(m_nContentHeight + 8);
        if (wc != m_nTextureWidthClass || hc != m_nTextureHeightClass) {
            m_nTextureWidthClass = wc;
            m_nTextureHeightClass = hc;
            if (m_pTexture)
                g_TextureMgr.DeleteTexture(m_pTexture);
            m_pTexture = g_TextureMgr.CreateTexture(wc, hc);
            PlaneSnapShot& shot = m_TextSurface.m_DrawShot;
            shot.uRed = shot.uGreen = shot.uBlue = shot.uAlpha = 255;
            shot.uvLeft = shot.uvTop = 0.0f;
            shot.uvRight = shot.uvBottom = 1.0f;
            m_TextSurface.m_pTexture = m_pTexture;
        }
    }
    PlaceTextSurface();
    m_pOwner->SetSize(std::max(m_nContentWidth + 2 * m_nMarginX, m_nMinWidth),
                      std::max(m_nContentHeight + 2 * m_nMarginY, m_nMinHeight));
    if (!m_pTexture)
        return;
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
    g_pMDTarget = &target;
    const CMDStaticBox_Item* previous = nullptr;
    for (CMDStaticBox_Item& item : m_FlowItems) {
        DrawFlowItem(item, previous);
        for (CMDStaticBox_Item& line : item.listLines)
            DrawFlowItem(line, nullptr);
        previous = &item;
    }
    for (CMDStaticBox_Item& item : m_XYItems) {
        DrawXYItem(item, nullptr);
        const CMDStaticBox_Item* above = &item;
        for (CMDStaticBox_Item& line : item.listLines) {
            DrawXYItem(line, above);
            above = &line;
        }
    }
    g_pMDTarget = nullptr;
    m_pTexture->UnLock();
}

void CMDStaticBox_Generic::OnSetOptions(const CComponentOptions& options)
{
    m_nMinWidth = MDNumber(options, "min_cx", m_nMinWidth);
    m_nMinHeight = MDNumber(options, "min_cy", m_nMinHeight);
    m_nMarginX = MDNumber(options, "margin_x", m_nMarginX);
    m_nMarginY = MDNumber(options, "margin_y", m_nMarginY);
    if (options.Exists("width"))
        m_nContentWidth = MDNumber(options, "width", 0) - 2 * m_nMarginX;
    if (options.Exists("height"))
        m_nContentHeight = MDNumber(options, "height", 0) - 2 * m_nMarginY;
    m_nInterval = MDNumber(options, "interval", m_nInterval);
    m_uDefaultFontIndex = uint32_t(MDNumber(options, "defaultfont_index", int(m_uDefaultFontIndex)));
    const int fonts = options.GetCount("font_name");
    for (int i = 0; i < fonts; ++i)
        AddFont(options.GetValue("font_name", i).c_str(), MDItemNumber(options, "font_height", i, 90),
                MDItemNumber(options, "font_attribute", i, 0));
    if (fonts == 0)
        AddFont("Default", 90, 0);
    for (int i = 0; i < options.GetCount("text"); ++i) {
        const std::wstring text = MDFromUtf8(options.GetValue("text", i).c_str());
        const std::string style = MDValue(options, "text_style", i, "");
        const unsigned int flags = style == "left" ? 0x04 : style == "center" ? 0x08 : style == "right" ? 0x10 : 0;
        const unsigned int color = (unsigned(MDItemNumber(options, "text_color_red", i, 255)) & 0xFF) |
                                   (unsigned(MDItemNumber(options, "text_color_green", i, 255)) & 0xFF) << 8 |
                                   (unsigned(MDItemNumber(options, "text_color_blue", i, 255)) & 0xFF) << 16;
        const std::string name = MDValue(options, "text_name", i, "");
        const unsigned int font = unsigned(MDItemNumber(options, "font_index", i, 0));
        if (MDItemBool(options, "text_forcexy", i))
            SetItemXY(text.c_str(), name.c_str(), font, MDItemNumber(options, "text_x", i, 0),
                      MDItemNumber(options, "text_y", i, 0), flags, color);
        else
            SetItem(text.c_str(), name.c_str(), font, flags, color, m_uDefaultEffectColor, m_nDefaultEffectMode,
                    m_nDefaultEffectValue, 0, MDItemBool(options, "text_attachprevline", i) ? 1 : 0);
    }
    if (options.Exists("surface_file") && m_pOwner->GetSurfaceManager()) {
        const std::string& page = options.GetValue("surface_file", 0);
        for (int i = 0; i < options.GetCount("surface"); ++i)
            m_listSurface.push_back(m_pOwner->GetSurfaceManager()->GetSurface(page, options.GetValue("surface", i)));
        OnMove(0, 0);
    }
    DrawText();
}

void CMDStaticBox_Generic::OnMove(int, int)
{
    PlaceTextSurface();
    const CRectangle screen = m_pOwner->GetScreenRect();
    for (CSurface& s : m_listSurface) {
        const CRectangle own = s.m_BaseShot.rtRect;
        s.m_DrawShot.rtRect =
            CRectangle(screen.left + own.left, screen.top + own.top, screen.left + own.right, screen.top + own.bottom);
    }
}

void CMDStaticBox_Generic::OnPaint()
{
    const bool top = m_pOwner->GetRenderTop();
    for (CSurface& s : m_listSurface)
        g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, top, 0.0f, nullptr);
    if (m_pTexture)
        g_GuiRenderer.RenderQueue(&m_TextSurface.m_DrawShot, m_pTexture, top, 0.0f, nullptr);
}

void CMDStaticBox_Generic::OnSetAlpha(unsigned char alpha)
{
    m_TextSurface.m_DrawShot.uAlpha = alpha;
    for (CSurface& s : m_listSurface)
        s.m_DrawShot.uAlpha = alpha;
}

void CMDStaticBox_Generic::OnSetColor(unsigned char red, unsigned char green, unsigned char blue)
{
    for (CSurface* s : {&m_TextSurface}) {
        s->m_DrawShot.uRed = red;
        s->m_DrawShot.uGreen = green;
        s->m_DrawShot.uBlue = blue;
    }
    for (CSurface& s : m_listSurface) {
        s.m_DrawShot.uRed = red;
        s.m_DrawShot.uGreen = green;
        s.m_DrawShot.uBlue = blue;
    }
}

// ---- public class

CMDStaticBox::CMDStaticBox(CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr), m_pImpl(std::make_unique<CMDStaticBox_Generic>(this))
{}

CMDStaticBox::CMDStaticBox(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(rect, parent, surfaceMgr), m_pImpl(std::make_unique<CMDStaticBox_Generic>(this))
{}

CMDStaticBox::~CMDStaticBox()
{
    m_pImpl.reset();
}

int CMDStaticBox::AddFont(const char* name, int height, int attribute)
{
    return m_pImpl->AddFont(name, height, attribute);
}

void CMDStaticBox::SetItem(const wchar_t* text, const char* name, unsigned int fontIndex, unsigned int style,
                           unsigned int color, int indent, int attach)
{
    m_pImpl->SetItem(text, name, fontIndex, style, color, m_pImpl->m_uDefaultEffectColor, m_pImpl->m_nDefaultEffectMode,
                     m_pImpl->m_nDefaultEffectValue, indent, attach);
}

void CMDStaticBox::SetItem(const wchar_t* text, const char* name, unsigned int fontIndex, unsigned int style,
                           unsigned int color, unsigned int effectColor, int effectMode, int effectValue, int indent,
                           int attach)
{
    m_pImpl->SetItem(text, name, fontIndex, style, color, effectColor, effectMode, effectValue, indent, attach);
}

void CMDStaticBox::SetItem(const char* text, const char* name, unsigned int fontIndex, unsigned int style,
                           unsigned int color, int indent, int attach)
{
    SetItem(MDFromUtf8(text).c_str(), name, fontIndex, style, color, indent, attach);
}

void CMDStaticBox::SetItem(int number, const char* name, unsigned int fontIndex, unsigned int style, unsigned int color,
                           int indent, int attach)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d", number);
    SetItem(buffer, name, fontIndex, style, color, indent, attach);
}

void CMDStaticBox::Format(const char* name, unsigned int fontIndex, unsigned int style, unsigned int color, int indent,
                          int attach, const char* format, ...)
{
    char buffer[1024] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format ? format : "", args);
    va_end(args);
    SetItem(buffer, name, fontIndex, style, color, indent, attach);
}

void CMDStaticBox::Format(const char* name, unsigned int fontIndex, unsigned int style, unsigned int color, int indent,
                          int attach, const wchar_t* format, ...)
{
    wchar_t buffer[1024] = {};
    const std::wstring wide = ToWideFormat(format ? format : L"");
    va_list args;
    va_start(args, format);
    std::vswprintf(buffer, 1024, wide.c_str(), args);
    va_end(args);
    SetItem(buffer, name, fontIndex, style, color, indent, attach);
}

void CMDStaticBox::SetItemXY(const char* text, const char* name, unsigned int fontIndex, int x, int y,
                             unsigned int style, unsigned int color)
{
    m_pImpl->SetItemXY(MDFromUtf8(text).c_str(), name, fontIndex, x, y, style, color);
}

void CMDStaticBox::SetBlankLine(int height)
{
    m_pImpl->SetBlankLine(height);
}

void CMDStaticBox::SetMarginX(int margin)
{
    m_pImpl->m_nMarginX = margin;
    m_pImpl->m_nContentWidth = GetWidth() - 2 * margin;
}

void CMDStaticBox::SetMarginY(int margin)
{
    m_pImpl->m_nMarginY = margin;
    m_pImpl->m_nContentHeight = GetHeight() - 2 * margin;
}

void CMDStaticBox::SetInterval(int interval)
{
    m_pImpl->m_nInterval = interval;
}

void CMDStaticBox::Clear()
{
    m_pImpl->ClearItem();
}

void CMDStaticBox::DrawItem()
{
    m_pImpl->DrawText();
}

const CMDStaticBox_Item* CMDStaticBox::FindItem(const std::string& name) const
{
    for (const auto* list : {&m_pImpl->m_FlowItems, &m_pImpl->m_XYItems})
        for (const CMDStaticBox_Item& item : *list)
            if (item.strName == name)
                return &item;
    return nullptr;
}

const std::list<CMDStaticBox_Item>& CMDStaticBox::GetFlowItems() const
{
    return m_pImpl->m_FlowItems;
}

int CMDStaticBox::GetFlowItemCount() const
{
    return int(m_pImpl->m_FlowItems.size());
}

int CMDStaticBox::GetMarginX() const
{
    return m_pImpl->m_nMarginX;
}

int CMDStaticBox::GetMarginY() const
{
    return m_pImpl->m_nMarginY;
}

int CMDStaticBox::GetContentWidth() const
{
    return m_pImpl->m_nContentWidth;
}

int CMDStaticBox::GetContentHeight() const
{
    return m_pImpl->m_nContentHeight;
}
} // namespace gui
