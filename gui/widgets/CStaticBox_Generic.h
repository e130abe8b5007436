// The static box's state: text, font, colours, effect, layout into lines and the
// texture the lines are rendered into once per change.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"
#include "gui/core/CUniBuffer.h"

namespace gui {
class CStaticBox;
class CGuiFont;
class CTexture;
class CComponentOptions;

class CStaticBox_Generic
{
public:
    CStaticBox_Generic(CStaticBox* owner, unsigned int style, int dynamic);
    ~CStaticBox_Generic();
    CStaticBox_Generic(const CStaticBox_Generic&) = delete;
    CStaticBox_Generic& operator=(const CStaticBox_Generic&) = delete;

    void SetOptions(const CComponentOptions& options);
    void OnMove(int x, int y);
    void OnResize(int width, int height);
    void OnSetAlpha(unsigned char alpha);
    void OnSetColor(unsigned char red, unsigned char green, unsigned char blue);

    void SetText(const wchar_t* text);
    void AddText(const wchar_t* text);
    // The text as last set, broken into lines or not yet.
    const wchar_t* CurrentText() const;
    // Breaks a text set since the last breaking: before its lines are read or drawn, and before a change of
    // the room it was set in (a margin, a line space), so that it is broken as it would have been at once.
    void LayOutPending();
    void Clear();
    void Redraw();
    void CreateFont();
    void SetTextSurface(const CRectangle& rect);
    void PlaceTextSurface(const CRectangle& rect);
    // The texture SetTextSurface sized, made when the box first has something to draw or its texture is read.
    void MakeTexture(const CRectangle& rect);
    // The box's window was hidden: the texture goes, and the text is rendered into a new one when next drawn.
    void OnHide();
    void UpdateEffectMetrics();
    void AdjustRectToString();
    void StringDetect();
    // Renders the lines into the texture, uploading it once.
    void DrawItem();
    // Asks for DrawItem: it runs once, when the box is next drawn or its texture read, however many changes
    // asked for it in between.
    void RequestDraw() { m_bDrawRequested = true; }
    // Runs an asked-for DrawItem now: before the box is drawn or read, and before a change that asks for no
    // drawing of its own (a colour set without redraw, a new font), so that the texture shows what it would
    // have shown had every change drawn at once.
    void Settle();
    int GetStartX(int lineWidth) const;
    int GetStartY(int count, int line) const;
    int GetFitWidthToString() const;
    int Block(int lines) const;
    int AvailWidth() const;
    int AvailHeight() const;

    CStaticBox* m_pOwner;
    std::list<CSurface> m_Surfaces;
    CSurface m_TextSurface;
    CGuiFont* m_pFont = nullptr;
    unsigned int m_uiStyle;
    uint32_t m_TextColor = 0xFFFFFF;
    int m_nBkMode = 0;
    uint32_t m_BkColor = 0;
    int m_nEffectMode = 0;
    uint32_t m_EffectColor = 0;
    int m_nEffectValue = 0;
    std::string m_strFontName = "Default";
    int m_nFontHeight = 90;
    int m_nFontAttribute = 0;
    int m_nDynamic;
    int m_nMaxWidth = 0;
    int m_nMaxHeight = 0;
    int m_nMinWidth = 0;
    int m_nMinHeight = 0;
    int m_nTextureWidthClass = 0;
    int m_nTextureHeightClass = 0;
    int m_nMarginX = 0;
    int m_nMarginY = 0;
    int m_nLineSpace = 5;
    uint8_t m_uTextAlpha = 255;
    uint8_t m_uEffectOffset = 0;
    uint8_t m_uEffectExtra = 0;
    std::vector<std::unique_ptr<CUniBuffer>> m_Lines;
    // Line buffers of earlier layouts, kept so a new layout need not allocate.
    std::vector<std::unique_ptr<CUniBuffer>> m_SpareLines;
    CUniBuffer m_Text;
    // m_Text's length, for the layout's many edge lookups.
    int m_nTextLength = 0;
    // A text set and not yet broken into lines: a list refreshed for every record of a load breaks only each
    // row's last text.
    std::wstring m_PendingText;
    bool m_bTextPending = false;
    CTexture* m_pTexture = nullptr;
    bool m_bDrawRequested = false;
    // SetTextSurface has sized a texture for the box (its classes), made or still to be made.
    bool m_bTextureWanted = false;
    CSlot m_slotSetOptions, m_slotMove, m_slotResize, m_slotSetAlpha, m_slotSetColor, m_slotHide;

private:
    // A font as drawn or measured with: a face let go and another made at its address is not taken for it.
    struct SFontKey {
        const CGuiFont* font = nullptr;
        std::string name;
        int height = 0, attribute = 0;
        bool operator==(const SFontKey&) const = default;
        // The same face draws the same texels wherever it lives; lines measured with a font keep its address.
        bool SameFace(const SFontKey& o) const
        {
            return name == o.name && height == o.height && attribute == o.attribute;
        }
    };
    SFontKey FontKey() const { return {m_pFont, m_strFontName, m_nFontHeight, m_nFontAttribute}; }
    // What the texture shows since its last drawing: a drawing asked for that would make the same is skipped
    // (a list emptied and filled again with the same rows renders nothing).
    struct SDrawn {
        bool valid = false;
        std::wstring text;
        const CTexture* texture = nullptr;
        SFontKey font;
        int width = 0, height = 0;
        unsigned int style = 0;
        uint32_t textColor = 0, bkColor = 0, effectColor = 0;
        int bkMode = 0, effectMode = 0, effectValue = 0, marginX = 0, marginY = 0, lineSpace = 0;
    };
    bool ShowsWhatWouldBeDrawn() const;
    void RememberDrawn();
    // What the lines were broken for: setting the text they hold again, in the same room and font, breaks
    // nothing again (a list's rows refilled with the records they show, a counter set to the same number).
    struct SLaidOut {
        bool valid = false;
        SFontKey font;
        int width = 0, height = 0, marginX = 0, marginY = 0, lineSpace = 0;
    };
    bool HoldsLayoutOf(const wchar_t* text) const;
    void TakeText(const wchar_t* text);
    void LayOut();

    SDrawn m_Drawn;
    SLaidOut m_LaidOut;
    void ReleaseLines();
    void AppendLine(int from, int to, bool ellipsis);
    int X(int index) const;
};
} // namespace gui
