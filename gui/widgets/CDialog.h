// The window panel: sprite surfaces, an optional resizable outline, and a
// title-bar rectangle by which the player drags it with the left button.
#pragma once

#include <list>
#include <memory>

#include "gui/core/CComponent.h"
#include "gui/core/CSurface.h"

namespace gui {
class CDialog_Generic;
class CDynamicOutline;

class CDialog : public CComponent
{
public:
    CDialog(CComponent* parent, CSurfaceManager* surfaceMgr);
    CDialog(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, bool withOutline);
    ~CDialog() override;

    void TopTabOrder() override;

    void AddSurface(CSurface surface);
    void SetFrameSize(const CRectangle& rect);
    void SetMovable(int movable);
    std::list<CSurface>* GetSurface();

    // What the options and the pointer made of it (tests and dialogs read them).
    const CRectangle& GetFrameSize() const;
    bool IsMovable() const;
    bool IsDragging() const;
    CDynamicOutline* GetOutline() const;

private:
    std::unique_ptr<CDialog_Generic> m_pImpl;
};
} // namespace gui
