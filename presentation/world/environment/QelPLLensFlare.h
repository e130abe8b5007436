// CQelPLLensFlare: a chain of ten screen sprites along the line from a light's
// screen point through the screen centre. It fades with the light's distance
// beyond the screen edge, when the ground or an object hides the light, and
// with the night. Its sun owns it; the post-effect camera draws it.
#pragma once

#include <list>
#include <vector>

#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLAttach.h"

struct RwTexture;
struct RwIm2DVertex;

struct SQelPLLensFlareSpot {
    RwTexture* pTexture = nullptr;
    float fSize = 0.0f;     // a fraction of the screen width
    float fPosition = 0.0f; // 1 at the light, 0 at the screen centre, negative beyond it
    float fRed = 1.0f, fGreen = 1.0f, fBlue = 1.0f, fAlpha = 1.0f;
    RwIm2DVertex* pVertices = nullptr; // four, made on first use
};

class CQelPLLensFlare : public CQelPLAttach
{
public:
    enum EFadeState { FADE_SHOWN = 0, FADE_FADING = 1, FADE_HIDDEN = 2 };
    static constexpr float kOcclusionInterval = 0.3f;
    // Where sky bodies and their flares find their pictures.
    static constexpr const char* kTextureFolders =
        ".\\Texture\\verav\\Planet\\;.\\Texture\\Effect\\;.\\Texture\\character\\;.\\Texture\\Effect\\text\\;"
        ".\\Texture\\Effect\\qest_icon\\;";
    // What the night leaves of a sky light's opacity: all of it until the day/night level changes.
    static float NightFactor();

    CQelPLLensFlare();
    ~CQelPLLensFlare() override;

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float fElapsed) override;
    int Render() override;
    int SetProperty(const CQelPLProperty*) override { return 1; }
    void SetMatrix(RwMatrix& matrix) override { m_Matrix = matrix; }

    void AddSpots();
    void UpdateVertices(float fElapsed);
    void SetIntensity(float fIntensity) { m_fIntensity = fIntensity; }

    const std::list<SQelPLLensFlareSpot>& GetSpots() const { return m_listSpots; }
    int IsDrawn() const { return m_bDrawn; }
    float GetFadeAlpha() const { return m_fFadeAlpha; }
    int GetFadeState() const { return m_iFadeState; }

private:
    bool IsOccluded(float fScreenX, float fScreenY);

    std::list<SQelPLLensFlareSpot> m_listSpots;
    std::vector<RwTexture*> m_vecTextures;
    float m_fIntensity = 1.0f;
    float m_fFadeDistance = 300.0f;
    RwMatrix m_Matrix{};
    int m_bDrawn = 0;
    float m_fFadeAlpha = 1.0f;
    int m_iFadeState = FADE_HIDDEN;
    int m_bOccluded = 0;
    float m_fOcclusionTime = 0.0f;
};
