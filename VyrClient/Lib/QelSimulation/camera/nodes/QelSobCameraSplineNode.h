// A camera step that flies the camera along a named direction spline,
// placed by one of six modes, while it looks at one or two actors or where
// the spline says. A step whose spline or actors are missing ends at its
// first finish test.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraNode.h"

#include <memory>
#include <string>

class CQelDTProp;
class CQelDTSplineNode;

class CQelSobCameraSplineNode : public CQelSobCameraNode
{
public:
    enum EMode : std::int32_t {
        MODE_POS_CAMERA_LOOKAT_ACTOR,
        MODE_POS_ACTOR_LOOKAT_ACTOR,
        MODE_POS_ACTOR_LOOKAT_TWO_ACTOR,
        MODE_POS_LOOKAT_ACTOR,
        MODE_SELF,
        MODE_SELF_ACTOR_REF,
    };

    CQelSobCameraSplineNode();
    ~CQelSobCameraSplineNode() override;

    void Enter() override;
    void Update(float elapsed) override;
    int IsFinish() override;
    // The spline moves the node, and the node the camera.
    void SetPosition(const RwV3d* pos) override;
    void SetDirection(const RwV3d* dir) override;

    void SetSpline(const char* name) { m_strSpline = name ? name : ""; }
    void SetMode(EMode mode) { m_iMode = mode; }
    void SetMinTime(float minTime) { m_fMinTime = minTime; }
    void SetActors(std::uint32_t origin, std::uint32_t lookAt)
    {
        m_hOriginActor = origin;
        m_hLookAtActor = lookAt;
    }
    void SetHeightFactor(float factor) { m_fHeightFactor = factor; }
    void SetPlace(const RwV3d& position, float pitch, float yaw, float roll)
    {
        m_vPos = position;
        m_fPitch = pitch;
        m_fYaw = yaw;
        m_fRoll = roll;
    }
    std::int32_t GetMode() const { return m_iMode; }
    const RwV3d& GetPlacePosition() const { return m_vPos; }
    float GetYawAngle() const { return m_fYaw; }
    std::uint32_t GetLookAtActor() const { return m_hLookAtActor; }

private:
    void EnterPosCameraLookAtActorMode();
    void EnterPosActorLookAtActorMode();
    void EnterPosActorLookAtTwoActorMode();
    void EnterPosLookAtActorMode();
    void EnterSelfMode();
    void EnterSelfModeActorRef();
    // Plays from the position, looking along the step's angles, levelled or not.
    void PlayAlongAngles(int level);
    void UpdateLookAtActorMode();

    std::string m_strSpline;
    std::unique_ptr<CQelDTSplineNode> m_pSplinePlayer;
    const CQelDTProp* m_pProp = nullptr;
    float m_fElapsed = 0.0f;
    float m_fMinTime = 0.0f;
    std::int32_t m_iMode = MODE_SELF;
    std::uint32_t m_hOriginActor = 0xFFFFFFFF;
    std::uint32_t m_hLookAtActor = 0xFFFFFFFF;
    float m_fHeightFactor = 0.0f;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    float m_fPitch = 0.0f;
    float m_fYaw = 0.0f;
    float m_fRoll = 0.0f;
};
