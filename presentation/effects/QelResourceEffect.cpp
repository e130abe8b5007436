// CQelResourceEffect: reads its data from an open effect file.
#include "presentation/effects/QelResourceEffect.h"

unsigned int CQelResourceEffect::m_nVersion = 0;

// The effect layer's own records follow the name; nothing of them is read here yet.
bool CQelResourceEffect::Load(FILE* pFile)
{
    return pFile != nullptr;
}
