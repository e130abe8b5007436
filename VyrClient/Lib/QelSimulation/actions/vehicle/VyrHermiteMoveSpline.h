// A smooth path through a trace of points: cubic Hermite segments with
// tangents from the neighbours, walked by fraction of its length. Room for
// 255 points lies inside the object, so neither making a path nor tracing
// it again allocates; points beyond the 255th are dropped.
#pragma once
#include "engine/types/RwV3d.h"

#include <array>

class CVyrHermiteMoveSpline
{
public:
    static constexpr int kReservedNodes = 255;

    CVyrHermiteMoveSpline();
    virtual ~CVyrHermiteMoveSpline() = default;

    void Init();
    // A point on the spot of the last one is dropped: a zero-length
    // segment has no direction and cannot be walked by fraction.
    void AddNodePos(const RwV3d* pos);
    // The tangents; false with fewer than 3 points.
    bool BuildSpline();
    float GetMaxDistance() const { return m_fTotalLength; }
    // Position and unit direction at the fraction of the length (clamped
    // to the ends); false with fewer than 3 points.
    bool GetPosAndDir(float fraction, RwV3d& direction, RwV3d& position) const;
    int GetNodeCount() const { return m_iNodeCount; }

private:
    struct SNode {
        RwV3d vPos;
        RwV3d vTangent;
        float fLength;
    };

    float m_matBasis[4][4];
    std::array<SNode, kReservedNodes> m_aNode;
    int m_iNodeCount = 0;
    float m_fTotalLength = 0.0f;
};
