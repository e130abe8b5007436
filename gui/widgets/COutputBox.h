// The scrolling text log: lines added one after another, each with its own
// colour and effect, kept up to a maximum, wrapped to the box, laid out and
// drawn once per paint however many were added, with a vertical scroll bar.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/core/CComponent.h"
#include "gui/core/CSurface.h"

namespace gui {
class COutputBox_Generic;
class CScrollBar;

class COutputBox : public CComponent
{
public:
    enum EStyle : unsigned int { STYLE_VERTICAL_SCROLL = 0x02 };

    COutputBox(CComponent* parent, CSurfaceManager* surfaceMgr, unsigned int style);
    COutputBox(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, int marginX, int marginY,
               int scrollWidth, bool dynamicShow, bool scrollLeft, unsigned int style);
    ~COutputBox() override;

    unsigned int GetStyle() const;
    void AddText(const wchar_t* text);
    void AddText(const wchar_t* text, unsigned int color);
    void AddText(const char* text);
    void Format(char* format, ...);
    void Format(wchar_t* format, ...);
    void Format(unsigned int color, wchar_t* format, ...);
    void CreateFontStd(char* name, int height, int attribute);
    void SetMaxLine(int count);
    void SetMarginX(int margin);
    void SetMarginY(int margin);
    void SetLineSpace(int space);
    void SetTextColor(unsigned int color);
    void Clear();
    void ShowScrollBar(bool show);
    void FirstLine();
    void PrevLine();
    void NextLine();
    void LastLine();
    void SetLine(int line);
    int GetVisibleLineCount() const;
    CScrollBar* GetVerticalScrollBar() const { return m_pScrollBar; }
    void ResizeScrollBar();

    // What the layout made (tests read them).
    int GetLineCount() const;
    int GetTopLine() const;
    int GetTextCount() const;
    std::wstring GetLine(int index) const;
    int GetLayoutCount() const;
    // The laid-out lines' texture and where it is drawn.
    const CSurface& GetTextSurface() const;
    // The lines drawn the last time it painted, each where its glyphs lie on the screen.
    std::vector<std::pair<CRectangle, std::wstring>> ShownLines() const;

private:
    void OnSetOptions(const CComponentOptions& options);

    CSlot m_slotSetOptions;
    CScrollBar* m_pScrollBar = nullptr;
    std::unique_ptr<COutputBox_Generic> m_pImpl;
};
} // namespace gui
