/*
 * Deletes a control object and nulls the caller's pointer to it.
 */
#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType.h"

#include "QelLib/Shared/QelTrigger/QelTSControlObject.h"

void CQelTSControlFactoryType::DeleteObj(CQelTSControlObject*& object)
{
    delete object;
    object = nullptr;
}
