// The observers' camera: jumps to numbered viewpoints of
// ".\script\ObserverCamera.xml" or runs a scripted move chosen by number,
// and hands its viewing angles back to the normal camera when it ends.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraDTController.h"

#include <map>

class CQelCameraObserver : public CQelCameraDTController
{
public:
    static constexpr std::uint8_t kType = 14;
    enum : int { KIND_VIEWPOINT = 0, KIND_SCRIPT = 1 };

    struct SViewPoint {
        int iIndex;
        RwV3d vPos;
        RwV3d vTarget;
    };

    CQelCameraObserver() : CQelCameraDTController(kType, CAMERA_CONTROL_PAUSE_NORMAL) {}

    // Without the viewpoints the camera ends at once.
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;

    bool LoadObserverCameraData();
    void SetIndex(int kind, int index);
    int GetIndex() const { return m_iIndex; }
    const std::map<int, SViewPoint>& GetViewPoints() const { return m_mapViewPoint; }

private:
    int m_iIndex = -1;
    std::map<int, SViewPoint> m_mapViewPoint;
};
