// The component type of "combobox" blocks: creates a CComboBox and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_ComboBox : public CComponentType_Component
{
public:
    CComponentType_ComboBox();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
