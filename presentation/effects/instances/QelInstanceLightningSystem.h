// CQelInstanceLightningSystem: a jagged camera-facing bolt between two points,
// its shape drawn anew at its interval.
#pragma once

#include "presentation/effects/instances/QelInstanceImVertexSystem.h"

class CQelResourceLightningSystem;

class CQelInstanceLightningSystem : public CQelInstanceImVertexSystem
{
public:
    // Eleven points make ten spans, which CalculatePoints halves in steps of 10, 5, 2 and 1. The
    // vertex array takes two per point.
    static constexpr int kPointCount = 11;

    CQelInstanceLightningSystem() { Init(); }
    ~CQelInstanceLightningSystem() override { Delete(); }

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pObj);

    void Init() override;
    int Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource, const RwMatrix& matWorld) override;
    int Update(float fElapsedTime) override;
    int Render() override;
    int UpdateFinish(float fElapsedTime) override;

    void UpdateVertices();
    void CalculatePoints(const RwV3d& vStart, const RwV3d& vEnd, float fAmplitude, float fRough);
    void CalculateMatrix(RwMatrix& matrix, const RwV3d& vStart, const RwV3d& vEnd) const;

    const RwV3d* GetPoints() const { return m_vPoints; }
    const RwV3d& GetStartPoint() const { return m_vStartPoint; }

private:
    CQelResourceLightningSystem* m_pResourceLightning = nullptr;
    // Local to the bolt while CalculatePoints works, then moved by m_matBolt into the space of the
    // two ends.
    RwV3d m_vPoints[kPointCount] = {};
    // Rewritten by each CalculatePoints call; UpdateVertices reads its right axis afterwards.
    RwMatrix m_matBolt;
    float m_fUpdateTimer = 0.0f;
    RwV3d m_vStartPoint{0.0f, 0.0f, 0.0f};
    RwV3d m_vEndPoint{0.0f, 0.0f, 0.0f};
    // Stays where Create put it while the finish moves m_vStartPoint, so the travel keeps a
    // constant speed.
    RwV3d m_vInitStartPoint{0.0f, 0.0f, 0.0f};
};
