// CQelPLObjectType_MiniIndoor_Close: The closed shell: inside it only the interior draws.
#pragma once

#include "presentation/world/object/QelPLObjectTypeHasProperty.h"

class CQelPLObjectType_MiniIndoor_Close : public CQelPLObjectTypeHasProperty
{
public:
    unsigned int GetType() const override { return 1; }
};
