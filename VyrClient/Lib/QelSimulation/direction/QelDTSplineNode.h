// Plays one direction spline on one object: every update the spline is
// sampled at the time or distance reached, placed in the world and handed to
// the object as a position and, for most placements, a facing. The sounds
// of the curve points play as the player reaches them.
#pragma once
#include "VyrClient/Lib/QelSimulation/direction/QelDTNodeBase.h"
#include "engine/types/RwMatrix.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelDTSpline;

enum EDirectLookAtType : std::int32_t {
    DIRECT_LOOKAT_NOT_USE = 0,       // the object keeps its facing
    DIRECT_LOOKAT_SELF = 1,          // the sample's forward axis
    DIRECT_LOOKAT_DYNAMIC = 2,       // turned towards the look point
    DIRECT_LOOKAT_DYNAMIC_LEVEL = 3, // as 2, made horizontal
    DIRECT_LOOKAT_TARGET = 4,        // scaled between two points, facing a target
    DIRECT_LOOKAT_GROUND_MOVE = 5,   // on the terrain
    DIRECT_LOOKAT_FLY_MOVE = 6,      // in the air
};

class CQelDTSplineNode : public CQelDTNodeBase
{
public:
    CQelDTSplineNode();

    void SetData(const CQelDTProp* spline, const CQelSob* object, RwV3d position, RwV3d direction);
    void SetData(const CQelDTProp* spline, const CQelSob* object, RwV3d start, RwV3d end, RwV3d lookAt,
                 EDirectLookAtType type);
    void SetDataGroundMove(const CQelDTProp* spline, const CQelSob* object, RwV3d start);
    void SetDataFlyMove(const CQelDTProp* spline, const CQelSob* object, RwV3d start);
    void Update(float elapsed) override;

    std::int32_t IsFinish() const { return m_bFinish; }
    std::int32_t GetCurrentIndex() const { return m_iCurrIdx; }
    EDirectLookAtType GetLookAtType() const { return m_eLookAtType; }

private:
    void Begin(const CQelDTProp* spline, const CQelSob* object, EDirectLookAtType type);
    void UpdateTimeSequence(float elapsed);
    void UpdateUniformSpeed(float elapsed);
    // Moves to the next curve point; false when it is the last one (finished).
    bool Advance();
    void PlaySound(int index) const;
    void Sample(float t);
    int PointCount() const;

    std::int32_t m_bFinish = 0;
    const CQelDTSpline* m_pSpline = nullptr;
    CQelSob* m_pSob = nullptr;
    float m_fElapsed = 0.0f;
    float m_fSegmentTime = 0.0f;
    std::int32_t m_iCurrIdx = 0;
    RwV3d m_vCurrPos{0.0f, 0.0f, 0.0f};
    EDirectLookAtType m_eLookAtType = DIRECT_LOOKAT_SELF;
    RwMatrix m_matPlace;
    RwMatrix m_matDirection;
    RwMatrix m_matRotate;
    RwV3d m_vTargetPos{0.0f, 0.0f, 0.0f};
};
