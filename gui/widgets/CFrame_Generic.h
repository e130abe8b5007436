// The frame's surfaces and the option handler that fetches them.
#pragma once

#include <list>

#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

namespace gui {
class CComponentOptions;
class CFrame;

class CFrame_Generic
{
public:
    explicit CFrame_Generic(CFrame* owner);

    void OnSetOptions(const CComponentOptions& options);

    std::list<CSurface> m_listSurface;
    CSlot m_slotSetOptions;
    CFrame* m_pOwner;
};
} // namespace gui
