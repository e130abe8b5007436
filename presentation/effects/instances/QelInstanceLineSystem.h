// CQelInstanceLineSystem: bursts of textured streaks that fly out from the
// emitter, stretch to their length and face the camera until their life ends.
#pragma once

#include <vector>

#include "engine/types/RwV2d.h"
#include "presentation/effects/instances/QelInstanceImVertexSystem.h"

class CQelResourceLineSystem;

// One streak: its two ends, its direction, its colour, its age and its width and length. Its two triangles'
// corners are written from these when it is drawn, in the colour and width it had when last stepped: the
// colour and size rules run after the step, so what they give shows from the next frame on.
struct SLineSystemVertex {
    RwV3d vStartPoint{0.0f, 0.0f, 0.0f};
    RwV3d vEndPoint{0.0f, 0.0f, 0.0f};
    RwV3d vDir{0.0f, 0.0f, 1.0f};
    unsigned int uiColor = 0xFFFFFFFFu;
    float fLifeTime = 0.0f;
    RwV2d sizeLine{0.0f, 0.0f};
    unsigned int uiDrawColor = 0xFFFFFFFFu;
    float fDrawWidth = 0.0f;
};

class CQelInstanceLineSystem : public CQelInstanceImVertexSystem
{
public:
    CQelInstanceLineSystem() { Init(); }
    ~CQelInstanceLineSystem() override { Delete(); }

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pObj);

    void Init() override;
    void Reset() override { Delete(); }
    void Delete() override;
    int Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource, const RwMatrix& matWorld) override;
    int Update(float fElapsedTime) override;
    void Prefetch() const override;
    void PrefetchDraw() const override;
    int Render() override;
    void UpdateColor(float fDeltaTime) override;
    void UpdateSize(float fDeltaTime) override;

    int GetLiveLineCount() const { return m_nLiveCount; }
    // The k-th live streak, oldest first, or null where there is none (a burst with no slots has none).
    const SLineSystemVertex* GetLine(int k) const;
    // Each live streak's two triangles, turned across the line of sight from vCamera, six corners a streak from
    // pVertex on, which must hold six for each of the record's lines; returns the corners written.
    int BuildVertices(const RwV3d& vCamera, RwIm3DVertex* pVertex) const;

private:
    void UpdateVertices(float fElapsedTime);
    void UpdateRotate(float fDeltaTime);
    void CreateLine();
    SLineSystemVertex& LineAt(int k);
    // The rule applied to every live streak with its life fraction.
    template <class Rule>
    void ForEachLiveLine(Rule rule);

    CQelResourceLineSystem* m_pResourceLineSystem = nullptr;
    // The live streaks are a ring over the array, oldest at the head: they expire in the order they were made.
    std::vector<SLineSystemVertex> m_vecLine;
    int m_nLiveHead = 0;
    int m_nLiveCount = 0;
    float m_fEmitterTimer = 0.0f;
    int m_nRotateSeed = 0;
};
