// CQelPLSceneManagerFactory: the single door to the active scene manager.
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

CQelPLSceneManager* CQelPLSceneManagerFactory::m_pSceneManager = nullptr;

void CQelPLSceneManagerFactory::ActiveSceneManager(CQelPLSceneManager* pSceneManager)
{
    RWS_ASSERT(pSceneManager != nullptr, "Failed PRE-condition: pSceneManager");
    m_pSceneManager = pSceneManager;
}
