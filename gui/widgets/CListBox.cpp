// List box: items, rows cut with "...", selection, hover, scrolling and drawing of all
// rows into one text texture.
#include "gui/widgets/CListBox.h"

#include <algorithm>
#include <cstdlib>

#include "gui/core/CComponentOptions.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiFont.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CListBox_Generic.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "gui/core/CTextureManager.h"

namespace gui {
namespace {
int Number(const CComponentOptions& options, const char* key, int absent)
{
    return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : absent;
}

uint32_t Color(const CComponentOptions& options, const std::string& prefix, int r, int g, int b)
{
    return (uint32_t(Number(options, (prefix + "_red").c_str(), r)) & 0xFF) |
           ((uint32_t(Number(options, (prefix + "_green").c_str(), g)) & 0xFF) << 8) |
           ((uint32_t(Number(options, (prefix + "_blue").c_str(), b)) & 0xFF) << 16);
}

// UTF-8 sequences become one character; any other byte stands for itself.
std::wstring WideFromGuiText(const std::string& text)
{
    std::wstring out;
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char lead = b[i];
        const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                           : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                          : 1;
        bool ok = length > 1 && i + size_t(length) <= n;
        for (int k = 1; ok && k < length; ++k)
            ok = b[i + size_t(k)] >= 0x80 && b[i + size_t(k)] <= 0xBF;
        if (!ok) {
            out.push_back(wchar_t(lead));
            ++i;
            continue;
        }
        uint32_t cp = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        for (int k = 1; k < length; ++k)
            cp = (cp << 6) | (b[i + size_t(k)] & 0x3F);
        out.push_back(wchar_t(cp));
        i += size_t(length);
    }
    return out;
}
} // namespace

CListBox_Generic::CListBox_Generic(CListBox* owner, bool dynamicShow, int visibleCount)
    : m_nVisibleCount(std::max(1, visibleCount)), m_bDynamicShow(dynamicShow), m_pOwner(owner)
{
    m_MaskSurface.m_DrawShot.uRed = 100;
    m_MaskSurface.m_DrawShot.uGreen = 100;
    m_MaskSurface.m_DrawShot.uBlue = 255;
    m_MaskSurface.m_DrawShot.uAlpha = 100;
    m_nItemHeight = (owner->GetHeight() - 2 * m_nMarginY) / m_nVisibleCount;
    CScrollBar* bar = owner->GetScrollBar();
    int i = 0;
    m_slots[i++] = owner->SigPaint().Connect(this, &CListBox_Generic::OnPaint);
    m_slots[i++] = owner->SigSetOptions().Connect(this, &CListBox_Generic::OnSetOptions);
    m_slots[i++] = owner->SigMouseDown().Connect(this, &CListBox_Generic::OnMouseDown);
    m_slots[i++] = owner->SigMouseMove().Connect(this, &CListBox_Generic::OnMouseMove);
    m_slots[i++] = owner->SigMouseLeave().Connect(this, &CListBox_Generic::OnMouseLeave);
    m_slots[i++] = bar->SigValueChanged().Connect(this, &CListBox_Generic::OnScrollValue);
    m_slots[i++] = owner->SigMouseWheel().Connect(this, &CListBox_Generic::OnMouseWheel);
    m_slots[i++] = bar->SigSliderMoved().Connect(this, &CListBox_Generic::OnSliderMoved);
    m_slots[i++] = owner->SigMove().Connect(this, &CListBox_Generic::OnMove);
    bar->Show(!m_bDynamicShow);
}

CListBox_Generic::~CListBox_Generic()
{
    m_Items.clear();
    m_Shown.clear();
    if (m_pTexture)
        g_TextureMgr.DeleteTexture(m_pTexture);
    if (m_pFont)
        g_FontMgr.DeleteGuiFont(m_pFont);
}

std::unique_ptr<CListBox_Item> CListBox_Generic::MakeItem(const std::wstring& text, unsigned int data,
                                                          bool selected) const
{
    auto item = std::make_unique<CListBox_Item>();
    // Sized to its text: a list of thousands keeps no spare room per item.
    item->pText = std::make_unique<CUniBuffer>(int(text.size()) + 1);
    item->pText->SetSizeCalcEnable();
    item->pText->SetFont(m_pFont);
    item->pText->SetText(text.c_str());
    item->uData = data;
    item->bSelected = selected;
    return item;
}

