// The multi-item static box's fonts, items, content size, texture and surfaces.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "gui/widgets/CMDStaticBox_Item.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"
#include "gui/core/CUniBuffer.h"

namespace gui {
class CComponentOptions;
class CGuiFont;
class CMDStaticBox;
class CTexture;

class CMDStaticBox_Generic
{
public:
    explicit CMDStaticBox_Generic(CMDStaticBox* owner);
    ~CMDStaticBox_Generic();

    int AddFont(const char* name, int height, int attribute);
    void SetItem(const wchar_t* text, const char* name, unsigned int fontIndex, unsigned int style, unsigned int color,
                 unsigned int effectColor, int effectMode, int effectValue, int indent, int attach);
    void SetItemXY(const wchar_t* text, const char* name, unsigned int fontIndex, int x, int y, unsigned int style,
                   unsigned int color);
    void SetBlankLine(int height);
    void ClearItem();
    void DrawText();

    void OnSetOptions(const CComponentOptions& options);
    void OnMove(int x, int y);
    void OnPaint();
    void OnSetAlpha(unsigned char alpha);
    void OnSetColor(unsigned char red, unsigned char green, unsigned char blue);

    CSlot m_slots[5];
    uint32_t m_uDefaultStyle = 0;
    uint32_t m_uDefaultColor = 0xFFFFFF;
    uint32_t m_uBkColor = 0;
    int m_nBkMode = 0;
    uint32_t m_uDefaultEffectColor = 0;
    int m_nDefaultEffectMode = 0;
    int m_nDefaultEffectValue = 0;
    int m_nMinWidth = 0;
    int m_nMinHeight = 0;
    int m_nMarginX = 0;
    int m_nMarginY = 0;
    int m_nInterval = 5;
    uint32_t m_uDefaultFontIndex = 0;
    int m_nCursorX = 0;
    int m_nCursorY = 0;
    int m_nContentWidth;
    int m_nContentHeight;
    int m_nLineTotal = 0;
    int m_nTextureWidthClass = 0;
    int m_nTextureHeightClass = 0;
    int m_nLineCount = 0;
    CSurface m_TextSurface;
    std::list<CSurface> m_listSurface;
    std::vector<CGuiFont*> m_Fonts;
    CUniBuffer m_Measure;
    CMDStaticBox* m_pOwner;
    std::list<CMDStaticBox_Item> m_FlowItems;
    std::list<CMDStaticBox_Item> m_XYItems;
    CTexture* m_pTexture = nullptr;

private:
    void AddLine(int height, bool flow);
    int FlowBottom() const;
    void Grow(int right, int bottom);
    void DetectLineFeed(CMDStaticBox_Item& item, const CMDStaticBox_Item* previous, bool flow);
    void DrawFlowItem(CMDStaticBox_Item& item, const CMDStaticBox_Item* previous);
    void DrawXYItem(CMDStaticBox_Item& item, const CMDStaticBox_Item* previous);
    void Transfer(const CMDStaticBox_Item& item, int x, int y);
    int AlignedX(const CMDStaticBox_Item& item, int leftX) const;
    void PlaceTextSurface();
};
} // namespace gui
