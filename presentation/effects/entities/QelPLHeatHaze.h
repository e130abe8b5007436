// CQelPLHeatHaze: the shimmer of hot air. Where a heat-haze area is in view
// (or the field asks for it) the finished scene is drawn again through a
// screen grid whose rows ripple sideways, most at the top of the screen and
// not at all in the bottom row; a change of settings blends over seven
// seconds. The post-effect camera runs it.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "core/RwsEventHandler.h"
#include "engine/RwIm3D.h"
#include "engine/types/RwIm2DVertex.h"
#include "presentation/core/QelFieldProp.h"

struct RwCamera;
struct RwTexture;

class CQelPLHeatHaze : public RWS::CEventHandler
{
public:
    // Grid vertices per side: 31 × 31 cells keep every index within 16 bits.
    static constexpr int kGridResolution = 32;
    static constexpr float kTransitionTime = 7.0f;
    static constexpr int kIndexChunk = 9999;

    CQelPLHeatHaze() = default;
    ~CQelPLHeatHaze() override;
    CQelPLHeatHaze(const CQelPLHeatHaze&) = delete;
    CQelPLHeatHaze& operator=(const CQelPLHeatHaze&) = delete;

    int Create();
    void ReleaseHandler();
    void RestoreHandler(RwCamera*) { Create(); }
    void SetScreenSize(float width, float height);
    // 1 when a haze is drawn this frame: the grid is then built.
    int Update(float dt, RwCamera* hazeCamera);
    // The scene through the grid into the haze camera's target.
    int Render(RwTexture* sceneTexture, RwCamera* hazeCamera);
    void HandleEvents(RWS::CMsg& msg) override;

    const sQEL_HEATHAZE& GetCurrent() const { return m_sCurrent; }
    const sQEL_HEATHAZE& GetFieldSettings() const { return m_sField; }
    int IsTransition() const { return m_bTransition; }
    // False when this frame's Update is sure to draw nothing: no haze, none on its way, no area in view.
    bool MayShow() const;
    const std::vector<RwIm2DVertex>& GetGrid() const { return m_vecVertex; }
    const std::vector<RwImVertexIndex>& GetIndices() const { return m_vecIndex; }

private:
    static bool SameSettings(const sQEL_HEATHAZE& a, const sQEL_HEATHAZE& b);
    void StartTransition(const sQEL_HEATHAZE& to);
    // Back to the field's own haze once no area is in view.
    void ToField();
    void BuildGrid(float dt, const sQEL_HEATHAZE& settings, RwCamera* hazeCamera);
    void FreeGrid();

    std::vector<RwIm2DVertex> m_vecVertex;
    std::vector<RwImVertexIndex> m_vecIndex;
    int m_iResolution = kGridResolution;
    float m_fScreenWidth = 0.0f;
    float m_fScreenHeight = 0.0f;
    float m_fPhase = 0.0f;
    sQEL_HEATHAZE m_sCurrent;
    sQEL_HEATHAZE m_sFrom;
    sQEL_HEATHAZE m_sTo;
    sQEL_HEATHAZE m_sField;
    bool m_bRemembered = false; // an area was in view at the last look
    int m_bTransition = 0;
    float m_fTransitionTime = 0.0f;
    bool m_bLinked = false;
    std::minstd_rand m_Random;
};