std::wstring CListBox_Generic::ShownText(const CUniBuffer& text) const
{
    const int length = text.GetTextSize();
    auto w = [&](int k) {
        int x = 0;
        text.CPtoX(k, 0, &x);
        return x;
    };
    int k = 1;
    while (k <= length && w(k) <= m_nTextWidth)
        ++k;
    if (k > length)
        return text.GetBuffer();
    const int e = m_pFont ? m_pFont->GetTextWSize(L"...", 3).cx : 0;
    int c = k - 1;
    while (c >= 1 && !(m_nTextWidth - w(c) > e))
        --c;
    return std::wstring(text.GetBuffer(), text.GetBuffer() + std::max(c, 0)) + L"...";
}

int CListBox_Generic::ScrollBarWidth() const
{
    CScrollBar* bar = m_pOwner->GetScrollBar();
    return bar && bar->IsVisible() ? bar->GetWidth() : 0;
}

void CListBox_Generic::UpdateScrollBar()
{
    CScrollBar* bar = m_pOwner->GetScrollBar();
    const int count = int(m_Items.size());
    if (m_nVisibleCount < count) {
        if (m_bDynamicShow && !bar->IsVisible())
            bar->Show(true);
        bar->SetRange(0, count - m_nVisibleCount);
        bar->SetValue(m_nTopIndex, 0);
    } else {
        if (m_bDynamicShow && bar->IsVisible())
            bar->Show(false);
        bar->SetValue(0, 0);
    }
}

void CListBox_Generic::Revise()
{
    m_Shown.clear();
    if (m_Items.empty())
        return;
    UpdateScrollBar();
    m_nTextWidth = m_pOwner->GetWidth() - 2 * m_nMarginX - ScrollBarWidth();
    const int top = std::max(0, m_nTopIndex);
    for (int r = 0; r < m_nVisibleCount && top + r < int(m_Items.size()); ++r) {
        const CListBox_Item& item = *m_Items[size_t(top + r)];
        m_Shown.push_back(MakeItem(ShownText(*item.pText), item.uData, item.bSelected));
    }
}

int CListBox_Generic::StartX(int tw) const
{
    const int W = m_pOwner->GetWidth();
    const int sbw = ScrollBarWidth();
    if (m_uiTextStyle & 0x04)
        return m_nMarginX + m_nTextMarginX;
    if (m_uiTextStyle & 0x08)
        return std::max(0, m_nMarginX + (W - sbw - tw - 2 * m_nMarginX) / 2);
    if (m_uiTextStyle & 0x10)
        return W - m_nMarginX - sbw - tw;
    return m_nMarginX;
}

void CListBox_Generic::Draw()
{
    m_MaskRects.clear();
    if (m_pTexture)
        m_pTexture->FillClear();
    if (m_Items.empty())
        return;
    const int h = m_nItemHeight;
    const int fh = m_pFont ? m_pFont->GetHeight() : 0;
    int i = 0;
    for (const auto& row : m_Shown) {
        int y;
        if (m_uiTextStyle & 0x20)
            y = i * h + m_nMarginY;
        else if (m_uiTextStyle & 0x80)
            y = std::max(0, i * h + h - fh + m_nMarginY);
        else
            y = i * h + (h - fh) / 2 + m_nMarginY;
        uint32_t color = i == m_nHoverRow ? m_SelColor : m_TextColor;
        if (row->bSelected) {
            m_MaskRects.emplace_back(m_nMarginX, i * h + m_nMarginY, m_nMarginX + m_nTextWidth, i * h + m_nMarginY + h);
            color = m_TextColor;
        }
        if (y >= 0 && m_pFont && m_pTexture) {
            int tw = 0;
            row->pText->CPtoX(row->pText->GetTextSize(), 0, &tw);
            const int x = StartX(tw);
            const CRectangle drawn = m_pFont->TextOutW(row->pText->GetBuffer(), 0, 0);
            if (x >= 0)
                g_FontMgr.BitmapToTexture(m_pTexture, CRectangle(x, y, x + drawn.GetWidth(), y + drawn.GetHeight()),
                                          color, m_nEffectMode, m_EffectColor, m_nEffectValue, m_bBkMode, m_BkColor);
        }
        ++i;
    }
}

