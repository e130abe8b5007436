// The factory type every entity kind's type derives from.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType.h"

class CQelTSEntityFactoryType_CQelTSEntity : public CQelTSEntityFactoryType
{};
