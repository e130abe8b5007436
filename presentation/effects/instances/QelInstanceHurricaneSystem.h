// CQelInstanceHurricaneSystem: a ribbon wound on a rising helix, one pair of
// vertices more each update, fading from its oldest end.
#pragma once

#include <vector>

#include "presentation/effects/instances/QelInstanceImVertexSystem.h"

class CQelResourceHurricaneSystem;

class CQelInstanceHurricaneSystem : public CQelInstanceImVertexSystem
{
public:
    // The base constructor has already run its own Init; a virtual call made during construction
    // goes no deeper than the class being built, so this level calls its own version.
    CQelInstanceHurricaneSystem() { Init(); }
    // Called here because this override can no longer be reached once the base part is being
    // destroyed.
    ~CQelInstanceHurricaneSystem() override { Delete(); }

    // Being noexcept, it may return null: the new expression then yields null and runs no
    // constructor, so its result has to be tested.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pObj);

    void Init() override;
    void Delete() override;
    int Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource, const RwMatrix& matWorld) override;
    int Update(float fElapsedTime) override;
    int Render() override;
    void SetAlpha(unsigned char byValue) override;
    void SetVertexColor(const RwRGBA& color) override;
    int UpdateFinish(float fElapsedTime) override;

    void UpdateVertices(float fElapsedTime, float fTime);

    int GetFirstPair() const { return m_nFirstPair; }
    int GetPairCount() const { return m_nPairCount; }

private:
    CQelResourceHurricaneSystem* m_pResourceHurricane = nullptr;
    int m_nFirstPair = 0;
    int m_nPairCount = 0;
    float m_fAngle = 0.0f;
    float m_fFadeTimer = 0.0f;
    std::vector<RwV3d> m_vecPoint;
    RwV3d m_vPrevPoint{0.0f, 0.0f, 0.0f};
};
