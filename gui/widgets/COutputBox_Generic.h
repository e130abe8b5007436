// The output box's texts waiting for layout, the kept originals, the ring of
// laid-out lines, its texture and its scroll state.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "gui/widgets/COutputBox_Item.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

namespace gui {
// Carries the working state of one COutputBox, which owns it through a unique_ptr while this
// object points back with a raw pointer. All state is public, so the owner can reach it directly.
// Its three lists hold move-only items, since each item owns its text buffer.
class CComponentOptions;
class CGuiFont;
class COutputBox;
class CTexture;

class COutputBox_Generic
{
public:
    COutputBox_Generic(COutputBox* owner, unsigned int style, int maxLine, int marginX, int marginY, bool scrollLeft,
                       bool dynamicShow);
    ~COutputBox_Generic();

    void CreateFont(const std::string& name, int height, int attribute);
    void MakeSlots();
    void CalcVisibleLineCount();
    void AddOriginalItem(const wchar_t* text, uint32_t color, int mode, uint32_t effectColor, int value);
    // A const item can be neither moved from nor copy-constructed, so keeping it in a list takes
    // COutputBox_Item::Copy(), which duplicates the text buffer.
    void AddCrudeItem(const COutputBox_Item& item);
    void StringDetect();
    void AddDrawItem(COutputBox_Item& item);
    void PutLine(const COutputBox_Item& item, int start, int end);
    void DrawItem();
    void Clear();
    void Scroll(int top, bool notify, bool setBar);

    void OnSetOptions(const CComponentOptions& options);
    void OnScrollChange(int value);
    void OnMove(int x, int y);
    void OnPaint();
    void OnResize(int width, int height);

    CSlot m_slots[6];
    std::list<CSurface> m_listSurface;
    CSurface m_TextSurface;
    CGuiFont* m_pFont = nullptr;
    // Has no initialiser here, and neither do m_nMaxLine, the margins, m_bScrollLeft,
    // m_bDynamicShow and m_pOwner, so the constructor must set them.
    uint32_t m_dwStyle;
    uint32_t m_TextColor = 0xFFFFFF;
    uint32_t m_EffectColor = 0;
    int m_nEffectMode = 0;
    int m_nEffectValue = 0;
    int m_nMaxLine;
    int m_nMarginX;
    int m_nMarginY;
    int m_nInterval = 0;
    int m_nTopLine = 0;
    int m_nVisibleLineCount = 0;
    std::string m_strFontName = "Default";
    int m_nFontHeight = 90;
    int m_nFontAttribute = 0;
    bool m_bScrollLeft;
    int m_nScrollWidth = 16;
    int m_nScrollMarginTop = 0;
    int m_nScrollMarginBottom = 0;
    bool m_bDynamicShow;
    bool m_bRedraw = false;
    int m_nLineCount = 0;
    std::list<COutputBox_Item> m_DrawList;
    std::list<COutputBox_Item> m_CrudeList;
    std::list<COutputBox_Item> m_OriginalList;
    // Points nowhere until assigned, so it must not be read before then. Adding or erasing other
    // nodes leaves it valid, but erasing its own node or clearing the list does not.
    std::list<COutputBox_Item>::iterator m_WriteCursor;
    CTexture* m_pTexture = nullptr;
    COutputBox* m_pOwner;
    // Layout passes run so far (one per paint with new texts).
    int m_nLayoutCount = 0;
};
} // namespace gui
