// CQelPLWorldProp: the world property: the settings of the active world.
#pragma once

#include <string>

#include "presentation/core/QelPLProperty.h"

class CQelPLWorldProp : public CQelPLProperty
{
public:
    void Init() {}
};
