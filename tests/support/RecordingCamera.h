// A camera for tests without an engine device: it hands out the engine camera
// it was given and keeps the fields of view and blurs asked of it.
#pragma once
#include "presentation/core/CQelCamera.h"

#include <utility>
#include <vector>

class RecordingCamera : public CQelCamera
{
public:
    explicit RecordingCamera(RwCamera* main = nullptr) : m_pMain(main) { SetCamera(main); }

    using CQelCamera::SetCalcFov;
    void SetCalcFov(float fov) override
    {
        m_fFov = fov;
        fovs.push_back(fov);
    }
    void SetEnableBlur(int enable, float fadeTime) override { blurs.emplace_back(enable, fadeTime); }
    RwCamera* GetMainCamera() override
    {
        ++mainAsked;
        return m_pMain;
    }
    void SetMain(RwCamera* main)
    {
        m_pMain = main;
        SetCamera(main);
    }

    std::vector<float> fovs;
    std::vector<std::pair<int, float>> blurs;
    int mainAsked = 0;

private:
    RwCamera* m_pMain;
};
