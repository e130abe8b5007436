// CQelEffectSplinePath: a path of the effect files that parts of an effect
// follow: its control points as stored and the frames baked along it.
#pragma once

#include <cstdio>
#include <vector>

#include "engine/RtQuat.h"
#include "engine/types/RwMatrix.h"
#include "presentation/core/QelPLProperty.h"

class CQelRecordReader;

struct SQelSplineFrame {
    RwV3d vPos{0.0f, 0.0f, 0.0f};
    RtQuat quat{{0.0f, 0.0f, 0.0f}, 1.0f};
    float fTime = 0.0f;
};
static_assert(sizeof(SQelSplineFrame) == 32);

class CQelEffectSplinePath : public CQelPLProperty
{
public:
    explicit CQelEffectSplinePath(const char* pName) { m_strName = pName ? pName : ""; }
    // The path record that follows the name; false for a damaged one or one without a pose.
    bool Load(FILE* pFile);
    bool Load(CQelRecordReader& in);
    // The pose at the time: rotation (when asked and not past the end), then the position times the scale.
    void FrameAnimation(float fTime, RwMatrix& matrix, int bLoop, int bUseRotate, float fScale) const;

    int GetControlCount() const { return m_nControlCount; }
    int GetFramesPerSegment() const { return m_nFramesPerSegment; }
    const std::vector<SQelSplineFrame>& GetFrames() const { return m_vecFrame; }

private:
    unsigned char m_Header[52] = {};
    int m_nControlCount = 0;
    int m_nFramesPerSegment = 0;
    std::vector<unsigned char> m_vecControlPoint;
    std::vector<SQelSplineFrame> m_vecFrame;
};
