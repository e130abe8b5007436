// The pool of the elapsed-time controllers.
#include "VyrClient/Lib/QelSimulation/objects/QelSobElapsedController.h"

QEL_DEFINE_FREELIST(CQelSobElapsedController)

static_assert(sizeof(CQelSobElapsedController) == 20);
