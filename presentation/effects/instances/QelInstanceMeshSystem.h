// CQelInstanceMeshSystem: a small model shown as part of an effect (a ring,
// a slash, a spinning symbol), with its own skeletal and UV animations, and
// its size, turn and colour running over the system's life.
#pragma once

#include <memory>

#include "engine/types/RwMatrix.h"
#include "engine/types/RwRGBA.h"
#include "presentation/effects/instances/QelInstanceComponentSystem.h"

struct RpClump;
struct RpHAnimHierarchy;
struct RtDict;
struct RwSList;
class CQelInstanceTrailSystem;
class CQelPLResource;
class CQelResourceMeshSystem;

class CQelInstanceMeshSystem : public CQelInstanceComponentSystem
{
public:
    CQelInstanceMeshSystem() { Init(); }
    ~CQelInstanceMeshSystem() override { Delete(); }

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pObj);

    void Init() override;
    void Reset() override { Delete(); }
    void Delete() override;
    int Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource, const RwMatrix& matWorld) override;
    int Finish() override;
    int Update(float fElapsedTime) override;
    void UpdateRotate(float t);
    int Render() override;
    void SetWorldMatrix(const RwMatrix& matWorld) override;
    void SetAlpha(unsigned char byValue) override { m_rgbColor.alpha = byValue; }
    void SetScale(float fScale) override;
    int UpdateFinish(float fElapsedTime) override;

    RpClump* GetClump() const { return m_pClump; }
    RpHAnimHierarchy* GetHierarchy() const { return m_pHierarchy; }
    RwSList* GetAnimatedMaterials() const { return m_pAnimatedMaterials; }
    const RwRGBA& GetColor() const { return m_rgbColor; }
    const RwMatrix& GetRotateMatrix() const { return m_matRotate; }
    CQelInstanceTrailSystem* GetTrail() const { return m_pTrail; }

private:
    int LoadModel(const CQelResourceMeshSystem& r);
    void PlaceModel();

    CQelResourceMeshSystem* m_pMeshResource = nullptr;
    // Shared through the resource manager, or loaded for this system alone when it has its own UV dictionary.
    CQelPLResource* m_pClumpResource = nullptr;
    RpClump* m_pPrivateClump = nullptr;
    RpClump* m_pClump = nullptr;
    CQelPLResource* m_pAnimResource = nullptr;
    RtDict* m_pUvDict = nullptr;
    RwSList* m_pAnimatedMaterials = nullptr;
    RpHAnimHierarchy* m_pHierarchy = nullptr;
    RwRGBA m_rgbColor{255, 255, 255, 255};
    int m_nMeshSeed = 0;
    int m_bConstantRotate = 0;
    int m_bUpdateMatrix = 0;
    RwMatrix m_matRotate;
    RwMatrix m_matPathRender;
    float m_fFinishTime = 0.0f;
    std::unique_ptr<RwMatrix> m_pFrozenWorld;
    CQelInstanceTrailSystem* m_pTrail = nullptr;
};
