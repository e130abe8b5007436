// The emblem maker singleton and the link of its parts-list loader.
#include "presentation/character/QelPLEmblemMaker.h"

namespace {

EmblemStuffLoadFn g_pfnLoadEmblemStuff = nullptr;

} // namespace

void LinkLoadEmblemStuff(EmblemStuffLoadFn pfnLoader)
{
    g_pfnLoadEmblemStuff = pfnLoader;
}

void UnLinkLoadEmblemStuff()
{
    g_pfnLoadEmblemStuff = nullptr;
}

EmblemStuffLoadFn GetLoadEmblemStuff()
{
    return g_pfnLoadEmblemStuff;
}

CQelPLEmblemMaker* CQelPLEmblemMaker::m_pInstance = nullptr;

void CQelPLEmblemMaker::CreateInstance()
{
    if (m_pInstance == nullptr)
        m_pInstance = new CQelPLEmblemMaker;
}

void CQelPLEmblemMaker::DestoryInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}
