// CQelInstancePostEffectSystem: the part of an effect drawn on the screen: a
// ring of wedges or a fan over the whole screen round the effect's screen
// position, flashing in and out a set number of times in its life. The
// post-effect camera draws it over the finished scene.
#pragma once

#include <vector>

#include "engine/RwIm3D.h"
#include "engine/types/RwIm2DVertex.h"
#include "engine/types/RwV2d.h"
#include "presentation/effects/instances/QelInstanceComponentSystem.h"

class CQelResourcePostEffectSystem;

class CQelInstancePostEffectSystem : public CQelInstanceComponentSystem
{
public:
    CQelInstancePostEffectSystem() { Init(); }
    ~CQelInstancePostEffectSystem() override { Delete(); }

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pObj);

    void Init() override;
    void Reset() override { Delete(); }
    void Delete() override;
    int Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource, const RwMatrix& matWorld) override;
    int Update(float fElapsedTime) override;
    // Drawn by the post-effect camera, not with the scene.
    int Render() override { return 1; }
    int RenderPostEffect();
    void SetWorldMatrix(const RwMatrix& matWorld) override;
    void SetCenterFixEnable(int bEnable);

    float GetAlpha() const { return m_fAlpha; }
    const RwV2d& GetCenter() const { return m_vCenter; }
    const std::vector<RwIm2DVertex>& GetScreenVertices() const { return m_vecVertex; }

private:
    void SetComicVertex();
    void RebuildPostEffectVertex();
    void UpdateVertex(float fElapsedTime);

    CQelResourcePostEffectSystem* m_pResourcePostEffect = nullptr;
    int m_nVertexCount = 0;
    int m_nIndexCount = 0;
    int m_nRepeat = 0;
    int m_nPhase = 1;
    float m_fAlpha = 0.0f;
    RwV2d m_vCenter{0.0f, 0.0f};
    int m_bCenterFix = 0;
    int m_bRecenter = 1;
    std::vector<RwIm2DVertex> m_vecVertex;
    std::vector<RwImVertexIndex> m_vecIndex;
};
