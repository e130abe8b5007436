// The pool of the elapsed-time controllers.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedController.h"

QEL_DEFINE_FREELIST(CQelSobElapsedController)

static_assert(sizeof(CQelSobElapsedController) == 20);
