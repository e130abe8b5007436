// Creates, deletes, moves, animates, places, turns and scales simulation
// objects, and sets trigger object states.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <string>

// A node carries a single action. Call a SetData method before Enter, which may start the work at
// once; it fills the fields its kind needs and leaves the rest as they were.
class CQelDTCinematicSobNode : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicSobNode, 50)
public:
    // Picks the branch in Start and the end condition in IsDone; a new kind without a case in
    // IsDone finishes on the first check.
    enum EKind : std::uint8_t {
        KIND_CREATE,
        KIND_DELETE,
        KIND_MOVE,
        KIND_SPLINE_MOVE,
        KIND_TRIGGER_OBJECT_STATE,
        KIND_DIRECT_PLAY,
        KIND_ANIM_PLAY,
        KIND_ANIM_PLAY_POSITION,
        KIND_POSITION,
        KIND_DIRECTION,
        KIND_SCALE,
    };

    void SetDataMobCreate(unsigned serial, unsigned tableIndex, RwV3d position, float angle, int visible, float delay);
    void SetDataNpcCreate(unsigned serial, unsigned tableIndex, RwV3d position, float angle, int visible, float delay);
    void SetDataSobDelete(unsigned serial, float delay);
    void SetDataSobMove(unsigned serial, RwV3d destination, float delay);
    void SetDataSobSplineMove(unsigned serial, RwV3d position, int flag1, int flag2, const char* spline, float delay);
    void SetDataSobTriggerObjectState(unsigned triggerId, unsigned char mainState, unsigned char subState, float delay);
    void SetDataSobDirectPlay(unsigned serial, unsigned directIndex, int option, float value, float delay);
    void SetDataSobAnimPlay(unsigned serial, unsigned animation, int option, float value, float delay);
    void SetDataSobAnimPlayPositionSetting(unsigned serial, unsigned animation, int option, float value, RwV3d position,
                                           float delay);
    void SetDataSobPositionSetting(unsigned serial, RwV3d position, float delay);
    void SetDataSobDirectSetting(unsigned serial, RwV3d direction, float delay);
    void SetDataSobScale(unsigned serial, float scale, float time, float delay);
    void Enter() override;
    void Update(float time) override;

private:
    void Start();
    void Create();
    void SetPositionSetting();
    // Whether the work it started is over.
    bool IsDone() const;

    // Starts at 1 and drops to 0 just before Start is called, so the work runs a single time.
    std::int32_t m_bWaiting = 1;
    float m_fDelay = 0.0f;
    // Kept between updates for DelayPassed.
    float m_fElapsed = 0.0f;
    std::uint8_t m_byKind = KIND_CREATE;
    std::uint8_t m_byCreateType = 0; // 0 monster, 1 NPC
    // Object the action applies to; KIND_TRIGGER_OBJECT_STATE leaves it unset and finds its object
    // through m_uiSecondId.
    std::uint32_t m_hSerial = 0xFFFFFFFF;
    // Meaning depends on the kind: table index for a creation, trigger id for a state change,
    // direct index for KIND_DIRECT_PLAY.
    std::uint32_t m_uiSecondId = 0xFFFFFFFF;
    std::uint32_t m_uiAnimation = 0;
    std::uint8_t m_byMainState = 0;
    std::uint8_t m_bySubState = 0;
    float m_fAngle = 0.0f;
    // Spawn point, spline position or place to stand, by kind; SetPositionSetting overwrites its y
    // with the world height.
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vDir{0.0f, 0.0f, 1.0f};
    RwV3d m_vDest{0.0f, 0.0f, 0.0f};
    std::int32_t m_iSplineFlag1 = 0;
    std::int32_t m_iSplineFlag2 = 0;
    std::string m_strSpline;
    std::int32_t m_iOption = 0;
    float m_fValue = 0.0f;
    std::int32_t m_bVisible = 1;
    float m_fScale1 = 1.0f;
    // Holds the time argument of SetDataSobScale, not a second scale.
    float m_fScale2 = 0.0f;
};
