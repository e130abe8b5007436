// The base of the entity factory's types: a script factory type whose
// objects are trigger entities.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSScrFactoryType.h"

class CQelTSEntityFactoryType : public CQelTSScrFactoryType
{};
