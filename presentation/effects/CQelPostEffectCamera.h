// The camera the 3-D scene is drawn through: the scene goes into a screen-size
// target, optionally mixed with a motion-blur history, and is copied to the
// screen under the lens flares and the screen effects, before the 2-D layer.
#pragma once
#include "presentation/core/CQelCamera.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/types/RwIm2DVertex.h"
#include "engine/types/RwRGBA.h"
#include "presentation/effects/QelPostEffectControl.h"

class CQelCallbackParam0;
class CQelInstancePostEffectSystem;
class CQelPLHeatHaze;
class CQelPLEntity;
struct RwRaster;
struct RwTexture;

class CQelPostEffectCamera : public CQelCamera, public CQelPostEffectControl
{
public:
    CQelPostEffectCamera();
    ~CQelPostEffectCamera() override;

    static CQelPostEffectCamera* GetInstance() { return m_pInstance; }
    // Stored for the options; no pass reads it.
    static void SetPostEffectFilters(std::uint8_t filters) { m_byPEFilters = filters; }
    static std::uint8_t GetPostEffectFilters() { return m_byPEFilters; }

    RwCamera* Create(int width, int height, int zBuffer, float nearClip, float farClip) override;
    void SetCameraSize(RwRect* rect) override;
    bool Destroy() override;
    RwCamera* CameraClear(RwRGBA* colour, int flags) override;
    RwCamera* CameraShowRaster(HWND window, unsigned int flags) override;
    RwCamera* PostCameraBeginUpdate(float fElapsed) override;
    void PostCameraEndUpdate() override;
    RwCamera* MainCameraBeginUpdate(float fElapsed) override;
    void MainCameraEndUpdate() override;
    void UpdatePostEffectFilter() override { UpdateBlurFilter(); }
    // The scene again through the heat-haze grid, mixed in at the blur alpha.
    void UpdateHeatHaze(float fElapsed) override;
    void UpdateMotionBlur(float fElapsed) override;
    void SetEnableBlur(int enable, float fTime) override;
    bool GetEnableBlur() override { return m_bEnableBlur != 0; }
    RwCamera* GetMainCamera() override { return m_pMainCamera; }
    using CQelCamera::SetCalcFov;
    void SetCalcFov(float fov) override;
    virtual void UpdateBlurFilter() {}

    void GetScreenSize(float& width, float& height) const override;
    float GetBlurAlpha() const { return m_fBlurAlpha; }
    RwTexture* GetSceneTexture() const { return m_pTexture; }
    RwCamera* GetMotionBlurCamera() const { return m_pMotionBlurCamera; }
    RwCamera* GetHeatHazeCamera() const { return m_pHeatHazeCamera; }
    CQelPLHeatHaze* GetHeatHaze() const { return m_pHeatHaze.get(); }
    const RwIm2DVertex* GetScreenQuad() const { return m_ScreenQuad; }

    // The screen's own effects: drawn over the scene, in the order they came, while active.
    void AttachPostEffectSystem(CQelInstancePostEffectSystem* pSystem) override;
    void DetachPostEffectSystem(CQelInstancePostEffectSystem* pSystem) override;
    const std::vector<CQelInstancePostEffectSystem*>& GetPostEffectSystems() const { return m_vecPostEffectSystem; }
    // The suns' lens flares, drawn over the scene before the effects; not owned.
    void AttachLensFlare(CQelPLEntity* pFlare);
    void DetachLensFlare(CQelPLEntity* pFlare);
    const std::vector<CQelPLEntity*>& GetLensFlares() const { return m_vecLensFlare; }

    int ReleaseHandler();
    int RestoreHandler();

    static constexpr int kMotionBlurWidth = 512, kMotionBlurHeight = 384;
    // True while this frame's scene goes straight onto the screen: no pass reads the scene target then.
    bool IsSceneOnScreen() const { return m_bSceneOnScreen; }

private:
    int CreateBlurCamera(RwCamera*& pCamera, RwTexture*& pTexture, int width, int height, float nearClip,
                         float farClip);
    void DestroyBlurCamera(RwCamera*& pCamera, RwTexture*& pTexture);
    // A target of another size gets new rasters; the camera stays, as others hold it.
    void ResizeBlurCamera(RwCamera* pCamera, RwTexture* pTexture, int width, int height);
    bool CreateReductionTexture(int size);
    void BuildVertex(int width, int height);
    // Without blur or haze the target would only be copied to the screen: the frame is drawn there instead,
    // the scene camera taking the screen's rasters until the 2-D pass.
    bool SceneNeedsTarget() const;
    void SceneToScreen();
    void SceneToTarget();
    // The blur's history as a copy of the scene target.
    void SeedHistory();
    static void BuildQuad(RwIm2DVertex (&quad)[4], int width, int height);
    static void SetQuadAlpha(RwIm2DVertex (&quad)[4], float alpha);

    static inline CQelPostEffectCamera* m_pInstance = nullptr;
    static inline std::uint8_t m_byPEFilters = 0;

    RwTexture* m_pTexture = nullptr; // the scene target's, which is the base's camera
    RwCamera* m_pMainCamera = nullptr;
    RwCamera* m_pTempCamera = nullptr;
    RwTexture* m_pTempTexture = nullptr;
    RwCamera* m_pReductionCamera[2] = {};
    RwTexture* m_pReductionTexture[2] = {};
    RwCamera* m_pMotionBlurCamera = nullptr;
    RwTexture* m_pMotionBlurTexture = nullptr;
    RwCamera* m_pHeatHazeCamera = nullptr;
    RwTexture* m_pHeatHazeTexture = nullptr;
    std::unique_ptr<CQelPLHeatHaze> m_pHeatHaze;
    std::int32_t m_bHeatHazeTargetFailed = 0;
    float m_fHeatHazeFov = 45.0f;
    std::int32_t m_iScreenWidth = 128;
    std::int32_t m_iScreenHeight = 128;
    std::int32_t m_iReductionSize = 128;
    std::int32_t m_bEnableBlur = 0;
    float m_fBlurAlpha = 100.0f;
    float m_fBlurDecay = 0.0f;
    RwRGBA m_HistoryClear{128, 0, 0, 0};
    std::int32_t m_bCreated = 0;
    float m_fNearClip = 0.5f;
    float m_fFarClip = 512.0f;
    std::vector<CQelInstancePostEffectSystem*> m_vecPostEffectSystem;
    std::vector<CQelPLEntity*> m_vecLensFlare;
    bool m_bSceneOnScreen = false;
    // The last scene is in the target (a blur that starts takes its history from it).
    bool m_bTargetHoldsScene = false;
    bool m_bSeedHistory = false;
    RwRaster* m_pTargetColour = nullptr;
    RwRaster* m_pTargetDepth = nullptr;
    RwIm2DVertex m_ScreenQuad[4] = {};
    RwIm2DVertex m_MotionBlurQuad[4] = {};
    RwIm2DVertex m_ReductionQuad[4] = {};
    CQelCallbackParam0* m_pReleaseCallback = nullptr;
    CQelCallbackParam0* m_pRestoreCallback = nullptr;
};
