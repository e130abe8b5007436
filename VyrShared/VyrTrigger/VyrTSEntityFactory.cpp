#include "VyrShared/VyrTrigger/VyrTSEntityFactory.h"

void CVyrTSEntityFactory::RegisterEntityType()
{
    CQelTSEntityFactory::RegisterEntityType();
}
