// What the effect entities and component systems ask of the effect system's
// shared state: their pools, the systems made by kind, and the effect files'
// textures, animations, indexes and paths. The free list implements it
// (CQelEffectSystemFreeList), from the program's start to its end.
#pragma once

#include <cstddef>
#include <string>

struct RwTexture;
class CQelEffectSplinePath;
class CQelInstanceComponentSystem;
class CQelPLResource;
class CQelResourceFileManager;

// Pool and component-system type ids.
enum : int {
    kQelEffectSystemParticle = 1,
    kQelEffectSystemMesh = 2,
    kQelEffectSystemBeam = 3,
    kQelEffectSystemHurricane = 4,
    kQelEffectSystemLightning = 5,
    kQelEffectSystemDecal = 6,
    kQelEffectSystemPostEffect = 7,
    kQelEffectSystemTrace = 8,
    kQelEffectSystemLine = 9,
    kQelEffectSystemTrail = 11,
    // Immediate-mode vertex buffers of 1024 and 5120 vertices.
    kQelEffectVertex1024 = 12,
    kQelEffectVertex5120 = 13,
};

// The most vertices one system draws: the larger of the layer's vertex pools.
constexpr int kQelEffectMaxVertices = 5120;

class CQelEffectSystemControl
{
public:
    static CQelEffectSystemControl* GetInstance() { return m_pInstance; }

    virtual void* Alloc(int nType) = 0;
    virtual void Free(int nType, void* pMemory) = 0;
    // A new instance of the system kind, or null for a kind without one.
    virtual CQelInstanceComponentSystem* CreateSystem(int nType) = 0;
    virtual void DeleteSystem(CQelInstanceComponentSystem* pSystem) = 0;
    // A texture of the effect folders, filtered linearly, or null.
    virtual RwTexture* FindTexture(const char* pName) = 0;
    // The animation file of the effect folder, through the resource manager, or null.
    virtual CQelPLResource* FindAnimation(const char* pName) = 0;
    // The effect files' spline path of a name, or null while no layer keeps them.
    virtual const CQelEffectSplinePath* FindSplinePath(const char* pName) = 0;
    // The size of the largest system kind.
    virtual std::size_t GetLargestSystemSize() const = 0;
    // The effect folders, semicolon-separated.
    virtual const std::string& GetClumpTexturePath() const = 0;
    virtual const CQelResourceFileManager& GetTextureFileManager() const = 0;
    virtual const CQelResourceFileManager& GetUvAnimationFileManager() const = 0;

protected:
    CQelEffectSystemControl() { m_pInstance = this; }
    virtual ~CQelEffectSystemControl() = default;

private:
    static inline CQelEffectSystemControl* m_pInstance = nullptr;
};
