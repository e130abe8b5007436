// CQelPLObjectType_MiniIndoor_Object: An object of a mini-indoor's interior.
#pragma once

#include "presentation/world/object/QelPLObjectType.h"

class CQelPLObjectType_MiniIndoor_Object : public CQelPLObjectType
{
public:
    unsigned int GetType() const override { return 3; }
};
