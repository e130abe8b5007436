// A direction spline: the parameters it was authored with, its control
// points and the sampled curve that the game plays (positions, orientations
// and times), with a sound on any curve point.
#pragma once
#include "VyrClient/Lib/QelSimulation/direction/QelDTProp.h"
#include "engine/RtQuat.h"

#include <memory>
#include <vector>

// The authoring parameters, handed out and taken whole.
struct SQelDTSplineData {
    std::int32_t iCurveType = 0; // 0 line, 1 circle, anything else a hurricane
    float fTotalTime = 0.0f;
    std::int32_t iControlPointCount = 0;
    std::int32_t iCurvePointPerSegment = 0;
    float fRadius = 0.0f;
    std::int32_t iTurnCount = 0;
    float fHeight = 0.0f;
};

struct SQelDTControlPoint {
    RwV3d vPos;
    RwV3d vRotate; // degrees
    float fTime;   // on the segment that starts here
};
static_assert(sizeof(SQelDTControlPoint) == 28);

struct SQelDTCurvePoint {
    RwV3d vPos;
    RtQuat qRotate;
    float fTime; // to the next curve point
};
static_assert(sizeof(SQelDTCurvePoint) == 32);

struct SQelDTCurveSound {
    std::uint32_t uiReserved;
    char szSoundFile[64];
};
static_assert(sizeof(SQelDTCurveSound) == 68);

class CQelDTSpline : public CQelDTProp
{
public:
    enum ECurveType : std::int32_t { CURVE_LINE, CURVE_CIRCLE, CURVE_HURRICANE };

    bool Load(CQelSerializer& in) override;
    bool Save(CQelSerializer& out) override;
    void SetData(const void* block) override;
    void* GetData() override { return &m_sData; }
    void RemoveControlPoint() override;
    void ChangeControlPointTime(int first, int last, float time) override;
    void AddControlPointPosition(int first, int last, RwV3d offset) override;
    void AddCurveRotate(int first, int last, float pitch, float yaw) override;
    float GetSumPointTime(int first, int last) override;
    RwV3d GetSplineControlPointWorldPosition(int index) override;
    void Build() override;

    void DeAllocate();
    const SQelDTSplineData& GetSplineData() const { return m_sData; }
    const std::vector<SQelDTControlPoint>& GetControlPoints() const { return m_vecControl; }
    std::vector<SQelDTControlPoint>& GetControlPoints() { return m_vecControl; }
    const std::vector<SQelDTCurvePoint>& GetCurvePoints() const { return m_vecCurve; }
    std::int32_t GetCurvePointCount() const { return m_iCurvePointCount; }
    // Empty when the spline has no sounds; else one entry per curve point.
    const std::vector<std::unique_ptr<SQelDTCurveSound>>& GetCurveSounds() const { return m_vecSound; }
    // The sound of a curve point, or null.
    const char* GetCurveSound(int index) const;
    std::int32_t IsUniformSpeed() const { return m_bUniformSpeed; }
    float GetSpeed() const { return m_fSpeed; }
    void SetUniformSpeed(std::int32_t uniform, float speed)
    {
        m_bUniformSpeed = uniform;
        m_fSpeed = speed;
    }
    void SetCurveSound(int index, const char* file);

private:
    bool LoadSplinePart(CQelSerializer& in);
    void BuildLinePoint();
    void BuildCirclePoint();
    void BuildHurricanePoint();
    void BuildCurvePosition();
    void BuildCurveRotate();
    float SumControlTime() const;

    SQelDTSplineData m_sData;
    std::vector<SQelDTControlPoint> m_vecControl;
    std::vector<SQelDTCurvePoint> m_vecCurve;
    std::int32_t m_iCurvePointCount = 0;
    std::int32_t m_iReserved = 0;
    std::int32_t m_bUniformSpeed = 0;
    float m_fSpeed = 10.0f;
    std::vector<std::unique_ptr<SQelDTCurveSound>> m_vecSound;
};
