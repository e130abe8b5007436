// The dialog's drag state, surfaces and outline, and its signal handlers.
#pragma once

#include <list>
#include <memory>

#include "gui/widgets/CDynamicOutline.h"
#include "gui/core/CPos.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

class CKey;

namespace gui {
class CComponentOptions;
class CDialog;

class CDialog_Generic
{
public:
    CDialog_Generic(CDialog* owner, bool withOutline);

    void AddSurface(CSurface surface);
    void PlaceSurfaces();
    void OnResize(int width, int height);
    void OnSetOptions(const CComponentOptions& options);
    void OnPaint();
    void OnMove(int x, int y);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnSetAlpha(unsigned char alpha);
    void OnSetColor(unsigned char red, unsigned char green, unsigned char blue);

    // A pointer move this soon after the last step is skipped (milliseconds).
    static constexpr unsigned int kDragStepMs = 20;

    CSlot m_slots[9];
    int m_bTitleBar = 0;
    int m_bDragging = 0;
    int m_bMovable = 1;
    unsigned int m_uLastDragTime = 0;
    CRectangle m_rtFrame;
    CPos m_DragOrigin;
    std::list<CSurface> m_listSurface;
    std::unique_ptr<CDynamicOutline> m_pOutline;
    CDialog* m_pOwner;
};
} // namespace gui
