// The hypertext box: a vertical scroll bar along its right edge, background
// surfaces and clickable items standing for nodes of a hypertext page. It draws
// nothing itself.
#pragma once

#include <memory>

#include "gui/core/CComponent.h"

namespace gui {
class CHyperTextBox_Generic;
class CScrollBar;

class CHyperTextBox : public CComponent
{
public:
    CHyperTextBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style);
    ~CHyperTextBox() override;

    CScrollBar* GetVerticalScrollBar() const { return m_pScrollBar; }
    void ResizeSurface();
    unsigned int GetStyle() const;
    CHyperTextBox_Generic* GetImpl() const { return m_pImpl.get(); }

private:
    void OnSetOptions(const CComponentOptions& options);
    void OnPaint();
    void OnMove(int x, int y);

    CSlot m_slotSetOptions;
    CSlot m_slotPaint;
    CSlot m_slotMove;
    CScrollBar* m_pScrollBar = nullptr;
    std::unique_ptr<CHyperTextBox_Generic> m_pImpl;
};
} // namespace gui
