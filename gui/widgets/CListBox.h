// The list box: one-line items with user data, a fixed number of rows, selection,
// hover colour, cut rows shown whole as a tooltip, and a vertical scroll bar.
#pragma once

#include <memory>
#include <string>

#include "gui/core/CComponent.h"
#include "gui/widgets/CListBox_Item.h"
#include "gui/core/CSurface.h"

namespace gui {
class CListBox_Generic;
class CScrollBar;

class CListBox : public CComponent
{
public:
    CListBox(CComponent* parent, CSurfaceManager* surfaceMgr);
    CListBox(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, int dynamicShow,
             int scrollMarginX, int scrollMarginY, int scrollWidth, int visibleCount);
    ~CListBox() override;

    int GetItemCount() const;
    CListBox_Item* GetSelectedItem() const;
    std::wstring GetSelectedItemText() const;
    int GetSelectedItemIndex() const;
    CListBox_Item* GetItem(int index) const;
    std::wstring GetItemText(int index) const;
    int AddItem(const wchar_t* text, unsigned int data);
    int AddItem(const char* text, unsigned int data);
    void RemoveItem(int index);
    void ClearAllItems();
    void SelectItem(int index, bool select);
    void SetItemHeight(int height);
    void SetTextStyle(unsigned int style);
    void AddSurface(CSurface surface);
    void AddMaskSurface(const CSurface& surface);
    void CreateFontStd(char* name, int height, int attribute);
    CSignal_v1<int>& SigSelected();

    CScrollBar* GetScrollBar() const { return m_pScrollBar; }
    // The rows as last shown, top row first.
    std::wstring GetShownText(int row) const;
    int GetTopIndex() const;
    int GetVisibleCount() const;

private:
    void OnSetOptions(const CComponentOptions& options);

    CSlot m_slotSetOptions;
    CScrollBar* m_pScrollBar = nullptr;
    std::unique_ptr<CListBox_Generic> m_pImpl;
};
} // namespace gui
