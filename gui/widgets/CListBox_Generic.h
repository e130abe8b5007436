// The list box's items, shown rows, scrolling, selection and the text texture.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "gui/widgets/CListBox_Item.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSignal.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

class CKey;
struct CPos;

namespace gui {
class CComponent;
class CListBox;
class CGuiFont;
class CTexture;
class CComponentOptions;

class CListBox_Generic
{
public:
    CListBox_Generic(CListBox* owner, bool dynamicShow, int visibleCount);
    ~CListBox_Generic();

    std::unique_ptr<CListBox_Item> MakeItem(const std::wstring& text, unsigned int data, bool selected) const;
    std::wstring ShownText(const CUniBuffer& text) const;
    void Revise();
    void Draw();
    void UpdateScrollBar();
    int StartX(int textWidth) const;
    int ScrollBarWidth() const;
    int ItemIndexAt(int y) const;
    void ScrollTo(int value);
    void CreateFontStd(const char* name, int height, int attribute);
    int AddItem(const wchar_t* text, unsigned int data);
    void RemoveItem(int index);
    void ClearAllItems();
    void SelectItem(int index, bool select);
    void SetItemHeight(int height);
    void PlaceSurfaces();

    void OnPaint();
    void OnSetOptions(const CComponentOptions& options);
    void OnMouseDown(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(CComponent* component);
    void OnScrollValue(int value);
    void OnMouseWheel(int flags, short delta, CPos& pos);
    void OnSliderMoved(int value);
    void OnMove(int x, int y);

    CSignal_v1<int> m_SigSelected;
    CSlot m_slots[9];
    CSurface m_TextSurface;
    CSurface m_MaskSurface;
    std::list<CRectangle> m_MaskRects;
    std::list<CSurface> m_Surfaces;
    CGuiFont* m_pFont = nullptr;
    unsigned int m_uiTextStyle = 0;
    int m_nVisibleCount;
    int m_nMarginX = 0;
    int m_nMarginY = 0;
    int m_nTextMarginX = 0;
    int m_nScrollBarMarginX = 0;
    int m_nTopIndex = 0;
    int m_nHoverRow = -1;
    std::string m_strFontName = "Default";
    int m_nFontHeight = 90;
    int m_nFontAttribute = 0;
    uint32_t m_SelColor = 255 | (32 << 8) | (32 << 16);
    uint32_t m_TextColor = 0xFFFFFF;
    uint32_t m_BkColor = 0;
    bool m_bBkMode = false;
    uint32_t m_EffectColor = 0;
    int m_nEffectMode = 0;
    int m_nEffectValue = 0;
    int m_nItemHeight = 0;
    int m_nTextWidth = 0;
    bool m_bDynamicShow;
    std::vector<std::unique_ptr<CListBox_Item>> m_Items;
    std::list<std::unique_ptr<CListBox_Item>> m_Shown;
    CListBox* m_pOwner;
    CTexture* m_pTexture = nullptr;
};
} // namespace gui
