// CQelPLSoundProp: the sound property of the sound entities.
#pragma once

#include <string>

#include "presentation/core/QelPLProperty.h"

class CQelPLSoundProp : public CQelPLProperty
{
public:
};
