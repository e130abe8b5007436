// Layout, scrolling, painting, links and self-sizing of the html box, and its
// typewriter pages.
#include "gui/richtext/CHtmlBox_Generic.h"

#include <algorithm>
#include <cstdlib>

#include "gui/core/CComponentOptions.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/richtext/CHtmlDoc.h"
#include "gui/richtext/CHtml_LinkItem.h"
#include "gui/richtext/CHtml_PictureItem.h"
#include "gui/richtext/CHtml_StringItem.h"
#include "gui/richtext/CRowHtml_Item.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "gui/core/CTextureManager.h"

namespace gui {
// One callback serves every box. It is null until set, and CallLink tests it before calling.
HtmlLinkTagFn CHtmlBox_Generic::m_fnHtmlLinkTag = nullptr;

namespace {
// The fallback covers a missing key and not a bad value: atoi turns a present but non-numeric text
// into 0.
int HtmlBoxReadInt(const CComponentOptions& options, const char* key, int absent)
{
    return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : absent;
}

// Callers cast items that pass this test to CHtml_StringItem to reach the font or the character
// rectangles, so a new kind may be added here only if it derives from that class.
bool HtmlBoxIsText(const CHtml_Item* item)
{
    return item->GetKind() == CHtml_Item::KIND_STRING || item->GetKind() == CHtml_Item::KIND_LINK;
}
} // namespace

// Hooks the box up to its owner's signals and takes the starting size from it. The owner's scroll
// bar must already exist, as two of the signals are taken from it.
CHtmlBox_Generic::CHtmlBox_Generic(CHtmlBox* owner) : m_pOwner(owner)
{
    // The index runs through twelve connections, so m_slots must have room for at least that many;
    // a further signal needs a further slot.
    int i = 0;
    m_slots[i++] = owner->SigSetOptions().Connect(this, &CHtmlBox_Generic::OnSetOptions);
    m_slots[i++] = owner->SigPaint().Connect(this, &CHtmlBox_Generic::OnPaint);
    m_slots[i++] = owner->SigMove().Connect(this, &CHtmlBox_Generic::OnMove);
    m_slots[i++] = owner->SigResize().Connect(this, &CHtmlBox_Generic::OnResize);
    m_slots[i++] = owner->SigSetAlpha().Connect(this, &CHtmlBox_Generic::OnSetAlpha);
    m_slots[i++] = owner->SigSetColor().Connect(this, &CHtmlBox_Generic::OnSetColor);
    // Both scroll bar signals lead to the same handler, so a value change and a dragged slider
    // move the text and the link rectangles alike.
    m_slots[i++] = owner->GetScrollBar()->SigValueChanged().Connect(this, &CHtmlBox_Generic::OnScrollMove);
    m_slots[i++] = owner->GetScrollBar()->SigSliderMoved().Connect(this, &CHtmlBox_Generic::OnScrollMove);
    m_slots[i++] = owner->SigMouseMove().Connect(this, &CHtmlBox_Generic::OnMouseMove);
    m_slots[i++] = owner->SigMouseDown().Connect(this, &CHtmlBox_Generic::OnMouseDown);
    m_slots[i++] = owner->SigMouseUp().Connect(this, &CHtmlBox_Generic::OnMouseUp);
    m_slots[i++] = owner->SigHide().Connect(this, &CHtmlBox_Generic::OnHide);
    m_nMaxCX = owner->GetWidth();
    m_nMaxCY = owner->GetHeight();
    m_rtScreen = owner->GetScreenRect();
    m_rtClient = owner->GetClientRect();
}

CHtmlBox_Generic::~CHtmlBox_Generic()
{
    DeleteIntervalText();
    DeleteItem();
    if (m_pTexture)
        g_TextureMgr.DeleteTexture(m_pTexture);
}

CRectangle CHtmlBox_Generic::ScreenRect() const
{
    return m_pOwner->GetScreenRect();
}

// Reads the box's settings and then remakes the text texture. The texture and the text quad take
// their place from the owner's screen rectangle, not from the x, y, width and height read here.
void CHtmlBox_Generic::OnSetOptions(const CComponentOptions& options)
{
    const int x = HtmlBoxReadInt(options, "x", 0);
    const int y = HtmlBoxReadInt(options, "y", 0);
    const int width = HtmlBoxReadInt(options, "width", 0);
    const int height = HtmlBoxReadInt(options, "height", 0);
    m_rtScreen = CRectangle(x, y, x + width, y + height);
    m_rtClient = CRectangle(0, 0, width, height);
    if (options.Exists("surface_file") && m_pOwner->GetSurfaceManager()) {
        const std::string& page = options.GetValue("surface_file", 0);
        const CRectangle screen = ScreenRect();
        for (int i = 0; i < options.GetCount("surface"); ++i) {
            CSurface surface = m_pOwner->GetSurfaceManager()->GetSurface(page, options.GetValue("surface", i));
            // The base shot keeps the position relative to the box and the draw shot gets the
            // screen position. OnMove depends on the base staying untouched.
            surface.m_DrawShot.rtRect = surface.m_BaseShot.rtRect;
            surface.m_DrawShot.rtRect.Offset(screen.left, screen.top);
            m_Surfaces.push_back(surface);
        }
    }
    if (options.Exists("font_ratio")) {
        const float ratio = float(std::atof(options.GetValue("font_ratio", 0).c_str()));
        // A ratio outside the range above 0 up to 10 falls back to 1, so "12" gives 1.0.
        // SetFontRatio instead refuses such a value and keeps the old one.
        m_fFontRatio = ratio <= 0.0f || ratio > 10.0f ? 1.0f : ratio;
    }
    if (options.Exists("dynamic")) {
        m_nDynamic = options.GetValueAsBool("dynamic", 0) ? 1 : 0;
        // A missing max_cx or max_cy means the owner's present size, while a missing min_cx or
        // min_cy keeps the value the box already has.
        m_nMaxCX = m_pOwner->GetWidth();
        m_nMaxCY = m_pOwner->GetHeight();
        m_nMaxCX = HtmlBoxReadInt(options, "max_cx", m_nMaxCX);
        m_nMaxCY = HtmlBoxReadInt(options, "max_cy", m_nMaxCY);
        m_nMinCX = HtmlBoxReadInt(options, "min_cx", m_nMinCX);
        m_nMinCY = HtmlBoxReadInt(options, "min_cy", m_nMinCY);
    }
    for (int i = 0; i < options.GetCount("text_style"); ++i) {
        const std::string& word = options.GetValue("text_style", i);
        // The words are combined as bits, so "center" and "down" can stand together; an unknown
        // word adds nothing. If both "center" and "right" are given, TextOffsets lets "center"
        // win, and "verticalcenter" likewise wins over "down".
        m_uTextStyle |= word == "left"             ? STYLE_LEFT
                        : word == "center"         ? STYLE_CENTER
                        : word == "right"          ? STYLE_RIGHT
                        : word == "up"             ? STYLE_UP
                        : word == "verticalcenter" ? STYLE_VERTICALCENTER
                        : word == "down"           ? STYLE_DOWN
                                                   : 0u;
    }
    CreateTextTexture();
}

// Replaces the text texture with an empty one of the owner's present size and starts the text quad
// afresh over it. What was drawn is lost, so a caller with text to show has to see to a redraw.
void CHtmlBox_Generic::CreateTextTexture()
{
    if (m_pTexture)
        g_TextureMgr.DeleteTexture(m_pTexture);
    // Clearing the remembered size tells RemakeTextTexture that no hidden texture is waiting to be
    // restored.
    m_nHiddenTextureWidth = m_nHiddenTextureHeight = 0;
    const CRectangle screen = ScreenRect();
    m_pTexture = g_TextureMgr.CreateTexture(screen.GetWidth(), screen.GetHeight());
    m_TextQuad = PlaneSnapShot{};
    // The quad takes the size of the texture actually obtained; if creation fails it is empty and
    // nothing of it shows.
    const int w = m_pTexture ? m_pTexture->GetWidth() : 0;
    const int h = m_pTexture ? m_pTexture->GetHeight() : 0;
    m_TextQuad.rtRect = CRectangle(screen.left, screen.top, screen.left + w, screen.top + h);
    if (m_pTexture)
        m_pTexture->FillClear();
}

// Gives the texture back while the box is hidden and remembers its size, which RemakeTextTexture
// uses at the next paint. A second hide finds no texture and returns early, so the remembered size
// is not overwritten.
void CHtmlBox_Generic::OnHide()
{
    if (!m_pTexture)
        return;
    m_nHiddenTextureWidth = m_pTexture->GetWidth();
    m_nHiddenTextureHeight = m_pTexture->GetHeight();
    g_TextureMgr.DeleteTexture(m_pTexture);
    m_pTexture = nullptr;
}

void CHtmlBox_Generic::RemakeTextTexture()
{
    if (m_pTexture || m_nHiddenTextureWidth <= 0)
        return;
    // The quads stay: the texture is of the size they were placed for, and the rows draw into it again.
    m_pTexture = g_TextureMgr.CreateTexture(m_nHiddenTextureWidth, m_nHiddenTextureHeight);
    // Cleared even if creation failed, so a failed attempt is not repeated at every paint.
    m_nHiddenTextureWidth = m_nHiddenTextureHeight = 0;
    if (m_pTexture)
        m_nRepaint = 1;
}

// Divisor for the texture coordinates. While the box is hidden it is the remembered width, so
// quads placed meanwhile fit the texture made later; with neither, 1 avoids a division by zero.
float CHtmlBox_Generic::TextureWidth() const
{
    return m_pTexture ? float(m_pTexture->GetWidth()) : m_nHiddenTextureWidth > 0 ? float(m_nHiddenTextureWidth) : 1.0f;
}

float CHtmlBox_Generic::TextureHeight() const
{
    return m_pTexture                   ? float(m_pTexture->GetHeight())
           : m_nHiddenTextureHeight > 0 ? float(m_nHiddenTextureHeight)
                                        : 1.0f;
}

// Takes the bar away and clears the flag, so the next layout starts at the full client width and
// decides anew whether a bar is needed.
void CHtmlBox_Generic::ResetScrollBar()
{
    m_nScrollNeeded = 0;
    m_pOwner->GetScrollBar()->SetRange(0, 0);
    m_pOwner->GetScrollBar()->Show(false);
}

// Rows of text pieces hold nothing but their storage, which goes back in one release; only rows with a picture,
// a movie or a link are destroyed first.
void CHtmlBox_Generic::DeleteRows()
{
    for (CRowHtml_Item* row : m_HeldRows)
        delete row;
    m_HeldRows.clear();
    // The list's own storage is the arena's too: it goes with it, and the next rows start a new list.
    std::pmr::vector<CRowHtml_Item*>(&m_RowArena).swap(m_Rows);
    m_RowArena.Release();
}

// Drops the text and what was derived from it, in order of dependence: rows point at the
// document's items, so they go before the document, and the document goes before the arena it was
// built with.
void CHtmlBox_Generic::DeleteItem()
{
    DeleteRows();
    m_LinkRects.clear();
    m_ShowLinkRects.clear();
    DeleteIntervalLink();
    m_TextFonts.clear();
    m_pDoc.reset();
    m_DocArena.Release();
    // A link pressed before this point no longer matches the generation, so OnMouseUp will not use
    // its index on another text.
    ++m_uLayoutGeneration;
}

void CHtmlBox_Generic::SetHtmlFromFile(char const* file)
{
    const std::vector<CGuiFont*> held = BeginText();
    m_pDoc->SetHtmlFromFile(m_pOwner, file);
    EndText(held);
}

void CHtmlBox_Generic::SetHtmlFromMemory(wchar_t const* text, int count)
{
    const std::vector<CGuiFont*> held = BeginText();
    m_pDoc->SetHtmlFromMemory(m_pOwner, text, count);
    EndText(held);
}

// The old text goes and a new document takes the box's settings; the old text's fonts are held until EndText.
std::vector<CGuiFont*> CHtmlBox_Generic::BeginText()
{
    // Order matters from here on: the fonts have to be held before DeleteItem, which empties
    // m_TextFonts and destroys the document.
    ResetScrollBar();
    DeleteIntervalText();
    std::vector<CGuiFont*> held = HoldTextFonts();
    DeleteItem();
    m_pDoc = std::make_unique<CHtmlDoc>(&m_DocArena, &m_RowArena);
    // The ratio is handed over before the text is parsed, so a ratio set while the box was empty
    // applies to the text that follows.
    if (m_fFontRatio > 0.0f)
        m_pDoc->SetFontRatio(m_fFontRatio);
    m_pDoc->SetTextBackgroundColor(m_uTextBackColor);
    return held;
}

// Must follow every BeginText, since this is where the held fonts are given back. The new document
// has been filled by now, so fonts it shares with the old text stay in use.
void CHtmlBox_Generic::EndText(const std::vector<CGuiFont*>& held)
{
    ReleaseFonts(held);
    AfterText();
}

// The old text's fonts stay loaded while the new text takes its own: a box's texts mostly share
// their faces, which then keep their glyphs instead of being loaded and rendered again.
std::vector<CGuiFont*> CHtmlBox_Generic::HoldTextFonts() const
{
    std::vector<CGuiFont*> held;
    held.reserve(m_TextFonts.size());
    for (CGuiFont* font : m_TextFonts)
        if (CGuiFont* shared = g_FontMgr.ShareGuiFont(font))
            held.push_back(shared);
    return held;
}

void CHtmlBox_Generic::ReleaseFonts(const std::vector<CGuiFont*>& fonts)
{
    for (CGuiFont* font : fonts)
        g_FontMgr.DeleteGuiFont(font);
}

// Brings a new text on show. The width is settled first because the rows wrap to it, and the
// height last because it is read from the finished rows or pages.
void CHtmlBox_Generic::AfterText()
{
    ApplyDynamicWidth();
    LayOut();
    m_nScrollPos = 0;
    m_nRepaint = 1;
    m_pOwner->GetScrollBar()->SetValue(0, 1);
    if (!IsTyping())
        m_ShowLinkRects = m_LinkRects;
    ApplyDynamicHeight();
}

// Lays the text out at full width and, if that turns out too tall, a second time with room for the
// scroll bar. The flag set by the first ItemLineSorting is what starts the second pass.
void CHtmlBox_Generic::LayOut()
{
    ItemDisposition();
    ItemLineSorting();
    if (m_nScrollNeeded) {
        ItemDisposition();
        ItemLineSorting();
    }
}

// Fits the width to the widest line, within the limits. With min 100 and max 400, a line of 550
// gives 400, one of 60 gives 100 and one of 250 stays 250. The maximum is tested first and so wins
// if the limits contradict each other.
void CHtmlBox_Generic::ApplyDynamicWidth()
{
    if (!m_nDynamic || !m_pDoc)
        return;
    m_nMaxWidth = FindMaxWidthItem();
    const int width = m_nMaxCX < m_nMaxWidth ? m_nMaxCX : m_nMaxWidth < m_nMinCX ? m_nMinCX : m_nMaxWidth;
    SizeSelf(width, m_pOwner->GetHeight());
}

// The box's own sizing skips the relayout a resize makes, the layout following at once; the text
// texture still takes the new size, or the text beyond the old one would be cut off.
void CHtmlBox_Generic::SizeSelf(int width, int height)
{
    // Compared before SetSize, since afterwards the old size is gone.
    const bool changed = width != m_pOwner->GetWidth() || height != m_pOwner->GetHeight();
    m_bSizing = true;
    m_pOwner->SetSize(width, height);
    m_bSizing = false;
    m_rtClient = m_pOwner->GetClientRect();
    m_rtScreen = ScreenRect();
    if (!changed)
        return;
    // A hidden box keeps no texture: it is made at the new size and given back at once, so the one
    // made when the box is shown again has that size.
    const bool hidden = !m_pTexture && m_nHiddenTextureWidth > 0;
    CreateTextTexture();
    if (hidden)
        OnHide();
}

// Sets the height to that of the current page while typing, or else of the whole content, but not
// below m_nMinCY. With no pages or rows there is nothing to measure and the size stays.
void CHtmlBox_Generic::ApplyDynamicHeight()
{
    if (!m_nDynamic)
        return;
    int height = 0;
    if (IsTyping()) {
        if (m_PageRects.empty())
            return;
        height = CurrentPageRect().GetHeight();
    } else {
        if (m_Rows.empty())
            return;
        height = m_nContentHeight;
    }
    SizeSelf(m_pOwner->GetWidth(), std::max(m_nMinCY, height));
}

// Measures the widest line as written, before any wrapping: text and link widths add up until a
// line break starts the sum again. Pieces of 40 and 60, a break and a piece of 80 give 100. Other
// items, such as pictures, do not count.
int CHtmlBox_Generic::FindMaxWidthItem() const
{
    if (!m_pDoc)
        return 0;
    int best = 0;
    int sum = 0;
    for (const CHtml_Item* item : m_pDoc->GetItems()) {
        if (item->GetKind() == CHtml_Item::KIND_NEWLINE)
            sum = 0;
        else if (HtmlBoxIsText(item))
            sum += item->m_nCX;
        best = std::max(best, sum);
    }
    return best;
}

// Breaks the document's items into rows from scratch, noting fonts, links and line-break rows on
// the way. Former rows and typewriter pages are dropped first, so each layout goes back to page 0
// and clears the immediate flag.
void CHtmlBox_Generic::ItemDisposition()
{
    DeleteIntervalText();
    DeleteRows();
    m_BreakRows.clear();
    // Link indexes taken before this layout no longer hold, so a press begun on the old rows is
    // void.
    ++m_uLayoutGeneration;
    m_TextFonts.clear();
    if (!m_pDoc)
        return;
    m_LinkRects.clear();
    CRectangle area = m_pOwner->GetClientRect();
    // On the second pass the rows give up the slider's width: a client 300 wide with a slider of
    // 16 leaves 284.
    if (m_nScrollNeeded)
        area.right -= m_pOwner->GetScrollBar()->GetSliderRect().GetWidth();
    // The client's bottom gives way to one far below, so only the width limits the rows; whether
    // the text fits the height is judged afterwards.
    area.bottom = 0x3fffffff;
    m_nLayoutWidth = area.GetWidth();
    int number = 0;
    m_Rows.push_back(new (&m_RowArena) CRowHtml_Item(number, m_nLineSpace, area, 0, &m_RowArena));
    // Without the scroll bar this pass only finds out whether the text overflows: the layout
    // with the bar replaces it. Rows only grow downwards when the line space is not negative,
    // so the first row reaching below the client area settles it.
    const bool probing = !m_nScrollNeeded && !IsTyping() && m_nLineSpace >= 0;
    const int clientHeight = m_pOwner->GetClientRect().GetHeight();
    for (CHtml_Item* item : m_pDoc->GetItems()) {
        if (probing && m_Rows.back()->m_rtRow.bottom > clientHeight)
            break;
        // Reset as it comes up, while it is at hand: no item is offered before its turn.
        item->ResetItemDisposition();
        if (HtmlBoxIsText(item)) {
            // Each font is listed once however many pieces use it; BeginText later holds the
            // listed fonts across a change of text.
            CGuiFont* font = static_cast<CHtml_StringItem*>(item)->m_pFont;
            if (font && std::find(m_TextFonts.begin(), m_TextFonts.end(), font) == m_TextFonts.end())
                m_TextFonts.push_back(font);
        }
        // Noted before the item is placed, so the number is that of the row the break ends.
        // Typewriter pages prefer to end at such rows.
        if (item->GetKind() == CHtml_Item::KIND_NEWLINE)
            m_BreakRows.push_back(number);
        // The row takes what fits and returns what is left of the item, or null if it took
        // everything. An item wider than a row therefore goes round the loop below once for each
        // further row.
        CHtml_Item* rest = m_Rows.back()->ItemDisposition(item, m_nLineSpace);
        while (rest || m_Rows.back()->m_nFull) {
            // A remainder from a row that is not full cannot be helped by a new row, so the loop
            // ends instead of adding rows for ever.
            if (!m_Rows.back()->m_nFull)
                break;
            FinishRow(*m_Rows.back());
            CRectangle next = area;
            // With a line space of 4, a row ending at 20 puts the next one at 24.
            next.top = m_Rows.back()->m_rtRow.bottom + m_nLineSpace;
            m_Rows.push_back(new (&m_RowArena) CRowHtml_Item(++number, m_nLineSpace, next, 0, &m_RowArena));
            // The item just filled its row: the new, empty row waits for the next item.
            if (!rest)
                break;
            rest = m_Rows.back()->ItemDisposition(rest, m_nLineSpace);
        }
    }
    CRowHtml_Item* last = m_Rows.back();
    // The last row may have ended without becoming full, so its bottom is taken down to the cursor
    // before the content height is read from it.
    last->m_rtRow.bottom = std::max(last->m_rtRow.bottom, last->m_rtCursor.bottom);
    FinishRow(*last);
    // The pages have to exist before LinkRectCalc, which sorts the links onto them.
    if (IsTyping())
        IntervalTextPosCalc();
    LinkRectCalc();
}

// Sorts nothing: it takes the content height from the last row and decides about the scroll bar.
// If text overflows without a bar, it only sets the flag and shows the bar, and LayOut then runs
// the layout again.
void CHtmlBox_Generic::ItemLineSorting()
{
    m_nContentHeight = m_Rows.empty() ? 0 : m_Rows.back()->m_rtRow.bottom;
    const int clientHeight = m_pOwner->GetClientRect().GetHeight();
    CScrollBar* bar = m_pOwner->GetScrollBar();
    if (!m_nScrollNeeded) {
        // Typed text is divided into pages instead of scrolled, so it gets no bar however tall it
        // is.
        if (IsTyping() || m_nContentHeight <= clientHeight)
            return;
        m_nScrollNeeded = 1;
        bar->SetRange(0, 0);
        bar->Show(true);
        return;
    }
    if (m_nContentHeight > clientHeight) {
        // The range is the hidden part: content of 500 in a client of 300 scrolls from 0 to 200.
        m_nScrollRange = m_nContentHeight - clientHeight;
        bar->SetRange(0, m_nScrollRange);
    }
}

// To be called once for each row, when its contents are final. A second call would list its links
// twice and put it twice among the rows to be deleted.
void CHtmlBox_Generic::FinishRow(CRowHtml_Item& row)
{
    CollectLinks(row);
    if (!row.IsArenaOnly())
        m_HeldRows.push_back(&row);
}

// Taken from each row as it is finished, while its pieces are at hand; a finished row never changes.
void CHtmlBox_Generic::CollectLinks(const CRowHtml_Item& row)
{
    for (CHtml_Item* item : row.m_Items)
        if (item->GetKind() == CHtml_Item::KIND_LINK)
            m_LinkRects.push_back(
                {static_cast<CHtml_LinkItem*>(item),
                 CRectangle(item->m_nX, item->m_nY, item->m_nX + item->m_nCX, item->m_nY + item->m_nCY)});
}

// The laid-out list was collected row by row during the layout.
void CHtmlBox_Generic::LinkRectCalc()
{
    // m_LinkRects keeps the unscrolled layout positions; this copy is the one that scrolling
    // shifts and the mouse is tested against.
    m_ShowLinkRects = m_LinkRects;
    if (!IsTyping())
        return;
    DeleteIntervalLink();
    m_PageLinks.assign(size_t(m_nPageCount), {});
    // Links and pages both run downwards, so one page index moving forward is enough.
    size_t page = 0;
    for (const SLinkRect& entry : m_LinkRects) {
        while (page < m_PageRects.size() && entry.rect.bottom > m_PageRects[page].bottom)
            ++page;
        if (page >= m_PageRects.size() || page >= m_PageLinks.size())
            break;
        SLinkRect shown = entry;
        // Positions become relative to the page: a link from 340 to 360 on a page starting at 300
        // is stored as 40 to 60.
        shown.rect.top -= m_PageRects[page].top;
        shown.rect.bottom -= m_PageRects[page].top;
        m_PageLinks[page].push_back(shown);
    }
}

// Draws all rows into the texture, shifted by the offset. A negative offset moves the text up, so
// content further down comes into view.
void CHtmlBox_Generic::Redraw(int offset)
{
    if (!m_pTexture)
        return;
    m_pTexture->FillClear();
    const CRectangle clip = m_pOwner->GetClientRect();
    for (CRowHtml_Item* row : m_Rows)
        row->OnPrePaint(0, offset, clip, m_pTexture, m_uTextStyle);
}

// The page or scroll position becomes a negative offset: a scroll position of 40 draws at -40, and
// a typed page starting at 300 draws at -300, which puts its first line at the texture's top.
void CHtmlBox_Generic::RedrawAtScroll()
{
    Redraw(IsTyping() ? -CurrentPageRect().top : -m_nScrollPos);
}

void CHtmlBox_Generic::OnScrollMove(int position)
{
    m_nScrollPos = position;
    m_nRepaint = 1;
    m_pOwner->GetScrollBar()->SetValue(position, 1);
    if (IsTyping())
        return;
    // Both lists have the same order. Each shown rectangle is worked out from the unscrolled one,
    // so repeated scrolling adds up no error: a link at 120 with position 50 shows at 70.
    for (size_t i = 0; i < m_ShowLinkRects.size() && i < m_LinkRects.size(); ++i) {
        m_ShowLinkRects[i].rect.top = m_LinkRects[i].rect.top - position;
        m_ShowLinkRects[i].rect.bottom = m_LinkRects[i].rect.bottom - position;
    }
}

// Gives the shift that aligns the text in the box. It is not negative, so text larger than the box
// starts at its left or top edge.
void CHtmlBox_Generic::TextOffsets(int& dx, int& dy) const
{
    dx = dy = 0;
    const CRectangle client = m_pOwner->GetClientRect();
    int content = m_nContentHeight;
    if (IsTyping()) {
        if (m_PageRects.empty())
            return;
        content = CurrentPageRect().GetHeight();
    }
    // With 300 of client width and 200 of text, 100 are free: centred text moves by 50 and
    // right-aligned text by 98, which keeps 2 from the edge. With less than 2 free the shift is 0.
    const int free = client.GetWidth() - m_nMaxWidth;
    if (m_uTextStyle & STYLE_CENTER)
        dx = std::max(0, free / 2);
    else if (m_uTextStyle & STYLE_RIGHT)
        dx = std::max(free, 2) - 2;
    const int freeHeight = client.GetHeight() - content;
    if (m_uTextStyle & STYLE_VERTICALCENTER)
        dy = std::max(0, freeHeight / 2);
    else if (m_uTextStyle & STYLE_DOWN)
        dy = std::max(freeHeight, 2) - 2;
}

// Queues the surfaces, the items' backgrounds, the text quads and last what the rows paint
// themselves, in that order. The text texture is redrawn beforehand, and only when m_nRepaint asks
// for it.
void CHtmlBox_Generic::OnPaint()
{
    RemakeTextTexture();
    // The flag is cleared only if there is a texture to draw into, so a request made without one
    // is kept.
    if (m_nRepaint && m_pTexture) {
        m_nRepaint = 0;
        RedrawAtScroll();
    }
    CRectangle clipRect = m_pOwner->GetClippingRect();
    CRectangle* clip = m_pOwner->IsClipped() ? &clipRect : nullptr;
    const bool top = m_pOwner->GetRenderTop();
    for (CSurface& surface : m_Surfaces)
        g_GuiRenderer.RenderQueue(&surface.m_DrawShot, surface.m_pTexture, top, surface.m_fZRotation, clip);
    const CRectangle screen = ScreenRect();
    if (m_pDoc)
        for (CHtml_Item* item : m_pDoc->GetItems())
            item->OnBackPaint(screen);
    int dx = 0;
    int dy = 0;
    TextOffsets(dx, dy);
    if (m_pTexture) {
        // The alignment is added to a copy; shifting the member itself would move the text further
        // at each paint.
        PlaneSnapShot text = m_TextQuad;
        text.rtRect.Offset(dx, dy);
        g_GuiRenderer.RenderQueue(&text, m_pTexture, top, 0.0f, clip);
        // While a page is typed the text quad covers the finished lines and the partial quad the
        // line in progress. Once the page is done the text quad covers it all.
        if (IsTyping() && !m_nPageDone) {
            PlaneSnapShot partial = m_PartialQuad;
            partial.rtRect.Offset(dx, dy);
            g_GuiRenderer.RenderQueue(&partial, m_pTexture, top, 0.0f, clip);
        }
    }
    for (CRowHtml_Item* row : m_Rows)
        row->OnPaint(screen);
}

// Reports the text lines now visible and their screen rectangles, repeating the alignment, offset
// and quad choice of OnPaint. A change there has to be made here too.
std::vector<std::pair<CRectangle, std::wstring>> CHtmlBox_Generic::ShownLines() const
{
    std::vector<std::pair<CRectangle, std::wstring>> lines;
    if (!m_pTexture)
        return lines;
    int dx = 0;
    int dy = 0;
    TextOffsets(dx, dy);
    const CRectangle screen = ScreenRect();
    std::vector<CRectangle> quads;
    for (const PlaneSnapShot* quad : {&m_TextQuad, &m_PartialQuad}) {
        if (quad == &m_PartialQuad && (!IsTyping() || m_nPageDone))
            continue;
        CRectangle r = quad->rtRect;
        r.Offset(dx, dy);
        // A fully transparent or empty quad shows nothing, so lines under it are not reported.
        if (quad->uAlpha > 0 && r.right > r.left && r.bottom > r.top)
            quads.push_back(r);
    }
    std::vector<CRowHtml_Item::SShownText> shown;
    const int offset = IsTyping() ? -CurrentPageRect().top : -m_nScrollPos;
    for (const CRowHtml_Item* row : m_Rows)
        row->ShownTexts(0, offset, m_uTextStyle, shown);
    for (const CRowHtml_Item::SShownText& row : shown) {
        const CRectangle at(screen.left + dx + row.rect.left, screen.top + dy + row.rect.top,
                            screen.left + dx + row.rect.right, screen.top + dy + row.rect.bottom);
        CRectangle drawn;
        bool any = false;
        for (const CRectangle& q : quads) {
            // Cuts the line to the part a quad reveals: a line from x 10 to 210 under a quad
            // ending at 90 gives 10 to 90. Parts from both quads are merged into one rectangle,
            // while the text returned is that of the whole line.
            const CRectangle cut(std::max(at.left, q.left), std::max(at.top, q.top), std::min(at.right, q.right),
                                 std::min(at.bottom, q.bottom));
            if (cut.right <= cut.left || cut.bottom <= cut.top)
                continue;
            drawn = any ? CRectangle(std::min(drawn.left, cut.left), std::min(drawn.top, cut.top),
                                     std::max(drawn.right, cut.right), std::max(drawn.bottom, cut.bottom))
                        : cut;
            any = true;
        }
        if (any)
            lines.emplace_back(drawn, row.text);
    }
    return lines;
}

// Only the position follows the owner. The text quad keeps its size, which during typing is the
// part revealed so far, and the surfaces are placed again from their base shots.
void CHtmlBox_Generic::OnMove(int, int)
{
    const CRectangle screen = ScreenRect();
    const int w = m_TextQuad.rtRect.GetWidth();
    const int h = m_TextQuad.rtRect.GetHeight();
    m_TextQuad.rtRect = CRectangle(screen.left, screen.top, screen.left + w, screen.top + h);
    for (CSurface& surface : m_Surfaces) {
        surface.m_DrawShot.rtRect = surface.m_BaseShot.rtRect;
        surface.m_DrawShot.rtRect.Offset(screen.left, screen.top);
    }
    m_rtScreen = screen;
}

void CHtmlBox_Generic::OnResize(int oldWidth, int oldHeight)
{
    // The change comes from SizeSelf, whose callers do the layout themselves.
    if (m_bSizing)
        return;
    // A new layout goes back to page 0, so a self-sizing box on a later page keeps its rows.
    if (IsTyping() && m_nDynamic && m_nCurrentPage > 0)
        return;
    const CRectangle client = m_pOwner->GetClientRect();
    if (client.GetWidth() == oldWidth && client.GetHeight() == oldHeight)
        return;
    m_rtClient = client;
    m_rtScreen = ScreenRect();
    // The new texture is empty; the m_nRepaint set below has the rows drawn into it at the next
    // paint.
    CreateTextTexture();
    ResetScrollBar();
    if (!m_pDoc)
        return;
    LayOut();
    m_nScrollPos = 0;
    m_nRepaint = 1;
    m_pOwner->GetScrollBar()->SetValue(0, 1);
    if (!IsTyping())
        m_ShowLinkRects = m_LinkRects;
}

void CHtmlBox_Generic::OnSetColor(unsigned char red, unsigned char green, unsigned char blue)
{
    for (PlaneSnapShot* quad : {&m_TextQuad, &m_PartialQuad}) {
        quad->uRed = red;
        quad->uGreen = green;
        quad->uBlue = blue;
    }
    for (CSurface& surface : m_Surfaces) {
        surface.m_DrawShot.uRed = red;
        surface.m_DrawShot.uGreen = green;
        surface.m_DrawShot.uBlue = blue;
    }
}

// Pictures get the alpha one by one, besides the quads and surfaces that carry it for the text and
// the frame.
void CHtmlBox_Generic::OnSetAlpha(unsigned char alpha)
{
    m_TextQuad.uAlpha = alpha;
    m_PartialQuad.uAlpha = alpha;
    for (CSurface& surface : m_Surfaces)
        surface.m_DrawShot.uAlpha = alpha;
    for (CRowHtml_Item* row : m_Rows)
        for (CHtml_Item* item : row->m_Items)
            if (item->GetKind() == CHtml_Item::KIND_PICTURE)
                static_cast<CHtml_PictureItem*>(item)->OnSetAlpha(alpha);
}

// Gives the links that can be clicked now: the scrolled list, or the current page's list while
// typing. It is null if that page has no list, so callers must test it.
std::vector<CHtmlBox_Generic::SLinkRect>* CHtmlBox_Generic::ActiveLinks()
{
    if (!IsTyping())
        return &m_ShowLinkRects;
    if (m_nCurrentPage < 0 || size_t(m_nCurrentPage) >= m_PageLinks.size())
        return nullptr;
    return &m_PageLinks[size_t(m_nCurrentPage)];
}

// Highlights the link under the mouse and turns the ones tested before it back. The texture is
// redrawn only if a link reports a change, as a redraw goes through all rows.
void CHtmlBox_Generic::OnMouseMove(int, int x, int y)
{
    bool changed = false;
    for (SLinkRect& entry : m_ShowLinkRects) {
        if (entry.rect.PtInRect(x, y)) {
            changed |= entry.pItem->SetInverseColor(1) != 0;
            break;
        }
        changed |= entry.pItem->SetInverseColor(0) != 0;
    }
    if (changed && m_pTexture)
        RedrawAtScroll();
}

// Only remembers which link was pressed and in which layout; the click is carried out in
// OnMouseUp.
void CHtmlBox_Generic::OnMouseDown(const CKey& key)
{
    const int x = int(key.m_fX);
    const int y = int(key.m_fY);
    if (IsTyping()) {
        std::vector<SLinkRect>* links = ActiveLinks();
        // Links on a page still being typed cannot be pressed.
        if (!m_nPageDone || !links)
            return;
        for (int i = int(links->size()) - 1; i >= 0; --i)
            if ((*links)[size_t(i)].rect.PtInRect(x, y)) {
                m_nPressed = i;
                m_uPressedGeneration = m_uLayoutGeneration;
                return;
            }
        return;
    }
    for (size_t i = 0; i < m_ShowLinkRects.size(); ++i)
        if (m_ShowLinkRects[i].rect.PtInRect(x, y)) {
            m_nPressed = int(i);
            m_uPressedGeneration = m_uLayoutGeneration;
            return;
        }
}

void CHtmlBox_Generic::CallLink(const SLinkRect& entry)
{
    // Copies first: the callback may give this box a new text, which frees the item.
    std::wstring file = entry.pItem->GetLinkFilename();
    const auto kind = static_cast<unsigned char>(entry.pItem->GetLinkType());
    const auto index = static_cast<unsigned int>(entry.pItem->GetLinkIndex());
    if (m_fnHtmlLinkTag)
        m_fnHtmlLinkTag(m_pOwner, kind, index, file);
}

void CHtmlBox_Generic::OnMouseUp(const CKey& key)
{
    const int x = int(key.m_fX);
    const int y = int(key.m_fY);
    std::vector<SLinkRect>* links = ActiveLinks();
    // The index counts only if the layout is still the one it was taken from. After a new text,
    // index 2 could mean a different link or lie past the end.
    const bool pressedValid =
        m_nPressed >= 0 && m_uPressedGeneration == m_uLayoutGeneration && links && size_t(m_nPressed) < links->size();
    if (IsTyping()) {
        if (!m_nPageDone || !links || links->empty()) {
            m_nPressed = -1;
            return;
        }
        // The click counts only if the button is released over the link it was pressed on.
        // CallLink comes last because its callback may replace the lists.
        if (pressedValid && (*links)[size_t(m_nPressed)].rect.PtInRect(x, y))
            CallLink((*links)[size_t(m_nPressed)]);
        return;
    }
    const int pressed = m_nPressed;
    // Cleared before the callback runs, so a callback that comes back into this box finds no press
    // pending.
    m_nPressed = -1;
    if (!pressedValid)
        return;
    for (size_t i = 0; i < links->size(); ++i)
        if ((*links)[i].rect.PtInRect(x, y)) {
            // Only the first link under the mouse is looked at, as in OnMouseDown. The function
            // returns right after the call, since the callback may have freed the list being
            // walked.
            if (int(i) == pressed)
                CallLink((*links)[i]);
            return;
        }
}

// Accepts ratios above 0 up to 10 and refuses any change while a page is being typed. Without a
// document the ratio is just stored for the next text.
bool CHtmlBox_Generic::SetFontRatio(float ratio)
{
    if ((IsTyping() && !m_nPageDone) || ratio <= 0.0f || ratio > 10.0f)
        return false;
    m_fFontRatio = ratio;
    if (!m_pDoc)
        return true;
    // The pieces borrow their runs' fonts, which are about to change: the rows and what points into them go first.
    DeleteRows();
    m_LinkRects.clear();
    m_ShowLinkRects.clear();
    DeleteIntervalLink();
    m_TextFonts.clear();
    ++m_uLayoutGeneration;
    // The runs change their fonts here, so widths and rows are worked out again below, in the same
    // order as for a new text.
    m_pDoc->SetRunsFontRatio(ratio);
    ApplyDynamicWidth();
    LayOut();
    m_nScrollPos = 0;
    m_nRepaint = 1;
    m_pOwner->GetScrollBar()->SetValue(0, 1);
    if (!IsTyping())
        m_ShowLinkRects = m_LinkRects;
    ApplyDynamicHeight();
    return true;
}

// Empties the box but leaves its size, font ratio and typewriter setting for the next text.
void CHtmlBox_Generic::Clear()
{
    DeleteIntervalText();
    DeleteItem();
    m_nPressed = -1;
    if (m_pTexture)
        m_pTexture->FillClear();
}

void CHtmlBox_Generic::SetPresentNum(int count)
{
    // This is the number of characters shown per typing step: 0 becomes 1 and 25 becomes 10.
    m_nPresentNum = std::clamp(count, 1, 10);
}

// An index without a page gives a default rectangle, so callers need no range check of their own.
CRectangle CHtmlBox_Generic::CurrentPageRect() const
{
    if (m_nCurrentPage < 0 || size_t(m_nCurrentPage) >= m_PageRects.size())
        return CRectangle();
    return m_PageRects[size_t(m_nCurrentPage)];
}

// Puts the typing state back to the start. The page count becomes 1 and not 0, because
// IntervalTextPosCalc adds one for each page break it finds.
void CHtmlBox_Generic::DeleteIntervalText()
{
    m_PageChars.clear();
    m_PageEnds.clear();
    m_PageRects.clear();
    m_nPageCount = 1;
    m_nCurrentPage = 0;
    m_fElapsed = 0.0f;
    m_nCurrentChar = 0;
    m_nPageDone = 0;
    m_nLastLineTop = 0;
    m_nImmediate = 0;
}

void CHtmlBox_Generic::DeleteIntervalLink()
{
    m_PageLinks.clear();
}

// Pages are made only during a layout, so a text already present is laid out again. Without one
// the interval is kept for later.
void CHtmlBox_Generic::SetIntervalTextEnable(float seconds)
{
    m_nInterval = 1;
    m_fIntervalSeconds = seconds;
    if (!m_pDoc)
        return;
    ResetScrollBar();
    LayOut();
    Redraw(0);
}

void CHtmlBox_Generic::SetIntervalTextDisable()
{
    DeleteIntervalText();
    DeleteIntervalLink();
    m_nInterval = 0;
    m_fIntervalSeconds = 0.0f;
    if (!m_pDoc)
        return;
    ApplyDynamicWidth();
    LayOut();
    // Typing shrank the text quad to the revealed part; a new texture brings a fresh quad over its
    // full size, and the repaint below fills it.
    CreateTextTexture();
    m_nScrollPos = 0;
    m_nRepaint = 1;
    m_pOwner->GetScrollBar()->SetValue(0, 1);
    m_ShowLinkRects = m_LinkRects;
    ApplyDynamicHeight();
}

// Divides the rows into pages no taller than the client, ending each at the last line break that
// fits, or else at the last row that fits. It then collects each page's character rectangles and
// opens page 0.
void CHtmlBox_Generic::IntervalTextPosCalc()
{
    const std::vector<CRowHtml_Item*> rows(m_Rows.begin(), m_Rows.end());
    const int clientHeight = m_rtClient.GetHeight();
    const int n = int(rows.size());
    int sum = 0;
    int pageStart = 0;
    // Departure [first-row-break-counts]: "no break candidate" is its own mark, so a first row that
    // ends with a line break is a place to break the page like any other, where taking the row
    // number 0 for "none" would break the first page inside the paragraph that follows it.
    int candidate = -1;
    for (int r = 0; r < n;) {
        sum += m_nLineSpace + rows[size_t(r)]->m_rtRow.GetHeight();
        if (sum > clientHeight) {
            // With a client of 100, no line space and five rows of 30, row 3 brings the sum to
            // 120. If row 1 ended in a line break the page ends there and row 2 is measured again
            // for the next page; without a break it ends at row 2.
            int end = candidate >= pageStart ? candidate : r - 1;
            // A row taller than a page cannot be split: it stands alone on its page.
            if (end < pageStart)
                end = r;
            ++m_nPageCount;
            // Only pages closed by an overflow get an end; the last page has none and takes all
            // remaining rows.
            m_PageEnds.push_back(end);
            sum = 0;
            pageStart = end + 1;
            candidate = -1;
            r = end + 1;
            continue;
        }
        // The rows ending in a break were recorded in layout order, so they are sorted.
        if (std::binary_search(m_BreakRows.begin(), m_BreakRows.end(), r))
            candidate = r;
        ++r;
    }
    m_PageChars.assign(size_t(m_nPageCount), {});
    size_t page = 0;
    for (int r = 0; r < n; ++r) {
        for (CHtml_Item* item : rows[size_t(r)]->m_Items)
            if (HtmlBoxIsText(item) && page < m_PageChars.size()) {
                std::list<CRectangle> rects;
                // These rectangles hold a width in right and a height in bottom, not edges, as
                // ShowOneCharacter and IntervalPagePosCalc read them.
                static_cast<CHtml_StringItem*>(item)->GetItemRect(rects);
                m_PageChars[page].insert(m_PageChars[page].end(), rects.begin(), rects.end());
            }
        if (page < m_PageEnds.size() && r == m_PageEnds[page])
            ++page;
    }
    // Trailing pages without characters are dropped. A single row of 150 on a client of 100 closes
    // page 0 and opens an empty page 1, which goes here; one page is kept even if it is empty.
    while (m_nPageCount > 1 && m_PageChars.back().empty()) {
        --m_nPageCount;
        m_PageChars.pop_back();
    }
    IntervalPagePosCalc();
    IntervalPageInit(0);
}

// Makes one rectangle for each page, empty ones included, so page numbers index both lists alike.
void CHtmlBox_Generic::IntervalPagePosCalc()
{
    m_PageRects.clear();
    const int width = ScreenRect().GetWidth();
    for (const std::vector<CRectangle>& chars : m_PageChars) {
        if (chars.empty()) {
            m_PageRects.emplace_back();
            continue;
        }
        // Bottom holds a height here, so a last character at 80 with height 20 ends the page at
        // 100. The characters have to be in order from top to bottom.
        m_PageRects.emplace_back(0, chars.front().top, width, chars.back().top + chars.back().bottom);
    }
}

// Starts a page with nothing revealed: both quads are empty at the box's corner and grow in
// ShowOneCharacter.
void CHtmlBox_Generic::IntervalPageInit(int page)
{
    if (page < 0 || size_t(page) >= m_PageChars.size())
        return;
    // Sized first: a new size makes a new text texture, and the quads below start over on it.
    if (m_nDynamic)
        SizeSelf(m_pOwner->GetWidth(), std::max(m_nMinCY, m_PageRects[size_t(page)].GetHeight()));
    m_nCurrentChar = 0;
    // Set to the page's top so the first character counts as part of the current line and not as
    // the start of a new one.
    m_nLastLineTop = m_PageRects[size_t(page)].top;
    const CRectangle screen = ScreenRect();
    m_TextQuad.rtRect = CRectangle(screen.left, screen.top, screen.left, screen.top);
    m_TextQuad.uvLeft = m_TextQuad.uvTop = m_TextQuad.uvRight = m_TextQuad.uvBottom = 0.0f;
    m_PartialQuad = m_TextQuad;
    m_nPageDone = 0;
}

// Reveals the whole page with the text quad alone, whether typing reached the end or was cut
// short.
void CHtmlBox_Generic::IntervalPageDone(int page)
{
    if (page < 0 || size_t(page) >= m_PageRects.size())
        return;
    m_nPageDone = 1;
    const CRectangle screen = ScreenRect();
    const CRectangle& rect = m_PageRects[size_t(page)];
    const float tw = TextureWidth();
    const float th = TextureHeight();
    m_TextQuad.rtRect =
        CRectangle(screen.left, screen.top, screen.left + rect.GetWidth(), screen.top + rect.GetHeight());
    m_TextQuad.uvLeft = 0.0f;
    m_TextQuad.uvTop = 0.0f;
    // Texture coordinates are fractions of the texture: a box 300 wide on a texture of 512 by 256
    // ends at about 0.586, and a page 128 high at 0.5.
    m_TextQuad.uvRight = float(screen.GetWidth()) / tw;
    m_TextQuad.uvBottom = float(rect.GetHeight()) / th;
    m_nCurrentChar = int(m_PageChars[size_t(page)].size());
    // Called last, with the page's state complete. A handler may turn the page or set a new text,
    // so the page references above must not be used after it.
    m_SigPageDone.Call(page);
}

// Reveals one more character by widening the partial quad over text already drawn in the texture.
// The current page and character must be valid, which Update checks.
void CHtmlBox_Generic::ShowOneCharacter()
{
    const std::vector<CRectangle>& chars = m_PageChars[size_t(m_nCurrentPage)];
    const CRectangle& c = chars[size_t(m_nCurrentChar)];
    const int charTop = c.top;
    const int charWidth = c.right;
    const int charHeight = c.bottom;
    const CRectangle screen = ScreenRect();
    const int pageTop = CurrentPageRect().top;
    const float tw = TextureWidth();
    const float th = TextureHeight();
    // A new line begins: the text quad grows over all lines above it and the partial quad goes
    // back to the left edge. On a page starting at 300, a line at 320 makes the text quad 20 high.
    if (charTop != m_nLastLineTop) {
        m_nLastLineTop = charTop;
        m_TextQuad.rtRect = CRectangle(screen.left, screen.top, screen.right, screen.top + charTop - pageTop);
        m_TextQuad.uvLeft = m_TextQuad.uvTop = 0.0f;
        m_TextQuad.uvRight = float(m_TextQuad.rtRect.GetWidth()) / tw;
        m_TextQuad.uvBottom = float(m_TextQuad.rtRect.GetHeight()) / th;
        m_PartialQuad.rtRect.left = screen.left;
        m_PartialQuad.rtRect.right = screen.left;
        m_PartialQuad.uvTop = float(charTop - pageTop) / th;
    }
    const int top = screen.top + charTop - pageTop;
    // The right edge moves on by each character's width: widths of 8 and 10 put it 18 from the
    // left edge of the box.
    m_PartialQuad.rtRect = CRectangle(screen.left, top, m_PartialQuad.rtRect.right + charWidth, top + charHeight);
    m_PartialQuad.uvLeft = 0.0f;
    m_PartialQuad.uvRight = float(m_PartialQuad.rtRect.GetWidth()) / tw;
    m_PartialQuad.uvBottom = m_PartialQuad.uvTop + float(m_PartialQuad.rtRect.GetHeight()) / th;
    ++m_nCurrentChar;
}

// Moves the typing on by the time passed. When there is no typing, or the page is done, the items
// get the time instead.
void CHtmlBox_Generic::Update(float seconds)
{
    if (m_Rows.empty())
        return;
    if (!IsTyping() || m_nPageDone) {
        for (CRowHtml_Item* row : m_Rows)
            for (CHtml_Item* item : row->m_Items)
                item->Update(seconds);
        return;
    }
    if (m_PageChars.empty() || size_t(m_nCurrentPage) >= m_PageChars.size())
        return;
    // Departure [typing-zero-interval]: an interval of 0 or less shows the page whole at once,
    // where dividing by it would step without end.
    if (m_nImmediate || m_fIntervalSeconds <= 0.0f) {
        IntervalPageDone(m_nCurrentPage);
        return;
    }
    // Without this test ShowOneCharacter would read a character that is not there.
    if (m_PageChars[size_t(m_nCurrentPage)].empty())
        return;
    m_fElapsed += seconds;
    const float r = m_fElapsed / m_fIntervalSeconds;
    if (r <= 1.0f)
        return;
    const int steps = int(r);
    // The unused part of the time is carried over: 0.12 seconds at an interval of 0.05 make 2
    // steps and leave 0.02.
    m_fElapsed = m_fIntervalSeconds * (r - float(steps));
    const size_t count = m_PageChars[size_t(m_nCurrentPage)].size();
    // Each step shows m_nPresentNum characters, so 2 steps of 3 show 6, unless the page ends
    // first.
    for (int s = 0; s < steps; ++s)
        for (int k = 0; k < m_nPresentNum; ++k) {
            ShowOneCharacter();
            if (size_t(m_nCurrentChar) >= count) {
                IntervalPageDone(m_nCurrentPage);
                // Leaves both loops at once, since the page signal may have led to another page or
                // text.
                return;
            }
        }
}

// Goes to the next page and starts typing it, or shows it whole if the immediate flag is set. On
// the last page it changes nothing and returns false.
bool CHtmlBox_Generic::SetNextPage()
{
    if (m_nCurrentPage + 1 >= m_nPageCount)
        return false;
    ++m_nCurrentPage;
    IntervalPageInit(m_nCurrentPage);
    // The texture holds the text from the current page's top down, so another page has to be drawn
    // before its quads can reveal it.
    Redraw(-CurrentPageRect().top);
    if (m_nImmediate)
        IntervalPageDone(m_nCurrentPage);
    return true;
}

// The earlier page is typed again from its first character, even if it had been shown in full.
bool CHtmlBox_Generic::SetPrevPage()
{
    if (m_nCurrentPage <= 0)
        return false;
    --m_nCurrentPage;
    IntervalPageInit(m_nCurrentPage);
    Redraw(-CurrentPageRect().top);
    if (m_nImmediate)
        IntervalPageDone(m_nCurrentPage);
    return true;
}

// Finishes the page being typed at once and sends the page signal. It returns false if nothing was
// left to skip, so a caller can then turn the page instead.
bool CHtmlBox_Generic::SetSkipPage()
{
    if (!IsTyping() || m_nPageDone || size_t(m_nCurrentPage) >= m_PageRects.size())
        return false;
    IntervalPageDone(m_nCurrentPage);
    return true;
}
} // namespace gui
