// CQelPLObjectType_MiniIndoor_Open: The open shell: inside it the world outside still draws.
#pragma once

#include "presentation/world/object/QelPLObjectTypeHasProperty.h"

class CQelPLObjectType_MiniIndoor_Open : public CQelPLObjectTypeHasProperty
{
public:
    unsigned int GetType() const override { return 2; }
};
