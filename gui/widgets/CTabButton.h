// The tab strip: one row of tabs, one of them selected and widened to its
// caption, a line surface filling the rest of the row, and interface sounds.
#pragma once

#include <memory>
#include <string>

#include "gui/core/CComponent.h"
#include "gui/core/CSurface.h"

namespace gui {
class CTabButton_Generic;
class CTabButton_Item;

class CTabButton : public CComponent
{
public:
    CTabButton(CComponent* parent, CSurfaceManager* surfaceMgr);
    CTabButton(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr);
    ~CTabButton() override;

    void SetTabSurface(CSurface& left, CSurface& center, CSurface& right, CSurface& selLeft, CSurface& selCenter,
                       CSurface& selRight, CSurface& focLeft, CSurface& focCenter, CSurface& focRight, CSurface& line);
    void SetUnselTabWidth(int width, int recalc);
    int AddTab(const char* text, int recalc);
    int AddTab(const wchar_t* text, int recalc);
    void ClearTab();
    void SelectTab(int index, int notify);
    void EnableTab(int index, int enable);
    void ChangeTabText(int index, const wchar_t* text);
    int GetButtonCount() const;
    int GetSelectedButtonIndex() const;
    CSignal_v2<int, int>& SigSelectChanged();

    // The tabs and the line as laid out (tests read them).
    CTabButton_Item* GetTab(int index) const;
    const CSurface& GetLine() const;
    int GetSelectedWidthLimit() const;

private:
    std::unique_ptr<CTabButton_Generic> m_pImpl;
};
} // namespace gui
