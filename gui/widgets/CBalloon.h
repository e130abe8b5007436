// The speech balloon: a self-sizing text in a tailed frame whose tail points
// down at an origin point that the owner moves every frame.
#pragma once

#include <memory>

#include "gui/core/CComponent.h"
#include "gui/core/CSurface.h"

namespace gui {
// Declares a component that joins a text box and an outline held by a separate state object. Text
// calls go to the box, colour and surface calls to the outline, and the margins and origin are
// kept in the state. Set the font, minimum size and margins before the text, since only setting
// the text recomputes the frame.
class CBalloon_Generic;
class CDynamicOutline;
class CStaticBox;

class CBalloon : public CComponent
{
public:
    CBalloon(CComponent* parent, CSurfaceManager* surfaceMgr, int tailSide, unsigned int style);
    CBalloon(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, int tailSide, unsigned int style);
    ~CBalloon() override;

    void SetText(const wchar_t* text);
    void CreateFontStd(char* face, int height, int attribute);
    void SetTextColor(unsigned int color);
    void SetMinSize(int width, int height);
    void SetMargin(int x, int y);
    void SetBalloonColor(unsigned char red, unsigned char green, unsigned char blue);
    // A nonzero side selects the right tail ratio, 0 the left one.
    void SetOriginNow(int x, int y, int side);
    void AddSurfaces(const CSurface& center, const CSurface& lefttop, const CSurface& righttop,
                     const CSurface& leftbottom, const CSurface& rightbottom, const CSurface& left, const CSurface& top,
                     const CSurface& right, const CSurface& bottom, const CSurface& tail);

    CStaticBox* GetTextBox() const { return m_pTextBox; }
    CDynamicOutline* GetOutline() const;
    // Gives the stored origin, already reduced by the tail's size, not the point passed in.
    CPos GetOrigin() const;
    float GetTailRatio() const;

private:
    void OnSetOption(const CComponentOptions& options);
    void CalcRect();

    CSlot m_slotSetOptions;
    // Owned: created in the constructors and deleted in the destructor.
    CStaticBox* m_pTextBox = nullptr;
    std::unique_ptr<CBalloon_Generic> m_pImpl;
};
} // namespace gui
