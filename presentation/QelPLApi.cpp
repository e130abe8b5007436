// API_PLInit and API_PLTerminate: the global state, the pools, the effect
// file index, and everything released again in reverse.
#include "presentation/QelPLApi.h"

#include "engine/RpPTankDraw.h"

#include "engine/RwTexture.h"
#include "presentation/character/QelDefaultItemTable.h"
#include "presentation/character/QelPLCharMeshRenderPipe.h"
#include "presentation/effects/QelEffectSplinePath.h"
#include "presentation/effects/entities/QelPLDecal.h"
#include "presentation/world/environment/QelDNController.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/QelPLWorldState.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelPLOptionManager.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/character/QelPLPalette.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelResourceScheduleManager.h"

namespace {

// Brings the presentation layer up and takes it down. API_PLInit sets up the global state and
// options, then the pools, then the resource manager, and finishes with API_PLEffectCreate, which
// prepares the effect files and installs the callbacks that let effects and decals reach the
// property container, the scene and the day/night controller. API_PLTerminate releases these
// subsystems and ends by passing the remaining texture dictionaries to the callback below.
RwTexDictionary* apiDestroyDictionary(RwTexDictionary* pDictionary, void*)
{
    RwTexDictionaryDestroy(pDictionary);
    // RenderWare stops its enumeration when a callback returns null, so the non-null pointer keeps
    // it going.
    return pDictionary;
}

} // namespace

int API_PLInit()
{
    CQelPLGlobal::Init();
    CQelPLOptionManager::CreateInstance();
    // A pool that cannot be allocated ends the start with 0, so the resource manager and the
    // effects are never created without the pools.
    if (!CQelPLEntityFreeList::AllocFreeList())
        return 0;
    CQelPLAttach::AllocFreeList();
    // Success is judged here by the list pointer, not by a return value as with the other pools.
    if (CQelPLAttach::m_pAttachAttrFreeList == nullptr)
        return 0;
    if (!CQelResourceScheduleManager::AllocFreeList())
        return 0;
    CQelPLResourceManager::GetInstance()->Create();
    return API_PLEffectCreate();
}

int API_PLEffectCreate()
{
    // One semicolon-separated list of folders, relative to the working directory; adjacent
    // literals join into a single string, so each folder needs its own semicolon.
    CQelEffectSystemFreeList::m_strClumpTexturePath = ".\\Texture\\verav\\Planet\\;.\\Texture\\Effect\\;"
                                                      ".\\Texture\\character\\;.\\Texture\\Effect\\text\\;"
                                                      ".\\Texture\\Effect\\qest_icon\\;";
    // The extension and root folder are set before SubLoadPath so that they are in place when it
    // runs.
    CQelResourceFileManager& uva = CQelEffectSystemFreeList::m_UvAnimationFileManager;
    uva.AddExt(".uva");
    uva.SetRootPath("Effect\\");
    uva.SubLoadPath();
    CQelEffectSystemFreeList::Create();
    // The container is looked up at each call, so it need not exist yet when this is installed. A
    // missing container, or a property that is not a spline path, gives null.
    CQelEffectSystemFreeList::m_pfnFindSplinePath = [](const char* pName) -> const CQelEffectSplinePath* {
        CQelPLPropertyContainer* pContainer = CQelPLPropertyContainer::GetInstance();
        return pContainer
                   ? dynamic_cast<const CQelEffectSplinePath*>(pContainer->GetProperty(EQelPLEntityType(10), pName))
                   : nullptr;
    };
    // Decals lie on the world, which they reach through these.
    CQelPLDecal::m_World.pfnGetWorldDecal = [](const RwV3d& vPos, const RwV3d& vSize, int iMaxVerts, int& iVertCount,
                                               float& fRadius, RwIm3DVertex* pVerts, float fYOffset) {
        // Scene and world are fetched anew for each decal, so no pointer to a replaced scene is
        // kept. Without a scene, or with a world of another class, the answer is false.
        CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
        const auto* pWorld = pScene ? dynamic_cast<const CQelPLWorldEntity*>(pScene->GetWorld()) : nullptr;
        return pWorld != nullptr &&
               pWorld->GetWorldDecal(vPos, vSize, iMaxVerts, iVertCount, fRadius, pVerts, fYOffset);
    };
    CQelPLDecal::m_World.pfnInObjectSpace = [](const RwV3d& vPos) {
        // The call needs somewhere to write the entity and distance, but only its return value is
        // used.
        CQelPLEntity* pEntity = nullptr;
        float fDist = 0.0f;
        return GetQelWorldSpace(&vPos, &pEntity, &fDist);
    };
    CQelPLDecal::m_World.pfnIsDNChanging = [] {
        const CQelDNController* pDN = CQelDNController::GetInstance();
        // A missing controller counts as not changing.
        return pDN != nullptr && pDN->IsChanged() != 0;
    };
    // Effects and weather draw their particle tanks.
    RpPTankSetDefaultCallBacks(RpPTankDrawCallBacks());
    return 1;
}

int API_PLTerminate()
{
    CQelDefaultItemTable::GetInstance()->Destroy();
    CQelPLCharMeshRenderPipe::DestroyAllTextures();
    CQelPLPalette::DestoryInstance();
    CQelPLEmblemMaker::DestoryInstance();
    CQelPLResourceManager::GetInstance()->Destroy();
    CQelEffectSystemFreeList::Destroy();
    CQelResourceScheduleManager::DeAllocFreeList();
    // Characters and effects hand their memory back to these pools in operator delete, so none may
    // be deleted after this point.
    CQelPLEntityFreeList::DeAllocFreeList();
    CQelPLAttach::DeAllocFreeList();
    CQelPLOptionManager::DestroyInstance();
    CQelPLGlobal::Terminate();
    // Comes last because it destroys every dictionary still listed; a subsystem releasing its own
    // afterwards would be using a freed one.
    RwTexDictionaryForAllTexDictionaries(&apiDestroyDictionary, nullptr);
    return 1;
}
