/*
 * Deletes the object through its virtual destructor and sets the caller's pointer to null.
 */
#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType.h"

#include "QelLib/Shared/QelTrigger/QelTSUIObject.h"

void CQelTSUIFactoryType::DeleteObj(CQelTSUIObject*& object)
{
    delete object;
    object = nullptr;
}
