// The options every component type accepts.
#pragma once

#include "gui/core/CComponentType.h"

namespace gui {
class CComponentType_Component : public CComponentType
{
public:
    CComponentType_Component();
};
} // namespace gui