int CListBox_Generic::ItemIndexAt(int y) const
{
    if (m_nItemHeight == 0)
        return 0;
    return (y - m_nMarginY + m_nTopIndex * m_nItemHeight) / m_nItemHeight;
}

void CListBox_Generic::ScrollTo(int value)
{
    m_nTopIndex = std::max(0, std::min(value, int(m_Items.size()) - m_nVisibleCount));
    Revise();
    Draw();
}

void CListBox_Generic::CreateFontStd(const char* name, int height, int attribute)
{
    if (m_pFont)
        g_FontMgr.DeleteGuiFont(m_pFont);
    m_strFontName = name ? name : "";
    m_nFontHeight = height;
    m_nFontAttribute = attribute;
    m_pFont = g_FontMgr.CreateGuiFont(m_strFontName, height, uint32_t(attribute));
    if (!m_pFont || m_pOwner->GetWidth() == 0 || m_pOwner->GetHeight() == 0)
        return;
    if (m_pTexture)
        g_TextureMgr.DeleteTexture(m_pTexture);
    m_pTexture =
        g_TextureMgr.CreateTexture(m_pOwner->GetWidth() + m_nEffectValue, m_pOwner->GetHeight() + m_nEffectValue);
    m_TextSurface.m_pTexture = m_pTexture;
    PlaneSnapShot& shot = m_TextSurface.m_DrawShot;
    shot.uRed = shot.uGreen = shot.uBlue = shot.uAlpha = 255;
    shot.uvLeft = shot.uvTop = 0.0f;
    shot.uvRight = shot.uvBottom = 1.0f;
    OnMove(0, 0);
}

int CListBox_Generic::AddItem(const wchar_t* text, unsigned int data)
{
    if (text && *text) {
        m_Items.push_back(MakeItem(text, data, false));
        // An item below the shown rows changes only the bar while the bar stays as it
        // was: the rows and their texture would come out the same.
        const int index = int(m_Items.size()) - 1;
        CScrollBar* bar = m_pOwner->GetScrollBar();
        const bool barWasVisible = bar->IsVisible();
        if (index >= std::max(0, m_nTopIndex) + m_nVisibleCount && int(m_Shown.size()) == m_nVisibleCount) {
            UpdateScrollBar();
            if (bar->IsVisible() == barWasVisible)
                return index;
        }
        Revise();
        Draw();
    }
    return int(m_Items.size()) - 1;
}

void CListBox_Generic::RemoveItem(int index)
{
    if (index < 0 || index >= int(m_Items.size()))
        return;
    m_Items.erase(m_Items.begin() + index);
    if (int(m_Items.size()) - m_nTopIndex < m_nVisibleCount)
        m_nTopIndex = 0;
    // Departure [emptied-list-updates-its-bar]: removing the last item updates the scroll bar as a
    // revision with items would, so an emptied list does not keep the bar of the rows it had.
    if (m_Items.empty())
        UpdateScrollBar();
    Revise();
    Draw();
}

void CListBox_Generic::ClearAllItems()
{
    m_Items.clear();
    m_Shown.clear();
    m_MaskRects.clear();
    m_nTopIndex = 0;
    Revise();
    Draw();
}

void CListBox_Generic::SelectItem(int index, bool select)
{
    for (auto& item : m_Items)
        item->bSelected = false;
    if (index < 0 || index >= int(m_Items.size()))
        return;
    m_Items[size_t(index)]->bSelected = select;
    const bool outside = index < m_nTopIndex || index >= m_nTopIndex + m_nVisibleCount;
    if (outside && !select)
        return;
    if (outside)
        m_nTopIndex = std::max(0, std::min(int(m_Items.size()) - m_nVisibleCount, index));
    Revise();
    Draw();
}

// A height of 0 shows one row rather than none.
// Departure [list-shows-one-row]: the visible count is at least 1, also for a box lower than one
// row, where it would be 0 and the list would show none of its items.
void CListBox_Generic::SetItemHeight(int height)
{
    m_nItemHeight = height;
    m_nVisibleCount = height > 0 ? std::max(1, (m_pOwner->GetHeight() - 2 * m_nMarginY) / height) : 1;
}

void CListBox_Generic::PlaceSurfaces()
{
    const CRectangle screen = m_pOwner->GetScreenRect();
    for (CSurface& s : m_Surfaces) {
        s.m_DrawShot.rtRect = s.m_BaseShot.rtRect;
        s.m_DrawShot.rtRect.Offset(screen.left, screen.top);
    }
}

