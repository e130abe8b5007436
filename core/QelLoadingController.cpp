// The loading controller singleton.
#include "core/QelLoadingController.h"

CQelLoadingController& CQelLoadingController::GetInstance()
{
    static CQelLoadingController instance;
    return instance;
}
