// CQelInstanceImVertexSystem: the base of the systems that build their own
// camera-facing geometry each frame (traces, beams, lines): a vertex array,
// the current colour and size.
#pragma once

#include <vector>

#include "engine/RwIm3D.h"
#include "engine/types/RwRGBA.h"
#include "presentation/effects/QelEffectSystemControl.h"
#include "presentation/effects/instances/QelInstanceComponentSystem.h"

class CQelResourceImVertexSystem;

// The engine's packing of a colour into an immediate-mode vertex.
inline unsigned int QelImVertexColor(const RwRGBA& color)
{
    return static_cast<unsigned int>(color.alpha) << 24 | static_cast<unsigned int>(color.red) << 16 |
           static_cast<unsigned int>(color.green) << 8 | color.blue;
}

class CQelInstanceImVertexSystem : public CQelInstanceComponentSystem
{
public:
    CQelInstanceImVertexSystem() { Init(); }

    void Init() override;
    void Reset() override { Delete(); }
    void Delete() override;
    int Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource, const RwMatrix& matWorld) override;
    int Update(float fElapsedTime) override;
    void SetWorldMatrix(const RwMatrix& matWorld) override;
    void SetAlpha(unsigned char byValue) override;
    unsigned char UpdateFinishAlpha(unsigned char byAlpha, float fElapsedTime, float fFinishTime) override;
    virtual void SetVertexColor(const RwRGBA& color);
    virtual void BeginRenderState(const CQelResourceImVertexSystem* pResource);
    virtual void EndRenderState(const CQelResourceImVertexSystem* pResource);
    // The record's colour or size rule at the life fraction.
    virtual void UpdateColor(float fDeltaTime);
    virtual void UpdateSize(float fDeltaTime);
    // The timed size, colour and texture sequence at the part's life fraction, as its flags ask.
    void UpdateLifeBlocks(float fElapsedTime);
    // A stopped part winds down through its finish block, or ends at once without one.
    int WindDown(float fElapsedTime);

    const std::vector<RwIm3DVertex>& GetVertices() const { return m_vecVertex; }
    // Where the presentation layer's camera stands; the origin without one.
    static RwV3d CameraPosition();

    // The rotation, the finish timer and the vertex array lead: the fields a step reads then sit with the
    // subclass's own.
    RwMatrix m_matRotate;
    float m_fFinishTimer = 0.0f;

protected:
    std::vector<RwIm3DVertex> m_vecVertex;

public:
    RwV3d m_vSize{1.0f, 1.0f, 1.0f};
    RwRGBA m_Color{255, 255, 255, 255};

protected:
    CQelResourceImVertexSystem* m_pResourceImVertexSystem = nullptr;
};
