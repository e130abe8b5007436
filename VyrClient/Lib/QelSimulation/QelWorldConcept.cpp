// The world play concepts.
#include "VyrClient/Lib/QelSimulation/QelWorldConcept.h"

CQelWorldConcept* CQelWorldConcept::GetInstance()
{
    static CQelWorldConcept instance;
    return &instance;
}
