// The component type of "listbox" blocks: creates a CListBox and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_ListBox : public CComponentType_Component
{
public:
    CComponentType_ListBox();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
