// The html box's state: the document, its rows, the text texture they are drawn
// into, scrolling, links, self-sizing and the typewriter pages.
#pragma once

#include <list>
#include <memory>
#include <memory_resource>
#include <string>
#include <utility>
#include <vector>

#include "gui/core/CRectangle.h"
#include "gui/core/CKey.h"
#include "gui/core/CSignal.h"
#include "gui/core/CSurface.h"
#include "gui/core/PlaneSnapShot.h"
#include "gui/richtext/HtmlLayoutArena.h"

namespace gui {
class CComponent;
class CComponentOptions;
class CGuiFont;
class CHtmlBox;
class CHtmlDoc;
class CHtml_LinkItem;
class CRowHtml_Item;
class CTexture;

using HtmlLinkTagFn = void (*)(CComponent* box, unsigned char linkKind, unsigned int linkIndex, std::wstring& linkFile);

class CHtmlBox_Generic
{
public:
    enum ETextStyle : unsigned int {
        STYLE_LEFT = 4,
        STYLE_CENTER = 8,
        STYLE_RIGHT = 16,
        STYLE_UP = 32,
        STYLE_VERTICALCENTER = 64,
        STYLE_DOWN = 128,
    };
    struct SLinkRect {
        CHtml_LinkItem* pItem = nullptr;
        CRectangle rect;
    };

    explicit CHtmlBox_Generic(CHtmlBox* owner);
    ~CHtmlBox_Generic();
    CHtmlBox_Generic(const CHtmlBox_Generic&) = delete;
    CHtmlBox_Generic& operator=(const CHtmlBox_Generic&) = delete;

    static void LinkHtmlLinkTag(HtmlLinkTagFn callback) { m_fnHtmlLinkTag = callback; }
    static HtmlLinkTagFn m_fnHtmlLinkTag;

    void SetHtmlFromFile(char const* file);
    void SetHtmlFromMemory(wchar_t const* text, int count);
    bool SetFontRatio(float ratio);
    void Clear();
    void SetLineSpace(int space) { m_nLineSpace = space; }
    void SetDynamicMaxCX(int cx) { m_nMaxCX = cx; }
    void SetTextBackgroundColor(unsigned int color) { m_uTextBackColor = color; }
    void SetIntervalTextEnable(float seconds);
    void SetIntervalTextDisable();
    void Update(float seconds);
    int GetIntervalPageNums() const { return m_nPageCount; }
    int GetCurrentPage() const { return m_nCurrentPage; }
    bool SetNextPage();
    bool SetPrevPage();
    bool SetSkipPage();
    void SetImmediate(int immediate) { m_nImmediate = immediate; }
    void SetPresentNum(int count);
    CSignal_v1<int>& SigPageDone() { return m_SigPageDone; }

    void CreateTextTexture();
    // The box's window was hidden: the text texture goes, and is made and drawn again when the box is next drawn.
    void OnHide();
    void RemakeTextTexture();
    // The text texture's size, made or given back while hidden.
    float TextureWidth() const;
    float TextureHeight() const;
    void ItemDisposition();
    void ItemLineSorting();
    int FindMaxWidthItem() const;
    void IntervalTextPosCalc();
    void IntervalPagePosCalc();
    void IntervalPageInit(int page);
    void IntervalPageDone(int page);
    void LinkRectCalc();
    void CollectLinks(const CRowHtml_Item& row);
    // A row is finished: its links are taken and, if it holds more than its storage, it is kept to be destroyed.
    void FinishRow(CRowHtml_Item& row);
    void DeleteItem();
    void DeleteIntervalText();
    void DeleteIntervalLink();

    void OnSetOptions(const CComponentOptions& options);
    void OnPaint();
    void OnMove(int x, int y);
    void OnResize(int oldWidth, int oldHeight);
    void OnSetAlpha(unsigned char alpha);
    void OnSetColor(unsigned char red, unsigned char green, unsigned char blue);
    void OnScrollMove(int position);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);

