// The component type of "anipanel" blocks: creates a CAniPanel and accepts its options.
#pragma once

#include "gui/CComponentType_Component.h"

namespace gui {
class CComponentType_AniPanel : public CComponentType_Component
{
public:
    CComponentType_AniPanel();
    CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) override;
};
} // namespace gui
