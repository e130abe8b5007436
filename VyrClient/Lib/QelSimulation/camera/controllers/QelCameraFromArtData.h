// The base of the queued cameras that play a move authored around an actor:
// keyed camera positions and look-at points in the actor's frame, turned into
// two time sequences and placed in the world by the actor's position and
// facing. The world collision stays off while one plays.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"

#include <vector>

class CQel3DTimeSequence;

// One key of an authored move: the time, then the camera position and the
// look-at, x along the actor's right, y up, z along its facing.
struct SCameraData {
    float fTime;
    RwV3d vPos;
    RwV3d vLookAt;
};

class CQelCameraFromArtData : public CQelCameraController
{
public:
    CQelCameraFromArtData(std::uint8_t type, std::uint8_t flags);

    // Places an actor-frame position and look-at in the world and hands both to the manager.
    void UpdateCameraTrans(RwV3d* position, const RwV3d* lookAt, float) override;
    int IsCollisionCheck() override { return 0; }
    int IsInterpCheck() override { return 0; }

    virtual void ChangeState(int state) { m_iState = state; }
    virtual void AddCameraData(float time, float positionX, float positionY, float positionZ, float lookAtX,
                               float lookAtY, float lookAtZ, std::vector<SCameraData>* keys);
    // Both chains in list order; an empty list leaves the outputs alone.
    virtual void CreateSequenceData(CQel3DTimeSequence** positionPath, CQel3DTimeSequence** lookAtPath,
                                    std::vector<SCameraData>* keys);

    int GetState() const { return m_iState; }

protected:
    // The actor's frame: right = facing x up, up, the facing.
    void PlaceAround(const CQelSobActor* actor);
    RwV3d ToWorld(const RwV3d& local) const;
    static void DeletePath(CQel3DTimeSequence*& path);

    float m_fElapsed = 0.0f;
    const CQelSobActor* m_pActor = nullptr;
    RwMatrix m_matTrans{};
    RwV3d m_vActorPos{0.0f, 0.0f, 0.0f};
    std::int32_t m_iState = 0;
};