void CListBox_Generic::OnMove(int, int)
{
    PlaceSurfaces();
    if (m_pFont && m_pTexture) {
        const CRectangle screen = m_pOwner->GetScreenRect();
        m_TextSurface.m_DrawShot.rtRect = CRectangle(screen.left, screen.top, screen.left + m_pTexture->GetWidth(),
                                                     screen.top + m_pTexture->GetHeight());
    }
}

void CListBox_Generic::OnPaint()
{
    for (CSurface& s : m_Surfaces)
        g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, false, s.m_fZRotation, nullptr);
    const CRectangle screen = m_pOwner->GetScreenRect();
    for (const CRectangle& r : m_MaskRects) {
        PlaneSnapShot shot = m_MaskSurface.m_DrawShot;
        shot.rtRect = r;
        shot.rtRect.Offset(screen.left, screen.top);
        g_GuiRenderer.RenderQueue(&shot, m_MaskSurface.m_pTexture, false, 0.0f, nullptr);
    }
    if (m_pTexture)
        g_GuiRenderer.RenderQueue(&m_TextSurface.m_DrawShot, m_pTexture, false, 0.0f, nullptr);
}

void CListBox_Generic::OnSetOptions(const CComponentOptions& options)
{
    CSurfaceManager* surfaces = m_pOwner->GetSurfaceManager();
    if (options.Exists("surface_file") && surfaces) {
        const std::string& page = options.GetValue("surface_file", 0);
        for (int i = 0; i < options.GetCount("surface"); ++i)
            m_pOwner->AddSurface(surfaces->GetSurface(page, options.GetValue("surface", i)));
        if (options.Exists("masksurface"))
            m_MaskSurface = surfaces->GetSurface(page, options.GetValue("masksurface", 0));
    }
    static const struct {
        const char* word;
        unsigned int bit;
    } kStyles[] = {{"left", 0x04}, {"center", 0x08},         {"right", 0x10},
                   {"up", 0x20},   {"verticalcenter", 0x40}, {"down", 0x80}};
    for (int i = 0; i < options.GetCount("text_style"); ++i)
        for (const auto& s : kStyles)
            if (options.GetValue("text_style", i) == s.word)
                m_uiTextStyle |= s.bit;
    m_nTextMarginX = Number(options, "text_margin_x", m_nTextMarginX);
    m_nMarginX = Number(options, "margin_x", m_nMarginX);
    m_nMarginY = Number(options, "margin_y", m_nMarginY);
    m_nScrollBarMarginX = Number(options, "scrollbar_margin_x", m_nScrollBarMarginX);
    if (options.Exists("font_name"))
        m_strFontName = options.GetValue("font_name", 0);
    for (int i = 0; i < options.GetCount("font_attribute"); ++i)
        m_nFontAttribute |= std::atoi(options.GetValue("font_attribute", i).c_str());
    m_nFontHeight = Number(options, "font_height", m_nFontHeight);
    CreateFontStd(std::string(m_strFontName).c_str(), m_nFontHeight, m_nFontAttribute);
    const uint32_t mask = Color(options, "mask_color", 100, 100, 255);
    m_MaskSurface.m_DrawShot.uRed = uint8_t(mask & 0xFF);
    m_MaskSurface.m_DrawShot.uGreen = uint8_t((mask >> 8) & 0xFF);
    m_MaskSurface.m_DrawShot.uBlue = uint8_t((mask >> 16) & 0xFF);
    m_MaskSurface.m_DrawShot.uAlpha = uint8_t(Number(options, "mask_alpha", 100));
    m_TextColor = Color(options, "text_color", 255, 255, 255);
    m_SelColor = Color(options, "text_selcolor", 255, 255, 255);
    m_BkColor = Color(options, "text_bkcolor", 0, 0, 0);
    if (options.Exists("text_bk_mode"))
        m_bBkMode = options.GetValueAsBool("text_bk_mode", 0);
    m_EffectColor = Color(options, "text_effectcolor", 0, 0, 0);
    if (options.Exists("text_effect_mode")) {
        const std::string& mode = options.GetValue("text_effect_mode", 0);
        if (mode == "shadow") {
            m_nEffectMode = 1;
            m_nEffectValue = 1;
        } else if (mode == "outline") {
            m_nEffectMode = 2;
            m_nEffectValue = 0;
        }
    }
    m_nEffectValue = Number(options, "text_effect_value", m_nEffectValue);
    // At least one row, so the item height never divides by zero.
    // Departure [list-shows-one-row]: a "visiblecount" of 0 or less counts as 1.
    m_nVisibleCount = std::max(1, Number(options, "visiblecount", 1));
    if (options.Exists("scrollbar_dynamicshow")) {
        m_bDynamicShow = options.GetValueAsBool("scrollbar_dynamicshow", 0);
        m_pOwner->GetScrollBar()->Show(!m_bDynamicShow);
    }
    m_nItemHeight = (m_pOwner->GetHeight() - 2 * m_nMarginY) / m_nVisibleCount;
}

