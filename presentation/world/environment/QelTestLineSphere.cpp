// QelTestLineSphere: the nearest point of the segment against the radius.
#include "presentation/world/environment/QelTestLineSphere.h"

#include <algorithm>

#include "engine/types/RwSphere.h"
#include "engine/types/RwV3d.h"

// Projects the sphere's centre onto the segment, limits the foot to the two ends and compares
// squared distances, so no square root is needed.
bool QelTestLineSphere(const RwV3d* pStart, const RwV3d* pEnd, const RwSphere* pSphere)
{
    const RwV3d& a = *pStart;
    const RwV3d& b = *pEnd;
    const RwSphere& s = *pSphere;
    const RwV3d d{b.x - a.x, b.y - a.y, b.z - a.z}, m{s.center.x - a.x, s.center.y - a.y, s.center.z - a.z};
    const float dd = d.x * d.x + d.y * d.y + d.z * d.z;
    // When both ends coincide, dd is 0 and t stays 0: the start point itself is tested and nothing
    // is divided by zero.
    const float t = std::clamp(dd > 0.0f ? (m.x * d.x + m.y * d.y + m.z * d.z) / dd : 0.0f, 0.0f, 1.0f);
    const RwV3d c{a.x + d.x * t - s.center.x, a.y + d.y * t - s.center.y, a.z + d.z * t - s.center.z};
    return c.x * c.x + c.y * c.y + c.z * c.z <= s.radius * s.radius;
}
