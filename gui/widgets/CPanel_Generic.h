// The panel's surfaces, kept at the panel's screen position.
#pragma once

#include <list>

#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

namespace gui {
class CPanel;

class CPanel_Generic
{
public:
    explicit CPanel_Generic(CPanel* owner);

    void AddSurface(CSurface surface);
    void ResizeSurface();
    void OnSetColor(unsigned char red, unsigned char green, unsigned char blue);
    void OnSetAlpha(unsigned char alpha);

    std::list<CSurface> m_listSurface;
    CSlot m_slotSetColor;
    CSlot m_slotSetAlpha;
    CPanel* m_pOwner;
};
} // namespace gui
