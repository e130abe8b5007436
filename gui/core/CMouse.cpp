// Storage of the last mouse position.
#include "gui/core/CMouse.h"

int CMouse::m_nX = 0;
int CMouse::m_nY = 0;