    // Read access for tests and the owner.
    const std::pmr::vector<CRowHtml_Item*>& GetRows() const { return m_Rows; }
    // The rows of text as they show on the screen now: each row's rectangle, cut to what the text quads
    // draw (a typed page only as far as it is typed), and its text.
    std::vector<std::pair<CRectangle, std::wstring>> ShownLines() const;
    CHtmlDoc* GetDoc() const { return m_pDoc.get(); }
    CTexture* GetTexture() const { return m_pTexture; }
    // The storage of the document's items and of the rows with their pieces.
    const HtmlLayoutArena& GetDocArena() const { return m_DocArena; }
    const HtmlLayoutArena& GetRowArena() const { return m_RowArena; }
    const PlaneSnapShot& GetTextQuad() const { return m_TextQuad; }
    const PlaneSnapShot& GetPartialQuad() const { return m_PartialQuad; }
    const std::vector<SLinkRect>& GetShownLinks() const { return m_ShowLinkRects; }
    const std::vector<CRectangle>& GetPageRects() const { return m_PageRects; }
    int GetContentHeight() const { return m_nContentHeight; }
    int GetScrollRange() const { return m_nScrollRange; }
    int IsScrollNeeded() const { return m_nScrollNeeded; }
    int GetMaxWidth() const { return m_nMaxWidth; }
    int IsPageDone() const { return m_nPageDone; }
    float GetElapsed() const { return m_fElapsed; }
    unsigned int GetTextStyle() const { return m_uTextStyle; }
    int GetPresentNum() const { return m_nPresentNum; }
    int GetShownCharacters() const { return m_nCurrentChar; }
    // Where the text quad is drawn from, by the text style.
    void TextOffsets(int& dx, int& dy) const;

private:
    std::vector<CGuiFont*> BeginText();
    void EndText(const std::vector<CGuiFont*>& held);
    void AfterText();
    std::vector<CGuiFont*> HoldTextFonts() const;
    static void ReleaseFonts(const std::vector<CGuiFont*>& fonts);
    void LayOut();
    void DeleteRows();
    void Redraw(int offset);
    void RedrawAtScroll();
    void ApplyDynamicWidth();
    void ApplyDynamicHeight();
    void SizeSelf(int width, int height);
    void ResetScrollBar();
    void ShowOneCharacter();
    std::vector<SLinkRect>* ActiveLinks();
    void CallLink(const SLinkRect& entry);
    bool IsTyping() const { return m_nInterval != 0; }
    CRectangle CurrentPageRect() const;
    CRectangle ScreenRect() const;

    CSignal_v1<int> m_SigPageDone;
    CSlot m_slots[12];
    CHtmlBox* m_pOwner;
    std::list<CSurface> m_Surfaces;
    PlaneSnapShot m_TextQuad;
    CTexture* m_pTexture = nullptr;
    // The size of the texture given back while hidden, to be made again; zero when none is.
    int m_nHiddenTextureWidth = 0;
    int m_nHiddenTextureHeight = 0;
    // Before the document and rows they hold: they go after them.
    HtmlLayoutArena m_DocArena;
    HtmlLayoutArena m_RowArena;
    std::unique_ptr<CHtmlDoc> m_pDoc;
    std::pmr::vector<CRowHtml_Item*> m_Rows{&m_RowArena};
    // The rows of m_Rows with a picture, a movie or a link: the only ones destroyed one by one.
    std::vector<CRowHtml_Item*> m_HeldRows;
    // The distinct fonts of the laid-out text runs, borrowed from them.
    std::vector<CGuiFont*> m_TextFonts;
    unsigned int m_uTextStyle = 0;
    int m_nLineSpace = 5;
    int m_nLayoutWidth = 0;
    int m_nContentHeight = 0;
    int m_nScrollNeeded = 0;
    int m_nScrollRange = 0;
    unsigned int m_uTextBackColor = 0;
    int m_nScrollPos = 0;
    int m_nRepaint = 0;
    float m_fFontRatio = 0.0f;
    int m_nInterval = 0;
    int m_nPageDone = 0;
    int m_nImmediate = 0;
    float m_fIntervalSeconds = 0.0f;
    float m_fElapsed = 0.0f;
    int m_nLastLineTop = 0;
    int m_nCurrentPage = 0;
    PlaneSnapShot m_PartialQuad;
    int m_nPageCount = 1;
    int m_nPresentNum = 1;
    std::vector<std::vector<CRectangle>> m_PageChars;
    int m_nCurrentChar = 0;
    std::vector<int> m_BreakRows;
    std::vector<int> m_PageEnds;
    std::vector<CRectangle> m_PageRects;
    int m_nDynamic = 0;
    int m_nMaxCX = 0;
    int m_nMaxCY = 0;
    int m_nMinCX = 0;
    int m_nMinCY = 0;
    CRectangle m_rtScreen;
    CRectangle m_rtClient;
    int m_nMaxWidth = 0;
    std::vector<SLinkRect> m_LinkRects;
    std::vector<SLinkRect> m_ShowLinkRects;
    std::vector<std::vector<SLinkRect>> m_PageLinks;
    // The pressed link as an index into the list it came from; a new layout
    // invalidates it, so a callback that replaces the text leaves nothing dangling.
    int m_nPressed = -1;
    unsigned m_uLayoutGeneration = 0;
    unsigned m_uPressedGeneration = 0;
    bool m_bSizing = false;
};
} // namespace gui
