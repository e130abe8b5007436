// The tab strip's tabs, colours, font, surfaces, widths, selection and sounds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/core/CSignal.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"
#include "gui/widgets/CTabButton_Item.h"

namespace gui {
class CComponentOptions;
class CTabButton;

class CTabButton_Generic
{
public:
    // Each look of a tab takes three consecutive entries in left, centre, right order, so SEL_LEFT
    // + 1 is the selected centre. LINE stands alone at 9, and SURFACE_COUNT must stay last because
    // its value, 10, sizes m_Surfaces.
    enum ESurface {
        NORMAL_LEFT,
        NORMAL_CENTER,
        NORMAL_RIGHT,
        SEL_LEFT,
        SEL_CENTER,
        SEL_RIGHT,
        FOC_LEFT,
        FOC_CENTER,
        FOC_RIGHT,
        LINE,
        SURFACE_COUNT
    };
    enum EColor { COLOR_NORMAL, COLOR_SELECTED, COLOR_FOCUSED, COLOR_DISABLED };

    explicit CTabButton_Generic(CTabButton* owner);
    ~CTabButton_Generic();

    int AddTab(const wchar_t* text, int recalc);
    void ClearTab();
    void SelectTab(int index, int notify);
    void EnableTab(int index, int enable);
    void ChangeTabText(int index, const wchar_t* text);
    int GetTabCount() const { return int(m_Tabs.size()); }
    // Starts at -1, before a tab is selected, so check it before using it as an index into m_Tabs.
    int GetSelectedTabIndex() const { return m_nSelected; }
    void CalcTabRect();
    void InitLine();
    void PlaySound(const std::string& file) const;

    void OnSetOptions(const CComponentOptions& options);
    void OnMove(int x, int y);
    void OnPaint();

    CSignal_v2<int, int> m_SigSelectChanged;
    CSlot m_slots[3];
    // Owns the tabs, so a raw pointer to one ends with its entry. Members declared below are
    // destructed before this vector is.
    std::vector<std::unique_ptr<CTabButton_Item>> m_Tabs;
    // Holds one entry per EColor value, as m_Alphas does; a new state needs both arrays enlarged.
    uint32_t m_Colors[4];
    uint8_t m_Alphas[4] = {255, 255, 255, 255};
    std::string m_strFontName = "Default";
    int m_nFontHeight = 90;
    int m_nFontAttribute = 0;
    unsigned int m_uTextStyle = 8;
    CSurface m_Surfaces[SURFACE_COUNT];
    bool m_bLeftOriented = true;
    int m_nTextMarginX = 3;
    int m_nTextMarginY = 3;
    int m_nUnselWidth = 30;
    int m_nSelWidthLimit;
    int m_nSelected = -1;
    std::string m_strFocusSound;
    std::string m_strClickSound;
    CTabButton* m_pOwner;
};
} // namespace gui
