// CQelSpecularManager: the water's specular highlight of the current field, a
// 512 by 512 texture the highlight is drawn into at a fading alpha, and the
// texture matrix that projects what the main camera sees onto it.
#pragma once

#include <cstdint>

#include "core/RwsEventHandler.h"
#include "engine/types/RwIm2DVertex.h"
#include "engine/types/RwMatrix.h"
#include "presentation/core/QelFieldProp.h"

// Keeps one shared instance that listens for field changes and offers the faded texture, its
// matrix and the alpha through getters. CreateInstance makes the object and links the device
// callback; the cameras and textures stay null until Create succeeds. Update then drives
// everything, calling RenderToTexture and UpdateCamera itself.
class CQelCallbackParam0;
struct RwCamera;
struct RwFrame;
struct RwTexture;

class CQelSpecularManager : public RWS::CEventHandler
{
public:
    // Null before CreateInstance and after DestroyInstance, and GetInstance returns it unchecked.
    static CQelSpecularManager* g_pSpecularManager;
    static void CreateInstance();
    static void DestroyInstance();
    static CQelSpecularManager* GetInstance() { return g_pSpecularManager; }

    int Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;
    // A nonzero compare skips a record equal to the one it would replace. With applyNow 0 the
    // record waits for a fade out; otherwise it becomes current at once.
    void SetSpecular(const sQEL_SPECULAR& record, int compare, int applyNow);
    void Update(float fElapsed);
    void RenderToTexture();
    void UpdateCamera(float fElapsed);
    int OnDeviceRestore();

    int IsCreated() const { return m_bCreated; }
    std::uint8_t GetCurrentAlpha() const { return m_byCurrentAlpha; }
    bool IsFading() const { return m_bFading != 0; }
    const RwMatrix& GetTextureMatrix() const { return m_TextureMatrix; }
    RwTexture* GetFilterTexture() const { return m_pFilterTexture; }
    RwCamera* GetSpecularCamera() const { return m_pSpecularCamera; }
    const sQEL_SPECULAR& GetCurrent() const { return m_Current; }
    const sQEL_SPECULAR& GetPending() const { return m_Pending; }

    static constexpr int kFilterSide = 512;

private:
    CQelSpecularManager() = default;
    ~CQelSpecularManager() override;
    int CreateCameraFilter();
    void DestroyCameraFilter();
    void StartFade(std::uint8_t target);
    static bool Same(const sQEL_SPECULAR& a, const sQEL_SPECULAR& b);

    CQelCallbackParam0* m_pRestoreCallback = nullptr;
    RwCamera* m_pSpecularCamera = nullptr;
    RwCamera* m_pFilterCamera = nullptr;
    RwTexture* m_pFilterTexture = nullptr;
    // Borrowed from the resource manager and given back to it, while m_pFilterTexture is created
    // and destroyed here.
    RwTexture* m_pSpecularTexture = nullptr;
    RwIm2DVertex m_aFilterQuad[4] = {};
    RwMatrix m_TextureMatrix{};
    std::uint8_t m_byStartAlpha = 0;
    std::uint8_t m_byCurrentAlpha = 0;
    std::uint8_t m_byTargetAlpha = 0;
    // Divides the elapsed time, so it must stay above 0.
    float m_fFadeTime = 1.0f;
    float m_fFadeElapsed = 0.0f;
    std::int32_t m_bFading = 0;
    float m_fDistance = 0.0f;
    float m_fHeight = 0.0f;
    RwV3d m_vDirection{0.0f, 0.0f, 0.0f};
    sQEL_SPECULAR m_Current;
    sQEL_SPECULAR m_Pending;
    std::int32_t m_bCreated = 0;
    // Kept apart from m_bCreated because the event link is made before the steps that can fail.
    bool m_bLinked = false;
};
