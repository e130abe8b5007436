// The timed-line side views' layout: lines under the view's root, the newest
// at the bottom, the view as tall as its lines and standing on its icon's
// right edge.
#pragma once
#include <list>
#include <memory>

#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "gui/core/CRectangle.h"
#include "gui/widgets/CStaticBox.h"

template <class Unit>
void Vyr_LocateTimedLines(CSideViewBase& view, const std::list<std::unique_ptr<Unit>>& lines,
                          const CRectangle& rtSideIcon)
{
    constexpr int kLineStep = 15, kFirstLine = 30, kFrame = 70;
    int height = kFrame;
    int y = static_cast<int>(lines.size()) * kLineStep + kFirstLine;
    for (const auto& unit : lines) {
        unit->GetBox()->SetPosition(10, y);
        y -= kLineStep;
        height += unit->GetBox()->GetHeight();
    }
    view.GetRoot()->SetHeight(height);
    view.SetPosition(rtSideIcon.left + rtSideIcon.GetWidth() - view.GetWidth(), rtSideIcon.top - height);
}
