// The combo's signals, background surfaces and the handlers that open and close it.
#pragma once

#include <list>

#include "gui/core/CSignal.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

class CKey;

namespace gui {
class CComboBox;
class CComponent;
class CComponentOptions;

class CComboBox_Generic
{
public:
    explicit CComboBox_Generic(CComboBox* owner);

    void ToggleList();
    void OnAbsoluteClick(const CKey& key);
    void OnClick(const CKey& key);
    void OnItemSelect(int index);
    void OnSetOption(const CComponentOptions& options);
    void OnPaint();
    void OnMove(int x, int y);
    void OnResize(int width, int height) {}

    CSignal_v1<int> m_SigSelected;
    CSignal_v2<int, CComponent*> m_SigListToggled;
    CSlot m_slots[8];
    std::list<CSurface> m_listSurface;
    CComboBox* m_pOwner;
};
} // namespace gui
