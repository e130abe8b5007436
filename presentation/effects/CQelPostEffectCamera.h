// The main camera with screen post effects. Until the off-screen targets
// exist the scene is drawn straight through the base camera; the camera keeps
// the screen size and the mask of active filters that stages and options set.
#pragma once
#include "presentation/core/CQelCamera.h"

#include <cstdint>
#include <vector>

class CQelInstancePostEffectSystem;
class CQelPLEntity;

class CQelPostEffectCamera : public CQelCamera
{
public:
    CQelPostEffectCamera();
    ~CQelPostEffectCamera() override;

    static CQelPostEffectCamera* GetInstance() { return m_pInstance; }
    static void SetPostEffectFilters(std::uint8_t filters) { m_byPEFilters = filters; }
    static std::uint8_t GetPostEffectFilters() { return m_byPEFilters; }

    RwCamera* Create(int width, int height, int zBuffer, float nearClip, float farClip) override;
    void SetCameraSize(RwRect* rect) override;
    bool GetEnableBlur() override { return m_bEnableBlur != 0; }
    void SetEnableBlur(int enable, float) override { m_bEnableBlur = enable; }

    void GetScreenSize(float& width, float& height) const;
    // The screen's own effects: drawn over the scene, in the order they came, while active.
    RwCamera* MainCameraBeginUpdate(float fElapsed) override;
    void AttachPostEffectSystem(CQelInstancePostEffectSystem* pSystem);
    void DetachPostEffectSystem(CQelInstancePostEffectSystem* pSystem);
    const std::vector<CQelInstancePostEffectSystem*>& GetPostEffectSystems() const { return m_vecPostEffectSystem; }
    // The suns' lens flares, drawn over the scene before the effects; not owned.
    void AttachLensFlare(CQelPLEntity* pFlare);
    void DetachLensFlare(CQelPLEntity* pFlare);
    const std::vector<CQelPLEntity*>& GetLensFlares() const { return m_vecLensFlare; }

private:
    static inline CQelPostEffectCamera* m_pInstance = nullptr;
    static inline std::uint8_t m_byPEFilters = 0;
    std::int32_t m_iScreenWidth = 128;
    std::int32_t m_iScreenHeight = 128;
    std::int32_t m_bEnableBlur = 0;
    std::vector<CQelInstancePostEffectSystem*> m_vecPostEffectSystem;
    std::vector<CQelPLEntity*> m_vecLensFlare;
};
