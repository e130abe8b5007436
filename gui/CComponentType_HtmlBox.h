// The component type of "htmlbox" blocks: creates a CHtmlBox and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_HtmlBox : public CComponentType_Component
{
public:
    CComponentType_HtmlBox();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
