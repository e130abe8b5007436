// The palette singleton.
#include "presentation/QelPLPalette.h"

// Keeps one shared palette: repeated creation changes nothing, and GetInstance gives null before
// creation and after DestoryInstance.
CQelPLPalette* CQelPLPalette::m_pInstance = nullptr;

void CQelPLPalette::CreateInstance()
{
    if (m_pInstance == nullptr)
        m_pInstance = new CQelPLPalette;
}

void CQelPLPalette::DestoryInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}