void CListBox_Generic::OnMouseDown(const CKey& key)
{
    const int y = int(key.m_fY);
    const int count = int(m_Items.size());
    if (key.m_nID != 0 || count == 0 || y < m_nMarginY || y > m_pOwner->GetHeight() - m_nMarginY)
        return;
    const int index = ItemIndexAt(y);
    if (index < 0 || index >= count)
        return;
    for (auto& item : m_Items)
        item->bSelected = false;
    m_Items[size_t(index)]->bSelected = true;
    if (index < m_nTopIndex || index >= m_nTopIndex + m_nVisibleCount)
        m_nTopIndex = std::max(0, std::min(count - m_nVisibleCount, index));
    Revise();
    Draw();
    m_SigSelected.Call(index);
}

void CListBox_Generic::OnMouseMove(int, int, int y)
{
    const int count = int(m_Items.size());
    const int index = ItemIndexAt(y);
    if (count == 0 || y < m_nMarginY || y > m_pOwner->GetHeight() - m_nMarginY || index < 0 || index >= count) {
        if (!m_pOwner->GetToolTip().empty())
            m_pOwner->DeleteToolTip();
        return;
    }
    if (index - m_nTopIndex == m_nHoverRow)
        return;
    m_nHoverRow = index - m_nTopIndex;
    const CUniBuffer& text = *m_Items[size_t(index)]->pText;
    int whole = 0;
    text.CPtoX(text.GetTextSize(), 0, &whole);
    if (whole > m_nTextWidth) {
        m_pOwner->SetToolTip(std::wstring(text.GetBuffer()));
        m_pOwner->ShowToolTip(true);
    } else
        m_pOwner->DeleteToolTip();
    Draw();
}

void CListBox_Generic::OnMouseLeave(CComponent*)
{
    m_nHoverRow = -1;
    Draw();
}

void CListBox_Generic::OnScrollValue(int value)
{
    ScrollTo(value);
}
void CListBox_Generic::OnSliderMoved(int value)
{
    ScrollTo(value);
}

void CListBox_Generic::OnMouseWheel(int, short delta, CPos&)
{
    CScrollBar* bar = m_pOwner->GetScrollBar();
    const int value = std::clamp(bar->GetValue() - delta / 120, 0, bar->GetMaxValue());
    bar->SetValue(value, 1);
}

// ---- public class

CListBox::CListBox(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr)
{
    m_pScrollBar = new CScrollBar(CRectangle(), false, this, nullptr);
    m_pImpl = std::make_unique<CListBox_Generic>(this, true, 1);
    m_slotSetOptions = SigSetOptions().Connect(this, &CListBox::OnSetOptions);
}

CListBox::CListBox(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, int dynamicShow,
                   int scrollMarginX, int scrollMarginY, int scrollWidth, int visibleCount)
    : CComponent(parent, surfaceMgr)
{
    SetPosition(rect);
    const int W = rect.GetWidth();
    const int H = rect.GetHeight();
    m_pScrollBar =
        new CScrollBar(CRectangle(W - scrollWidth - scrollMarginX, scrollMarginY, W - scrollMarginX, H - scrollMarginY),
                       false, this, nullptr);
    m_pImpl = std::make_unique<CListBox_Generic>(this, dynamicShow != 0, visibleCount);
    m_slotSetOptions = SigSetOptions().Connect(this, &CListBox::OnSetOptions);
}

