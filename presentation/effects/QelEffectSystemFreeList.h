// The effect system's shared state: the pools its component systems live
// in, the texture folders of effect models and the index of the
// UV-animation files, all set when the presentation layer starts.
#pragma once

#include <cstddef>
#include <string>

#include "presentation/effects/QelEffectSystemControl.h"
#include "presentation/effects/QelResourceFileManager.h"

struct RwFreeList;
struct RwTexture;
class CQelEffectSplinePath;
class CQelInstanceComponentSystem;
class CQelPLResource;

class CQelEffectSystemFreeList
{
public:
    static int Create();
    static void Destroy();

    static void* Alloc(int nType);
    static void Free(int nType, void* pMemory);
    // A new instance of the system kind, or null for a kind without one.
    static CQelInstanceComponentSystem* CreateSystem(int nType);
    static void DeleteSystem(CQelInstanceComponentSystem* pSystem);
    // A texture of the effect folders, filtered linearly, or null.
    static RwTexture* FindTexture(const char* pName);
    // The animation file of the effect folder, through the resource manager, or null.
    static CQelPLResource* FindAnimation(const char* pName);

    static RwFreeList* m_pParticleSystemFreeList;
    static RwFreeList* m_pMeshSystemFreeList;
    static RwFreeList* m_pBeamSystemFreeList;
    static RwFreeList* m_pHurricaneSystemFreeList;
    static RwFreeList* m_pLightningSystemFreeList;
    static RwFreeList* m_pDecalSystemFreeList;
    static RwFreeList* m_pPostEffectSystemFreeList;
    static RwFreeList* m_pTraceSystemFreeList;
    static RwFreeList* m_pLineSystemFreeList;
    static RwFreeList* m_pTrailSystemFreeList;
    static RwFreeList* m_pVertex1024;
    static RwFreeList* m_pVertex5120;
    // The size of the largest system kind: what to ask for of a system whose kind is not yet known.
    static const std::size_t m_nLargestSystemSize;
    static std::string m_strClumpTexturePath;
    static CQelResourceFileManager m_UvAnimationFileManager;
    // Indexes of the other effect files; nothing fills them at start, so names resolve by the folders.
    static CQelResourceFileManager m_ClumpFileManager;
    static CQelResourceFileManager m_AnimationFileManager;
    static CQelResourceFileManager m_TextureFileManager;
    static CQelResourceFileManager m_SoundFileManager;
    // The effect files' spline path of a name, found by the layer that keeps them.
    static const CQelEffectSplinePath* (*m_pfnFindSplinePath)(const char* pName);
};
