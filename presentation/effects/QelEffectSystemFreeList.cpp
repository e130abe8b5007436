// CQelEffectSystemFreeList: the shared state, emptied when the layer stops.
#include "presentation/effects/QelEffectSystemFreeList.h"

std::string CQelEffectSystemFreeList::m_strClumpTexturePath;
CQelResourceFileManager CQelEffectSystemFreeList::m_UvAnimationFileManager;

int CQelEffectSystemFreeList::Create()
{
    return 1;
}

void CQelEffectSystemFreeList::Destroy()
{
    m_UvAnimationFileManager.Clear();
    m_strClumpTexturePath.clear();
}