CListBox::~CListBox()
{
    // The implementation lets go of the bar's signals before the bar goes.
    m_pImpl.reset();
    delete m_pScrollBar;
    m_pScrollBar = nullptr;
}

void CListBox::OnSetOptions(const CComponentOptions& options)
{
    CComponentOptions copy = options;
    for (const char* key : {"x", "y", "width", "height"})
        copy.RemoveOption(key);
    const int sw = Number(copy, "slider_width", 16);
    const int W = GetWidth();
    const int H = GetHeight();
    copy.AddOption("x", W - sw - m_pImpl->m_nMarginX);
    copy.AddOption("y", m_pImpl->m_nMarginY);
    copy.AddOption("width", sw);
    copy.AddOption("height", H - 2 * m_pImpl->m_nMarginY);
    for (auto [from, to] :
         {std::pair{"scroll_button_width", "button_width"}, std::pair{"scroll_button_height", "button_height"}})
        if (copy.Exists(from)) {
            const std::string value = copy.GetValue(from, 0);
            copy.RemoveOption(from);
            copy.AddOption(to, value);
        }
    m_pScrollBar->SigSetOptions().Call(copy);
    m_pScrollBar->SetRange(0, GetItemCount() - m_pImpl->m_nVisibleCount);
    for (int i = 0; i < options.GetCount("item"); ++i)
        AddItem(options.GetValue("item", i).c_str(), 0);
}

int CListBox::GetItemCount() const
{
    return int(m_pImpl->m_Items.size());
}

CListBox_Item* CListBox::GetSelectedItem() const
{
    for (const auto& item : m_pImpl->m_Items)
        if (item->bSelected)
            return item.get();
    return nullptr;
}

std::wstring CListBox::GetSelectedItemText() const
{
    const CListBox_Item* item = GetSelectedItem();
    return item ? std::wstring(item->pText->GetBuffer()) : std::wstring();
}

int CListBox::GetSelectedItemIndex() const
{
    for (size_t i = 0; i < m_pImpl->m_Items.size(); ++i)
        if (m_pImpl->m_Items[i]->bSelected)
            return int(i);
    return -1;
}

CListBox_Item* CListBox::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_pImpl->m_Items[size_t(index)].get() : nullptr;
}

std::wstring CListBox::GetItemText(int index) const
{
    const CListBox_Item* item = GetItem(index);
    return item ? std::wstring(item->pText->GetBuffer()) : std::wstring();
}

int CListBox::AddItem(const wchar_t* text, unsigned int data)
{
    return m_pImpl->AddItem(text, data);
}
int CListBox::AddItem(const char* text, unsigned int data)
{
    return AddItem(WideFromGuiText(text ? text : "").c_str(), data);
}
void CListBox::RemoveItem(int index)
{
    m_pImpl->RemoveItem(index);
}
void CListBox::ClearAllItems()
{
    m_pImpl->ClearAllItems();
}
void CListBox::SelectItem(int index, bool select)
{
    m_pImpl->SelectItem(index, select);
}
void CListBox::SetItemHeight(int height)
{
    m_pImpl->SetItemHeight(height);
}

void CListBox::SetTextStyle(unsigned int style)
{
    m_pImpl->m_uiTextStyle = style;
    m_pImpl->Draw();
}

void CListBox::AddSurface(CSurface surface)
{
    surface.m_DrawShot.rtRect = surface.m_BaseShot.rtRect;
    surface.m_DrawShot.rtRect.Offset(GetScreenRect().left, GetScreenRect().top);
    m_pImpl->m_Surfaces.push_back(surface);
}

void CListBox::AddMaskSurface(const CSurface& surface)
{
    m_pImpl->m_MaskSurface = surface;
}
void CListBox::CreateFontStd(char* name, int height, int attribute)
{
    m_pImpl->CreateFontStd(name, height, attribute);
}
CSignal_v1<int>& CListBox::SigSelected()
{
    return m_pImpl->m_SigSelected;
}

std::wstring CListBox::GetShownText(int row) const
{
    int i = 0;
    for (const auto& shown : m_pImpl->m_Shown)
        if (i++ == row)
            return shown->pText->GetBuffer();
    return {};
}

int CListBox::GetTopIndex() const
{
    return m_pImpl->m_nTopIndex;
}
int CListBox::GetVisibleCount() const
{
    return m_pImpl->m_nVisibleCount;
}
} // namespace gui
