// Drives the player's avatar from the game's input while the avatar exists.
// Its camera and input rules join with the game camera manager.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"

class CAvatarController
{
public:
    void Create() { m_bCreated = true; }
    void Destroy() { m_bCreated = false; }
    // The game camera follows the avatar once a frame.
    void Update(float elapsed)
    {
        if (!m_bCreated)
            return;
        if (CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance())
            camera->Update(elapsed);
    }
    bool IsCreated() const { return m_bCreated; }

private:
    bool m_bCreated = false;
};
