// The html box: shows a bracket mark-up text laid out in rows, with a vertical
// scroll bar, link highlighting and clicks, self-sizing and a page-by-page
// typewriter display.
#pragma once

#include <memory>

#include "gui/core/CComponent.h"

namespace gui {
// Only pointers to these two classes are used here, so forward declarations are enough.
class CHtmlBox_Generic;
class CScrollBar;

class CHtmlBox : public CComponent
{
public:
    CHtmlBox(CComponent* parent, CSurfaceManager* surfaceMgr);
    CHtmlBox(CRectangle const& rect, CComponent* parent, CSurfaceManager* surfaceMgr, int sliderWidth);
    // Defined out of line because the unique_ptr needs the complete CHtmlBox_Generic to destroy
    // it, and this header only declares that class.
    ~CHtmlBox() override;

    void SetHtmlFromFile(char const* file);
    void SetHtmlFromFile(wchar_t const* file);
    void SetHtmlFromMemory(wchar_t const* text, int count);
    void SetHtmlFromMemory(char const* text, int);
    bool SetFontRatio(float ratio);
    void Clear();
    void SetLineSpace(int space);
    void SetDynamicMaxCX(int cx);
    void SetTextBackgroundColor(unsigned int color);
    CScrollBar* GetScrollBar() const { return m_pScrollBar; }
    // Sets the time between typing steps; with 0 or less, Update shows the current page whole at
    // once.
    void SetIntervalTextEnable(float seconds);
    void SetIntervalTextDisable();
    void Update(float seconds);
    int GetIntervalPageNums() const;
    int GetCurrentPage() const;
    bool SetNextPage();
    bool SetPrevPage();
    bool SetSkipPage();
    void SetImmediate(int immediate);
    void SetPresentNum(int count);
    CSignal_v1<int>& SigPageDone();

    // The box keeps ownership, so the pointer must not be deleted or kept beyond the box's life.
    CHtmlBox_Generic* GetImpl() const { return m_pImpl.get(); }

private:
    void OnSetOption(const CComponentOptions& options);
    void OnResize(int oldWidth, int oldHeight);

    CScrollBar* m_pScrollBar = nullptr;
    // Its constructor dereferences GetScrollBar(), so m_pScrollBar must be set before this object
    // is made.
    std::unique_ptr<CHtmlBox_Generic> m_pImpl;
    CSlot m_slotSetOption;
    CSlot m_slotResize;
};
} // namespace gui
