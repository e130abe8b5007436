// CQelEffectSplinePath: reads its data from an open effect file.
#include "presentation/effects/QelEffectSplinePath.h"

// The effect layer's own records follow the name; nothing of them is read here yet.
bool CQelEffectSplinePath::Load(FILE* pFile)
{
    return pFile != nullptr;
}
